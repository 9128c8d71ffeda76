#pragma once
// Shared pieces of drive_report, the program the test guest runs against its emulated drives.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common_public.h"
#include "return_codes.h"

// "NAME (number)" of a result code, for the report.
std::string return_Name(eReturnValues result);

// A block of memory aligned for direct transfers, zero-filled; freed on scope exit.
class AlignedBuffer
{
  public:
    explicit AlignedBuffer(size_t size);
    ~AlignedBuffer();
    AlignedBuffer(const AlignedBuffer&) = delete;
    AlignedBuffer& operator=(const AlignedBuffer&) = delete;
    uint8_t* data() { return bytes; }
    const uint8_t* data() const { return bytes; }
    size_t size() const { return length; }
    bool valid() const { return bytes != nullptr; }

  private:
    uint8_t* bytes = nullptr;
    size_t length = 0;
};

// Writes the bytes to <folder>/<name>; false when it cannot.
bool save_Bytes(const std::string& folder, const std::string& name, const uint8_t* data, size_t length);

// The write, read-back and verify test of one scratch drive (see drive_report.cpp's usage).
// Prints its report lines; returns the process exit status (0: the data read back was the data
// written and every command succeeded).
int run_Data_Test(const char* node, const std::string& dumpFolder, uint32_t assumedBlockSize);

// The translator's answers for one SATA drive (drive_report_satl.cpp): identity, capacity and a
// write, read-back and verify at LBA 4096. DESTROYS the data there.
int run_Satl_Report(const char* node, const std::string& dumpFolder);

// The ATA security state the operations layer reads for an ATA drive, as atasec.* lines.
void print_Ata_Security(tDevice& device);

// revert and revert_SP on a drive without TCG (drive_report_tcg.cpp): 0 when both answer
// NOT SUPPORTED and the drive's blocks read the same afterwards.
int run_Tcg_Check(const char* node);

// The SCSI-to-NVMe translator test of one NVMe namespace (drive_report_sntl.cpp).
int run_Sntl_Test(const char* node, const std::string& dumpFolder);

// The transfer-limit check and the timed sequential write and read of `totalMiB` MiB (0: the check
// only) at the record's limit (see drive_report_speed.cpp). DESTROYS the data of the drive.
int run_Speed_Test(const char* node, uint64_t totalMiB);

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
