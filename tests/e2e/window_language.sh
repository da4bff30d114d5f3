#!/usr/bin/env bash
# The installed program speaks the language the environment names: installed from the build
# tree into a prefix of its own, started under Xvfb with LANGUAGE=de it refuses a calculation
# with no fee in a message box captioned in German; with LANG=en_GB.UTF-8 alone, in English.
#
#   window_language.sh BUILD_DIR
set -euo pipefail
. "$(dirname "$0")/xsession.sh"

cmake --install "$1" --prefix "$WORK/prefix" >"$WORK/install.log" 2>&1 ||
    { cat "$WORK/install.log"; fail "the program did not install"; }
program=$WORK/prefix/bin/varnaby
[ -x "$program" ] || fail "no $program"
xsession_start_x

# Starts the installed program with the environment given, presses Enter in its main window
# (Calculate with no fee) and waits for the message box CAPTION; then ends the program.
refusal_captioned() {
    local caption=$1
    shift
    (cd "$WORK" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" "$program") \
        >"$WORK/program.log" 2>&1 &
    PROGRAM_PID=$!
    local main
    main=$(timeout 30 xdotool search --sync --onlyvisible --name '^Varnaby$' | head -n1) ||
        fail "no main window ($*)"
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name '^SplashScreen$' >/dev/null 2>&1 || break
        sleep 0.1
    done
    xdotool windowfocus --sync "$main"
    sleep 0.3
    xdotool key Return
    timeout 20 xdotool search --sync --onlyvisible --name "^$caption\$" >/dev/null ||
        fail "no message box captioned \"$caption\" ($*)"
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=
}

refusal_captioned Fehler LANGUAGE=de LANG=en_GB.UTF-8
refusal_captioned Error LANG=en_GB.UTF-8
echo "PASS"
