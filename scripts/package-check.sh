#!/usr/bin/env bash
# Installs the built Debian package for real with apt-get, starts the
# installed program (--version, then its main window under Xvfb) and removes
# it again. Needs root (or sudo); CI runs it on a clean machine.
#   scripts/package-check.sh <build folder>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
version=$("$build/brinta" --version | cut -d' ' -f2)
deb="$build/brinta_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "no $deb: run make package first" >&2; exit 1; }

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if dpkg-query -W -f='${Status}' brinta 2>/dev/null | grep -q 'install ok installed'; then
    echo "brinta is installed already; not touching it" >&2
    exit 1
fi
remove() { "${sudo[@]}" apt-get purge -y -q brinta >/dev/null || true; }
trap remove EXIT

export DEBIAN_FRONTEND=noninteractive
# apt-get takes a local file only with a path; it pulls the Depends in.
"${sudo[@]}" apt-get install -y -q --no-install-recommends "$deb"

[ "$(command -v brinta)" = /usr/bin/brinta ] || { echo "brinta is not /usr/bin/brinta" >&2; exit 1; }
out=$(/usr/bin/brinta --version)
[ "$out" = "brinta $version" ] || { echo "brinta --version says '$out'" >&2; exit 1; }
echo "$out"
# The English caption: the check looks for the window by its title.
LC_ALL=C LANGUAGE= "$root/scripts/xvfb-run-test.sh" "$root/tests/shell/starts_on_x11.sh" /usr/bin/brinta

remove
trap - EXIT
if [ -e /usr/bin/brinta ] || dpkg-query -W -f='${Status}' brinta 2>/dev/null | grep -q 'ok installed'; then
    echo "brinta is still installed after the purge" >&2
    exit 1
fi
echo "installed, started and removed: $(basename "$deb")"
