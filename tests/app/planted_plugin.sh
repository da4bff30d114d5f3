#!/usr/bin/env bash
# A platform plugin planted beside a copy of the program loads only when the kernel says that
# folder is the program's. With /proc hidden the program knows no folder of its own, and must
# not take one from argv[0].
# planted_plugin.sh PROGRAM PLUGIN
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/app/platforms"
cp "$1" "$work/app/varnaby"
cp "$2" "$work/app/platforms/libqplanted.so"

# run MARKER [how]: starts the copy on the planted platform, which no real plugin offers, so
# the program stops at once either way.
run() {
    PLANTED_MARKER=$1 QT_QPA_PLATFORM=planted timeout 60 "${@:2}" "$work/app/varnaby" \
        >"$work/out.log" 2>&1 || true
}

run "$work/with-proc"
if [ ! -e "$work/with-proc" ]; then
    echo "FAIL: the planted plugin did not load from the program's own folder"
    cat "$work/out.log"
    exit 1
fi

# A mount namespace of its own with an empty /proc, made private first so that nothing reaches
# the machine's own /proc. Only /proc: in a chroot the root is no mount whose propagation can be
# changed.
run "$work/without-proc" unshare --mount --propagation unchanged sh -c \
    'mount --make-rprivate /proc && mount -t tmpfs none /proc && exec "$0"'
if [ -e "$work/without-proc" ]; then
    echo "FAIL: with /proc hidden, the plugin beside argv[0] was loaded"
    exit 1
fi
if ! grep -q 'planted' "$work/out.log"; then
    echo "FAIL: the program did not get as far as looking for its platform"
    cat "$work/out.log"
    exit 1
fi
# And on a real platform the program still starts there.
set +e
QT_QPA_PLATFORM=offscreen timeout 5 unshare --mount --propagation unchanged sh -c \
    'mount --make-rprivate /proc && mount -t tmpfs none /proc && exec "$0"' "$work/app/varnaby" \
    >"$work/out.log" 2>&1
code=$?
set -e
if [ $code -ne 124 ]; then
    echo "FAIL: with /proc hidden the program stopped (exit $code) instead of running"
    cat "$work/out.log"
    exit 1
fi
echo "ok: loaded from the program's folder with /proc, not without"
