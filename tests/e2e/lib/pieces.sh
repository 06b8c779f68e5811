# shellcheck shell=bash
# The game's pictures, cut from its three sheets at the places where the game cuts them:
# tile0..7 (16 x 16), label0..5 (captions, 107 x 23), label6..9 (banners, 211 x 30) and
# digit0..9 (21 x 23). Each piece comes with its alpha, for composing screens, and flattened
# over black, for recognising it where it was drawn on black.

declare -A piece_by_signature=()

# Cuts one sheet: a name prefix, then "index x y width height" for each piece.
cut_sheet() {
  local sheet=$1 prefix=$2
  shift 2
  local args=() index x y width height
  while [ $# -gt 0 ]; do
    read -r index x y width height <<<"$1"
    shift
    args+=(\( mpr:sheet -crop "${width}x${height}+${x}+${y}" +repage
      -write "$pieces/$prefix$index.png"
      -background black -alpha remove -alpha off -write "$pieces/$prefix$index.flat.png"
      +delete \))
  done
  convert "$sheet" -write mpr:sheet "${args[@]}" null: ||
    fail "cannot cut the pictures out of $sheet"
}

# Cuts every piece out of the sheets in the folder into $work/pieces, and learns their looks.
cut_pieces() {
  local sheets=$1 k specs
  pieces=$work/pieces
  mkdir -p "$pieces"
  specs=()
  for k in 0 1 2 3 4 5 6 7; do specs+=("$k $((16 * k)) 0 16 16"); done
  cut_sheet "$sheets/tanotano00.dat" tile "${specs[@]}"
  specs=()
  for k in 0 1 2 3 4 5; do specs+=("$k 0 $((23 * k)) 107 23"); done
  for k in 0 1 2 3; do specs+=("$((6 + k)) 107 $((30 * k)) 211 30"); done
  cut_sheet "$sheets/tanotano01.dat" label "${specs[@]}"
  specs=()
  for k in 0 1 2 3 4 5 6 7 8 9; do specs+=("$k $((21 * k)) 0 21 23"); done
  cut_sheet "$sheets/tanotano02.dat" digit "${specs[@]}"
  convert -size 16x16 xc:black "$pieces/black.flat.png"
  convert -size 21x23 xc:black "$pieces/blank.flat.png"
  learn_looks "$pieces"/tile?.flat.png "$pieces"/digit?.flat.png \
    "$pieces/black.flat.png" "$pieces/blank.flat.png"
  # The figure's pixels left out as pure black, through which what lies under it shows.
  figure_see_through=$(convert "$pieces/tile3.flat.png" -fill white +opaque black \
    -format '%[fx:round(w * h * (1 - mean))]' info:)
}

learn_looks() {
  local name signature
  while read -r name signature; do
    [ -z "${piece_by_signature[$signature]:-}" ] ||
      fail "the pieces ${piece_by_signature[$signature]} and $name look alike"
    piece_by_signature[$signature]=$name
  done < <(identify -format '%t %#\n' "$@" | sed 's/\.flat / /')
}

# The name of the piece that looks like this signature, or "?".
piece_named() { echo "${piece_by_signature[$1]:-?}"; }
