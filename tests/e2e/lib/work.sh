# shellcheck shell=bash
# The test's scratch folder: removed after a pass, kept after a failure for a look.

source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"

started_pids=()

end_test() {
  local status=$?
  local pid child
  for pid in "${started_pids[@]}"; do
    # SDL shows its message box from a child process, which outlives a killed parent.
    for child in $(cat /proc/"$pid"/task/*/children 2>/dev/null || true); do
      kill "$child" 2>/dev/null || true
    done
    kill "$pid" 2>/dev/null || true
  done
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
