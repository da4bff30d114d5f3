#!/usr/bin/env bash
# The help build refuses a source with a byte above 127 and names its file and line: a copy
# of the sources with one pound sign written as UTF-8 must not compile; a long clean page must.
set -euo pipefail
cmake=$1 chmcmd=$2 repack=$3 sources=$4 compile=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$sources" "$work/src"
sed -i '0,/&pound;/s//\xc2\xa3/' "$work/src/gross.html"
line=$(grep -n $'\xc2\xa3' "$work/src/gross.html" | head -1 | cut -d: -f1)
if output=$("$cmake" -DCHMCMD="$chmcmd" -DREPACK="$repack" -DSOURCE_DIR="$work/src" -DSTAGE_DIR="$work/stage" \
    -DPROJECT=Varnaby.hhp -DOUTPUT="$work/out.chm" -P "$compile" 2>&1); then
  echo "compiled a source with a byte above 127"; exit 1
fi
grep -q "gross.html:$line: a byte above 127" <<<"$output" || { echo "$output"; exit 1; }
[ ! -e "$work/out.chm" ] || { echo "wrote a help file"; exit 1; }

# The check reads a long page as well as a short one: a clean page of 60 KB compiles.
cp -r "$sources" "$work/long"
{ printf '<!-- '; head -c 60000 /dev/zero | tr '\0' 'x'; printf ' -->\n'; } >>"$work/long/gross.html"
"$cmake" -DCHMCMD="$chmcmd" -DREPACK="$repack" -DSOURCE_DIR="$work/long" -DSTAGE_DIR="$work/stage-long" \
    -DPROJECT=Varnaby.hhp -DOUTPUT="$work/long.chm" -P "$compile" ||
    { echo "a long clean page did not compile"; exit 1; }
[ -s "$work/long.chm" ] || { echo "no help file for a long clean page"; exit 1; }
