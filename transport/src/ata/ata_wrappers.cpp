// DMA/PIO send wrappers: the DMA form first where the device allows it, one PIO repeat when the
// DMA form is refused as an invalid field.
#include "ata_wrappers.h"

#include <atomic>

#include "ata_cmds_data.h"
#include "ata_cmds_log.h"
#include "ata_names.h"
#include "scsi_helper.h"
#include "scsi_names.h"

namespace
{
// No per-device capability bit exists for these commands, so a refusal is remembered for the
// process. Atomic so that commands on several devices at once do not race on them.
std::atomic<bool> trustedSendDmaAllowed{true};
// Each command has its own flag, so a refused TRUSTED SEND DMA leaves TRUSTED RECEIVE and the
// stream commands on DMA.
std::atomic<bool> trustedReceiveDmaAllowed{true};
std::atomic<bool> readStreamDmaAllowed{true};
std::atomic<bool> writeStreamDmaAllowed{true};

// The DMA capability a wrapper tested: a flag of the device record or a process-wide flag.
class DmaCapability
{
  public:
    // Binding to bool& needs the capability fields to be plain bools, since a bit-field cannot be
    // bound this way. Only the address is kept, so copies of this object act on the same flag,
    // which must outlive them.
    explicit DmaCapability(bool& deviceFlag) : deviceFlag_(&deviceFlag) {}
    explicit DmaCapability(std::atomic<bool>& processFlag) : processFlag_(&processFlag) {}
    void set(bool value)
    {
        // Whichever constructor ran set one of the two pointers, so a null deviceFlag_ means
        // processFlag_ is the one to use. Relaxed order is enough because the flag guards no other
        // data.
        if (deviceFlag_ != nullptr)
            *deviceFlag_ = value;
        else
            processFlag_->store(value, std::memory_order_relaxed);
    }

  private:
    bool* deviceFlag_ = nullptr;
    std::atomic<bool>* processFlag_ = nullptr;
};

// ILLEGAL REQUEST, INVALID FIELD IN CDB in the sense data the DMA attempt left behind.
bool dma_Form_Refused(const tDevice* device)
{
    // Meaningful only straight after the DMA attempt, before another command leaves its own sense
    // data. All three codes must match, so a DMA command that failed for another reason, such as a
    // medium error, is not repeated as PIO.
    uint8_t senseKey = 0;
    uint8_t asc = 0;
    uint8_t ascq = 0;
    uint8_t fru = 0;
    get_Sense_Key_ASC_ASCQ_FRU(device->driveInfo.lastSenseData, SENSE_DATA_SIZE, &senseKey, &asc, &ascq, &fru);
    return senseKey == SENSE_KEY_ILLEGAL_REQUEST && asc == ASC_INVALID_FIELD_IN_CDB &&
           ascq == ASCQ_INVALID_FIELD_IN_CDB;
}

// A checksum warning still means the drive took the command in that form.
bool command_Accepted(eReturnValues ret)
{
    return ret == SUCCESS || ret == WARN_INVALID_CHECKSUM;
}

// send(useDma) issues the command. The capability is cleared only once PIO has shown that the
// refusal was about DMA; when PIO fails too it is restored.
template <typename Send>
eReturnValues send_Dma_Then_Pio(const tDevice* device, bool dmaAllowed, DmaCapability capability, Send send)
{
    // Records that this call took the capability away. Without it a failed PIO command would
    // switch DMA on where it had been off before the call.
    bool cleared = false;
    if (dmaAllowed)
    {
        const eReturnValues dmaRet = send(true);
        // Any outcome but a refusal ends here, other errors and checksum warnings included, so a
        // command that may have run is not issued twice.
        if (dmaRet == SUCCESS || !dma_Form_Refused(device))
            return dmaRet;
        // The flag is already down while the PIO repeat runs and goes up again only if that is not
        // accepted. With a process-wide flag, commands started on other devices in between go out
        // as PIO.
        capability.set(false);
        cleared = true;
    }
    const eReturnValues pioRet = send(false);
    if (cleared && !command_Accepted(pioRet))
        capability.set(true);
    return pioRet;
}

// A condition of every wrapper below: a drive without a DMA mode goes straight to PIO, and its
// per-command capability flags stay as they are.
bool has_Dma_Mode(const tDevice* device)
{
    return device->driveInfo.ataCapabilityFlags.dmaMode != ATA_DMA_MODE_NO_DMA;
}

// A stale value costs at most one more refused DMA attempt and its PIO repeat.
bool process_Flag(const std::atomic<bool>& flag)
{
    return flag.load(std::memory_order_relaxed);
}
} // namespace

