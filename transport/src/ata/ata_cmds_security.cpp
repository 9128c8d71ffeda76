// ATA sanitize, security, accessible-max-address, Host Protected Area and device configuration
// overlay command builders.
#include "ata_cmds_security.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "ata_checksum.h"
#include "ata/ata_cmds_common.h"
#include "ata_helper.h"
#include "ata_names.h"
#include "error_translation.h"
#include "output_sink.h"

using namespace ata_cmds_detail;

namespace
{
// Joins the six returned LBA registers, the Ext ones holding bits 47:24: lbaLow 0xFF with
// lbaLowExt 0x01 and the rest 0 gives 0x010000FF. Each byte is widened before its shift, because a
// shift of 32 or 40 would not fit in an int.
uint64_t returned_Lba48(const ataReturnedRegisters& rtfrs)
{
    return static_cast<uint64_t>(rtfrs.lbaLow) | (static_cast<uint64_t>(rtfrs.lbaMid) << 8) |
           (static_cast<uint64_t>(rtfrs.lbaHigh) << 16) | (static_cast<uint64_t>(rtfrs.lbaLowExt) << 24) |
           (static_cast<uint64_t>(rtfrs.lbaMidExt) << 32) | (static_cast<uint64_t>(rtfrs.lbaHighExt) << 40);
}

// Sets up an outgoing PIO transfer but leaves the count register alone; security_Data_Out keeps it
// 0 and ata_Set_Max sets it to 1. The record only points at data, so the buffer must stay valid
// until the send returns.
void pio_Out_Block(ataCommandRecord& cmd, uint8_t* data, uint32_t size)
{
    cmd.direction = XFER_DATA_OUT;
    cmd.protocol = ATA_PROTOCOL_PIO;
    cmd.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
    cmd.lengthLocation = ATA_LENGTH_IN_COUNT;
    cmd.dataBuffer = data;
    cmd.dataSize = size;
}

// Sends a command whose data block holds a password. The transports dump outgoing data at the
// buffer verbosity; that dump is held back for this one command so the password never reaches
// the console (or a captured log of it).
eReturnValues send_Secret_And_Report(tDevice* device, ataCommandRecord& cmd, const char* name)
{
    const eVerbosity saved = device->verbosity;
    if (saved >= VERBOSITY_BUFFERS)
    {
        drev_printf("\t  Data Buffer being sent: %" PRIu32 " bytes holding a password, not shown\n", cmd.dataSize);
        device->verbosity = VERBOSITY_COMMAND_VERBOSE;
    }
    eReturnValues ret = ata_Passthrough_Command(device, &cmd);
    // Restored before the result is printed, so that print_Result works at the caller's level, and
    // on failure too. A new early return above this line would leave the device quieter than the
    // caller set it.
    device->verbosity = saved;
    print_Result(device, name, ret);
    return ret;
}

// ---- Sanitize ----
struct SanitizeName
{
    uint16_t subcommand;
    // The two texts are separate because their wording differs: the overwrite entry is announced
    // as Overwrite Erase but reported as Sanitize - Overwrite.
    const char* announce;
    const char* result;
};

constexpr SanitizeName SANITIZE_NAMES[] = {
    {ATA_SANITIZE_STATUS, "Status", "Sanitize - Status"},
    {ATA_SANITIZE_CRYPTO_SCRAMBLE, "Crypto Scramble", "Sanitize - Crypto Scramble"},
    {ATA_SANITIZE_BLOCK_ERASE, "Block Erase", "Sanitize - Block Erase"},
    {ATA_SANITIZE_OVERWRITE_ERASE, "Overwrite Erase", "Sanitize - Overwrite"},
    {ATA_SANITIZE_FREEZE_LOCK, "Freeze Lock", "Sanitize - Freeze Lock"},
    {ATA_SANITIZE_ANTI_FREEZE_LOCK, "Anti Freeze Lock", "Sanitize - Anti Freeze Lock"},
};

// Looks up display text only, so an unknown subcommand is still sent. The reference stays valid
// after the return because both the table and the fallback have static storage.
const SanitizeName& sanitize_Name(uint16_t subcommand)
{
    static constexpr SanitizeName unknown = {0xFFFF, "Unknown", "Sanitize - Unknown"};
    for (const SanitizeName& entry : SANITIZE_NAMES)
    {
        if (entry.subcommand == subcommand)
        {
            return entry;
        }
    }
    return unknown;
}

// Bit 0 of count, used with the status subcommand. It overlaps the pass-count field of an
// overwrite, so the flags cannot be mixed between subcommands.
constexpr uint16_t SANITIZE_CLEAR_FAILURE = 0x0001;
constexpr uint16_t SANITIZE_PASSES_MASK = 0x000F;
constexpr uint16_t SANITIZE_FAILURE_MODE = 0x0010;
constexpr uint16_t SANITIZE_DEFINITIVE_PATTERN = 0x0040;
constexpr uint16_t SANITIZE_INVERT_PATTERN = 0x0080;
constexpr uint16_t SANITIZE_ZONE_NO_RESET = 0x8000;

// Builds the two count flags common to the crypto, block and overwrite erases; both set give
// 0x8010.
uint16_t erase_Count(bool failureMode, bool zoneNoReset)
{
    uint16_t count = 0;
    if (failureMode)
    {
        count |= SANITIZE_FAILURE_MODE;
    }
    if (zoneNoReset)
    {
        count |= SANITIZE_ZONE_NO_RESET;
    }
    return count;
}

// ---- Security ----
// A password block goes out as one 512-byte PIO block; count stays 0 (the SAT transport raises it).
eReturnValues security_Data_Out(tDevice* device, uint8_t command, uint8_t* ptrData, uint32_t timeoutSeconds,
                                const char* text, const char* name)
{
    // The size is not a parameter, so ptrData must hold ATA_SECURITY_BLOCK_SIZE bytes; only null
    // can be refused here.
    if (device == nullptr || ptrData == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = {};
    cmd.commandKind = ATA_CMD_28BIT;
    pio_Out_Block(cmd, ptrData, ATA_SECURITY_BLOCK_SIZE);
    cmd.taskFile.command = command;
    cmd.taskFile.deviceHead = std_Device_Register(device);
    cmd.timeoutSeconds = timeoutSeconds;
    // Marks the record itself as secret. This is separate from the lowered verbosity in
    // send_Secret_And_Report, which covers the console dump.
    cmd.sensitive = true;
    announce(device, text);
    return send_Secret_And_Report(device, cmd, name);
}

eReturnValues security_Non_Data(tDevice* device, uint8_t command, const char* text, const char* name)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = {};
    cmd.commandKind = ATA_CMD_28BIT;
    set_Non_Data(cmd);
    cmd.taskFile.command = command;
    cmd.taskFile.deviceHead = std_Device_Register(device);
    return send_Announced(device, cmd, text, name);
}

// ---- Device configuration overlay ----
struct DcoName
{
    uint8_t subcommand;
    const char* name;
    bool movesData;
    bool dma;
    eDataDirection direction;
};

constexpr DcoName DCO_NAMES[] = {
    {ATA_DCO_RESTORE, "Restore", false, false, XFER_NO_DATA},
    {ATA_DCO_FREEZE_LOCK, "Freeze Lock", false, false, XFER_NO_DATA},
    {ATA_DCO_IDENTIFY, "Identify", true, false, XFER_DATA_IN},
    {ATA_DCO_SET, "Set", true, false, XFER_DATA_OUT},
    {ATA_DCO_IDENTIFY_DMA, "Identify DMA", true, true, XFER_DATA_IN},
    {ATA_DCO_SET_DMA, "Set DMA", true, true, XFER_DATA_OUT},
};

// Returns null for an unknown subcommand instead of a placeholder, because the caller also takes
// the transfer set-up from the entry and words the result differently without one. The pointer
// refers to the static table and must not be freed.
const DcoName* dco_Name(uint8_t subcommand)
{
    for (const DcoName& entry : DCO_NAMES)
    {
        if (entry.subcommand == subcommand)
        {
            return &entry;
        }
    }
    return nullptr;
}
} // namespace

