#!/usr/bin/env bash
# The wall time of one engagement from the shell: varnaby-calc started, its report printed, and
# the process gone, RUNS times in a row (after one run to warm the file cache). Prints the
# median, the fastest and the slowest run in milliseconds, and the peak memory of one run where
# GNU time is installed.
#
#   bench/calc_startup.sh [BUILD_DIR [RUNS]]     (BUILD_DIR defaults to build, RUNS to 200)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-200}
calc=$build/bin/varnaby-calc
[ -x "$calc" ] || { echo "build $calc first"; exit 1; }
args=(gross 1000 --commission 15 --agent-vat 17.5 --round-to 25)
export LANG=en_GB.UTF-8 LC_ALL=

"$calc" "${args[@]}" >/dev/null
times=()
for _ in $(seq "$runs"); do
    start=$EPOCHREALTIME
    "$calc" "${args[@]}" >/dev/null
    end=$EPOCHREALTIME
    times+=("$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f", (e - s) * 1000 }')")
done
printf '%s\n' "${times[@]}" | sort -n | awk '
    { t[NR] = $1 }
    END { printf "one engagement, %d runs: median %.2f ms, fastest %.2f ms, slowest %.2f ms\n",
                 NR, t[int((NR + 1) / 2)], t[1], t[NR] }'
if [ -x /usr/bin/time ]; then
    /usr/bin/time -f "peak memory of one run: %M KiB" "$calc" "${args[@]}" 2>&1 >/dev/null
fi
