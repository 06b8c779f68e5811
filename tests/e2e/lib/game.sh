# shellcheck shell=bash
# The real program in a working folder of its own: starting it, its windows, its keys, its end.

source "$(dirname "${BASH_SOURCE[0]}")/work.sh"

readonly data_files=(tanotano00.dat tanotano01.dat tanotano02.dat tanotano10.dat tanotano11.dat)
readonly window_title='TANO TANO'
readonly window_limit_seconds=10
readonly exit_limit_seconds=10
# The game reads the keys' state once a frame (16 ms): a key held this long is seen.
readonly key_hold_seconds=0.15

# Takes the program and the folder of its built data files from the command line.
e2e_init() {
  [ $# -eq 2 ] || {
    echo "usage: $0 <program> <data folder>" >&2
    exit 2
  }
  game_program=$1
  data_folder=$2
  [ -x "$game_program" ] || fail "no program at $game_program"
  [ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run this under run-under-xvfb"
  make_work_folder
}

# A working folder with the five data files, an empty high-score file and a lock folder.
new_game_folder() {
  local folder=$work/$1
  mkdir -p "$folder/xdg"
  chmod 700 "$folder/xdg"
  local file
  for file in "${data_files[@]}"; do cp "$data_folder/$file" "$folder/"; done
  : >"$folder/tanotano20.dat"
  echo "$folder"
}

# The audio driver that start_game names; empty for the one SDL picks, as when a player starts it.
game_audio_driver=dummy

# Starts the program in the folder, with the folder's own lock folder unless one is given;
# sets game_pid.
start_game() {
  local folder=$1 lock_folder=${2:-$1/xdg}
  (
    cd "$folder"
    if [ -n "$game_audio_driver" ]; then export SDL_AUDIODRIVER=$game_audio_driver; else unset SDL_AUDIODRIVER; fi
    XDG_RUNTIME_DIR=$lock_folder exec "$game_program" >stdout.txt 2>stderr.txt
  ) &
  game_pid=$!
  started_pids+=("$game_pid")
  note_on_failure "$folder/stderr.txt" "$folder/Log.txt"
}

is_running() { kill -0 "$1" 2>/dev/null; }

# Waits for the process to end; sets exit_status.
wait_for_exit() {
  local pid=$1 limit=${2:-$exit_limit_seconds} tenths=0
  while is_running "$pid"; do
    [ "$tenths" -lt $((limit * 10)) ] || fail "the program (pid $pid) still runs after $limit s"
    sleep 0.1
    tenths=$((tenths + 1))
  done
  exit_status=0
  wait "$pid" || exit_status=$?
  forget_process "$pid"
}

# The ids of the shown top-level windows with exactly this name, one a line. (xdotool does not
# match the UTF-8 names of SDL's message boxes, so the names come from xwininfo.)
windows_named() {
  local id
  xwininfo -root -children 2>/dev/null | sed -n "s/^ *\(0x[0-9a-f]*\) \"$1\": .*/\1/p" |
    while read -r id; do
      if xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable"; then echo "$id"; fi
    done
}

# Waits for a window with exactly this name; prints its id.
wait_for_window() {
  local name=$1 tenths=0 ids
  ids=$(windows_named "$name")
  while [ -z "$ids" ]; do
    [ "$tenths" -lt $((window_limit_seconds * 10)) ] ||
      fail "no window named '$name' after $window_limit_seconds s"
    is_running "$game_pid" || fail "the program ended before its window '$name' came up"
    sleep 0.1
    tenths=$((tenths + 1))
    ids=$(windows_named "$name")
  done
  [ "$(wc -l <<<"$ids")" -eq 1 ] || fail "more than one window named '$name': $ids"
  echo "$ids"
}

# Prints "x y width height" of a window on the screen.
window_geometry() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
  echo "$X $Y $WIDTH $HEIGHT"
}

press_key() {
  xdotool keydown "$1"
  sleep "$key_hold_seconds"
  xdotool keyup "$1"
}

# Holds Escape until the program has ended; sets exit_status.
quit_game() {
  xdotool keydown Escape
  wait_for_exit "$game_pid"
  xdotool keyup Escape
}

line_count() { grep -c '' "$1" || true; }
