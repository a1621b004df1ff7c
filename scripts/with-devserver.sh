#!/usr/bin/env bash
# Runs a command against a fresh qorvadine-devserver on a free loopback port:
#   with-devserver.sh SERVER_EXE SERVER_ROOT CONTENT_DIR [OVERLAY_DIR CATALOG_EXE] -- COMMAND...
# The server serves CONTENT_DIR as its downloadable content, with the files
# of OVERLAY_DIR laid over it and its catalog rebuilt (a content update);
# "{SERVER}" in COMMAND becomes the server's address. The server is stopped
# afterwards.
set -euo pipefail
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
fifo=$(mktemp -u)
mkfifo "$fifo"
"$exe" --root "$root" --port 0 >"$fifo" 2>"$root/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$fifo"' EXIT
read -r -t 10 first <"$fifo" || { echo "devserver did not start" >&2; exit 1; }
address=${first#listening on }
args=()
for a in "$@"; do args+=("${a//\{SERVER\}/$address}"); done
"${args[@]}"
