#!/usr/bin/env bash
# File, Exit ends the program at once, also while a round is being dealt: a new player bets and deals by keys and
# leaves by the menu while the cards go out. The process must be gone within a second of the
# click on Exit (it ended within 0.3 s when this was written; the slack is for a loaded machine), and the player
# must load again at the next start.
#
#   quick_exit.sh <program> <inspector> [<folder for screenshots>]
source "$(dirname "$0")/common.sh"
e2e_init "$@"
name=Quix

# e2e_exit_ms: File, Exit from the table's menu bar; sets ms to the milliseconds from the click on Exit to the end
# of the process.
e2e_exit_ms() {
    local t0 t1
    e2e_click 18 2      # File
    sleep 0.5
    e2e_shot file-menu
    xdotool mousemove 45 130
    sleep 0.1
    t0=$(date +%s%N)
    xdotool click 1     # Exit
    # Ended: gone, or a zombie that the shell has not reaped yet.
    for _ in $(seq 1000); do
        [ -r "/proc/$E2E_PID/stat" ] && [ "$(cut -d' ' -f3 "/proc/$E2E_PID/stat" 2>/dev/null)" != Z ] || break
        sleep 0.01
    done
    t1=$(date +%s%N)
    e2e_running && e2e_fail "the program did not end after File, Exit"
    wait "$E2E_PID"
    E2E_PID=""
    ms=$(((t1 - t0) / 1000000))
}

e2e_start_display 800 600
e2e_start_program
e2e_new_player "$name"
# A bet and the deal, and File at once while the cards are being dealt.
e2e_answer_messages
e2e_key b g
sleep 0.2
e2e_exit_ms
e2e_log "exit during a round: $ms ms"
[ "$ms" -lt 1000 ] || e2e_fail "File, Exit during a round took $ms ms"

# The player and the table are there at the next start, and leaving between rounds is as quick.
e2e_start_program
e2e_known_player
sleep 2
e2e_shot restarted
e2e_exit_ms
e2e_log "exit between rounds: $ms ms"
[ "$ms" -lt 1000 ] || e2e_fail "File, Exit between rounds took $ms ms"
e2e_log "passed"