// ---- Sanitize ----
eReturnValues ata_Sanitize_Command(tDevice* device, uint16_t subcommand, uint64_t lba, uint16_t count)
{
    // Common path for the sanitize builders: the subcommand goes in the feature registers, its key
    // or pattern in the LBA and its options in count. Nothing here asks for confirmation; calling
    // it with an erase subcommand requests the erase.
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = {};
    cmd.commandKind = ATA_CMD_48BIT;
    set_Non_Data(cmd);
    cmd.taskFile.command = ATA_SANITIZE_DEVICE;
    set_Feature_16(cmd.taskFile, subcommand);
    set_Lba_48(cmd.taskFile, lba);
    set_Count_16(cmd.taskFile, count);
    cmd.taskFile.deviceHead = std_Device_Register(device);

    const SanitizeName& names = sanitize_Name(subcommand);
    if (names_Command(device))
    {
        drev_printf("Sending ATA Sanitize command - %s\n", names.announce);
    }
    return send_And_Report(device, cmd, names.result);
}

eReturnValues ata_Sanitize_Status(tDevice* device, bool clearFailure)
{
    // Status sends LBA 0 and no key; with clearFailure the count is 1, otherwise 0.
    return ata_Sanitize_Command(device, ATA_SANITIZE_STATUS, 0, clearFailure ? SANITIZE_CLEAR_FAILURE : 0);
}

