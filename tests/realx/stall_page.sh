#!/usr/bin/env bash
# What a pupil hears when the sound server stalls or is restarted: an
# explanation page (expr-build page 1 unless UNIT PAGE are given) played as
# listen_pages.sh plays it (bare X, a sound server of its own whose speakers
# are a pipe, the page started from paragraph 1 with real clicks), the whole
# server (every process of it) stopped, continued, killed or started again,
# or started late or not at all, as MODE says:
#
#   healthy         left alone
#   SECONDS         stopped for SECONDS from half a second before the page
#                   closes its second narration, across that close and the
#                   next one's play
#   before          stopped before the unit starts, continued 15 s after the
#                   page's start
#   restart         killed half a second before the page closes its second
#                   narration, as a crash does, and started again 3 s later
#   restart-waited  killed 0.3 s before the page opens its first narration
#                   that it waits for to its end, and started again 3 s later
#   restart-pulse   PipeWire's PulseAudio service alone (pipewire-pulse; the
#                   speakers stay in pipewire) killed where restart kills the
#                   server, and started again 3 s later; only with
#                   COURSE_SOUND_SERVER=pipewire
#   late            none when the unit starts (none has run in its folder:
#                   the unit finds no socket), started 3 s after the unit,
#                   its reference played before the page opens
#   late-waited     none the unit can reach when it starts (its address
#                   leads to no socket), the server's reference played
#                   before the unit starts; the address led to the server
#                   0.3 s before the page opens its first narration that it
#                   waits for to its end: a sound service that first answers
#                   just before a narration
#   absent          none at all, all along
#
#   stall_page.sh PROGRAMS TOOLS WORK_FOLDER [--against SECONDS] MODE [UNIT PAGE]
#
# Prints one line: when the page's end appeared (its screen's last change,
# from the click that starts the page), and with --against how far that is
# from a healthy run's end; how far behind its trace the page's last
# narration started (heard's drift); the narrations never heard, a star
# marking those the page opened while the server was down; those whose
# own samples the recording holds after their close (heard's: how long, and
# from how long after the close); how many of the narrations the page opened
# after the server was back (or, late, had come) were heard (at least 90 % of what
# their slots allow) of how many, and the first of them: how long after the
# server was back the page opened it, and how much of it was heard; the
# streams of the program left on the server once the page has ended; where
# it was stopped, how many of the server's processes were.  WORK_FOLDER
# keeps the recording, events, heard's report and the server's processes as
# stopped (stopped).  With no server at all, the line tells the page's end
# alone: nothing else can be heard.  A page that is not an explanation page
# is refused at once, and so is a run while another plays in WORK_FOLDER.
set -euo pipefail
usage="usage: $0 PROGRAMS TOOLS WORK_FOLDER [--against SECONDS] healthy|SECONDS|before|restart|restart-waited|restart-pulse|late|late-waited|absent [UNIT PAGE]"
[ $# -ge 4 ] || { echo "$usage" >&2; exit 2; }
asked=("$@")
programs=$(realpath "$1") tools=$(realpath "$2") work=$(realpath -m "$3")
shift 3
against=""
if [ "$1" = --against ]; then against=$2; shift 2; fi
[ $# -eq 1 ] || [ $# -eq 3 ] || { echo "$usage" >&2; exit 2; }
mode=$1 unit=${2:-expr-build} page=${3:-1}
[[ "$mode" =~ ^(healthy|before|restart|restart-waited|restart-pulse|late|late-waited|absent|[0-9]+)$ ]] || { echo "$usage" >&2; exit 2; }
[ "$mode" != restart-pulse ] || [ "${COURSE_SOUND_SERVER:-}" = pipewire ] ||
  { echo "$0: restart-pulse kills PipeWire's PulseAudio service alone: it needs COURSE_SOUND_SERVER=pipewire" >&2; exit 2; }
source "$(dirname "$0")/listen_checks.sh"
check_pages "$unit" "$page"
play_alone_in "$work" "${asked[@]}"
program="$programs/$unit" layout="$tools/course-layout" root_colours="$tools/root-colours"
[ -x "$program" ] || { echo "no built program $program" >&2; exit 2; }
source "$(dirname "$0")/listening.sh"
source "$(dirname "$0")/bare_x.sh"
chmod 700 "$work"  # the programs' runtime folder, as a desktop's is: its owner's alone
readonly BEFORE_SECOND_CLOSES=0.5 BEFORE_WAITED_OPENS=0.3 BACK_AFTER_START=15 RESTARTED_AFTER=3
now() { date +%s.%N; }

# Each narration's traced start in page time, in the page's order, with
# "waits" for one the page waits for to its end.
"$tools/timeline" $unit $page |
  awk '$2 == "-" && $4 ~ /^SOUND/ { print $1, $4, ($0 ~ /\(the page waits\)/ ? "waits" : "") }' >"$work/narrations"
[ -s "$work/narrations" ] || fail "page $page of $unit plays no narration"
# How long the page's second narration plays before the page closes it.
second_plays=$("$tools/timeline" $unit $page |
  awk '$2 == "-" && $4 ~ /^SOUND/ && ++n == 2 && match($0, /\(closed at [0-9.]+\)/) { print substr($0, RSTART + 11, RLENGTH - 12) - $1 }')
waited_at=$(awk '$3 == "waits" { print $1; exit }' "$work/narrations")

# The time of each change of the screen, one a line, until killed.
watch_screen() {
  local last="" sum
  while :; do
    "$root_colours" "$work/watched.png" >/dev/null 2>&1 || continue
    sum=$(md5sum <"$work/watched.png")
    [ "$sum" = "$last" ] || { now; last=$sum; }
  done
}
streams_at_least() { [ "$(grep -c "Event 'new' on sink-input" "$work/events")" -ge "$1" ]; }
# Until the page's second narration has played all but $1 seconds of its slot.
before_second_closes() {
  [ -n "$second_plays" ] || fail "page $page of $unit closes no second narration"
  wait_for $SHOWN_WITHIN streams_at_least 3 || fail "the page's second narration was never played"
  sleep "$(awk -v p="$second_plays" -v b="$1" 'BEGIN { print (p > b ? p - b : 0) }')"
}
# The server stopped, and its processes as they are then noted.
stop_and_note() {
  stop_sound_server
  sleep 0.2
  ps -o pid=,stat=,args= -s "$server_pid" >"$work/stopped"
}
# Until $1 seconds before page time $2.
until_page_time() { sleep "$(awk -v s="$started" -v t="$2" -v b="$1" -v n="$(now)" 'BEGIN { w = s + t - b - n; print (w > 0 ? w : 0) }')"; }

# The server started, its events logged, its speakers recorded, and the
# reference played.
start_listening() {
  start_sound_server
  log_events "$work/events"
  record "$work/page.wav"
  paplay "$folder/$(first_sound_of $page)"
}

down="" back="" longest=0
case "$mode" in
  absent) start_program ;;
  late)
    start_program
    down=$(now)
    sleep $RESTARTED_AFTER
    start_listening
    back=$(now) ;;
  *)
    start_listening
    [ "$mode" = before ] && stop_and_note
    [ "$mode" = late-waited ] && point_the_address_at no-server
    start_program ;;
