#!/usr/bin/env bash
# The suite once more on Debian 13 (Qt 6.8, GCC 14), the current stable release: in a Debian 13 root
# made with debootstrap from this machine's own Debian mirror and kept between runs, a copy of these
# sources is set up with the same package list as here (scripts/test.sh, scripts/setup.sh), built, and
# tested by the release step: the core, the window tests offscreen, the window-system
# tests on sway and Xvfb, the screen reader, the sound tests, and the Debian package built, checked
# with Debian 13's lintian, installed, run and removed. The formatting check, which holds to Debian
# 12's clang-format, is skipped there (format_check.sh says so).
#
#   scripts/debian13.sh [ctest arguments...]      run by scripts/test.sh --step debian13
#
# LORVEN_DEBIAN13_STEP  the step of scripts/test.sh run in the root: release (the default) or mutter
#                       (the window-system cases on mutter 48, which it installs there).
# LORVEN_DEBIAN13_ROOT  where the root is kept (default /var/cache/lorven/debian13); delete it to
#                       start from a fresh root. The sources are copied to /src/<this checkout's folder
#                       name> inside it, with their build trees; one run at a time uses the root.
# Needs root (debootstrap, chroot) and mount namespaces; without them it says so in one line and ends
# with status 0, so that the rest of the test command goes on.
set -euo pipefail
cd "$(dirname "$0")/.."

root=${LORVEN_DEBIAN13_ROOT:-/var/cache/lorven/debian13}
step=${LORVEN_DEBIAN13_STEP:-release}
case "$step" in
release | mutter) ;;
*)
    echo "LORVEN_DEBIAN13_STEP: no such step in the Debian 13 root: $step (release, mutter)" >&2
    exit 2
    ;;
esac
suite=trixie

if [ "$(id -u)" -ne 0 ]; then
    echo "Debian 13 step skipped: making and entering a Debian root needs root."
    exit 0
fi
if ! unshare --mount true 2>/dev/null; then
    echo "Debian 13 step skipped: this machine gives no mount namespace to enter a Debian root in."
    exit 0
fi

# This machine's Debian mirrors, from its own apt sources (deb822 .sources files, or sources.list): the
# archive, and the security archive where one is listed.
read_mirrors() {
    archive=
    security=
    local uri
    for uri in $(awk '/^URIs:/ { for (i = 2; i <= NF; i++) print $i }' /etc/apt/sources.list.d/*.sources 2>/dev/null) \
        $(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) { print $i; break } }' \
            /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null); do
        case "$uri" in
        *debian-security*) [ -n "$security" ] || security=$uri ;;
        *) [ -n "$archive" ] || archive=$uri ;;
        esac
    done
    if [ -z "$archive" ]; then
        echo "Debian 13 step: no Debian mirror found in /etc/apt/sources.list.d/*.sources or /etc/apt/sources.list" >&2
        exit 1
    fi
}

make_root() {
    read_mirrors
    echo "Making a Debian 13 root in $root from $archive"
    rm -rf "$root.new"
    mkdir -p "$root.new"
    debootstrap --variant=minbase "$suite" "$root.new" "$archive" >"$root.new.log" 2>&1 || {
        tail -n 30 "$root.new.log"
        echo "Debian 13 step: debootstrap failed (the whole log: $root.new.log)" >&2
        exit 1
    }
    rm -f "$root.new/etc/apt/sources.list"
    {
        echo "Types: deb"
        echo "URIs: $archive"
        echo "Suites: $suite $suite-updates"
        echo "Components: main"
        echo "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
        if [ -n "$security" ]; then
            echo
            echo "Types: deb"
            echo "URIs: $security"
            echo "Suites: $suite-security"
            echo "Components: main"
            echo "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
        fi
    } >"$root.new/etc/apt/sources.list.d/debian.sources"
    # No service is started inside the root when a package is installed.
    printf '#!/bin/sh\nexit 101\n' >"$root.new/usr/sbin/policy-rc.d"
    chmod 755 "$root.new/usr/sbin/policy-rc.d"
    rm -f "$root.new.log"
    rm -rf "$root"
    mv "$root.new" "$root"
}

# One run at a time: runs from other checkouts wait here.
mkdir -p "$(dirname "$root")"
exec 9>"$root.lock"
flock 9

[ -x "$root/usr/bin/apt-get" ] && [ -f "$root/etc/apt/sources.list.d/debian.sources" ] || make_root

# The sources as they stand here, the build trees inside the root kept from run to run.
copy=/src/$(basename "$PWD")
mkdir -p "$root$copy"
# A changed file gets the time of the copy, so that the build there sees it newer than what was built
# from it before (the sources' own times could be older); unchanged files keep theirs.
rsync -rlpgoD --checksum --delete --exclude='/build' --exclude='/build-*' ./ "$root$copy/"
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# Inside a mount namespace of its own, so that every mount ends with the step: the root gets /proc,
# /dev, /dev/pts, a shared-memory folder (sway keeps its keymap there) and a fresh /tmp.
exec unshare --mount --propagation private -- /bin/bash -c '
    set -euo pipefail
    root=$1
    copy=$2
    step=$3
    shift 3
    mount -t proc proc "$root/proc"
    mount --bind /dev "$root/dev"
    mount --bind /dev/pts "$root/dev/pts"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount -t sysfs sysfs "$root/sys"
    exec chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
        /bin/bash -c "cd \"\$0\" && scripts/test.sh --step \"\$1\" \"\${@:2}\"" \
        "$copy" "$step" "$@"
' debian13 "$root" "$copy" "$step" "$@"
