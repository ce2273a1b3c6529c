#!/usr/bin/env bash
# The package's Build-Depends and the developers' package list must not drift
# apart: what the package build needs is what a developer's set-up installs,
# and a package added to the list for building or testing must be added to
# Build-Depends as well (the tests run during the package build), unless it
# is one of the few below that a package build never needs.
#
#   check-build-depends.sh CONTROL PACKAGE_LIST
set -uo pipefail
control=$1 list=$2
source "$(dirname "$0")/common.sh"

declare -A not_for_building=(
    [build-essential]="every package build has it"
    [git]="the package test copies the tree's files as git lists them"
    [g++]="in build-essential, which every package build has"
    [dpkg-dev]="in build-essential, which every package build has"
    [debhelper]="named through debhelper-compat"
    [lintian]="checks the finished package"
)

# The source paragraph's Build-Depends, one name a line, without versions,
# architectures or build profiles.
build_depends=$(awk '
    /^$/ { exit }
    /^[^ \t]/ { in_field = ($0 ~ /^Build-Depends:/) ; sub(/^Build-Depends:/, "") }
    in_field { print }' "$control" | tr ',|' '\n\n' \
    | sed -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/<[^>]*>//g' -e 's/[[:space:]]//g' -e '/^$/d' \
    | sed 's/^debhelper-compat$/debhelper/' | LC_ALL=C sort -u)
listed=$(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$list" | LC_ALL=C sort -u)

[[ -n $build_depends ]] || fail "no Build-Depends in $control"
while read -r package; do
    grep -qx -- "$package" <<<"$listed" || fail "Build-Depends has $package, which $list lacks"
done <<<"$build_depends"
while read -r package; do
    [[ -n ${not_for_building[$package]+set} ]] && continue
    grep -qx -- "$package" <<<"$build_depends" || fail "$list has $package, which Build-Depends lacks"
done <<<"$listed"

# Satisfied here, so none of its names is misspelt; the list's set-up ran first.
dpkg-checkbuilddeps "$control" || fail "the Build-Depends are not satisfied on this machine"

finish
