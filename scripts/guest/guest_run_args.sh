# Shared start of the guest runners, sourced after `fail_prefix` is set: reads --report, --cache,
# --work and the optional --gui (the list of the windowed program's guest tools), defines fail(),
# and checks the program and QEMU. Leaves report (an absolute path), cache, work, gui_programs and
# qemu set.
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
