# Sourced by guest_check.sh (which gives run, block_of and, from speed_check.sh, driver_of) after
# the other checks; gui_check <output folder> <drive_report> then runs in the test guest: the
# windowed program starts as a user would start it (root, a prepared working folder: first run done,
# green theme) on its own X server, with the accessibility bus on. What it shows is read from its
# accessibility tree (gui_a11y_probe); the Quick Test button of the SATA disk's tile is clicked with
# xdotool, and smartctl reads the self-test log before and after. drive_report lists the drives again
# just before, for the comparison of the tiles. Results go to <output folder>/gui; the host judges
# them (compare_gui.py). Without the program (not built) the same chain runs with a small stand-in
# window, and only the chain is judged.
# The guest's /tmp is the host's, read-only: the X server takes no lock file there and listens on
# its abstract socket only; every other file of the run lives under $TMPDIR.

gui_probe() {
  DBUS_SESSION_BUS_ADDRESS=$gui_bus timeout 60 "$gui_probe_program" >"$1" 2>"$1.err"
}

# Polls the tree into <file> until `<command> <file> <arguments...>` succeeds; gives up after
# <seconds>.
gui_wait() {
  local file=$1 seconds=$2
  shift 2
  local start=$SECONDS
  while ((SECONDS - start < seconds)); do
    gui_probe "$file"
    "$1" "$file" "${@:2}" && return 0
    sleep 2
  done
  return 1
}

gui_tiles_at_least() { [[ $(python3 "$gui_tree" tiles "$1") -ge $2 ]]; }
gui_tile_has() { local tree=$1; shift; python3 "$gui_tree" has "$tree" "$@"; }
gui_tile_has_any() { local tree=$1; shift; python3 "$gui_tree" any "$tree" "$@"; }
# The words of a tile's history row once an operation has ended.
gui_status_words=("Passed" "Failed" "Aborted" "Cancelled" "Failed To Start" "Unknown")

# The SCSI generic node of the first disk behind AHCI.
gui_sata_node() {
  local sgdir
  for sgdir in /sys/class/scsi_generic/sg*; do
    if [[ -e $sgdir && $(driver_of "/dev/${sgdir##*/}") == ahci ]]; then
      echo "/dev/${sgdir##*/}"
      return
    fi
  done
}

# Scrolls the tiles with the mouse wheel until <button> of the tile of <label> is in view; leaves
# its centre in gui_point and gui_tree's status in gui_point_status (0 in view), and the tree in
# <file>.
gui_scroll_to() {
  local file=$1 label=$2 button=$3 scrolls=0
  gui_point=$(python3 "$gui_tree" point "$file" "$label" "$button")
  gui_point_status=$?
  while (((gui_point_status == 3 || gui_point_status == 4) && scrolls < 10)); do
    # Wheel button 5 scrolls down, 4 up, over the middle of the tiles' scroll area.
    # shellcheck disable=SC2046 # x and y
    DISPLAY=$display xdotool mousemove $(python3 "$gui_tree" middle "$file") \
      click --repeat 3 $((gui_point_status == 3 ? 5 : 4))
    scrolls=$((scrolls + 1))
    sleep 1
    gui_probe "$file"
    gui_point=$(python3 "$gui_tree" point "$file" "$label" "$button")
    gui_point_status=$?
  done
  echo "scrolls.$button=$scrolls" >>"$gui/result.txt"
}

gui_check() {
  local out=$1 report=$2
  local gui=$out/gui
  mkdir -p "$gui"
  local programs=$out/gui_programs.txt
  local key value drevane="" standin=""
  gui_probe_program=""
  gui_tree=$(dirname "${BASH_SOURCE[0]}")/gui_tree.py
  while IFS='=' read -r key value; do
    case $key in
      PROBE) gui_probe_program=$value ;;
      STANDIN) standin=$value ;;
      DREVANE) drevane=$value ;;
    esac
  done <"$programs"
  local program=$standin mode=standin
  if [[ -n $drevane && -x $drevane ]]; then
    program=$drevane
    mode=drevane
  fi
  echo "mode=$mode" >"$gui/result.txt"
  echo "program=$program" >>"$gui/result.txt"
  local tool
  for tool in Xvfb xdotool import identify dbus-daemon python3 smartctl; do
    if ! command -v "$tool" >/dev/null; then
      echo "missing=$tool" >>"$gui/result.txt"
      return
    fi
  done

  # The SATA disk: the tile to click and the drive whose self-test log is read.
  local sata sata_block
  sata=$(gui_sata_node)
  sata_block=$(block_of "$sata")
  echo "sata=$sata" >>"$gui/result.txt"
  run "$gui/report.txt" "$report" list "$gui/raw"
  local label
  label=$(sed -n "/^\[${sata//\//\\/}\]/,/^\[/s/^model=//p" "$gui/report.txt" | head -n 1)" - IDE"
  echo "sata_label=$label" >>"$gui/result.txt"
  [[ -n $sata_block ]] && run "$gui/selftest_before.json" smartctl -l selftest -j "$sata_block"

  # A working folder as the program keeps it after its first run: theme and language chosen.
  local work=$TMPDIR/gui_work
  mkdir -p "$work" "$TMPDIR/xdg"
  chmod 700 "$TMPDIR/xdg"
  cat >"$work/.drevconfig.xml" <<'EOF'
