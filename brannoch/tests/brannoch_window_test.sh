#!/usr/bin/env bash
# Drives the real Brannoch window with keys and clicks under a private Xvfb. PATH holds only
# fake date and sudo commands: date prints a chosen line, sudo records its arguments and exits
# with a chosen status, so nothing real is ever run.
# Usage: brannoch_window_test.sh path/to/brannoch
set -uo pipefail

brannoch=${1:?usage: $0 path/to/brannoch}
for tool in Xvfb xdotool timeout; do
    if ! command -v "$tool" >/dev/null; then
        echo "missing $tool: run scripts/install_deps.sh test"
        exit 1
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/brannoch-window.XXXXXX")
xvfb_pid=""
app_pid=""
cleanup() {
    if [[ -n $app_pid ]]; then kill "$app_pid" 2>/dev/null; fi
    if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
    rm -rf "$work"
}
trap cleanup EXIT

# Fake commands use shell built-ins only: PATH points nowhere else.
fake=$work/bin
mkdir "$fake"
cat >"$fake/date" <<'FAKE'
#!/bin/sh
for arg in "$@"; do printf '%s\n' "$arg" >>"$FAKE_DIR/date.args"; done
if [ -n "${FAKE_DATE_LINE+set}" ]; then printf '%s\n' "$FAKE_DATE_LINE"; fi
FAKE
cat >"$fake/sudo" <<'FAKE'
#!/bin/sh
for arg in "$@"; do printf '%s\n' "$arg" >>"$FAKE_DIR/sudo.log"; done
case "$1" in
date) exit "${FAKE_SUDO_STATUS_DATE:-0}" ;;
hwclock) exit "${FAKE_SUDO_STATUS_HWCLOCK:-0}" ;;
*) exit 99 ;;
esac
FAKE
chmod +x "$fake/date" "$fake/sudo"
mkdir "$work/empty"

# Xvfb picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do
    [[ -s $work/display ]] && break
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then break; fi
    sleep 0.05
done
if [[ ! -s $work/display ]]; then
    echo "Xvfb did not start:"
    cat "$work/xvfb.log"
    exit 1
fi
export DISPLAY=:$(head -n1 "$work/display")

failures=0
case_name=""
fail() {
    echo "FAIL - $case_name: $*"
    failures=$((failures + 1))
}

# Button and field centres, relative to the window.
declare -A at=(
    [yearDown]="137 22" [yearUp]="167 22" [monthDown]="137 51" [monthUp]="167 51"
    [dayDown]="137 81" [dayUp]="167 81" [hourDown]="137 111" [hourUp]="167 111"
    [minDown]="137 141" [minUp]="167 141" [ok]="60 175" [cancel]="135 175"
    [year]="90 23" [month]="90 52" [day]="90 82" [hour]="90 112" [min]="90 142"
)

visible_windows() {
    xdotool search --onlyvisible --name '^Brannoch$' 2>/dev/null
}

# start NAME [VAR=value...]: starts Brannoch with the fake commands and the given environment.
start() {
    case_name=$1
    shift
    rm -f "$work/sudo.log" "$work/date.args" "$work/app.err"
    timeout -k 5 60 env PATH="$fake" FAKE_DIR="$work" "$@" "$brannoch" 2>"$work/app.err" &
    app_pid=$!
}

# Waits for the main window, gives it the keyboard focus and sets $win.
wait_window() {
    local ids
    ids=$(timeout 20 xdotool search --sync --onlyvisible --name '^Brannoch$' 2>/dev/null)
    win=${ids%%$'\n'*}
    if [[ -z $win ]]; then
        fail "the window did not appear"
        return 1
    fi
    xdotool windowfocus --sync "$win"
}

# Waits for a second Brannoch window (the alert) and sets $alert.
wait_alert() {
    local id
    alert=""
    for _ in $(seq 400); do
        for id in $(visible_windows); do
            if [[ $id != "$win" ]]; then alert=$id; return 0; fi
        done
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.05
    done
    fail "no alert appeared"
    return 1
}

click() {
    # shellcheck disable=SC2086
    xdotool mousemove --window "$win" ${at[$1]} click 1
}

# set_field FIELD TEXT: replaces a field's text by typing.
set_field() {
    click "$1"
    xdotool key ctrl+a BackSpace
    if [[ -n $2 ]]; then xdotool type -- "$2"; fi
}

# Waits for Brannoch to end (timeout bounds it) and until its windows are gone; sets $status.
finish() {
    wait "$app_pid"
    status=$?
    app_pid=""
    for _ in $(seq 200); do
        [[ -z $(visible_windows) ]] && break
        sleep 0.05
    done
}

expect_status() {
    if [[ $status != "$1" ]]; then
        fail "exit status $status, expected $1 (stderr: $(cat "$work/app.err"))"
    fi
}

