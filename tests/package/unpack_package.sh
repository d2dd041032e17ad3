#!/bin/sh
# Builds the Debian package of a build folder and unpacks it into a scratch
# root, as dpkg would install it: unpack_package.sh CPACK BUILD OUT
set -eu
cpack=$1 build=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log"
dpkg-deb -x "$out"/*.deb "$out/root"
