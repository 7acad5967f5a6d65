#!/usr/bin/env bash
# One whole round of the real program played by keys alone: a new player bets the minimum (b), deals (g), passes
# an insurance offer (n) and stands (s); errors' explanations are closed with Return. Afterwards the play log's
# row of the hand must follow from the start money and the hand's result, and the stored start money stay.
#
#   keys_round.sh <program> <inspector> [<folder for screenshots>]
source "$(dirname "$0")/common.sh"
e2e_init "$@"
name=Keya

e2e_start_display 800 600
e2e_start_program
e2e_new_player "$name"
startMoney=$(e2e_inspect "$name" | sed -n 's/^money //p')
[ -n "$startMoney" ] || e2e_fail "the new player was not stored"
e2e_key_round "$name" s
e2e_shot round
e2e_quit || e2e_fail "the program ended with an error"

e2e_inspect "$name" --check >"$E2E_TMP/after.txt" || { cat "$E2E_TMP/after.txt"; e2e_fail "the hand's money does not follow from its result"; }
cat "$E2E_TMP/after.txt"
[ "$(sed -n 's/^rows //p' "$E2E_TMP/after.txt")" -ge 1 ] || e2e_fail "no hand was logged"
[ "$(sed -n 's/^money //p' "$E2E_TMP/after.txt")" = "$startMoney" ] || e2e_fail "the stored start money changed"
e2e_log "passed"
