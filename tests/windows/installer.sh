#!/usr/bin/env bash
# Tests the Windows installer under wine, in a wine prefix of its own made afresh:
# tests/windows/installer.sh [DIR]
# From the program's folder DIR/Varnaby (default build-windows, made by scripts/windows/build.sh)
# it makes installers with scripts/windows/installer.sh: the project's version with a file and a
# folder more, a newer version with another file instead, and a second build of that newer
# version. It installs, upgrades, tries a downgrade and uninstalls them quietly, and checks the
# files, the Start menu shortcut and the installed programs entry after each step, and that the
# user's settings and quote book are never touched. Run by hand, not by CI.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
cd "$repo"
dir=$(realpath -m "${1:-build-windows}")
if [ ! -f "$dir/Varnaby/varnaby.exe" ]; then
    echo "$dir/Varnaby has no varnaby.exe: make it with scripts/windows/build.sh" >&2
    exit 1
fi

work=$(mktemp -d /tmp/varnaby-installer-test.XXXXXX)
failed=1
cleanup() {
    # wine's server may still be writing the prefix.
    [ -d "$work/prefix" ] && WINEPREFIX=$work/prefix wineserver -w
    [ $failed = 0 ] && rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "(the wine prefix and the installers are kept in $work)" >&2
    exit 1
}
step() { echo "== $*"; }

