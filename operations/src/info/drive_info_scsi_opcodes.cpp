// The diagnostic pages and the supported operation codes of the SCSI drive information.
#include <cstring>

#include "drive_info.h"
#include "health/health_helpers.h"
#include "info/drive_info_scsi_internal.h"
#include "maker_family.h"
#include "scsi_cmds_format.h"
#include "scsi_cmds_identify.h"
#include "scsi_names.h"

using scsi_info::add_Feature;
using scsi_info::be;

namespace
{
// Turns a drive's own answers about what it supports into named features on the information
// record. get_SCSI_Diagnostic_Data reads the list of diagnostic pages and names the codes it
// knows. get_SCSI_Report_Op_Codes_Data asks about one command at a time through ask, which refills
// one shared buffer, and supported reads the verdict from it. The SCSI version in facts picks the
// way of asking. The zone domains flag in facts and the listed security protocols in info are read
// by the second gatherer, so they have to be filled before it runs.
constexpr uint32_t DIAGNOSTIC_BYTES = 512;
constexpr uint32_t DIAGNOSTIC_TIMEOUT_SECONDS = 15;
// Room for the longest answer asked for: 4 header bytes and the usage map of a 32-byte CDB.
constexpr uint32_t OPCODE_BYTES = 36;
constexpr uint8_t REPORT_ONE_COMMAND = 0x01;
constexpr uint8_t REPORT_ONE_SERVICE_ACTION = 0x02;
constexpr uint8_t SUPPORTED_AS_STANDARD = 3;
constexpr uint8_t SUPPORTED_VENDOR_SPECIFIC = 5;
constexpr uint8_t SA_REPORT_REALMS = 0x06;
constexpr uint8_t SA_REPORT_ZONE_DOMAINS = 0x07;

bool supported(const uint8_t* answer)
{
    // The verdict sits in the low three bits, so 0x83 counts as 3 once the upper bits are masked
    // off.
    const uint8_t support = answer[1] & 0x07;
    return support == SUPPORTED_AS_STANDARD || support == SUPPORTED_VENDOR_SPECIFIC;
}

// One command asked of REPORT SUPPORTED OPERATION CODES; true when it answered supported.
bool ask(tDevice* device, health::commandBuffer& answer, uint8_t options, uint8_t opcode, uint16_t serviceAction,
         uint32_t length, bool* answered = nullptr)
{
    // One buffer serves a run of questions, so it is cleared first; otherwise bytes of the
    // previous answer could pass for this one.
    answer.zero();
    const bool ok = scsi_Report_Supported_Operation_Codes(device, false, options, opcode, serviceAction, length,
                                                          answer.get()) == SUCCESS;
    // Tells a failed command from a drive that replied "not supported"; the return value is false
    // for both.
    if (answered != nullptr)
        *answered = ok;
    return ok && supported(answer.get());
}

// Format Unit and Fast Format from the one-command answer (or the CmdDt INQUIRY answer, whose
// SUPPORT field sits in the same place); the usage bytes of CDB bytes 3 and 4 follow from byte 7.
void format_Support(const uint8_t* answer, bool usage, bool* formatUnit, bool* fastFormat)
{
    // The flags are only ever raised here, so the caller has to start them at false.
    if (!supported(answer))
        return;
    *formatUnit = true;
    // The usage map starts at byte 4, which puts CDB byte 4 at answer[8]; 0x00 and 0x03 there mean
    // Fast Format, while 0xFF in both bytes does not count. The CmdDt answer lays out its map
    // differently, so it is read with usage false.
    if (usage && !(answer[7] == 0xFF && answer[8] == 0xFF) && (answer[8] & 0x03))
        *fastFormat = true;
}
} // namespace

