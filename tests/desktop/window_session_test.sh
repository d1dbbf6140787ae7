#!/usr/bin/env bash
# Opens the game's window on a private Xvfb display, clicks the splash screen's play button,
# screenshots the falling snow of the main menu with F12, opens the settings panel, takes a second
# shot, presses Escape, screenshots the display, closes the window, and replays the recorded
# session headless: the same log and, pixel for pixel, the same shots.
# Usage: window_session_test.sh TINSELFIT RESOURCES. Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail
player_exe=$1
resources=$2

for tool in Xvfb xdotool import convert; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (bash .ci/install-deps installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid=""
player_pid=""
cleanup() {
    [ -n "$player_pid" ] && kill "$player_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    for file in "$work"/window.log "$work"/player.out "$work"/xvfb.log; do
        [ -f "$file" ] && { echo "--- $file"; tail -n 30 "$file"; }
    done
    exit 1
}

# Polls a condition for up to 30 s (times TINSELFIT_TEST_TIME_SCALE, which slow or emulated
# machines raise): the programs started here need time to come up.
wait_for() {
    for _ in $(seq $((300 * ${TINSELFIT_TEST_TIME_SCALE:-1}))); do
        if "$@" 2>/dev/null; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Xvfb picks a free display number itself and writes it to the file on descriptor 3.
Xvfb -displayfd 3 -screen 0 768x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for grep -q '[0-9]' "$work/display" || fail "Xvfb did not start"
display=$(tr -dc '0-9' <"$work/display")

export DISPLAY=":$display" SDL_AUDIODRIVER=dummy
"$player_exe" --size 768x1024 --resources "$resources" --data "$work/data" \
    --shots "$work/shots" --log "$work/window.log" --record "$work/session.script" \
    >"$work/player.out" 2>&1 &
player_pid=$!
wait_for grep -qx "I/Scene: SplashActivity" "$work/window.log" || fail "the window did not open"

window=$(xdotool search --sync --onlyvisible --name '^Tinselfit$' | head -n 1)
[ -n "$window" ] || fail "no window named Tinselfit"
# Design point (398, 177), the splash screen's play button, is view point (398, 847).
xdotool mousemove --window "$window" 398 847 click 1
wait_for grep -qx "I/tinselfit: method called" "$work/window.log" || fail "the click was not seen"
# Some snow falls before the shot.
sleep 1
xdotool key F12
wait_for test -s "$work/shots/screenshot-1.png" || fail "F12 saved no screenshot"
# Design point (60, 870), the settings button, is view point (60, 154).
xdotool mousemove --window "$window" 60 154 click 1
wait_for grep -q "playEffect(other button.mp3)" "$work/window.log" ||
    fail "the settings button did not answer"
sleep 1.2
xdotool key F12
wait_for test -s "$work/shots/screenshot-2.png" || fail "F12 saved no second screenshot"
xdotool key Escape
wait_for grep -qx "I/Host: Tinselfit.getInstance()" "$work/window.log" ||
    fail "Escape was not the back key"

import -window root "$work/display.png" || fail "no screenshot of the display"
colours=$(convert "$work/display.png" -format %k info:)
[ "$colours" -gt 1 ] || fail "the display shows a single colour"

kill -TERM "$player_pid"
status=0
wait "$player_pid" || status=$?
player_pid=""
[ "$status" -eq 0 ] || fail "closing the window gave exit status $status"

for line in "down 398 177" "up 398 177" "shot screenshot-1" "down 60 870" "shot screenshot-2" \
    "back"; do
    grep -qx "$line" "$work/session.script" || fail "the recording lacks '$line'"
done
"$player_exe" --headless --script "$work/session.script" --resources "$resources" \
    --data "$work/data" --shots "$work/replay" --log "$work/replay.log" ||
    fail "the recording does not replay"
for shot in screenshot-1 screenshot-2; do
    differing=$(compare -metric AE "$work/shots/$shot.png" "$work/replay/$shot.png" null: 2>&1 ||
        true)
    [ "$differing" = "0" ] || fail "the replay's $shot differs from the window's ($differing pixels)"
done
# The two shots are not the same picture: the snow fell and the panel opened in between.
differing=$(compare -metric AE "$work/shots/screenshot-1.png" "$work/shots/screenshot-2.png" null: \
    2>&1 || true)
[ "$differing" != "0" ] || fail "the two shots of the window are the same picture"
grep -v '^I/Player: ' "$work/window.log" | diff - "$work/replay.log" >/dev/null ||
    fail "the replay's log differs from the window's"
echo "window session: opened, clicked, screenshot taken, replayed alike"
