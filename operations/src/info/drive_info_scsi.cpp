// SCSI drive information: the gatherer over its steps, the standard INQUIRY data, the security
// protocol list, persistent reservations and the speed of old parallel SCSI drives.
#include <cstdio>
#include <cstring>

#include "drive_info.h"
#include "health/health_helpers.h"
#include "info/drive_info_scsi_internal.h"
#include "info/drive_info_scsi_shared.h"
#include "operations.h"
#include "scsi_cmds_format.h"
#include "scsi_cmds_identify.h"
#include "scsi_cmds_maint.h"
#include "scsi_helper.h"

using scsi_info::add_Feature;

namespace
{
// Gathers what a SCSI drive tells about itself into one record. The entry point clears the record,
// reads the standard INQUIRY data and runs the other steps over it in a fixed order. Facts from
// the INQUIRY data, above all the folded version, travel beside the record and decide which later
// queries are made. Order counts: the capacity step reads protection facts of the VPD step, the
// log step needs the sector size, and a parallel speed is assumed after the mode pages could
// report one. Step results are ignored, so a failing step does not stop the rest.
constexpr uint32_t INQUIRY_BYTES = 255;
constexpr uint32_t INQUIRY_MINIMUM = 36;
constexpr size_t VERSION_DESCRIPTORS = 58;
constexpr size_t VERSION_DESCRIPTOR_COUNT = 8;
constexpr size_t INQUIRY_NOTICE = 97;
constexpr size_t INQUIRY_NOTICE_LENGTH = 48;
constexpr uint32_t SECURITY_LIST_BYTES = 512;

// The destination needs width + 1 bytes for the terminator. Padding blanks are kept, and the
// vendor comparison in get_SCSI_Inquiry_Data relies on that.
void copy_Field(char* destination, const uint8_t* field, size_t width)
{
    memcpy(destination, field, width);
    destination[width] = '\0';
}

void add_Specification(sasSataDeviceInformation* info, const char* name)
{
    add_Specification_To_Supported_List(info->specificationsSupported, &info->specificationCount, name);
}

// The standards a VERSION byte names, and the version the later steps go by.
void fold_Version(uint8_t versionByte, sasSataDeviceInformation* info, scsiIdentifyInfo* facts)
{
    // Folding lets later steps compare standards with plain < and >. 82h lists SCSI-2 and gives 2;
    // 84h lists both SPC-2 and SCSI-2 and gives 4.
    const struct
    {
        uint8_t versionByte;
        const char* first;
        const char* second;
        uint8_t folded;
    } versions[] = {
        {0x00, "SCSI", nullptr, 1},   {0x01, "SCSI", nullptr, 1},   {0x81, "SCSI", nullptr, 1},
        {0x02, "SCSI-2", nullptr, 2}, {0x80, "SCSI-2", nullptr, 2}, {0x82, "SCSI-2", nullptr, 2},
        {0x03, "SPC", nullptr, 3},    {0x04, "SPC-2", nullptr, 4},  {0x05, "SPC-3", nullptr, 5},
        {0x06, "SPC-4", nullptr, 6},  {0x07, "SPC-5", nullptr, 7},  {0x83, "SPC", "SCSI-2", 3},
        {0x84, "SPC-2", "SCSI-2", 4},
    };
    // A byte outside the table is kept as it is and names no standard: 0Dh stays 13 and so still
    // passes a test such as version > 6.
    facts->version = versionByte;
    for (const auto& version : versions)
        if (version.versionByte == versionByte)
        {
            add_Specification(info, version.first);
            if (version.second != nullptr)
                add_Specification(info, version.second);
            facts->version = version.folded;
            return;
        }
}

void read_Security_Protocols(tDevice* device, sasSataDeviceInformation* info)
{
    // A request without a buffer first asks whether the drive takes the command at all. The hack
    // flag skips this probe and goes straight to the list.
    if (!scsi_info::hacks(device).securityProtocol &&
        scsi_SecurityProtocol_In(device, 0, 0, false, 0, nullptr) != SUCCESS)
        return;
    health::commandBuffer list(device, SECURITY_LIST_BYTES);
    if (!list.ok() || scsi_SecurityProtocol_In(device, 0, 0, false, SECURITY_LIST_BYTES, list.get()) != SUCCESS)
        return;
    if (get_Security_Features_From_Security_Protocol(device, &info->securityProtocols, list.get(),
                                                     SECURITY_LIST_BYTES) != SUCCESS)
        return;
    drive_info::add_Security_Protocol_Features(info->securityProtocols, info->featuresSupported, &info->featureCount,
                                               &info->encryptionSupport);
    if (info->securityProtocols.ataSecurityProtocol)
        info->ataSecurity = info->securityProtocols.ataSecurityPage;
}

// Parallel SCSI drives that report no speed run at the rate their standard set.
void assume_Parallel_Speed(sasSataDeviceInformation* info, uint8_t version)
{
    // Version 0 means the INQUIRY data gave no version, because fold_Version turns a 00h byte into
    // 1. A speed already found by an earlier step is left alone.
    if (info->interfaceSpeed.speedValid || version < 1 || version > 4)
        return;
    // Version 1 gets 5 MB/s, versions 2 to 4 get 10 MB/s.
    const bool fast5 = version == 1;
    info->interfaceSpeed.speedValid = true;
    info->interfaceSpeed.speedKind = INTERFACE_SPEED_PARALLEL;
    parallelSpeedInfo& parallel = info->interfaceSpeed.parallelSpeed;
    parallel.maxMBps = fast5 ? 5.0 : 10.0;
    snprintf(parallel.maxName, sizeof(parallel.maxName), "%s", fast5 ? "FAST-5" : "FAST-10");
    parallel.maxNameValid = true;
}
} // namespace

