#!/usr/bin/env bash
# Compares level screenshots drawn by two builds of the game, at the default window and at the
# canvas' own size: for each level and size it prints how many pixels differ by more than a
# small tolerance and leaves the two pictures side by side (before | after) to look at.
#
#   scripts/compare-screenshots.sh BEFORE_BINARY AFTER_BINARY OUT_DIR [LEVEL ...]
#
# Needs ImageMagick (compare, convert). Without levels, 20 are taken across the level order.
set -euo pipefail

if [[ $# -lt 3 ]]; then
  echo "usage: $0 BEFORE_BINARY AFTER_BINARY OUT_DIR [LEVEL ...]" >&2
  exit 2
fi
before=$1
after=$2
out=$3
shift 3
levels=("$@")
if [[ ${#levels[@]} -eq 0 ]]; then
  for n in 1 2 3 5 8 12 17 23 30 38 47 57 68 80 93 107 122 150 200 300; do levels+=("Level$n"); done
fi
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

printf '%-10s %-10s %10s %10s\n' level size differing pixels
for level in "${levels[@]}"; do
  for size in 540x960 1080x1920; do
    for build in before after; do
      binary=$before
      [[ $build == after ]] && binary=$after
      SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$binary" --level "$level" --window "$size" \
        --data-dir "$data/$build" --screenshot "$out/$level-$size-$build.png" >/dev/null 2>&1
    done
    # A channel difference above 4 % counts (edges may move by a rounding step).
    differing=$(compare -metric AE -fuzz 4% "$out/$level-$size-before.png" "$out/$level-$size-after.png" \
      "$out/$level-$size-diff.png" 2>&1 >/dev/null || true)
    convert "$out/$level-$size-before.png" "$out/$level-$size-after.png" +append "$out/$level-$size-side-by-side.png"
    w=${size%x*}
    h=${size#*x}
    printf '%-10s %-10s %10s %10s\n' "$level" "$size" "$differing" $((w * h))
  done
done
