# shellcheck shell=bash
# The game's screens as lists of draws, one "piece x y" a line in drawing order, and the
# pictures composed from them: every piece over a black 576 x 448 window, with its alpha.

readonly screen_size=576x448
readonly block_cells=("128 208" "128 224" "304 208" "304 224")
readonly figure_x=80

title_draws() {
  printf '%s\n' "label0 178 100" "label0 274 100" "label5 228 150" "label9 182 290" \
    "label8 182 340"
}

# The last `count` decimal digits of a value, the units at x 545.
number_draws() {
  local count=$1 value=$2 y=$3 k
  for ((k = count - 1; k >= 0; k--)); do
    echo "digit$((value / 10 ** k % 10)) $((545 - 21 * k)) $y"
  done
}

column_draws() {
  local high=$1 stage=$2 score=$3 seconds=$4
  printf '%s\n' "label0 450 10" "label0 460 35" "label1 460 90" "label2 460 120" \
    "label3 460 190" "label2 460 260" "label4 460 330" "label5 460 410"
  number_draws 5 "$high" 150
  number_draws 2 "$stage" 220
  number_draws 5 "$score" 290
  number_draws 2 "$seconds" 360
}

# The ring and the blocks of the first stage's layout, in one tile (1 normal, 2 crashed).
wall_draws() {
  local tile=$1 offset cell
  for ((offset = 0; offset < 448; offset += 16)); do
    printf 'tile%s %s %s\n' "$tile" "$offset" 0 "$tile" "$offset" 432 "$tile" 0 "$offset" \
      "$tile" 432 "$offset"
  done
  for cell in "${block_cells[@]}"; do echo "tile$tile $cell"; done
}

figure_draw() { echo "tile3 $figure_x $1"; }

# The banner of a result screen (6 failed, 7 cleared) and the prompt.
result_draws() { printf '%s\n' "label$1 118 300" "label8 118 350"; }

# The arguments that compose the draws read from standard input, one a line.
compose_args() {
  local piece x y
  printf "%s\n" -size "$screen_size" xc:black
  while read -r piece x y; do
    printf "%s\n" "$pieces/$piece.png" -geometry "+$x+$y" -composite
  done
  printf "%s\n" -alpha off
}

# Composes the draws read from standard input into a picture.
compose_screen() {
  local args
  mapfile -t args < <(compose_args)
  convert "${args[@]}" "$1" || fail "cannot compose $1"
}

# Composes the draws read from standard input into `expected` and prints how many of its pixels
# differ from `actual`.
compose_and_compare() {
  local expected=$1 actual=$2 args count
  mapfile -t args < <(compose_args)
  count=$(convert "${args[@]}" -write "$expected" "$actual" -metric AE -compare \
    -format "%[distortion]" info:) || fail "cannot compose $expected and compare it with $actual"
  echo "$count"
}

# How many pixels of two pictures differ.
differing_pixels() {
  local count status=0
  count=$(compare -metric AE "$1" "$2" null: 2>&1) || status=$?
  [ "$status" -le 1 ] || fail "cannot compare $1 with $2: $count"
  echo "$count"
}

report_difference() {
  local what=$1 expected=$2 actual=$3 count=$4
  if [ "$count" != 0 ]; then
    compare "$expected" "$actual" "$actual.diff.png" 2>/dev/null || true
    fail "$what: $count pixels differ from the expected picture $expected (got $actual, marked in $actual.diff.png)"
  fi
}

expect_same_picture() { report_difference "$1" "$2" "$3" "$(differing_pixels "$2" "$3")"; }

# Checks the screenshot against the screen of the draws read from standard input.
expect_screen() {
  local what=$1 actual=$2
  report_difference "$what" "$actual.expected.png" "$actual" "$(compose_and_compare "$actual.expected.png" "$actual")"
}
