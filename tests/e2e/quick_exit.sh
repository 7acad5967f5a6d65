#!/usr/bin/env bash
# File, Exit ends the program, also during a round: a new player bets and deals by keys with the menus' band down,
# and leaves by the band's File menu while his hand waits for his play. The run sees the round in play when it
# clicks Exit (the turn arrow over his spot, the band down, his hand's row not in the play log) and, after the end,
# that the round never ended (its row is still missing); a round it cannot hold so fails the run. The process must
# end by itself (its time from the click is printed; the benchmark bench/exit.cpp measures it, also while the cards
# go out), the round cut short must leave the play log whole, and the player must load again at the next start and
# leave the same way.
#
#   quick_exit.sh <program> <inspector> [<folder for screenshots>]
source "$(dirname "$0")/common.sh"
e2e_init "$@"
name=Quix

# exit_clicked WHEN: Exit clicked in the open File menu; the process must then end by itself.
exit_clicked() {
    local t0 t1
    t0=$(date +%s%N)
    e2e_click_exit
    e2e_wait_end || e2e_fail "$1: the program did not end after File, Exit"
    t1=$(date +%s%N)
    e2e_log "exit $1: $(((t1 - t0) / 1000000)) ms from the click"
    e2e_reap || e2e_fail "$1: the program ended with an error"
}

# exit_by_menu WHEN: File, Exit from the menus; the process must then end by itself.
exit_by_menu() {
    e2e_open_file_menu || e2e_fail "$1: the program ended before Exit was chosen"
    exit_clicked "$1"
}

# exit_in_round: File, Exit from the band the round keeps down, while the round of e2e_round_at_user_turn waits
# for the user (nothing here plays it on); the process must then end without the round's hand row.
exit_in_round() {
    local end=$((SECONDS + E2E_HANG))
    until e2e_file_menu; do
        [ $SECONDS -le $end ] || e2e_fail "during a round: the File menu did not open"
        e2e_running || e2e_fail "during a round: the program ended before Exit was chosen"
        e2e_menu_band_down || e2e_fail "during a round: the menus' band is no longer down"
        e2e_click $((TX + E2E_BAND_X + 18)) $((TY + 11))
        e2e_poll 10 e2e_file_menu && break
    done
    e2e_shot exit-in-round
    e2e_user_turn || e2e_fail "during a round: the user's turn is over before Exit is clicked"
    [ "$(e2e_rows "$name")" -eq "$E2E_ROUND_ROWS" ] || e2e_fail "during a round: the round ended before Exit is clicked"
    exit_clicked "during a round"
    [ "$(e2e_rows "$name")" -eq "$E2E_ROUND_ROWS" ] || e2e_fail "during a round: the round's hand was logged: Exit came after it"
}

e2e_start_display 800 600
e2e_start_program
e2e_new_player "$name"
e2e_answer_messages
e2e_round_at_user_turn "$name"
exit_in_round
e2e_inspect "$name" --check >"$E2E_TMP/after.txt" || { cat "$E2E_TMP/after.txt"; e2e_fail "the play log does not add up after the exit during a round"; }

# The player and the table are there at the next start, and Exit ends that run too.
e2e_start_program
e2e_known_player
e2e_shot restarted
exit_by_menu "after a restart"
e2e_inspect "$name" --check >"$E2E_TMP/after.txt" || { cat "$E2E_TMP/after.txt"; e2e_fail "the play log does not add up after the restart"; }
e2e_log "passed"
