# Sourced by guest_check.sh (which gives run and block_of); pulls_check <output folder>
# <drive_report> then runs in the test guest: what nvme-cli, smartctl and sg_logs read of the logs
# the library pulls and lists, each right before drive_report's own pulls and listings of the same
# drive. The library's log files go to <output folder>/pulls/files/<drive>, named as the library
# names them. Results go to <output folder>/pulls. Runs before the health check reloads scsi_debug.

# The host driver of a SCSI generic node.
pulls_driver_of() {
  local host
  host=$(basename "$(readlink -f "/sys/class/scsi_generic/${1#/dev/}/device")")
  head -n 1 "/sys/class/scsi_host/host${host%%:*}/proc_name" 2>/dev/null
}

# "page:subpage" of every entry of a raw supported-pages answer (within its page length): pairs
# from byte 4 with subpages, one page code a byte (subpage 0) without; page codes in bits 5:0.
pulls_listed_pages() {
  local file=$1 pairs=$2 bytes end at
  read -r -a bytes <<<"$(od -An -v -tx1 "$file" 2>/dev/null | tr '\n' ' ')"
  ((${#bytes[@]} >= 4)) || return 0
  end=$((4 + 16#${bytes[2]} * 256 + 16#${bytes[3]}))
  ((end > ${#bytes[@]})) && end=${#bytes[@]}
  for ((at = 4; at < end; at += pairs ? 2 : 1)); do
    if ((pairs)); then
      ((at + 1 < end)) && printf '%02x:%s\n' $((16#${bytes[at]} & 0x3f)) "${bytes[at + 1]}"
    else
      printf '%02x:00\n' $((16#${bytes[at]} & 0x3f))
    fi
  done
}

pulls_nvme() {
  local dir=$1 report=$2 ctrl name ns
  for ctrl in /sys/class/nvme/nvme*; do
    [[ -e $ctrl ]] || continue
    name=${ctrl##*/}
    ns=$(ls -d "/sys/block/${name}n"* 2>/dev/null | head -n 1)
    [[ -n $ns ]] || continue
    ns=${ns##*/}
    echo "$ns $name" >>"$dir/nvme.list"
    mkdir -p "$dir/files/$ns"
    # Telemetry: the controller's answer to the host-initiated log, for the record.
    run "$dir/$ns.log7.bin" nvme get-log "/dev/$name" --log-id=7 --log-len=512 -b
    run "$dir/$ns.log0.bin" nvme get-log "/dev/$name" --log-id=0 --log-len=1024 -b
    run "$dir/$ns.log3.bin" nvme get-log "/dev/$name" --log-id=3 --log-len=512 -b
    # The health log brackets the library's run: no other command comes in between.
    run "$dir/$ns.log2_before.bin" nvme get-log "/dev/$name" --log-id=2 --log-len=512 -b
    run "$dir/$ns.lib.txt" "$report" pulls nvme "/dev/$ns" "$dir/files/$ns"
    run "$dir/$ns.log2_after.bin" nvme get-log "/dev/$name" --log-id=2 --log-len=512 -b
  done
}

pulls_ata() {
  local dir=$1 report=$2 sgdir sg block
  for sgdir in /sys/class/scsi_generic/sg*; do
    [[ -e $sgdir ]] || continue
    sg=${sgdir##*/}
    [[ $(pulls_driver_of "/dev/$sg") == ahci ]] || continue
    block=$(block_of "/dev/$sg")
    echo "$sg ${block#/dev/}" >>"$dir/ahci.list"
    # One run (each is slow here): both log directories, and the capabilities and identity that
    # decide the logs a drive without a SMART directory has.
    run "$dir/$sg.smartctl.json" smartctl -i -c -l directory -j "$block"
    # The text form says why a directory is missing.
    run "$dir/$sg.smartctl_directory.txt" smartctl -l directory "$block"
    # The summary error log and the self-test log, the two SMART logs QEMU keeps, as hex dumps
    # (permissive: without a SMART log directory smartctl reads no log otherwise).
    for address in 01 06; do
      run "$dir/$sg.smartlog_$address.txt" smartctl -T permissive -l "smartlog,0x$address" "$block"
    done
    mkdir -p "$dir/files/$sg"
    run "$dir/$sg.lib.txt" "$report" pulls ata "/dev/$sg" "$dir/files/$sg" 01 06
  done
}

pulls_scsi_debug() {
  local dir=$1 report=$2 sgdir sg entry pages
  for sgdir in /sys/class/scsi_generic/sg*; do
    [[ -e $sgdir ]] || continue
    sg=${sgdir##*/}
    [[ $(pulls_driver_of "/dev/$sg") == scsi_debug ]] || continue
    echo "$sg" >>"$dir/scsi_debug.list"
    mkdir -p "$dir/files/$sg"
    run "$dir/$sg.sg_logs_p0.txt" sg_logs -p 0 "/dev/$sg"
    run "$dir/$sg.sg_logs_p0.bin" sg_logs -r -p 0 "/dev/$sg"
    run "$dir/$sg.sg_logs_p0ff.bin" sg_logs -r -p 0,0xff "/dev/$sg"
    if [[ $(cat "$dir/$sg.sg_logs_p0ff.bin.status") == 0 && -s $dir/$sg.sg_logs_p0ff.bin ]]; then
      pages=$(pulls_listed_pages "$dir/$sg.sg_logs_p0ff.bin" 1)
    else
      pages=$(pulls_listed_pages "$dir/$sg.sg_logs_p0.bin" 0)
    fi
    echo "$pages" >"$dir/$sg.pages.txt"
    for entry in $pages; do
      run "$dir/$sg.page_${entry/:/_}.bin" sg_logs -r -p "0x${entry%%:*},0x${entry##*:}" "/dev/$sg"
    done
    # shellcheck disable=SC2086 # one argument per page
    run "$dir/$sg.lib.txt" "$report" pulls scsi "/dev/$sg" "$dir/files/$sg" $pages
  done
}

pulls_check() {
  local out=$1 report=$2
  local dir=$out/pulls
  mkdir -p "$dir/files"
  # The library writes log files only below folders no one else may write to; the guest's /run
  # (which holds the output share) is a tmpfs open to all while the pulls run.
  local run_mode
  run_mode=$(stat -c %a /run)
  chmod go-w /run
  echo "run_mode=$run_mode during=$(stat -c %a /run)" >"$dir/folder_modes.txt"
  pulls_nvme "$dir" "$report"
  pulls_ata "$dir" "$report"
  pulls_scsi_debug "$dir" "$report"
  chmod "$run_mode" /run
}
