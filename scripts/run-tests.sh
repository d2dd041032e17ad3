#!/usr/bin/env bash
# Builds everything and runs every test three times: in a Release build, in
# a build with AddressSanitizer and UndefinedBehaviorSanitizer, and in a
# build with Clang and its standard library libc++ (the library the web
# build uses). Warnings are errors in all of them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=packages.sh
. "$root/scripts/packages.sh"
# The package test builds a .deb (dpkg-shlibdeps, file) and checks it (lintian).
LEXOR_PACKAGES="$LEXOR_PACKAGES dpkg-dev file lintian"
lexor_install_packages
jobs=$(nproc)

run_suite() {
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja -DLEXOR_WARNINGS_AS_ERRORS=ON "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  ctest --test-dir "$dir" --output-on-failure -j"$jobs" --timeout 300
}

# --- The normal build is a Release build: the optimiser's own warnings (it
# warns about more than -O2 does), and Debian's checker on the package that
# the tests built and ran. (A RelWithDebInfo build as well would add nothing
# the tests can see and cost a quarter of the time.)
echo "== Release build"
run_suite "$root/build-release" -DCMAKE_BUILD_TYPE=Release
echo "== lintian"
lintian --display-info --fail-on error "$root"/build-release/tests/package/unpacked/*.deb
echo "== AddressSanitizer + UndefinedBehaviorSanitizer build"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$root/tests/leak_suppressions.txt}
run_suite "$root/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DLEXOR_SANITIZE=ON
echo "== Clang + libc++ build"
run_suite "$root/build-clang" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DLEXOR_GTEST_FROM_SOURCE=ON
