#!/usr/bin/env bash
# Makes data/.shipped-versions, the manifest of every version of each course
# file ever committed to data/ (and the files as they are now), in every
# form practice runs leave it in. Run it after changing a file of data/ and
# commit the result; the test course_manifest_is_current fails until then.
# Arguments: the build folder to use (default build-release; it is built).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target make_course_manifest
versions=$(mktemp -d)
trap 'rm -rf "$versions"' EXIT
# Every blob each file of data/ has had, one folder per file name.
git -C "$root" log --format=%H -- data/ | while read -r commit; do
  git -C "$root" ls-tree "$commit" data/ | while read -r _mode type blob path; do
    [ "$type" = blob ] || continue
    name=${path#data/}
    mkdir -p "$versions/$name"
    [ -f "$versions/$name/$blob" ] || git -C "$root" cat-file blob "$blob" >"$versions/$name/$blob"
  done
done
"$build/bin/make_course_manifest" "$versions" "$root/data" "$root/data/.shipped-versions"
echo "Made data/.shipped-versions"
