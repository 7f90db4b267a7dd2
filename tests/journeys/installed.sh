#!/usr/bin/env bash
# Installs the build into a folder of its own and plays the installed game: installed.sh BUILD_DIR
#
# The installed program must open the notices that were installed beside it, not those of the source tree, and a
# notice that is missing must only be logged. The driver runs under the command in HALVERN_EMULATOR when that is set.
set -euo pipefail

build=$1
read -ra emulator <<<"${HALVERN_EMULATOR:-}"
work=$(mktemp -d -t halvern-installed.XXXXXX)
trap 'rm -rf "$work"' EXIT

fail() {
    tail -n 40 "$work/log" >&2 || true
    echo "$1" >&2
    exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null
notices=$work/prefix/share/doc/halvern
for notice in licences.md privacy.md privacy.ja.md; do
    [[ -s $notices/$notice ]] || fail "the installation has no $notice"
done

printf '%s\n' 'wait-text Licences' 'wait 1.5' 'tap-text Licences' 'wait 0.5' >"$work/script"
mkdir "$work/data"
"${emulator[@]}" "$work/prefix/bin/halvern-drive" --data-dir "$work/data" --language en "$work/script" >"$work/log" 2>&1 ||
    fail "the installed driver failed"
grep -qF "log: opened file://$notices/licences.md" "$work/log" || fail "the installed licences were not opened"

rm "$notices/licences.md"
"${emulator[@]}" "$work/prefix/bin/halvern-drive" --data-dir "$work/data" --language en "$work/script" >"$work/log" 2>&1 ||
    fail "a missing notice stopped the game"
grep -qF "error: There is no notice 'licences.md'" "$work/log" || fail "a missing notice was not logged"
