#!/usr/bin/env bash
# Cross-builds Varnaby for 64-bit Windows and collects what it runs with into one folder:
# scripts/windows/build.sh [--tests] [DIR]
# DIR (default build-windows) gets the build tree and DIR/Varnaby, the program's folder:
# varnaby.exe, varnaby-calc.exe, the help files (Varnaby.chm and one a language), the DLLs they
# import and Qt's plugins. The libraries come from libraries.sh (cached by version); --tests
# also builds the tests that run under wine. Run by hand, as root (it installs the Debian
# packages it needs), not by CI.
set -euo pipefail

[ "$(nice)" -ge 19 ] || exec nice -n 19 "$0" "$@"

tests=OFF
if [ "${1:-}" = --tests ]; then
    tests=ON
    shift
fi

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=libraries.sh
. "$here/libraries.sh"
cd "$repo"
dir=$(realpath -m "${1:-build-windows}")
libraries_main

start=$SECONDS

# The help file is made on the host: chmcmd is Debian's, and its output is rewritten by our own
# chm_repack, built here for the host.
mkdir -p "$dir/host"
if [ ! -x "$dir/host/chm_repack" ] || [ tools/chmrepack/ChmRepack.cpp -nt "$dir/host/chm_repack" ]; then
    g++ -std=c++20 -O2 tools/chmrepack/ChmRepack.cpp -lchm -o "$dir/host/chm_repack"
fi

# GoogleTest for Windows from the sources Debian's googletest package installs.
GTEST_VERSION=$(dpkg-query -W -f='${Version}' googletest)
GTEST_PREFIX=$cache/googletest-$GTEST_VERSION
build_googletest() {
    cmake -S /usr/src/googletest -B . -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$1" -Dgtest_disable_pthreads=OFF \
        >/dev/null
    ninja -j2 >/dev/null
    ninja install >/dev/null
}
if [ $tests = ON ]; then
    step googletest "$GTEST_VERSION" build_googletest
fi

# The header-only libraries are the host's own; their folders alone are put in reach (not the
# host's whole /usr/include), with packages that name them. mpfr.h includes gmp.h, so both are
# put in one folder.
deps=$dir/deps
mkdir -p "$deps/include" "$deps/lib/cmake/CLI11" "$deps/lib/cmake/nlohmann_json"
ln -sfn /usr/include/CLI "$deps/include/CLI"
ln -sfn /usr/include/nlohmann "$deps/include/nlohmann"
ln -sf "$MPFR_PREFIX/include/mpfr.h" "$deps/include/mpfr.h"
ln -sf "$GMP_PREFIX/include/gmp.h" "$deps/include/gmp.h"
cat >"$deps/lib/cmake/CLI11/CLI11Config.cmake" <<EOF
add_library(CLI11::CLI11 INTERFACE IMPORTED)
set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$deps/include")
EOF
cat >"$deps/lib/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" <<EOF
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                      INTERFACE_INCLUDE_DIRECTORIES "$deps/include")
EOF
cp /usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake "$deps/lib/cmake/nlohmann_json/"

prefixes="$deps;$SQLITE_PREFIX;$CHMLIB_PREFIX;$GMP_PREFIX;$MPFR_PREFIX;$ICU_PREFIX;$QT_PREFIX"
[ $tests = ON ] && prefixes+=";$GTEST_PREFIX"
PKG_CONFIG_LIBDIR=$ICU_PREFIX/lib/pkgconfig PKG_CONFIG_SYSROOT_DIR='' \
    cmake -S . -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DVARNABY_WINDOWS_PREFIXES="$prefixes" -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DMPFR_INCLUDE_DIR="$deps/include" -DVARNABY_HOST_CHM_REPACK="$dir/host/chm_repack" \
    -DVARNABY_TESTS=$tests -DVARNABY_BENCH=OFF -DVARNABY_WERROR=ON >/dev/null
PKG_CONFIG_LIBDIR=$ICU_PREFIX/lib/pkgconfig ninja -C "$dir" -j2

# The program's folder: the programs, the help files and translations, every DLL they import that Windows
# doesn't have, and the Qt plugins the program loads (the platform, the native style, the
# database drivers, JPEG for the splash), each in the subfolder Qt looks for beside the program.
out=$dir/Varnaby
rm -rf "$out"
mkdir -p "$out/platforms" "$out/styles" "$out/sqldrivers" "$out/imageformats" "$out/translations"
cp "$dir/bin/varnaby.exe" "$dir/bin/varnaby-calc.exe" "$dir"/bin/Varnaby*.chm "$out/"
# Our translations, and Qt's own of its dialogs (the host's: compiled translations are the same
# on every system), where qt.conf's prefix puts Qt's translations folder.
cp "$dir"/bin/translations/*.qm "$out/translations/"
for language in de fr nl; do
    cp "/usr/share/qt6/translations/qtbase_$language.qm" "$out/translations/"
done
cp "$QT_PREFIX/plugins/platforms/qwindows.dll" "$out/platforms/"
cp "$QT_PREFIX/plugins/styles/qwindowsvistastyle.dll" "$out/styles/"
cp "$QT_PREFIX/plugins/sqldrivers/qsqlite.dll" "$out/sqldrivers/"
cp "$QT_PREFIX/plugins/imageformats/qjpeg.dll" "$out/imageformats/"
if [ -f "$QT_PSQL_PREFIX/.complete" ]; then
    cp "$QT_PSQL_PREFIX/plugins/sqldrivers/qsqlpsql.dll" "$out/sqldrivers/"
fi
# Qt would take its prefix from Qt6Core.dll's folder as if that were bin/, and look for plugins
# in the folder above the program's; it looks only in the program's own.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\n' >"$out/qt.conf"
"$here/collect-dlls.sh" "$out" "$QT_PREFIX/bin" "$ICU_PREFIX/bin" "$ICU_PREFIX/lib" \
    "$SQLITE_PREFIX/bin" "$LIBPQ_PREFIX/bin" "$LIBPQ_PREFIX/lib" "$OPENSSL_PREFIX/bin" \
    /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib

# The copies lose their symbols: a fraction of the size (libstdc++ alone is 23 MB with them), for
# both the folder and the installer made of it.
find "$out" \( -iname '*.dll' -o -iname '*.exe' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

echo "$(date -u +%FT%TZ) varnaby built in $((SECONDS - start)) s" | tee -a "$cache/times.log"
echo "The program's folder: $out"

if [ $tests = ON ]; then
    # Under wine from the build tree, with the DLLs and plugins where they were built.
    winepath=$(printf '%s;' "$QT_PREFIX/bin" "$ICU_PREFIX/bin" "$ICU_PREFIX/lib" \
        "$SQLITE_PREFIX/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
    WINEDEBUG=-all WINEPATH=$winepath QT_PLUGIN_PATH=$QT_PREFIX/plugins \
        ctest --test-dir "$dir" --output-on-failure
fi
