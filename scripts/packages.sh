# Sourced by the run and test scripts: makes sure the Debian packages the
# build needs are installed. As root it installs them with apt-get; as any
# other user it names the missing ones and stops.
# (ncurses-term: the whole terminfo database, which a test draws with.)
LEXOR_PACKAGES="g++ cmake ninja-build pkg-config libncurses-dev libsdl2-dev libvterm-dev libgtest-dev libgmock-dev clang libc++-dev libc++abi-dev googletest ncurses-term"
# The web build (scripts/build-web.sh): the compiler, and the console font
# the page's code page 437 font is made from.
LEXOR_WEB_PACKAGES="cmake ninja-build emscripten console-data gzip"
# The browser tests: Debian's Chromium (the tests fetch no browser).
LEXOR_BROWSER_PACKAGES="chromium"

# Both take a list of packages; without one, the build's.
lexor_missing_packages() {
  local missing="" package
  for package in ${1:-$LEXOR_PACKAGES}; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing="$missing $package"
    fi
  done
  echo "$missing"
}

lexor_install_packages() {
  local missing
  missing=$(lexor_missing_packages "${1:-}")
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "These Debian packages are needed:$missing" >&2
    echo "Install them (sudo apt-get install$missing) and run this again." >&2
    exit 1
  fi
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  # shellcheck disable=SC2086
  apt-get install -y -qq $missing >/dev/null
}
