#!/usr/bin/env bash
# Plays the real game in a real window, on a display of its own: window.sh HALVERN CLOSE_WINDOW
#
# It clicks through the logos, is resized, and ends once by closing and once by SIGTERM. Either way it must exit
# cleanly and have written the system record. Both programs run under the command in HALVERN_EMULATOR when that is set.
set -euo pipefail

read -ra emulator <<<"${HALVERN_EMULATOR:-}"
game=("${emulator[@]}" "$1")
close_window=("${emulator[@]}" "$2")
work=$(mktemp -d -t halvern-window.XXXXXX)
trap 'jobs -p | xargs -r kill 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    cat "$work"/*/halvern.log "$work/terminal" >&2 || true
    echo "$1" >&2
    exit 1
}

# Repeats a command until it succeeds.
patiently() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up on: $*"
        sleep 0.1
    done
}

logged() {
    grep -qsF "$1" "$data/halvern.log"
}

click_until_logged() {
    logged "$1" || { xdotool mousemove --window "$window" 20 20 click 1 && false; }
}

play_until() {
    data=$work/$1
    "${game[@]}" --data-dir "$data" --size 640x360 2>"$work/terminal" &
    local process=$! size
    patiently logged "Showing 640x360"
    window=$(xdotool search --name '^Halvern$')

    patiently click_until_logged "Load Complete"
    patiently logged "end cpu boost"
    for size in 1000x400 300x700 1x1 800x600; do
        xdotool windowsize "$window" "${size%x*}" "${size#*x}"
        patiently logged "Showing $size"
    done

    case $1 in
        closed) "${close_window[@]}" "$window" ;;
        terminated) kill -TERM "$process" ;;
    esac
    wait "$process" || fail "the game ended with $? when it was $1"
    [[ -s $data/GameFile/Save/system ]] || fail "no system record was written when the game was $1"
    if grep -E '^\[[0-9]+\] (error|assert|exception): ' "$data/halvern.log" | grep -vF "No VR Loaded!"; then
        fail "the log holds errors"
    fi
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
patiently test -s "$work/display"
export DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
DISPLAY=:$(<"$work/display")

play_until closed
play_until terminated
