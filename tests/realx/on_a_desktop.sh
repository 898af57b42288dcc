#!/usr/bin/env bash
# expr-solve-2 on a desktop as pupils have one: a window manager, with a
# panel along the top edge where the desktop has one, on an X server of the
# size asked, driven through the server as the bare-X tests drive it.  It is
# judged by what the window manager and the screen show:
#  - the unit is one entry for the taskbar and the window switcher: one
#    managed window of the program, not transient, not kept off the
#    taskbar, named after the unit, at the screen's top-left (below a top
#    panel);
#  - its screen, from its window's top-left, is pixel for pixel what the
#    unit shows on a bare server beside it;
#  - with another window over it, a click on the canvas brings the whole
#    unit back;
#  - the blackboard tag moves it and brings it back whole, wherever the
#    window manager lets it stand;
#  - by the mouse, the next button, a number typed and the bar's "O  K"
#    start a page, and an answer typed and "O  K" clicked is praised;
#  - a message box stands above the unit with the keyboard, and Enter
#    closes it;
#  - by the keyboard alone, from the page-select screen to a praise;
#  - the exit keeps the pass and starts the launcher.
#
#   on_a_desktop.sh DESKTOP WxH PROGRAM COURSE_LAYOUT ROOT_COLOURS WORK_FOLDER
#
# DESKTOP: xfce (xfwm4, its panel along the top edge), openbox, metacity,
# mutter (in its X11 mode, tint2 along the top edge), kwin (kwin_x11), icewm.
# A desktop whose programs are not installed is skipped (status 77).
# WORK_FOLDER is laid anew; the screens compared stay there.
set -euo pipefail
usage() { echo "usage: $0 DESKTOP WxH PROGRAM COURSE_LAYOUT ROOT_COLOURS WORK_FOLDER" >&2; exit 2; }
[ $# -eq 6 ] || usage
desktop=$1 size=$2 program=$(realpath "$3") layout=$(realpath "$4") root_colours=$(realpath "$5") work=$6
case "$desktop" in
  xfce) needs="xfwm4 xfce4-panel dbus-daemon" ;;
  openbox) needs="openbox" ;;
  metacity) needs="metacity" ;;
  mutter) needs="mutter tint2 dbus-daemon" ;;
  kwin) needs="kwin_x11 dbus-daemon" ;;
  icewm) needs="icewm" ;;
  *) usage ;;
esac
[[ "$size" =~ ^([0-9]+)x([0-9]+)$ ]] || usage
readonly SCREEN_WIDTH=${BASH_REMATCH[1]} SCREEN_HEIGHT=${BASH_REMATCH[2]}
for tool in $needs xprop xmessage; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed ($desktop)"; exit 77; }
done
source "$(dirname "$0")/bare_x.sh"
readonly TAG="300 10" CANVAS_SPOT="100 300"

# --- the unit on the bare server: what the pupil should see ---------------------
start_program
wait_for $SHOWN_WITHIN shows_all "$CANVAS_PATCH" $YELLOW || fail "the contents page did not appear on the bare server"
xdotool mousemove $(on_screen "$OFF_THE_WINDOWS")
readonly BARE_DISPLAY=$DISPLAY
also_end "$program_pid"
program_pid=""

# --- the desktop ------------------------------------------------------------------
Xvfb -displayfd 3 -screen 0 "${size}x24" -br -noreset -nolisten tcp 3>"$work/desktop-display" 2>"$work/desktop-xvfb.log" &
also_end $!
wait_for $SHOWN_WITHIN test -s "$work/desktop-display" || fail "the desktop's Xvfb did not start"
export DISPLAY=":$(cat "$work/desktop-display")"
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 0700 "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"

# A session bus of the desktop's own, as a login gives one.
session_bus() {
  local address pid
  { read -r address; read -r pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS=$address
  also_end "$pid"
}
# A program of the desktop's, its output in WORK_FOLDER/NAME.log.
run() { "$@" >>"$work/$1.log" 2>&1 & also_end $!; }
# Xfce's own panel along the top edge, without the dock it has beside it.
xfce_panel_on_top() {
  local settings="$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml"
  mkdir -p "$settings"
  sed -e '/<property name="panel-2"/,/^    <\/property>/d' \
    -e '/<property name="panels"/,/<property name="panel-1"/{/<value type="int" value="2"\/>/d}' \
    /etc/xdg/xfce4/panel/default.xml >"$settings/xfce4-panel.xml"
}
# tint2 along the top edge, with a task bar.
tint2_on_top() {
  printf '%s\n' "panel_items = T" "panel_position = top center horizontal" \
    "panel_size = 100% 30" "strut_policy = follow_size" >"$work/tint2rc"
  run tint2 -c "$work/tint2rc"
}
case "$desktop" in
  xfce) session_bus; xfce_panel_on_top; run xfwm4; run xfce4-panel ;;
  openbox) run openbox ;;
  metacity) run metacity ;;
  mutter) session_bus; run mutter --x11 --replace; tint2_on_top ;;
  kwin) session_bus; run kwin_x11 ;;
  icewm) run icewm ;;
