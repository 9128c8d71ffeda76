#!/bin/busybox sh
# The test guest's init. It loads the drivers of the emulated drives, mounts the host's root
# (read-only) and the output share over virtio-9p, runs the check script in a chroot of the
# host's root, leaves its exit status on the output share and powers the guest off.
# The host writes the settings to the output share as /out/params before the boot:
#   CHECK_SCRIPT    path of the in-guest check script (host path)
#   REPORT_PROGRAM  path of drive_report (host path)
#   SCSI_DEBUG_ARGS parameters of scsi_debug
#   EXPECT_SG       SCSI generic nodes to wait for
#   EXPECT_NVME     NVMe controllers to wait for
#   EXPECT_NVME_NS  NVMe namespaces to wait for (optional; one per controller without it)
/bin/busybox --install -s /bin
export PATH=/bin:/sbin

mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
echo 4 >/proc/sys/kernel/printk

say() { echo "guest: $*"; }
halt_guest() {
  sync
  poweroff -f
  sleep 30
}

modprobe virtio_pci
modprobe 9pnet_virtio
modprobe 9p
if ! mount -t 9p -o trans=virtio,version=9p2000.L,msize=262144 out /out; then
  say "cannot mount the output share"
  halt_guest
fi
if ! mount -t 9p -o trans=virtio,version=9p2000.L,msize=262144,ro hostroot /host; then
  say "cannot mount the host root" | tee /out/init_error
  halt_guest
fi
if [ ! -f /out/params ]; then
  say "no /out/params" | tee /out/init_error
  halt_guest
fi
. /out/params

# Drivers of the emulated drives; sd and sg before the host adapters so every disk gets both nodes.
for module in sd_mod sg ahci nvme virtio_scsi mptsas megaraid_sas xhci_pci usb_storage uas ext4; do
  modprobe "$module" || say "modprobe $module failed" | tee -a /out/init_error
done
# shellcheck disable=SC2086 # the parameters are separate words
modprobe scsi_debug $SCSI_DEBUG_ARGS || say "modprobe scsi_debug failed" | tee -a /out/init_error

count() { ls "$1" 2>/dev/null | wc -l; }
waited=0
while [ "$(count /sys/class/scsi_generic)" -lt "$EXPECT_SG" ] || [ "$(count /sys/class/nvme)" -lt "$EXPECT_NVME" ] ||
  [ "$(ls /dev/nvme*n* 2>/dev/null | wc -l)" -lt "${EXPECT_NVME_NS:-$EXPECT_NVME}" ]; do
  if [ "$waited" -ge 90 ]; then
    say "drives missing after ${waited}s: $(count /sys/class/scsi_generic) sg, $(count /sys/class/nvme) nvme" |
      tee -a /out/init_error
    break
  fi
  sleep 1
  waited=$((waited + 1))
done
sleep 2 # let the block layer finish reading the partition tables
dmesg >/out/dmesg.txt

mount -t proc proc /host/proc
mount -t sysfs sysfs /host/sys
mount -t devtmpfs devtmpfs /host/dev
# Scratch space lives under /run: the host's /tmp stays visible, since the checkout (and with it
# the check script and drive_report) may well be there.
mount -t tmpfs tmpfs /host/run
mkdir -p /host/run/guest-out /host/run/guest-tmp
mount -o bind /out /host/run/guest-out

say "running $CHECK_SCRIPT"
chroot /host /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/run/guest-tmp TMPDIR=/run/guest-tmp LC_ALL=C \
  /bin/bash "$CHECK_SCRIPT" /run/guest-out "$REPORT_PROGRAM"
status=$?
echo "$status" >/out/status
say "check script finished with status $status"

umount /host/run/guest-out /host/run /host/dev /host/sys /host/proc 2>/dev/null
umount /out
halt_guest
