#!/usr/bin/env bash
# The help build refuses a source with a byte above 127 and names its file and line: a copy
# of the sources with one pound sign written as UTF-8 must not compile.
set -euo pipefail
cmake=$1 chmcmd=$2 sources=$3 compile=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$sources" "$work/src"
sed -i '0,/&pound;/s//\xc2\xa3/' "$work/src/gross.html"
line=$(grep -n $'\xc2\xa3' "$work/src/gross.html" | head -1 | cut -d: -f1)
if output=$("$cmake" -DCHMCMD="$chmcmd" -DSOURCE_DIR="$work/src" -DSTAGE_DIR="$work/stage" \
    -DPROJECT=Varnaby.hhp -DOUTPUT="$work/out.chm" -P "$compile" 2>&1); then
  echo "compiled a source with a byte above 127"; exit 1
fi
grep -q "gross.html:$line: a byte above 127" <<<"$output" || { echo "$output"; exit 1; }
[ ! -e "$work/out.chm" ] || { echo "wrote a help file"; exit 1; }
