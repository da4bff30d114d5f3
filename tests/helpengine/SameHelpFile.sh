#!/usr/bin/env bash
# The help file is the same wherever and whenever it is built: the sources copied to two
# folders of different depths and compiled a second apart give the same bytes as each other
# and as the build's own file.
set -euo pipefail
cmake=$1 chmcmd=$2 repack=$3 sources=$4 compile=$5 built=$6
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
compile_in() {
  mkdir -p "$1"
  cp -r "$sources" "$1/src"
  "$cmake" -DCHMCMD="$chmcmd" -DREPACK="$repack" -DSOURCE_DIR="$1/src" -DSTAGE_DIR="$1/stage" \
      -DPROJECT=Varnaby.hhp -DOUTPUT="$1/Varnaby.chm" -P "$compile" >/dev/null
}
compile_in "$work/a"
sleep 1
compile_in "$work/a much/longer/folder name"
cmp "$work/a/Varnaby.chm" "$work/a much/longer/folder name/Varnaby.chm"
cmp "$work/a/Varnaby.chm" "$built"
