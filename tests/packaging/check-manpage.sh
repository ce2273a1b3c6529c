#!/usr/bin/env bash
# The installed manual page must format without a single warning, both
# through groff directly and through man(1) as a reader opens it, and its
# NAME line must parse for whatis and apropos.
#
#   check-manpage.sh PAGE
set -uo pipefail
page=$1
source "$(dirname "$0")/common.sh"
export LC_ALL=C.UTF-8 MANWIDTH=80

messages=$(groff -k -t -man -Tutf8 -ww -z "$page" 2>&1) || fail "groff failed"
[[ -z $messages ]] || fail "groff warns: $messages"

rendered=$(man --warnings -l "$page" 2>"${TMPDIR:-/tmp}/man-warnings.$$") || fail "man -l failed"
messages=$(<"${TMPDIR:-/tmp}/man-warnings.$$")
rm -f "${TMPDIR:-/tmp}/man-warnings.$$"
[[ -z $messages ]] || fail "man warns: $messages"
for section in NAME SYNOPSIS DESCRIPTION 'HOW TO PLAY' KEYS FILES ENVIRONMENT 'EXIT STATUS'; do
    grep -qx "$section" <<<"$rendered" || fail "no $section section"
done

whatis=$(lexgrog "$page") || fail "lexgrog cannot parse the NAME section"
[[ $whatis == *'"ostrel2 - '* ]] || fail "NAME does not describe ostrel2: $whatis"

finish