// A drive that refuses the page or has nothing to list still gives SUCCESS with no feature added;
// only null arguments and a failed allocation are reported.
eReturnValues get_SCSI_Diagnostic_Data(tDevice* device, sasSataDeviceInformation* info, scsiIdentifyInfo* facts)
{
    if (device == nullptr || info == nullptr || facts == nullptr)
        return BAD_PARAMETER;
    if (scsi_info::is_Removable_Interface(device))
        return SUCCESS;
    health::commandBuffer list(device, DIAGNOSTIC_BYTES);
    if (!list.ok())
        return MEMORY_FAILURE;
    bool good = false;
    // Above version 2 the page code goes into the receive command itself. Version 2 needs the send
    // first, and the && skips the receive when that failed. Lower versions are not asked at all.
    if (facts->version > 2)
        good = scsi_Receive_Diagnostic_Results(device, true, 0, DIAGNOSTIC_BYTES, list.get(),
                                               DIAGNOSTIC_TIMEOUT_SECONDS) == SUCCESS;
    else if (facts->version > 1)
    {
        // SCSI-2 drives report the page named by the last SEND DIAGNOSTIC.
        uint8_t request[4] = {};
        good = scsi_Send_Diagnostic(device, 0, 1, 0, 0, 0, sizeof(request), request, sizeof(request),
                                    DIAGNOSTIC_TIMEOUT_SECONDS) == SUCCESS &&
               scsi_Receive_Diagnostic_Results(device, false, 0, DIAGNOSTIC_BYTES, list.get(),
                                               DIAGNOSTIC_TIMEOUT_SECONDS) == SUCCESS;
    }
    // The list is page 0, so another value in byte 0 means the drive answered with something else.
    if (!good || list[0] != 0 || list[1] != 0)
        return SUCCESS;
    const bool makersDrive = is_Vornake_Family(device) == 2;
    // Bytes 2 and 3 count the codes after the 4-byte header: a length of 6 gives end 10 and codes
    // at 4 to 9. The length comes from the drive, so the loop is also held to the buffer size.
    const size_t end = static_cast<size_t>(be(list.get() + 2, 2)) + 4;
    for (size_t at = 4; at < end && at < DIAGNOSTIC_BYTES; ++at)
    {
        switch (list[at])
        {
        case 0x40:
            add_Feature(info, "Translate Address");
            break;
        case 0x42:
            add_Feature(info, "Rebuild Assist");
            break;
        case 0x90:
            // Codes from 0x80 up are vendor specific, so this name holds only for the maker's own
            // drives.
            if (makersDrive)
                add_Feature(info, "Vornake Remanufacture");
            break;
        case 0x98:
            if (makersDrive)
                add_Feature(info, "Vornake In Drive Diagnostics (IDD)");
            break;
        default:
            break;
        }
    }
    return SUCCESS;
}

