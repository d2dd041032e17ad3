#!/usr/bin/env bash
# Builds everything and runs every test three times: in a Release build, in
# a build with AddressSanitizer and UndefinedBehaviorSanitizer, and in a
# build with Clang and its standard library libc++ (the library the web
# build uses); then the programs as a learner builds them (Make, no
# tests), and the page with its browser tests. Warnings are errors in all
# but the learner's build.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=packages.sh
. "$root/scripts/packages.sh"
lexor_install_packages
# The package test builds a .deb (dpkg-shlibdeps, file) and checks it (lintian).
lexor_install_packages "dpkg-dev file lintian"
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
# Without optimisation or debug information: the quickest build that shows
# the code compiles and runs with the other compiler and library.
run_suite "$root/build-clang" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DLEXOR_GTEST_FROM_SOURCE=ON
echo "== A learner's plain build"
# The programs alone as the README's install builds them: CMake's default
# generator (Make) and build type, warnings not errors.
cmake -S "$root" -B "$root/build-plain" -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build-plain" -j"$jobs" >/dev/null
echo "== web build and browser tests"
# The page built with emscripten, then driven in Debian's headless Chromium
# by playwright-core (from npm, pointed at that Chromium: no browser is
# downloaded). The screens are compared with the Release build's headless
# machine (build-release/bin/screen_checkpoints).
lexor_install_packages "$LEXOR_WEB_PACKAGES $LEXOR_BROWSER_PACKAGES"
command -v npm >/dev/null || lexor_install_packages npm
bash "$root/scripts/build-web.sh" -DLEXOR_WARNINGS_AS_ERRORS=ON
(
  cd "$root/tests/web"
  npm ci --no-audit --no-fund --loglevel=error
  # One test file at a time (the idle test measures the browser's CPU); each
  # test has its own time limit, as Debian 12's Node 18 has no --test-timeout.
  LEXOR_BIN_DIR="$root/build-release/bin" LEXOR_SITE_DIR="$root/build-web/site" \
    node --test --test-concurrency=1 ./*.test.mjs
)
