// The capability steps of the drive-information record: erase methods and format support.
#include "deviceinformation.h"

#include "drevtracer.h"
#include "services/deviceinformation_fill.h"

#include "aligned_buffer.h"
#include "format.h"
#include "maker_ids.h"
#include "operations.h"

#include <cstdio>

namespace
{
// The maker's own USB-to-NVMe enclosure, which cannot pass a format through.
bool is_Maker_Usb_Nvme_Enclosure(const tDevice* device)
{
    const tAdapterInfo& adapter = device->driveInfo.adapterInfo;
    // The vendor ID is compared only when the adapter marks it valid, and the pass-through type
    // must match as well, so another enclosure with the same vendor ID does not count.
    return adapter.vendorIdValid && adapter.vendorId == VORNAKE_USB_VENDOR_ID &&
           device->driveInfo.passthroughHacks.passthroughType == NVME_PASSTHROUGH_JMICRON;
}
} // namespace

// Only ever sets support flags to true, apart from writeSameCancellable, so the caller has to pass
// a record whose flags start out false. A null argument or a failed query leaves the record as it
// was.
void generatedEraseSupportInfo(tDevice* device, _tEraseSupportInfo* eraseSupport)
{
    if (device == nullptr || eraseSupport == nullptr)
        return;
    // The loop below walks the whole array rather than a returned count, so slots the query leaves
    // unfilled must be zero and not stack leftovers that might match a case.
    supportedEraseMethod methods[MAX_SUPPORTED_ERASE_METHODS] = {};
    const eReturnValues result = get_Supported_Erase_Methods_With_TCG(device, methods, nullptr);
    if (result != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, get_Supported_Erase_Methods_With_TCG failed %d",
                            device->osInfo.handleName, static_cast<int>(result));
        return;
    }
    const bool usb = device->driveInfo.interfaceType == USB_INTERFACE;
    for (const supportedEraseMethod& method : methods)
    {
        switch (method.eraseMethodCode)
        {
        case ERASE_WRITE_SAME:
            eraseSupport->writeSameSupported = true;
            eraseSupport->writeSameCancellable = device->driveInfo.driveType == ATA_DRIVE;
            break;
        case ERASE_SANITIZE_CRYPTO:
            eraseSupport->sanitizeCryptoSupported = true;
            break;
        case ERASE_SANITIZE_BLOCK:
            eraseSupport->sanitizeBlockSupported = true;
            break;
        case ERASE_SANITIZE_OVERWRITE:
            eraseSupport->sanitizeOverwriteSupported = true;
            break;
        case ERASE_TCG_REVERT_SP:
            eraseSupport->instantSecureEraseSupported = true;
            break;
        // Format unit is not reported for a drive on the USB interface, even when the library
        // lists it.
        case ERASE_FORMAT_UNIT:
            if (!usb)
                eraseSupport->formatUnitSupported = true;
            break;
        // Either NVMe format method is enough for the one flag. Being on USB does not rule it out
        // by itself; only the enclosure recognised above does.
        case ERASE_NVM_FORMAT_USER_SECURE_ERASE:
        case ERASE_NVM_FORMAT_CRYPTO_SECURE_ERASE:
            if (!(usb && is_Maker_Usb_Nvme_Enclosure(device)))
                eraseSupport->nvmFormatSupported = true;
            break;
        default:
            break;
        }
    }
}

// Works in two queries: the first gives the number of sector sizes, which sizes the list that the
// second fills. The record is written only after both succeed, so each early return leaves it
// untouched.
void fill_Format_Support(DeviceInformation& info, tDevice* device)
{
    const char* handle = device->osInfo.handleName;
    const uint32_t count = get_Number_Of_Supported_Sector_Sizes(device);
    if (count == 0)
    {
        TRACE_OBJECT::PRINT(INFO, "Device %s, number os supported sector size : %d", handle, 0);
        return;
    }
    // The list's length is known only at run time, so it lives in this buffer; formats merely
    // points into it and must not be used after block is gone.
    const alignedBuffer block = aligned_Record<supportedFormatList>(supported_Format_List_Bytes(count));
    auto* formats = block.as<supportedFormatList>();
    if (formats == nullptr)
    {
        TRACE_OBJECT::PRINT(ERRO, "Memory allocation failed for the supported formats of %s", handle);
        return;
    }
    formats->numberOfSectorSizes = count;
    const eReturnValues result = get_Supported_Formats(device, formats);
    if (result != SUCCESS)
    {
        TRACE_OBJECT::PRINT(ERRO, "Device %s, get_Supported_Formats failed %d", handle, static_cast<int>(result));
        return;
    }
    // sectorSizeCount takes the first query's count, so it can be larger than the number of texts
    // stored below.
    _tFormatSupportInfo& support = info.formatSupport;
    support.sectorSizeCount = count;
    support.formatDriveType = device->driveInfo.driveType;
    support.piSupported = formats->protectionInformationSupported;
    support.piType1Supported = formats->protectionType1Supported;
    support.piType2Supported = formats->protectionType2Supported;
    support.piType3Supported = formats->protectionType3Supported;
    // The list was allocated for count entries, so a larger number coming back must not be
    // followed: with count 4, a returned 6 reads 4 entries and a returned 3 reads 3.
    const uint32_t listed = formats->numberOfSectorSizes < count ? formats->numberOfSectorSizes : count;
    size_t texts = 0;
    // i walks the entries while texts counts the stored ones, so skipped entries leave no gap:
    // valid 512, invalid, valid 4096 gives "512" in slot 0 and "4096" in slot 1.
    for (uint32_t i = 0; i < listed && texts < DEVINFO_SECTOR_SIZE_TEXTS; ++i)
    {
        if (!formats->sectorSizes[i].valid)
            continue;
        snprintf(support.sectorSizes[texts++], DEVINFO_SECTOR_SIZE_TEXT_SIZE, "%d",
                 static_cast<int>(formats->sectorSizes[i].logicalBlockLength));
    }
    // This extra query is optional: if it fails, the format data stored above stays and
    // cryptoEraseSupported keeps its earlier value.
    if (device->driveInfo.driveType == NVME_DRIVE)
    {
        nvmeFormatSupport nvme = {};
        if (get_NVMe_Format_Support(device, &nvme) == SUCCESS && nvme.formatSupported)
            support.cryptoEraseSupported = nvme.cryptographicEraseSupported;
    }
}