eReturnValues ata_Sanitize_Crypto_Scramble(tDevice* device, bool failureMode, bool zoneNoReset)
{
    // ATA ties a fixed LBA key to each erasing subcommand, and the drive refuses the command if it
    // does not match.
    return ata_Sanitize_Command(device, ATA_SANITIZE_CRYPTO_SCRAMBLE, ATA_SANITIZE_CRYPTO_LBA,
                                erase_Count(failureMode, zoneNoReset));
}

eReturnValues ata_Sanitize_Block_Erase(tDevice* device, bool failureMode, bool zoneNoReset)
{
    return ata_Sanitize_Command(device, ATA_SANITIZE_BLOCK_ERASE, ATA_SANITIZE_BLOCK_ERASE_LBA,
                                erase_Count(failureMode, zoneNoReset));
}

eReturnValues ata_Sanitize_Overwrite_Erase(tDevice* device, bool failureMode, bool invertPattern,
                                           uint8_t numberOfPasses, uint32_t overwritePattern, bool zoneNoReset,
                                           bool definitiveEndingPattern)
{
    // Three passes with inverting and a definitive ending pattern give 0x00C3; failureMode makes
    // it 0x00D3.
    uint16_t count = erase_Count(failureMode, zoneNoReset);
    // Four bits hold the pass count, so 16 goes out as 0 and 17 as 1.
    count |= static_cast<uint16_t>(numberOfPasses & SANITIZE_PASSES_MASK);
    if (invertPattern)
    {
        count |= SANITIZE_INVERT_PATTERN;
    }
    if (definitiveEndingPattern)
    {
        count |= SANITIZE_DEFINITIVE_PATTERN;
    }
    // The key sits above the pattern, in LBA 47:32, and the pattern fills LBA 31:0, so a pattern
    // of any 32-bit value leaves the key intact.
    const uint64_t lba = (ATA_SANITIZE_OVERWRITE_KEY << 32) | overwritePattern;
    return ata_Sanitize_Command(device, ATA_SANITIZE_OVERWRITE_ERASE, lba, count);
}

eReturnValues ata_Sanitize_Freeze_Lock(tDevice* device)
{
    return ata_Sanitize_Command(device, ATA_SANITIZE_FREEZE_LOCK, ATA_SANITIZE_FREEZE_LOCK_LBA, 0);
}

