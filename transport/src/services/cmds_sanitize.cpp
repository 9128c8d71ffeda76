// Sanitize by the drive's own command set: SCSI SANITIZE, NVMe Sanitize, ATA SANITIZE DEVICE.
// Every result of the underlying command is handed back unchanged; an erase must never look
// successful when the drive refused it.
#include <algorithm>

#include "ata_cmds_security.h"
#include "bit_manip.h"
#include "cmds.h"
#include "memory_safety.h"
#include "nvme_cmds.h"
#include "output_sink.h"
#include "scsi_cmds_format.h"

namespace
{
// NVMe Sanitize actions.
constexpr uint8_t NVME_SANITIZE_EXIT_FAILURE_MODE = 1;
constexpr uint8_t NVME_SANITIZE_BLOCK_ERASE = 2;
constexpr uint8_t NVME_SANITIZE_OVERWRITE = 3;
constexpr uint8_t NVME_SANITIZE_CRYPTO_ERASE = 4;

// Bytes of the pattern NVMe and ATA carry in one 32-bit field.
constexpr uint16_t DWORD_PATTERN_BYTES = 4;

// SCSI OVERWRITE COUNT: a count whose low four bits are zero (0, 16, 32, ...) means the most
// passes the field holds; otherwise the low five bits.
constexpr uint8_t SCSI_MAX_OVERWRITE_PASSES = 0x1F;

void print_Unsupported_Type()
{
    drev_printf("Current device type not supported yet\n");
}

// The first four pattern bytes as the little-endian dword of the NVMe and ATA commands.
uint32_t dword_Pattern(const uint8_t* pattern, uint16_t patternLengthBytes)
{
    if (pattern == nullptr || patternLengthBytes < DWORD_PATTERN_BYTES)
    {
        return 0;
    }
    return get_Le32(pattern);
}

uint8_t scsi_Overwrite_Passes(uint8_t overwritePasses)
{
    if ((overwritePasses & 0x0F) == 0)
    {
        return SCSI_MAX_OVERWRITE_PASSES;
    }
    return overwritePasses & 0x1F;
}

eReturnValues scsi_Overwrite(tDevice* device, bool allowUnrestrictedExit, bool invertBetweenPasses,
                             uint8_t overwritePasses, const uint8_t* pattern, uint16_t patternLengthBytes,
                             bool zoneNoReset)
{
    const uint8_t passes = scsi_Overwrite_Passes(overwritePasses);
    if (pattern != nullptr)
    {
        return scsi_Sanitize_Overwrite(device, allowUnrestrictedExit, zoneNoReset, true, invertBetweenPasses, 0, passes,
                                       pattern, patternLengthBytes);
    }
    // No pattern: zeros. The stand-in covers the caller's length too, so the builder never reads
    // past it whatever length came with the missing pattern.
    const size_t zeroBytes = std::max<size_t>(DWORD_PATTERN_BYTES, patternLengthBytes);
    uint8_t* zeros =
        static_cast<uint8_t*>(safe_calloc_aligned(zeroBytes, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (zeros == nullptr)
    {
        return MEMORY_FAILURE;
    }
    eReturnValues ret = scsi_Sanitize_Overwrite(device, allowUnrestrictedExit, zoneNoReset, true, invertBetweenPasses,
                                                0, passes, zeros, patternLengthBytes);
    safe_Free_aligned(&zeros);
    return ret;
}
} // namespace

eReturnValues send_Sanitize_Block_Erase(tDevice* device, bool allowUnrestrictedExit, bool zoneNoReset)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ata_Sanitize_Block_Erase(device, allowUnrestrictedExit, zoneNoReset);
    case NVME_DRIVE:
        return nvme_Sanitize(device, zoneNoReset, false, 0, allowUnrestrictedExit, NVME_SANITIZE_BLOCK_ERASE, 0);
    case SCSI_DRIVE:
        return scsi_Sanitize_Block_Erase(device, allowUnrestrictedExit, true, zoneNoReset);
    default:
        if (device->verbosity != VERBOSITY_QUIET)
        {
            print_Unsupported_Type();
        }
        return UNKNOWN;
    }
}

eReturnValues send_Sanitize_Crypto_Erase(tDevice* device, bool allowUnrestrictedExit, bool zoneNoReset)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ata_Sanitize_Crypto_Scramble(device, allowUnrestrictedExit, zoneNoReset);
    case NVME_DRIVE:
        return nvme_Sanitize(device, zoneNoReset, false, 0, allowUnrestrictedExit, NVME_SANITIZE_CRYPTO_ERASE, 0);
    case SCSI_DRIVE:
        return scsi_Sanitize_Cryptographic_Erase(device, allowUnrestrictedExit, true, zoneNoReset);
    default:
        if (device->verbosity != VERBOSITY_QUIET)
        {
            print_Unsupported_Type();
        }
        return UNKNOWN;
    }
}

eReturnValues send_Sanitize_Overwrite_Erase(tDevice* device, bool allowUnrestrictedExit, bool invertBetweenPasses,
                                            uint8_t overwritePasses, uint8_t* pattern, uint16_t patternLengthBytes,
                                            bool zoneNoReset)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ata_Sanitize_Overwrite_Erase(device, allowUnrestrictedExit, invertBetweenPasses, overwritePasses & 0x0F,
                                            dword_Pattern(pattern, patternLengthBytes), zoneNoReset,
                                            device->driveInfo.ataCapabilityFlags.definitiveEndingPatternSupported);
    case NVME_DRIVE:
        return nvme_Sanitize(device, zoneNoReset, invertBetweenPasses, overwritePasses, allowUnrestrictedExit,
                             NVME_SANITIZE_OVERWRITE, dword_Pattern(pattern, patternLengthBytes));
    case SCSI_DRIVE:
        return scsi_Overwrite(device, allowUnrestrictedExit, invertBetweenPasses, overwritePasses, pattern,
                              patternLengthBytes, zoneNoReset);
    default:
        print_Unsupported_Type();
        return UNKNOWN;
    }
}

eReturnValues send_Sanitize_Exit_Failure_Mode(tDevice* device)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    switch (device->driveInfo.driveType)
    {
    case ATA_DRIVE:
        return ata_Sanitize_Status(device, true);
    case NVME_DRIVE:
        return nvme_Sanitize(device, false, false, 0, false, NVME_SANITIZE_EXIT_FAILURE_MODE, 0);
    case SCSI_DRIVE:
        return scsi_Sanitize_Exit_Failure_Mode(device);
    default:
        print_Unsupported_Type();
        return UNKNOWN;
    }
}
