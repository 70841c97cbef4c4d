#!/usr/bin/env bash
# golden_run.sh GAME GOLDEN WORK_DIR GAME_ARGS...
# Plays GAME headless with GAME_ARGS in an empty data folder under WORK_DIR, then compares the
# closing summary line and the save (--print-save) with the golden record GOLDEN.
#
# A record has one "summary KEY=VALUE" or "save KEY=VALUE" line per field. Every field the golden
# record names must come out with the same value; fields the run prints and the record lacks are
# listed but do not fail (a field added to the summary or the save is taken in at the next
# regeneration). Left out because they differ between equal runs or measure the runner, not the
# game: the summary's wall_s, frames and objects, and the save's GameGuid.
#
# With IRONHIVE_GOLDEN_UPDATE=1 the run rewrites GOLDEN instead and prints what changed.
set -euo pipefail

game="$1" golden="$2" work="$3"
shift 3
name="$(basename "$golden" .golden)"

rm -rf "$work"
mkdir -p "$work"
dirs=(--data-dir "$work/data" --config-dir "$work/config")
status=0
"$game" "${dirs[@]}" "$@" >"$work/run.txt" 2>&1 || status=$?
if ((status != 0)); then
    echo "golden $name: the run failed (status $status); its output is in $work/run.txt"
    tail -n 20 "$work/run.txt"
    exit 1
fi
"$game" "${dirs[@]}" --print-save >"$work/save.txt"

summary="$(grep '^summary: ' "$work/run.txt" | tail -n 1 || true)"
if [[ -z "$summary" ]]; then
    echo "golden $name: the run printed no summary line"
    exit 1
fi
{
    for field in ${summary#summary: }; do
        case "${field%%=*}" in
            wall_s | frames | objects) ;;
            *) echo "summary $field" ;;
        esac
    done
    grep -v '^GameGuid=' "$work/save.txt" | sed 's/^/save /'
} >"$work/actual.txt"

if [[ "${IRONHIVE_GOLDEN_UPDATE:-0}" == 1 ]]; then
    {
        here="$(cd "$(dirname "$golden")" && pwd)/"
        args="$*"
        echo "# Golden run: ironhive ${args//$here/tests/golden/}"
        echo "# Rewritten by scripts/golden; compared by tests/golden/golden_run.sh."
        cat "$work/actual.txt"
    } >"$golden.new"
    if [[ -f "$golden" ]] && diff -q <(grep -v '^#' "$golden") "$work/actual.txt" >/dev/null; then
        echo "golden $name: unchanged"
    else
        echo "golden $name: rewritten"
        diff <(grep -sv '^#' "$golden") "$work/actual.txt" | sed -n 's/^[<>] /  &/p' || true
    fi
    mv "$golden.new" "$golden"
    exit 0
fi

declare -A actual
while IFS= read -r line; do
    actual["${line%%=*}"]="${line#*=}"
done <"$work/actual.txt"
declare -A named
failures=0
while IFS= read -r line; do
    [[ -z "$line" || "$line" == \#* ]] && continue
    key="${line%%=*}"
    named["$key"]=1
    if [[ -z "${actual[$key]+set}" ]]; then
        echo "golden $name: $key is missing (expected ${line#*=})"
        failures=$((failures + 1))
    elif [[ "${actual[$key]}" != "${line#*=}" ]]; then
        echo "golden $name: $key changed"
        echo "  expected ${line#*=}"
        echo "  got      ${actual[$key]}"
        failures=$((failures + 1))
    fi
done <"$golden"
for key in "${!actual[@]}"; do
    [[ -z "${named[$key]+set}" ]] && echo "golden $name: $key is new (not compared)"
done
if ((failures > 0)); then
    echo "golden $name: $failures field(s) differ from $golden."
    echo "If the change is intended, run scripts/golden to rewrite the golden records."
    exit 1
fi
echo "golden $name: every field matches"