eReturnValues ata_Sanitize_Anti_Freeze_Lock(tDevice* device)
{
    return ata_Sanitize_Command(device, ATA_SANITIZE_ANTI_FREEZE_LOCK, ATA_SANITIZE_ANTI_FREEZE_LBA, 0);
}

// ---- Security ----
eReturnValues ata_Security_Set_Password(tDevice* device, uint8_t* ptrData)
{
    return security_Data_Out(device, ATA_SECURITY_SET_PASSWORD, ptrData, 0, "Sending ATA Security Set Password Command",
                             "Security Set Password");
}

eReturnValues ata_Security_Unlock(tDevice* device, uint8_t* ptrData)
{
    return security_Data_Out(device, ATA_SECURITY_UNLOCK, ptrData, 0, "Sending ATA Security Unlock Command",
                             "Security Unlock");
}

// ATA requires this command directly before Security Erase Unit. Neither builder sends or checks
// for the other, so the caller must keep the pair together.
eReturnValues ata_Security_Erase_Prepare(tDevice* device)
{
    return security_Non_Data(device, ATA_SECURITY_ERASE_PREPARE, "Sending ATA Security Erase Prepare Command",
                             "Security Erase Prepare");
}

// The only password command here that takes a timeout from the caller, because the length of an
// erase depends on the drive; the others pass 0.
eReturnValues ata_Security_Erase_Unit(tDevice* device, uint8_t* ptrData, uint32_t timeoutSeconds)
{
    return security_Data_Out(device, ATA_SECURITY_ERASE_UNIT, ptrData, timeoutSeconds,
                             "Sending ATA Security Erase Unit Command", "Security Erase Unit");
}

eReturnValues ata_Security_Freeze_Lock(tDevice* device)
{
    return security_Non_Data(device, ATA_SECURITY_FREEZE_LOCK, "Sending ATA Security Freeze Lock Command",
                             "Security Erase Freeze Lock");
}

eReturnValues ata_Security_Disable_Password(tDevice* device, uint8_t* ptrData)
{
    return security_Data_Out(device, ATA_SECURITY_DISABLE_PASSWORD, ptrData, 0,
                             "Sending ATA Security Disable Password Command", "Security Disable Password");
}

// ---- Accessible max address ----
eReturnValues ata_Accessible_Max_Address_Feature(tDevice* device, uint16_t subcommand, uint64_t lba,
                                                 ataReturnedRegisters* rtfrs, uint16_t count)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = {};
    cmd.commandKind = ATA_CMD_48BIT;
    set_Non_Data(cmd);
    cmd.taskFile.command = ATA_ACCESSIBLE_MAX_ADDRESS_CONFIGURATION;
    set_Feature_16(cmd.taskFile, subcommand);
    set_Lba_48(cmd.taskFile, lba);
    set_Count_16(cmd.taskFile, count);
    cmd.taskFile.deviceHead = std_Device_Register(device);
    if (names_Command(device))
    {
        drev_printf("Sending ATA Accessible Max Address Command - Feature = 0x%04X, LBA = %" PRIu64 ", Count = %u\n",
                    static_cast<unsigned>(subcommand), lba, static_cast<unsigned>(count));
    }
    eReturnValues ret = send_And_Report(device, cmd, "Accessible Max Address Command");
    // Copied whatever the result, so a caller can look at the registers of a failed command too;
    // null means they are not wanted. A null device returns earlier and leaves rtfrs alone.
    if (rtfrs != nullptr)
    {
        memcpy(rtfrs, &cmd.returnedRegisters, sizeof(ataReturnedRegisters));
    }
    return ret;
}

eReturnValues ata_Get_Native_Max_Address_Ext(tDevice* device, uint64_t* nativeMaxLba)
{
    ataReturnedRegisters rtfrs = {};
    eReturnValues ret = ata_Accessible_Max_Address_Feature(device, ATA_AMAC_GET_NATIVE_MAX_ADDRESS, 0, &rtfrs, 0);
    // nativeMaxLba may be null to run the command for its result alone; it is written only on
    // SUCCESS. A null device needs no check here because the feature call refuses it.
    if (ret == SUCCESS && nativeMaxLba != nullptr)
    {
        *nativeMaxLba = returned_Lba48(rtfrs);
    }
    return ret;
}

