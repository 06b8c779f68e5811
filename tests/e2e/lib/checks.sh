# shellcheck shell=bash
# Failing a test with a clear message, followed by the files that tell what the program did.

failure_notes=()

note_on_failure() { failure_notes+=("$@"); }

fail() {
  echo "FAIL: $*" >&2
  local file
  for file in "${failure_notes[@]}"; do
    [ -s "$file" ] || continue
    echo "--- $file" >&2
    cat "$file" >&2
  done
  exit 1
}

expect_equal() {
  local what=$1 expected=$2 actual=$3
  [ "$expected" = "$actual" ] || fail "$what: expected '$expected', got '$actual'"
}

# Runs a check that should fail, in a subshell of its own; fails when it passes.
expect_check_fails() {
  local what=$1
  shift
  local status=0
  set +e
  (
    set -e
    "$@"
  ) 2>>"$work/expected-failures.txt"
  status=$?
  set -e
  [ "$status" -ne 0 ] || fail "$what was not caught"
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }
