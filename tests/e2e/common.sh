# Shared steps of the end-to-end runs: a virtual display, the program started on an empty or kept data folder,
# a new player made through the setup window, screenshots, and the end of the program.
# Needs: Xvfb, xdotool, xdpyinfo (x11-utils) and the built program. Sourced by the run scripts.

E2E_DISPLAY=${E2E_DISPLAY:-:87}
E2E_PID=""
E2E_XVFB=""

e2e_log() { echo "[e2e $(date +%T)] $*"; }

# e2e_start_display WIDTH HEIGHT
e2e_start_display() {
    Xvfb "$E2E_DISPLAY" -screen 0 "${1}x${2}x24" -nolisten tcp >/dev/null 2>&1 &
    E2E_XVFB=$!
    export DISPLAY=$E2E_DISPLAY
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && return 0; sleep 0.1; done
    xdotool getmouselocation >/dev/null 2>&1 && return 0
    echo "The virtual display did not start." >&2
    return 1
}

e2e_stop_display() {
    [ -n "$E2E_PID" ] && kill "$E2E_PID" 2>/dev/null
    [ -n "$E2E_XVFB" ] && kill "$E2E_XVFB" 2>/dev/null
    wait 2>/dev/null
    E2E_PID=""
    E2E_XVFB=""
}

# e2e_start_program PROGRAM DATAFOLDER
e2e_start_program() {
    DMBJ_DATA="$2" QT_QPA_PLATFORM=xcb "$1" >"$2.out" 2>&1 &
    E2E_PID=$!
}

# e2e_shot FILE: the whole screen as a PNG, when ImageMagick is there (for a person to look at).
e2e_shot() {
    command -v import >/dev/null 2>&1 && import -window root "$1"
}

e2e_click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.3}"; }
e2e_key() { xdotool key --delay 80 "$@"; sleep 0.3; }
e2e_type() { xdotool type --delay 60 "$1"; sleep 0.3; }

# e2e_wait_exit SECONDS: true when the program ended by itself within the time.
e2e_wait_exit() {
    for _ in $(seq $(($1 * 10))); do
        kill -0 "$E2E_PID" 2>/dev/null || { wait "$E2E_PID"; E2E_PID=""; return 0; }
        sleep 0.1
    done
    return 1
}

# e2e_windows: the names of the visible windows, one per line.
e2e_windows() {
    xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do xdotool getwindowname "$w" 2>/dev/null; done
}

# e2e_wait_window NAME SECONDS: waits until a visible window of that name is there.
e2e_wait_window() {
    for _ in $(seq $(($2 * 5))); do
        e2e_windows | grep -qxF "$1" && { sleep 0.5; return 0; }
        sleep 0.2
    done
    echo "No window \"$1\" after $2 s; visible: $(e2e_windows | tr '\n' '|')" >&2
    return 1
}

# e2e_new_player NAME: through a first start's setup window (800 x 600 screen): the notice (the program's message
# window), a new user, the first table and the first casino offered.
e2e_new_player() {
    e2e_wait_window Message 90 || return 1
    e2e_key Return
    e2e_wait_window "DM-Rozar Blackjack Trainer" 30 || return 1
    e2e_click 270 254
    e2e_type "$1"
    e2e_click 219 307 1.5      # New User: the table choice
    e2e_click 219 307 1.5      # Continue: the casino choice
    e2e_click 219 307 3        # Play
}
