#!/usr/bin/env python3
"""Reads a quote book's CSV export with Python's csv module and compares it, cell by cell,
with what the test expected: check_csv.py EXPORT.csv EXPECTED.json

EXPECTED.json is a list of rows, each a list of cells: {"text": s} for a text the export must
keep as text (after an apostrophe where a spreadsheet would run it as a formula), {"amount": n}
(n as text) for n ten-thousandths written as a plain decimal, {"exact": s} for a cell written as s."""
import csv
import decimal
import io
import json
import re
import sys

FORMULA_STARTS = ("=", "+", "-", "@", "\t", "\r")


def expected_cell(rule, cell):
    """None when the cell is what is wanted, otherwise what is wrong."""
    if "text" in rule:
        text = rule["text"]
        want = "'" + text if text.startswith(FORMULA_STARTS) else text
        return None if cell == want else f"text {want!r}"
    if "amount" in rule:
        if not re.fullmatch(r"-?[0-9]+\.[0-9]{2,4}", cell):
            return "a plain decimal with 2 to 4 places"
        if decimal.Decimal(cell) * 10000 != int(rule["amount"]):
            return f"{rule['amount']} ten-thousandths"
        return None
    return None if cell == rule["exact"] else f"exactly {rule['exact']!r}"


def main():
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    if not data.startswith(b"\xef\xbb\xbf"):
        sys.exit("no UTF-8 byte-order mark")
    if data[3:].startswith(b"\xef\xbb\xbf"):
        sys.exit("two byte-order marks")
    # Every record ends CRLF; the bare LFs are inside quoted fields.
    if not data.endswith(b"\r\n"):
        sys.exit("the last record does not end in CRLF")
    rows = list(csv.reader(io.StringIO(data.decode("utf-8-sig"), newline=""), strict=True))
    with open(sys.argv[2], encoding="utf-8") as f:
        expected = json.load(f)
    if len(rows) != len(expected):
        sys.exit(f"{len(rows)} rows read, {len(expected)} expected")
    failures = 0
    for r, (row, rules) in enumerate(zip(rows, expected)):
        if len(row) != len(rules):
            print(f"row {r}: {len(row)} cells, {len(rules)} expected")
            failures += 1
            continue
        for c, (cell, rule) in enumerate(zip(row, rules)):
            wrong = expected_cell(rule, cell)
            if wrong:
                print(f"row {r} cell {c}: read {cell[:80]!r}, expected {wrong[:100]}")
                failures += 1
    if failures:
        sys.exit(f"{failures} cells differ")
    print(f"{len(rows)} rows match")


main()
