// SCSI sanitize, format, security protocol, diagnostic and buffer command builders.
#include "scsi_cmds_format.h"

#include <cstdio>
#include "device/command_trace.h"
#include "memory_safety.h"
#include "output_sink.h"
#include "scsi/scsi_cmds_common.h"
#include "scsi_helper.h"
#include "scsi_names.h"

using namespace scsi_cmds_detail;

namespace
{
// READ BUFFER(10) and WRITE BUFFER have three-byte length fields. Masking the length once and
// using the result for both the CDB and the transfer keeps the two equal.
constexpr uint32_t MAX_24BIT = 0x00FFFFFF;

// The byte count the OS moves for a SECURITY PROTOCOL length; false when it does not fit.
bool security_Transfer_Bytes(bool inc512, uint32_t length, uint32_t& bytes)
{
    // Without INC_512 the length already counts bytes and any 32-bit value fits.
    if (!inc512)
    {
        bytes = length;
        return true;
    }
    // The test divides instead of multiplying, so it cannot overflow itself. The largest accepted
    // length is 8388607 blocks, which gives 4294966784 bytes; 8388608 would wrap to 0 and is
    // refused, leaving the output untouched.
    if (length > UINT32_MAX / 512U)
    {
        return false;
    }
    bytes = length * 512U;
    return true;
}

// Both directions share this body because the two CDBs differ only in the opcode. The CDB carries
// the length in the caller's unit, while the transfer gets the byte count: with inc512 set and a
// length of 4, bytes 6-9 hold 4 and the OS layer is given 2048 bytes.
eReturnValues security_Protocol(tDevice* device, uint8_t opcode, uint8_t securityProtocol,
                                uint16_t securityProtocolSpecific, bool inc512, uint32_t length, uint8_t* ptrData,
                                uint32_t timeoutSeconds)
{
    // Any opcode other than SECURITY PROTOCOL IN is treated as OUT, so the two public wrappers are
    // the ones that must pass the right value.
    const bool in = opcode == SCSI_OP_SECURITY_PROTOCOL_IN;
    uint32_t bytes = 0;
    // The null test comes first, and both tests come before announce, which reads the device
    // record. A refused length therefore sends nothing and prints nothing.
    if (device == nullptr || !security_Transfer_Bytes(inc512, length, bytes))
    {
        return BAD_PARAMETER;
    }
    announce(device, in ? "Sending SCSI Security Protocol In" : "Sending SCSI Security Protocol Out");
    uint8_t cdb[12] = {};
    cdb[0] = opcode;
    cdb[1] = securityProtocol;
    put_Be(&cdb[2], securityProtocolSpecific, 2);
    cdb[4] = flag(inc512, 7);
    put_Be(&cdb[6], length, 4);
    // This has to be a named local: it then lives until the function returns and covers both the
    // send and the result line. An unnamed temporary would be destroyed at the end of this
    // statement, before the command goes out. The direction matters to the choice as well as the
    // protocol.
    const sensitiveCommandScope secret(security_Payload_Is_Sensitive(securityProtocol, !in));
    // A null buffer turns the command into one with no data phase, although the CDB still holds
    // the length that was asked for.
    return send_And_Report(device, in ? "Security Protocol In" : "Security Protocol Out", cdb, sizeof(cdb), ptrData,
                           ptrData != nullptr ? bytes : 0, in ? XFER_DATA_IN : XFER_DATA_OUT, timeoutSeconds);
}
} // namespace

// All sanitize variants end here. The service action fills the low five bits of byte 1 and the
// three options sit above it, so block erase, cryptographic erase and exit failure mode need no
// more than a different action and a zero list length. The call returns the result of the send;
// nothing here waits for or polls the sanitize operation.
eReturnValues scsi_Sanitize_Cmd(tDevice* device, uint32_t serviceAction, bool immediate, bool znr, bool ause,
                                uint16_t parameterListLength, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The old sense data is wiped before the send, so that bytes found there afterwards cannot be
    // left over from an earlier command.
    safe_memset(device->driveInfo.lastSenseData, SENSE_DATA_SIZE, 0, SENSE_DATA_SIZE);
    announce(device, "Sending SCSI Sanitize Command");
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_SANITIZE;
    // The mask keeps an oversized service action from spilling into the option bits. Action bits
    // 00011 with immediate and ause set give 0x03 | 0x80 | 0x20 = 0xA3.
    cdb[1] = static_cast<uint8_t>((serviceAction & 0x1FU) | flag(immediate, 7) | flag(znr, 6) | flag(ause, 5));
    put_Be(&cdb[7], parameterListLength, 2);
    // Only the overwrite service action carries a parameter list.
    const bool overwrite = (serviceAction & 0x1FU) == SCSI_SANITIZE_OVERWRITE;
    // For the other service actions the length passed on is 0, which makes send_Cdb drop the
    // buffer and the direction given here.
    return send_And_Report(device, "Sanitize", cdb, sizeof(cdb), ptrData, overwrite ? parameterListLength : 0,
                           XFER_DATA_OUT);
}

