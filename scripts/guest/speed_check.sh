# Sourced by guest_check.sh (which gives block_of) after its data test; speed_check <output folder>
# <drive_report> then runs in the test guest: on every drive drive_report listed, the library
# reads and writes at the record's transfer limit (and one block more, which it must refuse); on
# one drive of each kind it also times sequential writes and reads of SPEED_MIB MiB at that size,
# and dd with direct I/O (bs=1M, and bs= the library's size) moves the same bytes over the same
# region of the same disk. Results go to <output folder>/speed/<node>.txt (later rounds to
# <node>.round<n>.txt); the host prints them.
# DESTROYS the drives' data.

# The kernel driver behind a listed node: the host adapter's name, or nvme.
driver_of() {
  local node=$1
  if [[ $node == /dev/nvme* ]]; then
    echo nvme
    return
  fi
  local host
  host=$(basename "$(readlink -f "/sys/class/scsi_generic/${node#/dev/}/device")")
  cat "/sys/class/scsi_host/host${host%%:*}/proc_name" 2>/dev/null | head -n 1
}

# dd with <bs>-byte blocks over the first <region> MiB of the disk until about <total> MiB moved
# (whole blocks per pass); the seconds dd itself counted (no process start-ups), summed over the
# passes, under speed.<key>. One process a pass: starting one is slow under emulation.
dd_pass() {
  local key=$1 direction=$2 block=$3 bs=$4 region=$5 total=$6 moved=0 bytes=0 passes=0
  local log=${TMPDIR:-/tmp}/dd.$key.log
  : >"$log"
  while ((moved < total)); do
    local mib=$((total - moved < region ? total - moved : region))
    local count=$((mib * 1048576 / bs))
    if [[ $direction == read ]]; then
      dd if="$block" of=/dev/null bs="$bs" count="$count" iflag=direct 2>>"$log"
    elif [[ $direction == fill ]]; then
      dd if=/dev/zero of=/dev/null bs="$bs" count="$count" 2>>"$log"
    else
      dd if=/dev/zero of="$block" bs="$bs" count="$count" oflag=direct 2>>"$log"
    fi
    moved=$((moved + mib))
    bytes=$((bytes + count * bs))
    passes=$((passes + 1))
  done
  local seconds
  seconds=$(awk -v passes="$passes" '/ copied, / { for (i = 1; i < NF; ++i) if ($i == "copied,") total += $(i + 1); n++ }
                 END { if (n == passes) printf "%.6f", total }' "$log")
  if [[ -z $seconds ]]; then
    echo "speed.$key.error=$(tail -n 1 "$log")"
    return
  fi
  echo "speed.$key.bytes=$bytes"
  echo "speed.$key.seconds=$seconds"
}

# One round on a drive: drive_report's check and timed passes, then dd's passes, into <file>.
speed_round() {
  local node=$1 report=$2 driver=$3 block=$4 size=$5 file=$6
  {
    echo "speed.driver=$driver"
    echo "speed.block=$block"
    timeout 600 "$report" speed "$node" "$size"
    echo "speed.exit=$?"
  } >"$file" 2>"$file.err"
  local region chunk
  region=$(sed -n 's/^speed.region_mib=//p' "$file")
  ((size > 0)) && [[ -n $region ]] || return
  dd_pass dd.write write "$block" 1048576 "$region" "$size" >>"$file"
  dd_pass dd.read read "$block" 1048576 "$region" "$size" >>"$file"
  # dd in the library's own transfer size, when that is smaller: what the node costs apart from
  # the size the kernel allows.
  chunk=$(sed -n 's/^speed.chunk=//p' "$file")
  if [[ -n $chunk ]] && ((chunk > 0 && chunk < 1048576)); then
    dd_pass dd_chunk.write write "$block" "$chunk" "$region" "$size" >>"$file"
    dd_pass dd_chunk.read read "$block" "$chunk" "$region" "$size" >>"$file"
  fi
}

speed_check() {
  local out=$1 report=$2
  # SPEED_MIB each way, SPEED_ROUNDS times with the library and dd taking turns (the host prints
  # the best round of each: other work on the host slows single rounds). 64 MiB twice keeps the
  # whole guest run within its time under emulation (TCG).
  # The host's SPEED_MIB and SPEED_ROUNDS reach the guest through the run's parameters.
  local SPEED_MIB SPEED_ROUNDS
  SPEED_MIB=$(sed -n "s/^SPEED_MIB='\([0-9]*\)'$/\1/p" "$out/params" 2>/dev/null)
  SPEED_ROUNDS=$(sed -n "s/^SPEED_ROUNDS='\([0-9]*\)'$/\1/p" "$out/params" 2>/dev/null)
  local mib=${SPEED_MIB:-64} rounds=${SPEED_ROUNDS:-2}
  mkdir -p "$out/speed"
  declare -A timed=()
  sed -n 's/^node=//p' "$out/report.txt" | while read -r node; do
    local name=${node##*/} driver block size=0 start=$SECONDS
    driver=$(driver_of "$node")
    block=$(block_of "$node")
    case $driver in
      ahci | virtio_scsi | nvme | scsi_debug | usb-storage) [[ -z ${timed[$driver]:-} && -n $block ]] && size=$mib ;;
    esac
    speed_round "$node" "$report" "$driver" "$block" "$size" "$out/speed/$name.txt"
    if ((size > 0)); then
      timed[$driver]=1
      for ((round = 2; round <= rounds; ++round)); do
        speed_round "$node" "$report" "$driver" "$block" "$size" "$out/speed/$name.round$round.txt"
      done
    fi
    echo "$((SECONDS - start))s speed $node $size MiB" >>"$out/timings.txt"
  done
}
