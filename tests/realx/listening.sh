# Shared steps of the listening scripts (listen_pages.sh, stall_page.sh),
# sourced before bare_x.sh: a PulseAudio daemon of the script's own whose
# speakers are a pipe it writes into in real time (a pipe sink, which never
# takes back what it has written), its stream events logged, its speakers
# recorded as they play, and an explanation page started from paragraph 1
# with real clicks.  The server's words are read in the C locale.  With
# COURSE_SOUND_SERVER=pipewire the server is PipeWire with its PulseAudio
# service (tests/sound_server/pipewire.sh), its speakers a pipe sink of
# pipewire written only while it plays.
#
# The server listens in a folder of its own (WORK/server/native), where the
# event log reads it; the address the unit, paplay and pactl are given
# (WORK/native) is a link to it, made only once the log follows that server:
# no stream goes unlogged, from the start as after a restart.  A killed
# server's socket is set aside with the address left on it: until the new
# server is logged, the unit finds a socket no one answers at, as after a
# crash.
#
# The sourcing script sets tools and work first, and sources
# listen_checks.sh.

check_sound_server
server_program=pulseaudio
[ "${COURSE_SOUND_SERVER:-}" = pipewire ] && server_program=pipewire-pulse
for tool in paplay pactl; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/test installs it)" >&2; exit 1; }
done
heard="$tools/heard" record_speakers="$tools/record-speakers"

# What the unit, paplay and pactl reach: the link WORK/native, once made.
export HOME="$work" XDG_RUNTIME_DIR="$work" PULSE_RUNTIME_PATH="$work"
export PULSE_SERVER="unix:$work/native"
server="$work/server" speakers="$work/server/speakers"
servers_gone=0  # how many times the server was killed
# A command on the server's own socket, in the C locale, whether the unit may reach the server or not.
on_the_server() { LC_ALL=C PULSE_SERVER="unix:$server/native" "$@"; }

# Starts the daemon in a process group of its own (server_pid, the group's
# leader): every process of it is stopped, continued or killed at once.
# Returns once it takes connections on its own socket.
start_sound_server() {
  mkdir -p "$server"
  if [ $server_program = pipewire-pulse ]; then
    setsid bash "$(dirname "${BASH_SOURCE[0]}")/../sound_server/pipewire.sh" "$server" 2>>"$work/pipewire.log" &
    server_pid=$!
    also_end -$server_pid
    wait_for $SHOWN_WITHIN test -S "$server/native" || fail "pipewire did not start: $(cat "$work/pipewire.log")"
    return
  fi
  setsid pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    -L "module-pipe-sink sink_name=course file=$speakers format=s16le rate=48000 channels=1 use_system_clock_for_timing=yes" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$server/native" 2>>"$work/pulseaudio.log" &
  server_pid=$!
  also_end -$server_pid
  wait_for $SHOWN_WITHIN on_the_server pactl info >/dev/null 2>&1 || fail "pulseaudio did not start: $(cat "$work/pulseaudio.log")"
  # As a desktop runs it: the thread that writes the speakers real-time, where the system allows it.
  for thread in /proc/$server_pid/task/*; do
    [ "${thread##*/}" = "$server_pid" ] || chrt -r -p 5 "${thread##*/}" >/dev/null 2>&1 || true
  done
}

# The daemon stopped where it is, as a hung one, and let go on.
stop_sound_server() { kill -STOP -- -"$server_pid"; }
continue_sound_server() { kill -CONT -- -"$server_pid"; }
# The daemon killed, every process of it, as a crash does: its socket and its
# speakers' pipe stay behind.
kill_sound_server() {
  kill -KILL -- -"$server_pid"
  wait "$server_pid" 2>/dev/null || true
  set_the_dead_socket_aside
}
# The daemon started again in its folder, on the same socket and speakers;
# returns once the unit may reach it, its events logged.
start_sound_server_again() {
  start_sound_server
  let_the_unit_in
}
# PipeWire's PulseAudio service alone killed, as a crash does, the speakers
# staying in pipewire; and started again (pipewire.sh), returning once the
# unit may reach it, its events logged.
kill_pulse_service() {
  kill -KILL "$(cat "$server/pulse.pid")"
  set_the_dead_socket_aside
}
start_pulse_service_again() {
  kill -USR1 "$server_pid"
  let_the_unit_in
}
# The dead server's socket moved out of the server's way, the address left
# on it: the next server listens afresh, reached only once let in.
set_the_dead_socket_aside() {
  servers_gone=$((servers_gone + 1))
  mv "$(readlink -f "$server/native")" "$work/dead-native"
  point_the_address_at dead-native
}
# The address pointed at $1 (in WORK) at once, never missing meanwhile.
point_the_address_at() {
  ln -sfn "$1" "$work/native.next"
  mv -T "$work/native.next" "$work/native"
}
# Once the event log follows the server (it tells of a change made after it
# last lost one), the address pointed at the server.
let_the_unit_in() {
  wait_for $SHOWN_WITHIN tells_of_a_change || fail "the server's events cannot be read"
  point_the_address_at server/native
}

# Logs the server's stream events into $1 (events), each with the time it
# was seen, in a process group of its own (events_pid); the unit may reach
# the server once the log tells of a change made to the speakers.  When the
# server goes away (killed) the log says "Server gone" and reads the events
# of the next server that answers.
log_events() {
  events=$1
  PULSE_SERVER="unix:$server/native" setsid bash -c 'while :; do
      LC_ALL=C stdbuf -oL pactl subscribe 2>/dev/null |
        while IFS= read -r line; do printf "%s %s\n" "$(date +%s.%N)" "$line"; done
      printf "%s Server gone\n" "$(date +%s.%N)"
      until pactl info >/dev/null 2>&1; do sleep 0.05; done
    done' >"$events" &
  events_pid=$!
  also_end -$events_pid
  let_the_unit_in
}
tells_of_a_change() {
  on_the_server pactl set-sink-mute course 1 2>/dev/null && on_the_server pactl set-sink-mute course 0 &&
    awk -v gone=$servers_gone '/ Server gone$/ { n++; told = 0 } /Event .change. on sink #/ { told = 1 }
      END { exit !(told && n >= gone) }' "$events"
}

# Records the speakers into $1 until stop_listening; recorder_pid is its process.
record() {
  "$record_speakers" "$speakers" "$1" >"$1.started" &
  recorder_pid=$!
  also_end $recorder_pid
  wait_for $SHOWN_WITHIN grep -qs recording "$1.started" || fail "the speakers' pipe cannot be read"
}

stop_recording() {
  kill -TERM "$recorder_pid"
  wait "$recorder_pid" || true
}
stop_listening() {
  stop_recording
  kill -- -"$events_pid" 2>/dev/null || true
}

# The first sound page $1 opens.
first_sound_of() {
  grep -m1 -o '^sound "open [^ ]*' "$(dirname "${BASH_SOURCE[0]}")/../units/$unit/traces/page$1.trace" | cut -d' ' -f3
}

# Opens page $1 from the contents page and starts it from paragraph 1: ここは
# どこ, the page, "O  K", 1, "O  K".
start_page() {
  click "$WHERE_BUTTON"
  wait_for $SHOWN_WITHIN page_select_shown || fail "the page-select screen did not appear"
  type_keys "$1"
  click "$BAR_OK_BUTTON"
  wait_for $SHOWN_WITHIN shows_all "$CANVAS_PATCH" $PINK || fail "page $1's start-from dialog did not appear"
  type_keys 1
  click "$BAR_OK_BUTTON"
}
