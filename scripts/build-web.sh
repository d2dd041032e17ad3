#!/usr/bin/env bash
# Builds the page: a static site folder, build-web/site/, with the three
# programs compiled to WebAssembly (Debian's emscripten), the page, the
# front end's JavaScript and the code page 437 font. Serve that folder as it
# is (scripts/run-web.sh does, on this machine only). Arguments go to CMake
# (the test script turns warnings into errors).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=packages.sh
. "$root/scripts/packages.sh"
lexor_install_packages "$LEXOR_WEB_PACKAGES"
emcmake cmake -S "$root" -B "$root/build-web" -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel "$@" >/dev/null
cmake --build "$root/build-web" -j"$(nproc)" --target site
echo "The site is in $root/build-web/site/"
