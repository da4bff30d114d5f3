#!/usr/bin/env bash
# What varnaby-calc writes, read by readers nobody here wrote: a batch of awkward rows (quotes,
# commas and line breaks in cells, formulas, accents, bad bytes, a broken quote, errors) must
# come out as CSV that Python's csv module reads strictly and csvkit's csvclean finds no fault
# in; one engagement's JSON must pass python3 -m json.tool, and its CSV and TSV Python's csv.
#
#   check_output.sh VARNABY_CALC
set -euo pipefail
calc=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

printf '%s\r\n' \
    'Artiste,fee,type,commission_rate,agent_vat_rate,Notes' \
    '"Zoë ""The Voice"" Smith",1000,gross,15,17.5,"first line' \
    'second line, with a comma"' \
    '"=HYPERLINK(""http://x.example"")",823.75,nett,15,,@SUM(A1)' \
    '"-2+3",-1000,gross,15,17.5,+44 20 7946 0000' \
    'Broken,1000,gross,15,17.5,"unclosed' \
    'Next,1000,gross,fifteen,17.5,' \
    'Short,1000,gross' \
    'Zero,0,gross,15,17.5,' >"$work/in.csv"
printf 'Bad\377\000bytes,1000,gross,15,17.5,x\r\n' >>"$work/in.csv"
printf 'Last,1000,nett,15,17.5,"tab\there"\r\n' >>"$work/in.csv"

status=0
"$calc" --batch "$work/in.csv" >"$work/out.csv" 2>"$work/err.txt" || status=$?
[ "$status" -eq 1 ] || fail "the batch ended with status $status, not 1: $(cat "$work/err.txt")"

python3 - "$work/out.csv" <<'PY' || fail "Python's csv module"
import csv, io, sys
data = open(sys.argv[1], "rb").read()
text = data.decode("utf-8")  # strictly: bad bytes must not come through
rows = list(csv.reader(io.StringIO(text, newline=""), strict=True))
header = rows[0]
assert header == ["Artiste", "fee", "type", "commission_rate", "agent_vat_rate", "Notes",
                  "gross_fee", "gross_fee_vat", "total_fee", "commission", "commission_vat",
                  "total_commission", "nett_fee", "error"], header
assert all(len(row) == len(header) for row in rows), [len(row) for row in rows]
assert data.endswith(b"\r\n") and "\x00" not in text
cell = {(r, name): row[i] for r, row in enumerate(rows) for i, name in enumerate(header)}
assert cell[1, "Artiste"] == 'Zoë "The Voice" Smith'
assert cell[1, "Notes"] == "first line\r\nsecond line, with a comma"
assert cell[1, "gross_fee"] == "1213.96" and cell[1, "error"] == ""
assert cell[2, "Artiste"] == "'=HYPERLINK(\"http://x.example\")", cell[2, "Artiste"]
assert cell[2, "Notes"] == "'@SUM(A1)"
assert cell[3, "Artiste"] == "'-2+3" and cell[3, "fee"] == "-1000"
assert cell[3, "Notes"] == "'+44 20 7946 0000" and cell[3, "nett_fee"] == "-1000.00"
assert cell[4, "error"] == "line 6: not CSV: a quote where none may stand", cell[4, "error"]
assert cell[5, "Artiste"] == "Next" and cell[5, "error"].startswith("line 7: The Agency Commission")
assert cell[6, "error"] == "line 8: 3 fields where the header has 6"
assert cell[7, "error"] == "line 9: You must enter a Fee to calculate."
assert cell[8, "Artiste"] == "Bad\ufffd\ufffdbytes" and cell[8, "error"] == "line 10: holds a NUL byte"
assert cell[9, "Notes"] == "tab\there" and cell[9, "error"] == ""
assert len(rows) == 10, len(rows)
PY