eReturnValues scsi_Sanitize_Block_Erase(tDevice* device, bool allowUnrestrictedSanitizeExit, bool immediate, bool znr)
{
    return scsi_Sanitize_Cmd(device, SCSI_SANITIZE_BLOCK_ERASE, immediate, znr, allowUnrestrictedSanitizeExit, 0,
                             nullptr);
}

eReturnValues scsi_Sanitize_Cryptographic_Erase(tDevice* device, bool allowUnrestrictedSanitizeExit, bool immediate,
                                                bool znr)
{
    return scsi_Sanitize_Cmd(device, SCSI_SANITIZE_CRYPTOGRAPHIC_ERASE, immediate, znr, allowUnrestrictedSanitizeExit,
                             0, nullptr);
}

// The three option bits are all sent as 0; the caller has no say in them for this action.
eReturnValues scsi_Sanitize_Exit_Failure_Mode(tDevice* device)
{
    return scsi_Sanitize_Cmd(device, SCSI_SANITIZE_EXIT_FAILURE_MODE, false, false, false, 0, nullptr);
}

// Builds the parameter list, a fixed header followed by the pattern, in a temporary aligned
// buffer, and hands it to scsi_Sanitize_Cmd. The caller keeps ownership of the pattern, which is
// copied, so it need not be aligned. An empty pattern is accepted, and the list is then the header
// alone.
eReturnValues scsi_Sanitize_Overwrite(tDevice* device, bool allowUnrestrictedSanitizeExit, bool znr, bool immediate,
                                      bool invertBetweenPasses, uint32_t test, uint8_t overwritePasses,
                                      const uint8_t* pattern, uint16_t patternLengthBytes)
{
    // A block size of 0 (unknown) admits only the empty pattern. The whole list must fit the
    // 16-bit parameter list length, or the CDB would announce a shorter list than is sent.
    const uint32_t listLength = SCSI_SANITIZE_OVERWRITE_HEADER_LENGTH + patternLengthBytes;
    // The null test on the device must stay first, since the block size is read from it in the
    // same condition. The list length is held in 32 bits, so the sum of header and pattern cannot
    // wrap before it is compared with the 16-bit limit.
    if (device == nullptr || (patternLengthBytes != 0 && pattern == nullptr) ||
        patternLengthBytes > device->driveInfo.logicalBlockSize || listLength > UINT16_MAX)
    {
        return BAD_PARAMETER;
    }
    // The buffer honours the alignment the OS layer asks for and starts zeroed, so header bytes
    // that are not set below go out as 0.
    uint8_t* parameterList =
        static_cast<uint8_t*>(safe_calloc_aligned(listLength, sizeof(uint8_t), device->osInfo.minimumAlignment));
    if (parameterList == nullptr)
    {
        return MEMORY_FAILURE;
    }
    // Pass count in bits 4:0, test in bits 6:5 and the invert flag in bit 7. Three passes, test 1
    // and inversion give 0x03 | 0x20 | 0x80 = 0xA3. Larger values are cut to their field: 33
    // passes would go out as 1.
    parameterList[0] =
        static_cast<uint8_t>((overwritePasses & 0x1FU) | ((test & 0x03U) << 5) | flag(invertBetweenPasses, 7));
    put_Be(&parameterList[2], patternLengthBytes, 2);
    // With an empty pattern the pointer may be null, so the copy is skipped.
    if (patternLengthBytes > 0)
    {
        safe_memcpy(&parameterList[SCSI_SANITIZE_OVERWRITE_HEADER_LENGTH], patternLengthBytes, pattern,
                    patternLengthBytes);
    }
    // The cast loses nothing, because the list length was checked against UINT16_MAX above.
    eReturnValues ret =
        scsi_Sanitize_Cmd(device, SCSI_SANITIZE_OVERWRITE, immediate, znr, allowUnrestrictedSanitizeExit,
                          static_cast<uint16_t>(listLength), parameterList);
    // The list is freed on success and on failure alike, which is why the result is held in a
    // variable first.
    safe_Free_aligned(&parameterList);
    return ret;
}

// Takes no timeout from the caller, unlike the OUT direction, and uses the default one.
eReturnValues scsi_SecurityProtocol_In(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                                       bool inc512, uint32_t allocationLength, uint8_t* ptrData)
{
    return security_Protocol(device, SCSI_OP_SECURITY_PROTOCOL_IN, securityProtocol, securityProtocolSpecific, inc512,
                             allocationLength, ptrData, SCSI_DEFAULT_COMMAND_TIMEOUT_SECONDS);
}

