#!/usr/bin/env bash
# The agency's shared book end to end, under Xvfb: two copies of the program, each with its own
# settings and agent, on one PostgreSQL server (TLS checked against the server's authority, the
# password from a libpq password file). Copy 1 calculates and saves a quote; copy 2 finds it by
# part of the client's name and reopens it, with copy 1's report. Then both reopen it and save a
# change: copy 1's goes in, copy 2 is told of the conflict and cancels (Esc), and the server still
# holds copy 1's change alone. A picture of both windows at the conflict is left as
# shared-book-conflict.png in SHARED_BOOK_SHOT_DIR when that is set.
#
#   shared_book.sh VARNABY HHCTRL_SO VARNABY_CHM BOOK_SERVER
set -euo pipefail
. "$(dirname "$0")/xsession.sh"

SERVER_PID=
declare -A PID MAIN

cleanup() {
    for n in "${!PID[@]}"; do
        kill "${PID[$n]}" 2>/dev/null || true
        wait "${PID[$n]}" 2>/dev/null || true
    done
    # The server stops when its input ends.
    exec 7>&- || true
    [ -n "$SERVER_PID" ] && wait "$SERVER_PID" 2>/dev/null || true
    xsession_cleanup
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    for log in "$WORK"/program*.log "$WORK"/server.err; do
        [ -f "$log" ] && { echo "--- $log"; cat "$log"; }
    done
    exit 1
}

# X first, so that it doesn't hold the server's input open.
xsession_start_x
mkfifo "$WORK/server.in"
"$4" <"$WORK/server.in" >"$WORK/server.env" 2>"$WORK/server.err" &
SERVER_PID=$!
exec 7>"$WORK/server.in"
for _ in $(seq 600); do
    grep -q '^SERVER_READY=1$' "$WORK/server.env" 2>/dev/null && break
    kill -0 "$SERVER_PID" 2>/dev/null || break
    sleep 0.1
done
grep -q '^SERVER_READY=1$' "$WORK/server.env" || fail "the test server did not start"
. "$WORK/server.env"

# The server's superuser, through its Unix socket.
server_sql() {
    psql -X -q -A -t -v ON_ERROR_STOP=1 -h "$SERVER_SOCKET" -p "$SERVER_PORT" -U postgres \
        -d "$SERVER_BOOK" -c "$1"
}

xsession_install "$1" "$2" "$3"

# setup N USER: copy N's program folder, its settings naming the server's book, and its password
# file, which libpq reads only when no one else may.
setup() {
    cp -a "$WORK/app" "$WORK/app$1"
    mkdir -p "$WORK/config$1/varnaby" "$WORK/data$1"
    cat >"$WORK/config$1/varnaby/quotebook.conf" <<EOF
[Book]
OnServer=true

[Server]
Host=localhost
Port=$SERVER_PORT
Database=$SERVER_BOOK
User=$2
SslMode=verify-full
SslRootCert=$SERVER_CA
EOF
    printf 'localhost:%s:%s:%s:%s\n' "$SERVER_PORT" "$SERVER_BOOK" "$2" "$SERVER_PASSWORD" \
        >"$WORK/pgpass$1"
    chmod 600 "$WORK/pgpass$1"
}
setup 1 agent_one
setup 2 agent_two

# window N TITLE: the visible window of copy N with that title, waited for.
window() {
    timeout 20 xdotool search --sync --all --onlyvisible --pid "${PID[$1]}" --name "^$2\$" |
        head -n1
}

# start N: copy N with its main window focused and the splash gone.
start() {
    (cd "$WORK" && exec env -u PGPASSWORD -u PGSERVICE -u PGSERVICEFILE -u PGHOST -u PGPORT \
        -u PGUSER -u PGDATABASE LANG=en_GB.UTF-8 LC_ALL= LC_MONETARY= \
        XDG_CONFIG_HOME="$WORK/config$1" XDG_DATA_HOME="$WORK/data$1" \
        PGPASSFILE="$WORK/pgpass$1" "$WORK/app$1/varnaby") >"$WORK/program$1.log" 2>&1 7>&- &
    PID[$1]=$!
    MAIN[$1]=$(timeout 30 xdotool search --sync --all --onlyvisible --pid "${PID[$1]}" \
        --name '^Varnaby$' | head -n1) || fail "copy $1 showed no main window"
    for _ in $(seq 100); do
        xdotool search --all --onlyvisible --pid "${PID[$1]}" --name '^SplashScreen$' \
            >/dev/null 2>&1 || break
        sleep 0.1
    done
    xsession_refocus "${MAIN[$1]}"
}

# reopen N: copy N opens the book, finds the quote by part of the client's name and reopens it.
reopen() {
    xsession_refocus "${MAIN[$1]}"
    xdotool key ctrl+o
    local book
    book=$(window "$1" 'Quote Book') || fail "Ctrl+O showed copy $1 no quote book"
    xsession_refocus "$book"
    xdotool type --delay 50 "harbour"
    sleep 0.5
    xdotool key Return
    sleep 0.5
    if xdotool search --all --onlyvisible --pid "${PID[$1]}" --name '^Quote Book$' >/dev/null; then
        xsession_refocus "$book"
        xdotool key Escape
    fi
    xsession_refocus "${MAIN[$1]}"
}

