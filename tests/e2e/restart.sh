#!/usr/bin/env bash
# A player's files across a restart of the real program: a new player plays five rounds by keys and quits by the
# menu; the program starts again on the same data folder, the stored player reaches the table by the setup
# window alone, and the player quits without playing (the dealer's automatic deal switched off in the stored
# record beforehand: with it, the table deals its other seats a round of its own while it waits, which counts in
# the session's figures). Decision counters, session statistics, error tables and the play log must be as they
# were, and the stored start money unchanged. The player record keeps no bankroll: a third
# start plays one more round, which must start from the start money, not from the money the player left with.
#
#   restart.sh <program> <inspector> [<folder for screenshots>]
source "$(dirname "$0")/common.sh"
e2e_init "$@"
name=Rhea

e2e_start_display 800 600
e2e_start_program
e2e_new_player "$name"
e2e_shot table
startMoney=$(e2e_inspect "$name" | sed -n 's/^money //p')
[ -n "$startMoney" ] || e2e_fail "the new player was not stored"

# Five rounds: stands, and two hits before a stand (when the first hits leave the hand in play).
e2e_key_round "$name" s
e2e_shot round1
e2e_key_round "$name" h h s
e2e_key_round "$name" s
e2e_key_round "$name" h h s
e2e_key_round "$name" s
e2e_shot round5
# The player must leave with other money than the start money, or the third start could not tell them apart.
for _ in 1 2 3; do
    [ "$(e2e_inspect "$name" | sed -n 's/^last money //p')" != "$startMoney" ] && break
    e2e_key_round "$name" s
done
[ "$(e2e_inspect "$name" | sed -n 's/^last money //p')" != "$startMoney" ] || e2e_fail "every round came back to the start money"
e2e_quit || e2e_fail "the program ended with an error"

e2e_inspect "$name" --check >"$E2E_TMP/first.txt" || { cat "$E2E_TMP/first.txt"; e2e_fail "the first run's play log does not add up"; }
cat "$E2E_TMP/first.txt"
[ "$(sed -n 's/^rows //p' "$E2E_TMP/first.txt")" -ge 5 ] || e2e_fail "fewer than five hands were logged"
grep -q "^decisions .*[1-9]" "$E2E_TMP/first.txt" || e2e_fail "no decision was counted"

# The same folder again: the stored player is loaded and reaches the table; quit without a round (option 110, the
# dealer's automatic deal, off).
e2e_set_option "$name" 110 N
e2e_start_program
e2e_known_player
e2e_shot restarted
e2e_quit || e2e_fail "the restarted program ended with an error"
e2e_inspect "$name" --check >"$E2E_TMP/second.txt" || { cat "$E2E_TMP/second.txt"; e2e_fail "the play log does not add up after the restart"; }
# Everything but the count of program starts must be as it was.
if ! diff <(grep -v '^starts ' "$E2E_TMP/first.txt") <(grep -v '^starts ' "$E2E_TMP/second.txt"); then
    e2e_fail "the player's files changed across a start without play"
fi
[ "$(sed -n 's/^starts //p' "$E2E_TMP/second.txt")" -gt "$(sed -n 's/^starts //p' "$E2E_TMP/first.txt")" ] ||
    e2e_fail "the restart wrote no start row to the play log"

# A third start: the next hand's money follows from the start money (the inspector's check begins each start
# at the stored start money), and the stored start money is still the first one.
e2e_start_program
e2e_known_player
e2e_key_round "$name" s
e2e_shot third
e2e_quit || e2e_fail "the third run ended with an error"
e2e_inspect "$name" --check >"$E2E_TMP/third.txt" || { cat "$E2E_TMP/third.txt"; e2e_fail "the hand after the restart does not start from the start money"; }
cat "$E2E_TMP/third.txt" | tail -n 4
[ "$(sed -n 's/^money //p' "$E2E_TMP/third.txt")" = "$startMoney" ] || e2e_fail "the stored start money changed"
[ "$(sed -n 's/^rows //p' "$E2E_TMP/third.txt")" -gt "$(sed -n 's/^rows //p' "$E2E_TMP/second.txt")" ] ||
    e2e_fail "the third run logged no hand"
e2e_log "passed"
