// Serves the web build on this machine only (127.0.0.1), gzip-compressed where the browser takes
// it, with the types WebAssembly needs. No headers for shared memory: the page uses no threads.
//
//     node scripts/web-serve.mjs DIR [--port N] [--mount /prefix/=DIR ...]
//
// Prints "serving http://127.0.0.1:PORT/" once it listens (port 0 picks a free one).
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const args = process.argv.slice(2);
const mounts = [];
let port = 8080;
for (let i = 0; i < args.length; i++) {
  if (args[i] === '--port') port = Number(args[++i]);
  else if (args[i] === '--mount') {
    const [prefix, dir] = args[++i].split('=');
    mounts.push({ prefix, dir: path.resolve(dir) });
  } else mounts.push({ prefix: '/', dir: path.resolve(args[i]) });
}
mounts.sort((a, b) => b.prefix.length - a.prefix.length);

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8', '.png': 'image/png', '.css': 'text/css',
};
const compressed = new Map();  // file -> {mtime, bytes}

function resolve(urlPath) {
  for (const { prefix, dir } of mounts) {
    if (!urlPath.startsWith(prefix)) continue;
    let relative;
    try {
      relative = decodeURIComponent(urlPath.slice(prefix.length)) || 'index.html';
    } catch {
      return null;  // not a valid address
    }
    const file = path.resolve(dir, relative);
    if (file !== dir && !file.startsWith(dir + path.sep)) return null;  // nothing outside the folder
    return file;
  }
  return null;
}

const server = http.createServer((request, response) => {
  const url = new URL(request.url, 'http://localhost');
  let file = resolve(url.pathname);
  try {
    if (file && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
  } catch { file = null; }
  if (!file || !fs.existsSync(file) || request.method !== 'GET') {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end('not found');
    return;
  }
  const stat = fs.statSync(file);
  const headers = { 'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
  let body;
  if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
    let entry = compressed.get(file);
    if (!entry || entry.mtime !== stat.mtimeMs) {
      entry = { mtime: stat.mtimeMs, bytes: zlib.gzipSync(fs.readFileSync(file), { level: 9 }) };
      compressed.set(file, entry);
    }
    body = entry.bytes;
    headers['Content-Encoding'] = 'gzip';
  } else {
    body = fs.readFileSync(file);
  }
  headers['Content-Length'] = body.length;
  response.writeHead(200, headers);
  response.end(body);
});
server.listen(port, '127.0.0.1', () => {
  console.log(`serving http://127.0.0.1:${server.address().port}/`);
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
