#!/usr/bin/env bash
# Builds the libraries the web version links (SDL2, SDL2_image, SDL2_mixer, FreeType, HarfBuzz,
# libunibreak, SQLite) for WebAssembly with Debian's Emscripten, from Debian's source packages at
# pinned versions, into a cache folder outside the source tree:
#
#     scripts/web-deps.sh [DEPS_DIR]        (default: build/web-deps, or $GEOQUIZ_WEB_DEPS)
#
# Emscripten's own library ports download from the internet, so they are not used. The source
# packages come through apt with a deb-src entry made from this machine's own deb entries, in an
# apt configuration of its own (the system's is not touched). Only what the game needs is built:
# SDL2_image reads and writes PNG (its stb_image and miniz code), SDL2_mixer plays WAV, FreeType
# has no zlib, bzip2, PNG or Brotli. Quiet and quick when the cache is already complete.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
deps=$(realpath -m "${1:-${GEOQUIZ_WEB_DEPS:-$root/build/web-deps}}")
prefix=$deps/prefix
jobs=${GEOQUIZ_JOBS:-3}

# Source package=version pairs. libunibreak's own source is not always in the archive; the copy
# bundled in EFL's source is the fallback.
sdl2=libsdl2=2.26.5+dfsg-1
sdl2_image=libsdl2-image=2.6.3+dfsg-1
sdl2_mixer=libsdl2-mixer=2.6.2+dfsg-2
freetype=freetype=2.12.1+dfsg-5+deb12u4
harfbuzz=harfbuzz=6.0.0+dfsg-3
sqlite=sqlite3=3.40.1-2+deb12u2
unibreak=libunibreak=1.1-2.1
unibreak_bundle=efl=1.26.3-1

recipe=$(sha256sum "$0" | cut -c1-16)
stamp=$prefix/.built-$recipe
if [ -f "$stamp" ]; then exit 0; fi

for tool in emcc emcmake emar dpkg-source tclsh make; do
  command -v "$tool" >/dev/null || { echo "web-deps: $tool is missing (run scripts/setup.sh --web)" >&2; exit 1; }
done
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
flags="-O2"

mkdir -p "$deps/src" "$deps/apt/lists/partial" "$deps/apt/sources.list.d" "$deps/apt/cache/archives/partial" "$prefix"

# --- sources -----------------------------------------------------------------------------------
apt_options=(
  -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$deps/apt/sources.list.d"
  -o "Dir::State::Lists=$deps/apt/lists" -o "Dir::Cache=$deps/apt/cache" -o "Debug::NoLocking=1"
)
if [ "$(id -u)" -eq 0 ]; then apt_options+=(-o "APT::Sandbox::User=root"); fi

write_source_entries() {
  local out=$deps/apt/sources.list.d/deb-src.sources
  : >"$out"
  # deb822 files: the same stanzas with Types: deb-src.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed -e 's/^Types:.*$/Types: deb-src/' "$f" >>"$out"
    echo >>"$out"
  done
  # One-line files: deb lines turned into deb-src lines.
  local lines=$deps/apt/sources.list.d/deb-src.list
  : >"$lines"
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n -e 's/^deb \(.*\)$/deb-src \1/p' "$f" >>"$lines"
  done
}

