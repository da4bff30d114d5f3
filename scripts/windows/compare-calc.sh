#!/usr/bin/env bash
# Runs varnaby-calc.exe under wine and the Linux varnaby-calc on the same engagements, in every
# output format, and on one batch file with good and bad rows, and fails on the first output,
# message or exit status that differs:
# scripts/windows/compare-calc.sh [WINDOWS_FOLDER [LINUX_VARNABY_CALC]]
# (defaults: build-windows/Varnaby and build/bin/varnaby-calc)
set -euo pipefail
cd "$(dirname "$0")/../.."
exe=$(realpath "${1:-build-windows/Varnaby}")/varnaby-calc.exe
linux=$(realpath "${2:-build/bin/varnaby-calc}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

export WINEDEBUG=-all WINEPREFIX=${WINEPREFIX:-$HOME/.wine-varnaby}
# Both in the same British locale: the Windows program reads the same variables as on Linux.
locale=(env LANG=en_GB.UTF-8 LC_ALL= LC_MONETARY= LC_NUMERIC=)

failed=0
# same LABEL ARGS...: both programs with ARGS, each reading $input; standard output, standard
# error and status.
input=/dev/null
same() {
    local label=$1
    shift
    local status=0 wstatus=0
    "${locale[@]}" "$linux" "$@" <"$input" >"$work/linux.out" 2>"$work/linux.err" || status=$?
    "${locale[@]}" wine "$exe" "$@" <"$input" >"$work/wine.out" 2>"$work/wine.err" || wstatus=$?
    if ! cmp -s "$work/linux.out" "$work/wine.out" || ! cmp -s "$work/linux.err" "$work/wine.err" ||
        [ $status != $wstatus ]; then
        echo "DIFFERS: $label (status $status on Linux, $wstatus under wine)"
        diff <(cat "$work/linux.out" "$work/linux.err") <(cat "$work/wine.out" "$work/wine.err") |
            head -20 || true
        failed=1
    else
        echo "same: $label"
    fi
}

# Engagements: both directions, each party registered or not, rounding, a rule broken, and
# an amount at the edge of the exact range.
engagements=(
    "gross 1000 --commission 15 --agent-vat 17.5"
    "nett 1213.96 --commission 15 --artiste-vat 20 --agent-vat 20"
    "gross 1000 --commission 15 --agent-vat 17.5 --round-to 25"
    "gross 333.33 --commission 12.5 --artiste-vat 20"
    "nett 0.01 --commission 99.99 --agent-vat 20"
    "gross -250 --commission 10 --artiste-vat 20 --agent-vat 20"
    "nett 1000 --commission 100"
    "gross 922337203685477 --commission 15"
)
for args in "${engagements[@]}"; do
    for format in text csv tsv json; do
        # shellcheck disable=SC2086 # the arguments as words
        same "$args --format $format" $args --format $format
    done
done

printf 'fee,type,commission_rate,artiste_vat_rate,agent_vat_rate,round_to,ref\r\n%s' \
    '1000,gross,15,,17.5,,a
1213.96,nett,15,20,20,,b
1000,gross,15,,17.5,25,c
12x,gross,15,,,,bad number
500,nett,101,,,,rule broken
=1+1,gross,10,,,,formula
' >"$work/batch.csv"
cp "$work/batch.csv" "$work/in.csv"
same "batch" --batch "$work/in.csv"
input=$work/batch.csv
same "batch from standard input" --batch -
input=/dev/null
same "no such batch file" --batch "$work/missing.csv"
exit $failed
