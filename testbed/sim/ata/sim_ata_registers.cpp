// ATA PASS-THROUGH CDBs (SAT-4) read field by field, and the returned registers read back from
// sense data, for the simulated SAT layer and for tests.
#include "sim_ata_registers.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace
{
// Decodes in two directions: a CDB becomes a task file plus transfer settings, and sense data
// becomes output registers. The log reader runs each SG_IO record through the CDB decoder and
// keeps those marked valid, with the raw record beside the decoded form. Sense is read only when
// an entry is turned into text or a caller asks for it. The functions keep no state between calls,
// and input that doesn't match is reported by a flag or return value, not by an exception.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

std::string format(const char* pattern, ...)
{
    // One call yields at most 255 characters and cuts off the rest, which is why longer texts are
    // joined from several calls.
    char buffer[256];
    va_list arguments;
    va_start(arguments, pattern);
    std::vsnprintf(buffer, sizeof(buffer), pattern, arguments);
    va_end(arguments);
    return buffer;
}

// Protocol byte and transfer byte, shared by the three CDB sizes.
void decode_Protocol_Byte(SimAtaPassThrough& out, uint8_t value, bool hasExtend)
{
    // The byte 09h reads as multiple count 0, protocol 4 (PIO data-in) and EXTEND set. The 12-byte
    // CDB passes hasExtend as false, so its bit 0 is ignored.
    out.multipleCount = static_cast<uint8_t>(value >> 5);
    out.protocol = static_cast<uint8_t>((value >> 1) & 0x0F);
    out.extend = hasExtend && (value & 0x01);
}

void decode_Transfer_Byte(SimAtaPassThrough& out, uint8_t value)
{
    // The byte 2Eh reads as CK_COND, T_DIR and BYT_BLOK set, T_TYPE clear and T_LENGTH 2.
    out.offline = static_cast<uint8_t>(value >> 6);
    out.ckCond = (value & 0x20) != 0;
    out.tType = (value & 0x10) != 0;
    out.tDir = (value & 0x08) != 0;
    out.bytBlok = (value & 0x04) != 0;
    out.tLength = static_cast<uint8_t>(value & 0x03);
}

// The byte is widened before the shift, since shifts of 32 and 40 don't fit an int. The index
// isn't checked, so callers test the CDB size first.
uint64_t byte_At(const std::vector<uint8_t>& cdb, size_t index, unsigned shift)
{
    return static_cast<uint64_t>(cdb[index]) << shift;
}
} // namespace

const char* sim_Sat_Protocol_Name(uint8_t protocol)
{
    switch (protocol)
    {
    case SimSatProtocol::HARD_RESET:
        return "hardware reset";
    case SimSatProtocol::SRST:
        return "SRST";
    case SimSatProtocol::NON_DATA:
        return "non-data";
    case SimSatProtocol::PIO_DATA_IN:
        return "PIO data-in";
    case SimSatProtocol::PIO_DATA_OUT:
        return "PIO data-out";
    case SimSatProtocol::DMA:
        return "DMA";
    case SimSatProtocol::DMA_QUEUED:
        return "DMA queued";
    case SimSatProtocol::DEVICE_DIAGNOSTIC:
        return "execute device diagnostic";
    case SimSatProtocol::DEVICE_RESET:
        return "device reset";
    case SimSatProtocol::UDMA_DATA_IN:
        return "UDMA data-in";
    case SimSatProtocol::UDMA_DATA_OUT:
        return "UDMA data-out";
    case SimSatProtocol::FPDMA:
        return "FPDMA";
    case SimSatProtocol::RETURN_RESPONSE_INFO:
        return "return response information";
    // Within the four-bit field this covers 2, 13 and 14.
    default:
        return "reserved";
    }
}

