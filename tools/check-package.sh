#!/usr/bin/env bash
# Builds the .deb from an existing build folder (the test build is reused: no second build),
# unpacks it into a scratch root as a fresh machine would install it, checks that the desktop
# entry, icons, software-centre listing and manual page are where desktops look for them and
# valid, then starts the game the way the entry does: a first run played headless to the menu,
# and the window drawn offscreen for a few seconds.
#   tools/check-package.sh [BUILD_DIR]      (default build/debug)
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
build_dir=$(realpath "${1:-build/debug}")
work=$(mktemp -d "${TMPDIR:-/tmp}/skyrend-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "check-package: $*" >&2; exit 1; }

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/out" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
deb=$(ls "$work"/out/skyrend_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "cpack made no skyrend_*.deb"
echo "check-package: built $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"
dpkg-deb --field "$deb" Package Version Depends Section

root="$work/root"
dpkg-deb -x "$deb" "$root"
entry="$root/usr/share/applications/org.skyrend.Skyrend.desktop"
for f in usr/bin/skyrend usr/share/skyrend/assets/levels.json usr/share/applications/org.skyrend.Skyrend.desktop \
         usr/share/metainfo/org.skyrend.Skyrend.metainfo.xml usr/share/man/man6/skyrend.6.gz \
         usr/share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/skyrend.png; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.skyrend.Skyrend.metainfo.xml" || fail "the metainfo is not valid"
# The manual names every option the game's own help lists, and the listing and the manual
# name the version packaged.
zcat "$root/usr/share/man/man6/skyrend.6.gz" > "$work/skyrend.6"
for option in $("$root/usr/bin/skyrend" --help | grep -o -- '--[a-z-]*' | sort -u); do
  grep -q -- "$(printf '%s' "$option" | sed 's/-/\\\\-/g')" "$work/skyrend.6" ||
    fail "the manual page does not describe $option"
done
version=$(dpkg-deb --field "$deb" Version)
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/org.skyrend.Skyrend.metainfo.xml" ||
  fail "the metainfo has no release $version"
grep -q "\"Skyrend $version\"" "$work/skyrend.6" || fail "the manual page is not for version $version"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -e "$root/usr/share/icons/hicolor/256x256/apps/$icon.png" ] || fail "the entry's icon \"$icon\" is not installed"

# The entry's command, found on PATH as a desktop would find it (field codes such as %u dropped).
exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[a-zA-Z]//g')
read -r -a command <<< "$exec_line"
export PATH="$root/usr/bin:$PATH"
[ "$(command -v "${command[0]}")" = "$root/usr/bin/${command[0]}" ] || fail "the entry runs \"${command[0]}\", which the package does not install"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME"

# A first run, headless: the start-up screens, the privacy panel accepted, then the menu.
"${command[@]}" --headless --scenario "$source_dir/tests/scenarios/start_first_run.scn" > "$work/first.log" 2>&1 ||
  { cat "$work/first.log" >&2; fail "the installed game did not reach the menu"; }
[ -e "$XDG_DATA_HOME/skyrend/prefs.sqlite3" ] || fail "the installed game kept no store under XDG_DATA_HOME"
# The window, drawn offscreen: the installed game opens it, draws the menu and quits cleanly.
SDL_VIDEODRIVER=offscreen timeout 120 "${command[@]}" --skip-intro --screenshot 4:"$work/menu.png" > "$work/window.log" 2>&1 ||
  { cat "$work/window.log" >&2; fail "the installed game did not run in a window"; }
[ -s "$work/menu.png" ] || fail "the installed game drew nothing"
echo "check-package: installed, validated, and started from its desktop entry"
