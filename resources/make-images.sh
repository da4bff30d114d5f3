#!/usr/bin/env bash
# Draws the program's pictures with ImageMagick: the splash picture, the main window's button
# glyphs and the program icon. The results are committed, so the build never runs this; run it
# again after changing a drawing.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
out="$here/images"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$out"

# No dates or tool names in the files, so that the same drawing gives the same bytes.
png_opts=(-depth 8 -strip -define png:exclude-chunks=date,time)

# --- The splash picture: a stage in a spotlight ------------------------------------------------
# Drawn at twice its size and scaled down, which smooths the edges.
W=368
H=532

# Back wall: dark blue-violet, lighter where the spotlight falls.
convert -size ${W}x${H} gradient:'#07071a'-'#2a1038' "$tmp/wall.png"
convert -size ${W}x${H} xc:none -fill 'rgba(255,236,190,0.16)' \
    -draw "ellipse 184,330 120,190 0,360" -blur 0x30 "$tmp/glow.png"

# Floor boards in perspective, converging on a point behind the wall.
convert -size ${W}x${H} gradient:'#3a1e0c'-'#9a6233' "$tmp/floorfill.png"
draw_args=()
for x in -620 -480 -340 -200 -60 80 220 360 500 640 780 920; do
    draw_args+=(-draw "line 184,230 $x,532")
done
convert "$tmp/floorfill.png" -stroke '#2a1406' -strokewidth 2 -fill none "${draw_args[@]}" \
    -draw "line 0,438 368,438" -draw "line 0,474 368,474" -draw "line 0,516 368,516" \
    "$tmp/floorlines.png"
convert -size ${W}x${H} xc:black -fill white -draw "rectangle 0,404 368,532" "$tmp/floormask.png"
convert "$tmp/wall.png" "$tmp/glow.png" -composite \
    "$tmp/floorlines.png" "$tmp/floormask.png" -composite "$tmp/stage.png"
# The stage's front edge.
convert "$tmp/stage.png" -fill '#2a1406' -draw "rectangle 0,402 368,406" \
    -fill '#c89050' -draw "rectangle 0,400 368,402" "$tmp/stage.png"

# The spotlight: a soft cone from above and a bright pool on the boards.
convert -size ${W}x${H} xc:none -fill 'rgba(255,238,170,0.36)' \
    -draw "polygon 150,0 218,0 300,452 68,452" -blur 0x6 "$tmp/cone.png"
convert -size ${W}x${H} xc:none -fill 'rgba(255,242,190,0.80)' \
    -draw "ellipse 184,450 118,30 0,360" -blur 0x8 "$tmp/pool.png"
convert "$tmp/stage.png" "$tmp/cone.png" -composite "$tmp/pool.png" -composite "$tmp/stage.png"

# The microphone on its stand, with a shadow on the floor.
convert "$tmp/stage.png" \
    -fill 'rgba(40,20,5,0.55)' -draw "ellipse 206,462 44,9 0,360" \
    -fill '#222226' -draw "ellipse 184,452 38,9 0,360" \
    -fill '#5a5a62' -draw "ellipse 184,449 34,7 0,360" \
    -fill '#8e8e98' -draw "rectangle 181,300 187,450" \
    -fill '#d8d8e0' -draw "rectangle 182,300 183,450" \
    -fill '#3a3a40' -draw "rectangle 178,380 190,388" \
    -fill '#303036' -draw "roundrectangle 172,262 196,304 6,6" \
    -fill '#6a6a74' -draw "ellipse 184,236 22,32 0,360" \
    -fill '#b8b8c4' -draw "ellipse 184,234 19,29 0,360" \
    -stroke '#6a6a74' -strokewidth 2 \
    -draw "line 168,222 200,222" -draw "line 166,234 202,234" -draw "line 168,246 200,246" \
    -draw "line 176,208 176,260" -draw "line 184,205 184,263" -draw "line 192,208 192,260" \
    -stroke none -fill 'rgba(255,255,255,0.75)' -draw "ellipse 176,222 5,10 0,360" \
    -fill '#c8a040' -draw "rectangle 163,264 205,270" \
    "$tmp/stage.png"

# A few stars glinting on the back wall.
convert "$tmp/stage.png" -fill '#ffe080' \
    -draw "polygon 110,120 114,132 126,134 116,140 120,152 110,144 100,152 104,140 94,134 106,132" \
    -draw "polygon 262,96 265,105 274,106 267,111 270,120 262,114 254,120 257,111 250,106 259,105" \
    -draw "polygon 290,190 292,196 298,197 293,200 295,206 290,202 285,206 287,200 282,197 288,196" \
    -draw "polygon 80,220 82,226 88,227 83,230 85,236 80,232 75,236 77,230 72,227 78,226" \
    "$tmp/stage.png"

# Curtains: red velvet folds, drawn once and cut to a tied-back shape on either side.
convert -size ${W}x${H} xc: -fx \
    'fold=0.55+0.45*cos(i*0.26); fold*0.6+0.25' \
    -channel G -fx 'u.r*0.10' -channel B -fx 'u.r*0.12' +channel "$tmp/velvet.png"
convert -size ${W}x${H} xc:black -fill white \
    -draw "path 'M 0,0 L 112,0 C 104,120 70,250 52,318 C 60,360 74,420 88,532 L 0,532 Z'" \
    -draw "path 'M 368,0 L 256,0 C 264,120 298,250 316,318 C 308,360 294,420 280,532 L 368,532 Z'" \
    -blur 0x0.7 "$tmp/curtainmask.png"
