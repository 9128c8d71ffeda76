// LBA I/O on SCSI devices: the READ/WRITE form by version and quirks, the fallback to the 6-byte
// form, DPO/FUA support, VERIFY and SYNCHRONIZE CACHE.
#include <cstdint>

#include "lba_io.h"
#include "services/lba_io_common.h"
#include "scsi_cmds_block.h"
#include "scsi_cmds_pages.h"
#include "scsi_cmds_rw.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace
{
// READ(6) and WRITE(6) carry a 21-bit LBA, so 0x1FFFFF is the last start block they can address.
constexpr uint64_t MAX_LBA_6 = 0x1FFFFF;
// One more than the 8-bit count field can hold, because a count of 0 in a 6-byte command means 256
// blocks.
constexpr uint32_t MAX_BLOCKS_6 = 256;
constexpr uint64_t MAX_LBA_32BIT = 0xFFFFFFFFULL;
constexpr uint32_t MAX_BLOCKS_10 = 0xFFFF;
constexpr uint8_t FIRST_VERSION_WITH_16_BYTE_FORMS = 5;
constexpr uint8_t CACHING_MODE_PAGE = 0x08;
constexpr uint32_t CACHING_MODE_SENSE_LENGTH = 28;
constexpr uint32_t MODE_PAGE_CONTROL_CURRENT = 0;
constexpr uint8_t DPOFUA_BIT = 0x10; // mode parameter header (10) byte 3

// none is no command: first_Form returns it when the record claims a known form but has no form
// flag set, and fits, send_Read and send_Write all refuse it.
enum class RwForm
{
    rw6,
    rw10,
    rw12,
    rw16,
    none,
};

// Tests the start LBA and the count against the width of the command's fields; the last block of
// the range is not looked at. The casts in send_Read and send_Write rely on this check having
// passed.
bool fits(RwForm form, uint64_t lba, uint32_t blocks)
{
    switch (form)
    {
    case RwForm::rw6:
        return lba <= MAX_LBA_6 && blocks <= MAX_BLOCKS_6;
    case RwForm::rw10:
        return lba <= MAX_LBA_32BIT && blocks <= MAX_BLOCKS_10;
    case RwForm::rw12:
        // The 12-byte count field has 32 bits, so every uint32_t count fits and only the LBA needs
        // a test.
        return lba <= MAX_LBA_32BIT;
    case RwForm::rw16:
        return true;
    case RwForm::none:
        break;
    }
    return false;
}

// The size of the drive counts as well as the request: a drive whose maxLba is above 0xFFFFFFFF
// gets the 16-byte form even for LBA 0. On a smaller drive 65535 blocks stay with the 10-byte form
// and 65536 move to the 16-byte one.
bool needs_16_Byte_Form(const tDevice* device, uint64_t lba, uint32_t blocks)
{
    return device->driveInfo.maxLba > MAX_LBA_32BIT || blocks > MAX_BLOCKS_10 || lba > MAX_LBA_32BIT;
}

// The first form to try: the record's known form, else by SCSI version.
RwForm first_Form(const tDevice* device, uint64_t lba, uint32_t blocks)
{
    const tScsiHacks& hacks = device->driveInfo.passthroughHacks.scsiHacks;
    // When several flags are set the widest form wins, whatever the size of the request. The
    // choice is final, as transfer has no fallback once the form is known.
    if (hacks.readWriteKnown)
    {
        if (hacks.rw16)
            return RwForm::rw16;
        if (hacks.rw12)
            return RwForm::rw12;
        if (hacks.rw10)
            return RwForm::rw10;
        if (hacks.rw6)
            return RwForm::rw6;
        return RwForm::none;
    }
    // Older devices get the 10-byte form even for a request it cannot hold; 65536 blocks then fail
    // fits in transfer and nothing is sent.
    if (device->driveInfo.scsiVersion < FIRST_VERSION_WITH_16_BYTE_FORMS)
    {
        return RwForm::rw10;
    }
    return needs_16_Byte_Form(device, lba, blocks) ? RwForm::rw16 : RwForm::rw10;
}

eReturnValues send_Read(tDevice* device, RwForm form, bool fua, uint64_t lba, uint32_t blocks, uint8_t* ptrData,
                        uint32_t bytes)
{
    switch (form)
    {
    case RwForm::rw6:
        // 256 blocks go out as 0.
        return scsi_Read_6(device, static_cast<uint32_t>(lba), static_cast<uint8_t>(blocks), ptrData, bytes);
    case RwForm::rw10:
        return scsi_Read_10(device, 0, false, fua, false, static_cast<uint32_t>(lba), 0, static_cast<uint16_t>(blocks),
                            ptrData, bytes);
    case RwForm::rw12:
        return scsi_Read_12(device, 0, false, fua, false, static_cast<uint32_t>(lba), 0, blocks, ptrData, bytes);
    case RwForm::rw16:
        return scsi_Read_16(device, 0, false, fua, false, lba, 0, blocks, ptrData, bytes);
    case RwForm::none:
        break;
    }
    return BAD_PARAMETER;
}

eReturnValues send_Write(tDevice* device, RwForm form, bool fua, uint64_t lba, uint32_t blocks, uint8_t* ptrData,
                         uint32_t bytes)
{
    switch (form)
    {
    case RwForm::rw6:
        // As in send_Read, 256 blocks become 0 in the cast. A real count of 0 cannot be confused
        // with it, since lba_Io_Blocks refuses less than one block.
        return scsi_Write_6(device, static_cast<uint32_t>(lba), static_cast<uint8_t>(blocks), ptrData, bytes);
    case RwForm::rw10:
        return scsi_Write_10(device, 0, false, fua, static_cast<uint32_t>(lba), 0, static_cast<uint16_t>(blocks),
                             ptrData, bytes);
    case RwForm::rw12:
        return scsi_Write_12(device, 0, false, fua, static_cast<uint32_t>(lba), 0, blocks, ptrData, bytes);
    case RwForm::rw16:
        return scsi_Write_16(device, 0, false, fua, lba, 0, blocks, ptrData, bytes);
    case RwForm::none:
        break;
    }
    return BAD_PARAMETER;
}

// Chooses the form, sends, and on an old device that does not know the 10-byte command repeats
// once as the 6-byte form, which the record then keeps for later reads and writes.
eReturnValues transfer(tDevice* device, bool write, bool fua, uint64_t lba, uint32_t blocks, uint8_t* ptrData)
{
    // Cannot overflow: blocks is the number of whole blocks in a 32-bit dataSize, so the product
    // is never above dataSize.
    const uint32_t bytes = blocks * device->driveInfo.logicalBlockSize;
    const RwForm form = first_Form(device, lba, blocks);
    // Sending a form too small for the request would address the wrong blocks.
    if (!fits(form, lba, blocks))
    {
        return BAD_PARAMETER;
    }
    auto send = [&](RwForm chosen) {
        return write ? send_Write(device, chosen, fua, lba, blocks, ptrData, bytes)
                     : send_Read(device, chosen, fua, lba, blocks, ptrData, bytes);
    };
    eReturnValues ret = send(form);
    tScsiHacks& hacks = device->driveInfo.passthroughHacks.scsiHacks;
    // Only an unknown operation code leads to the second try; a medium error, for instance, goes
    // back to the caller as it is. The request must also fit the smaller form: at LBA 0x200000 the
    // first failure is returned.
    if (ret != SUCCESS && !hacks.readWriteKnown && form == RwForm::rw10 &&
        device->driveInfo.scsiVersion < FIRST_VERSION_WITH_16_BYTE_FORMS &&
        lba_Io_Sense_Is(device, SENSE_KEY_ILLEGAL_REQUEST, ASC_INVALID_COMMAND_OPERATION_CODE,
                        ASCQ_INVALID_COMMAND_OPERATION_CODE) &&
        fits(RwForm::rw6, lba, blocks))
    {
        ret = send(RwForm::rw6);
        // The form is recorded only once it has worked, so after a failure the next call starts
        // with the 10-byte form again. Once recorded, first_Form returns rw6 and a request of 257
        // blocks is refused by fits.
        if (ret == SUCCESS)
        {
            hacks.readWriteKnown = true;
            hacks.rw6 = true;
        }
    }
    return ret;
}
} // namespace

