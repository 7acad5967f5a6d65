#!/usr/bin/env bash
# Contact sheets of the real table: for every table mode the setup window offers at a screen size, a new player
# is made on a virtual display of that size at the first casino of the list and plays five rounds by keys. Each round
# is the minimum bet (B; on the Multi-Action table one on each of its three boxes), the deal (G) and one play key,
# then stands until the hand is logged: P pressed three times (a pair split, and split again, when the cards allow
# it), D (a double, where the rules allow one on the hand), R (a surrender only where the casino offers surrender;
# the first casino as shipped offers none, so that round ends as a stand), Y (insurance, taken only when the dealer
# shows an ace) and S (a stand). On the tournament table, which opens without the quick start wizard, Start is
# clicked first and the same five rounds are the tournament's first hands. The table is photographed at the deal,
# after each key and at the settlement; then the player starts again and plays one more round (a stand; on the
# tournament table the later start is only photographed). One ImageMagick montage per mode and size, labelled, in
# the output folder, and the inspector's check of the play log.
#
#   tools/contact_sheet.sh <program> <inspector> <output folder> [sizes] [modes]
#
# sizes: "800x600 1024x768 1600x1200" unless given; modes: the setup window's table modes by their number in its
# list (0 to 11), all it offers at the size unless given. Not part of the test run: it takes a few minutes per
# size and only writes pictures to look at. Needs Xvfb, xdotool, xdpyinfo and ImageMagick.
set -u
here=$(cd "$(dirname "$0")" && pwd)
program=${1:?program}
inspector=${2:?inspector}
out=${3:?output folder}
sizes=${4:-"800x600 1024x768 1600x1200"}
modes=${5:-}
mkdir -p "$out"
out=$(cd "$out" && pwd)

# The modes the setup window offers on a screen of a width: every mode from 1024 on (a mode that does not take the
# screen's largest table size is played at a smaller one), no Lifelike seven-seat table below 1024, no table in
# Lifelike mode (the two Lifelike mode tables and the tournament table) and no Head-On table below 800.
offered_modes() {
    local w=$1
    if [ "$w" -ge 1024 ]; then echo 0 1 2 3 4 5 6 7 8 9 10 11
    elif [ "$w" -ge 800 ]; then echo 0 1 2 3 4 5 6 7 8 9 10
    else echo 0 1 2 3 4 5 6
    fi
}

mode_name() {
    local names=("six seats, dealer at the top" "seven seats, dealer at the left" "six seats, dealer at the left"
        "seven seats, dealer at the top" "six seats, dealer at the right" "seven seats, dealer at the right"
        "Multi-Action" "tournament" "Head-On" "Lifelike mode, six seats" "Lifelike mode, seven seats"
        "Lifelike seven-seat table")
    echo "${names[$1]}"
}

