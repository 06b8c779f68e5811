# shellcheck shell=bash
# A fresh Xvfb display. Xvfb picks a free display number itself (-displayfd), so parallel runs
# never collide. -noreset: by default the server resets when its last client leaves, and the
# reset closes a connection still being set up; the program starting while a polling xwininfo
# left then found no display.

readonly xvfb_screen_size=1024x768x24
readonly xvfb_start_limit_tenths=100

# Starts a server; sets xvfb_pid and xvfb_display (":N"). Fails with the server's own words
# when it does not come up within 10 s.
start_xvfb() {
  local number_file tenths=0
  number_file=$(mktemp)
  Xvfb -noreset -displayfd 3 -screen 0 "$xvfb_screen_size" -nolisten tcp \
    3>"$number_file" 2>"$number_file.log" &
  xvfb_pid=$!
  until grep -q '^[0-9][0-9]*$' "$number_file"; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$tenths" -ge "$xvfb_start_limit_tenths" ]; then
      echo "Xvfb did not start:" >&2
      cat "$number_file.log" >&2
      kill "$xvfb_pid" 2>/dev/null || true
      rm -f "$number_file" "$number_file.log"
      return 1
    fi
    sleep 0.1
    tenths=$((tenths + 1))
  done
  xvfb_display=:$(cat "$number_file")
  rm -f "$number_file" "$number_file.log"
}

# Ends the server of this pid and waits until it has gone.
stop_xvfb() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
