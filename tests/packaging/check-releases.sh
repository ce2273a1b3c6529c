#!/usr/bin/env bash
# Software centres show the metainfo's releases, Debian tools the changelog's:
# both must list the same versions on the same days, newest first, and the
# newest must be the version the build says it is.
#
#   check-releases.sh METAINFO CHANGELOG PROJECT_VERSION
set -uo pipefail
metainfo=$1 changelog=$2 version=$3
source "$(dirname "$0")/common.sh"

# "VERSION YYYY-MM-DD" per entry, newest first; the day as written in the
# entry's own time zone.
from_changelog=$(dpkg-parsechangelog -l "$changelog" --all --format rfc822 | awk '
    /^Version: / { v = $2 }
    /^Date: / { cmd = "date -d \"" $3 " " $4 " " $5 "\" +%F"; cmd | getline day; close(cmd); print v, day }')
from_metainfo=$(sed -n 's|.*<release version="\([^"]*\)" date="\([^"]*\)".*|\1 \2|p' "$metainfo")

[[ -n $from_changelog ]] || fail "no entry in $changelog"
[[ -n $from_metainfo ]] || fail "no release in $metainfo"
[[ $from_metainfo == "$from_changelog" ]] \
    || fail "releases differ; changelog:"$'\n'"$from_changelog"$'\n'"metainfo:"$'\n'"$from_metainfo"
newest=${from_changelog%%$'\n'*}
[[ ${newest%% *} == "$version" ]] || fail "the newest release is ${newest%% *}, the build's version is $version"

finish
