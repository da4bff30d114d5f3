#!/usr/bin/env bash
# Extracts a compiled help file with chmlib's own extract tool and checks that its contents,
# its index and every page they list are there, that every page's links lead somewhere, and
# that every page, the contents and the index are plain ASCII (other readers decode them by
# the file's code page, whatever a page declares). Pages are named .html: a reader that takes
# the type from the name (xchm) shows a .htm page as its source.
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
for page in "$out"/*.html; do
  for link in $(grep -hoi '\(href\|src\)="[^"]*"' "$page" | sed 's/^[^"]*"\([^"#]*\).*/\1/'); do
    case $link in http:* | https:* | mailto:* | "") continue ;; esac
    [ -s "$out/$link" ] || { echo "$(basename "$page") links to missing $link"; status=1; }
  done
done
for f in "$out"/*; do
  case $f in *.htm) echo "$(basename "$f"): a page named .htm"; status=1 ;; esac
  case $f in *.html | *.hhc | *.hhk | *.css) ;; *) continue ;; esac
  if LC_ALL=C grep -qn '[^[:print:][:space:]]' "$f"; then
    echo "$(basename "$f") is not plain ASCII:"
    LC_ALL=C grep -n '[^[:print:][:space:]]' "$f" | head -3
    status=1
  fi
done
exit $status
