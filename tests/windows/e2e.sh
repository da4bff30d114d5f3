#!/usr/bin/env bash
# The Windows program end to end under wine, on a private Xvfb display, in a wine prefix of its
# own made afresh with a British region:
# tests/windows/e2e.sh [FOLDER_OR_MSI [SHOTS]]
# FOLDER_OR_MSI is the program's folder (default build-windows/Varnaby; copied first, so a
# rebuild meanwhile doesn't matter), made into an installer by scripts/windows/installer.sh, or
# an installer made so. It installs it quietly and, as a user would, with the keyboard: types a
# fee into the installed varnaby.exe, calculates, copies, and compares the clipboard byte for
# byte with the Linux program's report for the same entries, run the same way on the same
# display; saves the quote, starts again, finds it in the quote book and reopens it; changes the
# commission rate and checks where the settings went and that the next start reads them; opens
# the About box and the help (F1). varnaby-calc.exe, installed, must print what the Linux
# varnaby-calc prints (scripts/windows/compare-calc.sh). Uninstalling must take the program and
# leave the user's quote book and settings. Screenshots of the main window, the About box, the
# quote book and the help window go to SHOTS (default a new folder in /tmp, printed). The Linux
# programs are build/bin's, or VARNABY_LINUX_BIN's. Run by hand, not by CI.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
cd "$repo"
input=$(realpath -m "${1:-build-windows/Varnaby}")
linux_bin=$(realpath -m "${VARNABY_LINUX_BIN:-build/bin}")
for file in varnaby hhctrl.so Varnaby.chm varnaby-calc; do
    [ -f "$linux_bin/$file" ] || { echo "No $linux_bin/$file: build the Linux program" >&2; exit 1; }
done

work=$(mktemp -d /tmp/varnaby-wine-e2e.XXXXXX)
shots=${2:-$(mktemp -d /tmp/varnaby-wine-shots.XXXXXX)}
mkdir -p "$shots"
shots=$(realpath "$shots")

# The display, the Linux program's folder ($WORK/app) and its clean-up.
. "$repo/tests/e2e/xsession.sh"
export XDG_DATA_HOME=$WORK/data XDG_CONFIG_HOME=$WORK/config XDG_CACHE_HOME=$WORK/cache

failed=1
cleanup() {
    set +e
    if [ -d "$work/prefix" ]; then
        WINEPREFIX=$work/prefix wineserver -k 2>/dev/null
        WINEPREFIX=$work/prefix wineserver -w 2>/dev/null
    fi
    xsession_cleanup
    if [ $failed = 0 ]; then
        rm -rf "$work"
    else
        echo "(the wine prefix and the program's output are kept in $work)" >&2
    fi
    echo "Screenshots: $shots"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    # The screen as it was, for a look at what went wrong.
    [ -z "${DISPLAY:-}" ] || import -window root "$shots/at-failure.png" 2>/dev/null || true
    exit 1
}
step() { echo "== $*"; }
# A fault that needn't stop the checks after it; the run fails at its end.
faults=()
later_fail() {
    echo "FAIL: $*" >&2
    faults+=("$*")
}

# --- The installer ------------------------------------------------------------------------------
if [ -d "$input" ]; then
    [ -f "$input/varnaby.exe" ] || fail "$input has no varnaby.exe"
    step "Making the installer of $input"
    mkdir "$work/msi"
    cp -a "$input" "$work/msi/Varnaby"
    scripts/windows/installer.sh "$work/msi" >"$work/installer.log" 2>&1 ||
        { cat "$work/installer.log" >&2; fail "installer.sh could not make the installer"; }
    msi=$(find "$work/msi" -maxdepth 1 -name 'Varnaby-*-x64.msi' | head -n1)
    [ -n "$msi" ] || fail "installer.sh made no installer in $work/msi"
    source_folder=$work/msi/Varnaby
elif [ -f "$input" ]; then
    msi=$input
    source_folder=
else
    fail "no program folder or installer $input"
fi