esac
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for $SHOWN_WITHIN wm_running || fail "the window manager of $desktop did not start"
# The top of the work area: below a panel along the top edge, once it is there.
work_area_top() { xprop -root _NET_WORKAREA 2>/dev/null | sed -nE 's/.*= [0-9]+, ([0-9]+),.*/\1/p'; }
top_panel_there() { [ "$(work_area_top)" -gt 0 ] 2>/dev/null; }
case "$desktop" in
  xfce | mutter) wait_for $SHOWN_WITHIN top_panel_there || fail "no panel along the top edge of $desktop" ;;
esac

# --- what the window manager knows of the unit --------------------------------------
# The program's windows that the window manager manages, one id a line.
managed() {
  local id
  for id in $(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*'); do
    [ "$(xprop -id "$id" _NET_WM_PID | grep -o '[0-9]*$')" = "$program_pid" ] && echo $((id))
  done
  return 0
}
transient() { xprop -id "$1" WM_TRANSIENT_FOR | grep -o '0x[0-9a-f]*$'; }
# The entries a task bar or a window switcher gives the program.
entries() {
  local id count=0
  for id in $(managed); do
    transient "$id" >/dev/null && continue
    xprop -id "$id" _NET_WM_STATE | grep -q SKIP_TASKBAR && continue
    count=$((count + 1))
  done
  echo "$count"
}
# Where the unit's window stands on the screen, as "X,Y".
window_origin() {
  local X Y
  eval "$(xdotool getwindowgeometry --shell "$(unit_window)" | grep -E '^[XY]=')"
  echo "$X,$Y"
}
# The contents page at the window's place, as the window manager left it.
contents_shown() {
  [ -n "$(unit_window)" ] || { origin=""; return 1; }
  origin=$(window_origin)
  shows_all "$CANVAS_PATCH" $YELLOW
}
# The unit's window, as far as the screen shows it, is the bare server's
# screen of the same size; both are kept as NAME.png and bare-NAME.png.
same_as_bare() {
  local x y width height
  IFS=, read -r x y <<<"$origin"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] || return 1
  width=$((SCREEN_WIDTH - x < 812 ? SCREEN_WIDTH - x : 812))
  height=$((SCREEN_HEIGHT - y < 573 ? SCREEN_HEIGHT - y : 573))
  "$root_colours" --area "$x,$y,$width,$height" "$work/$1.png"
  DISPLAY=$BARE_DISPLAY "$root_colours" --area "0,0,$width,$height" "$work/bare-$1.png"
  cmp -s "$work/$1.png" "$work/bare-$1.png"
}
differs_from_bare() { ! same_as_bare "$1"; }

start_program
wait_for $SHOWN_WITHIN contents_shown ||
  fail "the contents page did not appear on $desktop ($(managed | wc -l) windows of the program managed, $(entries) of them entries for the task bar; the unit's window: ${origin:-none})"
home=$origin
IFS=, read -r x y <<<"$home"
# At the screen's top-left, or just below a panel along the top edge.
[ "$x" -eq 0 ] && [ "$y" -le 40 ] || fail "the unit's window is not at the screen's top-left (it is at $home)"
xdotool mousemove $(on_screen "$OFF_THE_WINDOWS")
[ "$(entries)" -eq 1 ] || fail "the unit is $(entries) entries in the task bar, not 1 ($(managed | wc -l) windows managed)"
[ "$(managed)" = "$(unit_window)" ] || fail "the unit's window is not the one the window manager manages"
wait_for $SHOWN_WITHIN same_as_bare contents || fail "the unit's window is not what the bare server shows (contents.png)"

# --- another program's window over it; a click on the canvas brings it back ----
IFS=, read -r x y <<<"$origin"
xmessage -geometry "560x480+$((x + 300))+$((y + 60))" "another program" &
cover=$!
also_end $cover
wait_for $SHOWN_WITHIN differs_from_bare covered || fail "the other window did not come over the unit"
click "$CANVAS_SPOT"
xdotool mousemove $(on_screen "$OFF_THE_WINDOWS")
wait_for $SHOWN_WITHIN same_as_bare uncovered || fail "a click on the canvas did not bring the whole unit back (uncovered.png)"
kill $cover

