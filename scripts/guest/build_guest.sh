#!/usr/bin/env bash
# Builds the kernel and initramfs of the test guest into a cache folder:
#   <cache>/vmlinuz, <cache>/initramfs.cpio.gz
# The kernel is the one Debian's linux-image-amd64 points at, fetched as a package and unpacked,
# never installed. The initramfs holds busybox, the storage, USB, virtio and 9p modules of that
# kernel and the guest's init. Both are rebuilt only when their inputs change.
# Usage: scripts/guest/build_guest.sh <cache folder>
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cache=${1:?usage: build_guest.sh <cache folder>}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)

fail() {
  echo "guest build: $*" >&2
  exit 1
}

for tool in apt-cache apt-get dpkg dpkg-deb depmod cpio gzip; do
  command -v "$tool" >/dev/null || fail "'$tool' is missing (run scripts/install_deps.sh test)"
done
busybox=/bin/busybox
[[ -x $busybox ]] || fail "$busybox is missing (package busybox-static; run scripts/install_deps.sh test)"
# The initramfs has no libraries: a dynamically linked busybox cannot run there.
if LC_ALL=C ldd "$busybox" 2>&1 | grep -q '=>'; then
  fail "$busybox is linked dynamically; the guest needs busybox-static"
fi

# Several builds may run the guest test at once; one of them builds, the others wait.
exec 9>"$cache/.lock"
flock 9

kernel_package() {
  apt-cache depends linux-image-amd64 2>/dev/null | awk '$1 == "Depends:" && $2 ~ /^linux-image-/ { print $2; exit }'
}
package=$(kernel_package)
if [[ -z $package ]]; then
  # The package lists may not be there yet on a fresh machine.
  if [[ "$(id -u)" == 0 ]]; then
    apt-get update -q >/dev/null 2>&1 || true
  fi
  package=$(kernel_package)
fi
[[ -n $package ]] || fail "cannot tell which kernel package linux-image-amd64 depends on (no package lists or no network?)"

kernel_dir=$cache/$package
if [[ ! -f $kernel_dir/.unpacked ]]; then
  rm -rf "$kernel_dir" "$cache/download"
  mkdir -p "$cache/download"
  echo "guest build: fetching $package"
  # apt's download sandbox user may not write into the cache folder; the fetch itself is the same.
  if ! (cd "$cache/download" && apt-get download -q -o APT::Sandbox::User=root "$package" >/dev/null); then
    fail "cannot download $package (no network?)"
  fi
  deb=$(ls "$cache"/download/*.deb 2>/dev/null | head -n 1)
  [[ -n $deb ]] || fail "apt-get download left no package for $package"
  mkdir -p "$kernel_dir"
  dpkg -x "$deb" "$kernel_dir"
  rm -rf "$cache/download"
  touch "$kernel_dir/.unpacked"
fi

vmlinuz=$(ls "$kernel_dir"/boot/vmlinuz-* 2>/dev/null | head -n 1)
[[ -n $vmlinuz ]] || fail "no kernel image in $package"
release=${vmlinuz##*/vmlinuz-}
modules=$kernel_dir/lib/modules/$release
[[ -d $modules ]] || fail "no modules for $release in $package"

# The initramfs is rebuilt when the kernel, the init or this script change.
stamp=$( (echo "$release"; cat "$here/guest_init.sh" "$0") | sha256sum | cut -d' ' -f1)
if [[ -f $cache/initramfs.cpio.gz && "$(cat "$cache/initramfs.stamp" 2>/dev/null)" == "$stamp" ]]; then
  ln -sf "$vmlinuz" "$cache/vmlinuz"
  exit 0
fi

echo "guest build: initramfs for $release"
root=$cache/initramfs.root
rm -rf "$root"
mkdir -p "$root"/{bin,sbin,dev,proc,sys,host,out,tmp,lib/modules/"$release"/kernel}
cp "$busybox" "$root/bin/busybox"
ln -s busybox "$root/bin/sh" # the init installs the other applets itself
ln -s ../bin/busybox "$root/sbin/modprobe" # the kernel asks /sbin/modprobe for modules it needs itself
for folder in drivers/ata drivers/scsi drivers/nvme drivers/usb drivers/virtio drivers/block drivers/message \
  drivers/cdrom block lib crypto arch/x86/crypto fs/9p fs/netfs fs/fscache net/9p fs/ext4 fs/jbd2; do
  if [[ -d $modules/kernel/$folder ]]; then
    mkdir -p "$root/lib/modules/$release/kernel/$folder"
    cp -a "$modules/kernel/$folder/." "$root/lib/modules/$release/kernel/$folder/"
  fi
done
# ext4 (for the application's check of mounted drives) needs mbcache, a single module file.
cp "$modules/kernel/fs/mbcache.ko"* "$root/lib/modules/$release/kernel/fs/" 2>/dev/null || true
cp "$modules"/modules.order "$modules"/modules.builtin* "$root/lib/modules/$release/" 2>/dev/null || true
depmod -b "$root" "$release"
install -m 0755 "$here/guest_init.sh" "$root/init"

(cd "$root" && find . -print0 | cpio --null -o -H newc --quiet) | gzip -1 >"$cache/initramfs.cpio.gz.new"
mv "$cache/initramfs.cpio.gz.new" "$cache/initramfs.cpio.gz"
rm -rf "$root"
echo "$stamp" >"$cache/initramfs.stamp"
ln -sf "$vmlinuz" "$cache/vmlinuz"