# --- Wine, with a British region ----------------------------------------------------------------
xsession_start_x || fail "Xvfb did not start"
# Wine takes the region from the C library's locale; this machine may not have en_GB.UTF-8
# built, so a private copy is made.
mkdir -p "$work/locale"
localedef -i en_GB -f UTF-8 "$work/locale/en_GB.UTF-8" >/dev/null 2>&1 ||
    [ -f "$work/locale/en_GB.UTF-8/LC_MONETARY" ] || fail "could not build the en_GB.UTF-8 locale"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d"
british=(env LANG=en_GB.UTF-8 LC_ALL= LC_MONETARY= LC_NUMERIC= LOCPATH="$work/locale")

step "Making a wine prefix"
# No offer to install wine's Mono or Gecko while the prefix is made.
"${british[@]}" WINEDLLOVERRIDES="winemenubuilder.exe,mscoree,mshtml=d" DISPLAY= \
    wineboot -i >/dev/null 2>&1 || fail "wineboot could not make the wine prefix $WINEPREFIX"
wineserver -w

win_env() { # NAME -> the Unix path of that Windows folder variable
    local value
    value=$("${british[@]}" wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')
    winepath -u "$value" 2>/dev/null | sed 's:/$::'
}
program_files=$(win_env ProgramW6432)
local_app_data=$(win_env LOCALAPPDATA)
[ -d "$program_files" ] && [ -d "$local_app_data" ] ||
    fail "the wine prefix has no Program Files or AppData\\Local folder"
installed=$program_files/Varnaby
region=$("${british[@]}" wine reg query 'HKCU\Control Panel\International' /v LocaleName \
    2>/dev/null | tr -d '\r' | awk '$1 == "LocaleName" { print $3 }')
[ "$region" = en-GB ] || fail "wine's region is \"$region\", not en-GB"

step "Installing $(basename "$msi")"
"${british[@]}" wine msiexec /i "$(winepath -w "$msi")" /qn /l*v "$(winepath -w "$work/install.log")" \
    >/dev/null 2>&1 || fail "installing failed (msiexec $?; see $work/install.log)"
wineserver -w
[ -f "$installed/varnaby.exe" ] || fail "no $installed/varnaby.exe after installing"
# What the installer put there, to be gone after the uninstall.
(cd "$installed" && find . -mindepth 1 | sed 's:^\./::' | LC_ALL=C sort) >"$work/installed-files"

# --- varnaby-calc.exe ---------------------------------------------------------------------------
step "varnaby-calc.exe, installed, against the Linux varnaby-calc"
LOCPATH=$work/locale scripts/windows/compare-calc.sh "$installed" "$linux_bin/varnaby-calc" \
    >"$work/compare-calc.log" 2>&1 ||
    { grep -v '^same:' "$work/compare-calc.log" >&2
      fail "varnaby-calc.exe's output differs from the Linux varnaby-calc's (above)"; }

# --- The programs on the display ----------------------------------------------------------------
main=

# Starts the installed varnaby.exe as the Start menu shortcut does, in its folder; sets main to
# its main window, focused, once the splash is gone.
start_windows() { # LOG
    (cd "$installed" && exec "${british[@]}" wine "C:\\Program Files\\Varnaby\\varnaby.exe") \
        >"$work/$1" 2>&1 &
    PROGRAM_PID=$!
    main=$(timeout 60 xdotool search --sync --onlyvisible --name '^Varnaby$' | head -n1) ||
        fail "the installed varnaby.exe showed no main window (see $work/$1)"
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name '^SplashScreen$' >/dev/null 2>&1 || break
        sleep 0.1
    done
    xsession_refocus "$main"
}

quit() { # WHAT
    xsession_refocus "$main"
    xsession_escape_quits || fail "$1: Esc did not end the program as it should"
}

# The clipboard once the program has put a whole report there (its last line is the nett fee).
read_report() { # FILE
    for _ in $(seq 100); do
        timeout 5 xclip -o -selection clipboard >"$1" 2>/dev/null || true
        grep -q '^Nett Fee: ' "$1" && [ "$(tail -c1 "$1")" != $'\n' ] && return 0
        sleep 0.1
    done
    return 1
}

# Empties the clipboard, so that a report read after this is the one copied next.
clear_clipboard() {
    xclip -selection clipboard -i </dev/null
    sleep 0.2
}

# Types a fee of 1000 into the focused fee field, calculates (Alt+A), copies (Alt+P) and leaves
# the clipboard in FILE.
calculate_and_copy() { # FILE WHAT
    clear_clipboard
    xdotool type --delay 50 1000
    xdotool key alt+a
    sleep 0.5
    xdotool key alt+p
    read_report "$1" || fail "$2: no report on the clipboard after Calculate and Copy"
}

same_report() { # EXPECTED ACTUAL WHAT
    if ! cmp -s "$1" "$2"; then
        echo "--- expected"; od -c "$1" | head -40
        echo "--- clipboard"; od -c "$2" | head -40
        fail "$3"
    fi
}

# The Linux program's report, as main_window.sh makes it, with the settings file SETTINGS beside
# it if given.
linux_report() { # FILE [SETTINGS]
    rm -rf "$WORK/app"
    xsession_install "$linux_bin/varnaby" "$linux_bin/hhctrl.so" "$linux_bin/Varnaby.chm"
    [ $# -lt 2 ] || cp "$2" "$WORK/app/Varnaby.Ini"
    clear_clipboard
    xsession_run_main "$WORK/linux.log" || fail "the Linux program showed no main window"
    main=$MAIN
    calculate_and_copy "$1" "the Linux program"
    quit "the Linux program"
}

shot() { # WINDOW NAME
    sleep 0.5
    import -window "$1" "$shots/$2.png" 2>/dev/null || fail "could not take a screenshot of the $2"
}

# --- First run: calculate, copy, save the quote -------------------------------------------------
step "The Linux program's report for a nett fee of £1,000"
linux_report "$work/linux-report"
grep -q '£1,000\.00' "$work/linux-report" || fail "the Linux report is not in pounds"

# The program puts CR LF between the lines on Windows' clipboard, as on Linux; wine hands the
# text to X with LF alone, so that is what the clipboard must hold here.
grep -q $'\r' "$work/linux-report" || fail "the Linux report's lines are not ended by CR LF"
tr -d '\r' <"$work/linux-report" >"$work/linux-report-lf"

step "Calculating in the installed program"
start_windows program1.log
calculate_and_copy "$work/report1" "the first run"
same_report "$work/linux-report-lf" "$work/report1" \
    "the installed program's report differs from the Linux program's (£ expected)"
shot "$main" main-window

step "Saving the quote"
xdotool key ctrl+s
dialog=$(timeout 20 xdotool search --sync --onlyvisible --name '^Save Quote$' | head -n1) ||
    fail "Ctrl+S showed no Save Quote dialog"
xsession_refocus "$dialog"
xsession_type_quote_names
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Save Quote$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Save Quote$' >/dev/null 2>&1 && fail "Enter did not save the quote"
book_file=$local_app_data/varnaby/quotes.sqlite
for _ in $(seq 100); do [ -s "$book_file" ] && break; sleep 0.1; done
[ -s "$book_file" ] || fail "no quote book at $book_file"
found=$(find "$program_files" -iname 'quotes.sqlite*')
[ -z "$found" ] || fail "the quote book is in Program Files: $found"
quit "the first run"

# --- Second run: the book, the About box, the help, a setting -----------------------------------
step "Reopening the quote from the book"
start_windows program2.log
xdotool key ctrl+o
book=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quote Book$' | head -n1) ||
    fail "Ctrl+O showed no quote book"
xsession_refocus "$book"
shot "$book" quote-book
clear_clipboard
xdotool type --delay 50 "harbour"
sleep 0.5
xdotool key Return
xsession_refocus "$main"
xdotool key alt+p
read_report "$work/report2" || fail "no report on the clipboard after reopening the quote"
same_report "$work/report1" "$work/report2" "the reopened quote's report differs from the first run's"
# The book stays open: under wine, Esc in it was seen to end the whole program.

step "The About box"
xsession_refocus "$main"
# Alt+A is Calculate's first; the About button is clicked, below the menu bar.
xdotool mousemove --window "$main" 357 "$((268 + ${VARNABY_MENU_HEIGHT:-20}))" click 1
about=$(timeout 20 xdotool search --sync --onlyvisible --name '^SplashScreen$' | head -n1) ||
    fail "the About button showed no About box"
shot "$about" about-box
xsession_refocus "$about"
xdotool key Escape
for _ in $(seq 30); do
    xdotool search --onlyvisible --name '^SplashScreen$' >/dev/null 2>&1 || break
    sleep 0.1
done
if xdotool search --onlyvisible --name '^SplashScreen$' >/dev/null 2>&1; then
    import -window root "$shots/about-after-esc.png" 2>/dev/null || true
    later_fail "Esc did not close the About box (closed by a click then)"
    xdotool mousemove --window "$about" 100 100 click 1
    sleep 1
    xdotool search --onlyvisible --name '^SplashScreen$' >/dev/null 2>&1 &&
        fail "neither Esc nor a click closed the About box"
fi

step "Help (F1)"
xsession_refocus "$main"
xdotool key F1
help=$(timeout 30 xdotool search --sync --onlyvisible --name 'Help' | head -n1) ||
    fail "F1 showed no help window"
echo "The help window: \"$(xdotool getwindowname "$help")\""
sleep 2
shot "$help" help-window
xsession_refocus "$help"
xdotool key alt+F4
sleep 1

step "Changing the commission rate to 12.5%"
xsession_refocus "$main"
xdotool mousemove --window "$main" 225 "$((104 + ${VARNABY_MENU_HEIGHT:-20}))" click 1
sleep 0.2
xdotool key ctrl+a
xdotool type --delay 50 12.5
xdotool key Tab
quit "the second run"

# The settings go beside the program when it may write there, as it may under wine as root;
# else to the user's VirtualStore.
beside=$installed/Varnaby.Ini
stored=$local_app_data/VirtualStore/Program\ Files/Varnaby/Varnaby.Ini
if [ -w "$installed" ]; then expected=$beside other=$stored; else expected=$stored other=$beside; fi
[ -f "$expected" ] || fail "no settings at $expected (Program Files writable: $([ -w "$installed" ] && echo yes || echo no))"
[ ! -e "$other" ] || fail "settings at $other as well as $expected"
tr -d '\r' <"$expected" | grep -qx 'Commission=12.5' ||
    { cat "$expected"; fail "the settings at $expected do not hold the commission rate 12.5"; }
echo "The settings went to $expected"

# --- Third run: the setting read back -----------------------------------------------------------
step "The next start reads the commission rate"
linux_report "$work/linux-report3" "$expected"
tr -d '\r' <"$work/linux-report3" >"$work/linux-report3-lf"
start_windows program3.log
calculate_and_copy "$work/report3" "the third run"
same_report "$work/linux-report3-lf" "$work/report3" \
    "with the saved settings the installed program's report differs from the Linux program's"
cmp -s "$work/report1" "$work/report3" && fail "the commission rate of 12.5% was not read back"
quit "the third run"

# --- Uninstall ----------------------------------------------------------------------------------
step "Uninstalling"
cp "$book_file" "$work/book-before"
cp "$expected" "$work/settings-before"
"${british[@]}" wine msiexec /x "$(winepath -w "$msi")" /qn /l*v "$(winepath -w "$work/uninstall.log")" \
    >/dev/null 2>&1 || fail "uninstalling failed (msiexec $?; see $work/uninstall.log)"
wineserver -w
left=$(while IFS= read -r file; do
    if [ -e "$installed/$file" ] && [ ! -d "$installed/$file" ]; then echo "$file"; fi
done <"$work/installed-files")
[ -z "$left" ] || fail "the uninstall left what the installer put in $installed: $left"
cmp -s "$book_file" "$work/book-before" || fail "the uninstall changed or removed the quote book $book_file"
cmp -s "$expected" "$work/settings-before" || fail "the uninstall changed or removed the settings $expected"
[ -z "$source_folder" ] || [ ! -e "$installed/varnaby.exe" ] || fail "varnaby.exe is still installed"

[ ${#faults[@]} = 0 ] || fail "${#faults[@]} check(s) failed above"
failed=0
echo "PASS: the installed program calculates, copies, keeps its quote book and settings, and shows its About box and help under wine"
