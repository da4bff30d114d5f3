#!/usr/bin/env bash
# A language's help file is the English sources with the language's folder laid over them: a
# folder holding one translated page gives a file with that page translated and every other
# page, the contents and the index as in English, under the language's title; and a
# translated page that isn't plain ASCII is refused by its name and line like an English one.
set -euo pipefail
cmake=$1 chmcmd=$2 repack=$3 sources=$4 compile=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/de" "$work/out"
cat >"$work/de/overview.html" <<'PAGE'
<html><head><title>Wof&uuml;r Varnaby da ist</title></head>
<body><h1>Wof&uuml;r Varnaby da ist</h1><p>Seite auf Deutsch.</p></body></html>
PAGE
compile_de() {
  "$cmake" -DCHMCMD="$chmcmd" -DREPACK="$repack" -DSOURCE_DIR="$sources" \
      -DTRANSLATION_DIR="$work/de" "-DLANGUAGE_ID=0x407 German (Germany)" "-DTITLE=Varnaby-Hilfe" \
      -DSTAGE_DIR="$work/stage" -DPROJECT=Varnaby.hhp -DOUTPUT="$work/Varnaby_de.chm" -P "$compile"
}
compile_de >/dev/null
extract_chmLib "$work/Varnaby_de.chm" "$work/out" >/dev/null
status=0
cmp -s "$work/de/overview.html" "$work/out/overview.html" ||
  { echo "overview.html is not the translated page"; status=1; }
pages=$(sed -n '/^\[FILES\]/,/^\[/p' "$sources/Varnaby.hhp" | grep -v '^\[' | grep . )
for page in $pages Varnaby.hhc Varnaby.hhk; do
  [ "$page" = overview.html ] && continue
  cmp -s "$sources/$page" "$work/out/$page" || { echo "$page is not the English one"; status=1; }
done
# The title is in the file's system table (#SYSTEM), not in any page.
grep -q "Varnaby-Hilfe" "$work/out/#SYSTEM" || { echo "the German title is missing"; status=1; }

# A UTF-8 letter in a translated page is refused, naming the page and its line.
printf '<p>\n\xc3\xbc</p>\n' >"$work/de/gross.html"
if output=$(compile_de 2>&1); then
  echo "compiled a translated page with a byte above 127"; status=1
fi
grep -q "de/gross.html:2: a byte above 127" <<<"$output" || { echo "$output"; status=1; }
exit $status
