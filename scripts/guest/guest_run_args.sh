# Shared start of the guest runners, sourced after `fail_prefix` is set: reads --report, --cache,
# --work and the optional --gui (the list of the windowed program's guest tools), defines fail(),
# and checks the program and QEMU. Leaves report (an absolute path), cache, work, gui_programs and
# qemu set, and defines guest_boot and keep_guest_screenshot.
report=""
cache=""
work=""
gui_programs=""
while (($#)); do
  case $1 in
    --report) report=$2; shift 2 ;;
    --cache) cache=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --gui) gui_programs=$2; shift 2 ;;
    *) echo "unknown argument: $1" >&2; exit 2 ;;
  esac
done
[[ -n $report && -n $cache && -n $work ]] || { echo "usage: $0 --report <program> --cache <folder> --work <folder>" >&2; exit 2; }

fail() {
  echo "$fail_prefix: $*" >&2
  exit 1
}

[[ -x $report ]] || fail "$report is not built"
report=$(cd "$(dirname "$report")" && pwd)/$(basename "$report")
qemu=$(command -v qemu-system-x86_64 || true)
[[ -n $qemu ]] || fail "qemu-system-x86_64 is missing (package qemu-system-x86; run scripts/install_deps.sh test)"

# Boots the guest (<memory> MiB) with the drives' QEMU arguments that follow, within
# DREVANE_GUEST_TIMEOUT seconds (default <seconds>): the machine, its kernel and initramfs, the
# console into $work/console.log, the host's root (read-only) and the output share $work/out.
# Fails, with the console's last lines, when the guest does not finish or leaves no status.
# Usage: guest_boot <memory> <seconds> <drive arguments...>
guest_boot() {
  local memory=$1 limit=${DREVANE_GUEST_TIMEOUT:-$2}
  shift 2
  local qemu_args=(
    -machine pc -accel tcg -cpu max -smp 2 -m "$memory"
    -nodefaults -nographic -no-reboot -monitor none -serial "file:$work/console.log"
    -kernel "$cache/vmlinuz" -initrd "$cache/initramfs.cpio.gz"
    -append "console=ttyS0 panic=-1 loglevel=4 rdinit=/init"
    -fsdev "local,id=hostroot,path=/,security_model=none,readonly=on,multidevs=remap"
    -device "virtio-9p-pci,fsdev=hostroot,mount_tag=hostroot"
    -fsdev "local,id=out,path=$work/out,security_model=none,multidevs=remap"
    -device "virtio-9p-pci,fsdev=out,mount_tag=out"
    "$@"
  )
  echo "booting the guest (at most ${limit}s)"
  local start qemu_status
  start=$(date +%s)
  set +e
  timeout -k 10 "$limit" "$qemu" "${qemu_args[@]}" </dev/null >"$work/qemu.log" 2>&1
  qemu_status=$?
  set -e
  echo "guest ran $(($(date +%s) - start))s (QEMU exit status $qemu_status)"
  rm -rf "$work/images"
  if ((qemu_status == 124 || qemu_status == 137)); then
    guest_show_console
    fail "the guest did not finish within ${limit}s"
  fi
  if [[ ! -f $work/out/status ]]; then
    guest_show_console
    fail "the guest left no status (QEMU exit status $qemu_status)"
  fi
  if [[ -s $work/out/init_error ]]; then
    echo "guest init reported:" >&2
    cat "$work/out/init_error" >&2
  fi
}

guest_show_console() {
  echo "---- last lines of $work/console.log ----" >&2
  tail -n 40 "$work/console.log" >&2 || true
  echo "---- $work/qemu.log ----" >&2
  cat "$work/qemu.log" >&2 || true
}

# The window the guest grabbed, kept beside the build's other screenshots as
# guest_<mode><suffix>_window.png.
keep_guest_screenshot() {
  local suffix=${1:-} screenshots shot_name
  # (no list without the windowed program: then no screenshot either)
  screenshots=$(sed -n 's/^SCREENSHOTS=//p' "$work/out/gui_programs.txt" 2>/dev/null || true)
  if [[ -n $screenshots && -s $work/out/gui/window.png ]]; then
    mkdir -p "$screenshots"
    shot_name=guest_$(sed -n 's/^mode=//p' "$work/out/gui/result.txt")${suffix}_window.png
    cp "$work/out/gui/window.png" "$screenshots/$shot_name" && echo "screenshot: $screenshots/$shot_name"
  fi
}
