# Helpers shared by the packaging checks; sourced, not run.

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The table of installed files with the id and the program's folder filled in, sorted.
expected_files() {
    local id=$1 program_dir=$2
    sed -e '/^#/d' -e '/^$/d' -e "s|@ID@|$id|g" -e "s|@PROGRAM_DIR@|$program_dir|g" \
        "$(dirname "${BASH_SOURCE[0]}")/installed-files.txt" | LC_ALL=C sort
}

# Compares two sorted lists of paths and reports each difference.
compare_file_lists() {
    local what=$1 expected=$2 actual=$3 path
    while read -r path; do
        [[ -n $path ]] && fail "$what lacks $path"
    done < <(LC_ALL=C comm -23 "$expected" "$actual")
    while read -r path; do
        [[ -n $path ]] && fail "$what has the unexpected file $path"
    done < <(LC_ALL=C comm -13 "$expected" "$actual")
}

# Value of a key in the [Desktop Entry] group of a desktop file.
desktop_key() {
    awk -v key="$2" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    ' "$1"
}

finish() {
    if ((failures)); then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}