bool get_SCSI_DPO_FUA_Support(tDevice* device)
{
    if (device == nullptr)
    {
        return false;
    }
    // The device is asked at most once per record; later calls return the stored answer.
    if (!device->driveInfo.dpoFuaChecked)
    {
        if (device->driveInfo.scsiVersion > 1)
        {
            uint8_t header[CACHING_MODE_SENSE_LENGTH] = {};
            if (scsi_Mode_Sense_10(device, CACHING_MODE_PAGE, CACHING_MODE_SENSE_LENGTH, 0, true, false,
                                   MODE_PAGE_CONTROL_CURRENT, header) == SUCCESS)
            {
                device->driveInfo.dpoFuaSupported = (header[3] & DPOFUA_BIT) != 0;
            }
        }
        // Set even when MODE SENSE failed or was skipped for a low version, so the question is not
        // repeated; dpoFuaSupported then keeps the value it had.
        device->driveInfo.dpoFuaChecked = true;
    }
    return device->driveInfo.dpoFuaSupported;
}

eReturnValues scsi_Read(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize)
{
    uint32_t blocks = 0;
    if (!lba_Io_Blocks(device, ptrData, dataSize, &blocks))
    {
        return BAD_PARAMETER;
    }
    bool fua = false;
    if (forceUnitAccess)
    {
        fua = get_SCSI_DPO_FUA_Support(device);
        if (!fua)
        {
            // Without FUA the blocks are verified before the read. If that fails, its result is
            // returned and no read is sent.
            const eReturnValues verified = scsi_Verify(device, lba, blocks);
            if (verified != SUCCESS)
            {
                return verified;
            }
        }
    }
    return transfer(device, false, fua, lba, blocks, ptrData);
}

