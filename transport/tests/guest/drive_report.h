#pragma once
// Shared pieces of drive_report, the program the test guest runs against its emulated drives, and
// the transport's own reports (the operations' reports: drive_report_ops.h).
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

// The SCSI-to-NVMe translator test of one NVMe namespace (drive_report_sntl.cpp).
int run_Sntl_Test(const char* node, const std::string& dumpFolder);

// The transfer-limit check and the timed sequential write and read of `totalMiB` MiB (0: the check
// only) at the record's limit (see drive_report_speed.cpp). DESTROYS the data of the drive.
int run_Speed_Test(const char* node, uint64_t totalMiB);
// What a range call pays besides its commands (thread start and join, a record copy, a hand-off to
// a parked thread), as speed.cost.* lines (drive_report_speed_costs.cpp).
void print_Call_Costs(const tDevice& device);