convert "$tmp/stage.png" "$tmp/velvet.png" "$tmp/curtainmask.png" -composite \
    -fill '#d8a838' -stroke '#8a6010' -strokewidth 2 \
    -draw "roundrectangle 30,308 70,326 6,6" \
    -draw "roundrectangle 298,308 338,326 6,6" \
    "$tmp/stage.png"

# The pelmet across the top: a swagged border with a gold fringe.
pelmet_args=()
trim_args=()
for cx in 23 69 115 161 207 253 299 345; do
    pelmet_args+=(-draw "ellipse $cx,46 24,16 0,180")
    trim_args+=(-draw "ellipse $cx,46 24,16 0,180")
done
convert -size ${W}x${H} xc:black -fill white -draw "rectangle 0,0 368,46" "${pelmet_args[@]}" \
    "$tmp/pelmetmask.png"
convert -size ${W}x${H} gradient:'#b01818'-'#5a0606' "$tmp/pelmetfill.png"
convert "$tmp/stage.png" "$tmp/pelmetfill.png" "$tmp/pelmetmask.png" -composite \
    -fill none -stroke '#e8b840' -strokewidth 4 "${trim_args[@]}" \
    -stroke '#e8b840' -strokewidth 3 -draw "line 0,20 368,20" \
    "$tmp/stage.png"

convert "$tmp/stage.png" -filter Lanczos -resize 184x266! -strip -quality 90 \
    -sampling-factor 2x2 -interlace JPEG "$out/splash.jpg"

# --- Button glyphs: small, crisp, for a light button face ---------------------------------------
# Calculate: a pocket calculator.
convert -size 16x16 xc:none +antialias \
    -fill '#c8ccd4' -stroke '#3c4048' -draw "rectangle 2,0 13,15" \
    -stroke none -fill '#b4e0a8' -draw "rectangle 4,2 11,5" \
    -fill '#2e5a28' -draw "rectangle 7,3 7,4" -draw "rectangle 10,3 10,4" \
    -fill '#3c4048' \
    -draw "rectangle 4,7 5,8" -draw "rectangle 7,7 8,8" \
    -draw "rectangle 4,10 5,11" -draw "rectangle 7,10 8,11" \
    -draw "rectangle 4,13 5,13" -draw "rectangle 7,13 8,13" \
    -fill '#d04020' -draw "rectangle 10,7 11,8" -draw "rectangle 10,10 11,13" \
    "${png_opts[@]}" "$out/calculate.png"

# Copy: two sheets of paper, the front one with lines of text.
convert -size 16x16 xc:none +antialias \
    -fill '#ffffff' -stroke '#70788a' -draw "rectangle 1,1 9,11" \
    -stroke none -fill '#9aa2b4' -draw "rectangle 3,3 7,3" -draw "rectangle 3,5 7,5" \
    -fill '#ffffff' -stroke '#1e3c8c' -draw "rectangle 6,4 14,15" \
    -stroke none -fill '#3c64c8' \
    -draw "rectangle 8,6 12,6" -draw "rectangle 8,8 12,8" \
    -draw "rectangle 8,10 12,10" -draw "rectangle 8,12 11,12" \
    "${png_opts[@]}" "$out/copy.png"

# About: an information sign; the disc is drawn large and scaled for a smooth edge, the letter
# is set pixel by pixel to stay sharp.
convert -size 64x64 xc:none \
    -fill '#1e4fb4' -stroke '#0e2a6a' -strokewidth 3 -draw "circle 32,32 32,3" \
    -filter Box -resize 16x16 +antialias -stroke none -fill white \
    -draw "rectangle 7,3 8,4" -draw "rectangle 6,6 8,7" -draw "rectangle 7,8 8,11" \
    -draw "rectangle 6,12 9,12" \
    "${png_opts[@]}" "$out/about.png"

# Help: a question mark in a yellow disc, then the same glyph greyed for a disabled button,
# side by side (normal, disabled).
convert -size 72x72 xc:none \
    -fill '#f6c830' -stroke '#9a6c00' -strokewidth 4 -draw "circle 36,36 36,4" \
    -filter Box -resize 18x18 +antialias -stroke none -fill '#1e3c8c' \
    -draw "rectangle 7,3 10,4" -draw "rectangle 5,4 6,6" -draw "rectangle 11,4 12,7" \
    -draw "rectangle 10,7 11,8" -draw "rectangle 8,8 10,9" -draw "rectangle 8,10 9,10" \
    -draw "rectangle 8,12 9,13" \
    "$tmp/help.png"
convert "$tmp/help.png" -colorspace Gray -channel RGB -level -60%,120% +channel \
    "$tmp/help-disabled.png"
convert "$tmp/help.png" "$tmp/help-disabled.png" +append "${png_opts[@]}" "$out/help.png"

# --- The program icon: the stage, on a rounded tile -------------------------------------------
convert -size 256x256 xc:none -fill white -draw "roundrectangle 8,8 247,247 40,40" \
    "$tmp/tilemask.png"
convert "$tmp/stage.png" -crop 368x368+0+126 +repage -resize 256x256! "$tmp/tilepic.png"
convert "$tmp/tilepic.png" "$tmp/tilemask.png" -alpha off -compose CopyOpacity -composite \
    -fill none -stroke '#5a0606' -strokewidth 4 -draw "roundrectangle 9,9 246,246 40,40" \
    "${png_opts[@]}" "$out/varnaby.png"
