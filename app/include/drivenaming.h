#pragma once
// What the windows call a drive. Every place that names one (the tiles, the details and test-result
// headers, the operation dialogs and the refusal notice) takes its texts from here, so that no two
// drives of one machine read alike: a RAID member is a "RAID Disk" (its number counts the RAID
// members, not the SCSI generic nodes), a drive on an NVMe node an "NVMe Disk" (its number counts
// the NVMe controllers), and each namespace of an NVMe controller that has several
// carries its namespace identifier. The texts come only from what stays while the drives stay
// (node number, RAID index, namespace identifier, the controller's namespace count), so they are
// the same after a rescan or a restart. The marks are for showing only: the record's model text
// stays the drive's own, as the event and SMART logs store it.
#include "deviceinformation.h"

#include <QString>

struct DriveName
{
    QString numbered; // the tile's number: "Disk 0", "NVMe Disk 0", "RAID Disk 0"
    QString number;   // after a header's own "Disk": "0", "0 (NVMe)", "0 (RAID)"
    QString model;    // "QEMU NVMe Ctrl (namespace 2)"; the drive's model alone when that tells it
    QString listed;   // a row of the operation dialogs: "NVMe Disk 0 - QEMU NVMe Ctrl (namespace 2)"
};

DriveName drive_Name(const DeviceInformation& information);
