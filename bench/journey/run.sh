#!/usr/bin/env bash
# The whole-game journey (tests/e2e/Journey.qvs) on the release game, run and
# checked as its test runs it, with its figures: the game's wall time, its
# peak resident set, and the peak of its anonymous memory (the heap and
# other private pages; "Anonymous" of /proc/PID/smaps_rollup, sampled every
# 20 ms), beside their goals.
#   bench/journey/run.sh [BUILD_DIR]     (default build/release)
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$repo/build/release}
game=$build/app/qorvadine
for f in "$game" "$build/tools/qv_catalog" "$build/tools/devserver/qorvadine-devserver"; do
  [[ -x $f ]] || { echo "missing $f: cmake --build --preset release" >&2; exit 1; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The game under time(1), its anonymous memory sampled while it runs.
cat >"$tmp/measured-game" <<WRAP
#!/usr/bin/env bash
/usr/bin/time -f "%M %e" -o "$tmp/time" "$game" "\$@" &
timer=\$!
pid=
peak=0
while kill -0 "\$timer" 2>/dev/null; do
  [[ -n \$pid ]] || pid=\$(pgrep -P "\$timer" || true)
  if [[ -n \$pid ]]; then
    kib=\$(awk '/^Anonymous:/ { print \$2 }' "/proc/\$pid/smaps_rollup" 2>/dev/null || true)
    if [[ -n \$kib ]] && (( kib > peak )); then peak=\$kib; echo "\$peak" >"$tmp/anon"; fi
  fi
  sleep 0.02
done
wait "\$timer"
WRAP
chmod +x "$tmp/measured-game"

cmake -DGAME="$tmp/measured-game" -DCATALOG="$build/tools/qv_catalog" \
  -DDEVSERVER="$build/tools/devserver/qorvadine-devserver" -DPNGCHECK=/bin/false \
  -DSCRIPT="$repo/tests/e2e/Journey.qvs" -DEXPECTED="$repo/tests/e2e/Journey.expected" \
  -DROOT="$repo" -DDATA="$tmp/e2e/Journey" -P "$repo/tests/e2e/RunScript.cmake"
read -r rss_kib wall_s <"$tmp/time"
anon_kib=$(cat "$tmp/anon" 2>/dev/null || echo 0)
echo "Journey passed"
python3 - "$rss_kib" "$anon_kib" "$wall_s" <<'PY'
import sys
rss, anon, wall = (float(v) for v in sys.argv[1:])
rows = [("peak resident set", rss / 1024, 60, "MiB"),
        ("peak anonymous (sampled)", anon / 1024, 30, "MiB"),
        ("wall time of the game", wall, 30, "s")]
for name, value, goal, unit in rows:
    mark = "met" if value <= goal else "NOT MET"
    print(f"{name:<26} {value:8.1f} {unit:<3}  goal at most {goal} {unit}: {mark}")
PY
