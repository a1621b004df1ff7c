#!/usr/bin/env bash
# Times the whole start-up of the headless game against the local stand-in,
# with a warm content cache and consent already given: a returning player
# whose guide is done (the save of tests/e2e/data/HallReturning). Prints
# every run and the medians in milliseconds: from process start to
# "HallRoom" active, and of a start whose script quits at once (the cost of
# loading and ending the process).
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
mkdir -p "$data/game"
seed=$repo/tests/e2e/data/HallReturning
for f in "$seed"/*; do
  [[ -f $f ]] && cp "$f" "$data/game/"
done
with=("$repo/scripts/with-devserver.sh" "$server" "$data/server" "$repo/content" --)
common=(--headless --data-dir "$data/game" --content "$repo/content" --server "{SERVER}"
        --exit-on-scene HallRoom)
echo quit >"$data/quit.qvs"

# The first start downloads the content into the cache.
if ! "${with[@]}" "$game" "${common[@]}" --script "$repo/bench/startup/EnterHall.qvs" \
    >"$data/first.out" 2>"$data/first.log"; then
  echo "the first start did not reach the hall:" >&2
  tail -n 20 "$data/first.out" "$data/first.log" >&2
  exit 1
fi

# Runs the game `runs` times with `script`; prints each run and the median.
time_runs() {
  local label=$1 script=$2 times=() ms i
  for ((i = 0; i < runs; i++)); do
    if ! ms=$("${with[@]}" bash -c '
        start=$(date +%s%N)
        "$@" >/dev/null 2>"'"$data/run.log"'" || exit 1
        echo $(( ($(date +%s%N) - start) / 1000000 ))' _ \
        "$game" "${common[@]}" --script "$script"); then
      echo "$label run $((i + 1)) failed:" >&2
      tail -n 20 "$data/run.log" >&2
      exit 1
    fi
    times+=("$ms")
    echo "$label run $((i + 1)): $ms ms"
  done
  local sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  median=${sorted[$((runs / 2))]}
}

time_runs hall "$repo/bench/startup/EnterHall.qvs"
hall=$median
time_runs quit "$data/quit.qvs"
echo "median: $hall ms (process start to HallRoom active)"
echo "median quit: $median ms (process start to an immediate quit)"
