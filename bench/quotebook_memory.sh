#!/usr/bin/env bash
# What the quote book adds to the program's memory, on a private Xvfb display with a generated
# book of 100,000 quotes (quotes_bench makes it): the program's resident memory with its main
# window up, then with the book window open to its first rows (Ctrl+O), after a search typed
# into it, and after paging down through some eight hundred rows.
#
#   bench/quotebook_memory.sh [BUILD_DIR]     (BUILD_DIR defaults to build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
. "$root/tests/e2e/xsession.sh"

[ -x "$build/bin/quotes_bench" ] || { echo "build $build/bin/quotes_bench first"; exit 1; }

xsession_start_x
xsession_install "$build/bin/varnaby" "$build/bin/hhctrl.so" "$build/bin/Varnaby.chm"
export XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config
book=$XDG_DATA_HOME/varnaby/quotes.sqlite
mkdir -p "$(dirname "$book")"
QUOTES_BENCH_BOOK=$book "$build/bin/quotes_bench" --benchmark_filter=BM_OpenToFirstRows >/dev/null 2>&1

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$PROGRAM_PID/status"; }
settle() { sleep 2; }

(cd "$WORK" && exec env LANG=en_GB.UTF-8 LC_ALL= "$WORK/app/varnaby") >"$WORK/program.log" 2>&1 &
PROGRAM_PID=$!
main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Varnaby$' | head -n1)
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^SplashScreen$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool windowfocus --sync "$main"
settle
before=$(rss_kib)

xdotool key ctrl+o
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quote Book$' | head -n1)
xdotool windowfocus --sync "$window"
settle
opened=$(rss_kib)

xdotool type --delay 50 "zoe"
settle
searched=$(rss_kib)

xdotool key ctrl+a BackSpace
settle
xdotool key Down
for _ in $(seq 40); do xdotool key Next; sleep 0.05; done
settle
paged=$(rss_kib)

echo "main window up:               ${before} KiB"
echo "book open to its first rows:  ${opened} KiB (+$(((opened - before) / 1024)) MiB)"
echo "after searching \"zoe\":        ${searched} KiB (+$(((searched - before) / 1024)) MiB)"
echo "after paging down:            ${paged} KiB (+$(((paged - before) / 1024)) MiB)"
