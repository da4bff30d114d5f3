#!/usr/bin/env bash
# Builds, for 64-bit Windows, the libraries Varnaby links that Debian doesn't package for Windows,
# from Debian's own source packages of the running release (apt checks their signatures), and
# keeps each in a cache folder named by its version, so that a second run builds nothing:
# scripts/windows/libraries.sh [--install-only | --only NAME]
# The cache is /var/cache/varnaby-windows (or $VARNABY_WINDOWS_CACHE); each library's step and
# time is added to its times.log. Sourced by build.sh, which takes the prefixes from here.
set -euo pipefail

# Other people's builds on this machine keep priority.
[ "$(nice)" -ge 19 ] || exec nice -n 19 "$0" "$@"
export MAKEFLAGS=-j2 CMAKE_BUILD_PARALLEL_LEVEL=2

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
cache=${VARNABY_WINDOWS_CACHE:-/var/cache/varnaby-windows}
host=x86_64-w64-mingw32
toolchain=$repo/cmake/x86_64-w64-mingw32.cmake

# The pinned sources: Debian 12 (bookworm) and its security updates. The host Qt tools must be
# Debian's qt6-base-dev-tools of the same version as the Qt source.
QT_VERSION=6.4.2+dfsg-10
SQLITE_VERSION=3.40.1-2+deb12u2
CHMLIB_VERSION=2:0.40a-8
GMP_VERSION=2:6.2.1+dfsg1-1.1
MPFR_VERSION=4.2.0-1
ICU_VERSION=72.1-3+deb12u1
POSTGRESQL_VERSION=15.18-0+deb12u1
OPENSSL_VERSION=3.0.20-1~deb12u2

# Every Debian package the Windows build needs on this machine; none of them is part of the Linux
# build's setup.
PACKAGES=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
          mingw-w64-tools binutils-mingw-w64-x86-64 wine wine64 fonts-wine dpkg-dev cmake ninja-build
          pkg-config tcl g++ make autoconf automake libtool bison flex fp-utils libchm-dev googletest libcli11-dev
          nlohmann-json3-dev "qt6-base-dev-tools=${QT_VERSION}" "qt6-base-dev=${QT_VERSION}")

