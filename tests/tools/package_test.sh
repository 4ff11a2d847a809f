#!/usr/bin/env bash
# Builds the Debian package, installs it into this machine, starts the installed program for a
# smoke check and removes the package again: package_test.sh BUILD_DIR
set -euo pipefail
build_dir="$1"

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' lorven 2>/dev/null | grep -q 'install ok installed'; then
    echo "SKIP: a lorven package is installed here already; not touching it"
    exit 77
fi

work=$(mktemp -d)
installed=0
cleanup() {
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
    [ "$installed" = 1 ] && dpkg -r lorven >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

cpack --config "$build_dir/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
package=$(ls "$work"/lorven_*.deb)
echo "built $(basename "$package") ($(stat -c %s "$package") bytes)"
dpkg-deb --info "$package" | grep -E 'Package|Version|Depends'

dpkg -i "$package" >/dev/null
installed=1
for file in /usr/bin/lorven /usr/share/applications/org.lorven.Lorven.desktop \
    /usr/share/metainfo/org.lorven.Lorven.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/org.lorven.Lorven.svg \
    /usr/share/icons/hicolor/256x256/apps/org.lorven.Lorven.png; do
    [ -f "$file" ] || { echo "FAIL: $file is not installed"; exit 1; }
done
desktop-file-validate /usr/share/applications/org.lorven.Lorven.desktop

# The installed program starts and keeps running until it is told to stop.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work" /usr/bin/lorven >"$work/run.log" 2>&1 &
pid=$!
sleep 2
if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the installed program ended early"
    cat "$work/run.log"
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

dpkg -r lorven >/dev/null
installed=0
[ ! -e /usr/bin/lorven ] || { echo "FAIL: /usr/bin/lorven left after removal"; exit 1; }
echo "package installed, started and removed"
