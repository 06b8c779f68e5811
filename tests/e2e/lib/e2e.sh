# shellcheck shell=bash
# Everything the tests of the whole program use.

e2e_lib=$(dirname "${BASH_SOURCE[0]}")
source "$e2e_lib/game.sh"
source "$e2e_lib/score_record.sh"
source "$e2e_lib/pieces.sh"
source "$e2e_lib/screens.sh"
source "$e2e_lib/reading.sh"
source "$e2e_lib/play_screen.sh"
source "$e2e_lib/stage_start.sh"
