#!/usr/bin/env bash
# Builds Varnaby and runs every test: once as built for users, once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the calculation's tests cross-built for aarch64 under qemu.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

scripts/build.sh build
(cd build && ctest --output-on-failure)

scripts/build.sh build-asan -DVARNABY_SANITIZE=ON -DVARNABY_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
# Qt and the font libraries keep caches for the life of the process; leaks are not ours to judge.
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure)

scripts/cross-aarch64.sh build-aarch64