eReturnValues ata_Set_Accessible_Max_Address_Ext(tDevice* device, uint64_t newMaxLba, bool changeModelNumber)
{
    // Bit 0 of count carries changeModelNumber. newMaxLba is the highest accessible address, not a
    // sector count: to leave 1000 sectors, pass 999.
    return ata_Accessible_Max_Address_Feature(device, ATA_AMAC_SET_ACCESSIBLE_MAX_ADDRESS, newMaxLba, nullptr,
                                              changeModelNumber ? 1 : 0);
}

eReturnValues ata_Freeze_Accessible_Max_Address_Ext(tDevice* device)
{
    return ata_Accessible_Max_Address_Feature(device, ATA_AMAC_FREEZE_ACCESSIBLE_MAX_ADDRESS, 0, nullptr, 0);
}

// ---- Host Protected Area ----
eReturnValues ata_Read_Native_Max_Address(tDevice* device, uint64_t* nativeMaxLba, bool ext)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = {};
    cmd.commandKind = ext ? ATA_CMD_48BIT : ATA_CMD_28BIT;
    set_Non_Data(cmd);
    cmd.taskFile.command = ext ? ATA_READ_NATIVE_MAX_ADDRESS_EXT : ATA_READ_NATIVE_MAX_ADDRESS;
    cmd.taskFile.deviceHead = std_Device_Register(device, true);
    if (names_Command(device))
    {
        drev_printf("Sending ATA Read Native Max Address%s\n", ext ? " Ext" : "");
    }
    eReturnValues ret = send_And_Report(device, cmd, ext ? "Read Native Max Address Ext" : "Read Native Max Address");
    if (ret == SUCCESS && nativeMaxLba != nullptr)
    {
        const ataReturnedRegisters& r = cmd.returnedRegisters;
        // The 28-bit reply has its top four bits in the device register, whose other bits are
        // masked off: device 0xE1, lbaHigh 0x23, lbaMid 0x45 and lbaLow 0x67 give 0x1234567.
        if (ext)
        {
            *nativeMaxLba = returned_Lba48(r);
        }
        else
        {
            *nativeMaxLba = (static_cast<uint64_t>(r.device & 0x0F) << 24) | (static_cast<uint64_t>(r.lbaHigh) << 16) |
                            (static_cast<uint64_t>(r.lbaMid) << 8) | r.lbaLow;
        }
    }
    return ret;
}

eReturnValues ata_Set_Max(tDevice* device, uint8_t subcommand, uint32_t lba, bool volatileValue, uint8_t* ptrData,
                          uint32_t dataSize)
{
    // The range test relies on ATA_SET_MAX_FREEZE_LOCK being the highest subcommand; one added
    // above it would be refused here.
    if (device == nullptr || subcommand > ATA_SET_MAX_FREEZE_LOCK)
    {
        return BAD_PARAMETER;
    }
    // This one flag decides the buffer check, the PIO set-up, the sensitive mark and the send path
    // that hides the data, so a further subcommand that carries a password must be added here.
    const bool password = subcommand == ATA_SET_MAX_SET_PASSWORD || subcommand == ATA_SET_MAX_UNLOCK;
    // The drive takes one 512-byte block for the password subcommands; a missing or short one
    // would send memory that is not the caller's.
    if (password && (ptrData == nullptr || dataSize < ATA_BLOCK))
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = {};
    cmd.commandKind = ATA_CMD_28BIT;
    cmd.sensitive = password;
    if (password)
    {
        pio_Out_Block(cmd, ptrData, dataSize);
        cmd.taskFile.count = 1;
    }
    else
    {
        set_Non_Data(cmd);
        cmd.dataBuffer = ptrData;
        cmd.dataSize = dataSize;
    }
    cmd.taskFile.command = ATA_SET_MAX;
    cmd.taskFile.feature = subcommand;
    cmd.taskFile.lbaLow = static_cast<uint8_t>(lba);
    cmd.taskFile.lbaMid = static_cast<uint8_t>(lba >> 8);
    cmd.taskFile.lbaHigh = static_cast<uint8_t>(lba >> 16);
    // lba must fit in 28 bits: 0x0ABCDEF0 puts 0xF0, 0xDE and 0xBC in the three LBA registers and
    // 0xA in the low device bits. Larger addresses need ata_Set_Max_Address_Ext.
    cmd.taskFile.deviceHead = static_cast<uint8_t>(std_Device_Register(device, true) | ((lba >> 24) & 0x0F));
    if (volatileValue)
    {
        cmd.taskFile.count |= 0x01;
    }
    if (names_Command(device))
    {
        drev_printf("Sending ATA Set Max, LBA = %" PRIu32 ", %s\n", lba, volatileValue ? "Volatile" : "Non-Volatile");
    }
    return password ? send_Secret_And_Report(device, cmd, "Set Max") : send_And_Report(device, cmd, "Set Max");
}

