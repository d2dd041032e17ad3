#!/usr/bin/env bash
# The progress view's benchmark (bench/progress_bench.cpp): the time to read
# a log of 3,000 and of 30,000 runs, work out the view and print it, in a
# Release build; fails when 3,000 runs take 10 ms or more to read.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=packages.sh
. "$root/scripts/packages.sh"
lexor_install_packages
cmake -S "$root" -B "$root/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build-release" --target progress_bench praxo >/dev/null
exec "$root/build-release/bin/progress_bench"
