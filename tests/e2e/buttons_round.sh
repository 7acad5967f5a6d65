#!/usr/bin/env bash
# A round of the real program played by the buttons on the table: a new player, the option that shows the play
# buttons switched on in the stored record, a restart, the $5 stack carried to the betting box, a click on the
# deal strip, then clicks on the on-table Hit and Stand buttons. The logged hand must hold the hit's card.
#
#   buttons_round.sh <program> <inspector> [<folder for screenshots>]
source "$(dirname "$0")/common.sh"
e2e_init "$@"
name=Bea

# Places on the 800 x 550 table (the first table mode), in the table picture's pixels: the rack, the box, the deal
# strip and the play buttons, which stand in the table's lower left corner (30 pixels high).
rackFive=(602 542)
box=(556 380)
boxChips=(580 452 34 24)
cardPlace=(550 310 20 20)
dealStrip=(700 31)
hitButton=(18 535)
standButton=(78 505)

covered() { awk -v r="$(e2e_table_covered "$@")" 'BEGIN { exit !(r + 0 > 0.5) }'; }

e2e_start_display 800 600
e2e_start_program
e2e_new_player "$name"
e2e_quit || e2e_fail "the program ended with an error"

# The play buttons (option 104) in the player's record.
e2e_set_option "$name" 104 Y

e2e_start_program
e2e_known_player
e2e_shot buttons

# button_round: one round, the Hit button clicked at the user's first turn and Stand at the next, until the play
# log holds one more hand row. Sets hits to 1 when the Hit button was clicked, and roundRow to the number of the
# round's hand row among the player's rows (the table's automatic deal may add rows of later rounds before the
# script reads the log again).
button_round() {
    local rows0 end=$((SECONDS + 2 * E2E_HANG))
    rows0=$(e2e_rows "$name")
    hits=0
    while [ "$(e2e_rows "$name")" -le "$rows0" ]; do
        [ $SECONDS -le $end ] || e2e_fail "the round by the buttons did not end"
        e2e_running || e2e_fail "the program ended during the round"
        e2e_answer_messages && continue
        if ! covered "${cardPlace[@]}"; then
            if ! covered "${boxChips[@]}"; then
                e2e_table_drag "${rackFive[@]}" "${box[@]}"
                sleep 0.3
            else
                e2e_table_click "${dealStrip[@]}"
                sleep 0.8
            fi
        elif e2e_user_turn; then
            if [ $hits -eq 0 ]; then
                e2e_shot dealt
                e2e_table_click "${hitButton[@]}"
                hits=1
            else
                e2e_table_click "${standButton[@]}"
            fi
            sleep 0.8
        else
            sleep 0.3
        fi
    done
    roundRow=$((rows0 + 1))
}

# The player's hand row of that number in the play log, and the cards of the user's hand in a row ("hands AT5v..."
# gives AT5).
hand_row() { e2e_inspect "$name" | grep '^row ' | sed -n "${1}p"; }
row_cards() { echo "$1" | sed 's/.* hands \([^v]*\)v.*/\1/'; }

# A blackjack on either side ends the hand without a hit, and the turn arrow may stand over the user's spot while
# an insurance or even-money offer waits (a click on Hit then does nothing): then another round, until a hand of the
# user holds a third card (at most five rounds). A Hit button that deals nothing fails every round.
for round in 1 2 3 4 5; do
    button_round
    [ $hits -eq 1 ] || continue
    cards=$(row_cards "$(hand_row $roundRow)")
    [ ${#cards} -ge 3 ] && break
    e2e_log "round $round ended without a hit: $(hand_row $roundRow)"
done
[ $hits -eq 1 ] || e2e_fail "no turn of the user in five rounds"
e2e_shot settled
e2e_quit || e2e_fail "the program ended with an error"

row=$(hand_row $roundRow)
[ -n "$row" ] || e2e_fail "no hand was logged"
cards=$(row_cards "$row")
[ ${#cards} -ge 3 ] || e2e_fail "the hit by the button dealt no card: $row"
e2e_log "passed: $row"
