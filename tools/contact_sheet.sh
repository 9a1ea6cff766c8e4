#!/usr/bin/env bash
# Lays every built picture (sprites, then textures) out on one labelled sheet, so the art can be
# reviewed together.   tools/contact_sheet.sh BUILD_DIR OUT.png
# Needs ImageMagick's `montage` (a review tool only; the build does not use it).
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR OUT.png" >&2
  exit 2
fi
assets="$1/assets"
out="$2"
if ! command -v montage >/dev/null; then
  echo "$0: ImageMagick's montage is not installed (apt-get install imagemagick)" >&2
  exit 1
fi
for d in Sprites Textures; do
  [ -d "$assets/$d" ] || { echo "$0: no $assets/$d: build the gloop_assets target first" >&2; exit 1; }
done

# Label with our own bundled font: ImageMagick's default font is often not installed.
font="$assets/Fonts/Comfortaa-Bold.ttf"
[ -f "$font" ] || font=/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
sheet() {  # sheet TITLE OUT FILES...
  local title=$1 dest=$2
  shift 2
  # -label must come before the files it names
  montage -font "$font" -background '#FFF4FA' -fill '#4A2B4F' -pointsize 13 -label '%t' "$@" \
    -geometry 150x150+6+14 -tile 10x -title "$title" "$dest"
}
mapfile -t sprites < <(ls "$assets"/Sprites/*.png | sort -V)
mapfile -t textures < <(ls "$assets"/Textures/*.png | sort -V)
sheet "Sprites (${#sprites[@]})" "$tmp/1.png" "${sprites[@]}"
sheet "Textures (${#textures[@]})" "$tmp/2.png" "${textures[@]}"
montage "$tmp/1.png" "$tmp/2.png" -tile 1x -geometry +0+10 -background '#FFF4FA' "$out"
echo "wrote $out"
