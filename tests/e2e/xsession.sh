# Shared by the end-to-end tests and the start-up benchmark: a private Xvfb display and a
# program folder of its own. Source it; it sets DISPLAY and WORK and cleans up on exit.

WORK=$(mktemp -d)
XVFB_PID=
PROGRAM_PID=

xsession_cleanup() {
    if [ -n "$PROGRAM_PID" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; then
        kill "$PROGRAM_PID" 2>/dev/null || true
        wait "$PROGRAM_PID" 2>/dev/null || true
    fi
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap xsession_cleanup EXIT

# Says what failed, with what each copy of the program printed, and ends the test.
fail() {
    echo "FAIL: $*"
    for log in "$WORK"/program*.log; do
        [ -f "$log" ] && { echo "--- $log"; cat "$log"; }
    done
    exit 1
}

# Starts Xvfb on a display nobody uses; the server picks it and writes its number to a file.
xsession_start_x() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" \
        >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    [ -s "$WORK/display" ] || { echo "Xvfb did not start"; cat "$WORK/xvfb.log"; return 1; }
    export DISPLAY=":$(head -n1 "$WORK/display")"
    # Widgets must go to this display, whatever the caller's environment says.
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# Copies the program with its engine module and help file into a folder of its own, where it
# also keeps its settings file.
xsession_install() {
    mkdir -p "$WORK/app"
    cp "$1" "$WORK/app/varnaby"
    cp "$2" "$WORK/app/hhctrl.so"
    cp "$3" "$WORK/app/Varnaby.chm"
}

# Starts the program copied by xsession_install, in the British locale, its output in the file
# $1, and waits for its main window with the splash gone; gives that window the keyboard and
# sets MAIN to it. Fails when no main window shows.
xsession_run_main() {
    (cd "$WORK" && exec env LANG=en_GB.UTF-8 LC_ALL= LC_MONETARY= "$WORK/app/varnaby") \
        >"$1" 2>&1 &
    PROGRAM_PID=$!
    MAIN=$(timeout 30 xdotool search --sync --onlyvisible --name '^Varnaby$' | head -n1) ||
        return 1
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^SplashScreen$' >/dev/null 2>&1 || break
        sleep 0.1
    done
    xdotool windowfocus --sync "$MAIN"
    sleep 0.3
}

# Presses Esc, which must end the program with status 0 (its window having the keyboard); says
# what went wrong and fails otherwise.
xsession_escape_quits() {
    xdotool key Escape
    for _ in $(seq 100); do
        kill -0 "$PROGRAM_PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$PROGRAM_PID" 2>/dev/null; then
        echo "Esc did not end the program"
        return 1
    fi
    local status=0
    wait "$PROGRAM_PID" || status=$?
    PROGRAM_PID=
    [ "$status" -eq 0 ] || { echo "the program ended with status $status"; return 1; }
}

# Without a window manager a window that closes leaves the focus nowhere, and one behind another
# stays there; give the window the focus and bring it up.
xsession_refocus() {
    sleep 0.5
    xdotool windowraise "$1"
    xdotool windowfocus --sync "$1"
    sleep 0.3
}

# Whether the clipboard comes to hold exactly TEXT within about five seconds; shows both when not.
xsession_clipboard_is() {
    printf '%s' "$1" >"$WORK/expected"
    for _ in $(seq 50); do
        timeout 5 xclip -o -selection clipboard >"$WORK/clipboard" 2>/dev/null || true
        cmp -s "$WORK/expected" "$WORK/clipboard" && return 0
        sleep 0.1
    done
    echo "--- expected"; cat "$WORK/expected"; echo; echo "--- clipboard"; cat "$WORK/clipboard"
    return 1
}

# Types the test quote's names into the focused Save Quote dialog and saves it with Enter.
xsession_type_quote_names() {
    xdotool type --delay 30 "The Blue Notes"
    xdotool key Tab
    xdotool type --delay 30 "Harbour Lights Events"
    xdotool key Tab
    xdotool type --delay 30 "Town Hall"
    xdotool key Return
}
