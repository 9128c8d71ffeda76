#pragma once
// Small drives of each interface for the operations that read or test a whole drive: a SATA
// drive behind libata with its ATA device, a SAS disk and an NVMe namespace, each with its medium
// (for unreadable LBAs) and the name the data model knows it by.
#include "core_test_support.h"

#include <string>

enum class TestDriveKind
{
    ata,
    sas,
    nvme,
};

struct TestDrive
{
    std::string name;
    SimMedium* medium = nullptr;
    SimAtaDevice* ata = nullptr;       // ATA drives only
    SimScsiDevice* scsi = nullptr;     // ATA and SAS drives
    SimNvmeController* nvme = nullptr; // NVMe drives only
    uint64_t maxLba = 0;
};

// The drive, discovered by the data model. maxLba is its last LBA.
TestDrive add_Test_Drive(CoreTestScope& scope, TestDriveKind kind, uint64_t maxLba);
// "ATA", "SAS", "NVMe": for row names.
const char* test_Drive_Kind_Name(TestDriveKind kind);
