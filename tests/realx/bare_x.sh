# Shared steps of the real-X tests, sourced by each: a course folder and a
# fresh X server with no window manager in WORK_FOLDER, the unit expr-solve-2
# started on it, and ways to wait for and look at its screen.  The course
# folder is removed when the test ends; screenshots and logs stay.
#
# The sourcing script sets program, layout, root_colours and work first,
# unit when it starts another unit than expr-solve-2, and PULSE_SERVER to a
# socket in work when it gives the unit a sound server of its own.

# Places in the unit's window, which a bare server shows at the screen's
# top-left (a desktop's test sets origin to where its window manager put
# it): the canvas lies at (0,22), the bars at (0,414), the navigation bar at
# (0,440).
readonly NEXT_BUTTON="226 456" WHERE_BUTTON="314 456" EXIT_BUTTON="578 456"
readonly BAR_OK_BUTTON="360 425"
readonly OFF_THE_WINDOWS="816 576"             # beside the unit's window
readonly WINDOW_SIZE="812,573"
origin="0,0"                                   # the unit's window on the screen
readonly CANVAS_PATCH="300,370,40,20"          # below every page's text
readonly PRAISE_CELLS="0,292,120,20"           # where the praise stands
readonly PRAISE_ROW_REST="120,292,510,20"      # the rest of its rows
readonly YELLOW=FFFF00 PINK=FF80FF LIGHT_GREEN=80FF80 DARK_GREEN=008000 RED=FF0000
# The page-select screen ("何ページを開けますか?"): its dark green question
# band and its blue list of the pages.
readonly PAGE_SELECT_QUESTION="600,60,20,10" PAGE_SELECT_LIST="500,220,100,40" LIST_BLUE=0000FF

for tool in Xvfb xdotool xprop iconv; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/test installs it)" >&2; exit 1; }
done

rm -rf "$work"
mkdir -p "$work/course"
xvfb_pid="" program_pid="" others=""
# Another process of the test's (a process group: -ITS_LEADER), ended with it.
also_end() { others="$others $1"; }
finish() {
  local pid
  for pid in $program_pid $others $xvfb_pid; do
    kill -- "$pid" 2>/dev/null || true
    kill -CONT -- "$pid" 2>/dev/null || true  # a stopped one ends only once it goes on
  done
  wait 2>/dev/null || true
  rm -rf "$work/course"
}
trap finish EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "  the last screen: $work/last.png; the program said:" >&2
  cat "$work/program.log" >&2 2>/dev/null || true
  exit 1
}

