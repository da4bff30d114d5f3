#!/usr/bin/env bash
# Brings the translation sources (translations/<area>_<language>.ts) up to date with the code's
# texts, by Qt's lupdate. With --check it works on copies instead and fails if any text is
# untranslated (new) or any translation is left over from a text the code no longer has. It
# doesn't ask for the same bytes, as another Qt's lupdate (Debian 13's) may lay a file out otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

lupdate=""
for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
  if [ -n "$candidate" ] && [ -x "$candidate" ]; then lupdate=$candidate; break; fi
done
[ -n "$lupdate" ] || { echo "lupdate not found (qt6-l10n-tools)" >&2; exit 1; }

check=false
[ "${1:-}" = "--check" ] && check=true
languages=(de fr nl)

# Each area's texts in files of their own, so that work on one area doesn't touch another's.
sources_of() {
  case "$1" in
    window) find src/forms -maxdepth 1 \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) | sort
            echo src/controls src/platform src/app src/help src/settings ;;
    book) find src/forms/quotebook \( -name '*.cpp' -o -name '*.h' -o -name '*.ui' \) | grep -v -E "$documents" | sort
          echo src/quotes ;;
    documents) find src/forms/quotebook \( -name '*.cpp' -o -name '*.h' \) | grep -E "$documents" | sort ;;
    deal) echo src/forms/deal ;;
    helpengine) echo src/helpengine ;;
    cli) echo src/cli src/calc ;;
  esac
}
areas=(window book documents deal helpengine cli)
# The printed documents, which may be in another language than the window's.
documents='/(DealDocuments|DocumentLanguage|DocumentMoney|PagedDocument|QuoteSheet)\.'


work=translations
if $check; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp translations/*.ts "$work"/ 2>/dev/null || true
fi

for area in "${areas[@]}"; do
  # shellcheck disable=SC2046
  sources=$(sources_of "$area")
  for language in "${languages[@]}"; do
    # No line numbers: a change elsewhere in a file leaves the translations' file alone.
    # shellcheck disable=SC2086
    "$lupdate" -silent -locations none -target-language "$language" $sources \
      -ts "$work/${area}_${language}.ts"
  done
done

if $check; then
  status=0
  for file in "$work"/*.ts; do
    name=$(basename "$file")
    unfinished=$(grep -c 'type="unfinished"' "$file" || true)
    leftover=$(grep -c -E 'type="(obsolete|vanished)"' "$file" || true)
    if [ "$unfinished" != 0 ] || [ "$leftover" != 0 ]; then
      echo "$name: $unfinished untranslated, $leftover left over from texts the code no longer has"
      grep -B2 -E 'type="(unfinished|obsolete|vanished)"' "$file" | grep '<source>' | head -20
      status=1
    fi
  done
  exit $status
fi
