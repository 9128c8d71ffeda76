#!/usr/bin/env bash
# Sourced by app_guest_check_core.sh inside the test guest: the idle polling of the core against
# smartd at the same interval, taking turns (the core first, then smartd), each over a few cycles
# after its first; CPU per cycle from /proc (utime + stime of the process over the cycles seen),
# the drives each polls, and the time of the core's first discovery. Printed as BENCHMARK lines and
# never judged: what cannot run prints a note.
# Uses note, benchmark, field, now, seconds_Since, $core, $core_log, $core_errors and $work of the
# calling scripts.
# shellcheck disable=SC2154 # those are set by the calling scripts

poll_interval=10
poll_cycles=3

# The CPU seconds (utime + stime) of a running process; empty once it is gone.
process_Cpu() {
  awk -v tick="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); printf "%.3f", ($12 + $13) / tick }' "/proc/$1/stat" 2>/dev/null
}
per_Cycle_Ms() { awk -v cpu="$1" -v cycles="$2" 'BEGIN { printf "%.1f", cpu * 1000 / cycles }'; }
per_Drive_Ms() { awk -v cpu="$1" -v cycles="$2" -v drives="$3" 'BEGIN { if (drives > 0) printf "%.1f", cpu * 1000 / cycles / drives; else print "n/a" }'; }

# The core: its first discovery, then its polling passes at the interval.
bench_Core_Polling() {
  local text discovery line drives
  text=$(timeout $((poll_interval * (poll_cycles + 2) + 120)) "$core" pollcycles "$poll_cycles" "$poll_interval" \
    2>>"$core_errors" | tee -a "$core_log")
  discovery=$(grep '^discovery ' <<<"$text")
  line=$(grep '^pollcycles ' <<<"$text")
  drives=$(sed -n 's/^polls *//p' <<<"$text")
  if [[ -z $discovery || -z $line ]]; then
    note "polling benchmark: the core's run printed no result ($(grep '^error' <<<"$text" | head -n 1))"
    return
  fi
  benchmark "first discovery of the core: $(field "$discovery" drives) drives in $(field "$discovery" seconds) s, cpu $(field "$discovery" cpu) s of its own and $(field "$discovery" children) s of its child processes"
  core_poll_cpu=$(field "$line" cpu)
  core_poll_cycles=$(field "$line" cycles)
  benchmark "idle polling of the core at $poll_interval s: $(field "$line" drives) drives ($drives), $core_poll_cycles cycles in $(field "$line" seconds) s, cpu $core_poll_cpu s, $(per_Cycle_Ms "$core_poll_cpu" "$core_poll_cycles") ms per cycle, $(per_Drive_Ms "$core_poll_cpu" "$core_poll_cycles" "$(field "$line" drives)") ms per drive and cycle"
}

# smartd in the foreground over every drive it finds and can monitor. Its checks keep a fixed
# schedule from its start, so a window of n intervals beginning between two checks holds n of them.
bench_Smartd_Polling() {
  local log=$work/smartd.txt pid started monitored count cpuStart cpuEnd start seconds cpu
  if ! command -v smartd >/dev/null; then
    note "polling benchmark: no smartd on the host root, the comparison is left out"
    return
  fi
  echo "DEVICESCAN -a" >"$work/smartd.conf"
  smartd -d -i "$poll_interval" -c "$work/smartd.conf" >"$log" 2>&1 &
  pid=$!
  started=""
  for _ in $(seq 600); do
    grep -q '^Monitoring ' "$log" && { started=1; break; }
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -z $started ]]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    note "polling benchmark: smartd did not start monitoring: $(grep -v '^$' "$log" | tail -n 1)"
    cat "$log" >>"$core_log"
    return
  fi
  # Half an interval on: the first check is done and the next not yet due.
  sleep $((poll_interval / 2))
  cpuStart=$(process_Cpu "$pid")
  start=$(now)
  sleep $((poll_interval * poll_cycles))
  cpuEnd=$(process_Cpu "$pid")
  seconds=$(seconds_Since "$start")
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  cat "$log" >>"$core_log"
  monitored=$(sed -n 's/^Device: \([^ ,]*\).*Adding to "monitor" list.*/\1/p' "$log" | tr '\n' ' ' | sed 's/ $//')
  count=$(wc -w <<<"$monitored")
  if [[ -z $cpuStart || -z $cpuEnd ]]; then
    note "polling benchmark: smartd ended before its cycles were measured: $(grep -v '^$' "$log" | tail -n 1)"
    return
  fi
  cpu=$(awk -v a="$cpuStart" -v b="$cpuEnd" 'BEGIN { printf "%.3f", b - a }')
  benchmark "idle polling of smartd -i $poll_interval: $count drives ($monitored; $(sed -n 's/^Monitoring //p' "$log" | head -n 1)), $poll_cycles cycles in $seconds s, cpu $cpu s, $(per_Cycle_Ms "$cpu" "$poll_cycles") ms per cycle, $(per_Drive_Ms "$cpu" "$poll_cycles" "$count") ms per drive and cycle"
  if [[ -n ${core_poll_cpu:-} ]]; then
    benchmark "idle polling at $poll_interval s, cpu per cycle of the core to smartd's: $(awk -v core="$core_poll_cpu" -v cc="$core_poll_cycles" -v smartd="$cpu" -v sc="$poll_cycles" 'BEGIN { if (smartd > 0) printf "%.2f", (core / cc) / (smartd / sc); else print "n/a (smartd used no measurable cpu)" }')"
  fi
}

bench_Polling() {
  core_poll_cpu=""
  core_poll_cycles=""
  bench_Core_Polling
  bench_Smartd_Polling
}