# change N VENUE: copy N saves the reopened quote again, as an update, at another venue.
change() {
    xsession_refocus "${MAIN[$1]}"
    xdotool key ctrl+s
    local question dialog
    question=$(window "$1" 'Confirm') || fail "copy $1 was not asked whether to update the quote"
    xsession_refocus "$question"
    xdotool key alt+y
    dialog=$(window "$1" 'Save Quote') || fail "copy $1 showed no Save Quote dialog"
    xsession_refocus "$dialog"
    xdotool key alt+v ctrl+a
    xdotool type --delay 30 "$2"
    xdotool key Return
    sleep 1
}

# Copy 1 calculates and saves.
start 1
report=$'Gross Fee: £1,213.96\r\nGross Fee VAT: £0.00\r\nTotal Fee: £1,213.96\r\nCommission: £182.09\r\nCommission VAT: £31.87\r\nTotal Commission: £213.96\r\nNett Fee: £1,000.00'
xdotool mousemove --window "${MAIN[1]}" 281 54 click 1
sleep 0.2
xdotool type --delay 50 1000
xdotool key Return
xdotool key alt+p
xsession_clipboard_is "$report" || fail "copy 1's report"
xdotool key ctrl+s
dialog=$(window 1 'Save Quote') || fail "Ctrl+S showed copy 1 no Save Quote dialog"
xsession_refocus "$dialog"
xsession_type_quote_names
sleep 1
xdotool search --all --onlyvisible --pid "${PID[1]}" --name '^Save Quote$' >/dev/null 2>&1 &&
    fail "Enter did not save"
[ "$(server_sql "SELECT artiste, client, venue, saved_by FROM varnaby.quotes")" = \
    "The Blue Notes|Harbour Lights Events|Town Hall|agent_one" ] ||
    fail "the server does not hold copy 1's quote: $(server_sql 'TABLE varnaby.quotes')"

# Copy 2, beside it, finds the quote and reopens it with the same report.
start 2
xdotool windowmove "${MAIN[2]}" 640 0
reopen 2
xdotool key alt+p
xsession_clipboard_is "$report" || fail "the quote reopened by copy 2 differs from copy 1's"

# Both reopen it and change it; copy 1 saves first.
reopen 1
change 1 "Pier Pavilion"
xdotool search --all --onlyvisible --pid "${PID[1]}" --name '^Save Quote$' >/dev/null 2>&1 &&
    fail "copy 1's change was not saved"
[ "$(server_sql "SELECT venue, row_version, changed_by FROM varnaby.quotes")" = \
    "Pier Pavilion|2|agent_one" ] || fail "the server does not hold copy 1's change"

# Copy 2's change meets copy 1's: it is told in a window of its own, whatever its words.
xdotool search --all --onlyvisible --pid "${PID[2]}" >"$WORK/before" || true
change 2 "Winter Gardens"
conflict=
for _ in $(seq 100); do
    for w in $(xdotool search --all --onlyvisible --pid "${PID[2]}" || true); do
        grep -qx "$w" "$WORK/before" && continue
        case "$(xdotool getwindowname "$w")" in
            'Save Quote' | 'Quote Book' | 'Varnaby') ;;
            *) conflict=$w ;;
        esac
    done
    [ -n "$conflict" ] && break
    sleep 0.1
done
[ -n "$conflict" ] || fail "copy 2 was not told that its quote had changed"
if [ -n "${SHARED_BOOK_SHOT_DIR:-}" ]; then
    import -window root "$SHARED_BOOK_SHOT_DIR/shared-book-conflict.png"
fi
xsession_refocus "$conflict"
xdotool key Escape
sleep 1
xdotool search --all --onlyvisible --pid "${PID[2]}" 2>/dev/null | grep -qx "$conflict" &&
    fail "Esc did not close the conflict's window"
# The quote stays in the dialog after a failed save: cancel that too.
if dialog=$(xdotool search --all --onlyvisible --pid "${PID[2]}" --name '^Save Quote$' |
    head -n1) && [ -n "$dialog" ]; then
    xsession_refocus "$dialog"
    xdotool key Escape
    sleep 0.5
fi
[ "$(server_sql "SELECT count(*), min(venue), min(row_version), min(changed_by) FROM \
varnaby.quotes")" = "1|Pier Pavilion|2|agent_one" ] ||
    fail "copy 2's cancelled change reached the server: $(server_sql 'TABLE varnaby.quotes')"

# Both still run and close as ever.
for n in 1 2; do
    xsession_refocus "${MAIN[$n]}"
    xdotool key Escape
    for _ in $(seq 100); do
        kill -0 "${PID[$n]}" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "${PID[$n]}" 2>/dev/null && fail "Esc did not end copy $n"
    status=0
    wait "${PID[$n]}" || status=$?
    unset "PID[$n]"
    [ "$status" -eq 0 ] || fail "copy $n ended with status $status"
done
echo "PASS"
