# Shared by the measuring scripts, which source it from the project's root.

# require_tools COMMAND:PACKAGE...: stops the script, naming the Debian packages to install, when a command is missing.
require_tools() {
  local tool missing=()
  for tool in "$@"; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
  done
  if ((${#missing[@]})); then
    echo "Install these Debian packages first: ${missing[*]}" >&2
    exit 2
  fi
}

# open_virtual_desktop WIDTHxHEIGHT: a folder of its own in $work and a virtual desktop of that size, whose DISPLAY is
# exported once it answers. At exit every process in the array pids, Xvfb's among them, is ended and $work removed.
open_virtual_desktop() {
  work=$(mktemp -d)
  pids=()
  trap close_virtual_desktop EXIT
  Xvfb -displayfd 3 -screen 0 "$1x24" -br -nolisten tcp 3>"$work/display" 2>/dev/null &
  pids+=($!)
  for _ in $(seq 50); do [[ -s $work/display ]] && break; sleep 0.1; done
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
}

close_virtual_desktop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}

# open_wayland_desktop WIDTHxHEIGHT: a Wayland desktop inside the virtual one, drawing on the processor, whose one
# window of that size is the program's (kiosk shell), with its socket in a runtime folder of its own under $work.
# SDL_VIDEODRIVER, XDG_RUNTIME_DIR and WAYLAND_DISPLAY are exported once it takes clients, and the program's window is
# weston's for xdotool (wheel_class).
open_wayland_desktop() {
  mkdir -m 700 "$work/runtime"
  XDG_RUNTIME_DIR=$work/runtime weston --backend=x11-backend.so --shell=kiosk-shell.so --use-pixman --no-config \
    --idle-time=0 --width="${1%x*}" --height="${1#*x}" --socket=wayland-measure >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [[ -S $work/runtime/wayland-measure ]] && break; sleep 0.1; done
  export SDL_VIDEODRIVER=wayland XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=wayland-measure
  wheel_class="weston-1"
}