esac
wait_for $SHOWN_WITHIN shows_all "$CANVAS_PATCH" FFFF00 || fail "the contents page did not appear"
start_page $page
started=$(now)
watch_screen >"$work/screen" &
watcher=$!
also_end $watcher
case "$mode" in
  healthy|late|absent) ;;
  before)
    down=$started
    sleep $BACK_AFTER_START
    back=$(now); continue_sound_server ;;
  late-waited)
    [ -n "$waited_at" ] || fail "page $page of $unit waits for no narration"
    down=$started
    until_page_time $BEFORE_WAITED_OPENS "$waited_at"
    point_the_address_at server/native
    back=$(now) ;;
  restart-waited)
    [ -n "$waited_at" ] || fail "page $page of $unit waits for no narration"
    until_page_time $BEFORE_WAITED_OPENS "$waited_at"
    down=$(now); kill_sound_server
    sleep $RESTARTED_AFTER
    start_sound_server_again
    back=$(now); longest=$RESTARTED_AFTER ;;
  restart|restart-pulse)
    before_second_closes $BEFORE_SECOND_CLOSES
    down=$(now)
    if [ "$mode" = restart ]; then kill_sound_server; else kill_pulse_service; fi
    sleep $RESTARTED_AFTER
    if [ "$mode" = restart ]; then start_sound_server_again; else start_pulse_service_again; fi
    back=$(now); longest=$RESTARTED_AFTER ;;
  *)
    before_second_closes $BEFORE_SECOND_CLOSES
    down=$(now); stop_and_note
    sleep "$(awk -v m="$mode" 'BEGIN { print m - 0.2 }')"
    back=$(now); continue_sound_server; longest=$mode ;;
esac
length=$("$heard" $unit $page)
sleep "$(awk -v l="$length" -v s="$started" -v n="$(now)" -v m="$longest" \
  'BEGIN { w = s + l + m + 12 - n; print (w > 0 ? w : 0) }')"
kill "$watcher"
# When the page's end appeared, from the click that starts the page, and
# against a healthy run's.
end=$(awk -v ended="$(tail -n 1 "$work/screen")" -v started="$started" -v against="$against" \
  'BEGIN { printf "%6.2f s", ended - started; if (against != "") printf " (%+.2f)", ended - started - against }')
if [ "$mode" = absent ]; then printf "%-14s  end %s\n" "$mode" "$end"; exit 0; fi
listing=$(LC_ALL=C pactl --format=json list sink-inputs) || fail "the server's streams could not be listed"
left=$(grep -o '"application.process.id":"[0-9]*"' <<<"$listing" | grep -c "\"$program_pid\"" || true)
stop_listening
"$heard" $unit $page "$work/page.wav" "$work/events" >"$work/heard.txt"

# A narration's place is its traced start from the click that starts the
# page: the page keeps its own time, whatever the server does.
awk -v mode="$mode" -v started="$started" -v down="$down" -v back="$back" -v left="$left" -v end="$end" \
    -v stopped="$(awk '$2 ~ /^T/ { n++ } END { if (NR) printf "  server processes stopped: %d of %d", n, NR }' "$work/stopped" 2>/dev/null)" '
  FNR == NR { traced[++narrations] = $1; next }
  /^  SOUND/ {
    name = $1; share = $11; at = started + traced[++n]
    unheard_now = ($14 == "unheard")
    if (unheard_now) unheard = unheard " " name (down != "" && at >= down - 0.2 && at <= back ? "*" : "")
    if (back != "" && at > back) {
      after++
      if (!unheard_now && share >= 90) heard++
      if (first == "") first = sprintf("%s opened %.2f s after, heard %s %%", name, at - back, unheard_now ? 0 : share)
    }
  }
  /^  heard after its close:/ { sub(/^  heard after its close: */, ""); closed = $0 }
  / drift / { drift = $(NF - 5) }
  END {
    printf "%-14s  end %s  drift %s s  never heard:%s  heard after its close: %s  after the server was back: %d of %d heard (first: %s)  streams left: %d%s\n",
      mode, end, drift, (unheard == "" ? " none" : unheard), closed, heard, after, (first == "" ? "-" : first), left, stopped
  }' "$work/narrations" "$work/heard.txt"
