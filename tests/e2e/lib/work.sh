# shellcheck shell=bash
# The test's scratch folder: removed after a pass, kept after a failure for a look.

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

started_pids=()

any_running() {
  local pid
  for pid in "$@"; do ! kill -0 "$pid" 2>/dev/null || return 0; done
  return 1
}

# Ends the processes that the test started and that still run, with the children they started
# (SDL shows its message box from a child process, which outlives a killed parent). SDL turns
# SIGTERM into a quit request, which a program stuck elsewhere never reads: SIGKILL follows.
end_started_processes() {
  local pid child tenths targets=()
  for pid in "${started_pids[@]}"; do
    targets+=("$pid")
    # Each child's id, word by word.
    # shellcheck disable=SC2013
    for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null || true); do targets+=("$child"); done
  done
  [ "${#targets[@]}" -gt 0 ] || return 0
  kill "${targets[@]}" 2>/dev/null || true
  for ((tenths = 0; tenths < 20; tenths++)); do
    any_running "${targets[@]}" || return 0
    sleep 0.1
  done
  kill -KILL "${targets[@]}" 2>/dev/null || true
}

end_test() {
  local status=$?
  end_started_processes
  if [ "$status" -eq 0 ]; then
    rm -rf "$work"
  else
    echo "kept for a look: $work" >&2
  fi
}

# A process that has ended and been waited for: its id may be reused, so it is not to be ended.
forget_process() {
  local pid kept=()
  for pid in "${started_pids[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
  started_pids=("${kept[@]}")
}

make_work_folder() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/tano-e2e.XXXXXX")
  trap end_test EXIT
}
