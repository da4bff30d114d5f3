#!/usr/bin/env bash
# Extracts a compiled help file with chmlib's own extract tool and checks that its contents,
# its index and every page they list are there, and that every page's links lead somewhere.
set -euo pipefail
chm=$1
name=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
extract_chmLib "$chm" "$out" >/dev/null
status=0
for f in "$name.hhc" "$name.hhk"; do
  [ -s "$out/$f" ] || { echo "missing: $f"; exit 1; }
done
listed=$(grep -hoi '<param name="Local" value="[^"]*"' "$out/$name.hhc" "$out/$name.hhk" |
  sed 's/.*value="\([^"#]*\).*/\1/' | sort -u)
[ -n "$listed" ] || { echo "the contents list no pages"; exit 1; }
for page in $listed; do
  [ -s "$out/$page" ] || { echo "listed but missing: $page"; status=1; }
done
for page in "$out"/*.htm; do
  for link in $(grep -hoi '\(href\|src\)="[^"]*"' "$page" | sed 's/^[^"]*"\([^"#]*\).*/\1/'); do
    case $link in http:* | https:* | mailto:* | "") continue ;; esac
    [ -s "$out/$link" ] || { echo "$(basename "$page") links to missing $link"; status=1; }
  done
done
exit $status
