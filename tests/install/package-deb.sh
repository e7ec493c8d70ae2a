#!/usr/bin/env bash
# Makes the Debian package of the built game and checks it as dpkg would install it: its
# dependencies, the files it puts under /usr, and that the game unpacked from it runs and plays
# its default edition.
#   tests/install/package-deb.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "package test: $*" >&2; exit 1; }

(cd "$build" && cpack -B "$work/out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/out/geoquiz_*_amd64.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package made"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libfreetype6 libharfbuzz0b libsqlite3-0 libcurl4; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for file in ./usr/bin/geoquiz ./usr/share/applications/org.example.geoquiz.desktop ./usr/share/metainfo/org.example.geoquiz.metainfo.xml \
            ./usr/share/icons/hicolor/256x256/apps/org.example.geoquiz.png ./usr/share/geoquiz/assets/fonts/Barlow-Bold.ttf \
            ./usr/share/geoquiz/editions/usa/edition.json ./usr/share/doc/geoquiz/LICENSE; do
  grep -qx "$file" <<<"$contents" || fail "the package lacks $file"
done

dpkg-deb -x "$deb" "$work/root"
mkdir -p "$work/elsewhere" "$work/data"
cd "$work/elsewhere"
unset GEOQUIZ_DATA_DIR
"$work/root/usr/bin/geoquiz" --help | grep -q "now $work/root/usr/share/geoquiz, the installation" || fail "the unpacked game does not find its files"
printf 'set-pref showPersonalAds int 1\nuntil-menu StartMenu 10\nexpect-text US States Quiz\n' >"$work/start.txt"
"$work/root/usr/bin/geoquiz" --headless --data-dir "$work/data" --script "$work/start.txt" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; fail "the unpacked game did not reach its start menu"; }
echo "package test: $(basename "$deb") installs and plays"
