#!/usr/bin/env bash
# Times the whole start-up of the headless game, from process start to
# "HallRoom" active, against the local stand-in, with a warm content cache
# and consent already given (a returning player). Prints every run and the
# median in milliseconds.
#   bench/startup/run.sh [BUILD_DIR] [RUNS]     (default build/release, 10 runs)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$repo/build/release}
runs=${2:-10}
game=$build/app/qorvadine
server=$build/tools/devserver/qorvadine-devserver
for f in "$game" "$server"; do
  [[ -x $f ]] || { echo "missing $f: cmake --build --preset release" >&2; exit 1; }
done
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
with=("$repo/scripts/with-devserver.sh" "$server" "$data/server" "$repo/content" --)
common=(--headless --data-dir "$data/game" --content "$repo/content" --server "{SERVER}"
        --exit-on-scene HallRoom)

"${with[@]}" "$game" "${common[@]}" --script "$repo/bench/startup/FirstStart.qvs" >/dev/null 2>&1
times=()
for ((i = 0; i < runs; i++)); do
  ms=$("${with[@]}" bash -c '
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || exit 1
    echo $(( ($(date +%s%N) - start) / 1000000 ))' _ \
    "$game" "${common[@]}" --script "$repo/bench/startup/EnterHall.qvs")
  times+=("$ms")
  echo "run $((i + 1)): $ms ms"
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "median: ${sorted[$((runs / 2))]} ms (process start to HallRoom active)"