// ATA wants a successful Read Native Max Address directly before this command; it is not sent
// here, so the caller has to issue it.
eReturnValues ata_Set_Max_Address(tDevice* device, uint32_t lba, bool volatileValue)
{
    return ata_Set_Max(device, ATA_SET_MAX_ADDRESS, lba, volatileValue, nullptr, 0);
}

eReturnValues ata_Set_Max_Password(tDevice* device, uint8_t* ptrData, uint32_t dataSize)
{
    return ata_Set_Max(device, ATA_SET_MAX_SET_PASSWORD, 0, false, ptrData, dataSize);
}

eReturnValues ata_Set_Max_Lock(tDevice* device)
{
    return ata_Set_Max(device, ATA_SET_MAX_LOCK, 0, false, nullptr, 0);
}

eReturnValues ata_Set_Max_Unlock(tDevice* device, uint8_t* ptrData, uint32_t dataSize)
{
    return ata_Set_Max(device, ATA_SET_MAX_UNLOCK, 0, false, ptrData, dataSize);
}

eReturnValues ata_Set_Max_Freeze_Lock(tDevice* device)
{
    return ata_Set_Max(device, ATA_SET_MAX_FREEZE_LOCK, 0, false, nullptr, 0);
}

// The 48-bit form has an opcode of its own instead of a SET MAX subcommand and takes the whole
// address through the LBA registers.
eReturnValues ata_Set_Max_Address_Ext(tDevice* device, uint64_t newMaxLba, bool volatileValue)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    ataCommandRecord cmd = {};
    cmd.commandKind = ATA_CMD_48BIT;
    set_Non_Data(cmd);
    cmd.taskFile.command = ATA_SET_MAX_ADDRESS_EXT;
    set_Lba_48(cmd.taskFile, newMaxLba);
    cmd.taskFile.deviceHead = std_Device_Register(device, true);
    cmd.taskFile.count = volatileValue ? 0x01 : 0x00;
    if (names_Command(device))
    {
        drev_printf("Sending ATA Set Native Max Address Ext, LBA = %" PRIu64 ", %s\n", newMaxLba,
                    volatileValue ? "Volatile" : "Non-Volatile");
    }
    return send_And_Report(device, cmd, "Set Native Max Address Ext");
}

