# shellcheck shell=bash
# Starting the first stage from the title with S, and what must hold of its first screens.

readonly frame_ms=16
# Left alone, the figure moves down 1 pixel a frame from y 80 and crashes once its y passes 417:
# in frame 338.
readonly crash_y=417
readonly frames_to_crash=338

# Presses S on the screen in the window and checks the screen of play that follows, as the first
# stage of a game with the high score given. Sets what check_play_screen sets.
start_and_check_stage() {
  local window=$1 high=$2 shot=$3 pressed elapsed
  pressed=$(now_ms)
  press_key s
  screenshot "$window" "$shot"
  elapsed=$(($(now_ms) - pressed))
  check_play_screen "$shot" "$high"
  # The figure moves 1 pixel a frame from y 80, and a frame lasts 16 ms or more.
  ((play_figure_y > 80 && play_figure_y <= 80 + elapsed / frame_ms + 1)) ||
    fail "figure at y $play_figure_y, $elapsed ms after S: not 1 pixel a frame from y 80"
  ((play_seconds <= 60 && play_seconds >= 60 - elapsed / 1000)) ||
    fail "$play_seconds seconds left, $elapsed ms after S: not counting down from 60"
}

# The high score that the file must hold after the stage has run on for a while: the one at
# the start raised by the items in the figure's column below it, all or some of them taken.
possible_high_scores() {
  local high=$1 item x y path=0 taken
  for item in "${play_items[@]}"; do
    read -r _ x y <<<"$item"
    ((x != figure_x || y < 80)) || path=$((path + 1))
  done
  for ((taken = play_score / 10; taken <= path; taken++)); do
    echo $((10 * taken > high ? 10 * taken : high))
  done | sort -un
}

# Escape ends the program with status 0 and the file holds one of the high scores given.
quit_and_check_file() {
  local folder=$1 highs=$2 high
  quit_game
  expect_equal "exit status after Escape" 0 "$exit_status"
  for high in $highs; do
    [ "$(file_hex "$folder/tanotano20.dat")" != "$(record_hex "$high" 0 0 60)" ] || return 0
  done
  fail "the high-score file holds $(file_hex "$folder/tanotano20.dat"), not a record of high $highs, 0, 0, 60"
}
