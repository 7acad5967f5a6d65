# Shared steps of the end-to-end runs: a virtual display of its own, the real program started on a data folder,
# a new player made through the setup window, keys, clicks and drags, waits for windows and for the play log, the
# inspector, screenshots, and the end of everything the run started on every way out.
#
# A run script sources this file and calls e2e_init with its arguments:
#   <program> <inspector> [<folder for the screenshots and the program's output>]
# Needs Xvfb, xdotool, xdpyinfo (x11-utils) and ImageMagick (import and convert: a few pixels of the table, screenshots).

set -u

E2E_PID=""           # the program, while it runs
E2E_XVFB=""          # the X server
E2E_TMP=""           # the run's own folder: data folder, server output, screenshots
E2E_SHOTS=0
E2E_RUN=$(basename "$0" .sh)

# Every wait is for a state of the program, and its deadline only tells a hang from a slow machine: a loaded
# machine (a build beside the run) stretches each step, and each poll of the screen, many times over. Nothing in
# these runs judges how long the program takes; benchmarks do that (bench/).
E2E_HANG=${E2E_HANG:-300}

# The table at 800 x 600: its picture is 800 x 550 pixels from the window's top edge, the control strip under it.
E2E_TABLE_W=800
E2E_TABLE_H=550
# Where the band with the menus drops over the table's top edge: its left end, in table pixels (right of the deal
# strip on the tables with the dealer at the left, where the strip stands in the top left corner).
E2E_BAND_X=0

e2e_log() { echo "[$E2E_RUN $(date +%T)] $*"; }

