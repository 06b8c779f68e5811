# shellcheck shell=bash
# A screen of the first stage of a game in play: the normal ring and blocks, four items on free
# cells of the field, the figure in its column and the display column showing stage 01. The items
# are found in the cells; a cell under the figure can hide an item (taken or not), so every
# possible filling of those cells is tried, and the screen must match one pixel for pixel.

readonly items_in_stage=4
readonly item_pieces=(tile4 tile5 tile6 tile7)
readonly taken_item=tile0
readonly item_reach=14

is_inside_ring() { (($1 >= 16 && $1 <= 416 && $2 >= 16 && $2 <= 416)); }

is_block_cell() {
  local cell
  for cell in "${block_cells[@]}"; do [ "$cell" != "$1 $2" ] || return 0; done
  return 1
}

is_under_figure() { (($1 == figure_x && $2 + 15 >= play_figure_y && $2 <= play_figure_y + 15)); }

# The figure moves down its column from y 80 and takes every item whose centre it comes within
# reach of: so only those items can be taken.
is_on_figure_path() { (($1 == figure_x && $2 >= 80 && $2 < play_figure_y + item_reach)); }

# The candidate items: exactly four, no item picture twice, taken ones on the figure's path.
items_are_possible() {
  [ "${#candidate_items[@]}" -eq "$items_in_stage" ] || return 1
  local item piece x y seen=" "
  for item in "${candidate_items[@]}"; do
    read -r piece x y <<<"$item"
    if [ "$piece" = "$taken_item" ]; then
      is_on_figure_path "$x" "$y" || return 1
    else
      [[ $seen != *" $piece "* ]] || return 1
      seen+="$piece "
    fi
  done
}

taken_count() {
  local item count=0
  for item in "${candidate_items[@]}"; do [[ $item != "$taken_item "* ]] || count=$((count + 1)); done
  echo "$count"
}

# Every way of filling the cells given ("x y" each) with nothing, a taken item or an item:
# one filling a line, its items ("piece x y") separated by ";".
hidden_fillings() {
  [ $# -gt 0 ] || {
    echo ""
    return
  }
  local cell=$1 piece rest
  shift
  while IFS= read -r rest; do
    for piece in none "$taken_item" "${item_pieces[@]}"; do
      if [ "$piece" = none ]; then echo "$rest"; else echo "${rest:+$rest;}$piece $cell"; fi
    done
  done < <(hidden_fillings "$@")
}

use_filling() {
  local hidden=()
  candidate_items=("${found_items[@]}")
  [ -z "$1" ] || IFS=';' read -ra hidden <<<"$1"
  candidate_items+=("${hidden[@]}")
}

# The look of the figure's 16 x 32 surroundings that the candidate items would give.
surroundings_args() {
  local top=$1 item piece x y
  printf '%s\n' "(" -size 16x32 xc:black
  for item in "${candidate_items[@]}"; do
    read -r piece x y <<<"$item"
    ((x == figure_x && y >= top && y < top + 32)) || continue
    printf "%s\n" "$pieces/$piece.png" -geometry "+0+$((y - top))" -composite
  done
  printf '%s\n' "$pieces/tile3.png" -geometry "+0+$((play_figure_y - top))" -composite -alpha off -depth 8 ")"
}

# The possible fillings whose look around the figure matches the screenshot, one a line.
matching_fillings() {
  local shot=$1 top=$((play_figure_y / 16 * 16)) filling args=() fillings=() wanted signature
  while IFS= read -r filling; do
    use_filling "$filling"
    items_are_possible || continue
    fillings+=("$filling")
    mapfile -t -O "${#args[@]}" args < <(surroundings_args "$top")
  done < <(hidden_fillings "${covered_cells[@]}")
  [ "${#fillings[@]}" -gt 0 ] || return 0
  wanted=$(convert "$shot" -crop "16x32+$figure_x+$top" +repage -format '%#' info:)
  local index=0
  while read -r signature; do
    [ "$signature" != "$wanted" ] || echo "${fillings[index]}"
    index=$((index + 1))
  done < <(convert "${args[@]}" -format '%#\n' info:)
}

# The draws of the screen that the candidate items make.
play_screen_draws() {
  local high=$1 score
  score=$((10 * $(taken_count)))
  column_draws $((score > high ? score : high)) 1 "$score" "$play_seconds"
  wall_draws 1
  printf "%s\n" "${candidate_items[@]}"
  figure_draw "$play_figure_y"
}

# Checks a screenshot as a screen of play of the first stage, with the high score loaded at the
# start. Sets play_figure_y, play_seconds, play_score and play_items ("piece x y" each).
check_play_screen() {
  local shot=$1 high=$2 x y piece filling
  play_figure_y=$(figure_row "$shot")
  play_seconds=$(read_number "$shot" 2 360)
  found_items=()
  covered_cells=()
  while read -r x y piece; do
    if ! is_inside_ring "$x" "$y" || is_block_cell "$x" "$y"; then continue; fi
    if is_under_figure "$x" "$y"; then
      covered_cells+=("$x $y")
      continue
    fi
    case $piece in
      black) ;;
      "$taken_item" | tile[4-7]) found_items+=("$piece $x $y") ;;
      *) fail "cell ($x, $y) of $shot shows '$piece', neither an item nor an empty cell" ;;
    esac
  done < <(field_cells "$shot")
  while IFS= read -r filling; do
    use_filling "$filling"
    if [ "$(play_screen_draws "$high" | compose_and_compare "$shot.expected.png" "$shot")" = 0 ]; then
      play_items=("${candidate_items[@]}")
      play_score=$((10 * $(taken_count)))
      return 0
    fi
  done < <(matching_fillings "$shot")
  use_filling ""
  play_screen_draws "$high" |
    expect_screen "screen of play (figure at y $play_figure_y, items: ${found_items[*]})" "$shot"
  fail "screen of play $shot: the items seen (${found_items[*]}) are not four different ones"
}