// Covers the process-wide flags only; a capability cleared in a device record stays cleared.
void reset_ATA_DMA_Fallback_Flags_For_Tests()
{
    trustedSendDmaAllowed = true;
    trustedReceiveDmaAllowed = true;
    readStreamDmaAllowed = true;
    writeStreamDmaAllowed = true;
}

eReturnValues send_ATA_Read_Log_Ext_Cmd(tDevice* device, uint8_t logAddress, uint16_t pageNumber, uint8_t* ptrData,
                                        uint32_t dataSize, uint16_t featureRegister)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    // This has to be a reference: through it DmaCapability clears the flag in the device record,
    // so the refusal is remembered beyond this call.
    tAtaCapabilityFlags& caps = device->driveInfo.ataCapabilityFlags;
    if (!caps.gplSupported)
        return NOT_SUPPORTED;
    // Some drives implement READ LOG DMA EXT of the NCQ error and Phy event logs differently
    // from READ LOG EXT; only a drive that says they are equivalent gets the DMA form for them.
    const bool pioOnlyLog =
        (logAddress == ATA_LOG_NCQ_COMMAND_ERROR || logAddress == ATA_LOG_SATA_PHY_EVENT_COUNTERS) &&
        !caps.readLogDmaEquivalent;
    // For a PIO-only log useDma is false, so send_Dma_Then_Pio does not touch logDmaSupported and
    // other logs keep their DMA form.
    const bool useDma = has_Dma_Mode(device) && caps.logDmaSupported && !pioOnlyLog;
    // The lambda captures by reference and may run twice. That works because send_Dma_Then_Pio
    // calls it before returning and keeps no copy.
    return send_Dma_Then_Pio(device, useDma, DmaCapability(caps.logDmaSupported), [&](bool dma) {
        return ata_Read_Log_Ext(device, logAddress, pageNumber, ptrData, dataSize, dma, featureRegister);
    });
}

eReturnValues send_ATA_Write_Log_Ext_Cmd(tDevice* device, uint8_t logAddress, uint16_t pageNumber, uint8_t* ptrData,
                                         uint32_t dataSize, bool forceRTFRs)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    tAtaCapabilityFlags& caps = device->driveInfo.ataCapabilityFlags;
    if (!caps.gplSupported)
        return NOT_SUPPORTED;
    // logDmaSupported is shared with the read wrapper, so once a DMA log write is refused and its
    // PIO repeat accepted, later log reads go as PIO too, and the other way round.
    const bool useDma = has_Dma_Mode(device) && caps.logDmaSupported;
    return send_Dma_Then_Pio(device, useDma, DmaCapability(caps.logDmaSupported), [&](bool dma) {
        return ata_Write_Log_Ext(device, logAddress, pageNumber, ptrData, dataSize, dma, forceRTFRs);
    });
}

eReturnValues send_ATA_Download_Microcode_Cmd(tDevice* device, uint8_t subCommand, uint16_t blockCount,
                                              uint16_t bufferOffset, uint8_t* pData, uint32_t dataLen,
                                              bool firstSegment, bool lastSegment, uint32_t timeoutSeconds)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    tAtaCapabilityFlags& caps = device->driveInfo.ataCapabilityFlags;
    // In a segmented download, a refusal followed by an accepted PIO repeat clears the flag, and
    // later segments go straight to PIO. The repeat carries the same offset and the same first and
    // last marks.
    const bool useDma = has_Dma_Mode(device) && caps.downloadMicrocodeDmaSupported;
    return send_Dma_Then_Pio(device, useDma, DmaCapability(caps.downloadMicrocodeDmaSupported), [&](bool dma) {
        return ata_Download_Microcode(device, subCommand, blockCount, bufferOffset, dma, pData, dataLen, firstSegment,
                                      lastSegment, timeoutSeconds);
    });
}

