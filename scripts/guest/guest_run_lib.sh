# Sourced by the guest-side checks. run <file> <command...> keeps a tool's standard output in
# <file>, its error text in <file>.err, its exit status in <file>.status and its time in
# $out/timings.txt; a tool gets 120 s.
run() {
  local file=$1
  shift
  local start=$SECONDS status
  timeout 120 "$@" >"$file" 2>"$file.err"
  status=$?
  echo "$status" >"$file.status"
  echo "$((SECONDS - start))s $*" >>"$out/timings.txt"
}