eReturnValues scsi_Write(tDevice* device, uint64_t lba, bool forceUnitAccess, uint8_t* ptrData, uint32_t dataSize)
{
    uint32_t blocks = 0;
    if (!lba_Io_Blocks(device, ptrData, dataSize, &blocks))
    {
        return BAD_PARAMETER;
    }
    const bool fua = forceUnitAccess && get_SCSI_DPO_FUA_Support(device);
    const eReturnValues ret = transfer(device, true, fua, lba, blocks, ptrData);
    // Here VERIFY has to follow the write, and its result becomes the result of the call. A failed
    // write is returned without verifying. Both flags are tested because fua is also false when
    // the caller never asked for forced access.
    if (ret == SUCCESS && forceUnitAccess && !fua)
    {
        return scsi_Verify(device, lba, blocks);
    }
    return ret;
}

eReturnValues scsi_Verify(tDevice* device, uint64_t lba, uint32_t range)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The form depends on size alone, and the cast of range to 16 bits below is exact because
    // larger counts have left here. No data buffer is passed in either form.
    if (needs_16_Byte_Form(device, lba, range))
    {
        return scsi_Verify_16(device, 0, false, 0, lba, 0, range, nullptr, 0);
    }
    return scsi_Verify_10(device, 0, false, 0, static_cast<uint32_t>(lba), 0, static_cast<uint16_t>(range), nullptr, 0);
}

eReturnValues scsi_Synchronize_Cache_Command(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    if (device->driveInfo.maxLba > MAX_LBA_32BIT)
    {
        // LBA 0 with a block count of 0 means the whole medium, up to its last block.
        const eReturnValues ret = scsi_Synchronize_Cache_16(device, false, 0, 0, 0);
        // Only NOT_SUPPORTED moves on to the 10-byte command, so a real flush failure reaches the
        // caller. The shorter form still covers a drive beyond 32-bit LBAs, because its range
        // starts at 0 and has no explicit end.
        if (ret != NOT_SUPPORTED)
        {
            return ret;
        }
    }
    return scsi_Synchronize_Cache_10(device, false, 0, 0, 0);
}
