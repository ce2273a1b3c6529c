#!/usr/bin/env bash
# Installs the build into an empty prefix and checks the layout: exactly the
# files of installed-files.txt, icons of the size their folder promises, a
# desktop entry and metainfo that name each other, the icon and the binary,
# and screenshots published below the home page.
#
#   check-install.sh BUILD_DIR PREFIX APP_ID PROGRAM_DIR HOMEPAGE
set -uo pipefail
build=$1 prefix=$2 id=$3 program_dir=$4 homepage=$5
source "$(dirname "$0")/common.sh"

rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install failed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
expected_files "$id" "$program_dir" >"$work/expected"
(cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | LC_ALL=C sort >"$work/actual"
compare_file_lists "the prefix" "$work/expected" "$work/actual"

program=$prefix/$program_dir/ostrel2
[[ -x $program ]] || fail "$program_dir/ostrel2 is not executable"
file -b "$program" | grep -q '^ELF .* executable' || fail "$program_dir/ostrel2 is not an ELF executable"

for icon in "$prefix"/share/icons/hicolor/*/apps/"$id".*; do
    folder=${icon#"$prefix"/share/icons/hicolor/}
    folder=${folder%%/*}
    kind=$(file -b "$icon")
    case $folder in
        scalable) [[ $kind == SVG* ]] || fail "$folder icon is not SVG: $kind" ;;
        *x*) [[ $kind == "PNG image data, ${folder/x/ x }, "* ]] || fail "$folder icon is $kind" ;;
        *) fail "icon in unknown folder $folder" ;;
    esac
done

entry=$prefix/share/applications/$id.desktop
if [[ -f $entry ]]; then
    [[ $(desktop_key "$entry" Icon) == "$id" ]] || fail "desktop entry's Icon is not $id"
    # By its full path, so that the entry works without the folder in PATH.
    [[ $(desktop_key "$entry" TryExec) == "$program" ]] || fail "TryExec is not $program"
    exec=$(desktop_key "$entry" Exec)
    [[ $exec == "$program" || $exec == "\"$program\"" ]] || fail "Exec is '$exec', not $program"
fi

metainfo=$prefix/share/metainfo/$id.metainfo.xml
if [[ -f $metainfo ]]; then
    element() { sed -n "s|.*<$1>\(.*\)</${1%% *}>.*|\1|p" "$metainfo"; }
    [[ $(element id) == "$id" ]] || fail "metainfo's id is not $id"
    launchable=$(element 'launchable type="desktop-id"')
    [[ -f $prefix/share/applications/$launchable ]] || fail "metainfo launches '$launchable', which is not installed"
    binary=$(element binary)
    [[ -n $binary && -f $prefix/$program_dir/$binary ]] || fail "metainfo provides the binary '$binary', which is not installed"
    # The screenshots are not installed: they must be where the home page publishes them.
    images=$(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$metainfo")
    [[ -n $images ]] || fail "metainfo shows no screenshot"
    while read -r image; do
        [[ $image == "${homepage%/}"/* ]] || fail "screenshot $image is not below the home page $homepage"
    done <<<"$images"
fi

finish