// Uses Format Unit as the probe that decides whether the other commands are asked about. Versions
// below 3 have no way of asking here and end as NOT_SUPPORTED.
eReturnValues get_SCSI_Report_Op_Codes_Data(tDevice* device, sasSataDeviceInformation* info, scsiIdentifyInfo* facts)
{
    if (device == nullptr || info == nullptr || facts == nullptr)
        return BAD_PARAMETER;
    tScsiHacks& hacks = scsi_info::hacks(device);
    if (hacks.noReportOpcodes)
        return SUCCESS;
    health::commandBuffer answer(device, OPCODE_BYTES);
    if (!answer.ok())
        return MEMORY_FAILURE;
    const uint8_t version = facts->version;

    bool formatUnit = false, fastFormat = false, answered = false;
    if (version > 4)
    {
        // The return value is dropped on purpose: answered decides whether to go on, and
        // format_Support reads the verdict from the buffer. Each length is 4 header bytes plus the
        // CDB size, here 4 + 6 = 10.
        ask(device, answer, REPORT_ONE_COMMAND, SCSI_OP_FORMAT_UNIT, 0, 10, &answered);
        if (answered)
            format_Support(answer.get(), true, &formatUnit, &fastFormat);
    }
    if (!answered && (version == 3 || version == 4))
    {
        answer.zero();
        // The last argument asks for command support data instead of a page, with the opcode in
        // the place of the page code.
        answered = scsi_Inquiry(device, answer.get(), 12, SCSI_OP_FORMAT_UNIT, false, true) == SUCCESS;
        if (answered)
            format_Support(answer.get(), false, &formatUnit, &fastFormat);
    }
    if (!answered)
    {
        // A drive of SPC-3 or later that cannot report its commands is not asked again.
        if (version > 4)
            hacks.noReportOpcodes = true;
        return NOT_SUPPORTED;
    }
    if (!info->isFormatCorrupt)
        scsi_info::note_Format_Corrupt(device, info);
    if (formatUnit)
        add_Feature(info, "Format Unit");
    if (fastFormat)
        add_Feature(info, "Fast Format");

    if (version > 4)
    {
        if (ask(device, answer, REPORT_ONE_COMMAND, SCSI_OP_FORMAT_WITH_PRESET, 0, 14))
            add_Feature(info, "Format With Preset");
        // Any one sanitize service action makes the feature; a drive that answers "not
        // supported" for overwrite may still erase by block or crypto erase.
        const uint16_t sanitizeActions[] = {0x01, 0x02, 0x03, 0x1F};
        for (uint16_t action : sanitizeActions)
            if (ask(device, answer, REPORT_ONE_SERVICE_ACTION, SCSI_OP_SANITIZE, action, 14))
            {
                add_Feature(info, "Sanitize");
                break;
            }
        const bool status = ask(device, answer, REPORT_ONE_SERVICE_ACTION, SCSI_OP_SERVICE_ACTION_IN_16,
                                SCSI_SA_GET_PHYSICAL_ELEMENT_STATUS, 20);
        const bool truncate = ask(device, answer, REPORT_ONE_SERVICE_ACTION, SCSI_OP_SERVICE_ACTION_IN_16,
                                  SCSI_SA_REMOVE_ELEMENT_AND_TRUNCATE, 20);
        const bool restore = ask(device, answer, REPORT_ONE_SERVICE_ACTION, SCSI_OP_SERVICE_ACTION_IN_16,
                                 SCSI_SA_RESTORE_ELEMENTS_AND_REBUILD, 20);
        // Both commands are needed for the feature; restore only lengthens its name, so a drive
        // with restore alone gets no entry.
        if (status && truncate)
            add_Feature(info, restore ? "Storage Element Depopulation + Restore" : "Storage Element Depopulation");
        if (facts->peripheralDeviceType == 0x14)
        {
            if (ask(device, answer, REPORT_ONE_SERVICE_ACTION, SCSI_OP_SERVICE_ACTION_IN_16,
                    SCSI_SA_REMOVE_ELEMENT_AND_MODIFY_ZONES, 20))
                add_Feature(info, "Remove Element and Modify Zones");
            // Set by zoned_Characteristics from the VPD page, so the VPD step has to come before
            // this one.
            if (facts->zoneDomains)
            {
                if (ask(device, answer, REPORT_ONE_SERVICE_ACTION, SCSI_OP_ZONE_MANAGEMENT_IN, SA_REPORT_ZONE_DOMAINS,
                        20))
                    add_Feature(info, "Zone Domains");
                if (ask(device, answer, REPORT_ONE_SERVICE_ACTION, SCSI_OP_ZONE_MANAGEMENT_IN, SA_REPORT_REALMS, 20))
                    add_Feature(info, "Zone Realms");
            }
        }
        // The command is sent only when no protocol was listed and the version is above 5. A drive
        // that supports SECURITY PROTOCOL IN and yet listed nothing is marked as blocked by the
        // host.
        if (!info->securityProtocols.anyListed && version > 5 &&
            ask(device, answer, REPORT_ONE_COMMAND, SCSI_OP_SECURITY_PROTOCOL_IN, 0, 16))
            info->tcgBlockedByHost = true;
    }
    // Also reached by version 3 and 4 drives that answered the CmdDt INQUIRY; the questions around
    // it are for version 5 and up.
    scsi_Firmware_Download_Support(device, info);
    if (version > 4)
    {
        if (ask(device, answer, REPORT_ONE_COMMAND, ATA_PASS_THROUGH_12, 0, 16))
            add_Feature(info, "ATA Pass-Through 12");
        if (ask(device, answer, REPORT_ONE_COMMAND, ATA_PASS_THROUGH_16, 0, 20))
            add_Feature(info, "ATA Pass-Through 16");
        // The 32-byte CDB is told apart by its service action, and its answer of 4 + 32 bytes
        // fills the buffer exactly.
        if (ask(device, answer, REPORT_ONE_SERVICE_ACTION, ATA_PASS_THROUGH_32, ATA_PASS_THROUGH_32_SERVICE_ACTION, 36))
            add_Feature(info, "ATA Pass-Through 32");
    }
    return SUCCESS;
}
