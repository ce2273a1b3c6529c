#!/usr/bin/env bash
# The desktop entry names the program by the full path it is installed at,
# which is known only at install time: a prefix given to `cmake --install`,
# a staged install into DESTDIR (as a package build does), a prefix that
# needs quoting in Exec, and one that cannot be written there at all.
#
#   check-entry-prefix.sh BUILD_DIR WORK_DIR APP_ID PROGRAM_DIR DESKTOP_FILE_VALIDATE
set -uo pipefail
build=$1 work=$2 id=$3 program_dir=$4 validate=$5
source "$(dirname "$0")/common.sh"

rm -rf "$work"
mkdir -p "$work"

# install_case NAME DESTDIR PREFIX EXPECTED_EXEC (empty: the install must refuse)
install_case() {
    local name=$1 destdir=$2 prefix=$3 expected=$4
    local log=$work/$name.log entry=$destdir$prefix/share/applications/$id.desktop
    if [[ -z $expected ]]; then
        DESTDIR=$destdir cmake --install "$build" --prefix "$prefix" >"$log" 2>&1 \
            && fail "$name: installed although Exec cannot name $prefix"
        grep -q "cannot name the program" "$log" || fail "$name: no message saying why: $(tail -3 "$log")"
        return
    fi
    DESTDIR=$destdir cmake --install "$build" --prefix "$prefix" >"$log" 2>&1 \
        || { fail "$name: cmake --install failed"; cat "$log" >&2; return; }
    [[ -f $entry ]] || { fail "$name: no entry at $entry"; return; }
    [[ $(desktop_key "$entry" Exec) == "$expected" ]] \
        || fail "$name: Exec is '$(desktop_key "$entry" Exec)', expected '$expected'"
    [[ $(desktop_key "$entry" TryExec) == "$prefix/$program_dir/ostrel2" ]] \
        || fail "$name: TryExec is '$(desktop_key "$entry" TryExec)'"
    "$validate" "$entry" >"$log.validate" 2>&1 && ! grep -qE 'error|warning|hint' "$log.validate" \
        || fail "$name: the entry does not validate: $(cat "$log.validate")"
}

install_case plain "" "$work/plain" "$work/plain/$program_dir/ostrel2"
install_case staged "$work/stage" /usr "/usr/$program_dir/ostrel2"
install_case space "" "$work/with space" "\"$work/with space/$program_dir/ostrel2\""
install_case dollar "" "$work/cost\$5" ""

finish