std::string SimAtaTaskFile::text() const
{
    std::string out = format("cmd %02Xh feat %04Xh count %04Xh lba %012llXh dev %02Xh", command, feature, count,
                             static_cast<unsigned long long>(lba), device);
    // Both are shown if either is nonzero; otherwise the text looks the same for all CDB sizes.
    if (icc || aux)
        out += format(" icc %02Xh aux %08Xh", icc, aux);
    return out;
}

std::string SimAtaOutputs::text() const
{
    return format("status %02Xh error %02Xh count %04Xh lba %012llXh dev %02Xh", status, error, count,
                  static_cast<unsigned long long>(lba), device);
}

// Plain DMA, queued DMA and FPDMA don't tell the direction by their number, so this and the
// data-out test are both false for them; tDir holds it.
bool SimAtaPassThrough::is_Data_In_Protocol() const
{
    return protocol == SimSatProtocol::PIO_DATA_IN || protocol == SimSatProtocol::UDMA_DATA_IN;
}

bool SimAtaPassThrough::is_Data_Out_Protocol() const
{
    return protocol == SimSatProtocol::PIO_DATA_OUT || protocol == SimSatProtocol::UDMA_DATA_OUT;
}

// This overlaps the two direction tests: a UDMA data-in command is both DMA and data-in.
bool SimAtaPassThrough::is_Dma_Protocol() const
{
    return protocol == SimSatProtocol::DMA || protocol == SimSatProtocol::UDMA_DATA_IN ||
           protocol == SimSatProtocol::UDMA_DATA_OUT || protocol == SimSatProtocol::DMA_QUEUED ||
           protocol == SimSatProtocol::FPDMA;
}

// With T_LENGTH 2, a count of 8 and BYT_BLOK set, the result is 8 * 512 = 4096 bytes, or 8 * 4096
// = 32768 if T_TYPE is set and logical sectors are 4096 bytes.
uint32_t SimAtaPassThrough::transfer_Bytes(uint32_t logicalSectorBytes, uint32_t hostBytes) const
{
    uint32_t value = 0;
    switch (tLength)
    {
    case 0:
        return 0;
    case 1:
        value = taskFile.feature;
        break;
    case 2:
        value = taskFile.count;
        break;
    default:
        return hostBytes;
    }
    // Decoded CDBs have the upper byte clear already; the mask gives the same result for a
    // structure filled in by hand.
    if (!extend)
        value &= 0xFF;
    if (!bytBlok)
        return value;
    return value * (tType ? logicalSectorBytes : 512u);
}

std::string SimAtaPassThrough::text() const
{
    // Without valid the other fields are mere defaults and would print as a plausible command.
    if (!valid)
        return "not an ATA PASS-THROUGH";
    std::string out = format("ATA PASS-THROUGH (%u) %s", cdbSize, sim_Sat_Protocol_Name(protocol));
    if (multipleCount)
        out += format(" MULTIPLE_COUNT %u", multipleCount);
    out += format(" T_LENGTH %u", tLength);
    if (bytBlok)
        out += tType ? " BYT_BLOK T_TYPE" : " BYT_BLOK";
    if (tDir)
        out += " T_DIR";
    if (ckCond)
        out += " CK_COND";
    if (extend)
        out += " EXTEND";
    if (offline)
        out += format(" OFF_LINE %u", offline);
    out += ": " + taskFile.text();
    if (extBytesIgnored)
        out += " (ext bytes ignored)";
    return out;
}

