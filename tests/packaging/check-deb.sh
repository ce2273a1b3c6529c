#!/usr/bin/env bash
# Builds the Debian package from a finished build into a directory of its own,
# checks its control fields and contents, unpacks it into a scratch root and
# starts the unpacked game from its desktop entry in a private X session.
#
#   check-deb.sh BUILD_DIR OUT_DIR APP_ID VERSION X11_SESSION READY_TOOL LAUNCH_TEST
set -uo pipefail
build=$1 out=$2 id=$3 version=$4 session=$5 ready=$6 launch=$7
source "$(dirname "$0")/common.sh"

rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    echo "FAIL: cpack failed" >&2
    exit 1
fi
debs=("$out"/*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then
    echo "FAIL: expected one .deb in $out, found: ${debs[*]}" >&2
    exit 1
fi
deb=${debs[0]}
echo "package: $deb"
dpkg-deb -f "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == ostrel2 ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', the project's is $version"
[[ $(field Section) == games ]] || fail "Section is '$(field Section)'"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture is '$(field Architecture)'"

# Names only, without version constraints or alternatives.
field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' | sed '/^$/d' | sort -u >"$out/depends"
# The first group comes from dpkg-shlibdeps reading the binary; the others
# are loaded at run time and must be declared.
for package in libqt6widgets6 libqt6gui6 libqt6core6 libx11-6 libstdc++6 libc6 \
    qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra; do
    grep -qx "$package" "$out/depends" || fail "Depends lacks $package"
done

dpkg-deb -c "$deb" >"$out/contents"
expected_files "$id" >"$out/expected"
awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' "$out/contents" | LC_ALL=C sort >"$out/actual"
compare_file_lists "the package" "$out/expected" "$out/actual"
awk '$2 != "root/root" { print "FAIL: " $6 " is owned by " $2 }' "$out/contents" | grep . >&2 && fail "files not owned by root"
while read -r mode _ _ _ _ path; do
    case $path in
        */) want=drwxr-xr-x ;;
        ./usr/bin/*) want=-rwxr-xr-x ;;
        *) want=-rw-r--r-- ;;
    esac
    [[ $mode == "$want" ]] || fail "$path has mode $mode, not $want"
done <"$out/contents"

root=$out/root
dpkg-deb -x "$deb" "$root"
readelf -d "$root/usr/bin/ostrel2" | grep -E 'RPATH|RUNPATH' && fail "the packaged binary carries a library search path"

# The package must be installable here as it is: every dependency resolves.
# Only simulated, so the machine stays as it was.
if ((EUID == 0)); then
    apt-get install --simulate --no-install-recommends "$(realpath "$deb")" >"$out/apt.log" 2>&1 \
        || { cat "$out/apt.log" >&2; fail "apt-get cannot install the package"; }
fi

PATH="$root/usr/bin:$PATH" QT_QPA_PLATFORM=xcb \
    bash "$session" --ready-tool "$ready" -- \
    "$launch" "$root/usr/share/applications/$id.desktop" "$root/usr/bin" \
    || fail "the unpacked game did not start and close cleanly from its desktop entry"

finish
