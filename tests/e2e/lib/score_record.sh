# shellcheck shell=bash
# The high-score file: four little-endian signed 32-bit integers (high, score, level, seconds).

# The bytes of a record as hexadecimal pairs, "f4 01 00 00 ...".
record_hex() {
  local value pairs=()
  for value in "$@"; do
    pairs+=("$(printf '%02x %02x %02x %02x' $((value & 255)) $((value >> 8 & 255)) \
      $((value >> 16 & 255)) $((value >> 24 & 255)))")
  done
  echo "${pairs[*]}"
}

# Writes the bytes given as hexadecimal pairs (none for an empty file).
write_hex() {
  local file=$1 hex=$2 escaped="" pair
  for pair in $hex; do escaped+="\\x$pair"; done
  printf '%b' "$escaped" >"$file"
}

file_hex() {
  local bytes
  read -r -d "" -a bytes < <(od -An -v -tx1 "$1") || true
  echo "${bytes[*]}"
}

expect_file_hex() {
  local what=$1 file=$2 expected=$3
  [ -f "$file" ] || fail "$what: $file is missing"
  expect_equal "$what: bytes of $(basename "$file")" "$expected" "$(file_hex "$file")"
}
