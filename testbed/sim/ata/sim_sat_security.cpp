// The ATA device server password security protocol (security protocol EFh, SAT-4) of the SAT
// layer. A bridge flavour translates it into the ATA Security feature set: SECURITY PROTOCOL IN
// with SP specific 0000h answers the 16-byte information page from the drive's IDENTIFY data,
// SECURITY PROTOCOL OUT with 0001h-0006h runs SET PASSWORD, UNLOCK, ERASE PREPARE, ERASE UNIT,
// FREEZE LOCK and DISABLE PASSWORD with a 512-byte block built from the 36-byte parameter data.
// libata refuses protocol EFh as an invalid field in byte 1 (it translates only the others, and
// only for a drive with the Trusted Computing feature set).
#include "sim_sat_layer.h"

#include "sim_ata_device_util.h"
#include "sim_bytes.h"

#include <algorithm>

namespace
{
constexpr uint8_t SECURITY_PROTOCOL_IN = 0xA2;
constexpr uint8_t SECURITY_PROTOCOL_OUT = 0xB5;
constexpr uint8_t PROTOCOL_INFORMATION = 0x00;
constexpr uint8_t PROTOCOL_ATA_PASSWORD = 0xEF;

constexpr uint16_t SP_INFORMATION = 0x0000;
constexpr uint16_t SP_SET_PASSWORD = 0x0001;
constexpr uint16_t SP_UNLOCK = 0x0002;
constexpr uint16_t SP_ERASE_PREPARE = 0x0003;
constexpr uint16_t SP_ERASE_UNIT = 0x0004;
constexpr uint16_t SP_FREEZE_LOCK = 0x0005;
constexpr uint16_t SP_DISABLE_PASSWORD = 0x0006;

constexpr size_t INFORMATION_PAGE_BYTES = 16;
constexpr uint32_t PARAMETER_BYTES = 36;

// Byte 0 of the parameter data: IDENTIFIER (master password) in bit 0, ENHANCED in bit 1 (ERASE
// UNIT only). Byte 1 bit 0: MASTER PASSWORD CAPABILITY (SET PASSWORD only).
constexpr uint8_t IDENTIFIER_BIT = 0x01;
constexpr uint8_t ENHANCED_BIT = 0x02;
constexpr uint8_t CAPABILITY_BIT = 0x01;

uint16_t identify_Word(const std::vector<uint8_t>& identify, size_t word)
{
    return static_cast<uint16_t>(identify[2 * word] | identify[2 * word + 1] << 8);
}

// An erase time of IDENTIFY word 89 or 90 in the page's units of two minutes.
uint16_t erase_Time_Field(uint16_t word)
{
    if (word == 0x0000 || word == 0xFFFF)
        return 0;
    return (word & 0x8000) ? static_cast<uint16_t>(word & 0x7FFF) : static_cast<uint16_t>(word & 0x00FF);
}

uint8_t security_Opcode(uint16_t specific)
{
    return static_cast<uint8_t>(0xF0 + specific); // 0001h SET PASSWORD (F1h) ... 0006h DISABLE PASSWORD (F6h)
}
} // namespace

bool SimSatLayer::ata_Security_Protocol(SimScsiCommand& command)
{
    const std::vector<uint8_t>& cdb = command.cdb;
    const uint8_t opcode = command.opcode();
    if ((opcode != SECURITY_PROTOCOL_IN && opcode != SECURITY_PROTOCOL_OUT) || cdb.size() < 12)
        return false;
    const uint8_t protocol = cdb[1];
    const uint16_t specific = static_cast<uint16_t>(sim_Get_Be(cdb, 2, 2));
    const uint32_t length = static_cast<uint32_t>(sim_Get_Be(cdb, 6, 4));
    const bool bridge = satConfig_.ataSecurityProtocol;
    if (bridge && protocol == PROTOCOL_INFORMATION && opcode == SECURITY_PROTOCOL_IN && specific == SP_INFORMATION)
    {
        security_Protocol_List(command, length);
        return true;
    }
    if (protocol != PROTOCOL_ATA_PASSWORD)
        return false;
    if (!bridge && !ata_.config().trustedComputing)
        return false; // libata has no SECURITY PROTOCOL commands for this drive at all
    auto invalid_Cdb = [&](uint16_t byte, int bit) {
        command.status = SimStatus::CHECK_CONDITION;
        command.sense = build_Sense_Data(
            SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00, true, byte, bit), descriptor_Sense());
    };
    if (!bridge)
    {
        invalid_Cdb(1, -1);
        return true;
    }
    if (cdb[4] & 0x80)
    {
        invalid_Cdb(4, 7); // INC_512: the parameter data are bytes
        return true;
    }
    if (opcode == SECURITY_PROTOCOL_IN)
        ata_Security_In(command, specific, length);
    else
        ata_Security_Out(command, specific, length);
    return true;
}

