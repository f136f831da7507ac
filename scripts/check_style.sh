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

# The rooms of sim/ are given what they read and change. The event_all_pass atom, which asks the running controller
# for the save record as it stands when the condition is evaluated, does so through rules/passed_families.h.
while IFS=: read -r file line directive; do
  echo "$file:$line: $directive reaches back up into the controller" >&2
  status=1
done < <(grep -rn '^#include "sim/\(data_controller\|life_course\)\.h"' src/sim/*/)

# Inside sim/, no file reaches itself again through the includes. A header and its source count as one, so a
# source that includes what includes its own header closes a circle too.
python3 - src/sim <<'PY' || status=1
import os, re, sys

top = sys.argv[1]
arrows = {}
for folder, _, names in os.walk(top):
    for name in names:
        if not name.endswith((".h", ".cpp")):
            continue
        path = os.path.join(folder, name)
        unit = os.path.splitext(os.path.relpath(path, "src"))[0]
        ends = arrows.setdefault(unit, set())
        with open(path, encoding="utf-8") as text:
            for line in text:
                found = re.match(r'#include "(sim/.+)\.h"', line)
                if found and found[1] != unit:
                    ends.add(found[1])

# Depth first, iteratively; a unit met again while it is on the path closes a circle.
state = {}  # 1 while on the path, 2 when done
for start in sorted(arrows):
    if state.get(start):
        continue
    path, pending = [start], [iter(sorted(arrows[start]))]
    state[start] = 1
    while pending:
        following = next(pending[-1], None)
        if following is None:
            state[path.pop()] = 2
            pending.pop()
        elif state.get(following) == 1:
            circle = path[path.index(following):] + [following]
            print("src/" + following + ": a circle of includes: " + " -> ".join(circle), file=sys.stderr)
            sys.exit(1)
        elif not state.get(following):
            state[following] = 1
            path.append(following)
            pending.append(iter(sorted(arrows.get(following, ()))))
PY
exit $status