e2e_init() {
    if [ $# -lt 2 ] || [ ! -x "$1" ] || [ ! -x "$2" ]; then
        echo "usage: $0 <program> <inspector> [<folder for screenshots>]" >&2
        exit 2
    fi
    E2E_PROGRAM=$1
    E2E_INSPECT=$2
    E2E_KEEP=${3:-}
    [ -z "$E2E_KEEP" ] || { mkdir -p "$E2E_KEEP" && rm -f "$E2E_KEEP"/*.png "$E2E_KEEP"/*.out; }
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/dmbj-$E2E_RUN.XXXXXX") || exit 2
    E2E_DATA=$E2E_TMP/data
    mkdir -p "$E2E_DATA" "$E2E_TMP/config" "$E2E_TMP/runtime"
    chmod 700 "$E2E_TMP/runtime"
    trap e2e_cleanup EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
    trap 'exit 129' HUP
}

# Stops the program: a polite end first, then a hard one.
e2e_stop_program() {
    [ -n "$E2E_PID" ] || return 0
    if kill -0 "$E2E_PID" 2>/dev/null; then
        kill "$E2E_PID" 2>/dev/null
        for _ in $(seq 50); do kill -0 "$E2E_PID" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$E2E_PID" 2>/dev/null
    fi
    wait "$E2E_PID" 2>/dev/null
    E2E_PID=""
}

e2e_cleanup() {
    local rc=$?
    trap - EXIT TERM INT HUP
    if [ "$rc" -ne 0 ] && [ -n "$E2E_XVFB" ]; then e2e_shot failure >/dev/null 2>&1; fi
    e2e_stop_program
    if [ -n "$E2E_XVFB" ]; then
        kill "$E2E_XVFB" 2>/dev/null
        wait "$E2E_XVFB" 2>/dev/null
        E2E_XVFB=""
    fi
    if [ -n "$E2E_TMP" ] && [ -d "$E2E_TMP" ]; then
        if [ -n "${E2E_KEEP:-}" ]; then
            mkdir -p "$E2E_KEEP" && cp "$E2E_TMP"/*.png "$E2E_TMP"/*.out "$E2E_KEEP"/ 2>/dev/null
        fi
        if [ "$rc" -ne 0 ]; then
            for f in "$E2E_TMP"/*.out; do [ -s "$f" ] && { echo "--- $(basename "$f")"; tail -n 20 "$f"; }; done
        fi
        rm -rf "$E2E_TMP"
    fi
    exit "$rc"
}

e2e_fail() {
    echo "FAIL: $*" >&2
    echo "visible windows: $(e2e_windows | tr '\n' '|')" >&2
    exit 1
}

# e2e_start_display WIDTH HEIGHT: an X server on a display number it picks free itself.
e2e_start_display() {
    local numberFile=$E2E_TMP/display
    : >"$numberFile"
    # -noreset: the server stays as it is when its last client leaves (xdpyinfo below, a program that ends before
    # the next start); a reset then would refuse the next connection for a moment.
    Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp -noreset 3>"$numberFile" >"$E2E_TMP/xvfb.out" 2>&1 &
    E2E_XVFB=$!
    local end=$((SECONDS + E2E_HANG))
    while [ $SECONDS -le $end ]; do
        if grep -qE '^[0-9]+$' "$numberFile" 2>/dev/null; then
            export DISPLAY=":$(head -n 1 "$numberFile")"
            xdpyinfo >/dev/null 2>&1 && { e2e_log "display $DISPLAY"; return 0; }
        fi
        kill -0 "$E2E_XVFB" 2>/dev/null || break
        sleep 0.1
    done
    E2E_XVFB=""
    e2e_fail "the virtual display did not start: $(cat "$E2E_TMP/xvfb.out")"
}

# e2e_start_program: the program on the run's data folder, with its settings and run-time folders of its own.
e2e_start_program() {
    [ -z "$E2E_PID" ] || e2e_fail "the program is already running"
    E2E_STARTS=$((${E2E_STARTS:-0} + 1))
    DMBJ_DATA=$E2E_DATA XDG_CONFIG_HOME=$E2E_TMP/config XDG_RUNTIME_DIR=$E2E_TMP/runtime QT_QPA_PLATFORM=xcb \
        "$E2E_PROGRAM" >"$E2E_TMP/program$E2E_STARTS.out" 2>&1 &
    E2E_PID=$!
    e2e_log "program started ($E2E_PID)"
}

e2e_running() { [ -n "$E2E_PID" ] && kill -0 "$E2E_PID" 2>/dev/null; }

# e2e_shot NAME: the whole screen as a PNG in the run's folder (kept when a folder for them was given).
e2e_shot() {
    E2E_SHOTS=$((E2E_SHOTS + 1))
    import -window root "$E2E_TMP/$(printf %02d "$E2E_SHOTS")-$1.png" 2>/dev/null
}

# Visible windows with a name: "id name" per line (the search's own name match misses some of the program's
# windows, so every visible window is asked for its name).
e2e_named_windows() {
    local w n
    for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        n=$(xdotool getwindowname "$w" 2>/dev/null) && [ -n "$n" ] && echo "$w $n"
    done
}
e2e_windows() { e2e_named_windows | cut -d' ' -f2-; }

# e2e_window_id NAME: the id of a visible window of exactly that name; fails when there is none.
e2e_window_id() {
    local w n
    while read -r w n; do
        [ "$n" = "$1" ] && { echo "$w"; return 0; }
    done < <(e2e_named_windows)
    return 1
}

# e2e_poll SECONDS COMMAND...: true as soon as the command succeeds, false when it has not within the seconds or
# the program has ended (a try that is given up and made again, not a failure).
e2e_poll() {
    local end=$((SECONDS + $1))
    shift
    while [ $SECONDS -le $end ]; do
        "$@" && return 0
        e2e_running || return 1
        sleep 0.2
    done
    return 1
}

e2e_window_gone() { ! e2e_window_id "$1" >/dev/null; }

# e2e_wait_window NAME [SECONDS]: until a visible window of that name is there (a hang after E2E_HANG s).
e2e_wait_window() {
    local end=$((SECONDS + ${2:-$E2E_HANG}))
    while [ $SECONDS -le $end ]; do
        e2e_window_id "$1" >/dev/null && return 0
        e2e_running || e2e_fail "the program ended while waiting for the window \"$1\""
        sleep 0.2
    done
    e2e_fail "no window \"$1\" after ${2:-$E2E_HANG} s"
}

# e2e_wait_gone NAME [SECONDS]: until no visible window of that name is left.
e2e_wait_gone() {
    local end=$((SECONDS + ${2:-$E2E_HANG}))
    while [ $SECONDS -le $end ]; do
        e2e_window_id "$1" >/dev/null || return 0
        sleep 0.2
    done
    e2e_fail "the window \"$1\" is still there after ${2:-$E2E_HANG} s"
}

# e2e_box_ends_in_failure PID WHAT: photographs the program's box ("DMBJ", shown now), closes it by Return, and
# checks that the process PID then ends (a hang after E2E_HANG s) with status 1 (a process still running is killed
# first).
e2e_box_ends_in_failure() {
    local pid=$1 what=$2 end rc
    e2e_shot "$what"
    xdotool windowfocus "$(e2e_window_id DMBJ)" 2>/dev/null
    e2e_key Return
    end=$((SECONDS + E2E_HANG))
    while kill -0 "$pid" 2>/dev/null; do
        if [ $SECONDS -gt $end ]; then
            kill -9 "$pid" 2>/dev/null
            e2e_fail "$what: the program did not end after its message"
        fi
        sleep 0.2
    done
    wait "$pid"
    rc=$?
    e2e_log "$what: ended ($rc)"
    [ "$rc" -eq 1 ] || e2e_fail "$what: the program ended with status $rc, not 1"
}

# e2e_geometry ID: sets GX GY GW GH to the window's place and size on the screen.
e2e_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^X=/GX=/p; s/^Y=/GY=/p; s/^WIDTH=/GW=/p; s/^HEIGHT=/GH=/p')"
}

# e2e_wait_table [SECONDS]: until the table window is shown (the largest window, the table's width, but not the
# black backdrop, which covers the whole screen), then sets TX TY, the screen point of the table picture's top-left
# corner.
e2e_wait_table() {
    local end=$((SECONDS + ${1:-$E2E_HANG}))
    while [ $SECONDS -le $end ]; do
        e2e_table_shown && return 0
        e2e_running || e2e_fail "the program ended before its table was shown"
        sleep 0.2
    done
    e2e_fail "no table window after ${1:-$E2E_HANG} s"
}

# e2e_table_shown: true when the table window is shown now; sets TX TY as e2e_wait_table does.
e2e_table_shown() {
    local w screen
    screen=$(xdotool getdisplaygeometry 2>/dev/null | tr ' ' x)
    for w in $(e2e_named_windows | cut -d' ' -f1); do
        e2e_geometry "$w" 2>/dev/null || continue
        [ "${GX:-0},${GY:-0},${GW:-0}x${GH:-0}" != "0,0,$screen" ] || continue
        if [ "${GW:-0}" -eq "$E2E_TABLE_W" ] && [ "${GH:-0}" -gt "$E2E_TABLE_H" ]; then
            TX=$GX
            TY=$GY
            return 0
        fi
    done
    return 1
}

# Input. Table points are given in the table picture's own pixels (from TX, TY).
e2e_key() { xdotool key --delay 60 "$@"; }
e2e_type() { xdotool type --delay 60 "$1"; }
e2e_click() { xdotool mousemove "$1" "$2"; sleep 0.1; xdotool click 1; }
e2e_table_click() { e2e_click $((TX + $1)) $((TY + $2)); }

# e2e_table_drag X1 Y1 X2 Y2: press at one table point, move there in steps and let go.
e2e_table_drag() {
    local n
    xdotool mousemove $((TX + $1)) $((TY + $2))
    sleep 0.15
    xdotool mousedown 1
    sleep 0.15
    for n in 1 2 3 4 5 6; do
        xdotool mousemove $((TX + $1 + ($3 - $1) * n / 6)) $((TY + $2 + ($4 - $2) * n / 6))
        sleep 0.05
    done
    sleep 0.15
    xdotool mouseup 1
}

# e2e_table_covered X Y W H: the share (0..1) of a rectangle of the table that is not bare felt (the felt is
# one even green): cards and chips cover it.
e2e_table_covered() {
    import -window root -crop "${3}x${4}+$((TX + $1))+$((TY + $2))" png:- 2>/dev/null |
        convert png:- +repage -fx 'abs(r) + abs(g - 0.502) + abs(b) > 0.08' -format '%[fx:mean]' info: 2>/dev/null
}

# e2e_answer_messages: answers the program's small windows: a message (an error's explanation, a notice) is
# closed with Return, the question before an odd play ("Are you sure that you want to Stand?") with Yes. True when
# one was there.
e2e_answer_messages() {
    local w n
    while read -r w n; do
        case "$n" in
            Message) e2e_shot message; xdotool windowfocus "$w" 2>/dev/null; e2e_key Return ;;
            "Odd Play?!") e2e_shot odd-play; xdotool windowfocus "$w" 2>/dev/null; e2e_key y ;;
            *) continue ;;
        esac
        sleep 0.3
        return 0
    done < <(e2e_named_windows)
    return 1
}

# e2e_user_turn: true while the turn arrow stands over the user's first spot (the hand the keys bet on). The
# arrow stands above the spot's top card, higher with every card: a row of the column x = 578 belongs to it when
# that pixel has the arrow's yellow and the pixel at x = 548 is felt (a card's white or the insurance line's gold
# there is not), and it takes a dozen such rows.
e2e_user_turn() {
    import -window root -crop "31x175+$((TX + 548))+$((TY + 95))" -depth 8 txt:- 2>/dev/null | awk -F'[ ,:()]+' '
        /^#/ { next }
        { x = $1; y = $2; r = $3; g = $4; b = $5 }
        x == 0 { felt[y] = (g > r + 50) }
        x == 30 { yellow[y] = (r > 225 && g > 170 && g < 225 && b < 90) }
        END { for (y in yellow) if (yellow[y] && felt[y]) n++; exit !(n >= 12) }'
}

# e2e_play_tools_lit: true while the control strip under the table offers the play tools, read at the Stand tool's
# caption (light text, white or tinted, on the dark strip). The turn arrow alone does not tell that the round waits
# for the user: it stands over his natural too while it is paid, and the walk then goes on by itself.
e2e_play_tools_lit() {
    import -window root -crop "44x16+$((TX + 354))+$((TY + 557))" -depth 8 txt:- 2>/dev/null | awk -F'[ ,:()]+' '
        /^#/ { next }
        $3 + $4 + $5 > 270 { n++ }
        END { exit !(n >= 12) }'
}

# e2e_set_option NAME NUMBER Y|N: one of the options from 100 up switched in the stored record of the player NAME,
# who must be the second record of the names file (the first player made in the data folder, whose name comes
# first in the record); records are 8780 bytes long, and the option flags from 100 up start at byte 237.
e2e_set_option() {
    local names
    names=$(find "$E2E_DATA" -maxdepth 1 -iname namesruxa.dat | head -n 1)
    [ -n "$names" ] || e2e_fail "no names file"
    [ "$(dd if="$names" bs=1 skip=8780 count=${#1} 2>/dev/null)" = "$1" ] || e2e_fail "the player $1 is not the second record"
    printf '%s' "$3" | dd of="$names" bs=1 seek=$((8780 + 237 + $2 - 100)) conv=notrunc 2>/dev/null
}

# The inspector over the run's data folder.
e2e_inspect() { "$E2E_INSPECT" "$E2E_DATA" "$@"; }

# e2e_rows NAME: the number of the player's hand rows in the play log (0 while there is none).
e2e_rows() {
    local n
    n=$(e2e_inspect "$1" 2>/dev/null | sed -n 's/^rows //p')
    echo "${n:-0}"
}

# e2e_new_player NAME: through a first start's setup window: the notice in the program's message window, the
# name, New User, the first table mode and the first casino (each page's own default button), then the quick
# start wizard, which is closed by its Exit button. Ends at the table.
e2e_new_player() {
    e2e_wait_window Message
    e2e_answer_messages
    e2e_wait_window "DM-Rozar Blackjack Trainer"
    xdotool windowfocus "$(e2e_window_id "DM-Rozar Blackjack Trainer")" 2>/dev/null
    sleep 0.5
    e2e_type "$1"
    e2e_key Return     # New User: to the table modes
    sleep 0.5
    e2e_key Return     # Continue: to the casinos
    sleep 0.5
    e2e_key Return     # Play
    e2e_close_wizard
}

# e2e_close_wizard: the quick start wizard, shown at a player's first table, closed by its Exit button (clicked
# again while the wizard stays: a click that comes before the wizard takes input is lost).
e2e_close_wizard() {
    local w end=$((SECONDS + E2E_HANG)) shown=0
    e2e_wait_window "Quick Start Wizard"
    while w=$(e2e_window_id "Quick Start Wizard"); do
        [ $SECONDS -le $end ] || e2e_fail "the quick start wizard did not close"
        e2e_running || e2e_fail "the program ended while its quick start wizard was shown"
        e2e_geometry "$w"
        [ $shown -eq 1 ] || { e2e_shot wizard; shown=1; }
        e2e_click $((GX + GW - 38)) $((GY + GH - 12))
        e2e_poll 10 e2e_window_gone "Quick Start Wizard"
    done
    e2e_wait_table
}

# e2e_known_player: a later start: the setup window loads the stored player by itself and closes, and the table
# is shown. (The setup window may come and go between two looks of a slow poll; one that stays is a hang.)
e2e_known_player() {
    local end=$((SECONDS + E2E_HANG))
    until e2e_window_gone "DM-Rozar Blackjack Trainer" && e2e_table_shown; do
        [ $SECONDS -le $end ] || e2e_fail "the stored player did not reach the table: $(e2e_windows | tr '\n' '|')"
        e2e_running || e2e_fail "the program ended before its table was shown"
        sleep 0.2
    done
}

# e2e_file_menu: true while the File menu of the band that drops from the table's top edge is open (a visible
# window of its own below the band's File entry, narrower than the table); sets GX GY GW GH to its place and size.
e2e_file_menu() {
    local w
    for w in $(xdotool search --maxdepth 1 --onlyvisible --name '' 2>/dev/null); do
        e2e_geometry "$w" 2>/dev/null || continue
        [ "${GW:-0}" -gt 0 ] && [ "$GW" -lt 400 ] && [ "${GX:-99999}" -le $((TX + E2E_BAND_X + 18)) ] &&
            [ "$((GX + GW))" -gt $((TX + E2E_BAND_X + 18)) ] && [ "${GY:-0}" -ge $((TY + 10)) ] &&
            [ "$GY" -le $((TY + 30)) ] && return 0
    done
    return 1
}

# e2e_menu_band_down: true while the band with the menus lies over the table's top edge: its dark bar, where the
# table shows the red limit sign or the felt.
e2e_menu_band_down() {
    import -window root -crop "1x1+$((TX + E2E_BAND_X + 3))+$((TY + 12))" -depth 8 txt:- 2>/dev/null |
        awk -F'[ ,:()]+' '/^#/ { next } { exit !($3 + $4 + $5 < 90) }'
}

# e2e_drop_menu_band: the pointer at the table's top edge, where the band drops between rounds (a round keeps the
# band as it was when it began); true once it is down. The edge is tried at a few places, since a control standing
# there (the limit sign, the deal strip) keeps the pointer from the felt. TX TY are taken afresh: the window may have
# moved since.
e2e_drop_menu_band() {
    local x
    e2e_table_shown || return 1
    for x in 300 450 120 560; do
        xdotool mousemove $((TX + x)) $((TY + 200))
        sleep 0.1
        xdotool mousemove $((TX + x)) $((TY + 5))
        e2e_poll 1 e2e_menu_band_down && return 0
    done
    return 1
}

# e2e_open_file_menu: File from the band that drops from the table's top edge, until its menu is open (a click that
# comes while the table deals cards may be taken only later, so each click waits for the menu before the next); GX
# GY GW GH are the menu's place then. A message of the program is answered first. A round begun without the band
# (the automatic deal may begin one at any moment) keeps the menus up until it ends: a hand of the user's that waits
# in it is stood and an insurance offer passed, as a player who wants to leave would (the keys do nothing when no
# hand of his waits).
e2e_open_file_menu() {
    local end=$((SECONDS + E2E_HANG))
    until e2e_file_menu; do
        [ $SECONDS -le $end ] || e2e_fail "the File menu did not open"
        e2e_running || return 1
        e2e_answer_messages && continue
        if ! e2e_drop_menu_band; then
            e2e_key n s
            continue
        fi
        e2e_click $((TX + E2E_BAND_X + 18)) $((TY + 11))
        e2e_poll 10 e2e_file_menu && break
    done
    e2e_shot file-menu
}

# e2e_click_exit: a click on Exit, the last entry of the open File menu (GX GY GW GH).
e2e_click_exit() { e2e_click $((GX + 39)) $((GY + GH - 14)); }

# e2e_wait_end [SECONDS]: until the program has ended by itself (gone, or a zombie the shell has not reaped yet);
# false when it still runs after the seconds.
e2e_wait_end() {
    local end=$((SECONDS + ${1:-$E2E_HANG}))
    while [ -r "/proc/$E2E_PID/stat" ] && [ "$(cut -d' ' -f3 "/proc/$E2E_PID/stat" 2>/dev/null)" != Z ]; do
        [ $SECONDS -le $end ] || return 1
        sleep 0.01
    done
}

# e2e_reap: the ended program's exit status, and no program runs any more.
e2e_reap() {
    local rc
    wait "$E2E_PID"
    rc=$?
    E2E_PID=""
    e2e_log "program ended ($rc)"
    return "$rc"
}

# e2e_quit: File, Exit from the menus, until the program has ended by itself; returns its exit status.
# The automatic deal may start a round at any moment: Exit must end the program then too.
e2e_quit() {
    local end=$((SECONDS + E2E_HANG))
    while e2e_running; do
        [ $SECONDS -le $end ] || e2e_fail "the program did not end after File, Exit"
        e2e_open_file_menu || break
        e2e_click_exit
        e2e_wait_end 30 && break
    done
    e2e_reap
}

# e2e_key_round NAME PLAY...: one whole round of the user by keys alone, until the play log holds one more hand
# row of the player. Until the turn arrow stands over the user's spot: the minimum bet (b), the deal (g) and the
# pass of an insurance offer (n), which the table refuses while they are out of turn; then at each pass one of
# the play keys given, the last one repeated. An error's explanation is closed and an odd play confirmed. Nothing
# depends on the cards: the round may end by a blackjack, a bust or a stand.
e2e_key_round() {
    local name=$1 rows0 pass=0 end=$((SECONDS + 2 * E2E_HANG))
    shift
    rows0=$(e2e_rows "$name")
    while [ "$(e2e_rows "$name")" -le "$rows0" ]; do
        [ $SECONDS -le $end ] || e2e_fail "the round by keys did not end"
        e2e_running || e2e_fail "the program ended during a round"
        e2e_answer_messages && continue
        if e2e_user_turn; then
            if [ $pass -lt $# ]; then e2e_key "${*:$((pass + 1)):1}"; else e2e_key "${*:$#:1}"; fi
            pass=$((pass + 1))
            sleep 0.5
        else
            e2e_key b g n
            sleep 0.3
        fi
    done
}

# e2e_round_at_user_turn NAME: a round of the user dealt with the menus' band down, waiting for his play: the band
# dropped at the table's top edge, the minimum bet and the deal by keys (an insurance offer passed), until the turn
# arrow stands over his spot and the strip offers the play tools, where the round waits for him and cannot end by
# itself (the arrow alone may be a natural's, paid as it stands), with the band still seen down
# (a round keeps it as it was at the deal). A round that ends without his turn (a blackjack) is followed by another;
# one the automatic deal began with the band up is stood and followed by another. Sets E2E_ROUND_ROWS to the
# player's hand rows then: that round's row is not among them.
e2e_round_at_user_turn() {
    local name=$1 end=$((SECONDS + 2 * E2E_HANG))
    while :; do
        [ $SECONDS -le $end ] || e2e_fail "no round of the user's waited for him with the menus' band down"
        e2e_running || e2e_fail "the program ended before a round waited for the user"
        e2e_answer_messages && continue
        if e2e_user_turn && e2e_play_tools_lit; then
            if e2e_menu_band_down; then
                E2E_ROUND_ROWS=$(e2e_rows "$name")
                e2e_user_turn && e2e_play_tools_lit && return 0
                continue
            fi
            e2e_key s
            sleep 0.3
            continue
        fi
        e2e_drop_menu_band || continue
        e2e_key b g n
        sleep 0.3
    done
}

# e2e_answer_messages_by_mouse: as e2e_answer_messages, by a click on the window's button (the message window's
# close button at its lower right, the odd play question's Yes).
e2e_answer_messages_by_mouse() {
    local w n
    while read -r w n; do
        case "$n" in
            Message) e2e_shot message; e2e_geometry "$w"; e2e_click $((GX + GW - 54)) $((GY + GH - 15)) ;;
            "Odd Play?!") e2e_shot odd-play; e2e_geometry "$w"; e2e_click $((GX + GW - 138)) $((GY + GH - 23)) ;;
            *) continue ;;
        esac
        sleep 0.5
        return 0
    done < <(e2e_named_windows)
    return 1
}
