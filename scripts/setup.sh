#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Varnaby needs.
# Safe to run again: apt-get only installs what is missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config clang clang-format
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libicu-dev
  libchm-dev libchm-bin fp-utils
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool xclip x11-utils imagemagick xdg-utils fonts-dejavu-core fonts-liberation2
  libxcb1-dev
  libclang-rt-dev ccache
  dpkg-dev file lintian appstream desktop-file-utils
  libmpfr-dev
  # The translations: lupdate and lrelease (the same package names on Debian 12 and 13), CMake's
  # Qt6LinguistTools, and Qt's own translations of its dialogs.
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  # The quote book: Qt's SQLite driver, SQLite's header (for the errno behind a failed write) and
  # Python, whose csv module reads the CSV export back in the tests.
  libqt6sql6-sqlite libsqlite3-dev python3 poppler-utils
  # A Japanese font, whose yen sign (U+FFE5) a ja_JP locale writes in the deal's documents.
  fonts-ipafont-gothic
  # varnaby-calc: its options (CLI11) and JSON; libcsv, which the tests and the benchmark hold
  # its CSV reader against; csvkit, whose csvclean checks the CSV it writes.
  libcli11-dev nlohmann-json3-dev libcsv-dev csvkit
  # An agency's shared book: Qt's PostgreSQL driver, and the server (with pg_trgm, in the
  # server's own package) that the tests start themselves, serving TLS with a certificate that
  # openssl makes for them.
  libqt6sql6-psql postgresql openssl
  # ip, for the network namespace of the test of a server over a network.
  iproute2
  # The aarch64 cross build and run of the calculation (scripts/cross-aarch64.sh).
  g++-aarch64-linux-gnu qemu-user googletest libmpfr-dev:arm64 libgmp-dev:arm64
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
dpkg --print-foreign-architectures | grep -qx arm64 || $SUDO dpkg --add-architecture arm64
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
