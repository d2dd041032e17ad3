#!/usr/bin/env bash
# Builds the package and starts LEXOR on the shipped data (in data/).
# Any arguments go to lexor (for example NT, --mute, --mono).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=packages.sh
. "$root/scripts/packages.sh"
lexor_install_packages
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j"$(nproc)" --target lexor praxo infopgs termcheck
cd "$root/data"
exec "$root/build/bin/lexor" "$@"
