#!/usr/bin/env bash
# varnaby-calc's report against the window's, end to end under Xvfb: the window starts with
# stored choices (Gross, rounded to 25, commission 12.5 %, both parties VAT registered at 20 %),
# a fee is typed and calculated and the report copied (Alt+P); varnaby-calc with the same inputs
# must print the same text, line for line. Then the artiste's VAT box is clicked off and a
# negative fee calculated, and the two must agree again.
#
#   calc_cli.sh VARNABY HHCTRL_SO VARNABY_CHM VARNABY_CALC
set -euo pipefail
. "$(dirname "$0")/xsession.sh"
calc=$4

xsession_start_x
xsession_install "$1" "$2" "$3"
export XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config
printf '[Main]\r\nCalculationType=0\r\n[Rounding]\r\nRoundUpCheckBoxChecked=1\r\nRoundUpItemIndex=2\r\n[Rates]\r\nCommission=12.5\r\nArtisteVatCheckBoxChecked=1\r\nArtisteVat=20\r\nAgentVatCheckBoxChecked=1\r\nAgentVat=20\r\n' \
    >"$WORK/app/Varnaby.Ini"

xsession_run_main "$WORK/program.log" || fail "no main window"
main=$MAIN

# compare FEE ARGS...: types FEE into the fee field, calculates and copies; the clipboard must
# hold varnaby-calc's text for FEE and ARGS, its line ends CR LF and no break after the last.
compare() {
    local fee=$1
    shift
    env LANG=en_GB.UTF-8 LC_ALL= LC_MONETARY= "$calc" gross "$fee" "$@" >"$WORK/calc.txt" ||
        fail "varnaby-calc $fee $* ended with status $?"
    python3 -c 'import sys; sys.stdout.buffer.write(open(sys.argv[1], "rb").read().rstrip(b"\n").replace(b"\n", b"\r\n"))' \
        "$WORK/calc.txt" >"$WORK/expected"
    # Into the fee field (below the 18-pixel menu bar), its old text taken away key by key.
    xdotool mousemove --window "$main" 281 54 click 1
    sleep 0.2
    xdotool key End
    xdotool key --repeat 24 --delay 10 BackSpace
    xdotool type --delay 50 -- "$fee"
    xdotool key Return
    xdotool key alt+p
    for _ in $(seq 50); do
        timeout 5 xclip -o -selection clipboard >"$WORK/clipboard" 2>/dev/null || true
        cmp -s "$WORK/expected" "$WORK/clipboard" && return 0
        sleep 0.1
    done
    echo "--- varnaby-calc"; od -c "$WORK/expected" | head -40
    echo "--- clipboard"; od -c "$WORK/clipboard" | head -40
    fail "the window's report of $fee differs from varnaby-calc's"
}

compare 1234.56 --commission 12.5 --artiste-vat 20 --agent-vat 20 --round-to 25
grep -q "VAT has been ignored" "$WORK/clipboard" || fail "no note on both registrations"

# The artiste's VAT box, clicked off (its place in the window, below the menu bar).
xdotool mousemove --window "$main" 34 154 click 1
sleep 0.2
compare -99.99 --commission 12.5 --agent-vat 20 --round-to 25
grep -q "VAT has been ignored" "$WORK/clipboard" && fail "the artiste's VAT box is still on"

xsession_escape_quits || fail "closing the main window"
echo "PASS"
