#!/usr/bin/env bash
# Builds Varnaby and runs every test, as CI does: one step per build configuration, every one
# with warnings as errors. setup.sh installs every tool the tests use, so a test skipped for a
# missing tool fails the run here.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

# run_tests BUILD_DIR [VAR=value...]: the build's tests under ctest, with that environment.
run_tests() {
    local dir=$1
    shift
    (cd "$dir" && env "$@" ctest --output-on-failure -j "$(nproc)") | tee "$dir/ctest.log"
    if grep -q 'tests did not run' "$dir/ctest.log"; then
        echo "some tests of $dir were skipped" >&2
        return 1
    fi
}

# As built for users (RelWithDebInfo).
scripts/build.sh build -DVARNABY_WERROR=ON
run_tests build

# Under AddressSanitizer and UndefinedBehaviorSanitizer. Qt and the font libraries keep caches
# for the life of the process; leaks are not ours to judge.
scripts/build.sh build-asan -DVARNABY_WERROR=ON -DVARNABY_SANITIZE=ON -DVARNABY_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=Debug
run_tests build-asan ASAN_OPTIONS=detect_leaks=0

# Release (-O3), as packaged: the tests, then the Debian package checked and run as installed.
scripts/build.sh build-release -DVARNABY_WERROR=ON -DCMAKE_BUILD_TYPE=Release
run_tests build-release
scripts/check-package.sh build-release

# Clang: the build only, for its warnings.
scripts/build.sh build-clang -DVARNABY_WERROR=ON -DCMAKE_CXX_COMPILER=clang++

# Every fuzz target for a minute (README: Fuzzing, for longer runs).
scripts/fuzz.sh 60

# The calculation's tests cross-built for aarch64 and run under qemu.
scripts/cross-aarch64.sh build-aarch64