# --- The installers -----------------------------------------------------------------------------
version=$(sed -n 's/^project(Varnaby VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
IFS=. read -r major minor _ <<<"$version"
newer=$major.$((minor + 1))

# The older version has a file and a folder the newer hasn't, which the upgrade must remove; the
# newer has a file of its own. The older's folder also holds settings a run of the program left
# there, which are no part of the program.
mkdir -p "$work/old" "$work/new" "$work/rebuild"
cp -a "$dir/Varnaby" "$work/old/"
echo "retired" >"$work/old/Varnaby/retired.txt"
mkdir "$work/old/Varnaby/retired"
echo "retired plugin" >"$work/old/Varnaby/retired/plugin.dll"
printf '[Main]\r\nCalculationType=1\r\n' >"$work/old/Varnaby/Varnaby.Ini"
cp -a "$dir/Varnaby" "$work/new/"
echo "added" >"$work/new/Varnaby/added.txt"
cp -a "$work/new/Varnaby" "$work/rebuild/"

step "Making the installers of $version and $newer"
scripts/windows/installer.sh "$work/old" >/dev/null ||
    fail "installer.sh could not make the installer of $version"
old_msi=$work/old/Varnaby-$version-x64.msi
VARNABY_MSI_VERSION=$newer scripts/windows/installer.sh "$work/new" >/dev/null ||
    fail "installer.sh could not make the installer of $newer"
new_msi=$work/new/Varnaby-$newer-x64.msi
VARNABY_MSI_VERSION=$newer scripts/windows/installer.sh "$work/rebuild" >/dev/null ||
    fail "installer.sh could not make a second installer of $newer"
rebuild_msi=$work/rebuild/Varnaby-$newer-x64.msi
for msi in "$old_msi" "$new_msi" "$rebuild_msi"; do
    [ -f "$msi" ] || fail "installer.sh made no $msi"
done

# --- Wine ---------------------------------------------------------------------------------------
# No display: a quiet install shows nothing. No menu entries on this machine for the shortcuts,
# and no offer to install wine's Mono or Gecko.
unset DISPLAY
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe,mscoree,mshtml=d"
step "Making a wine prefix"
wineboot -i >/dev/null 2>&1 || fail "wineboot could not make the wine prefix $WINEPREFIX"
wineserver -w

win_env() { # NAME -> the Unix path of that Windows folder variable
    local value
    value=$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')
    winepath -u "$value" 2>/dev/null | sed 's:/$::'
}
program_files=$(win_env ProgramW6432)
local_app_data=$(win_env LOCALAPPDATA)
app_data=$(win_env APPDATA)
all_users=$(win_env ProgramData)
[ -d "$program_files" ] && [ -d "$local_app_data" ] && [ -d "$app_data" ] ||
    fail "the wine prefix has no Program Files, AppData\\Local or AppData\\Roaming folder"
installed=$program_files/Varnaby
# Windows puts a machine-wide shortcut in the all users' Start menu; wine in the user's own.
shortcuts=("$all_users/Microsoft/Windows/Start Menu/Programs/Varnaby.lnk"
           "$app_data/Microsoft/Windows/Start Menu/Programs/Varnaby.lnk")
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

msiexec() { # ARGUMENT... -> msiexec's exit status (wine gives its low byte); a log in $work/log
    local status=0
    wine msiexec "$@" /qn /l*v "$(winepath -w "$work/log")" >/dev/null 2>&1 || status=$?
    wineserver -w
    return $status
}

arp_entries() { # -> "KEY<TAB>DisplayVersion<TAB>Publisher<TAB>NoModify" of each entry "Varnaby"
    wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | awk '
        /^HKEY/ { if (name == "Varnaby") print key "\t" version "\t" publisher "\t" nomodify
                  key = $0; name = version = publisher = nomodify = "" }
        $1 == "DisplayName" { name = substr($0, index($0, "REG_SZ") + 10) }
        $1 == "DisplayVersion" { version = substr($0, index($0, "REG_SZ") + 10) }
        $1 == "Publisher" { publisher = substr($0, index($0, "REG_SZ") + 10) }
        $1 == "NoModify" { nomodify = $3 }
        END { if (name == "Varnaby") print key "\t" version "\t" publisher "\t" nomodify }'
}

listing() { # FOLDER -> its files and folders, relative, sorted
    (cd "$1" && find . -mindepth 1 | sed 's:^\./::' | LC_ALL=C sort)
}

product_code=
# Checks that version VERSION is installed: exactly the files of SOURCE (less the settings left
# there) and the user's settings beside them if any, one installed programs entry, the shortcut.
check_installed() { # VERSION SOURCE
    local version=$1 source=$2 expected
    [ -d "$installed" ] || fail "$version: no folder $installed"
    expected=$( (listing "$source" | grep -v -x -i 'Varnaby.Ini'
        [ -f "$installed/Varnaby.Ini" ] && [ -f "$work/settings-beside" ] && echo Varnaby.Ini
        true) | LC_ALL=C sort)
    if [ "$(listing "$installed")" != "$expected" ]; then
        diff <(echo "$expected") <(listing "$installed") >&2 || true
        fail "$version: the installed files (>) are not the program's folder's (<)"
    fi
    local file
    while IFS= read -r file; do
        [ -f "$source/$file" ] || continue
        cmp -s "$source/$file" "$installed/$file" || fail "$version: $file differs from the folder's"
    done < <(listing "$source" | grep -v -x -i 'Varnaby.Ini')

    local found=0 shortcut
    for shortcut in "${shortcuts[@]}"; do
        if [ -f "$shortcut" ]; then
            found=1
            strings -a "$shortcut" | grep -q -i 'Varnaby\\varnaby\.exe' ||
                fail "$version: the shortcut $shortcut does not start varnaby.exe"
        fi
    done
    [ $found = 1 ] || fail "$version: no Start menu shortcut Varnaby.lnk"

    local entries key entry_version publisher nomodify
    entries=$(arp_entries)
    [ -n "$entries" ] || fail "$version: no installed programs entry for Varnaby"
    [ "$(wc -l <<<"$entries")" = 1 ] ||
        fail "$version: more than one installed programs entry for Varnaby: $entries"
    IFS=$'\t' read -r key entry_version publisher nomodify <<<"$entries"
    [ "$entry_version" = "$version" ] ||
        fail "$version: the installed programs entry has DisplayVersion \"$entry_version\""
    [ "$publisher" = Corvantis ] ||
        fail "$version: the installed programs entry has Publisher \"$publisher\""
    [ "$nomodify" = 0x1 ] || fail "$version: the installed programs entry offers to modify"
    product_code=${key##*\\}
    # Installed programs shows the icon Windows Installer keeps by the product code.
    local packed icon
    packed=$(wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null |
        tr -d '\r' | awk '$1 == "ProductIcon" { print substr($0, index($0, "REG_SZ") + 10) }' |
        grep -F "$product_code" || true)
    [ -n "$packed" ] || fail "$version: no product icon registered for $product_code"
    icon=$(winepath -u "$packed" 2>/dev/null)
    cmp -s "$icon" resources/images/varnaby.ico || fail "$version: the product icon is not varnaby.ico"
}

# The user's own files, made where the program keeps them: the settings in the per-user store
# Windows gives a program that can't write beside itself, and the quote book with its preferences
# in the user's application data. Written as the user would, never by the installer.
user_files=("$local_app_data/VirtualStore/Program Files/Varnaby/Varnaby.Ini"
            "$local_app_data/varnaby/quotes.sqlite"
            "$local_app_data/varnaby/quotebook.conf")
make_user_files() {
    local file
    for file in "${user_files[@]}"; do
        mkdir -p "$(dirname "$file")"
        echo "the user's own $(basename "$file")" >"$file"
    done
    # Settings the program wrote beside itself, where it could.
    printf '[Rates]\r\nCommission=12.5\r\n' >"$installed/Varnaby.Ini"
    cp "$installed/Varnaby.Ini" "$work/settings-beside"
}
check_user_files() { # WHEN
    local file
    for file in "${user_files[@]}"; do
        [ "$(cat "$file" 2>/dev/null)" = "the user's own $(basename "$file")" ] ||
            fail "$1: the user's $file is gone or changed"
    done
    if [ -f "$work/settings-beside" ] && ! cmp -s "$work/settings-beside" "$installed/Varnaby.Ini"; then
        fail "$1: the user's settings beside the program, $installed/Varnaby.Ini, are gone or changed"
    fi
}

# --- Install, upgrade, downgrade, uninstall -----------------------------------------------------
step "Installing $version"
msiexec /i "$(winepath -w "$old_msi")" || fail "installing $version failed (msiexec $?)"
[ ! -e "$installed/Varnaby.Ini" ] ||
    fail "$version: the settings left in the program's folder were installed"
check_installed "$version" "$work/old/Varnaby"
# The installed command line program runs from there, with what it needs installed beside it.
ran=$(wine "$(winepath -w "$installed/varnaby-calc.exe")" --version 2>/dev/null | tr -d '\r') || true
[ "$ran" = "varnaby-calc $version" ] ||
    fail "$version: the installed varnaby-calc.exe --version printed \"$ran\", not \"varnaby-calc $version\""
make_user_files

step "Upgrading to $newer"
old_code=$product_code
msiexec /i "$(winepath -w "$new_msi")" || fail "upgrading to $newer failed (msiexec $?)"
for gone in retired.txt retired; do
    [ ! -e "$installed/$gone" ] || fail "$newer: the upgrade left $version's $gone"
done
check_installed "$newer" "$work/new/Varnaby"
[ "$product_code" != "$old_code" ] || fail "$newer has the product code of $version"
check_user_files "upgrade"

step "Installing another build of $newer over it"
new_code=$product_code
msiexec /i "$(winepath -w "$rebuild_msi")" || fail "installing another build of $newer failed (msiexec $?)"
check_installed "$newer" "$work/rebuild/Varnaby"
[ "$product_code" != "$new_code" ] || fail "the second build of $newer has the first's product code"
check_user_files "second build"

step "Trying to install $version over $newer"
if msiexec /i "$(winepath -w "$old_msi")"; then
    fail "$version was installed over $newer"
fi
grep -a -q "NEWERVARNABY = {" "$work/log" ||
    fail "installing $version over $newer failed, but not for finding the newer version (see $work/log)"
check_installed "$newer" "$work/rebuild/Varnaby"
check_user_files "downgrade"

step "Uninstalling $newer"
msiexec /x "$product_code" || fail "uninstalling $newer failed (msiexec $?)"
# Only the user's settings are left in the program's folder.
[ "$(listing "$installed")" = Varnaby.Ini ] ||
    fail "the uninstall left in $installed: $(listing "$installed" | grep -v -x Varnaby.Ini | tr '\n' ' ')"
for shortcut in "${shortcuts[@]}"; do
    [ ! -e "$shortcut" ] || fail "the uninstall left the shortcut $shortcut"
done
[ -z "$(arp_entries)" ] || fail "the uninstall left the installed programs entry: $(arp_entries)"
check_user_files "uninstall"

step "Installing and uninstalling $newer with no settings beside it"
rm "$installed/Varnaby.Ini" "$work/settings-beside"
msiexec /i "$(winepath -w "$new_msi")" || fail "installing $newer again failed (msiexec $?)"
check_installed "$newer" "$work/new/Varnaby"
msiexec /x "$(winepath -w "$new_msi")" || fail "uninstalling $newer by its installer failed (msiexec $?)"
[ ! -e "$installed" ] || fail "the uninstall left the folder $installed: $(listing "$installed")"
[ -z "$(arp_entries)" ] || fail "the uninstall left the installed programs entry: $(arp_entries)"
check_user_files "second uninstall"

failed=0
echo "PASS: the installer installs, upgrades, refuses to downgrade and uninstalls as it should"
