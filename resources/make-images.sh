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
# The large sizes show the splash picture's stage; the window icon takes the sizes 16 to 64.
mkdir -p "$out/icons"
stage_icon() { # SIZE FILE
    local s=$1 m=$(($1 / 32)) r=$(($1 * 5 / 32)) w=$(($1 / 64))
    convert -size ${s}x${s} xc:none -fill white \
        -draw "roundrectangle $m,$m $((s - 1 - m)),$((s - 1 - m)) $r,$r" "$tmp/tilemask.png"
    convert "$tmp/stage.png" -crop 368x368+0+126 +repage -filter Lanczos -resize ${s}x${s}! \
        "$tmp/tilepic.png"
    convert "$tmp/tilepic.png" "$tmp/tilemask.png" -alpha off -compose CopyOpacity -composite \
        -fill none -stroke '#5a0606' -strokewidth $w \
        -draw "roundrectangle $((m + 1)),$((m + 1)) $((s - 2 - m)),$((s - 2 - m)) $r,$r" \
        "${png_opts[@]}" "$2"
}
stage_icon 256 "$out/varnaby.png"
cp "$out/varnaby.png" "$out/icons/varnaby-256.png"
stage_icon 128 "$out/icons/varnaby-128.png"

# The small sizes are a pictogram of the same stage, laid out on the size's own pixel grid:
# curtains, the spotlight and a microphone, with bolder shapes and fewer details the smaller
# it gets. Drawn 8 times over and reduced pixel block by pixel block, so edges on the grid stay
# sharp.
pictogram_icon() { # SIZE FILE
    local s=$1 k=8
    # px N: N/32 of the size, rounded to whole pixels, in drawing units.
    px() { echo $((($1 * s + 16) / 32 * k)); }
    local z=$((s * k)) m r edge curtain pelmet floor
    m=$(px 1); r=$(px 5)
    edge=$((z - m))
    curtain=$(px 6); pelmet=$(px 5); floor=$(px 24)
    # At least one pixel wide, whatever the size.
    local one=$k stand trim
    stand=$(px 2); [ "$stand" -ge "$one" ] || stand=$one
    trim=$(px 1); [ "$trim" -ge "$one" ] || trim=$one
    local cx=$((z / 2))
    local args=(
        # The back wall, the boards and the spotlight's cone and pool.
        -fill '#1c1240' -draw "rectangle 0,0 $z,$floor"
        -fill '#8a5428' -draw "rectangle 0,$floor $z,$z"
        -fill 'rgba(255,236,160,0.45)'
        -draw "polygon $((cx - $(px 3))),0 $((cx + $(px 3))),0 $((cx + $(px 9))),$floor $((cx - $(px 9))),$floor"
        -fill '#ffe9a0' -draw "ellipse $cx,$((floor + $(px 2))) $(px 9),$(px 2) 0,360"
        # The microphone: a stand, a base and a silver head.
        -fill '#303038' -draw "rectangle $((cx - stand / 2)),$(px 12) $((cx + stand / 2 - 1)),$((floor + $(px 2)))"
        -draw "rectangle $((cx - $(px 4))),$((floor + $(px 1))) $((cx + $(px 4) - 1)),$((floor + $(px 2) + one - 1))"
        -fill '#e8e8f0' -stroke '#303038' -strokewidth $((one / 2 + k / 4))
        -draw "roundrectangle $((cx - $(px 3))),$(px 7) $((cx + $(px 3) - 1)),$(px 15) $(px 3),$(px 3)"
        -stroke none
        # The red curtains at the sides and the pelmet with its gold trim.
        -fill '#b41818' -draw "rectangle 0,0 $((curtain - 1)),$z"
        -draw "rectangle $((z - curtain)),0 $z,$z" -draw "rectangle 0,0 $z,$((pelmet - 1))"
        -fill '#e8b840' -draw "rectangle 0,$pelmet $z,$((pelmet + trim - 1))"
    )
    # Folds in the curtains where there is room for them.
    if [ "$s" -ge 32 ]; then
        args+=(-fill '#6e0808'
            -draw "rectangle $(px 3),$((pelmet + trim)) $(($(px 3) + trim - 1)),$z"
            -draw "rectangle $((z - $(px 3) - trim)),$((pelmet + trim)) $((z - $(px 3) - 1)),$z")
    fi
    convert -size ${z}x${z} xc:none "${args[@]}" "$tmp/pictogram.png"
    # Cut to a rounded tile with a dark rim.
    convert -size ${z}x${z} xc:none -fill white \
        -draw "roundrectangle $m,$m $((edge - 1)),$((edge - 1)) $r,$r" "$tmp/tilemask.png"
    convert "$tmp/pictogram.png" "$tmp/tilemask.png" -alpha off -compose CopyOpacity -composite \
        -compose Over -fill none -stroke '#3a0404' -strokewidth $one \
        -draw "roundrectangle $((m + one / 2)),$((m + one / 2)) $((edge - 1 - one / 2)),$((edge - 1 - one / 2)) $r,$r" \
        -filter Box -resize ${s}x${s} "${png_opts[@]}" "$2"
}
for size in 16 24 32 48 64; do
    pictogram_icon $size "$out/icons/varnaby-$size.png"
done

# --- The Windows icon: every size in one file, for the programs' resources and the installer ---
# Windows picks the size it needs from the file; ImageMagick keeps the 256 pixel one as PNG.
convert "$out"/icons/varnaby-{16,24,32,48,64,128,256}.png "$out/varnaby.ico"
