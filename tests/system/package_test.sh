#!/usr/bin/env bash
# The Debian package the way a packager and a user meet it: dpkg-buildpackage from a clean copy of the
# sources (the files under version control, as in a fresh clone), which runs the core tests; no
# dependency on an exact version; lintian on what it built (any error or warning fails), then the
# package installed into this machine, the installed program run (its version without a display, its
# manual pages, the calculator started offscreen) and the package removed again:
#   package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
build_dir=$(cd "$2" && pwd)

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' lorven 2>/dev/null | grep -q 'install ok installed'; then
    echo "SKIP: a lorven package is installed here already; not touching it"
    exit 77
fi
for tool in dpkg-buildpackage dh lintian man git; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/test.sh installs it)"; exit 1; }
done

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
# A fixed place in the build tree: the sources' copy, and beside it (its ../) what dpkg-buildpackage
# writes. Its path stays the same from run to run, so that ccache finds the objects again.
work="$build_dir/debian-package"
tree="$work/lorven-$version"
rm -rf "$work"
mkdir -p "$tree"

installed=0
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    [ "$installed" = 1 ] && dpkg --purge lorven >/dev/null 2>&1 || true
}
trap cleanup EXIT

# The copy: every file git knows, as it stands in the working tree; nothing built, nothing untracked.
status_before=$(git -C "$source_dir" status --porcelain --untracked-files=all)
(cd "$source_dir" && git ls-files -z | while IFS= read -r -d '' file; do
    [ -e "$file" ] && printf '%s\0' "$file"
done | tar --null -T - -cf -) | tar -xf - -C "$tree"

SECONDS=0
if ! (cd "$tree" && dpkg-buildpackage -us -uc -b) >"$work/build.log" 2>&1; then
    tail -n 60 "$work/build.log"
    echo "FAIL: dpkg-buildpackage failed (the whole log: $work/build.log)"
    exit 1
fi
echo "dpkg-buildpackage -us -uc -b: ${SECONDS} s"
[ "$(git -C "$source_dir" status --porcelain --untracked-files=all)" = "$status_before" ] \
    || { echo "FAIL: building the package changed the source tree"; exit 1; }

package="$work/lorven_${version}_${arch}.deb"
dbgsym="$work/lorven-dbgsym_${version}_${arch}.deb"
changes="$work/lorven_${version}_${arch}.changes"
for file in "$package" "$dbgsym" "$changes"; do
    [ -f "$file" ] || { echo "FAIL: $(basename "$file") was not built"; ls "$work"; exit 1; }
done
echo "built $(basename "$package") ($(stat -c %s "$package") bytes), $(basename "$dbgsym") ($(stat -c %s "$dbgsym") bytes)"
dpkg-deb --field "$package" Depends Recommends | sed 's/^/  /'
# Built on Qt's public API, the package installs beside any Qt 6 update of its release: no dependency
# names an exact version (Qt's private API would tie it to qt6-base-abi of the Qt it was built with).
if dpkg-deb --field "$package" Depends Recommends | grep -E '\(= |qt6-base-abi'; then
    echo "FAIL: the package depends on an exact version (above)"
    exit 1
fi
# The core tests ran in the build (dh_auto_test).
grep -qE '^100% tests passed, 0 tests failed out of [1-9]' "$work/build.log" \
    || { echo "FAIL: the package build ran no core tests (the whole log: $work/build.log)"; exit 1; }

# lintian on the .changes checks both packages and the build information.
SECONDS=0
lintian_status=0
lintian --fail-on error,warning --display-info "$changes" >"$work/lintian.log" 2>&1 || lintian_status=$?
sed -i '/running with root privileges/d' "$work/lintian.log"
cat "$work/lintian.log"
if [ "$lintian_status" -ne 0 ]; then
    echo "FAIL: lintian reports errors or warnings (status $lintian_status, above)"
    exit 1
fi
echo "lintian --fail-on error,warning: no error, no warning ($(wc -l <"$work/lintian.log") lines of information), ${SECONDS} s"

# The binaries are stripped; their debugging information is in the -dbgsym package.
dpkg-deb -x "$package" "$work/contents"
elf_files=0
while IFS= read -r -d '' elf; do
    sections=$(readelf -S --wide "$elf" 2>/dev/null) || continue # not an ELF file
    elf_files=$((elf_files + 1))
    if grep -q '\.debug_info' <<<"$sections"; then
        echo "FAIL: ${elf#"$work/contents"} is not stripped"
        exit 1
    fi
done < <(find "$work/contents" -type f \( -name '*.so*' -o -perm -u+x \) -print0)
debug_files=$(dpkg-deb -c "$dbgsym" | grep -c '/usr/lib/debug/.build-id/.*\.debug$' || true)
[ "$elf_files" -ge 1 ] && [ "$debug_files" -eq "$elf_files" ] \
    || { echo "FAIL: $elf_files binaries, $debug_files files of debugging information in the -dbgsym package"; exit 1; }

apt-get install -y -qq -o DPkg::Lock::Timeout=300 "$package" >"$work/install.log" 2>&1 \
    || { cat "$work/install.log"; echo "FAIL: apt-get could not install the package"; exit 1; }
