#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree, as a distribution
# would, checks it with lintian, checks its control fields and contents,
# unpacks it into a scratch root and starts the unpacked game from its
# desktop entry in a private X session. The build's own tests are skipped:
# the suite running this one has run them on the same tree.
#
#   check-deb.sh SOURCE_DIR OUT_DIR APP_ID VERSION X11_SESSION READY_TOOL LAUNCH_TEST
set -uo pipefail
source_dir=$1 out=$2 id=$3 version=$4 session=$5 ready=$6 launch=$7
source "$(dirname "$0")/common.sh"

command -v git >/dev/null || { echo "FAIL: git is not installed (Debian package git); this test copies the tree's files as git lists them" >&2; exit 1; }
rm -rf "$out"
mkdir -p "$out/src"
# The tree's own files, committed or not, but no build folders and nothing
# a previous package build left (git ignores those).
git -C "$source_dir" ls-files -z --cached --others --exclude-standard >"$out/files" \
    || { echo "FAIL: $source_dir is not a git work tree, whose files this test copies" >&2; exit 1; }
(cd "$source_dir" && while IFS= read -r -d '' file; do
    [[ -e $file ]] && printf '%s\0' "$file"
done <"$out/files" | xargs -0 cp --parents -t "$out/src") \
    || { echo "FAIL: cannot copy the source tree" >&2; exit 1; }
# At the normal priority: on a machine whose cores are all busy, a lower one
# starves the build for minutes. The timer-bound tests beside it sleep most of
# the time, and the scheduler favours such tasks when they wake.
if ! (cd "$out/src" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc -b) \
    >"$out/build.log" 2>&1; then
    tail -40 "$out/build.log" >&2
    echo "FAIL: dpkg-buildpackage failed; the whole log is $out/build.log" >&2
    exit 1
fi
deb=$out/ostrel2_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || { echo "FAIL: no $deb; built: $(ls "$out")" >&2; exit 1; }
echo "package: $deb"
dpkg-deb -f "$deb"

# Errors and warnings fail; informational tags are listed, with the reasons
# they stay, in the README.
lintian --fail-on error,warning --info "$out"/ostrel2_*.changes 2>&1 | grep -v 'root privileges' | tee "$out/lintian.log"
((PIPESTATUS[0] == 0)) || fail "lintian reports errors or warnings"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == ostrel2 ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', the project's is $version"
[[ $(field Section) == games ]] || fail "Section is '$(field Section)'"

# Names only, without version constraints or alternatives.
field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' | sed '/^$/d' | sort -u >"$out/depends"
# dpkg-shlibdeps finds most of them by reading the binary; the sound's client
# library and the platform plugins are loaded at run time, unseen by it, and
# must be declared, and so must the faces the skin asks for: without them its
# text is set in a wider face, which an install without recommended packages
# would get.
for package in libqt6widgets6 libqt6gui6 libqt6core6 libx11-6 libpulse0 libstdc++6 libc6 qt6-qpa-plugins \
    fonts-dejavu-core fonts-dejavu-extra; do
    grep -qx "$package" "$out/depends" || fail "Depends lacks $package"
done

# What `cmake --install` puts into a prefix, with Debian's changes: the
# program among the games, the manual page compressed, and the package's
# copyright and changelog.
dpkg-deb -c "$deb" >"$out/contents"
{
    expected_files "$id" games | sed 's|^share/man/.*|&.gz|'
    printf '%s\n' share/doc/ostrel2/changelog.gz share/doc/ostrel2/copyright
} | LC_ALL=C sort >"$out/expected"
awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' "$out/contents" | LC_ALL=C sort >"$out/actual"
compare_file_lists "the package" "$out/expected" "$out/actual"

root=$out/root
dpkg-deb -x "$deb" "$root"
cmp -s "$root/usr/share/doc/ostrel2/copyright" "$source_dir/debian/copyright" || fail "the copyright file is not debian/copyright"

# The package must be installable here as it is: every dependency resolves.
# Only simulated, so the machine stays as it was.
if ((EUID == 0)); then
    apt-get install --simulate --no-install-recommends "$(realpath "$deb")" >"$out/apt.log" 2>&1 \
        || { cat "$out/apt.log" >&2; fail "apt-get cannot install the package"; }
fi

QT_QPA_PLATFORM=xcb bash "$session" --ready-tool "$ready" -- \
    "$launch" "$root/usr/share/applications/$id.desktop" "$root" \
    || fail "the unpacked game did not start and close cleanly from its desktop entry"

finish
