#!/usr/bin/env bash
# Renders the bundle icons from icons/app_icon.svg. The results are committed; run this again
# only when the drawing changes. Needs gdk-pixbuf's SVG loader (present with WebKitGTK),
# ImageMagick and python3.
set -euo pipefail
cd "$(dirname "$0")/../.."
icons=icons
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The view box is nearly square; centre it on a square of the drawing's white background.
gdk-pixbuf-thumbnailer -s 1024 "$icons/app_icon.svg" "$work/drawing.png"
convert "$work/drawing.png" -background white -gravity center -extent 1024x1024 "$work/master.png"

render() { # size output
  convert "$work/master.png" -filter Lanczos -resize "$1x$1" -strip "PNG32:$2"
}

render 32 "$icons/32x32.png"
render 128 "$icons/128x128.png"
render 256 "$icons/128x128@2x.png"

# The Windows icon group: six 32-bit images of 32, 16, 24, 48, 64 and 256 pixels, in that order.
ico_parts=()
for size in 32 16 24 48 64 256; do
  render "$size" "$work/ico-$size.png"
  ico_parts+=("$work/ico-$size.png")
done
convert "${ico_parts[@]}" "$icons/icon.ico"

for size in 16 32 64 128 256 512 1024; do
  render "$size" "$work/icns-$size.png"
done
python3 tools/icons/write_icns.py "$icons/icon.icns" "$work"