# wait_for SECONDS CHECK...: polls until CHECK succeeds, for at most SECONDS.
# What a working program shows in well under a second is waited for
# SHOWN_WITHIN: as long as a loaded machine may take to start the program and
# the tools that look (each xdotool and each look a process of its own).
# A program that has ended shows nothing more: the wait fails at once, with
# what it said, unless CHECK holds once the program is seen to have ended
# (it may be the end itself that is waited for, or what came just before).
readonly SHOWN_WITHIN=30
wait_for() {
  local seconds=$1; shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    if [ -n "$program_pid" ] && ended; then
      "$@" && return 0
      fail "the program ended while the test waited for: $*"
    fi
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# A place in the unit's window ("X Y") on the screen.
on_screen() { local IFS=,; set -- $origin ${1/ /,}; echo "$(($1 + $3)) $(($2 + $4))"; }
# Counts of the colours asked in areas of the unit's window ("X,Y,W,H=RRGGBB"),
# one a line (see root_colours.cpp); the screen is kept in last.png.
look() {
  local area at
  local -a areas=()
  for area in "$@"; do
    at=$(on_screen "${area%%,*} $(cut -d, -f2 <<<"$area")")
    areas+=("${at/ /,},$(cut -d, -f3- <<<"$area")")
  done
  "$root_colours" "$work/last.png" "${areas[@]}"
}
# The unit's window alone, from its top-left, into the PNG $1.
window_shot() { "$root_colours" --area "$origin,$WINDOW_SIZE" "$1"; }
area_of() { local IFS=,; set -- $1; echo $(($3 * $4)); }
# The whole area is of that colour.
shows_all() { [ "$(look "$1=$2")" -eq "$(area_of "$1")" ]; }

click() { xdotool mousemove $(on_screen "$1") click 1; }
# The unit's window: the program's visible window named after the unit that
# stands for no other (its message boxes may bear the unit's name too).
unit_window() {
  local id
  for id in $(xdotool search --onlyvisible --name "^${unit:-expr-solve-2}\$" 2>/dev/null); do
    xprop -id "$id" WM_TRANSIENT_FOR | grep -q 'window id' || { echo "$id"; return; }
  done
}
# The unit's window holds the keyboard (which of its forms has it, the keys
# typed show).
unit_focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(unit_window)" ]; }
# Keys go where the program put the focus: the pointer rests on no window.
type_keys() { xdotool mousemove $(on_screen "$OFF_THE_WINDOWS") type "$1"; }

# From the contents page to problem 1 of page 2 of a unit, through page 1,
# left while it animates (a click must leave it); the contents page is kept
# as start.png.
open_exercise_page_2() {
  wait_for $SHOWN_WITHIN shows_all "$CANVAS_PATCH" $YELLOW || fail "the contents page did not appear"
  cp "$work/last.png" "$work/start.png"
  click "$NEXT_BUTTON"
  wait_for $SHOWN_WITHIN shows_all "$CANVAS_PATCH" $PINK || fail "page 1's start-from dialog did not appear"
  type_keys 1
  click "$BAR_OK_BUTTON"
  wait_for $SHOWN_WITHIN shows_all "$CANVAS_PATCH" $DARK_GREEN || fail "page 1 did not start"
  sleep 1   # well inside the page's first pauses, which last a minute together
  click "$NEXT_BUTTON"
  wait_for $SHOWN_WITHIN shows_all "$CANVAS_PATCH" $LIGHT_GREEN ||
    fail "page 2's start-from dialog did not appear (a click while page 1 animates must leave it)"
  type_keys 1
  click "$BAR_OK_BUTTON"
  wait_for $SHOWN_WITHIN shows_all "$CANVAS_PATCH" $DARK_GREEN || fail "problem 1 of page 2 did not appear"
}

# The page-select screen shown, the unit's window holding the keyboard (the
# same turn put the focus in its field).
page_select_shown() {
  [ "$(look "$PAGE_SELECT_QUESTION=$DARK_GREEN" "$PAGE_SELECT_LIST=$LIST_BLUE" | tr '\n' ' ')" = \
    "$(area_of "$PAGE_SELECT_QUESTION") $(area_of "$PAGE_SELECT_LIST") " ] && unit_focused
}

# Looks at the praise rows of an exercise page: the red of the praise, and
# the dark green and the red in the rest of its rows, on one screen.
praised() {
  read -r praise_red rest_green rest_red < <(look "$PRAISE_CELLS=$RED" \
    "$PRAISE_ROW_REST=$DARK_GREEN" "$PRAISE_ROW_REST=$RED" | paste -s -d' ')
  [ "$praise_red" -gt 100 ]
}

# --- a course folder and a fresh X server with no window manager -------------
"$layout" "$work/course" >/dev/null
folder="$(awk -F'\t' -v unit="${unit:-expr-solve-2}" '$1 == unit { print $2 }' "$work/course/units.txt")"
record="$work/course/drive_c/DI1/ES2.DAT"
launcher_log="$work/course/drive_c/SANSU/launcher.log"

# -noreset: the server keeps running as it is when its last client leaves.
# Without it, a look at the screen that ends while the program is still
# connecting resets the server, and the program's connection is refused.
Xvfb -displayfd 3 -screen 0 820x580x24 -br -noreset -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for $SHOWN_WITHIN test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
# The unit reaches no sound server but the test's own, one in the work
# folder (the listening scripts start one there), whatever desktop runs the
# test; else none: it is given one in the work folder that is not there, and
# a client given a server tries that one alone, never the caller's (its
# runtime folder's, the system's, the X root window's, client.conf's, nor
# one spawned for it).  With none the unit runs in silence, and its pages
# wait for no narration, as on a machine with no sound server.
case "${PULSE_SERVER:-}" in
  "unix:$work/"*) ;;
  *) export PULSE_SERVER="unix:$work/no-sound-server" ;;
esac

# Starts the unit in its folder; program_pid is its process.
start_program() {
  (cd "$folder" && QT_QPA_PLATFORM=xcb exec "$program") >>"$work/program.log" 2>&1 &
  program_pid=$!
}
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
# Closes a box with Enter, where the program put the focus, and checks
# that the program ended with its error status, the record as it was and no
# launcher started.
close_box_and_check() {
  local status=0
  xdotool mousemove $(on_screen "$OFF_THE_WINDOWS") key Return
  wait_for $SHOWN_WITHIN ended || fail "the program did not end when Enter closed the box ($1)"
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq 1 ] || fail "the program ended with status $status, not 1 ($1)"
  cmp -s "$record" "$work/saved.DAT" || fail "the record was changed ($1): $(od -c "$record" | head -n 3)"
  [ ! -e "$launcher_log" ] || fail "the launcher was started ($1)"
}
