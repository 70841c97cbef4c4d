#!/usr/bin/env bash
# quit_by_signal.sh GAME WORK_DIR SIGNAL [quick]
# A district won, the next one played past a revive point and on for a minute, then the
# process is sent SIGNAL (TERM, INT or HUP) as a shutdown, Ctrl+C or a closed terminal would:
# it ends with status 0 after saving once, as Quit Game does, and the next start resumes the
# new district at that revive point, at the game second the signal came (or the one before).
# "quick": district 1 fresh, the signal a few seconds after its first save.
set -euo pipefail

game="$1" work="$2" signal="$3" quick="${4:-}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
rm -rf "$work"
mkdir -p "$work"
dirs=(--data-dir "$work/data" --config-dir "$work/data")
# Districts open straight into play, without their goal card.
play=(--skip-goal-card --headless)

fail() {
    echo "quit by SIG$signal: $*"
    [[ -f "$work/run.txt" ]] && tail -n 20 "$work/run.txt"
    exit 1
}
saved() { "$game" "${dirs[@]}" --print-save 2>/dev/null | sed -n "s/^$1=//p"; }

if [[ -n "$quick" ]]; then
    district=1 point=0 later=3
    "$game" "${dirs[@]}" "${play[@]}" --district 1 --seconds 900 --frame-time 0.1 \
        >"$work/run.txt" 2>&1 &
else
    district=2 point=1 later=60
    "$game" "${dirs[@]}" "${play[@]}" --district 1 --seconds 900 --frame-time 0.1 \
        --input-script "$here/scripts/win_then_drive.script" >"$work/run.txt" 2>&1 &
fi
pid=$!
# The save shows the progress: the district, its revive point, some time later.
for ((i = 0; i < 1200; ++i)); do
    kill -0 "$pid" 2>/dev/null || fail "the game ended before the signal"
    if [[ "$(saved DistrictId)" == "$district" && "$(saved DistrictSaved)" == 1 &&
        "$(saved LAVRevivePointIndex)" -ge "$point" ]]; then
        reached="$(saved LAVSecond)"
        break
    fi
    sleep 0.1
done
[[ -n "${reached:-}" ]] || {
    kill -KILL "$pid"
    fail "district $district was never saved at revive point $point"
}
for ((i = 0; i < 1200; ++i)); do
    (("$(saved LAVSecond)" >= reached + later)) && break
    sleep 0.1
done
kill "-$signal" "$pid"
status=0
wait "$pid" || status=$?
((status == 0)) || fail "the game ended with status $status"

grep -q "SIG$signal received: the game saves and quits" "$work/run.txt" ||
    fail "no line says the signal was taken"
summary="$(grep '^summary: ' "$work/run.txt" | tail -n 1 || true)"
[[ -n "$summary" ]] || fail "no summary line"
killed="$(sed -n 's/.* game_second=\([0-9]*\) .*/\1/p' <<<"$summary")"
[[ "$(saved DistrictId)" == "$district" && "$(saved DistrictSaved)" == 1 ]] ||
    fail "district $district is not saved"
(("$(saved LAVRevivePointIndex)" >= point)) || fail "the revive point is not saved"
second="$(saved LAVSecond)"
((second >= reached + later && killed - second >= 0 && killed - second <= 1)) ||
    fail "saved at game second $second, the signal came at $killed"

"$game" "${dirs[@]}" "${play[@]}" --seconds 2 --frame-time 0.1 >"$work/resume.txt" 2>&1 ||
    fail "the resumed run failed"
grep -q "ccvDistrictId: $district ccvIsLoadFromPlayerPrefs: True" "$work/resume.txt" ||
    fail "district $district was not resumed"
grep -q " district=$district .*revive_point=$(saved LAVRevivePointIndex) " "$work/resume.txt" ||
    fail "the revive point was lost"
echo "quit by SIG$signal: saved at game second $second of district $district (signal at" \
    "$killed), resumed"
