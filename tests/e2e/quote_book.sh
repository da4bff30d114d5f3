#!/usr/bin/env bash
# The quote book end to end, under Xvfb, as a user would: calculate, save a quote (Ctrl+S) with
# its names, quit; start again, open the book (Ctrl+O), find the quote by typing part of the
# client's name, reopen it (Enter) and copy the report, which must be the first run's; export the
# CSV and save the PDF through their file dialogs. The PDF's text must hold the names and the
# amounts, and the CSV must read back with Python's csv module. A picture of the PDF's page is
# left as quote-page.png in QUOTE_PAGE_DIR when that is set.
#
#   quote_book.sh VARNABY HHCTRL_SO VARNABY_CHM
set -euo pipefail
. "$(dirname "$0")/xsession.sh"

xsession_start_x
xsession_install "$1" "$2" "$3"
export XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config

# start N: the program with its main window focused and the splash gone.
start() {
    xsession_run_main "$WORK/program$1.log" || fail "no main window"
    main=$MAIN
}

quit() {
    xsession_refocus "$main"
    xsession_escape_quits || fail "closing the main window"
}

report=$'Gross Fee: £1,213.96\r\nGross Fee VAT: £0.00\r\nTotal Fee: £1,213.96\r\nCommission: £182.09\r\nCommission VAT: £31.87\r\nTotal Commission: £213.96\r\nNett Fee: £1,000.00'

# First run: calculate and save.
start 1
xdotool mousemove --window "$main" 281 54 click 1
sleep 0.2
xdotool type --delay 50 1000
xdotool key Return
xdotool key alt+p
xsession_clipboard_is "$report" || fail "the first calculation's report"
xdotool key ctrl+s
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Save Quote$' | head -n1) ||
    fail "Ctrl+S showed no Save Quote dialog"
xsession_refocus "$dialog"
xsession_type_quote_names
sleep 1
xdotool search --onlyvisible --name '^Save Quote$' >/dev/null 2>&1 && fail "Enter did not save"
[ -s "$XDG_DATA_HOME/varnaby/quotes.sqlite" ] || fail "no quote book file"
quit

# Second run: find the quote by part of the client's name and reopen it.
start 2
xdotool key ctrl+o
book=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quote Book$' | head -n1) ||
    fail "Ctrl+O showed no quote book"
xsession_refocus "$book"
xdotool type --delay 50 "harbour"
sleep 0.5
xdotool key Return
xsession_refocus "$main"
xdotool key alt+p
xsession_clipboard_is "$report" || fail "the reopened quote's report differs from the first run's"

# The CSV and the PDF, through their file dialogs.
xsession_refocus "$book"
xdotool key alt+e
export=$(timeout 20 xdotool search --sync --onlyvisible --name '^Export Quotes$' | head -n1) ||
    fail "Export showed no file dialog"
xsession_refocus "$export"
xdotool key ctrl+a
xdotool type --delay 20 "$WORK/quotes.csv"
xdotool key Return
for _ in $(seq 50); do [ -s "$WORK/quotes.csv" ] && break; sleep 0.1; done
[ -s "$WORK/quotes.csv" ] || fail "no CSV file"
python3 - "$WORK/quotes.csv" <<'PY' || fail "the CSV does not read back"
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    rows = list(csv.DictReader(f))
assert len(rows) == 1, rows
row = rows[0]
assert row['Artiste'] == 'The Blue Notes', row
assert row['Client'] == 'Harbour Lights Events', row
assert row['Gross fee'] == '1213.96' and row['Nett fee'] == '1000.00', row
assert row['Currency'] == 'GBP', row
PY

xsession_refocus "$book"
xdotool key alt+f
pdf_dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Save as PDF$' | head -n1) ||
    fail "Save as PDF showed no file dialog"
xsession_refocus "$pdf_dialog"
xdotool key ctrl+a
xdotool type --delay 20 "$WORK/quote.pdf"
xdotool key Return
for _ in $(seq 50); do [ -s "$WORK/quote.pdf" ] && break; sleep 0.1; done
[ -s "$WORK/quote.pdf" ] || fail "no PDF file"
pdftotext "$WORK/quote.pdf" "$WORK/quote.txt"
for text in "Quote" "The Blue Notes" "Harbour Lights Events" "Town Hall" "£1,213.96" "£182.09" \
    "£31.87" "£213.96" "£1,000.00"; do
    grep -qF -- "$text" "$WORK/quote.txt" || { cat "$WORK/quote.txt"; fail "the PDF lacks $text"; }
done
[ "$(pdfinfo "$WORK/quote.pdf" | sed -n 's/^Pages: *//p')" = 1 ] || fail "the quote is not one page"
pdffonts "$WORK/quote.pdf" | awk 'NR > 2 && $(NF-4) != "yes" { bad = 1 } END { exit bad }' ||
    { pdffonts "$WORK/quote.pdf"; fail "a font of the PDF is not embedded"; }
if [ -n "${QUOTE_PAGE_DIR:-}" ]; then
    pdftoppm -png -r 60 -singlefile "$WORK/quote.pdf" "$QUOTE_PAGE_DIR/quote-page"
fi

xsession_refocus "$book"
xdotool key Escape
quit
echo "PASS"
