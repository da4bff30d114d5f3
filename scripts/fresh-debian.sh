#!/usr/bin/env bash
# Runs the README's two quick-start commands in a fresh, minimal Debian root, as a newcomer on a
# new machine would: scripts/fresh-debian.sh RELEASE [ROOT]  (RELEASE: bookworm, trixie, ...)
# Needs root and Debian's package archive (the mirror this machine's apt uses), so CI does not
# run it. The root is made anew each time; the commands' output goes to ROOT.start.log and
# ROOT.test.log, and their times to the screen.
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "run as root" >&2; exit 2; }
release=${1:?release, such as bookworm or trixie}
root=$(realpath -m "${2:-/var/tmp/varnaby-fresh-$release}")
repo=$(cd "$(dirname "$0")/.." && pwd)

command -v debootstrap >/dev/null || apt-get install -y -qq debootstrap >/dev/null
# The mirror this machine already uses, rather than one named here.
mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' 2>/dev/null |
         grep -v security | head -n1)
mirror=${mirror:-$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1)}
[ -n "$mirror" ] || { echo "no Debian mirror found in this machine's apt sources" >&2; exit 2; }

mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
}
trap cleanup EXIT
bind() {
    mount "$@"
    mounted+=("${!#}")
}

rm -rf "$root"
echo "debootstrap $release into $root"
start=$SECONDS
debootstrap --variant=minbase "$release" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -n 20 "$root.debootstrap.log"; exit 1; }
echo "  took $((SECONDS - start)) s"

# What a fresh machine has besides its files: /proc, /sys, devices, a resolver.
bind -t proc proc "$root/proc"
bind -t sysfs sys "$root/sys"
bind --rbind /dev "$root/dev"
bind -t tmpfs tmpfs "$root/tmp"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# A clone of what is committed, as CI takes it.
git clone -q --no-local "$repo" "$root/root/varnaby"

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        TERM=dumb /bin/bash -c "cd /root/varnaby && $1"
}

status=0
# The program has no display here: it runs offscreen. Started means its window is still up ten
# seconds after the program began.
echo "scripts/start.sh"
start=$SECONDS
in_root 'QT_QPA_PLATFORM=offscreen scripts/start.sh' >"$root.start.log" 2>&1 &
starter=$!
program=$root/root/varnaby/build/bin/varnaby
running=
while kill -0 "$starter" 2>/dev/null; do
    for exe in /proc/[0-9]*/exe; do
        if [ "$(readlink "$exe" 2>/dev/null)" = "$program" ]; then
            running=${exe#/proc/}
            running=${running%/exe}
            break 2
        fi
    done
    sleep 2
done
if [ -n "$running" ] && sleep 10 && kill -0 "$running" 2>/dev/null; then
    echo "  built and started; $((SECONDS - start)) s"
    kill "$running"
else
    echo "  FAILED after $((SECONDS - start)) s; see $root.start.log"
    status=1
fi
wait "$starter" 2>/dev/null || true

echo "scripts/test.sh"
start=$SECONDS
if in_root 'scripts/test.sh' >"$root.test.log" 2>&1; then
    echo "  passed; $((SECONDS - start)) s"
else
    echo "  FAILED after $((SECONDS - start)) s; see $root.test.log"
    grep -E '^[0-9]+% tests passed|\(Failed\)|\*\*\*Failed|Error' "$root.test.log" | head -n 20 || true
    status=1
fi
exit $status
