#!/usr/bin/env bash
# Runs a command against a fresh qorvadine-devserver on a free loopback port:
#   with-devserver.sh [--stopped-until-signal DIR] [--corrupt FILE] [--script JSON]
#                     SERVER_EXE SERVER_ROOT CONTENT_DIR [OVERLAY_DIR CATALOG_EXE] -- COMMAND...
# The server serves CONTENT_DIR as its downloadable content, with the files
# of OVERLAY_DIR laid over it and its catalog rebuilt (a content update);
# "{SERVER}" in COMMAND becomes the server's address. The server is stopped
# afterwards.
#
# With --stopped-until-signal the server is down (its port refuses
# connections) until the file DIR/start-server appears; it then starts on
# the same port and DIR/server-started is written. Scripted games make and
# wait for these files with their `signal` and `wait-signal` commands.
#
# --corrupt FILE changes the served content file FILE (relative to the
# content) after its catalog is made, so its hash no longer matches.
#
# --script JSON is the server's reply script (its script.json, see
# tools/devserver/README.md), e.g. a content file trickling.
set -euo pipefail
signals="" corrupt="" script=""
while [[ $1 == --* && $1 != -- ]]; do
  case $1 in
    --stopped-until-signal) signals=$2 ;;
    --corrupt) corrupt=$2 ;;
    --script) script=$2 ;;
    *) echo "with-devserver.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
exe=$1 root=$2 content=$3
shift 3
overlay="" catalog=""
if [[ $1 != -- ]]; then
  overlay=$1 catalog=$2
  shift 2
fi
[[ $1 == -- ]] && shift
mkdir -p "$root"
rm -rf "$root/content"
cp -r "$content" "$root/content"
if [[ -n $overlay ]]; then
  cp -r "$overlay"/. "$root/content/"
  "$catalog" "$root/content" >/dev/null
fi
if [[ -n $corrupt ]]; then
  [[ -f $root/content/$corrupt ]] || { echo "no served file $corrupt to corrupt" >&2; exit 2; }
  # Same size, other bytes: only the hash can tell.
  printf '#' | dd of="$root/content/$corrupt" bs=1 seek=0 conv=notrunc status=none
fi

# A seed may bring the server its own script.json; --script replaces it.
if [[ -n $script ]]; then printf '%s\n' "$script" >"$root/script.json"; fi

fifo=$(mktemp -u)
mkfifo "$fifo"
server="" watcher=""
cleanup() {
  [[ -n $watcher ]] && { kill "$watcher" 2>/dev/null || true; wait "$watcher" 2>/dev/null || true; }
  [[ -n $server ]] && { kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; }
  rm -f "$fifo"
}
trap cleanup EXIT

# Starts the server on port $1 (0: a free one) and sets $address.
start_server() {
  "$exe" --root "$root" --port "$1" >"$fifo" 2>>"$root/server.log" &
  server=$!
  read -r -t 10 first <"$fifo" || { echo "devserver did not start" >&2; exit 1; }
  address=${first#listening on }
}

start_server 0
if [[ -n $signals ]]; then
  # Keep the address, stop the server; start it again on the signal.
  kill "$server"; wait "$server" 2>/dev/null || true
  server=""
  port=${address##*:}
  mkdir -p "$signals"
  rm -f "$signals/start-server" "$signals/server-started"
  (
    for _ in $(seq 1 2400); do
      if [[ -e $signals/start-server ]]; then
        "$exe" --root "$root" --port "$port" >"$fifo" 2>>"$root/server.log" &
        pid=$!
        trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT TERM
        read -r -t 10 _ <"$fifo" && echo >"$signals/server-started"
        wait "$pid"
        exit 0
      fi
      sleep 0.05
    done
  ) &
  watcher=$!
fi

args=()
for a in "$@"; do args+=("${a//\{SERVER\}/$address}"); done
"${args[@]}"
