#!/usr/bin/env bash
# Starts that cannot go on, as a player meets them: a folder where the player file should be, and a data folder
# that is a file. Each shows its message box, and once the box is closed the program ends with an error status.
#
#   failed_start.sh <program> <inspector> [<folder for screenshots>]
source "$(dirname "$0")/common.sh"
e2e_init "$@"

# failed_start NAME: the program shows its box; Return closes it, and the program ends with status 1.
failed_start() {
    local end rc
    e2e_start_program
    end=$((SECONDS + E2E_HANG))
    until e2e_window_id DMBJ >/dev/null; do
        [ $SECONDS -le $end ] || e2e_fail "$1: no message after $E2E_HANG s"
        if ! e2e_running; then
            wait "$E2E_PID"
            rc=$?
            E2E_PID=""
            e2e_fail "$1: the program ended without a word (status $rc)"
        fi
        sleep 0.2
    done
    e2e_box_ends_in_failure "$E2E_PID" "$1"
    E2E_PID=""
}

e2e_start_display 800 600
# A data folder that is a file: told before anything else is done.
E2E_DATA=$E2E_TMP/datafile
echo "not a folder" >"$E2E_DATA"
failed_start data-folder-is-a-file
# A folder in place of the player file: the start fills the data folder, then cannot open the player file.
E2E_DATA=$E2E_TMP/data
mkdir -p "$E2E_DATA/namesruxa.dat"
failed_start folder-for-player-file
[ -d "$E2E_DATA/namesruxa.dat" ] || e2e_fail "the folder in the player file's place was changed"
e2e_log "passed"
