#!/usr/bin/env bash
# The program's whole run (start, splash, main window, close) against a bare Qt Widgets program
# that shows one window, run alternately on a private Xvfb display. Prints each run's processor
# time and peak memory, the medians, and the two ratios (program / bare).
#
#   bench/startup_ratio.sh [BUILD_DIR [ROUNDS]]     (BUILD_DIR defaults to build, ROUNDS to 7)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-7}
. "$root/tests/e2e/xsession.sh"

probe=$build/bin/startup_probe
for program in "$probe" "$build/bin/minimal_window"; do
    [ -x "$program" ] || { echo "build $program first (VARNABY_BENCH=ON)"; exit 1; }
done

xsession_start_x
xsession_install "$build/bin/varnaby" "$build/bin/hhctrl.so" "$build/bin/Varnaby.chm"
cp "$build/bin/minimal_window" "$WORK/app/"
cd "$WORK/app"
export LANG=en_GB.UTF-8 LC_ALL=

: >"$WORK/varnaby.txt"
: >"$WORK/minimal.txt"
for round in $(seq "$rounds"); do
    v=$("$probe" --whole Varnaby ./varnaby 2>/dev/null)
    m=$("$probe" --whole Minimal ./minimal_window 2>/dev/null)
    echo "round $round: varnaby $v | bare $m"
    echo "$v" >>"$WORK/varnaby.txt"
    echo "$m" >>"$WORK/minimal.txt"
done

# median FILE KEY
median() {
    sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$1" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
vc=$(median "$WORK/varnaby.txt" cpu_ms)
mc=$(median "$WORK/minimal.txt" cpu_ms)
vm=$(median "$WORK/varnaby.txt" peak_rss_kib)
mm=$(median "$WORK/minimal.txt" peak_rss_kib)
echo "median: varnaby cpu_ms=$vc peak_rss_kib=$vm | bare cpu_ms=$mc peak_rss_kib=$mm"
awk -v vc="$vc" -v mc="$mc" -v vm="$vm" -v mm="$mm" \
    'BEGIN { printf "cpu_ratio=%.2f memory_ratio=%.2f\n", vc / mc, vm / mm }'
