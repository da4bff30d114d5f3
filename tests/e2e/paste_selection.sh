#!/usr/bin/env bash
# The middle button's paste of the X selection, as a Linux user pastes most often, follows the
# rule of Ctrl+V: "1.5e3" selected elsewhere is refused whole (once it went in as 1.53), and
# "1,000", as the field shows it, comes in whole; each is checked through the report that
# Calculate and Copy give.
#
#   paste_selection.sh VARNABY HHCTRL_SO VARNABY_CHM
set -euo pipefail
. "$(dirname "$0")/xsession.sh"

xsession_start_x
xsession_install "$1" "$2" "$3"
xsession_run_main "$WORK/program.log" || fail "no main window"

report='Gross Fee: £1,213.96\r\nGross Fee VAT: £0.00\r\nTotal Fee: £1,213.96\r\nCommission: £182.09\r\nCommission VAT: £31.87\r\nTotal Commission: £213.96\r\nNett Fee: £1,000.00'

# Empties the fee field (its first click selects all of it), makes TEXT the selection of another
# program, and middle-clicks into the field.
middle_click_into_empty_fee() {
    xdotool mousemove --window "$MAIN" 281 54 click 1
    sleep 0.2
    xdotool key BackSpace
    printf '%s' "$1" | xclip -selection primary
    sleep 0.3
    xdotool click 2
    sleep 0.2
}

middle_click_into_empty_fee '1.5e3'
xdotool type --delay 50 1000
xdotool key Return
xdotool key alt+p
xsession_clipboard_is "$(printf "$report")" ||
    fail "a refused selection went into the fee field"

printf 'none' | xclip -selection clipboard
middle_click_into_empty_fee '1,000'
xdotool key Return
xdotool key alt+p
xsession_clipboard_is "$(printf "$report")" ||
    fail "the selection as the field shows it did not come in"

xsession_escape_quits || fail "closing the main window"
echo "PASS"