eReturnValues get_SCSI_Inquiry_Data(const uint8_t* inquiryData, uint32_t length, sasSataDeviceInformation* info,
                                    scsiIdentifyInfo* facts)
{
    if (inquiryData == nullptr || info == nullptr || facts == nullptr)
        return BAD_PARAMETER;
    // Short data is no error; record and facts stay untouched. With the gatherer's zeroed facts
    // the version is then 0, which makes the log and mode steps return before they send a command.
    if (length < INQUIRY_MINIMUM)
        return SUCCESS;
    // Byte 0 holds two fields: the upper three bits are the qualifier, the lower five the device
    // type, so 14h gives qualifier 0 and type 14h.
    facts->peripheralQualifier = static_cast<uint8_t>(inquiryData[0] >> 5);
    facts->peripheralDeviceType = inquiryData[0] & 0x1F;
    copy_Field(info->vendorID, inquiryData + 8, 8);
    copy_Field(info->modelNumber, inquiryData + 16, 16);
    copy_Field(info->firmwareRevision, inquiryData + 32, 4);
    fold_Version(inquiryData[2], info, facts);
    facts->ccs = (inquiryData[3] & 0x0F) == 1;
    if (facts->ccs)
        add_Specification(info, "CCS");
    facts->protectionSupported = (inquiryData[5] & 0x01) != 0;

    // The eight two-byte descriptors start at byte 58, so they end before byte 58 + 16 = 74.
    const size_t descriptorsEnd = VERSION_DESCRIPTORS + 2 * VERSION_DESCRIPTOR_COUNT;
    // Byte 4 counts the bytes that follow it, so adding 4 gives the index of the last byte. Above
    // 57 means the drive sent at least the start of the descriptors.
    if (facts->version > 3 && static_cast<uint32_t>(inquiryData[4]) + 4 > 57 && length >= descriptorsEnd)
        for (size_t i = 0; i < VERSION_DESCRIPTOR_COUNT; ++i)
        {
            const uint16_t descriptor =
                static_cast<uint16_t>(scsi_info::be(inquiryData + VERSION_DESCRIPTORS + 2 * i, 2));
            if (descriptor == 0)
                continue;
            char name[SCSI_VERSION_DESCRIPTOR_TEXT_SIZE] = {};
            decypher_SCSI_Version_Descriptors(descriptor, name);
            add_Specification(info, name);
        }
    // The notice needs 97 + 48 = 145 bytes of data. The blank at the end of the vendor name is
    // part of the eight bytes compared.
    if (memcmp(info->vendorID, "VORNAKE ", 8) == 0 && length >= INQUIRY_NOTICE + INQUIRY_NOTICE_LENGTH)
    {
        info->inquiryNoticeValid = true;
        copy_Field(info->inquiryNotice, inquiryData + INQUIRY_NOTICE, INQUIRY_NOTICE_LENGTH);
    }
    return SUCCESS;
}

eReturnValues get_SCSI_Drive_Information(tDevice* device, sasSataDeviceInformation* info)
{
    if (info == nullptr)
        return BAD_PARAMETER;
    // Steps take zero as "not known yet", for example for the rotation rate and the long self-test
    // time, so the record must be cleared before the first of them runs.
    memset(info, 0, sizeof(*info));
    scsiIdentifyInfo facts;
    memset(&facts, 0, sizeof(facts));

    {
        health::commandBuffer inquiry(device, INQUIRY_BYTES);
        if (inquiry.ok() && scsi_Inquiry(device, inquiry.get(), INQUIRY_BYTES, 0, false, false) == SUCCESS)
            get_SCSI_Inquiry_Data(inquiry.get(), INQUIRY_BYTES, info, &facts);
    }
    info->adapter = device->driveInfo.adapterInfo;
    const eHostInterface interface = device->driveInfo.interfaceType;
    const eDeviceKind kind = device->driveInfo.driveType;
    if ((interface == SCSI_INTERFACE || interface == RAID_INTERFACE) && kind != ATA_DRIVE && kind != NVME_DRIVE)
        info->logicalUnitCount = get_LUN_Count(device);

    get_SCSI_VPD_Data(device, info, &facts);
    get_SCSI_Read_Capacity_Data(device, info, &facts);
    // SPC-4 and every later standard keep SECURITY PROTOCOL IN.
    if (facts.version >= 6)
        read_Security_Protocols(device, info);
    // 0 is a real reading of a new drive, so -1 marks that none was found. It has to be set before
    // the log step, which overwrites it when a page gives a value.
    info->percentageUsed = -1.0;
    if (facts.version == 2 && scsi_Persistent_Reserve_In(device, 0, 0, nullptr) == SUCCESS)
        add_Feature(info, "Persistent Reservations");
    get_SCSI_Log_Data(device, info, &facts);
    get_SCSI_Mode_Data(device, info, &facts);
    assume_Parallel_Speed(info, facts.version);
    get_SCSI_Diagnostic_Data(device, info, &facts);
    get_SCSI_Report_Op_Codes_Data(device, info, &facts);
    info->lowCurrentSpinupValid = false;
    return SUCCESS;
}
