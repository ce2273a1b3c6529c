#!/usr/bin/env bash
# Runs a command as root inside a root made by make-root.sh, as CI runs: no
# display, no standard input, a clean environment, with /proc, /sys, /dev
# and a fresh /tmp mounted for the command's life only.
#
#   run-in-root.sh DIR COMMAND...
set -euo pipefail
dir=${1:?usage: run-in-root.sh DIR COMMAND...}
shift
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
bind() { mkdir -p "$dir$1"; mount "${@:2}" "$dir$1"; mounted+=("$dir$1"); }
bind /proc -t proc proc
bind /sys -t sysfs sysfs
bind /dev --rbind /dev
bind /dev/shm -t tmpfs tmpfs
bind /tmp -t tmpfs tmpfs
bind /run -t tmpfs tmpfs
env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 CI=true \
  chroot "$dir" "$@" </dev/null