installed=1
for file in /usr/bin/lorven /usr/share/applications/org.lorven.Lorven.desktop \
    /usr/share/metainfo/org.lorven.Lorven.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/org.lorven.Lorven.svg \
    /usr/share/icons/hicolor/256x256/apps/org.lorven.Lorven.png \
    /usr/share/man/man1/lorven.1.gz /usr/share/man/ru/man1/lorven.1.gz; do
    [ -f "$file" ] || { echo "FAIL: $file is not installed"; exit 1; }
done
desktop-file-validate /usr/share/applications/org.lorven.Lorven.desktop

# Without a display, as over ssh.
mkdir -m 700 "$work/runtime"
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work/runtime")
answer=$("${no_display[@]}" lorven --version)
[ "$answer" = "lorven $version" ] || { echo "FAIL: lorven --version said '$answer'"; exit 1; }
help=$("${no_display[@]}" lorven --help)
grep -q -- '--version' <<<"$help" || { echo "FAIL: lorven --help lists no --version"; exit 1; }
# Each language's catalogue is a file of the package, and the installed program finds it.
for catalogue in ru $(sed -n 's/^ *\([a-zA-Z_]*\):.*/\1/p' "$source_dir/translations/languages.cmake"); do
    [ -f "/usr/share/lorven/translations/lorven_$catalogue.qm" ] \
        || { echo "FAIL: the catalogue lorven_$catalogue.qm is not installed"; exit 1; }
done
help=$("${no_display[@]}" LANGUAGE=de LC_ALL=en_US.UTF-8 lorven --help 2>&1)
grep -q 'Lorven, ein Taschenrechner' <<<"$help" || { echo "FAIL: LANGUAGE=de lorven --help said:"; echo "$help"; exit 1; }

# man finds both pages and formats them.
[ "$(man -w lorven)" = /usr/share/man/man1/lorven.1.gz ] || { echo "FAIL: man -w lorven: $(man -w lorven)"; exit 1; }
[ "$(man -L ru -w lorven)" = /usr/share/man/ru/man1/lorven.1.gz ] \
    || { echo "FAIL: man -L ru -w lorven: $(man -L ru -w lorven)"; exit 1; }
# The pages found are formatted from the installed files themselves (man -l): man-db may keep a formatted
# copy of an earlier install of this package, newer than the installed page (whose date is the
# changelog's), and show that instead.
page=$(MANWIDTH=80 man -P cat -l /usr/share/man/man1/lorven.1.gz 2>&1)
grep -q 'desktop calculator' <<<"$page" || { echo "FAIL: man lorven shows:"; echo "$page"; exit 1; }
page=$(LANG=C.UTF-8 MANWIDTH=80 man -P cat -l /usr/share/man/ru/man1/lorven.1.gz 2>&1)
grep -q 'настольный калькулятор' <<<"$page" || { echo "FAIL: man -L ru lorven shows:"; echo "$page"; exit 1; }
echo "lorven --version: $answer; man -w lorven: $(man -w lorven)"

# The installed calculator starts under Russian settings and keeps running until it is told to stop;
# once its window is up it has Qt's Russian texts and, from the cue library, libcanberra loaded.
for cue in Zoomout clear complete; do
    [ -f "/usr/share/lorven/cues/$cue.wav" ] || { echo "FAIL: the cue $cue.wav is not installed"; exit 1; }
done
"${no_display[@]}" LC_ALL=ru_RU.UTF-8 lorven -platform offscreen >"$work/run.log" 2>&1 &
pid=$!
loaded=0
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    if grep -q 'lorven/liblorven_cues' "/proc/$pid/maps" && grep -q libcanberra "/proc/$pid/maps" \
        && grep -q 'translations/qtbase_ru.qm' "/proc/$pid/maps" \
        && grep -q '/usr/share/lorven/translations/lorven_ru.qm' "/proc/$pid/maps"; then
        loaded=1
        cp "/proc/$pid/maps" "$work/maps"
        break
    fi
    sleep 0.1
done
if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the installed program ended early"
    cat "$work/run.log"
    exit 1
fi
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
if ((!loaded)) || grep -q 'sound cues are off' "$work/run.log"; then
    cat "$work/run.log"
    echo "FAIL: the installed program did not load its cue library, libcanberra, its Russian catalogue and Qt's"
    exit 1
fi
# Of the program's catalogues, only the interface language's is mapped.
if grep -v 'lorven_ru\.qm' "$work/maps" | grep -q 'lorven_.*\.qm'; then
    grep 'lorven_.*\.qm' "$work/maps"
    echo "FAIL: the installed program mapped another language's catalogue"
    exit 1
fi
echo "the installed program started with its cue library, libcanberra, its Russian catalogue and Qt's"

dpkg --purge lorven >/dev/null
installed=0
for file in /usr/bin/lorven /usr/share/man/man1/lorven.1.gz /usr/share/doc/lorven; do
    [ ! -e "$file" ] || { echo "FAIL: $file left after removal"; exit 1; }
done
rm -rf "$tree" "$work/contents" "$work/runtime"
echo "package built, checked by lintian, installed, run and removed"
