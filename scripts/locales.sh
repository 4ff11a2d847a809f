#!/usr/bin/env bash
# Makes sure the regional settings the tests and the screenshots start the program under are
# installed: scripts/locales.sh [ru_RU en_US ...] (default: both), each as NAME.UTF-8. Generates the
# missing ones when run as root; otherwise exits 1 and names them.
set -euo pipefail

names=("$@")
((${#names[@]})) || names=(ru_RU en_US)

missing=()
for name in "${names[@]}"; do
    locale -a 2>/dev/null | grep -qix "${name}.utf8" || missing+=("$name")
done
((${#missing[@]})) || exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing locales: ${missing[*]/%/.UTF-8} (as root: scripts/locales.sh)" >&2
    exit 1
fi
for name in "${missing[@]}"; do
    sed -i -E "s/^# *(${name}\.UTF-8 UTF-8)/\1/" /etc/locale.gen
done
locale-gen >/dev/null
