#!/usr/bin/env bash
# Installs missing Debian packages, builds the Debian package from debian/
# with the game's tests (DEB_BUILD_OPTIONS=nocheck leaves them out), checks it
# with lintian and prints the package's path as its last line.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/ensure-packages.sh"

if [[ " ${DEB_BUILD_OPTIONS:-} " != *" parallel="* ]]; then
  export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)"
fi
# Builds in obj-<triplet>/ inside the tree, beside (not in) build/.
(cd "$root" && dpkg-buildpackage -us -uc -b)

# dpkg-buildpackage writes its results beside the tree; gather them in one place.
version="$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)"
arch="$(dpkg --print-architecture)"
out="$root/build/packages"
rm -rf "$out"
mkdir -p "$out"
for file in "ostrel2_${version}_${arch}.deb" "ostrel2-dbgsym_${version}_${arch}.deb" \
  "ostrel2_${version}_${arch}.buildinfo" "ostrel2_${version}_${arch}.changes"; do
  mv "$root/../$file" "$out/"
done

# Errors and warnings fail; informational tags are printed without failing (the README says why there are none).
lintian --fail-on error,warning --info "$out/ostrel2_${version}_${arch}.changes"
echo "$out/ostrel2_${version}_${arch}.deb"
