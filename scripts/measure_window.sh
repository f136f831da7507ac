#!/usr/bin/env bash
# Measures the game in a real window on a virtual desktop of its own, beside a bare SDL window in the same run:
# the time to the first picture, the time until the enter button can be pressed on a first start, and the share of a
# core that the title screen and the set panel take at rest. Then it plays ten lives in a window and tells what they
# add to the memory.
#
#   scripts/measure_window.sh [BUILD_FOLDER]      ROUNDS=5 by default; ./check installs what it needs.
#
# A picture counts once the window is seen to hold it: the window is read again and again while the program starts,
# each reading named by the microseconds since the program was launched, and judged afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual_desktop.sh
require_tools Xvfb:xvfb xdotool:xdotool xwd:x11-apps convert:imagemagick
build=$(realpath "${1:-build}")
rounds=${ROUNDS:-5}
readonly CaptureSeconds=3 RestSeconds=2 IdleSeconds=10

open_virtual_desktop 1280x800

micros() { echo "${EPOCHREALTIME/./}"; }
ms() { if (($1 < 0)); then echo none; else printf '%d.%d' $(($1 / 1000)) $(($1 % 1000 / 100)); fi; }

# record CLASS SECONDS FOLDER START: reads the window of that class until SECONDS after START.
record() {
  local class=$1 until=$(($2 * 1000000)) folder=$3 start=$4 window=""
  mkdir -p "$folder"
  while (($(micros) - start < until)); do
    [[ -n $window ]] || window=$(xdotool search --classname "^$class\$" 2>/dev/null | head -1) || true
    [[ -n $window ]] && xwd -silent -id "$window" >"$folder/reading" 2>/dev/null &&
      mv "$folder/reading" "$folder/$(printf '%012d' $(($(micros) - start))).xwd"
  done
  echo "$window"
}

# The first reading that is not all black: the desktop behind the window is black.
first_picture() {
  local frame
  for frame in "$1"/*.xwd; do
    [[ -e $frame ]] || break  # The window never showed.
    [[ $(convert "$frame" -format '%[max]' info:) != 0 ]] && echo $((10#$(basename "$frame" .xwd))) && return
  done
  echo -1
}

# The first reading from which the lowest fifth of the window, where the enter button sits, stays as it is in
# `reference`, which was read once the button could surely be pressed.
settled_from() {
  local folder=$1 reference=$2 band since=-1 frame sum
  band=$(convert "$reference" -format '%wx%[fx:int(h/5)]+0+%[fx:int(h*4/5)]' info:)
  local want
  want=$(convert "$reference" -crop "$band" +repage -format '%#' info:)
  for frame in "$folder"/*.xwd; do
    [[ -e $frame ]] || break
    sum=$(convert "$frame" -crop "$band" +repage -format '%#' info:)
    if [[ $sum == "$want" ]]; then ((since >= 0)) || since=$((10#$(basename "$frame" .xwd))); else since=-1; fi
  done
  echo "$since"
}

# Processor ticks of the whole process, all threads.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# The share of one core that the process takes once the screen has come to rest, and its resident memory.
share_at_rest() {
  local before busy
  sleep "$RestSeconds"
  before=$(ticks "$1")
  sleep "$IdleSeconds"
  busy=$(($(ticks "$1") - before))
  awk -v t="$busy" -v hz="$(getconf CLK_TCK)" -v s="$IdleSeconds" -v kb="$(awk '/VmRSS/ { print $2 }' "/proc/$1/status")" \
    'BEGIN { printf "%.1f %% of one core over %d s, %d MB resident", 100 * t / hz / s, s, kb / 1024 }'
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %12s %12s %8s %14s\n' round "bare (ms)" "game (ms)" ratio "enter (ms)"
for round in $(seq "$rounds"); do
  start=$(micros)
  "$build/teatable_bare_window" &
  bare=$!
  record teatable_bare_window 1 "$work/bare$round" "$start" >/dev/null
  ((round < rounds)) || bareResident=$(awk '/VmRSS/ { printf "%d MB resident", $2 / 1024 }' "/proc/$bare/status")
  kill "$bare"
  wait "$bare" || true

  data=$(mktemp -d "$work/data.XXXX")
  start=$(micros)
  "$build/teatable" --data-dir "$data" 2>"$work/game$round.log" &
  game=$!
  pids+=("$game")
  window=$(record teatable "$CaptureSeconds" "$work/game$round" "$start")
  sleep 1
  xwd -silent -id "$window" >"$work/ready.xwd"
  enter=$(settled_from "$work/game$round" "$work/ready.xwd")

  if ((round == rounds)); then
    title=$(share_at_rest "$game")
    # In through the enter button, which sits 138 canvas units of 1280 above the bottom, to the still set panel.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT - HEIGHT * 138 / 1280)) click 1
    still=$(share_at_rest "$game")
  fi
  kill "$game"
  wait "$game" || true

  bareFirst=$(first_picture "$work/bare$round")
  gameFirst=$(first_picture "$work/game$round")
  printf '%-6s %12s %12s %8s %14s\n' "$round" "$(ms "$bareFirst")" "$(ms "$gameFirst")" \
    "$(awk -v b="$bareFirst" -v g="$gameFirst" 'BEGIN { if (b > 0 && g > 0) printf "%.2f", g / b; else print "-" }')" \
    "$( ((enter >= 0)) && ms "$enter" || echo "over ${CaptureSeconds}000")"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "bare window: $bareResident"
echo "title screen, where two stars blink: $title"
echo "set panel, where nothing moves: $still"

"$build/teatable_ten_lives"