// ---- Device configuration overlay ----
eReturnValues ata_Device_Configuration_Overlay_Feature(tDevice* device, uint8_t subcommand, uint8_t* ptrData,
                                                       uint32_t dataSize)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    const DcoName* known = dco_Name(subcommand);
    ataCommandRecord cmd = {};
    cmd.commandKind = ATA_CMD_28BIT;
    // Starting point for each subcommand, known or not; the block below overwrites it when data
    // moves. An unknown subcommand therefore goes out as a non-data command.
    set_Non_Data(cmd);
    if (known != nullptr && known->movesData)
    {
        // One 512-byte block moves; the drive would read or write past a shorter buffer.
        if (ptrData == nullptr || dataSize < ATA_BLOCK)
        {
            return BAD_PARAMETER;
        }
        cmd.protocol = ATA_PROTOCOL_PIO;
        // dma_Protocol runs only for the two DMA entries and then replaces the PIO value set
        // above; if it finds no DMA protocol for the drive, the caller gets BAD_PARAMETER before
        // anything is sent.
        if (known->dma && !dma_Protocol(device, cmd.protocol))
        {
            return BAD_PARAMETER;
        }
        cmd.direction = known->direction;
        cmd.transferUnit = ATA_XFER_512_BYTE_BLOCKS;
        cmd.lengthLocation = ATA_LENGTH_IN_COUNT;
        cmd.dataBuffer = ptrData;
        cmd.dataSize = dataSize;
        cmd.taskFile.count = 1;
    }
    cmd.taskFile.command = ATA_DEVICE_CONFIGURATION_OVERLAY;
    cmd.taskFile.feature = subcommand;
    cmd.taskFile.deviceHead = 0;

    const char* name = known != nullptr ? known->name : "Unknown DCO feature";
    if (names_Command(device))
    {
        drev_printf("Sending ATA Device Configuration Overlay - %s\n", name);
    }
    // Sent directly rather than through send_And_Report because the result text is put together
    // afterwards and differs for an unknown subcommand.
    eReturnValues ret = ata_Passthrough_Command(device, &cmd);
    if (names_Command(device))
    {
        if (known != nullptr)
        {
            // Room for the longest name: 39 characters of prefix, 12 for Identify DMA and the
            // terminator make 52. snprintf would cut a longer name short instead of overrunning.
            char resultName[64];
            snprintf(resultName, sizeof(resultName), "Device Configuration Overlay Command - %s", name);
            print_Return_Enum(resultName, ret);
        }
        else
        {
            print_Return_Enum("Device Configuration Overlay - Unknown feature", ret);
        }
    }
    return ret;
}

eReturnValues ata_DCO_Restore(tDevice* device)
{
    return ata_Device_Configuration_Overlay_Feature(device, ATA_DCO_RESTORE, nullptr, 0);
}

eReturnValues ata_DCO_Freeze_Lock(tDevice* device)
{
    return ata_Device_Configuration_Overlay_Feature(device, ATA_DCO_FREEZE_LOCK, nullptr, 0);
}

eReturnValues ata_DCO_Identify(tDevice* device, bool useDma, uint8_t* ptrData, uint32_t dataSize)
{
    eReturnValues ret = ata_Device_Configuration_Overlay_Feature(
        device, useDma ? ATA_DCO_IDENTIFY_DMA : ATA_DCO_IDENTIFY, ptrData, dataSize);
    // ptrData is read only after SUCCESS, which means the feature call accepted it as non-null and
    // at least one block long. Without the signature byte there is no checksum to test, so the
    // result stays SUCCESS.
    if (ret == SUCCESS && ptrData[ATA_CHECKSUM_SIGNATURE_OFFSET] == ATA_CHECKSUM_SIGNATURE)
    {
        uint32_t firstBad = 0;
        if (!is_Checksum_Valid(ptrData, ATA_BLOCK, &firstBad))
        {
            // Only the result changes; the block stays in the caller's buffer and can still be
            // looked at.
            ret = WARN_INVALID_CHECKSUM;
        }
    }
    return ret;
}

// The block is sent as it stands: any checksum must already be in ptrData, since none is computed
// here.
eReturnValues ata_DCO_Set(tDevice* device, bool useDma, uint8_t* ptrData, uint32_t dataSize)
{
    return ata_Device_Configuration_Overlay_Feature(device, useDma ? ATA_DCO_SET_DMA : ATA_DCO_SET, ptrData, dataSize);
}