install_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        local name=${p%%=*} want=${p#*=}
        local have
        have=$(dpkg-query -W -f='${db:Status-Status} ${Version}' "$name" 2>/dev/null || true)
        if [ "${have%% *}" != installed ] || { [ "$name" != "$p" ] && [ "${have#* }" != "$want" ]; }; then
            missing+=("$p")
        fi
    done
    # Source packages of the running release, checked against its signed Release files.
    local sources=/etc/apt/sources.list.d/varnaby-windows-src.sources
    local fresh=
    if [ ! -f "$sources" ]; then
        . /etc/os-release
        cat >"$sources" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: ${VERSION_CODENAME} ${VERSION_CODENAME}-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: ${VERSION_CODENAME}-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
        fresh=1
    fi
    if [ -n "$fresh" ] || [ ${#missing[@]} -gt 0 ]; then
        apt-get update -q
    fi
    if [ ${#missing[@]} -gt 0 ]; then
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# Unpacks a source package (signature checked by apt, checksums by dpkg-source) with Debian's
# patches applied, once.
source_tree() { # PACKAGE VERSION -> prints the folder
    local dir=$cache/src/$1-${2#*:}
    if [ ! -f "$dir/.unpacked" ]; then
        mkdir -p "$cache/src/download"
        (cd "$cache/src/download" && apt-get source -q --download-only "$1=$2" >&2)
        rm -rf "$dir"
        local dsc
        dsc=$(ls "$cache/src/download/$1_${2#*:}.dsc")
        dpkg-source -x "$dsc" "$dir" >&2
        touch "$dir/.unpacked"
    fi
    echo "$dir"
}

# Runs one library's build into its own prefix unless that prefix is complete already. One
# build of a library at a time, also across runs: a second run waits for it, then finds it built.
step() { # NAME VERSION FUNCTION
    if [ -n "$only" ] && [ "$1" != "$only" ]; then
        return
    fi
    local prefix=$cache/$1-${2#*:} work=$cache/work/$1-${2#*:} lock
    mkdir -p "$cache/work"
    exec {lock}>"$work.lock"
    flock "$lock"
    if [ -f "$prefix/.complete" ]; then
        echo "== $1 $2: cached in $prefix" >&2
        exec {lock}>&-
        return
    fi
    echo "== $1 $2: building into $prefix" >&2
    local start=$SECONDS
    rm -rf "$prefix" "$work"
    mkdir -p "$prefix" "$work"
    (
        cd "$work"
        "$3" "$prefix"
    )
    touch "$prefix/.complete"
    echo "$(date -u +%FT%TZ) $1 $2 built in $((SECONDS - start)) s" | tee -a "$cache/times.log" >&2
    rm -rf "$work"
    exec {lock}>&-
}

build_sqlite() {
    local src
    src=$(source_tree sqlite3 "$SQLITE_VERSION")
    # The amalgamation is made on the host (tclsh); only sqlite3.c is compiled for Windows. The
    # options are Debian's own for its libsqlite3.
    "$src/configure" --disable-tcl >/dev/null
    make sqlite3.c >/dev/null
    local flags=(-O2 -fno-strict-aliasing -DSQLITE_SECURE_DELETE -DSQLITE_ENABLE_COLUMN_METADATA
                 -DSQLITE_ENABLE_FTS3 -DSQLITE_ENABLE_FTS3_PARENTHESIS -DSQLITE_ENABLE_RTREE=1
                 -DSQLITE_SOUNDEX=1 -DSQLITE_ENABLE_UNLOCK_NOTIFY -DSQLITE_OMIT_LOOKASIDE=1
                 -DSQLITE_ENABLE_DBSTAT_VTAB -DSQLITE_ALLOW_ROWID_IN_VIEW
                 -DSQLITE_ENABLE_UPDATE_DELETE_LIMIT=1 -DSQLITE_ENABLE_LOAD_EXTENSION
                 -DSQLITE_ENABLE_JSON1 -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_THREADSAFE=1
                 -DSQLITE_ENABLE_FTS3_TOKENIZER=1 -DSQLITE_USE_URI=1 -DSQLITE_MAX_SCHEMA_RETRY=25
                 -DSQLITE_ENABLE_PREUPDATE_HOOK -DSQLITE_ENABLE_SESSION -DSQLITE_ENABLE_STMTVTAB
                 -DSQLITE_MAX_VARIABLE_NUMBER=250000)
    mkdir -p "$1/bin" "$1/lib" "$1/include"
    $host-gcc-posix "${flags[@]}" -shared sqlite3.c -o "$1/bin/libsqlite3-0.dll" \
        -Wl,--out-implib,"$1/lib/libsqlite3.dll.a"
    cp sqlite3.h sqlite3ext.h "$1/include/"
}

build_chmlib() {
    local src
    src=$(source_tree chmlib "$CHMLIB_VERSION")
    # Two C files; its autotools predate Windows hosts, so they are compiled directly.
    mkdir -p "$1/lib" "$1/include"
    $host-gcc-posix -O2 -DWIN32 -DCHM_MT -c "$src/src/chm_lib.c" "$src/src/lzx.c"
    $host-ar rcs "$1/lib/libchm.a" chm_lib.o lzx.o
    cp "$src/src/chm_lib.h" "$1/include/"
}

build_gmp() {
    local src
    src=$(source_tree gmp "$GMP_VERSION")
    # Debian's patches change configure.ac (no manual), and its build regenerates configure.
    if [ ! -f "$src/.autoreconf" ]; then
        (cd "$src" && autoreconf -fi >/dev/null 2>&1)
        touch "$src/.autoreconf"
    fi
    # Static, as MPFR: both go into the programs, not beside them. Generic x86-64 code, so that
    # any 64-bit processor runs it.
    "$src/configure" --host=$host --prefix="$1" --disable-shared --enable-static >/dev/null
    make >/dev/null
    make install >/dev/null
}

build_mpfr() {
    local src
    src=$(source_tree mpfr4 "$MPFR_VERSION")
    "$src/configure" --host=$host --prefix="$1" --disable-shared --enable-static \
        --with-gmp="$GMP_PREFIX" >/dev/null
    make >/dev/null
    make install >/dev/null
}

build_icu_host() {
    local src
    src=$(source_tree icu "$ICU_VERSION")
    # A cross build of ICU runs the tools of a host build of the same source to make its data,
    # from that build's own folder: this prefix is that folder.
    cd "$1"
    "$src/source/configure" --disable-tests --disable-samples --disable-extras \
        --disable-layoutex >/dev/null
    make >/dev/null
}

build_icu() {
    local src
    src=$(source_tree icu "$ICU_VERSION")
    "$src/source/configure" --host=$host --prefix="$1" --with-cross-build="$ICU_HOST_PREFIX" \
        --disable-tests --disable-samples --disable-extras --disable-layoutex \
        --disable-tools >/dev/null
    make >/dev/null
    make install >/dev/null
}

build_qt() {
    local src
    src=$(source_tree qt6-base "$QT_VERSION")
    # Against Debian's host Qt of the same version for moc, uic, rcc and the rest. Debian's source
    # leaves out Qt's bundled SQLite (the driver takes ours) and the Wintab headers (no tablet
    # events); the Windows platform plugin needs OpenGL on. DirectWrite goes off with Direct2D:
    # its font engine is built only with both, yet PrintSupport links to it when DirectWrite
    # alone is on, so fonts come through GDI. Only the modules Varnaby and its
    # tests use, and of the image formats only JPEG (the splash) beside the built-in PNG. No
    # pkg-config: it would find the host's libraries.
    cmake -S "$src" -B . -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DVARNABY_WINDOWS_PREFIXES="$SQLITE_PREFIX" -DCMAKE_INSTALL_PREFIX="$1" \
        -DCMAKE_BUILD_TYPE=Release -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_tabletevent=OFF -DFEATURE_opengl=ON -DFEATURE_dbus=OFF -DFEATURE_icu=OFF \
        -DFEATURE_network=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF \
        -DFEATURE_pkg_config=OFF -DFEATURE_gif=OFF -DFEATURE_direct2d=OFF \
        -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF \
        -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON \
        -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF \
        -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF \
        -DFEATURE_printsupport=ON -DFEATURE_testlib=ON \
        -DSQLite3_INCLUDE_DIR="$SQLITE_PREFIX/include" \
        -DSQLite3_LIBRARY="$SQLITE_PREFIX/lib/libsqlite3.dll.a" >configure.log
    ninja -j2 >build.log
    ninja install >/dev/null
}

build_openssl() {
    local src
    src=$(source_tree openssl "$OPENSSL_VERSION")
    # The libraries alone, for libpq's TLS: an agency's server is reached over the network.
    perl "$src/Configure" mingw64 --cross-compile-prefix=$host- --prefix="$1" --libdir=lib \
        shared no-tests >/dev/null
    make build_libs >/dev/null
    make install_dev install_runtime_libs >/dev/null
}

build_libpq() {
    local src
    src=$(source_tree postgresql-15 "$POSTGRESQL_VERSION")
    # The client library alone, with TLS from the OpenSSL above, without zlib.
    "$src/configure" --host=$host --prefix="$1" --without-readline --without-zlib \
        --without-icu --with-openssl CPPFLAGS="-I$OPENSSL_PREFIX/include" \
        LDFLAGS="-L$OPENSSL_PREFIX/lib" >/dev/null
    make -C src/interfaces/libpq >/dev/null
    make -C src/interfaces/libpq install >/dev/null
    make -C src/include install >/dev/null
}

build_qt_psql() {
    local src
    src=$(source_tree qt6-base "$QT_VERSION")
    # Qt's PostgreSQL driver, built on its own against the Qt and libpq built above, so that the
    # Qt build does not wait for (or depend on) libpq.
    cmake -S "$src/src/plugins/sqldrivers" -B . -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DVARNABY_WINDOWS_PREFIXES="$QT_PREFIX;$LIBPQ_PREFIX" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$QT_PREFIX" -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DCMAKE_INSTALL_PREFIX="$1" \
        -DFEATURE_sql_psql=ON -DFEATURE_sql_sqlite=OFF -DFEATURE_sql_odbc=OFF \
        -DFEATURE_sql_mysql=OFF -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF \
        -DFEATURE_sql_db2=OFF -DPostgreSQL_ROOT="$LIBPQ_PREFIX" >configure.log
    ninja -j2 >build.log
    mkdir -p "$1/plugins/sqldrivers"
    cp plugins/sqldrivers/qsqlpsql.dll "$1/plugins/sqldrivers/"
}

SQLITE_PREFIX=$cache/sqlite3-${SQLITE_VERSION#*:}
CHMLIB_PREFIX=$cache/chmlib-${CHMLIB_VERSION#*:}
GMP_PREFIX=$cache/gmp-${GMP_VERSION#*:}
MPFR_PREFIX=$cache/mpfr4-${MPFR_VERSION#*:}
ICU_HOST_PREFIX=$cache/icu-host-${ICU_VERSION#*:}
ICU_PREFIX=$cache/icu-${ICU_VERSION#*:}
QT_PREFIX=$cache/qt6-base-${QT_VERSION#*:}
OPENSSL_PREFIX=$cache/openssl-${OPENSSL_VERSION#*:}
LIBPQ_VERSION=$POSTGRESQL_VERSION-openssl-$OPENSSL_VERSION
LIBPQ_PREFIX=$cache/libpq-${LIBPQ_VERSION#*:}
QT_PSQL_PREFIX=$cache/qt6-base-psql-${QT_VERSION#*:}-libpq-${LIBPQ_VERSION#*:}

only=
libraries_main() {
    install_packages
    [ "${1:-}" = --install-only ] && return
    # One library alone (say qt6-base, while another run builds the rest).
    [ "${1:-}" = --only ] && only=$2
    mkdir -p "$cache"
    # In the order that gives the earliest use: the small ones first, then ICU (the command line
    # needs nothing more), Qt (the program), and OpenSSL and libpq (the shared book) last, which
    # may fail without failing the rest.
    step sqlite3 "$SQLITE_VERSION" build_sqlite
    step chmlib "$CHMLIB_VERSION" build_chmlib
    step gmp "$GMP_VERSION" build_gmp
    step mpfr4 "$MPFR_VERSION" build_mpfr
    step icu-host "$ICU_VERSION" build_icu_host
    step icu "$ICU_VERSION" build_icu
    step qt6-base "$QT_VERSION" build_qt
    # Run apart (a condition would turn off set -e inside the steps).
    local ok=0
    (
        step openssl "$OPENSSL_VERSION" build_openssl
        step libpq "$LIBPQ_VERSION" build_libpq
        step qt6-base-psql "$QT_VERSION-libpq-$LIBPQ_VERSION" build_qt_psql
    ) &
    wait $! || ok=$?
    if [ $ok -ne 0 ]; then
        echo "== libpq or Qt's PostgreSQL driver did not build: the shared book is left out" >&2
    fi
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    libraries_main "$@"
fi