// The timeout is the caller's own value and is passed on unchanged.
eReturnValues scsi_SecurityProtocol_Out(tDevice* device, uint8_t securityProtocol, uint16_t securityProtocolSpecific,
                                        bool inc512, uint32_t transferLength, uint8_t* ptrData, uint32_t timeout)
{
    return security_Protocol(device, SCSI_OP_SECURITY_PROTOCOL_OUT, securityProtocol, securityProtocolSpecific, inc512,
                             transferLength, ptrData, timeout);
}

// The parameter list is sent only when fmtData is set. With it clear, ptrData and dataSize are
// ignored and the command has no data phase, even if the caller supplied both.
eReturnValues scsi_Format_Unit(tDevice* device, uint8_t fmtpInfo, bool longList, bool fmtData, bool cmplst,
                               uint8_t defectListFormat, uint8_t vendorSpecific, uint8_t* ptrData, uint32_t dataSize,
                               uint8_t ffmt, uint32_t timeoutSeconds)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    announce(device, "Sending SCSI Format Unit");
    // The CDB would promise a parameter list that does not exist. The check follows the
    // announcement, so at verbosity 2 a refused call still shows its "Sending" line.
    if (fmtData && ptrData == nullptr)
    {
        return BAD_PARAMETER;
    }
    uint8_t cdb[6] = {};
    cdb[0] = SCSI_OP_FORMAT_UNIT;
    // Each input is masked to its own width before it is shifted. A fmtpInfo of 2 with fmtData and
    // cmplst set and defect list format 0 gives 0x80 | 0x10 | 0x08 = 0x98.
    cdb[1] = static_cast<uint8_t>(((fmtpInfo & 0x03U) << 6) | flag(longList, 5) | flag(fmtData, 4) | flag(cmplst, 3) |
                                  (defectListFormat & 0x07U));
    cdb[2] = vendorSpecific;
    cdb[4] = ffmt & 0x03;
    return send_And_Report(device, "Format Unit", cdb, sizeof(cdb), ptrData, fmtData ? dataSize : 0, XFER_DATA_OUT,
                           timeoutSeconds);
}

// Everything the device needs is in the CDB: the two flags in byte 1 and the preset in bytes 2-5.
// There is no parameter list, so the send has neither buffer nor direction.
eReturnValues scsi_Format_With_Preset(tDevice* device, bool immediate, bool formatMaxLba, uint32_t presetID,
                                      uint32_t timeoutSeconds)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    announce(device, "Sending SCSI Format With Preset");
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_FORMAT_WITH_PRESET;
    cdb[1] = static_cast<uint8_t>(flag(immediate, 7) | flag(formatMaxLba, 6));
    put_Be(&cdb[2], presetID, 4);
    return send_And_Report(device, "Format With Preset", cdb, sizeof(cdb), nullptr, 0, XFER_NO_DATA, timeoutSeconds);
}

// The CDB announces parameterListLength, while the transfer moves dataSize bytes. The two are not
// compared here, so the caller has to keep them in step. A null buffer means no data phase, which
// suits a self-test started by the CDB bits alone.
eReturnValues scsi_Send_Diagnostic(tDevice* device, uint8_t selfTestCode, uint8_t pageFormat, uint8_t selfTestBit,
                                   uint8_t deviceOffline, uint8_t unitOffline, uint16_t parameterListLength,
                                   uint8_t* ptrData, uint32_t dataSize, uint32_t timeoutSeconds)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    announce(device, "Sending SCSI Send Diagnostic Command");
    uint8_t cdb[6] = {};
    cdb[0] = SCSI_OP_SEND_DIAGNOSTIC;
    // The one-bit options arrive as integers and are cut to their lowest bit, so 2 counts as 0.
    // Self-test code 2 with page format 1 gives 0x40 | 0x10 = 0x50.
    cdb[1] =
        static_cast<uint8_t>(((selfTestCode & 0x07U) << 5) | ((pageFormat & 0x01U) << 4) |
                             ((selfTestBit & 0x01U) << 2) | ((deviceOffline & 0x01U) << 1) | (unitOffline & 0x01U));
    put_Be(&cdb[3], parameterListLength, 2);
    return send_And_Report(device, "Send Diagnostic", cdb, sizeof(cdb), ptrData, ptrData != nullptr ? dataSize : 0,
                           XFER_DATA_OUT, timeoutSeconds);
}