eReturnValues send_ATA_Trusted_Send_Cmd(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                                        uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    // The DMA mode and dmaSupported describe this device, while the process flag reflects what any
    // device answered before. One device's refusal can thus put TRUSTED SEND on PIO for all of
    // them.
    const bool useDma = has_Dma_Mode(device) && process_Flag(trustedSendDmaAllowed) &&
                        device->driveInfo.ataCapabilityFlags.dmaSupported;
    return send_Dma_Then_Pio(device, useDma, DmaCapability(trustedSendDmaAllowed), [&](bool dma) {
        return ata_Trusted_Send(device, dma, securityProtocol, securityProtocolSpecific, ptrData, dataSize);
    });
}

eReturnValues send_ATA_Trusted_Receive_Cmd(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                                           uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    const bool useDma = has_Dma_Mode(device) && process_Flag(trustedReceiveDmaAllowed) &&
                        device->driveInfo.ataCapabilityFlags.dmaSupported;
    return send_Dma_Then_Pio(device, useDma, DmaCapability(trustedReceiveDmaAllowed), [&](bool dma) {
        return ata_Trusted_Receive(device, dma, securityProtocol, securityProtocolSpecific, ptrData, dataSize);
    });
}

eReturnValues send_ATA_Read_Buffer_Cmd(tDevice* device, uint8_t* ptrData)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    tAtaCapabilityFlags& caps = device->driveInfo.ataCapabilityFlags;
    // READ BUFFER and WRITE BUFFER have separate device flags, so unlike with the log commands a
    // refusal of one leaves the other on DMA.
    const bool useDma = has_Dma_Mode(device) && caps.readBufferDmaSupported;
    return send_Dma_Then_Pio(device, useDma, DmaCapability(caps.readBufferDmaSupported),
                             [&](bool dma) { return ata_Read_Buffer(device, ptrData, dma); });
}

eReturnValues send_ATA_Write_Buffer_Cmd(tDevice* device, uint8_t* ptrData)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    tAtaCapabilityFlags& caps = device->driveInfo.ataCapabilityFlags;
    const bool useDma = has_Dma_Mode(device) && caps.writeBufferDmaSupported;
    return send_Dma_Then_Pio(device, useDma, DmaCapability(caps.writeBufferDmaSupported),
                             [&](bool dma) { return ata_Write_Buffer(device, ptrData, dma); });
}

eReturnValues send_ATA_Read_Stream_Cmd(tDevice* device, uint8_t streamID, bool notSequential, bool readContinuous,
                                       uint8_t commandCCTL, uint64_t lba, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    // No stream-specific device flag is tested, so a drive that has DMA but lacks the stream DMA
    // form is found out by its first refusal.
    const bool useDma =
        has_Dma_Mode(device) && process_Flag(readStreamDmaAllowed) && device->driveInfo.ataCapabilityFlags.dmaSupported;
    return send_Dma_Then_Pio(device, useDma, DmaCapability(readStreamDmaAllowed), [&](bool dma) {
        return ata_Read_Stream_Ext(device, dma, streamID, notSequential, readContinuous, commandCCTL, lba, ptrData,
                                   dataSize);
    });
}

eReturnValues send_ATA_Write_Stream_Cmd(tDevice* device, uint8_t streamID, bool flush, bool writeContinuous,
                                        uint8_t commandCCTL, uint64_t lba, uint8_t* ptrData, uint32_t dataSize)
{
    if (device == nullptr)
        return BAD_PARAMETER;
    const bool useDma = has_Dma_Mode(device) && process_Flag(writeStreamDmaAllowed) &&
                        device->driveInfo.ataCapabilityFlags.dmaSupported;
    return send_Dma_Then_Pio(device, useDma, DmaCapability(writeStreamDmaAllowed), [&](bool dma) {
        return ata_Write_Stream_Ext(device, dma, streamID, flush, writeContinuous, commandCCTL, lba, ptrData, dataSize);
    });
}
