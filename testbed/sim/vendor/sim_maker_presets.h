#pragma once
// Drives of the maker's own family (model "VQ...", vendor "VORNAKE") with the vendor features
// their firmware offers: SCT feature codes, identify words 149 and 155, vendor mode page 00h.
#include "sim_ata_device.h"
#include "sim_scsi_disk.h"
#include "sim_vornake_sct.h"

// A maker's SATA hard disk: SCT feature codes D001h (low-current spin-up, state 2 off) and D002h
// (spread-spectrum clocking, state 1).
SimAtaDriveConfig sim_Vornake_Ata_Drive_Config();
// A maker's SAS hard disk.
SimScsiDiskConfig sim_Vornake_Sas_Disk_Config();
// The same drives with In Drive Diagnostics (SMART data byte 494 bits 0 and 1 on ATA, page 98h
// on SAS) and the power telemetry record (ATA log B4h; SAS buffer 54h, page 99h).
SimAtaDriveConfig sim_Vornake_Ata_Diagnostics_Config();
SimScsiDiskConfig sim_Vornake_Sas_Diagnostics_Config();
// An Orvik SSD of the maker's family 80000h (model "YG00000NV1"): 800 GB user capacity on 1 TiB of
// flash (28 % over-provisioning), AMAC, the vendor SCT commands of `sct`.
SimAtaDriveConfig sim_Vornake_Orvik_Drive_Config(const SimVornakeSctConfig& sct = sim_Vornake_Orvik_Sct_Config());
