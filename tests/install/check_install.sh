#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that it is a proper
# desktop program: binary, a valid .desktop entry, the icon in the hicolor
# theme, the man page, and --help describing --set-author-password.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
[ -x "$prefix/bin/brinta" ] || fail "no executable bin/brinta"
desktop="$prefix/share/applications/brinta.desktop"
[ -f "$desktop" ] || fail "no desktop entry"
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
grep -qx 'Exec=brinta' "$desktop" || fail "desktop entry does not start brinta"
grep -qx 'Icon=brinta' "$desktop" || fail "desktop entry names no brinta icon"
icon="$prefix/share/icons/hicolor/scalable/apps/brinta.svg"
[ -f "$icon" ] || fail "no hicolor icon"
grep -q '<svg' "$icon" || fail "the icon is no SVG"
man="$prefix/share/man/man1/brinta.1"
[ -f "$man" ] || fail "no man page"
grep -q 'set\\-author\\-password' "$man" || fail "the man page does not describe --set-author-password"
"$prefix/bin/brinta" --help | grep -q -- '--set-author-password' || fail "--help does not describe --set-author-password"
echo "installed and checked: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
