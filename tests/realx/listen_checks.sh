# What the listening scripts (scripts/listen, listen_pages.sh,
# stall_page.sh) check before they start anything, so that a run that
# cannot go ahead says why at once and leaves what earlier runs left in its
# work folder as it was: the unit and the pages asked, the sound server's
# programs, and that no other run plays in the same work folder.

listen_units="$(cd "$(dirname "${BASH_SOURCE[0]}")/../units" && pwd)"

# A refusal: what was asked cannot be played, and nothing was started.
refuse() {
  echo "${0##*/}: $*" >&2
  exit 2
}

# The explanation pages of unit $1 in page order, one a line: those whose
# canvas is 640 x 434.
explanation_pages() {
  local trace
  for trace in "$listen_units/$1/traces"/page*.trace; do
    if [ -f "$trace" ] && grep -q '^MAINFORM window shown .* 640x434$' "$trace"; then
      basename "$trace" .trace | tr -dc 0-9
      echo
    fi
  done | sort -n
}

# Refuses a unit that is not there, and a page of it that is not one of its
# explanation pages (every explanation page when none is named).
check_pages() {
  local unit=$1 page pages
  shift
  [ -n "$unit" ] && [ -d "$listen_units/$unit/traces" ] ||
    refuse "there is no unit '$unit'; the units are: $(ls "$listen_units" | tr '\n' ' ')"
  pages=" $(explanation_pages "$unit" | tr '\n' ' ')"
  [ "$pages" != " " ] || refuse "$unit has no explanation page"
  for page; do
    case "$pages" in *" $page "*) continue ;; esac
    [[ "$page" =~ ^[0-9]+$ ]] && [ -f "$listen_units/$unit/traces/page$page.trace" ] &&
      refuse "page $page of $unit is an exercise page: only explanation pages are played; $unit's are:${pages% }"
    refuse "$unit has no page '$page'; its explanation pages are:${pages% }"
  done
}

# Skips (status 77, and says so) where a program of the sound server is
# missing: PulseAudio, or with COURSE_SOUND_SERVER=pipewire, PipeWire with
# its PulseAudio service and WirePlumber.
check_sound_server() {
  local program needed=(pulseaudio) install="pulseaudio (scripts/test installs it)"
  if [ "${COURSE_SOUND_SERVER:-}" = pipewire ]; then
    needed=(pipewire pipewire-pulse wireplumber dbus-daemon)
    install="pipewire pipewire-pulse wireplumber"
  fi
  for program in "${needed[@]}"; do
    command -v "$program" >/dev/null ||
      { echo "SKIPPED: $program is not on the PATH: install $install; nothing was heard"; exit 77; }
  done
}

# The lock of the work folder $1, beside it.
work_lock() { echo "$(dirname "$1")/.$(basename "$1").lock"; }
# Whether another run plays in the work folder $1 now.
work_folder_busy() {
  mkdir -p "$(dirname "$1")"
  ! flock -n "$(work_lock "$1")" true
}
# Runs the calling script (its arguments follow the folders) again under the
# locks of the work folders $1 (one a line), unless it already runs under
# them, and ends with its status; refuses at once while another run holds any
# of them.  Each lock is held by a flock of its own around the run: no
# process the run starts keeps one after the run.
play_alone_in() {
  local work works=() held command status=0 busy=""
  held=$'\n'"${LISTENING_IN:-}"$'\n'
  while IFS= read -r work; do
    [ -n "$work" ] || continue
    work=$(realpath -m "$work")
    case "$held" in *$'\n'"$work"$'\n'*) ;; *) works+=("$work") ;; esac
  done <<<"$1"
  shift
  [ ${#works[@]} -gt 0 ] || return 0
  command=(bash "$0" "$@")
  for work in "${works[@]}"; do
    mkdir -p "$(dirname "$work")"
    command=(flock -n -o -E 75 "$(work_lock "$work")" "${command[@]}")
  done
  LISTENING_IN="${LISTENING_IN:-}"$'\n'"$(printf '%s\n' "${works[@]}")" "${command[@]}" || status=$?
  if [ $status -eq 75 ]; then
    for work in "${works[@]}"; do ! work_folder_busy "$work" || busy+=" $work"; done
    refuse "another run is playing in${busy:- one of its work folders}: wait for it to end (nothing was started; what it holds is kept)"
  fi
  exit $status
}
