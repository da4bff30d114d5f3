#!/usr/bin/env bash
# Measures the program's start-up on a private Xvfb display, a few runs in a row:
#   start_to_splash_ms    from starting the program to its splash window mapping
#   wait_ms, wait_cpu_ms  how long the splash stayed up (the main window's start-up wait) and
#                         the processor time (utime + stime) the program used meanwhile
#   wait_end_to_main_ms   from the splash going away to the main window mapping
#   peak_rss_kib          peak memory (VmHWM) once the main window is up
#
#   bench/startup.sh [BUILD_DIR [RUNS]]     (BUILD_DIR defaults to build, RUNS to 3)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-3}
. "$root/tests/e2e/xsession.sh"

probe=$build/bin/startup_probe
[ -x "$probe" ] || { echo "build $probe first (VARNABY_BENCH=ON)"; exit 1; }

xsession_start_x
xsession_install "$build/bin/varnaby" "$build/bin/hhctrl.so" "$build/bin/Varnaby.chm"
cd "$WORK/app"
for run in $(seq "$runs"); do
    echo "run $run: $(LANG=en_GB.UTF-8 LC_ALL= "$probe" ./varnaby 2>/dev/null)"
done
