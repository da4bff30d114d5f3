#!/usr/bin/env bash
# The bash completion of varnaby-calc: what it offers after each kind of word, and that its
# options are exactly those --help lists.
#
#   check_completion.sh COMPLETION_FILE VARNABY_CALC
set -euo pipefail
. "$1"
calc=$2

fail() {
    echo "FAIL: $*"
    exit 1
}

# offers "WORDS..." EXPECTED: the completion of the last word of WORDS.
offers() {
    read -r -a COMP_WORDS <<<"$1"
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _varnaby_calc
    local got="${COMPREPLY[*]}"
    [ "$got" = "$2" ] || fail "after '$1' offered '$got', not '$2'"
}

offers "varnaby-calc " "gross nett"
offers "varnaby-calc n" "nett"
offers "varnaby-calc gross 1000 --for" "--format"
offers "varnaby-calc gross 1000 --format " "text csv tsv json"
offers "varnaby-calc gross 1000 --format j" "json"
offers "varnaby-calc --commission 15 " "gross nett"
offers "varnaby-calc --commission 15 gross " ""
offers "varnaby-calc gross 1000 --commission " ""
offers "varnaby-calc --st" "--strict"
offers "varnaby-calc --withholding-preset " "uk-feu de-50a us-1441"
offers "varnaby-calc --withholding-preset d" "de-50a"
offers "varnaby-calc --expense 100 " "gross nett"
offers "varnaby-calc --currency EUR gross " ""
offers "varnaby-calc gross 1000 --deposit " ""

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
touch "$folder/bookings.csv"
offers "varnaby-calc --batch $folder/book" "$folder/bookings.csv"

# Every long option of --help, and no other.
helped=$("$calc" --help | grep -oE -- '--[a-z-]+' | sort -u | tr '\n' ' ')
read -r -a COMP_WORDS <<<"varnaby-calc --"
COMP_CWORD=1
_varnaby_calc
offered=$(printf '%s\n' "${COMPREPLY[@]}" | sort -u | tr '\n' ' ')
[ "$helped" = "$offered" ] || fail "--help lists '$helped', the completion offers '$offered'"
echo "PASS"
