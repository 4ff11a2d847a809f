#!/usr/bin/env bash
# The suite once more on another Debian release, in a Debian root made with debootstrap from this
# machine's own Debian mirror and kept between runs: a copy of these sources is set up there with the
# same package list as here (scripts/test.sh, scripts/setup.sh), built, and tested by the release step:
# the core, the window tests offscreen, the window-system tests on sway and Xvfb, the screen reader, the
# sound tests, and the Debian package built, checked with that release's lintian, installed, run and
# removed. The formatting check, which holds to Debian 12's clang-format, is skipped there
# (format_check.sh says so).
#
#   scripts/debian-root.sh RELEASE [ctest arguments...]
#
# RELEASE  debian13  Debian 13 "trixie" (Qt 6.8, GCC 14), the current stable release: the debian13 step
#                    of scripts/test.sh, in /var/cache/lorven/debian13
#          testing   Debian testing "forky" (Qt 6.11, GCC 16), the next stable release: the testing step,
#                    named only, in /var/cache/lorven/testing
#
# LORVEN_ROOT_STEP    the step of scripts/test.sh run in the root: release (the default) or mutter (the
#                     window-system cases on that release's mutter, which it installs there);
#                     LORVEN_DEBIAN13_STEP is still read for the Debian 13 root.
# LORVEN_DEBIAN13_ROOT, LORVEN_TESTING_ROOT  where each root is kept; delete a root to start from a fresh
#                     one. The sources are copied to /src/<this checkout's folder name> inside it, with
#                     their build trees; one run at a time uses a root (the lock file <root>.lock).
# Needs root (debootstrap, chroot) and mount namespaces; without them it says so in one line and ends
# with status 77, as a skipped test does: scripts/test.sh reports the step as skipped and goes on.
set -euo pipefail
cd "$(dirname "$0")/.."

release=${1:-}
shift || true
case "$release" in
debian13)
    name="Debian 13"
    suite=trixie
    updates=("$suite-updates")
    root=${LORVEN_DEBIAN13_ROOT:-/var/cache/lorven/debian13}
    step=${LORVEN_ROOT_STEP:-${LORVEN_DEBIAN13_STEP:-release}}
    ;;
testing)
    # The testing release moves every day; the mirror's snapshot of it may be older than its Release
    # file allows (Valid-Until a week on), so apt there does not hold to that date. Its packages are still
    # checked against the archive's keys.
    name="Debian testing"
    suite=forky
    updates=()
    root=${LORVEN_TESTING_ROOT:-/var/cache/lorven/testing}
    step=${LORVEN_ROOT_STEP:-release}
    ;;
*)
    echo "Usage: scripts/debian-root.sh debian13|testing [ctest arguments...]" >&2
    exit 2
    ;;
esac
case "$step" in
release | mutter) ;;
*)
    echo "LORVEN_ROOT_STEP: no such step in the $name root: $step (release, mutter)" >&2
    exit 2
    ;;
esac

if [ "$(id -u)" -ne 0 ]; then
    echo "$name step skipped: making and entering a Debian root needs root."
    exit 77
fi
if ! unshare --mount true 2>/dev/null; then
    echo "$name step skipped: this machine gives no mount namespace to enter a Debian root in."
    exit 77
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
        echo "$name step: no Debian mirror found in /etc/apt/sources.list.d/*.sources or /etc/apt/sources.list" >&2
        exit 1
    fi
}

make_root() {
    read_mirrors
    echo "Making a $name root in $root from $archive"
    rm -rf "$root.new"
    mkdir -p "$root.new"
    # Debian 12's debootstrap knows no script for a release newer than its own next one: those are made
    # like unstable's.
    local script=/usr/share/debootstrap/scripts/$suite
    [ -e "$script" ] || script=/usr/share/debootstrap/scripts/sid
    debootstrap --variant=minbase "$suite" "$root.new" "$archive" "$script" >"$root.new.log" 2>&1 || {
        tail -n 30 "$root.new.log"
        echo "$name step: debootstrap failed (the whole log: $root.new.log)" >&2
        exit 1
    }
    rm -f "$root.new/etc/apt/sources.list"
    {
        echo "Types: deb"
        echo "URIs: $archive"
        echo "Suites: $suite ${updates[*]}"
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
    if [ "$release" = testing ]; then
        echo 'Acquire::Check-Valid-Until "false";' >"$root.new/etc/apt/apt.conf.d/50lorven-valid-until"
    fi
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

# A checkout that is a git worktree keeps its repository elsewhere (its .git is a file naming that
# place); the package test asks git which files are the sources, so the root sees that repository
# where the copy's .git says, read-only.
shared_git=
if [ -f .git ]; then
    shared_git=$(git rev-parse --path-format=absolute --git-common-dir 2>/dev/null || true)
fi

# Inside a mount namespace of its own, so that every mount ends with the step: the root gets /proc,
# /dev, /dev/pts, a shared-memory folder (sway keeps its keymap there) and a fresh /tmp.
exec unshare --mount --propagation private -- /bin/bash -c '
    set -euo pipefail
    root=$1
    copy=$2
    step=$3
    shared_git=$4
    shift 4
    if [ -n "$shared_git" ]; then
        mkdir -p "$root$shared_git"
        mount --bind "$shared_git" "$root$shared_git"
        mount -o remount,bind,ro "$root$shared_git"
    fi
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
' "$release" "$root" "$copy" "$step" "$shared_git" "$@"
