#pragma once
// The reports of drive_report that run the operations layer: ATA security, TCG, drive
// information, erase, format, health, NVMe printers and log pulls.

#include "common_public.h"
#include "drive_report.h"

// The ATA security state the operations layer reads for an ATA drive, as atasec.* lines.
void print_Ata_Security(tDevice& device);

// revert and revert_SP on a drive without TCG (drive_report_tcg.cpp): 0 when both answer
// NOT SUPPORTED and the drive's blocks read the same afterwards.
int run_Tcg_Check(const char* node);

// The health lines (drive_report_health.cpp): argv after "health".
int run_Health_Command(int argc, char** argv);
// The ATA drive information of one SATA drive as info.* lines (drive_report_info_ata.cpp).
int run_Info_Ata(const char* node);
// The SCSI drive information of each drive and the NVMe one of a namespace, one timed gathering
// each, as info.* lines; every drive's lines start with its info.node (drive_report_info_scsi.cpp).
int run_Info_Scsi(int count, char** nodes);
int run_Info_Nvme(const char* node);
// The erase checks (drive_report_erase.cpp): the sanitize, write-same and erase-method claims of a
// drive; a timed whole-disk write same; a timed whole-disk write_LBA overwrite at the given
// transfer size. The last two DESTROY the drive's data.
int run_Erase_Report(const char* node);
int run_Writesame_Erase(const char* node);
int run_Overwrite_Bench(const char* node, uint32_t transferKiB);
// The format checks (drive_report_format.cpp): argv after "format".
int run_Format_Command(int argc, char** argv);
// The NVMe printer sections of one namespace (drive_report_nvmeops.cpp).
int run_Nvmeops_Command(const char* node);
// The log pulls and listings (drive_report_pulls.cpp): argv after "pulls".
int run_Pulls_Command(int argc, char** argv);
