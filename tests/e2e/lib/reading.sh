# shellcheck shell=bash
# Reading the game's window: screenshots, the pieces seen in the field's cells and the column's
# numbers (recognised by their looks over black), and the figure's place.

screenshot() {
  local window=$1 out=$2
  import -window "$window" "$out" 2>/dev/null || fail "cannot take a screenshot of window $window"
  local size
  size=$(identify -format '%wx%h' "$out")
  expect_equal "size of the screenshot $out" "$screen_size" "$size"
}

# Every 16 x 16 cell of the 448 x 448 field, "x y piece" a line, the piece "?" where the cell
# shows none of the tiles drawn alone over black.
field_cells() {
  local x y signature
  convert "$1" -crop 448x448+0+0 +repage -crop 16x16 -format '%X %Y %#\n' info: |
    while read -r x y signature; do
      echo "${x#+} ${y#+} ${piece_by_signature[$signature]:-?}"
    done
}

# The piece seen in one cell, by its top-left corner.
cell_piece() {
  local shot=$1 x=$2 y=$3
  piece_named "$(convert "$shot" -crop "16x16+$x+$y" +repage -format '%#' info:)"
}

# The number shown in the column: the last `count` digit places at row y.
read_number() {
  local shot=$1 count=$2 y=$3 args=() k digits="" name
  for ((k = count - 1; k >= 0; k--)); do
    args+=(\( -clone 0 -crop "21x23+$((545 - 21 * k))+$y" +repage \))
  done
  while read -r name; do
    [[ $name == digit? ]] || fail "the column shows no digit in row $y of $shot (found '$name')"
    digits+=${name#digit}
  done < <(convert "$shot" "${args[@]}" -delete 0 -format '%#\n' info: |
    while read -r signature; do echo "${piece_by_signature[$signature]:-?}"; done)
  echo $((10#$digits))
}

# Where the figure is within the area of the screenshot given by its top-left corner and size:
# "x y", the place where its picture fits best. Other pictures under it make the fit less than
# perfect, not wrong; but the figure's own pixels must all be seen.
figure_place() {
  local shot=$1 left=$2 top=$3 width=$4 height=$5 result
  convert "$shot" -crop "${width}x$height+$left+$top" +repage "$shot.area.png"
  result=$(compare -metric AE -dissimilarity-threshold 256 -subimage-search "$shot.area.png" "$pieces/tile3.flat.png" null: 2>&1) || true
  [[ $result =~ ^([0-9]+)\ @\ ([0-9]+),([0-9]+)$ ]] && ((BASH_REMATCH[1] <= figure_see_through)) ||
    fail "no figure in the area ${width}x$height+$left+$top of $shot ($result)"
  echo "$((left + BASH_REMATCH[2])) $((top + BASH_REMATCH[3]))"
}

# The row of the figure in its column (x 80), from y 80 down to the ring.
figure_row() {
  local y
  read -r _ y <<<"$(figure_place "$1" "$figure_x" 80 16 368)"
  echo "$y"
}

# Waits until the window shows the expected picture; fails with the last difference.
wait_for_screen() {
  local what=$1 window=$2 expected=$3 shot=$4 limit=${5:-10}
  local deadline=$((SECONDS + limit))
  screenshot "$window" "$shot"
  while [ "$(differing_pixels "$expected" "$shot")" != 0 ]; do
    [ "$SECONDS" -lt "$deadline" ] || expect_same_picture "$what, after $limit s" "$expected" "$shot"
    sleep 0.1
    screenshot "$window" "$shot"
  done
}

# Waits until a cell of the field shows the piece; sets cell_seen_ms to the moment it was seen.
wait_for_cell() {
  local window=$1 x=$2 y=$3 piece=$4 shot=$5 limit=$6
  local deadline=$((SECONDS + limit))
  screenshot "$window" "$shot"
  until [ "$(cell_piece "$shot" "$x" "$y")" = "$piece" ]; do
    [ "$SECONDS" -lt "$deadline" ] ||
      fail "cell ($x, $y) shows '$(cell_piece "$shot" "$x" "$y")', not $piece, after $limit s (see $shot)"
    sleep 0.1
    screenshot "$window" "$shot"
  done
  cell_seen_ms=$(now_ms)
}
