#!/usr/bin/env bash
# Measures what the game's moving screens take of the machine, in a real window on a virtual desktop of its own, beside
# a bare SDL window that turns one picture as large as itself over a still background, 60 times a second: the least
# that a screen with a large movement could cost. Each screen is opened by the same hand as the tests and then left to
# move on its own; the share of one core that the whole process takes (all threads, the graphics driver's among them)
# is counted over ten seconds, and told against the bare window, which is measured before and after the game.
#
#   scripts/measure_animation.sh [BUILD_FOLDER] [SCREEN...]     ROUNDS=1 by default; see below for the screens.
#
# The desktop is 1080 × 1920, so that the window is 972 × 1728. Nothing is drawn by a graphics card: without one, the
# driver draws on the processor, which is where a costly screen shows.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual_desktop.sh
require_tools Xvfb:xvfb xdotool:xdotool
build=$(realpath "${1:-build}")
shift || true
screens=("$@")
((${#screens[@]})) || screens=(store award talent ending pass chat result ad)
rounds=${ROUNDS:-1}
readonly SettleSeconds=2 MeasureSeconds=10 ReadySeconds=120

open_virtual_desktop 1080x1920

# Processor ticks of the whole process, all threads.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# share PID: the share of one core that the process takes over the measuring time, in per cent.
share() {
  local before
  before=$(ticks "$1")
  sleep "$MeasureSeconds"
  awk -v t="$(($(ticks "$1") - before))" -v hz="$(getconf CLK_TCK)" -v s="$MeasureSeconds" \
    'BEGIN { printf "%.0f", 100 * t / hz / s }'
}

# bare: the yardstick's share.
bare() {
  "$build/teatable_bare_turning" &
  local pid=$!
  sleep "$SettleSeconds"
  share "$pid"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# screen NAME: the game's share on that screen, and the frames a second that it showed there.
screen() {
  local out=$work/$1.out
  "$build/teatable_animated_screens" "$1" >"$out" 2>"$work/$1.log" &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq $((ReadySeconds * 10))); do
    grep -q '^ready' "$out" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q '^ready' "$out"; then
    echo "- - never opened (see below)"
    tail -5 "$work/$1.log" >&2
    kill "$pid" 2>/dev/null || true
    return
  fi
  sleep "$SettleSeconds"
  local before
  before=$(grep -c '^frames' "$out" || true)
  local used
  used=$(share "$pid")
  # About a line a second, with the count of frames shown so far and the time.
  local fps
  fps=$(tail -n +$((before + 1)) "$out" | awk '/^frames/ { if (n++ == 0) { first = $2; since = $4 } last = $2; until = $4 }
    END { if (n > 1 && until > since) printf "%.0f", (last - first) / (until - since); else print 0 }')
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$used $fps"
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for round in $(seq "$rounds"); do
  before=$(bare)
  results=()
  for name in "${screens[@]}"; do results+=("$(screen "$name")"); done
  after=$(bare)
  floor=$(((before + after) / 2))
  echo "round $round: the bare window turning a picture takes ${before} % and ${after} % of one core"
  printf '%-8s %14s %12s %14s\n' screen "% of a core" "× bare" "frames a sec"
  for i in "${!screens[@]}"; do
    read -r used fps <<<"${results[$i]}"
    printf '%-8s %14s %12s %14s\n' "${screens[$i]}" "$used" \
      "$(awk -v u="$used" -v f="$floor" 'BEGIN { if (u != "-" && f > 0) printf "%.2f", u / f; else print "-" }')" "$fps"
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
