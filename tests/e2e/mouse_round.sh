#!/usr/bin/env bash
# Whole rounds of the real program played by the mouse alone: a new player carries the $5 chips from the rack to
# the betting box, deals by a click on the deal strip, hits by a vertical scratch on the felt and stands by a
# horizontal wave; an error's explanation is closed by its button. One round mostly; another when the hit ended
# the hand before a wave could stand. Afterwards every hand row's money must follow from the money before it and
# the hand's result, the first bet must be the chips carried, and the stored start money stay. (The name is
# typed and the program ended by its menu; the rounds themselves take no key.)
#
#   mouse_round.sh <program> <inspector> [<folder for screenshots>]
source "$(dirname "$0")/common.sh"
e2e_init "$@"
name=Mona

# Places on the 800 x 550 table (the first table mode), in the table picture's pixels.
rackFive=(602 542)          # the bottom chip of the $5 stack: the press takes the whole stack
box=(556 380)               # inside the betting box of the user's first spot
boxChips=(580 452 34 24)    # where that box's main bet stands
cardPlace=(550 310 20 20)   # where the spot's first card lies
dealStrip=(700 31)          # the deal strip, below its band that shows the menu
felt=(160 302)              # open felt, where a press starts a gesture

covered() { awk -v r="$(e2e_table_covered "$@")" 'BEGIN { exit !(r + 0 > 0.5) }'; }
chips_on_box() { covered "${boxChips[@]}"; }
cards_on_spot() { covered "${cardPlace[@]}"; }
scratch() { e2e_table_drag "${felt[0]}" "${felt[1]}" $((felt[0] + 3)) $((felt[1] + 30)); }
wave() { e2e_table_drag "${felt[0]}" "${felt[1]}" $((felt[0] + 30)) $((felt[1] + 3)); }

e2e_start_display 800 600
e2e_start_program
e2e_new_player "$name"
startMoney=$(e2e_inspect "$name" | sed -n 's/^money //p')
[ -n "$startMoney" ] || e2e_fail "the new player was not stored"

# mouse_round GESTURE...: one round: the chips carried to the box in the betting phase, the deal strip clicked,
# and in the user's turn the gestures given, one at each pass and the last one repeated, until the play log holds
# one more hand row. Sets waved when a wave was made in the user's turn, and roundRow to the number of the round's
# hand row among the player's rows (the table's automatic deal may add rows of later rounds before the script
# reads the log again).
mouse_round() {
    local rows0 end=$((SECONDS + 2 * E2E_HANG)) pass=0
    rows0=$(e2e_rows "$name")
    waved=0
    while [ "$(e2e_rows "$name")" -le "$rows0" ]; do
        [ $SECONDS -le $end ] || e2e_fail "the round by mouse did not end"
        e2e_running || e2e_fail "the program ended during the round"
        e2e_answer_messages_by_mouse && continue
        if ! cards_on_spot; then
            if ! chips_on_box; then
                # Taken only in the betting phase; while others' cards are out the chips stay in the rack.
                e2e_table_drag "${rackFive[@]}" "${box[@]}"
                sleep 0.3
                chips_on_box && { carried=1; e2e_shot bet; }
            else
                e2e_table_click "${dealStrip[@]}"
                sleep 0.6
            fi
        elif e2e_user_turn; then
            [ $pass -eq 0 ] && e2e_shot dealt
            local gesture=${*:$#:1}
            [ $pass -lt $# ] && gesture=${*:$((pass + 1)):1}
            $gesture
            [ "$gesture" = wave ] && waved=1
            pass=$((pass + 1))
            sleep 0.7    # apart from the next press, so that two never make a double-click
        else
            sleep 0.3
        fi
    done
    roundRow=$((rows0 + 1))
    e2e_shot settled
}

# A hit by a scratch, then a stand by a wave; when the hit ended the hand (a bust) or the round ended before the
# user's turn, more rounds until the log shows a hit and a wave was made (at most six rounds: dealer and player blackjacks can end three in a row).
carried=0
hit=0
wavedOnce=0
for round in 1 2 3 4 5 6; do
    if [ $hit -eq 0 ]; then mouse_round scratch wave; else mouse_round wave; fi
    [ $waved -eq 1 ] && wavedOnce=1
    # The user's cards of the last hand row: the text before "v" has one letter per card.
    cards=$(e2e_inspect "$name" | grep '^row ' | sed -n "${roundRow}p" | sed 's/.* hands \([^v]*\)v.*/\1/')
    [ $hit -eq 0 ] && [ ${#cards} -ge 3 ] && hit=1
    [ $hit -eq 1 ] && [ $wavedOnce -eq 1 ] && break
done
[ $carried -eq 1 ] || e2e_fail "the chips carried to the box were never seen there"
[ $hit -eq 1 ] || e2e_fail "no hit by a scratch was logged in six rounds"
[ $wavedOnce -eq 1 ] || e2e_fail "no wave was made in the user's turn in six rounds"
e2e_quit || e2e_fail "the program ended with an error"

e2e_inspect "$name" --check >"$E2E_TMP/after.txt" || { cat "$E2E_TMP/after.txt"; e2e_fail "the hand's money does not follow from its result"; }
cat "$E2E_TMP/after.txt"
row=$(grep -m1 '^row ' "$E2E_TMP/after.txt")
[ -n "$row" ] || e2e_fail "no hand was logged"
# The bet is the whole $5 stack carried (four chips out of $1000), not a key's or the table's minimum.
[ "$(echo "$row" | awk '{print $4}')" = 20 ] || e2e_fail "the hand's bet is not the \$20 carried: $row"
[ "$(sed -n 's/^money //p' "$E2E_TMP/after.txt")" = "$startMoney" ] || e2e_fail "the stored start money changed"
e2e_log "passed after $round rounds"
