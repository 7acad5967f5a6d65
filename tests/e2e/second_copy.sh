#!/usr/bin/env bash
# A second copy of the program started on the data folder of a copy that runs: it says so in a message box of its
# own and ends with an error status once the box is closed; the copy that runs goes on.
#
#   second_copy.sh <program> <inspector> [<folder for screenshots>]
source "$(dirname "$0")/common.sh"
e2e_init "$@"

SECOND_PID=""
second_stop() {
    [ -n "$SECOND_PID" ] || return 0
    kill -9 "$SECOND_PID" 2>/dev/null
    wait "$SECOND_PID" 2>/dev/null
    SECOND_PID=""
}
second_fail() {
    second_stop
    e2e_fail "$@"
}

e2e_start_display 800 600
e2e_start_program
# The first start's notice: by now the first copy holds the data folder.
e2e_wait_window Message

DMBJ_DATA=$E2E_DATA XDG_CONFIG_HOME=$E2E_TMP/config XDG_RUNTIME_DIR=$E2E_TMP/runtime QT_QPA_PLATFORM=xcb \
    "$E2E_PROGRAM" >"$E2E_TMP/second.out" 2>&1 &
SECOND_PID=$!
e2e_log "second copy started ($SECOND_PID)"
end=$((SECONDS + E2E_HANG))
until e2e_window_id DMBJ >/dev/null; do
    [ $SECONDS -le $end ] || second_fail "the second copy showed no message"
    kill -0 "$SECOND_PID" 2>/dev/null || { wait "$SECOND_PID"; second_fail "the second copy ended without a word (status $?)"; }
    sleep 0.2
done
e2e_box_ends_in_failure "$SECOND_PID" second-copy
SECOND_PID=""
e2e_running || e2e_fail "the copy that runs ended too"
e2e_window_id Message >/dev/null || e2e_fail "the first copy's notice is gone"
e2e_log "passed"
