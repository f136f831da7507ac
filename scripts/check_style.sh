#!/usr/bin/env bash
# Fails when a source is not formatted, when a folder of src/ includes one that is not on a lower row, or when a room
# of the screens includes the main screen, or when a room of sim/ includes the controller.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tests bench tools \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -r -n 40 -P "$(nproc)" clang-format --dry-run --Werror

declare -A row=([engine]=0 [services]=0 [framework]=1 [data]=2 [ui_anim]=2 [platform]=2
  [sim]=3 [widgets]=3 [kit]=4 [levels]=5 [screens]=6 [app]=7)

may_include() {
  [[ $1 == "$2" ]] && return 0
  # The stand-in servers are a program of their own too, and take only the engine's log-free folder operations.
  [[ $1 == services ]] && [[ $3 == engine/disk/* ]] && return 0
  [[ -n ${row[$1]:-} && -n ${row[$2]:-} ]] || return 1
  [[ $2 != services || $1 == app ]] && ((row[$2] < row[$1]))
}

status=0
while IFS=: read -r file line directive; do
  from=${file#src/} to=${directive#*\"}
  may_include "${from%%/*}" "${to%%/*}" "${to%\"}" && continue
  echo "$file:$line: $directive does not point downwards" >&2
  status=1
done < <(grep -rn '^#include "' src)

# Inside screens/, the main screen (main/) builds the rooms and hands each the shell (shell/); a room reaches nothing of
# the main screen, and the shell reaches no room.
while IFS=: read -r file line directive; do
  room=${file#src/screens/} to=${directive#*\"screens/}
  room=${room%%/*} to=${to%%/*}
  [[ $room == main || $room == "$to" ]] && continue
  [[ $to == main || $room == shell ]] || continue
  echo "$file:$line: $directive reaches up to the main screen" >&2
  status=1
done < <(grep -rn '^#include "screens/' src/screens)

# The rooms of sim/ are given what they read and change. Only the event_all_pass atom asks the controller itself, for
# the save record as it stands when the condition is evaluated.
while IFS=: read -r file line directive; do
  [[ $file == src/sim/rules/compare_data_param.cpp ]] && continue
  echo "$file:$line: $directive reaches back up into the controller" >&2
  status=1
done < <(grep -rn '^#include "sim/\(data_controller\|life_course\)\.h"' src/sim/*/)
exit $status
