// The capacity read-back after a format and the shared poll texts.
#include "format/format_internal.h"

#include "format/format_names.h"
#include "scsi_io_context.h"
#include "health/health_helpers.h"
#include "output_sink.h"
#include "scsi_cmds_identify.h"
#include "scsi_identify.h"
#include "sg_helper.h"
#include "time_utils.h"

namespace format_detail
{
using namespace format_names;

// Both format index fields come out of the one FLBAS byte; bit 4 lies between them and belongs to
// neither, so it is skipped.
uint8_t nvme_Current_Format_Index(const uint8_t* ns)
{
    uint8_t index = ns[NVME_NS_FLBAS] & NVME_FLBAS_INDEX;
    // With NLBAF above 16, FLBAS 25h gives low bits 5 and upper bits 1, so the index is 16 + 5 =
    // 21. With NLBAF at 16 or below, the same byte gives 5, because the upper bits must not count
    // there.
    if (ns[NVME_NS_NLBAF] > NVME_FLBAS_LOW_INDEX_FORMATS)
        index = static_cast<uint8_t>(index | (((ns[NVME_NS_FLBAS] >> 5) & 0x03) << 4));
    return index;
}

namespace
{
// This length also sizes the buffer that both capacity commands share, so it must stay the larger
// of the two.
constexpr uint32_t READ_CAPACITY_16_BYTES = 32;
constexpr uint32_t READ_CAPACITY_10_BYTES = 8;
constexpr uint32_t CAPACITY_10_OVERFLOW = 0xFFFFFFFF;
constexpr uint8_t PROTECTION_ENABLED = 0x01;

// Fills the record only after the command has succeeded, so a failed read leaves the earlier
// geometry and protection in place.
eReturnValues read_Capacity_16(tDevice* device, health::commandBuffer& data)
{
    // The buffer may still hold the READ CAPACITY (10) reply when this runs as the second try.
    data.zero();
    const eReturnValues result = scsi_Read_Capacity_16(device, data.get(), READ_CAPACITY_16_BYTES);
    if (result != SUCCESS)
        return result;
    tDriveInfo& info = device->driveInfo;
    // The last argument selects the reply layout: true for the 32-byte reply, false for the 8-byte
    // one.
    copy_Read_Capacity_Info(&info.logicalBlockSize, &info.physicalBlockSize, &info.maxLba, &info.blockAlignment,
                            data.get(), true);
    // A format may also have changed the protection the medium carries.
    info.protectionType = (data[12] & PROTECTION_ENABLED) ? static_cast<uint8_t>(((data[12] >> 1) & 0x07) + 1) : 0;
    // A byte 12 of 05h has bit 0 set and 2 in bits 3:1, which gives type 3. The exponent is the
    // upper half of byte 13, so 30h gives 3.
    info.protectionIntervalExponent = static_cast<uint8_t>(data[13] >> 4);
    return SUCCESS;
}
} // namespace

// Only the 16-byte reply carries protection data. When the 10-byte reply is used, the protection
// type and exponent in the record stay as they were.
eReturnValues scsi_Refresh_Capacity(tDevice* device)
{
    health::commandBuffer data(device, READ_CAPACITY_16_BYTES);
    if (!data.ok())
        return MEMORY_FAILURE;
    if (read_Capacity_16(device, data) == SUCCESS)
        return SUCCESS;
    data.zero();
    const eReturnValues result = scsi_Read_Capacity_10(device, data.get(), READ_CAPACITY_10_BYTES);
    if (result != SUCCESS)
        return result;
    // FFFFFFFFh means the last LBA does not fit in 32 bits, so it must not be stored as a
    // capacity. The second try's result goes straight to the caller.
    if (health::be32(data.get()) == CAPACITY_10_OVERFLOW)
        return read_Capacity_16(device, data);
    tDriveInfo& info = device->driveInfo;
    copy_Read_Capacity_Info(&info.logicalBlockSize, &info.physicalBlockSize, &info.maxLba, &info.blockAlignment,
                            data.get(), false);
    return SUCCESS;
}

// Sends no command: the namespace data in the record must already have been read again after the
// format, or the old values are worked out once more.
void nvme_Refresh_Capacity(tDevice* device)
{
    const uint8_t* ns = device->driveInfo.identifyData.nvmeNamespaceIdentify;
    const uint8_t formats = ns[NVME_NS_NLBAF];
    const uint8_t index = nvme_Current_Format_Index(ns);
    const bool native = device->driveInfo.interfaceType == NVME_INTERFACE;
    // Over any interface other than NVMe the results go to the bridge child's fields, and the main
    // fields of the record are left alone.
    uint32_t* blockSize =
        native ? &device->driveInfo.logicalBlockSize : &device->driveInfo.bridgeChildInfo.logicalBlockSize;
    uint32_t* physical =
        native ? &device->driveInfo.physicalBlockSize : &device->driveInfo.bridgeChildInfo.physicalBlockSize;
    uint64_t* maxLba = native ? &device->driveInfo.maxLba : &device->driveInfo.bridgeChildInfo.maxLba;
    // NLBAF counts from zero, so an index equal to it is still a listed format.
    if (index <= formats)
    {
        const uint8_t lbads = ns[NVME_NS_LBAF + NVME_LBAF_BYTES * static_cast<size_t>(index) + NVME_LBAF_LBADS];
        // The limit keeps the 32-bit shift defined; an exponent of 12 gives 4096 bytes. Outside 9
        // to 31 both block sizes keep their earlier values, while the maximum LBA below is still
        // updated.
        if (lbads >= NVME_LBADS_MIN && lbads < NVME_LBADS_LIMIT)
        {
            *blockSize = UINT32_C(1) << lbads;
            *physical = *blockSize;
        }
    }
    // The namespace size is the first eight bytes, least significant first, so the loop starts at
    // byte 7. A size of 1000h blocks gives a maximum LBA of 4095; zero is kept as zero because
    // subtracting one would wrap.
    uint64_t size = 0;
    for (int i = 7; i >= 0; --i)
        size = (size << 8) | ns[i];
    *maxLba = size == 0 ? 0 : size - 1;
}

void print_Poll_Interval(const tDevice* device, uint32_t seconds)
{
    if (!health::verbose(device))
        return;
    uint8_t hours = 0, minutes = 0, secs = 0;
    // Years and days are not asked for, as the poll intervals are short: 300 seconds becomes 5
    // minutes.
    convert_Seconds_To_Displayable_Time(seconds, nullptr, nullptr, &hours, &minutes, &secs);
    drev_printf("Progress will be updated every ");
    print_Time_To_Screen(nullptr, nullptr, &hours, &minutes, &secs);
    drev_printf("\n");
}

// For commands that return only when the whole format is done, where a short limit would expire
// while the drive is still working.
uint32_t long_Command_Timeout()
{
    return os_Is_Infinite_Timeout_Supported() ? SCSI_IO_INFINITE_TIMEOUT : format_names::MAX_FINITE_TIMEOUT_SECONDS;
}
} // namespace format_detail