<DREVCONFIG>
    <THEME>THEME_GREEN</THEME>
    <LANGUAGE>en_US</LANGUAGE>
    <DISABLESWITCHTHEME>0</DISABLESWITCHTHEME>
    <EVENTPOLL>1</EVENTPOLL>
    <EVENTPOLLINTERVAL>5</EVENTPOLLINTERVAL>
    <SMARTPOLL>1</SMARTPOLL>
    <SMARTPOLLINTERVAL>30</SMARTPOLLINTERVAL>
</DREVCONFIG>
EOF

  # The X server writes its compiled keymap to /var/lib/xkb, else to /tmp: both are the host's,
  # read-only here, so the guest gets a scratch folder of its own over the first.
  local xkb_scratch=0
  if [[ -d /var/lib/xkb ]] && mount -t tmpfs tmpfs /var/lib/xkb 2>"$gui/xkb_mount.err"; then
    xkb_scratch=1
  fi
  local display=${GUI_DISPLAY:-:7} # a fresh guest has no other X server
  Xvfb "$display" -nolock -nolisten tcp -screen 0 1280x1024x24 >"$gui/xvfb.log" 2>&1 &
  local xvfb_pid=$!
  dbus-daemon --session --fork --address="unix:path=$TMPDIR/gui_session_bus" --print-pid=1 >"$gui/dbus.pid" \
    2>"$gui/dbus.log"
  gui_bus=unix:path=$TMPDIR/gui_session_bus
  local started=$SECONDS
  until DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1; do
    if ((SECONDS - started > 30)); then
      echo "xvfb=not started" >>"$gui/result.txt"
      kill "$xvfb_pid" 2>/dev/null
      wait "$xvfb_pid" 2>/dev/null
      ((xkb_scratch)) && umount /var/lib/xkb
      return
    fi
    sleep 0.5
  done

  # The stand-in shows the SATA disk's model line; the program takes no arguments.
  local arguments=()
  [[ $mode == standin ]] && arguments=("$label")
  started=$SECONDS
  (cd "$work" && exec env DISPLAY="$display" DBUS_SESSION_BUS_ADDRESS="$gui_bus" XDG_RUNTIME_DIR="$TMPDIR/xdg" \
    LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program" "${arguments[@]}" >"$gui/program.log" 2>&1) &
  local program_pid=$!

  # Qt joins the accessibility bus reliably only when the bus comes up after the program's start
  # (with the bus there already, it may set up its side before its connection exists): the bus and
  # its registry are started once the program's first window is on the screen.
  until DISPLAY=$display xdotool search --onlyvisible --name '.' >/dev/null 2>&1; do
    if ((SECONDS - started > 120)) || ! kill -0 "$program_pid" 2>/dev/null; then
      echo "window=none" >>"$gui/result.txt"
      break
    fi
    sleep 0.5
  done
  echo "window_seconds=$((SECONDS - started))" >>"$gui/result.txt"
  DBUS_SESSION_BUS_ADDRESS=$gui_bus "$gui_probe_program" --start >"$gui/a11y_start.txt" 2>&1
  echo "a11y_start=$?" >>"$gui/result.txt"

  local tree=$gui/tree_start.txt
  if [[ $mode == drevane ]]; then
    local drives
    drives=$(grep -c '^node=' "$gui/report.txt")
    gui_wait "$tree" 240 gui_tiles_at_least "$drives" && echo "tiles_seconds=$((SECONDS - started))" >>"$gui/result.txt"
  else
    gui_wait "$tree" 120 gui_tile_has "$label" "$label" && echo "shown_seconds=$((SECONDS - started))" >>"$gui/result.txt"
  fi

  # A tile outside the page's visible part is scrolled into view with the mouse wheel, as a user would.
  local point status clicked=$SECONDS
  gui_scroll_to "$tree" "$label" "Quick Test"
  point=$gui_point
  status=$gui_point_status
  if ((status == 0)); then
    # shellcheck disable=SC2086 # x and y
    DISPLAY=$display xdotool mousemove $point click 1
    echo "clicked=$point" >>"$gui/result.txt"
    if gui_wait "$gui/tree_end.txt" 240 gui_tile_has_any "$label" "${gui_status_words[@]}"; then
      echo "passed_seconds=$((SECONDS - clicked))" >>"$gui/result.txt"
    fi
    # For the screenshot: the tile's history row in view, the pointer off the window.
    [[ $mode == drevane ]] && gui_scroll_to "$gui/tree_end.txt" "$label" "Results"
    DISPLAY=$display xdotool mousemove 1279 1023
    sleep 1
    gui_probe "$gui/tree_end.txt"
  else
    echo "clicked=no button" >>"$gui/result.txt"
    cp "$tree" "$gui/tree_end.txt"
  fi

  # The window as it is now, cut from the screen at the window's place.
  local extents
  extents=$(python3 "$gui_tree" crop "$gui/tree_end.txt")
  local shot=$gui/window.png
  if [[ -n $extents ]]; then
    DISPLAY=$display import -window root -crop "$extents" +repage "$shot" 2>"$gui/import.err"
  else
    DISPLAY=$display import -window root "$shot" 2>"$gui/import.err"
  fi
  echo "screenshot=$(identify -format '%w %h %k' "$shot" 2>/dev/null)" >>"$gui/result.txt"

  kill "$program_pid" 2>/dev/null
  wait "$program_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  ((xkb_scratch)) && umount /var/lib/xkb
  kill "$(cat "$gui/dbus.pid")" 2>/dev/null
  cp "$work"/drevdebug.txt "$gui/" 2>/dev/null
  [[ -n $sata_block ]] && run "$gui/selftest_after.json" smartctl -l selftest -j "$sata_block"
  echo "done=1" >>"$gui/result.txt"
}
