# Sourced by guest_check.sh after the speed check (which gives driver_of; run and block_of come from
# guest_check.sh); format_check <output folder> <drive_report> then runs in the test guest:
# - every SCSI drive that answers sg_opcodes: the library's FORMAT UNIT support beside it (the
#   one-command query for 04h and the full list);
# - QEMU's virtio-scsi disk: FORMAT UNIT with IMMED, polled by the library; the pattern written
#   before (a MiB at the start, middle and end) must read back unchanged (the model formats nothing);
# - scsi_debug: sg_format's FORMAT UNIT (refused) beside the library's answer;
# - NVMe: Format NVM to 512-byte blocks and back to 4096; each time nvme id-ns, sysfs and the
#   library's record, and the pattern written before must read back as zeros.
# Results go to <output folder>/format/; compare_format.py judges them on the host.
# DESTROYS the drives' data; leaves the NVMe namespace at 4096-byte blocks as it found it.

FORMAT_PATTERN='\132'

# "equal" when the first <bytes> bytes of stdin are all zeros (or all the pattern, with
# --pattern: the two are swapped first), else cmp's account of the first difference or the EOF.
format_cmp() {
  local bytes=$1 differ
  if [[ ${2:-} == --pattern ]]; then
    differ=$(tr '\000\132' '\132\000' | cmp -n "$bytes" - /dev/zero 2>&1)
  else
    differ=$(cmp -n "$bytes" - /dev/zero 2>&1)
  fi
  echo "${differ:-equal}"
}

# The MiB at the start, in the middle and at the end of the disk, at <offset> MiB each.
format_regions() {
  local mib=$(($(blockdev --getsize64 "$1") / 1048576))
  echo 0 $((mib / 2)) $((mib - 1))
}

# Those three MiB read back (direct I/O), one after the other.
format_read_regions() {
  local block=$1 at
  for at in $(format_regions "$block"); do
    dd if="$block" bs=1M skip="$at" count=1 iflag=direct status=none
  done
}

# The pattern in the three regions, read back to show it is there.
format_fill() {
  local block=$1 at
  for at in $(format_regions "$block"); do
    tr '\000' "$FORMAT_PATTERN" </dev/zero | dd of="$block" bs=1M seek="$at" count=1 iflag=fullblock oflag=direct \
      status=none
  done
  blockdev --flushbufs "$block"
  echo "format.fill.bytes=$(blockdev --getsize64 "$block")"
  echo "format.fill.cmp=$(format_read_regions "$block" | format_cmp 3145728 --pattern)"
}

# What sysfs says of the block device, once the kernel has looked at the namespace again.
format_sysfs() {
  local name=${1##*/} want=$2
  for _ in $(seq 100); do
    [[ $(cat "/sys/block/$name/queue/logical_block_size" 2>/dev/null) == "$want" ]] && break
    sleep 0.1
  done
  echo "sys.logical_block_size=$(cat "/sys/block/$name/queue/logical_block_size" 2>/dev/null)"
  echo "sys.size_512=$(cat "/sys/block/$name/size" 2>/dev/null)"
}

format_nvme() {
  local out=$1 report=$2 node=$3 size
  local name=${node##*/}
  for size in 512 4096; do
    local file=$out/format/$name.$size.txt bytes
    {
      echo "format.want=$size"
      format_fill "$node"
      timeout 300 "$report" format nvme "$node" "$size"
      echo "format.exit=$?"
      format_sysfs "$node" "$size"
      blockdev --flushbufs "$node"
      echo 3 >/proc/sys/vm/drop_caches
      bytes=$(blockdev --getsize64 "$node")
      echo "format.blockdev.bytes=$bytes"
      echo "format.cmp=$(format_read_regions "$node" | format_cmp 3145728)"
    } >"$file" 2>"$file.err"
    run "$out/format/$name.$size.id_ns.json" nvme id-ns "$node" -o json
  done
}

# FORMAT UNIT on a drive that keeps its data: the pattern must still be there afterwards.
format_unit_kept() {
  local out=$1 report=$2 node=$3 block bytes
  local file=$out/format/${node##*/}.unit.txt
  block=$(block_of "$node")
  {
    format_fill "$block"
    timeout 300 "$report" format unit "$node"
    echo "format.exit=$?"
    blockdev --flushbufs "$block"
    echo 3 >/proc/sys/vm/drop_caches
    bytes=$(blockdev --getsize64 "$block")
    echo "format.blockdev.bytes=$bytes"
    echo "format.kept.cmp=$(format_read_regions "$block" | format_cmp 3145728 --pattern)"
  } >"$file" 2>"$file.err"
}

format_unit_refused() {
  local out=$1 report=$2 node=$3
  local base=$out/format/${node##*/}
  # FORMAT UNIT alone (-FFF), without the countdown (-Q).
  run "$base.sg_format.txt" sg_format -FFF -Q "$node"
  run "$base.unit.txt" "$report" format unit "$node"
}

format_check() {
  local out=$1 report=$2
  mkdir -p "$out/format"
  local node name driver start
  sed -n 's/^node=//p' "$out/report.txt" | while read -r node; do
    name=${node##*/}
    start=$SECONDS
    driver=$(driver_of "$node")
    if [[ $driver == nvme ]]; then
      format_nvme "$out" "$report" "$node"
    else
      # The library's answer and the full list only where the drive answers the one-command query.
      run "$out/format/$name.opcode04.bin" sg_opcodes -r -o 4 "$node"
      if [[ $(cat "$out/format/$name.opcode04.bin.status") == 0 ]]; then
        run "$out/format/$name.support.txt" "$report" format support "$node"
        run "$out/format/$name.opcodes.txt" sg_opcodes "$node"
      fi
      case $driver in
        virtio_scsi) format_unit_kept "$out" "$report" "$node" ;;
        scsi_debug) format_unit_refused "$out" "$report" "$node" ;;
      esac
    fi
    echo "$((SECONDS - start))s format $node" >>"$out/timings.txt"
  done
}