# expect_sudo LINE...: the fake sudo's arguments, one per line, of every run; none for no run.
expect_sudo() {
    local expected="" got=""
    if (($# > 0)); then expected=$(printf '%s\n' "$@"); fi
    if [[ -e $work/sudo.log ]]; then got=$(cat "$work/sudo.log"); fi
    if [[ $got != "$expected" ]]; then
        fail "sudo ran with [${got//$'\n'/|}], expected [${expected//$'\n'/|}]"
    fi
}

expect_stderr() {
    if ! grep -qxF -- "$1" "$work/app.err"; then
        fail "stderr lacks \"$1\": $(cat "$work/app.err")"
    fi
}

passed() {
    echo "ok - $case_name"
}

run_case() {
    local before=$failures
    "$@"
    if ((failures == before)); then passed; fi
}

# --- cases ------------------------------------------------------------------------------------

fields_show_the_date_line() {
    start "OK at once sets the date read at start-up" FAKE_DATE_LINE="2024 12 31 23 59"
    wait_window || { finish; return; }
    xdotool key alt+o
    finish
    expect_status 0
    expect_sudo date 123123592024 hwclock --systohc
    local args=""
    [[ -e $work/date.args ]] && args=$(cat "$work/date.args")
    [[ $args == "+%Y %m %d %H %M" ]] || fail "date ran with [$args]"
}

stepping_up_wraps() {
    start "stepping up from the last minute of a year" FAKE_DATE_LINE="2024 12 31 23 59"
    wait_window || { finish; return; }
    for b in yearUp monthUp dayUp hourUp minUp; do click "$b"; done
    click ok
    finish
    expect_status 0
    expect_sudo date 010100002025 hwclock --systohc
}

stepping_down_wraps() {
    start "stepping down from the first minute of a year" FAKE_DATE_LINE="2024 01 01 00 00"
    wait_window || { finish; return; }
    for b in yearDown monthDown dayDown hourDown minDown; do click "$b"; done
    xdotool key alt+o
    finish
    expect_status 0
    expect_sudo date 123123592023 hwclock --systohc
}

keyboard_focus_order() {
    start "Tab and space step the fields in focus order" FAKE_DATE_LINE="2024 06 15 12 30"
    wait_window || { finish; return; }
    click year
    # year field -> year down (press) -> year up -> month field -> month down -> month up (press)
    xdotool key Tab space Tab Tab Tab Tab space
    xdotool key alt+o
    finish
    expect_status 0
    expect_sudo date 071512302023 hwclock --systohc
}

typed_fields_are_used() {
    start "typed fields are what OK sets" FAKE_DATE_LINE="2024 12 31 23 59"
    wait_window || { finish; return; }
    set_field year 1999
    set_field month 02
    set_field day 28
    set_field min 07
    # A typed 7 steps up to a padded 08.
    set_field hour 7
    click hourUp
    click ok
    finish
    expect_status 0
    expect_sudo date 022808071999 hwclock --systohc
}

invalid_field_runs_nothing() {
    local field=$1 text=$2
    start "OK with $field \"$text\" runs nothing and the window stays" \
        FAKE_DATE_LINE="2024 12 31 23 59"
    wait_window || { finish; return; }
    set_field "$field" "$text"
    click ok
    # Still open: Cancel is what ends it, with Cancel's status.
    click cancel
    finish
    expect_status 1
    expect_sudo
}

cancel_runs_nothing() {
    start "Cancel exits 1 and runs nothing" FAKE_DATE_LINE="2024 12 31 23 59"
    wait_window || { finish; return; }
    click minUp
    xdotool key alt+c
    finish
    expect_status 1
    expect_sudo
}

closing_runs_nothing() {
    start "closing the window exits 0 and runs nothing" FAKE_DATE_LINE="2024 12 31 23 59"
    wait_window || { finish; return; }
    xdotool key Escape
    finish
    expect_status 0
    expect_sudo
}

failing_command_is_reported() {
    local which=$1 status_var=$2
    shift 2
    start "a failing sudo $which gives an alert and a non-zero status" \
        FAKE_DATE_LINE="2024 12 31 23 59" "$status_var=3"
    wait_window || { finish; return; }
    xdotool key alt+o
    if wait_alert; then
        xdotool windowfocus --sync "$alert"
        xdotool key Return
    fi
    finish
    expect_status 2
    expect_sudo "$@"
}

startup_failure() {
    local message=$1
    shift
    start "start-up refuses with \"$message\"" "$@"
    finish
    expect_status 1
    expect_stderr "$message"
    expect_sudo
}

run_case fields_show_the_date_line
run_case stepping_up_wraps
run_case stepping_down_wraps
run_case keyboard_focus_order
run_case typed_fields_are_used
run_case invalid_field_runs_nothing year 999
run_case invalid_field_runs_nothing year 20245
run_case invalid_field_runs_nothing month 13
run_case invalid_field_runs_nothing day "3 "
run_case invalid_field_runs_nothing hour 2a
run_case invalid_field_runs_nothing min ""
run_case cancel_runs_nothing
run_case closing_runs_nothing
run_case failing_command_is_reported date FAKE_SUDO_STATUS_DATE date 123123592024
run_case failing_command_is_reported hwclock FAKE_SUDO_STATUS_HWCLOCK \
    date 123123592024 hwclock --systohc
run_case startup_failure 'date output too short: "2024 12 31 23 5"' FAKE_DATE_LINE="2024 12 31 23 5"
run_case startup_failure "popen results returned NULL"
run_case startup_failure "popen failed" PATH="$work/empty"

if ((failures > 0)); then
    echo "$failures failure(s)"
    exit 1
fi
echo "all window cases passed"