# --- the blackboard tag moves the window whole, and back -----------------------------
moved_to() { [ "$(window_origin)" "$1" "$home" ] && origin=$(window_origin); }
click "$TAG"
xdotool mousemove $(on_screen "$OFF_THE_WINDOWS")
wait_for $SHOWN_WITHIN moved_to != || fail "the blackboard tag did not move the unit"
wait_for $SHOWN_WITHIN same_as_bare moved || fail "the unit moved to $origin is not whole (moved.png)"
moved=$origin
[ "$(entries)" -eq 1 ] || fail "the moved unit is $(entries) entries in the task bar"
click "$TAG"
xdotool mousemove $(on_screen "$OFF_THE_WINDOWS")
wait_for $SHOWN_WITHIN moved_to = || fail "the blackboard tag did not bring the unit back to $home (it is at $(window_origin))"
wait_for $SHOWN_WITHIN same_as_bare back || fail "the unit brought back is not whole (back.png)"

# --- by the mouse to a praise ------------------------------------------------------
open_exercise_page_2
type_keys 54
click "$BAR_OK_BUTTON"
wait_for $SHOWN_WITHIN praised || fail "no praise after 54 typed and \"O  K\" clicked"
celebrated() { ! praised; }
wait_for $SHOWN_WITHIN celebrated || fail "the celebration did not end"

# --- a message box above the unit, with the keyboard; Enter closes it ------------
box_over_unit() {
  local unit_id id box=""
  unit_id=$(unit_window)
  for id in $(managed); do
    [ "$(($(transient "$id" || echo 0)))" -eq "$unit_id" ] && box=$id
  done
  [ -n "$box" ] && [ "$(xdotool getwindowfocus)" = "$box" ] || return 1
  # managed lists the windows bottom to top
  [ "$(managed | grep -nx "$box" | cut -d: -f1)" -gt "$(managed | grep -nx "$unit_id" | cut -d: -f1)" ]
}
no_box() { [ "$(managed | wc -l)" -eq 1 ] && unit_focused; }
# The program's managed windows, bottom to top, with the one they stand for,
# and the window with the keyboard.
windows_told() {
  local id
  for id in $(managed); do printf '%s (for %s) ' "$id" "$(($(transient "$id" || echo 0)))"; done
  echo "; the keyboard at $(xdotool getwindowfocus)"
}
click "$WHERE_BUTTON"
wait_for $SHOWN_WITHIN page_select_shown || fail "the page-select screen did not appear"
type_keys 9
click "$BAR_OK_BUTTON"
wait_for $SHOWN_WITHIN box_over_unit || fail "no message box above the unit with the keyboard for page 9: $(windows_told)"
look >/dev/null
cp "$work/last.png" "$work/box.png"
xdotool mousemove $(on_screen "$OFF_THE_WINDOWS") key Return
wait_for $SHOWN_WITHIN no_box || fail "Enter did not close the box, or the unit did not get the keyboard back"
wait_for $SHOWN_WITHIN page_select_shown || fail "the page-select screen did not come back after the box"

# --- by the keyboard alone to a praise -----------------------------------------------
xdotool key BackSpace    # the 9 refused stays in the field
xdotool type 2
xdotool key Tab Return
wait_for $SHOWN_WITHIN shows_all "$CANVAS_PATCH" $LIGHT_GREEN || fail "page 2's start-from dialog did not appear by the keyboard"
xdotool type 1
xdotool key Tab Return
wait_for $SHOWN_WITHIN shows_all "$CANVAS_PATCH" $DARK_GREEN || fail "problem 1 of page 2 did not appear by the keyboard"
xdotool type 54
xdotool key Tab Tab Return
wait_for $SHOWN_WITHIN praised || fail "no praise after 54 typed and \"O  K\" pressed by the keyboard"
wait_for $SHOWN_WITHIN celebrated || fail "the celebration did not end"

# --- the exit: the pass kept, the launcher started -------------------------------------
click "$EXIT_BUTTON"
wait_for $SHOWN_WITHIN ended || fail "the program did not end after exit"
program_pid=""
printf '8,8,6,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n' >"$work/expected.DAT"
cmp -s "$record" "$work/expected.DAT" || fail "the progress record is not the one expected: $(od -c "$record")"
wait_for $SHOWN_WITHIN test -s "$launcher_log" || fail "the launcher stand-in was not started"
echo "PASS: the unit was one whole window on $desktop at $size, by the mouse and by the keyboard (at $home; the tag moved it to $moved and back)"
