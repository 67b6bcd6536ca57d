#!/usr/bin/env bash
# Makes the worked-grid map's two built-in pictures, resources/map/IMAGE1.bmp
# (shaded relief) and IMAGE2.bmp (country borders on a plain background):
# 721 x 361 pixels, one pixel per half degree, longitude -180 at the left edge,
# latitude +90 at the top, uncompressed 24-bit BMP. The last column repeats the
# first (longitude +180 is -180) and the last row repeats the one above it.
#
# Only remaking the pictures needs this; building Orvanta does not. Debian
# packages, all freely licensed (see resources/map/README.md):
#   xplanet-images   NASA's Blue Marble relief image (earth.jpg)
#   gmt, gmt-gshhg-low   coastlines, lakes and national borders (GSHHG)
#   ghostscript, imagemagick   GMT's PNG output; scaling, colours, BMP writing
#   apt-get install --no-install-recommends xplanet-images gmt gmt-gshhg-low ghostscript imagemagick
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../../resources/map}
earth=/usr/share/xplanet/images/earth.jpg
for tool in gmt convert; do
  command -v "$tool" >/dev/null || { echo "make-map-images: $tool is missing (see the packages above)" >&2; exit 1; }
done
[ -f "$earth" ] || { echo "make-map-images: $earth is missing (package xplanet-images)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# GMT draws the whole world at four times the size (2880 x 1440), so that scaling
# down to 720 x 360 smooths its lines; 7.2 inches at 400 dots per inch.
region=-R-180/180/-90/90
frame=-JX7.2i/3.6i
gmt_png() { # name, then the coast options
  local name=$1
  shift
  gmt begin "$name" png E400
  gmt set MAP_FRAME_PEN 0p PS_PAGE_COLOR white
  gmt coast "$region" "$frame" "$@"
  gmt end
  convert "$name.png" -gravity center -crop 2880x1440+0+0 +repage -filter Lanczos -resize 720x360\! "$name-720.png"
}

# 720 x 360 to 721 x 361: the first column again on the right, the last row again below.
widen() { # in, out
  convert "$1" \( "$1" -crop 1x360+0+0 +repage \) +append "$work/w.png"
  convert "$work/w.png" \( "$work/w.png" -crop 721x1+0+359 +repage \) -append \
    -alpha off -type TrueColor -units PixelsPerInch -density 96 "BMP3:$2"
}

# IMAGE1: the Blue Marble's land (its shading is the relief) over a lighter sea,
# whose texture is the image's own sea floor, so that the black grid and labels
# read everywhere. The land mask (lakes are water) comes from GSHHG.
gmt_png mask -Di -A0 -Gwhite -Sblack -Cblack
convert mask-720.png -colorspace gray mask-gray.png
convert "$earth" -filter Lanczos -resize 720x360\! earth.png
convert earth.png -modulate 108,92 -level 0%,92%,1.1 land.png
convert earth.png -colorspace gray -level 0%,28% +level 72%,100% -colorspace sRGB \
  \( -size 720x360 xc:"rgb(112,156,206)" \) -compose multiply -composite sea.png
convert sea.png land.png mask-gray.png -compose over -composite relief.png
widen relief.png "$out/IMAGE1.bmp"

# IMAGE2: plain land and sea, coastlines, lakes and national borders.
gmt_png political -Di -A1000 -G250/244/228 -S196/222/242 -C196/222/242 \
  -W1/0.45p,70/95/120 -W2/0.3p,70/95/120 -N1/0.55p,150/80/80
widen political-720.png "$out/IMAGE2.bmp"

echo "wrote $out/IMAGE1.bmp and $out/IMAGE2.bmp"
