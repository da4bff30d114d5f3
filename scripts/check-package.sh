#!/usr/bin/env bash
# Builds the Debian package from a configured and built build folder, checks it with lintian
# and the desktop validators, and runs the program as installed from it, on a private X
# display, from a temporary root; and varnaby-calc as installed, with its completion.
#
#   scripts/check-package.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "$1" && pwd)

rm -f "$build"/varnaby_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/varnaby_*.deb)
echo "== $deb"
dpkg-deb --info "$deb"

echo "== lintian"
lintian --fail-on error --display-info "$deb"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
dpkg-deb --contents "$deb" | awk '{ print $1, $6, $7, $8 }'
test ! -e "$(ls -d "$root"/usr/lib/*-linux-gnu 2>/dev/null | head -n1)" ||
    { echo "the package uses the multiarch library folder"; exit 1; }

echo "== the translations"
for language in de fr nl; do
  test -s "$root/usr/share/varnaby/translations/varnaby_$language.qm" ||
    { echo "the package has no $language translation"; exit 1; }
done

echo "== desktop-file-validate, appstreamcli validate"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

echo "== the installed program"
bash tests/e2e/main_window.sh "$root/usr/bin/varnaby"

echo "== the installed command line, its output and its completion"
"$root/usr/bin/varnaby-calc" --version
bash tests/cli/check_output.sh "$root/usr/bin/varnaby-calc"
bash tests/cli/check_completion.sh "$root/usr/share/bash-completion/completions/varnaby-calc" \
    "$root/usr/bin/varnaby-calc"
