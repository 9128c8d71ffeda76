# Sourced by the guest-side checks. run <file> <command...> keeps a tool's standard output in
# <file>, its error text in <file>.err, its exit status in <file>.status and its time in
# $out/timings.txt; a tool gets 120 s. sysval, block_of and namespace_sys read the kernel's view.
run() {
  local file=$1
  shift
  local start=$SECONDS status
  timeout 120 "$@" >"$file" 2>"$file.err"
  status=$?
  echo "$status" >"$file.status"
  echo "$((SECONDS - start))s $*" >>"$out/timings.txt"
}

# The first line of a sysfs file.
sysval() { cat "$1" 2>/dev/null | head -n 1; }

# The block node of a listed node: an sg node's sd twin; an NVMe namespace is one itself.
block_of() {
  local node=$1
  if [[ $node == /dev/sg* ]]; then
    local block
    block=$(ls "/sys/class/scsi_generic/${node#/dev/}/device/block" 2>/dev/null | head -n 1)
    [[ -n $block ]] && echo "/dev/$block"
  else
    echo "$node"
  fi
}

# What sysfs says of the NVMe namespace of /sys/block/<nvmeXnY>, as key=value lines.
namespace_sys() {
  local nsdir=$1 ns=${1##*/}
  echo "node=/dev/$ns"
  echo "block=/dev/$ns"
  echo "driver=nvme"
  echo "nsid=$(sysval "$nsdir/nsid")"
  echo "logical_block_size=$(sysval "$nsdir/queue/logical_block_size")"
  echo "physical_block_size=$(sysval "$nsdir/queue/physical_block_size")"
  echo "size_512=$(sysval "$nsdir/size")"
}
