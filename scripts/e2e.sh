#!/usr/bin/env bash
# End-to-end test of the real window under Xvfb, driven with xdotool as a person
# would: click the empty drop zone, pick a folder of dumps in the open dialog,
# rename a row, name the collection, press "Convert", type the destination in the
# save dialog, wait for the file, then check it with `pellidor-sysex inspect`.
#
# usage: scripts/e2e.sh APP CLI MAKE_FIXTURE_DUMPS WORK_FOLDER
# Screenshots of every step stay in WORK_FOLDER/shots.
set -euo pipefail

app=$1 cli=$2 make_dumps=$3 work=$4
timeout_seconds=${PELLIDOR_E2E_TIMEOUT:-30}

rm -rf "$work"
mkdir -p "$work/home/Desktop" "$work/out" "$work/shots"
"$make_dumps" "$work/home/dumps"
export HOME="$work/home"

pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

fail() {
    echo "E2E FAILED: $*" >&2
    shot failure || true
    exit 1
}

# A free display number, chosen by Xvfb itself.
exec 5> >(cat >"$work/display")
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

step=0
shot() {
    step=$((step + 1))
    import -window root "$work/shots/$(printf '%02d' $step)-$1.png"
}

# Waits until a command succeeds, or fails the test after the timeout.
wait_for() {
    local what=$1
    shift
    local deadline=$((SECONDS + timeout_seconds))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
        sleep 0.1
    done
}

window_named() { xdotool search --name "$1" | head -n1; }
has_window() { [ -n "$(window_named "$1")" ]; }
no_window() { [ -z "$(window_named "$1")" ]; }

# Sets X Y (client area on the screen) of a window.
locate() {
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                                    END{print "X="x" Y="y}')"
}

# Clicks at a point of a window, in its own pixels.
click() {
    local window=$1 x=$2 y=$3 button=${4:-1}
    locate "$window"
    xdotool mousemove $((X + x)) $((Y + y)) click "$button"
}

# The colour of one pixel of a window, as #RRGGBB.
pixel() {
    import -window "$1" "$work/pixel.png"
    convert "$work/pixel.png" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | sed 's/^/#/'
}

title="^Pellidor SysEx Conversion Tool$"

"$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($app_pid)
wait_for "the main window" has_window "$title"
main=$(window_named "$title")
wait_for "the window to be mapped" xwininfo -id "$main"
sleep 0.5
shot start

# The help page opens over everything and closes again; its close button is a
# yellow disc where the "?" button is.
click "$main" 416 26
xdotool mousemove 10 10
sleep 0.5
shot help
[ "$(pixel "$main" 416 18)" = "#FFB047" ] || fail "the help page's close button is not shown"
import -window "$main" "$work/shots/help.png"
click "$main" 416 26
xdotool mousemove 10 10
sleep 0.5
shot help-closed
[ "$(pixel "$main" 416 18)" != "#FFB047" ] || fail "the help page did not close"

# The content is designed at 442 x 520; the window opens at that size.
click "$main" 221 200
wait_for "the open dialog" has_window "Select .syx files"
dialog=$(window_named "Select .syx files")
sleep 0.5
shot open-dialog
# Rows of the home folder: Desktop, dumps.
click "$dialog" 72 116
click "$dialog" 545 476
wait_for "the open dialog to close" no_window "Select .syx files"
sleep 0.5
shot rows

# Rename the second row through its menu.
click "$main" 110 126 3
sleep 1
shot row-menu
click "$main" 421 155
sleep 1
shot rename-alert
click "$main" 220 310
xdotool key ctrl+a
xdotool type --delay 15 "  Lead Brass "
click "$main" 169 360
sleep 0.5

click "$main" 220 402
xdotool key ctrl+a
xdotool type --delay 15 "My Set"
sleep 0.3
shot named

click "$main" 221 465
wait_for "the save dialog" has_window "Save collection"
save=$(window_named "Save collection")
sleep 0.5
shot save-dialog
click "$save" 307 437
xdotool key ctrl+a
xdotool type --delay 10 "$work/out/My Set.pellidorCol"
xdotool key Return
# A typed full path first takes the dialog to that folder; Return again saves.
sleep 1
if has_window "Save collection"; then
    shot typed-path
    xdotool key Return
fi

collection="$work/out/My Set.pellidorCol"
wait_for "the collection file" test -s "$collection"
xdotool mousemove 10 10
sleep 1
shot done
import -window "$main" "$work/shots/window.png"

report=$("$cli" inspect "$collection") || fail "inspect failed: $report"
echo "$report"
expected="name: My Set
instrument: Pellidor
patches: 7
1	BRASS 1	2445 PARAM
2	Lead Brass	2445 PARAM
3	SPLIT	2445 PARAM
4	LEAD	2445 PARAM
5	SYNC	2445 PARAM
6	STACK	2445 PARAM
7	WARM	2445 PARAM"
[ "$report" = "$expected" ] || fail "the collection holds something else"

# Closing the window (the window manager's close, as a user does) quits the program.
gone() { ! ps -o stat= -p "$1" | grep -qv Z; }
xdotool windowactivate --sync "$main" 2>/dev/null || true
xdotool key alt+F4
wait_for "the program to quit" gone "$app_pid"
echo "E2E passed; screenshots in $work/shots"
