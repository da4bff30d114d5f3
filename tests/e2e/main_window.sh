#!/usr/bin/env bash
# Starts the built program under Xvfb as a user would: waits for the splash and then the main
# window, clicks into the fee field and types a fee, presses Enter (Calculate) and Alt+P (Copy), compares the clipboard with
# the whole report, opens the help with Alt+H, and presses Esc in the main window, which must
# end the program. The help engine and the help file must be the ones in the program's folder.
#
#   main_window.sh VARNABY HHCTRL_SO VARNABY_CHM   the built program, copied to a folder of its own
#   main_window.sh COMMAND                         an installed program, started by its command
set -euo pipefail
. "$(dirname "$0")/xsession.sh"

xsession_start_x
if [ $# -eq 3 ]; then
    xsession_install "$1" "$2" "$3"
    program=$WORK/app/varnaby
else
    program=$1
fi
folder=$(dirname "$(readlink -f "$program")")

(cd "$WORK" && exec env LANG=en_GB.UTF-8 LC_ALL= LC_MONETARY= "$program") \
    >"$WORK/program.log" 2>&1 &
PROGRAM_PID=$!

timeout 20 xdotool search --sync --onlyvisible --name '^SplashScreen$' >/dev/null ||
    fail "no splash window"
main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Varnaby$' | head -n1) ||
    fail "no main window"
# Without a window manager the splash must be gone by the time the main window shows.
if xdotool search --onlyvisible --name '^SplashScreen$' >/dev/null 2>&1; then
    fail "the splash is still on the screen with the main window"
fi

xdotool windowfocus --sync "$main"
sleep 0.3
# A click into the focused fee field first, as many users do: left of its right-aligned text
# (below the 18-pixel menu bar). The typed fee must replace "£0.00", not run into it.
xdotool mousemove --window "$main" 281 54 click 1
sleep 0.2
xdotool type --delay 50 1000
xdotool key Return
xdotool key alt+p

printf 'Gross Fee: £1,213.96\r\nGross Fee VAT: £0.00\r\nTotal Fee: £1,213.96\r\nCommission: £182.09\r\nCommission VAT: £31.87\r\nTotal Commission: £213.96\r\nNett Fee: £1,000.00' \
    >"$WORK/expected"
for _ in $(seq 50); do
    timeout 5 xclip -o -selection clipboard >"$WORK/clipboard" 2>/dev/null || true
    cmp -s "$WORK/expected" "$WORK/clipboard" && break
    sleep 0.1
done
if ! cmp -s "$WORK/expected" "$WORK/clipboard"; then
    echo "--- expected"; od -c "$WORK/expected"
    echo "--- clipboard"; od -c "$WORK/clipboard"
    fail "the clipboard does not hold the report"
fi

# Help (Alt+H) opens the help window; closing the main window still ends the program.
xdotool key alt+h
timeout 20 xdotool search --sync --onlyvisible --name '^Varnaby Help$' >/dev/null ||
    fail "Alt+H showed no help window"
grep -qF " $folder/hhctrl.so" "/proc/$PROGRAM_PID/maps" ||
    fail "the help engine was not loaded from $folder"
ls -l "/proc/$PROGRAM_PID/fd" | grep -qF -- "-> $folder/Varnaby.chm" ||
    fail "the help file was not opened from $folder"
xdotool windowfocus --sync "$main"
sleep 0.3
xsession_escape_quits || fail "closing the main window"
echo "PASS"
