# Sourced by guest_check.sh after the speed check (which gives driver_of and dd_pass, and has
# already destroyed the drives' data); erase_check <output folder> <drive_report> then runs in
# the test guest:
# - on every drive drive_report listed, its sanitize, write-same and erase-method claims, beside
#   nvme id-ctrl, sg_opcodes and hdparm -I of the same drive;
# - on scsi_debug, with a small MAXIMUM WRITE SAME LENGTH: the disk filled with a non-zero pattern,
#   a whole-disk writesame, and cmp of every block (the last included) against zeros;
# - timings: the whole-disk writesame on scsi_debug and a whole-disk write_LBA overwrite (64 KiB
#   and 1 MiB) on the virtio-scsi and NVMe disks, each beside dd of zeros with direct I/O.
# Results go to <output folder>/erase/; compare_erase.py judges them on the host.
# DESTROYS the drives' data.

ERASE_WRITE_SAME_LENGTH=${ERASE_WRITE_SAME_LENGTH:-256}

erase_references() {
  local node=$1 file=$2
  if [[ $node == /dev/nvme* ]]; then
    local controller=${node%n[0-9]*}
    run "$file.id_ctrl.json" nvme id-ctrl "$controller" -o json
    return
  fi
  run "$file.opcodes.txt" sg_opcodes "$node"
  local block
  block=$(block_of "$node")
  [[ -n $block ]] && run "$file.hdparm.txt" hdparm -I "$block"
}

# The whole disk through dd with direct I/O, bs=1M, under erase.dd.*.
erase_dd_whole() {
  local block=$1 size=$2
  dd_pass dd write "$block" 1048576 "$size" "$size" | sed 's/^speed\./erase./'
}

erase_writesame_scsi_debug() {
  local out=$1 report=$2 node=$3
  local file=$out/erase/writesame.txt block size
  block=$(block_of "$node")
  {
    echo "erase.node=$node"
    echo "erase.block=$block"
    if echo "$ERASE_WRITE_SAME_LENGTH" >/sys/module/scsi_debug/parameters/write_same_length 2>/dev/null; then
      echo "erase.write_same_length=$(cat /sys/module/scsi_debug/parameters/write_same_length)"
    else
      echo "erase.write_same_length=unchanged $(cat /sys/module/scsi_debug/parameters/write_same_length 2>/dev/null)"
    fi
    size=$(blockdev --getsize64 "$block")
    echo "erase.bytes=$size"
    # A non-zero pattern in every block first, so that each block the write same misses shows.
    tr '\000' '\132' </dev/zero | dd of="$block" bs=1M count=$((size / 1048576)) iflag=fullblock oflag=direct status=none
    blockdev --flushbufs "$block"
    echo 3 >/proc/sys/vm/drop_caches
    if tail -c 4096 "$block" | tr -d '\132' | head -c 1 | grep -q .; then
      echo "erase.filled=no"
    else
      echo "erase.filled=yes"
    fi
    timeout 300 "$report" writesame "$node"
    echo "erase.writesame.exit=$?"
    blockdev --flushbufs "$block"
    echo 3 >/proc/sys/vm/drop_caches
    local differ
    differ=$(cmp -n "$size" "$block" /dev/zero 2>&1)
    echo "erase.cmp=${differ:-equal}"
    erase_dd_whole "$block" $((size / 1048576))
  } >"$file" 2>"$file.err"
}

erase_overwrite_bench() {
  local out=$1 report=$2 node=$3 driver=$4
  local name=${node##*/} block size
  block=$(block_of "$node")
  [[ -n $block ]] || return
  size=$(blockdev --getsize64 "$block")
  {
    echo "erase.driver=$driver"
    timeout 300 "$report" overwrite "$node" 64
    timeout 300 "$report" overwrite "$node" 1024
    erase_dd_whole "$block" $((size / 1048576))
  } >"$out/erase/$name.bench.txt" 2>"$out/erase/$name.bench.txt.err"
}

erase_check() {
  local out=$1 report=$2
  mkdir -p "$out/erase"
  local node name driver start
  declare -A benched=()
  # A pipe, not process substitution: the guest has no /dev/fd.
  sed -n 's/^node=//p' "$out/report.txt" | while read -r node; do
    name=${node##*/}
    start=$SECONDS
    run "$out/erase/$name.txt" "$report" erase "$node"
    erase_references "$node" "$out/erase/$name"
    driver=$(driver_of "$node")
    case $driver in
      scsi_debug) erase_writesame_scsi_debug "$out" "$report" "$node" ;;
      virtio_scsi | nvme)
        if [[ -z ${benched[$driver]:-} ]]; then
          benched[$driver]=1
          erase_overwrite_bench "$out" "$report" "$node" "$driver"
        fi
        ;;
    esac
    echo "$((SECONDS - start))s erase $node" >>"$out/timings.txt"
  done
}