apt_updated=false
fetch_source() {  # package=version [directory-pattern]
  local pinned=$1 name=${1%%=*} version=${1#*=}
  local upstream=${version%-*}
  upstream=${upstream#*:}
  if ls "$deps/src/${name}_${version}.dsc" >/dev/null 2>&1 && [ -n "$(ls -d "$deps/src/$name-$upstream"* 2>/dev/null)" ]; then return 0; fi
  if ! $apt_updated; then
    write_source_entries
    apt-get "${apt_options[@]}" update -qq
    apt_updated=true
  fi
  (cd "$deps/src" && apt-get "${apt_options[@]}" source --download-only -qq "$pinned") || return 1
  (cd "$deps/src" && dpkg-source --no-check -x "${name}_${version#*:}.dsc" >/dev/null)
}

source_dir() {  # package=version
  local name=${1%%=*} version=${1#*=}
  local upstream=${version%-*}
  ls -d "$deps/src/$name-${upstream#*:}"* 2>/dev/null | head -1
}

echo "web-deps: sources (Debian source packages)"
for pinned in "$sdl2" "$sdl2_image" "$sdl2_mixer" "$freetype" "$harfbuzz" "$sqlite"; do
  fetch_source "$pinned" || { echo "web-deps: the source package $pinned could not be fetched" >&2; exit 1; }
done
unibreak_src=""
if fetch_source "$unibreak" 2>/dev/null; then
  unibreak_src=$(source_dir "$unibreak")/src
else
  # EFL's tarball carries libunibreak as one folder; only that folder is unpacked.
  name=${unibreak_bundle%%=*} version=${unibreak_bundle#*=}
  upstream=${version%-*}
  bundle=$deps/src/$name-$upstream-libunibreak
  if [ ! -d "$bundle" ]; then
    if ! ls "$deps/src/${name}_${upstream}.orig.tar."* >/dev/null 2>&1; then
      if ! $apt_updated; then write_source_entries; apt-get "${apt_options[@]}" update -qq; apt_updated=true; fi
      (cd "$deps/src" && apt-get "${apt_options[@]}" source --download-only -qq "$unibreak_bundle")
    fi
    mkdir -p "$bundle.tmp"
    tar -xf "$deps/src/${name}_${upstream}.orig.tar."* -C "$bundle.tmp" --wildcards '*/src/static_libs/libunibreak/*'
    mv "$bundle.tmp"/*/src/static_libs/libunibreak "$bundle"
    rm -rf "$bundle.tmp"
  fi
  unibreak_src=$bundle
fi

# --- builds ------------------------------------------------------------------------------------
cmake_build() {  # name source-dir cmake-options...
  local name=$1 src=$2
  shift 2
  echo "web-deps: $name"
  local build=$deps/build/$name
  emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" "$@" >"$deps/build-$name.log" 2>&1 ||
    { tail -30 "$deps/build-$name.log"; exit 1; }
  cmake --build "$build" -j"$jobs" >>"$deps/build-$name.log" 2>&1 || { tail -30 "$deps/build-$name.log"; exit 1; }
  cmake --install "$build" >>"$deps/build-$name.log" 2>&1 || { tail -30 "$deps/build-$name.log"; exit 1; }
}

# No threads: the page is served without the headers that shared memory needs.
cmake_build sdl2 "$(source_dir "$sdl2")" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF \
  -DSDL_PTHREADS=OFF
cmake_build sdl2_image "$(source_dir "$sdl2_image")" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF \
  -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
cmake_build sdl2_mixer "$(source_dir "$sdl2_mixer")" -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
  -DSDL2MIXER_WAVE=ON
cmake_build freetype "$(source_dir "$freetype")" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_build harfbuzz "$(source_dir "$harfbuzz")" -DHB_HAVE_FREETYPE=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_INTROSPECTION=OFF

echo "web-deps: libunibreak"
mkdir -p "$deps/build/unibreak" "$prefix/include" "$prefix/lib"
unibreak_objects=()
for c in "$unibreak_src"/{unibreakbase,unibreakdef,linebreak,linebreakdata,linebreakdef,emojidef}.c; do
  [ -f "$c" ] || continue
  o=$deps/build/unibreak/$(basename "$c" .c).o
  emcc $flags -c "$c" -o "$o"
  unibreak_objects+=("$o")
done
rm -f "$prefix/lib/libunibreak.a"
emar rcs "$prefix/lib/libunibreak.a" "${unibreak_objects[@]}"
cp "$unibreak_src"/{linebreak.h,linebreakdef.h,unibreakbase.h,unibreakdef.h} "$prefix/include/"
[ -f "$unibreak_src/emojidef.h" ] && cp "$unibreak_src/emojidef.h" "$prefix/include/"

# SQLite's amalgamation is generated from its source tree with the host's compiler and tclsh.
# One thread, no extensions loaded at run time, no memory-mapped files; a page holds its store
# alone (exclusive locking: no file locks are asked of the browser's file system).
echo "web-deps: sqlite"
sqlite_src=$(source_dir "$sqlite")
if [ ! -f "$deps/build/sqlite/sqlite3.c" ]; then
  mkdir -p "$deps/build/sqlite"
  (cd "$deps/build/sqlite" && "$sqlite_src/configure" --disable-tcl >"$deps/build-sqlite.log" 2>&1 &&
    make sqlite3.c >>"$deps/build-sqlite.log" 2>&1) || { tail -30 "$deps/build-sqlite.log"; exit 1; }
fi
emcc $flags -c "$deps/build/sqlite/sqlite3.c" -o "$deps/build/sqlite/sqlite3.o" -DSQLITE_THREADSAFE=0 \
  -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 -DSQLITE_MAX_MMAP_SIZE=0 -DSQLITE_OMIT_DEPRECATED \
  -DSQLITE_DQS=0 -DSQLITE_DEFAULT_MEMSTATUS=0
rm -f "$prefix/lib/libsqlite3.a"
emar rcs "$prefix/lib/libsqlite3.a" "$deps/build/sqlite/sqlite3.o"
cp "$deps/build/sqlite/sqlite3.h" "$prefix/include/"

# nlohmann-json is one header folder, the same for every target.
rm -rf "$prefix/include/nlohmann"
cp -r /usr/include/nlohmann "$prefix/include/nlohmann"

rm -f "$prefix"/.built-*
touch "$stamp"
echo "web-deps: done ($prefix)"