// The operation code and the exact length must both match. Anything else, such as a 16-byte CDB
// starting with A1h, returns the default result with valid false.
SimAtaPassThrough sim_Decode_Ata_Pass_Through(const std::vector<uint8_t>& cdb)
{
    SimAtaPassThrough out;
    if (cdb.empty())
        return out;
    SimAtaTaskFile& tf = out.taskFile;
    if (cdb[0] == 0xA1 && cdb.size() == 12)
    {
        out.valid = true;
        out.cdbSize = 12;
        decode_Protocol_Byte(out, cdb[1], false);
        decode_Transfer_Byte(out, cdb[2]);
        tf.feature = cdb[3];
        tf.count = cdb[4];
        tf.lba = byte_At(cdb, 5, 0) | byte_At(cdb, 6, 8) | byte_At(cdb, 7, 16);
        tf.device = cdb[8];
        tf.command = cdb[9];
        out.control = cdb[11];
        return out;
    }
    if (cdb[0] == 0x85 && cdb.size() == 16)
    {
        out.valid = true;
        out.cdbSize = 16;
        decode_Protocol_Byte(out, cdb[1], true);
        decode_Transfer_Byte(out, cdb[2]);
        tf.feature = cdb[4];
        tf.count = cdb[6];
        // Each upper byte sits just before its lower partner. LBA 060504030201h has 04 01 05 02 06
        // 03 in bytes 7 to 12, and this line takes the 01, 02 and 03.
        tf.lba = byte_At(cdb, 8, 0) | byte_At(cdb, 10, 8) | byte_At(cdb, 12, 16);
        tf.device = cdb[13];
        tf.command = cdb[14];
        out.control = cdb[15];
        // Noted for CDBs without EXTEND: the upper bytes are dropped from the task file, and this
        // tells a test that the host had set some.
        const bool extBytes = cdb[3] || cdb[5] || cdb[7] || cdb[9] || cdb[11];
        if (out.extend)
        {
            tf.feature |= static_cast<uint16_t>(cdb[3] << 8);
            tf.count |= static_cast<uint16_t>(cdb[5] << 8);
            tf.lba |= byte_At(cdb, 7, 24) | byte_At(cdb, 9, 32) | byte_At(cdb, 11, 40);
        }
        else
            out.extBytesIgnored = extBytes;
        return out;
    }
    // Byte 7 is the additional length, 24 after the first 8 bytes, and bytes 8 and 9 hold service
    // action 1FF0h. Other variable-length commands share 7Fh and are turned away here.
    if (cdb[0] == 0x7F && cdb.size() == 32 && cdb[7] == 0x18 && cdb[8] == 0x1F && cdb[9] == 0xF0)
    {
        out.valid = true;
        out.cdbSize = 32;
        out.control = cdb[1];
        decode_Protocol_Byte(out, cdb[10], true);
        decode_Transfer_Byte(out, cdb[11]);
        // Here the LBA is plain big-endian, from bits 47:40 in byte 14 down to bits 7:0 in byte
        // 19, unlike the paired order of the 16-byte form.
        tf.lba = byte_At(cdb, 19, 0) | byte_At(cdb, 18, 8) | byte_At(cdb, 17, 16);
        tf.feature = cdb[21];
        tf.count = cdb[23];
        tf.device = cdb[24];
        tf.command = cdb[25];
        tf.icc = cdb[27];
        tf.aux = static_cast<uint32_t>(cdb[28] << 24 | cdb[29] << 16 | cdb[30] << 8 | cdb[31]);
        const bool extBytes = cdb[14] || cdb[15] || cdb[16] || cdb[20] || cdb[22];
        if (out.extend)
        {
            tf.lba |= byte_At(cdb, 16, 24) | byte_At(cdb, 15, 32) | byte_At(cdb, 14, 40);
            tf.feature |= static_cast<uint16_t>(cdb[20] << 8);
            tf.count |= static_cast<uint16_t>(cdb[22] << 8);
        }
        else
            out.extBytesIgnored = extBytes;
        return out;
    }
    return out;
}

std::string SimAtaLogEntry::text() const
{
    std::string out = ata.text() + format(" | %u B, %u ms", scsi.dxferLen, scsi.timeoutMs);
    SimAtaOutputs outputs;
    // Registers can come back with successful commands too, so their presence is tested first; the
    // SCSI status is printed only when the sense has none.
    if (sim_Ata_Returned(scsi.sense, outputs))
        out += " -> " + outputs.text();
    else
        out += format(" -> SCSI status %02Xh", scsi.status);
    return out;
}

