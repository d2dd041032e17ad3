#!/usr/bin/env bash
# The web front end's benchmark (tests/web/bench.mjs): site size, time to the
# first frame, CPU while idle at a prompt, tune 1's length in the page.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=packages.sh
. "$root/scripts/packages.sh"
lexor_install_packages "$LEXOR_BROWSER_PACKAGES"
bash "$root/scripts/build-web.sh" >/dev/null
cd "$root/tests/web"
npm ci --no-audit --no-fund --loglevel=error
exec node bench.mjs
