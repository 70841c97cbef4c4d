#!/usr/bin/env bash
# install_check.sh BUILD_DIR PREFIX
# Installs BUILD_DIR into an empty PREFIX, checks what is there and what is not, then plays the
# installed game headless for two seconds: every resource it names must resolve.
set -euo pipefail
build="$1" prefix="$2"
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail() {
    echo "install: $*"
    exit 1
}
assets="$prefix/share/ironhive/assets"
for f in bin/ironhive share/applications/ironhive.desktop \
    share/icons/hicolor/128x128/apps/ironhive.png share/ironhive/assets/Meshes; do
    [[ -e "$prefix/$f" ]] || fail "$f is missing"
done
grep -qx 'Exec=ironhive' "$prefix/share/applications/ironhive.desktop" ||
    fail "the menu entry does not start ironhive"
# The developer previews stay in the build tree.
found="$(find "$prefix" -name contact_sheet.png -o -name picture_sheet.png -o -name .stamp)"
[[ -z "$found" ]] || fail "developer files installed: $found"
# The fonts are the system's own files, linked, not copied.
for font in TAHOMA TAHOMABD; do
    link="$assets/Externals/Fonts/Tahoma/$font.ttf"
    [[ -L "$link" ]] || fail "$font.ttf is not a link to the system's font"
    [[ -f "$link" ]] || fail "$font.ttf links to $(readlink "$link"), which does not exist"
done

out="$(env -u IRONHIVE_ASSETS "$prefix/bin/ironhive" --headless --seconds 2 \
    --data-dir "$prefix/run/data" --config-dir "$prefix/run/config" 2>&1)" ||
    fail "the installed game failed: $out"
grep -q '^summary: .* unresolved=0 ' <<<"$out" || fail "the installed game misses assets: $out"
echo "install: $(du -sh "$prefix" | cut -f1) installed; the game ran from $prefix/bin"
rm -rf "$prefix"