// Protocol 00h: the drive's own protocols (those of its TRUSTED commands) and EFh, ascending.
void SimSatLayer::security_Protocol_List(SimScsiCommand& command, uint32_t length)
{
    std::vector<uint8_t> protocols = {PROTOCOL_INFORMATION, PROTOCOL_ATA_PASSWORD};
    if (ata_.config().trustedComputing)
        for (uint8_t protocol : ata_.config().securityProtocols)
            if (std::find(protocols.begin(), protocols.end(), protocol) == protocols.end())
                protocols.push_back(protocol);
    std::sort(protocols.begin(), protocols.end());
    std::vector<uint8_t> data(8, 0);
    sim_Put_Be(data, 6, protocols.size(), 2);
    sim_Append(data, protocols);
    data.resize(std::min<size_t>(data.size(), length));
    command.dataIn = data;
    command.status = SimStatus::GOOD;
}

void SimSatLayer::ata_Security_In(SimScsiCommand& command, uint16_t specific, uint32_t length)
{
    if (specific != SP_INFORMATION)
    {
        command.status = SimStatus::CHECK_CONDITION;
        command.sense = build_Sense_Data(
            SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00, true, 2, -1), descriptor_Sense());
        return;
    }
    const std::vector<uint8_t> identify = ata_.identify_Data();
    const uint16_t status = identify_Word(identify, 128);
    std::vector<uint8_t> page(INFORMATION_PAGE_BYTES, 0);
    sim_Put_Be(page, 0, INFORMATION_PAGE_BYTES - 2, 2);
    sim_Put_Be(page, 2, erase_Time_Field(identify_Word(identify, 89)), 2);
    sim_Put_Be(page, 4, erase_Time_Field(identify_Word(identify, 90)), 2);
    sim_Put_Be(page, 6, identify_Word(identify, 92), 2);
    if (status != 0x0000 && status != 0xFFFF)
    {
        page[8] = static_cast<uint8_t>((status >> 8) & 0x01); // MAXSET
        page[9] = static_cast<uint8_t>(status & 0x3F);        // ENHERAS PWCNTEX FRZ LCK ENA SUP
    }
    page.resize(std::min<size_t>(page.size(), length));
    command.dataIn = page;
    command.status = SimStatus::GOOD;
}

void SimSatLayer::ata_Security_Out(SimScsiCommand& command, uint16_t specific, uint32_t length)
{
    auto fail_With = [&](const SimSenseSpec& sense) {
        command.status = SimStatus::CHECK_CONDITION;
        command.sense = build_Sense_Data(sense, descriptor_Sense());
    };
    if (specific < SP_SET_PASSWORD || specific > SP_DISABLE_PASSWORD)
        return fail_With(SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00, true, 2, -1));
    const bool nonData = specific == SP_ERASE_PREPARE || specific == SP_FREEZE_LOCK;
    if (length != (nonData ? 0 : PARAMETER_BYTES))
        return fail_With(SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x24, 0x00, true, 6, -1));

    SimAtaCommand ata;
    ata.taskFile.command = security_Opcode(specific);
    if (!nonData)
    {
        if (command.dataOut.size() < PARAMETER_BYTES)
        {
            command.hostStatus = SimHostStatus::DID_ERROR;
            return;
        }
        command.dataOutUsed = PARAMETER_BYTES;
        const std::vector<uint8_t>& p = command.dataOut;
        // Bits the command does not define: INVALID FIELD IN PARAMETER LIST.
        const uint8_t allowed0 = specific == SP_ERASE_UNIT ? (IDENTIFIER_BIT | ENHANCED_BIT) : IDENTIFIER_BIT;
        const uint8_t allowed1 = specific == SP_SET_PASSWORD ? CAPABILITY_BIT : 0;
        if (p[0] & ~allowed0)
            return fail_With(SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x26, 0x00, false, 0, -1));
        if (p[1] & ~allowed1)
            return fail_With(SimSenseSpec::field_Pointer(SimSenseKey::ILLEGAL_REQUEST, 0x26, 0x00, false, 1, -1));
        // The drive's block: the same bits and password, the master identifier little-endian.
        std::vector<uint8_t> block(512, 0);
        block[0] = p[0];
        block[1] = p[1];
        std::copy(p.begin() + 2, p.begin() + 34, block.begin() + 2);
        if (specific == SP_SET_PASSWORD)
        {
            block[34] = p[35];
            block[35] = p[34];
        }
        ata.taskFile.count = 1;
        ata.protocol = SimSatProtocol::PIO_DATA_OUT;
        ata.transfer = SimAtaTransfer::out;
        ata.transferBytes = 512;
        ata.dataOut = block;
    }
    ata_.execute(ata);
    command.busyMs += ata.busyMs;
    if (ata.resetDuring)
        return fail_With(SimSenseSpec::plain(SimSenseKey::UNIT_ATTENTION, 0x29, 0x00));
    if (ata.outputs.failed())
        return fail_With(sim_Sat_Error_Sense(ata.outputs));
    command.status = SimStatus::GOOD;
}