// The page code goes into byte 2 whether or not pageCodeValid is set; that flag only sets bit 0 of
// byte 1. The buffer must have room for allocationLength bytes.
eReturnValues scsi_Receive_Diagnostic_Results(tDevice* device, bool pageCodeValid, uint8_t pageCode,
                                              uint16_t allocationLength, uint8_t* ptrData, uint32_t timeoutSeconds)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    // The line carries the page code, so it is formatted here under the same verbosity test that
    // announce applies to fixed texts.
    if (names_Command(device))
    {
        drev_printf("Sending SCSI Receive Diagnostic Results, page code = 0x%02X\n", pageCode);
    }
    uint8_t cdb[6] = {};
    cdb[0] = SCSI_OP_RECEIVE_DIAGNOSTIC_RESULTS;
    cdb[1] = flag(pageCodeValid, 0);
    cdb[2] = pageCode;
    put_Be(&cdb[3], allocationLength, 2);
    return send_And_Report(device, "Receive Diagnostic Results", cdb, sizeof(cdb), ptrData, allocationLength,
                           XFER_DATA_IN, timeoutSeconds);
}

// Offset and length each have three bytes in this CDB. Larger offsets or lengths need
// scsi_Read_Buffer_16, with its 8-byte offset and 4-byte length.
eReturnValues scsi_Read_Buffer(tDevice* device, uint8_t mode, uint8_t bufferID, uint32_t bufferOffset,
                               uint32_t allocationLength, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    announce(device, "Sending SCSI Read Buffer");
    const uint32_t length = allocationLength & MAX_24BIT;
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_READ_BUFFER_10;
    // The mode byte goes in whole, so bits 7:5 are the caller's to set here; the 16-byte form
    // takes them as a separate argument.
    cdb[1] = mode;
    cdb[2] = bufferID;
    put_Be(&cdb[3], bufferOffset, 3);
    put_Be(&cdb[6], length, 3);
    return send_And_Report(device, "Read Buffer", cdb, sizeof(cdb), ptrData, length, XFER_DATA_IN);
}

// The buffer ID sits near the end of this CDB, in byte 14, and not in byte 2 as in the 10-byte
// form, because bytes 2-9 hold the offset.
eReturnValues scsi_Read_Buffer_16(tDevice* device, uint8_t mode, uint8_t modeSpecific, uint8_t bufferID,
                                  uint64_t bufferOffset, uint32_t allocationLength, uint8_t* ptrData)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    announce(device, "Sending SCSI Read Buffer 16");
    uint8_t cdb[16] = {};
    cdb[0] = SCSI_OP_READ_BUFFER_16;
    // Mode 2 with mode-specific value 1 gives 0x02 | 0x20 = 0x22.
    cdb[1] = static_cast<uint8_t>((mode & 0x1FU) | ((modeSpecific & 0x07U) << 5));
    put_Be(&cdb[2], bufferOffset, 8);
    put_Be(&cdb[10], allocationLength, 4);
    cdb[14] = bufferID;
    return send_And_Report(device, "Read Buffer 16", cdb, sizeof(cdb), ptrData, allocationLength, XFER_DATA_IN);
}

// The segment flags do not appear in the CDB. They go down to the send core beside it, to mark the
// first and last piece of a segmented download.
eReturnValues scsi_Write_Buffer(tDevice* device, uint32_t mode, uint8_t modeSpecific, uint8_t bufferID,
                                uint32_t bufferOffset, uint32_t parameterListLength, uint8_t* ptrData,
                                bool firstSegment, bool lastSegment, uint32_t timeoutSeconds)
{
    if (device == nullptr)
    {
        return BAD_PARAMETER;
    }
    announce(device, "Sending SCSI Write Buffer");
    const uint32_t length = parameterListLength & MAX_24BIT;
    uint8_t cdb[10] = {};
    cdb[0] = SCSI_OP_WRITE_BUFFER;
    // The mode's low byte goes in as given; the mode-specific bits are ORed over bits 7:5.
    cdb[1] = static_cast<uint8_t>((mode & 0xFFU) | ((modeSpecific & 0x07U) << 5));
    cdb[2] = bufferID;
    put_Be(&cdb[3], bufferOffset, 3);
    put_Be(&cdb[6], length, 3);
    // A null buffer sends the CDB without a data phase, for modes that need no list. A timeout of
    // 0 selects the WRITE BUFFER default instead of being passed on as zero.
    return send_And_Report(
        device, "Write Buffer", cdb, sizeof(cdb), ptrData, ptrData != nullptr ? length : 0, XFER_DATA_OUT,
        timeoutSeconds == 0 ? SCSI_WRITE_BUFFER_DEFAULT_TIMEOUT_SECONDS : timeoutSeconds, firstSegment, lastSegment);
}
