#!/usr/bin/env bash
# Keys held down on a bare X server (Xvfb, no window manager), through the
# server, with as many busy processes as cores beside the unit, as on a busy
# desktop: Return and Space held on the focused "O  K" of expr-solve-2 page 2
# push it in and answer once, at the release; their repeats type nothing and
# leave the celebration be, so the next problem comes with its field empty.
# Tab held in frac-multiply's three-answer bar moves the focus one place; a
# key let go while another window had the keyboard for a moment is a new key
# when it is pressed again.
#
#   held_keys_on_bare_x.sh PROGRAM COURSE_LAYOUT ROOT_COLOURS WORK_FOLDER
#
# PROGRAM is expr-solve-2; frac-multiply is the program beside it.
# WORK_FOLDER is laid anew; the screens looked at just before each release
# stay there (held-Return.png, held-space.png, held-Tab.png), with last.png.
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: $0 PROGRAM COURSE_LAYOUT ROOT_COLOURS WORK_FOLDER" >&2; exit 2; }
program=$(realpath "$1") layout=$(realpath "$2") root_colours=$(realpath "$3") work=$4
source "$(dirname "$0")/bare_x.sh"
readonly PROBLEM_NUMBER="8,118,8,16"           # the digit of "(1)", "(2)", … on row 6
readonly FIELD_A="123,417,34,16" FIELD_B="267,417,34,16" FIELD_C="419,417,34,16"
readonly BLACK=000000

busy=""
# As many busy processes as cores beside the unit, until busy_off.
busy_on() {
  local i
  for i in $(seq "$(nproc)"); do
    (while :; do :; done) &
    busy="$busy $!"
    also_end $!
  done
}
busy_off() {
  [ -n "$busy" ] || return 0
  kill $busy 2>/dev/null || true
  wait $busy 2>/dev/null || true
  busy=""
}

# Holds KEY down for SECONDS, the machine busy, and looks at the screen half
# a second before the release, with CHECK, which must hold then.
hold_key() {
  local key=$1 seconds=$2; shift 2
  busy_on
  xdotool mousemove $(on_screen "$OFF_THE_WINDOWS") keydown "$key"
  sleep "$seconds"
  "$@" || fail "while $key was held: $* did not hold"
  cp "$work/last.png" "$work/held-$key.png"
  sleep 0.5
  xdotool keyup "$key"
}

# Dark green dots of the problem's number: another number, another count.
problem_number() { look "$PROBLEM_NUMBER=$DARK_GREEN"; }
next_problem_shown() { ! praised && [ "$(problem_number)" -ne "$1" ]; }
not_praised() { ! praised; }

# --- expr-solve-2 page 2: Return, then Space, held on the focused "O  K" -------
start_program
open_exercise_page_2
for held in Return:54 space:1139; do
  key=${held%:*} answer=${held#*:}
  number=$(problem_number)
  type_keys "$answer"
  xdotool key Tab Tab      # from the field to the bar itself, then to "O  K"
  hold_key "$key" 2.5 not_praised
  wait_for $SHOWN_WITHIN praised || fail "no praise once $key held on \"O  K\" was let go"
  wait_for $SHOWN_WITHIN next_problem_shown "$number" ||
    fail "the next problem did not come after the praise ($key held on \"O  K\")"
  busy_off
done
# Whatever the held Space typed would stand before this answer.
type_keys 116
click "$BAR_OK_BUTTON"
wait_for $SHOWN_WITHIN praised || fail "problem 3's field held more than the answer typed"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=""

# --- frac-multiply page 2: Tab held in field A -----------------------------------
program=$(dirname "$program")/frac-multiply
folder="$(awk -F'\t' '$1 == "frac-multiply" { print $2 }' "$work/course/units.txt")"
start_program
open_exercise_page_2
ink_in() { look "$1=$BLACK"; }
typed_in_b() { [ "$(ink_in "$FIELD_B")" -gt 0 ]; }
hold_key Tab 1.5 true
busy_off
type_keys 7
wait_for $SHOWN_WITHIN typed_in_b ||
  fail "the 7 typed after Tab was held in A is not in B (A: $(ink_in "$FIELD_A"), C: $(ink_in "$FIELD_C") black dots)"
[ "$(ink_in "$FIELD_A")" -eq 0 ] && [ "$(ink_in "$FIELD_C")" -eq 0 ] || fail "A or C holds ink besides B"

# --- 5 let go in B while another window had the keyboard for a moment -----------
unit=frac-multiply
xmessage -geometry +600+100 "another program" &
also_end $!
other_shown() { other=$(xdotool search --onlyvisible --name '^xmessage$' | head -n 1); [ -n "$other" ]; }
wait_for $SHOWN_WITHIN other_shown || fail "the other program's window did not appear"
typed_in_c() { [ "$(ink_in "$FIELD_C")" -gt 0 ]; }
xdotool mousemove $(on_screen "$OFF_THE_WINDOWS") keydown 5 windowfocus "$other" keyup 5 windowfocus "$(unit_window)"
xdotool key Tab
type_keys 5
wait_for $SHOWN_WITHIN typed_in_c ||
  fail "the 5 typed in C after a 5 let go elsewhere is not there (C: $(ink_in "$FIELD_C") black dots)"
echo "PASS: held keys pressed \"O  K\" once at their release and moved the focus one place; a key let go elsewhere was new"