std::vector<SimAtaLogEntry> sim_Ata_Log(const SimCommandLog& log, const std::string& node)
{
    std::vector<SimAtaLogEntry> out;
    for (const SimCommandRecord& record : log.sg_Io(node))
    {
        SimAtaPassThrough decoded = sim_Decode_Ata_Pass_Through(record.cdb);
        if (decoded.valid)
            out.push_back(SimAtaLogEntry{record, decoded});
    }
    return out;
}

namespace
{
// The caller must guarantee 14 readable bytes at d. Lower register bytes are at odd offsets 5 to
// 11, each with its upper byte just before it.
void registers_From_Descriptor(const uint8_t* d, SimAtaOutputs& outputs)
{
    const bool extend = d[2] & 0x01;
    outputs.error = d[3];
    // Bytes 01h 02h give a count of 0102h with EXTEND and 0002h without.
    outputs.count = static_cast<uint16_t>(d[5] | (extend ? d[4] << 8 : 0));
    outputs.lba = static_cast<uint64_t>(d[7]) | static_cast<uint64_t>(d[9]) << 8 | static_cast<uint64_t>(d[11]) << 16;
    if (extend)
        outputs.lba |=
            static_cast<uint64_t>(d[6]) << 24 | static_cast<uint64_t>(d[8]) << 32 | static_cast<uint64_t>(d[10]) << 40;
    outputs.device = d[12];
    outputs.status = d[13];
}
} // namespace

// Whenever the result is false, outputs is left as it was, since each check comes before the first
// write. The complete flag is optional and starts as true even for sense that carries nothing.
bool sim_Ata_Returned(const std::vector<uint8_t>& sense, SimAtaOutputs& outputs, bool* complete)
{
    if (complete)
        *complete = true;
    if (sense.size() < 8)
        return false;
    // Bit 7 isn't part of the response code, so F0h counts as 70h.
    const uint8_t code = sense[0] & 0x7F;
    if (code == 0x72 || code == 0x73)
    {
        // The walk ends at the shorter of the buffer and the length the sense declares.
        const size_t end = std::min<size_t>(sense.size(), 8u + sense[7]);
        // A step is 2 plus the descriptor's own length, so a 12-byte descriptor at 8 leads to 20,
        // and a zero length still moves on. A status descriptor cut off by the end is not
        // accepted.
        for (size_t at = 8; at + 1 < end; at += 2u + sense[at + 1])
            if (sense[at] == 0x09 && sense[at + 1] == 0x0C && at + 14 <= end)
            {
                registers_From_Descriptor(&sense[at], outputs);
                return true;
            }
        return false;
    }
    if ((code != 0x70 && code != 0x71) || sense.size() < 18 || sense[12] != 0x00 || sense[13] != 0x1D)
        return false;
    outputs.error = sense[3];
    outputs.status = sense[4];
    outputs.device = sense[5];
    outputs.count = sense[6];
    outputs.lba = static_cast<uint64_t>(sense[9]) | static_cast<uint64_t>(sense[10]) << 8 |
                  static_cast<uint64_t>(sense[11]) << 16;
    // Upper bytes are flagged when EXTEND (bit 7) comes with bit 6 or bit 5: A0h counts, 80h alone
    // does not.
    const bool upper = (sense[8] & 0x80) && (sense[8] & 0x60);
    // The fixed fields hold only the low bytes. If a whole status descriptor follows at byte 18,
    // it replaces all of them; 18 + 14 = 32 explains both the size test and the additional length
    // of 24.
    if (upper && sense[7] >= 24 && sense.size() >= 32 && sense[18] == 0x09 && sense[19] == 0x0C)
    {
        registers_From_Descriptor(&sense[18], outputs);
        return true;
    }
    // The low bytes read above remain usable, so the result is still true and only the flag tells
    // of the loss.
    if (upper && complete)
        *complete = false;
    return true;
}
