#!/usr/bin/env bash
# File, Exit ends the program, also while a round is being dealt: a new player bets and deals by keys and leaves by
# the menu while the cards go out. The process must end by itself (its time from the click is printed; the
# benchmark bench/exit.cpp measures it), the round cut short must leave the play log whole, and the player must
# load again at the next start and leave the same way.
#
#   quick_exit.sh <program> <inspector> [<folder for screenshots>]
source "$(dirname "$0")/common.sh"
e2e_init "$@"
name=Quix

# exit_by_menu WHEN: File, Exit from the menus; the process must then end by itself.
exit_by_menu() {
    local t0 t1
    e2e_open_file_menu || e2e_fail "$1: the program ended before Exit was chosen"
    t0=$(date +%s%N)
    e2e_click_exit
    e2e_wait_end || e2e_fail "$1: the program did not end after File, Exit"
    t1=$(date +%s%N)
    e2e_log "exit $1: $(((t1 - t0) / 1000000)) ms from the click"
    e2e_reap || e2e_fail "$1: the program ended with an error"
}

e2e_start_display 800 600
e2e_start_program
e2e_new_player "$name"
# A bet and the deal with the band of the menus down (the round keeps it so), and File at once while the cards are
# being dealt.
e2e_answer_messages
e2e_poll "$E2E_HANG" e2e_drop_menu_band || e2e_fail "the menus did not drop at the table's top edge"
e2e_key b g
exit_by_menu "during a round"
e2e_inspect "$name" --check >"$E2E_TMP/after.txt" || { cat "$E2E_TMP/after.txt"; e2e_fail "the play log does not add up after the exit during a round"; }

# The player and the table are there at the next start, and Exit ends that run too.
e2e_start_program
e2e_known_player
e2e_shot restarted
exit_by_menu "after a restart"
e2e_inspect "$name" --check >"$E2E_TMP/after.txt" || { cat "$E2E_TMP/after.txt"; e2e_fail "the play log does not add up after the restart"; }
e2e_log "passed"
