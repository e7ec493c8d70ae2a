// Turns SVG text into PNG files with rsvg-convert, a few at a time. The SVG goes through a
// temporary file and the program is called without a shell, so no file name is ever parsed.

import { execFile } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync, mkdirSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

export class Rasterizer {
  constructor(parallel = 6) {
    this._parallel = parallel;
    this._jobs = [];
    this._folder = mkdtempSync(join(tmpdir(), 'edition-builder-'));
  }

  // Queues one picture; width and height are in pixels (height may be omitted to keep the aspect).
  add(svg, outPath, width, height) {
    this._jobs.push({ svg, outPath, width, height });
  }

  async run() {
    const jobs = this._jobs;
    this._jobs = [];
    let next = 0;
    const worker = async () => {
      while (next < jobs.length) {
        const index = next++;
        const job = jobs[index];
        const svgPath = join(this._folder, `${index}.svg`);
        writeFileSync(svgPath, job.svg);
        mkdirSync(dirname(job.outPath), { recursive: true });
        const args = ['--format=png', `--width=${job.width}`];
        if (job.height) args.push(`--height=${job.height}`);
        else args.push('--keep-aspect-ratio');
        args.push('--output', job.outPath, svgPath);
        await run('rsvg-convert', args);
      }
    };
    await Promise.all(Array.from({ length: this._parallel }, worker));
  }

  dispose() {
    rmSync(this._folder, { recursive: true, force: true });
  }
}
