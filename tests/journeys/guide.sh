#!/usr/bin/env bash
# Follows the writer's guide from an empty folder: writes each file that its first story shows, and plays the guide's own
# driver script through both endings as a journey: guide.sh DRIVER GUIDE.md
set -euo pipefail

driver=$(realpath "$1")
guide=$(realpath "$2")
work=$(mktemp -d -t halvern-guide.XXXXXX)
here=$(dirname "$(realpath "$0")")

# A block of the first story follows a line that starts with its path, `my-story/...`; the driver script follows the
# line that says it plays both endings.
awk -v root="$work" '
    /^`my-story\/[^`]*`/ { match($0, /`my-story\/[^`]*`/); target = root "/" substr($0, RSTART + 1, RLENGTH - 2); next }
    /plays both endings by itself/ { target = root "/first-story.steps"; next }
    /^```/ {
        if (inside) { inside = 0; close(target); target = ""; next }
        if (target != "") { inside = 1; system("mkdir -p \"$(dirname \"" target "\")\""); printf "" > target }
        next
    }
    inside { print > target }
' "$guide"

[[ -s $work/first-story.steps ]] || { echo "$guide: no driver script for the first story" >&2; exit 1; }
files=$(find "$work/my-story" -type f | wc -l)
((files == 8)) || { echo "$guide: the first story has $files files, not 8" >&2; exit 1; }
{
    printf '#: options --language en --content %s\n' "$work/my-story"
    cat "$work/first-story.steps"
} >"$work/first-story.txt"
"$here/play.sh" "$driver" "$work/first-story.txt"
rm -rf "$work"
