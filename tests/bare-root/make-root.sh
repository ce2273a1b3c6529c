#!/usr/bin/env bash
# Makes a bare Debian 12 system (debootstrap's minbase variant plus git) in
# DIR, the machine a newcomer starts from: none of the packages this machine
# had before the project's set-up installed them. The mirror is the one this
# machine's own apt sources use, so the root installs from the same place.
#
#   make-root.sh DIR
set -euo pipefail
dir=${1:?usage: make-root.sh DIR}
((EUID == 0)) || { echo "make-root.sh: debootstrap needs root" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "make-root.sh: needs the Debian package debootstrap" >&2; exit 2; }

# The first Debian mirror of the deb822 sources, else of sources.list.
mirror=$(awk '/^URIs:/ && /debian/ && !/security/ { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
[[ -n $mirror ]] || mirror=$(awk '$1 == "deb" && !/security/ { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
[[ -n $mirror ]] || { echo "make-root.sh: no Debian mirror in this machine's apt sources" >&2; exit 2; }

debootstrap --variant=minbase --include=git bookworm "$dir" "$mirror"
# The same suites as here (updates and security too), and the same resolver.
rm -f "$dir/etc/apt/sources.list"
cp /etc/apt/sources.list.d/*.sources "$dir/etc/apt/sources.list.d/" 2>/dev/null || cp /etc/apt/sources.list "$dir/etc/apt/"
cp /etc/resolv.conf "$dir/etc/resolv.conf"
echo "made a bare Debian 12 root in $dir"
