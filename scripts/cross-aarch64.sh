#!/usr/bin/env bash
# Cross-builds the fee calculation and its tests for aarch64, where long double is binary128
# and the calculation takes the software extended type, and runs them under qemu-aarch64:
# scripts/cross-aarch64.sh [DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$PWD/${1:-build-aarch64}
toolchain=$PWD/cmake/aarch64-linux-gnu.cmake

# The target's MPFR and GMP come from Debian's arm64 packages; only their two headers are put
# on the include path, not the host's whole /usr/include.
mkdir -p "$dir/deps/include"
ln -sf /usr/include/mpfr.h "$dir/deps/include/mpfr.h"
ln -sf /usr/include/aarch64-linux-gnu/gmp.h "$dir/deps/include/gmp.h"

# GoogleTest built for the target from Debian's source package.
if [ ! -f "$dir/gtest/lib/cmake/GTest/GTestConfig.cmake" ]; then
  cmake -S /usr/src/googletest -B "$dir/googletest" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$dir/gtest" >/dev/null
  cmake --build "$dir/googletest"
  cmake --install "$dir/googletest" >/dev/null
fi

cmake -S . -B "$dir/calc" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DVARNABY_CALC_ONLY=ON \
  -DGTest_DIR="$dir/gtest/lib/cmake/GTest" -DMPFR_INCLUDE_DIR="$dir/deps/include" \
  -DMPFR_LIBRARY=/usr/lib/aarch64-linux-gnu/libmpfr.a \
  -DGMP_LIBRARY=/usr/lib/aarch64-linux-gnu/libgmp.a >/dev/null
cmake --build "$dir/calc"
(cd "$dir/calc" && ctest --output-on-failure)
