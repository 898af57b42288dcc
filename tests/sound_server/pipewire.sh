#!/usr/bin/env bash
# A sound server of the tests' own on PipeWire: pipewire, WirePlumber and
# pipewire-pulse, headless, with FOLDER for their runtime folder and a D-Bus
# session of their own; its speakers a sink of pipewire itself, as a sound
# card's is (a pipe tunnel, loaded from a drop-in of FOLDER's configuration),
# writing into FOLDER/speakers (16-bit mono, 48000 Hz) while it plays: they
# stay when pipewire-pulse alone goes.  A second such sink, "beside", writes
# into FOLDER/beside.  Its PulseAudio socket is
# FOLDER/native once it takes connections with the speakers in place, as
# the PulseAudio daemon's is.  FOLDER/pulse.pid holds pipewire-pulse's
# process; SIGUSR1 starts pipewire-pulse again (after it was killed).  Runs
# until ended, and ends them all.
#
#   pipewire.sh FOLDER
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
folder=$(realpath "$1")
trap 'kill $(jobs -p) 2>/dev/null' EXIT
trap 'exit 0' TERM INT
export HOME="$folder" XDG_RUNTIME_DIR="$folder" XDG_CONFIG_HOME="$folder/.config" PULSE_RUNTIME_PATH="$folder/pulse"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$folder/bus" PULSE_SERVER="unix:$folder/pulse/native"
unset DISPLAY
# Started again in the folder of one that was killed: its sockets are stale.
rm -rf "$folder/bus" "$folder/pipewire-0" "$folder/pipewire-0-manager" "$folder/pulse" "$folder/native"
mkdir -p "$XDG_CONFIG_HOME/pipewire/pipewire.conf.d"
pipe_sink() {
  cat <<EOF
  { name = libpipewire-module-pipe-tunnel
    args = {
      tunnel.mode = sink
      pipe.filename = "$folder/$2"
      audio.format = S16LE
      audio.rate = 48000
      audio.channels = 1
      audio.position = [ MONO ]
      node.name = $1
    }
  }
EOF
}
{
  echo "context.modules = ["
  pipe_sink course speakers
  pipe_sink beside beside
  echo "]"
} >"$XDG_CONFIG_HOME/pipewire/pipewire.conf.d/speakers.conf"
up() { for _ in $(seq 150); do "$@" && return 0; sleep 0.1; done; echo "pipewire.sh: no $*" >&2; exit 1; }
start_pulse() {
  pipewire-pulse &
  echo $! >"$folder/pulse.pid"
}
# The session bus is the desktop's, not the sound server's: a process group of
# its own keeps it running while the server is stopped, and it ends with this
# script, however that ends.
setsid setpriv --pdeathsig KILL dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" &
up test -S "$folder/bus"
pipewire &
up test -S "$folder/pipewire-0"
wireplumber &
start_pulse
up env LC_ALL=C pactl set-default-sink course 2>/dev/null
ln -s pulse/native "$folder/native"
trap start_pulse USR1
# Until every process of the server has ended; a signal ends a wait early.
while [ -n "$(jobs -rp)" ]; do wait -n || true; done