# One mode at one size, in a shell of its own (the shared steps end everything they started on its way out).
one_run() (
    local size=$1 mode=$2 width=${1%x*} height=${1#*x} tag
    tag=$(printf '%s-mode%02d' "$size" "$mode")
    source "$here/../tests/e2e/common.sh"
    E2E_RUN=$tag
    e2e_init "$program" "$inspector" "$out/$tag"
    # Above 1024 the tables other than the Lifelike and tournament tables are played at 1024 x 768.
    E2E_TABLE_W=$width
    if [ "$width" -gt 1024 ] && [ "$mode" -le 8 ] && [ "$mode" -ne 7 ]; then E2E_TABLE_W=1024; fi
    E2E_TABLE_H=$((E2E_TABLE_W * 440 / 640))
    # With the dealer at the left the deal strip stands in the top left corner, a quarter of the table wide, and the
    # band with the menus drops right of it.
    case $mode in 1 | 2) E2E_BAND_X=$((E2E_TABLE_W / 4)) ;; esac
    local name=Sheet shots=()
    shoot() {  # the table window alone, labelled
        local file
        file=$out/$tag/$(printf '%02d' ${#shots[@]})-$1.png
        e2e_settle
        import -window root -crop "${E2E_TABLE_W}x$((E2E_TABLE_H))+$TX+$TY" +repage "$file" 2>/dev/null &&
            shots+=("-label" "$1" "$file")
    }
    # Waits until two pictures of the screen taken half a second apart are the same (the table waits for input),
    # at most 20 s.
    e2e_settle() {
        local a b end=$((SECONDS + 20))
        a=$(import -window root -depth 8 rgb:- 2>/dev/null | md5sum)
        while [ $SECONDS -le $end ]; do
            sleep 0.5
            b=$(import -window root -depth 8 rgb:- 2>/dev/null | md5sum)
            [ "$a" = "$b" ] && return 0
            a=$b
        done
    }
    # The sum the player record adds the player's money to at the end of every round: it changes when a round is
    # over and the table takes the next bets.
    round_ends() { e2e_inspect "$name" 2>/dev/null | sed -n 's/.* bankrollsum \([-0-9.]*\).*/\1/p'; }
    # A round: the minimum bet and the deal; at the deal the keys given are pressed one by one, each followed by
    # a picture; then stands until the play log holds the hand, and a picture of the settlement. The hand's row is
    # written when the player's hand is settled, before the other hands are paid and the table is cleared: keys
    # pressed then bet and deal nothing, so the next round waits until this one is over.
    round() {
        local label=$1 rows0 ends0 end=$((SECONDS + 90)) k
        shift
        rows0=$(e2e_rows "$name")
        ends0=$(round_ends)
        e2e_key b
        sleep 0.3
        e2e_key g
        shoot "$label deal"
        for k in "$@"; do
            e2e_answer_messages
            e2e_key "$k"
            shoot "$label after $k"
        done
        while [ "$(e2e_rows "$name")" -le "$rows0" ] && [ $SECONDS -le $end ]; do
            e2e_running || return 1
            e2e_answer_messages && continue
            e2e_key n s
            sleep 0.5
        done
        shoot "$label settled"
        e2e_answer_messages
        end=$((SECONDS + 60))
        while [ "$(round_ends)" = "$ends0" ] && [ $SECONDS -le $end ]; do
            e2e_running || return 1
            e2e_answer_messages || sleep 0.2
        done
    }

    e2e_start_display "$width" "$height"
    e2e_start_program
    # A new player through the setup window: the name, New User, the mode chosen from the list, the first casino.
    e2e_wait_window Message 120
    e2e_answer_messages
    e2e_wait_window "DM-Rozar Blackjack Trainer" 60
    xdotool windowfocus "$(e2e_window_id "DM-Rozar Blackjack Trainer")" 2>/dev/null
    sleep 0.5
    e2e_type "$name"
    e2e_key Return
    sleep 0.8
    e2e_key Home
    local i
    for ((i = 0; i < mode; i++)); do e2e_key Down; done
    e2e_shot mode
    e2e_key Return
    sleep 0.8
    e2e_key Return
    if [ "$mode" -eq 7 ]; then
        # No quick start wizard before a tournament; it starts by the Start button at the top left of its panel,
        # which stands 150 pixels wide at the table's right-hand edge, its top just below the shoe's picture.
        e2e_wait_table 120
        sleep 2
        shoot "table"
        local shoe_bottom=152
        case $width in 1024) shoe_bottom=194 ;; 1152) shoe_bottom=195 ;; 1280) shoe_bottom=242 ;; 1600) shoe_bottom=304 ;; esac
        e2e_table_click $((E2E_TABLE_W - 111)) $((shoe_bottom + 13))
        sleep 1
        e2e_answer_messages
        shoot "started"
    else
        e2e_close_wizard
        sleep 1
        e2e_answer_messages
        shoot "table"
    fi
    round "split" p p p
    round "double" d
    round "surrender" r
    round "insure" y
    round "stand" s
    # A later start of the same player, and one more round.
    if [ "$mode" -eq 7 ]; then
        e2e_stop_program
    else
        e2e_quit >/dev/null 2>&1
    fi
    e2e_start_program
    e2e_known_player
    sleep 1
    e2e_answer_messages
    shoot "later start"
    [ "$mode" -eq 7 ] || round "later" s
    montage "${shots[@]}" -tile 4x -geometry "$((E2E_TABLE_W / 3))x+4+4" -pointsize 14 \
        -title "$size $(mode_name "$mode")" "$out/$tag.png" 2>/dev/null
    echo "$out/$tag.png"
    if [ "$mode" -eq 7 ]; then e2e_stop_program; else e2e_quit >/dev/null 2>&1; fi
    # The play log of every player the data folder holds adds up.
    if e2e_inspect --check >"$out/$tag/check.txt" 2>&1; then
        echo "$tag: play log check passed ($(grep -c '^row ' "$out/$tag/check.txt") rows)"
    else
        echo "$tag: play log check FAILED: $(grep FAIL "$out/$tag/check.txt" | head -n 3)"
    fi
)

for size in $sizes; do
    for mode in ${modes:-$(offered_modes "${size%x*}")}; do
        one_run "$size" "$mode"
    done
done
