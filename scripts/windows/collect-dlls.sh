#!/usr/bin/env bash
# Copies into a Windows program's folder every DLL its programs and plugins import, and those
# DLLs' own imports, from the folders given; then checks that every DLL imported there is
# either in the folder or part of Windows itself, and fails naming any that is neither:
# scripts/windows/collect-dlls.sh FOLDER [SEARCH_FOLDER...]
# With no search folders it only checks.
set -euo pipefail

out=$1
shift
objdump=x86_64-w64-mingw32-objdump

# The DLLs every Windows (10 and later) has, in lower case; anything else must be shipped.
system_dlls=" advapi32.dll authz.dll bcrypt.dll comctl32.dll comdlg32.dll crypt32.dll d2d1.dll
 d3d11.dll d3d12.dll d3d9.dll dnsapi.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll imm32.dll
 iphlpapi.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll ntdll.dll ole32.dll oleaut32.dll
 opengl32.dll rpcrt4.dll secur32.dll setupapi.dll shcore.dll shell32.dll shlwapi.dll
 uiautomationcore.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll winspool.drv
 ws2_32.dll wldap32.dll wtsapi32.dll "

imports() { # FILE -> the DLL names it imports, in lower case
    "$objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p' | tr '[:upper:]' '[:lower:]'
}

is_system() {
    # The list's line ends count as spaces: a name at the end of a line is on it too.
    [[ ${system_dlls//$'\n'/ } == *" $1 "* || $1 == api-ms-win-* || $1 == ext-ms-win-* ]]
}

shipped() { # NAME -> whether the folder has it (Windows looks there first, any case)
    [ -n "$(find "$out" -maxdepth 1 -iname "$1" -print -quit)" ]
}

find_dll() { # NAME FOLDER... -> its path in the first folder that has it
    local name=$1 folder
    shift
    for folder in "$@"; do
        [ -d "$folder" ] || continue
        local found
        found=$(find "$folder" -maxdepth 1 -iname "$name" -print -quit)
        if [ -n "$found" ]; then
            echo "$found"
            return
        fi
    done
}

# Until nothing new is copied: each round reads the imports of everything in the folder.
if [ $# -gt 0 ]; then
    changed=1
    while [ $changed = 1 ]; do
        changed=0
        while IFS= read -r -d '' file; do
            for name in $(imports "$file"); do
                if is_system "$name" || shipped "$name"; then
                    continue
                fi
                found=$(find_dll "$name" "$@")
                if [ -n "$found" ]; then
                    cp "$found" "$out/"
                    changed=1
                fi
            done
        done < <(find "$out" -iname '*.exe' -print0 -o -iname '*.dll' -print0)
    done
fi

missing=0
while IFS= read -r -d '' file; do
    for name in $(imports "$file"); do
        if ! is_system "$name" && ! shipped "$name"; then
            echo "${file#"$out"/} imports $name, which is neither shipped nor part of Windows" >&2
            missing=1
        fi
    done
done < <(find "$out" -iname '*.exe' -print0 -o -iname '*.dll' -print0)
exit $missing
