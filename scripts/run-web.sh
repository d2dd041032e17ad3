#!/usr/bin/env bash
# Builds the page if needed and serves it on this machine only
# (127.0.0.1), printing the address. PORT chooses the port (default 8080).
# Ctrl+C stops it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
port=${PORT:-8080}
# shellcheck source=packages.sh
. "$root/scripts/packages.sh"
lexor_install_packages python3
bash "$root/scripts/build-web.sh"
echo
echo "Open http://127.0.0.1:$port/ (LEXOR; #praxo or #infopgs for the others)"
cd "$root/build-web/site"
exec python3 -m http.server "$port" --bind 127.0.0.1
