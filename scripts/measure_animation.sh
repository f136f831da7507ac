#!/usr/bin/env bash
# Measures what the game's moving screens take of the machine, in a real window on a virtual desktop of its own, beside
# a bare SDL window that turns one picture as large as itself over a still background, 60 times a second: the least
# that a screen with a large movement could cost. Each screen is opened by the same hand as the tests and then left to
# move on its own; the share of one core that the whole process takes (all threads, the graphics driver's among them)
# is counted over ten seconds, and told against the bare window, which is measured before and after the game.
#
#   scripts/measure_animation.sh [BUILD_FOLDER] [SCREEN[:RENDERER]...]     ROUNDS=1, MEASURE_SECONDS=10 by default
#   BEFORE=OTHER_BUILD_FOLDER scripts/measure_animation.sh ...                 the same, each screen on both in turn
#
# A screen is one of those that `teatable_animated_screens` opens; after a colon, the renderer that SDL_RENDER_DRIVER
# names for it (chat:opengles2). On `editor` the wheel turns all the while, 25 notches down and 25 up, 50 a second.
#
# The desktop is 1080 × 1920, so that the window is 972 × 1728. Nothing is drawn by a graphics card: without one, the
# driver draws on the processor, which is where a costly screen shows.
#
#   DESKTOP=wayland scripts/measure_animation.sh ...    on a Wayland desktop (weston, drawing on the processor into the
#                                                       virtual one), whose window of 972 × 1728 is the program's
#   GAME_ENV="NAME=value ..." scripts/measure_animation.sh ...   the game and the bare window with these set, such as
#                                                       SDL_VIDEO_X11_FORCE_EGL=1 to bind OpenGL through EGL on X11
# On Wayland the compositor's own time, which a swap naming less damage would spare, is not the game's and not counted.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/virtual_desktop.sh
require_tools Xvfb:xvfb xdotool:xdotool
build=$(realpath "${1:-build}")
shift || true
builds=("$build")
[[ -z ${BEFORE:-} ]] || builds=("$(realpath "$BEFORE")" "$build")
screens=("$@")
((${#screens[@]})) || screens=(title store editor editor:opengles2 award talent ending pass chat chat:opengles2 result ad)
rounds=${ROUNDS:-1}
readonly SettleSeconds=2 MeasureSeconds=${MEASURE_SECONDS:-10} ReadySeconds=120 NotchMilliseconds=20

open_virtual_desktop 1080x1920
if [[ ${DESKTOP:-x11} == wayland ]]; then
  require_tools weston:weston
  open_wayland_desktop 972x1728
fi
read -r -a game_env <<<"${GAME_ENV:-}"

# Processor ticks of the whole process, all threads.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# share PID: the share of one core that the process takes over the measuring time, in per cent.
share() {
  local before
  before=$(ticks "$1")
  sleep "$MeasureSeconds"
  awk -v t="$(($(ticks "$1") - before))" -v hz="$(getconf CLK_TCK)" -v s="$MeasureSeconds" \
    'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

# bare: the yardstick's share.
bare() {
  env "${game_env[@]}" "$build/teatable_bare_turning" &
  local pid=$!
  sleep "$SettleSeconds"
  share "$pid"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# wheel WINDOW: turns the wheel over the middle of the window, down and up, until it is ended.
wheel() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --window "$1" $((WIDTH / 2)) $((HEIGHT / 2))
  while :; do
    xdotool click --repeat 25 --delay "$NotchMilliseconds" 5
    xdotool click --repeat 25 --delay "$NotchMilliseconds" 4
  done
}

# screen NAME[:RENDERER] BUILD_FOLDER: the game's share on that screen, and the frames a second that it showed there.
screen() {
  local name=${1%%:*} renderer="" out=$work/${1/:/_}.out log=$work/${1/:/_}.log
  [[ $1 == *:* ]] && renderer=${1#*:}
  env "${game_env[@]}" ${renderer:+SDL_RENDER_DRIVER=$renderer} "$2/teatable_animated_screens" "$name" >"$out" 2>"$log" &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq $((ReadySeconds * 10))); do
    grep -q '^ready' "$out" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q '^ready' "$out"; then
    echo "- - never opened (see below)"
    tail -5 "$log" >&2
    kill "$pid" 2>/dev/null || true
    return
  fi
  local turning=""
  if [[ $name == editor ]]; then
    wheel "$(xdotool search --classname "^${wheel_class:-teatable_animated_screens}\$" | head -1)" &
    turning=$!
  fi
  sleep "$SettleSeconds"
  local before
  before=$(grep -c '^frames' "$out" || true)
  local used
  used=$(share "$pid")
  [[ -z $turning ]] || { kill "$turning"; wait "$turning" 2>/dev/null || true; }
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
  for name in "${screens[@]}"; do
    for each in "${builds[@]}"; do results+=("$(screen "$name" "$each")"); done
  done
  after=$(bare)
  floor=$(awk -v a="$before" -v b="$after" 'BEGIN { print (a + b) / 2 }')
  echo "round $round: the bare window turning a picture takes ${before} % and ${after} % of one core"
  printf '%-18s %-24s %14s %12s %14s %16s\n' screen build "% of a core" "× bare" "frames a sec" "ms of a core a frame"
  for i in "${!results[@]}"; do
    read -r used fps <<<"${results[$i]}"
    # The checkout and the folder, so that two builds of one checkout are told apart.
    each=${builds[$((i % ${#builds[@]}))]}
    # The processor time, all threads, that one shown frame takes, in milliseconds.
    printf '%-18s %-24s %14s %12s %14s %16s\n' "${screens[$((i / ${#builds[@]}))]}" \
      "$(basename "$(dirname "$each")")/$(basename "$each")" "$used" \
      "$(awk -v u="$used" -v f="$floor" 'BEGIN { if (u != "-" && f > 0) printf "%.2f", u / f; else print "-" }')" "$fps" \
      "$(awk -v u="$used" -v f="$fps" 'BEGIN { if (u != "-" && f > 0) printf "%.1f", 10 * u / f; else print "-" }')"
  done
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