# csvkit 2 reports only the checks it is asked for, on standard error; csvkit 1 has a dry run.
if csvclean --help | grep -q -- --length-mismatch; then
    csvclean --length-mismatch "$work/out.csv" >/dev/null 2>"$work/clean.txt" ||
        fail "csvclean: $(cat "$work/clean.txt")"
    [ ! -s "$work/clean.txt" ] || fail "csvclean: $(cat "$work/clean.txt")"
else
    (cd "$work" && csvclean -n out.csv) >"$work/clean.txt" 2>&1 || fail "csvclean failed"
    [ "$(cat "$work/clean.txt")" = "No errors." ] || fail "csvclean: $(cat "$work/clean.txt")"
fi

"$calc" nett 1213.96 --commission 15 --artiste-vat 20 --agent-vat 17.5 --format json \
    >"$work/one.json"
python3 -m json.tool "$work/one.json" >/dev/null || fail "python3 -m json.tool"
python3 - "$work/one.json" <<'PY' || fail "the JSON's keys and amounts"
import decimal, json, sys
amounts = json.load(open(sys.argv[1]))
assert list(amounts) == ["gross_fee", "gross_fee_vat", "total_fee", "commission",
                         "commission_vat", "total_commission", "nett_fee", "deal"], list(amounts)
deal = amounts.pop("deal")
assert all(isinstance(v, str) for v in amounts.values())
assert all(isinstance(v, str) for v in deal.values()), deal
# A run without a deal's options has a deal of nothing: the invoice is the total fee.
assert deal["expenses"] == deal["withholding"] == "0.00", deal
assert deal["invoice_total"] == deal["client_pays"] == amounts["total_fee"], deal
assert "deposit" not in deal and "base" not in deal, deal
total = decimal.Decimal(amounts["commission"]) + decimal.Decimal(amounts["commission_vat"])
assert total == decimal.Decimal(amounts["total_commission"]), amounts
PY

for format in csv tsv; do
    "$calc" gross 1000 --commission 15 --agent-vat 17.5 --format "$format" >"$work/one.$format"
    python3 - "$work/one.$format" "$format" <<'PY' || fail "the one engagement's $format"
import csv, sys
with open(sys.argv[1], newline="", encoding="utf-8") as f:
    rows = list(csv.reader(f, delimiter="\t" if sys.argv[2] == "tsv" else ",", strict=True))
assert len(rows) == 2 and rows[0][0] == "gross_fee" and rows[1][0] == "1213.96", rows
assert len(rows[0]) == len(rows[1]) == 7
PY
done
# A deal's JSON: exact decimal strings that add up, in the deal's currency's minor unit.
"$calc" gross 1000 --commission 15 --currency BHD --expense 12.345:commission \
    --withholding 20:base=fee+expenses --deposit 25% --rate 2.5 --base-currency EUR \
    --format json >"$work/deal.json"
python3 - "$work/deal.json" <<'PY' || fail "the deal's JSON"
import decimal, json, sys
deal = json.load(open(sys.argv[1]))["deal"]
D = decimal.Decimal
assert deal["currency"] == "BHD" and deal["expenses"] == "12.345", deal
assert D(deal["client_pays"]) == D(deal["invoice_total"]) - D(deal["withholding"]), deal
assert D(deal["artiste_due"]) == D(deal["client_pays"]) - D(deal["agency_total"]), deal
for part in ("amount", "withholding", "payable"):
    assert D(deal["deposit"][part]) + D(deal["balance"][part]) == D(
        deal["invoice_total"] if part == "amount" else
        deal["withholding"] if part == "withholding" else deal["client_pays"]), deal
assert list(deal["base"]) == ["currency", "invoice_total", "withholding", "client_pays",
                              "agency_total", "artiste_due"], deal["base"]
assert deal["base"]["invoice_total"] == str(
    (D(deal["invoice_total"]) * D("2.5")).quantize(D("0.01"), decimal.ROUND_HALF_UP)), deal
PY
echo "PASS"
