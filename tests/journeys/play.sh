#!/usr/bin/env bash
# Plays one journey in a fresh data folder and judges it: play.sh DRIVER JOURNEY.txt
#
# A journey is a driver script. It passes when every step is done and the log holds no error, assert or exception
# that it does not expect. Comment lines that start with "#:" speak to this runner:
#
#   #: options OPTIONS...     options for the driver
#   #: content NAME           lays tests/journeys/content/NAME over the game's content
#   #: expect-error TEXT      an error or exception that holds TEXT must be logged, and is no failure
#   #: forbid TEXT            no log line may hold TEXT
#   #: expect-status N        the driver must end with this status
#   #: expect-file PATH       the data folder must hold this file afterwards
#   #: corrupt PATH           overwrites this file of the data folder with rubbish before the process starts
#   #: restart                the steps below run in a new process, on the same data folder
#
# Options and content stay in force after a restart; the rest speaks of one process. The driver runs inside the data
# folder, which is kept when the journey fails, and under the command in HALVERN_EMULATOR when that is set.
set -euo pipefail

driver=$(realpath "$1")
journey=$(realpath "$2")
work=$(mktemp -d -t halvern-journey.XXXXXX)
mkdir "$work/data"
options=()
read -ra emulator <<<"${HALVERN_EMULATOR:-}"

fail() {
    tail -n 40 "$work/log" >&2
    printf '\n%s: %s\nIts log and data are in %s\n' "$journey" "$1" "$work" >&2
    exit 1
}

begin_process() {
    # Every start without a headset says so.
    tolerated=(-e "No VR Loaded!")
    expected_errors=()
    forbidden=()
    expected_files=()
    expected_status=0
    # Blank lines stand for what has been played, so that the driver's line numbers are the journey's.
    head -n "$1" "$journey" | sed 's/.*//' >"$work/script"
}

play_process() {
    local status=0 text faults
    (cd "$work/data" && "${emulator[@]}" "$driver" --data-dir . "${options[@]}" ../script) >"$work/log" 2>&1 ||
        status=$?
    ((status == expected_status)) || fail "the driver ended with $status, not $expected_status"

    grep -aE '^\[[0-9]+\] (error|assert|exception): ' "$work/log" >"$work/faults" || true
    for text in "${expected_errors[@]}"; do
        grep -aqF -e "$text" "$work/faults" || fail "no error says \"$text\""
        tolerated+=(-e "$text")
    done
    if faults=$(grep -avF "${tolerated[@]}" "$work/faults"); then
        fail "unexpected errors:"$'\n'"$(head -n 20 <<<"$faults")"
    fi
    for text in "${forbidden[@]}"; do
        ! grep -aqF -e "$text" "$work/log" || fail "the log says \"$text\""
    done
    for text in "${expected_files[@]}"; do
        [[ -f $work/data/$text ]] || fail "the data folder has no $text"
    done
}

number=0
begin_process 0
mapfile -t lines <"$journey"
for line in "${lines[@]}"; do
    number=$((number + 1))
    printf '%s\n' "$line" >>"$work/script"
    [[ $line == "#:"* ]] || continue
    read -r _ directive argument <<<"$line"
    case $directive in
        options) read -ra words <<<"$argument" && options+=("${words[@]}") ;;
        content) options+=(--content "$(dirname "$journey")/content/$argument") ;;
        expect-error) expected_errors+=("$argument") ;;
        forbid) forbidden+=("$argument") ;;
        expect-status) expected_status=$argument ;;
        expect-file) expected_files+=("$argument") ;;
        corrupt) echo "Not a save." >"$work/data/$argument" ;;
        restart) play_process && begin_process "$number" ;;
        *) echo "$journey:$number: unknown directive \"$directive\"" >&2 && exit 2 ;;
    esac
done
play_process
rm -rf "$work"
