/*
 * Keeps the records of received ioctls in order and turns them into text for test failures. A
 * record's text starts with the node and the request, goes on with the CDB or the argument, and
 * ends with the outcome, using the name tables and the sense decoder here. The log guards its list
 * with one mutex and hands out copies, so a test can go through a result while other threads still
 * add records.
 */
#include "sim_command_log.h"

#include <cstdio>
#include <cstring>
#include <linux/fs.h>
#include <linux/nvme_ioctl.h>
#include <scsi/sg.h>

namespace
{
// The kernel's value; the C library's <scsi/sg.h> does not define it.
constexpr int SG_DXFER_UNKNOWN_VALUE = -5;

// One row of the name table, which sim_Scsi_Opcode_Name() searches from the top, taking the first
// row that fits.
struct OpcodeName
{
    uint8_t opcode;
    int serviceAction; // -1: any
    const char* name;
};

// Rows with a service action must stand before the -1 row of the same opcode, or they would never
// be reached: 9Eh with 10h gives READ CAPACITY (16), while 9Eh with 11h falls through to SERVICE
// ACTION IN (16).
const OpcodeName opcodeNames[] = {
    {0x00, -1, "TEST UNIT READY"},
    {0x03, -1, "REQUEST SENSE"},
    {0x04, -1, "FORMAT UNIT"},
    {0x07, -1, "REASSIGN BLOCKS"},
    {0x08, -1, "READ (6)"},
    {0x0A, -1, "WRITE (6)"},
    {0x12, -1, "INQUIRY"},
    {0x15, -1, "MODE SELECT (6)"},
    {0x1A, -1, "MODE SENSE (6)"},
    {0x1B, -1, "START STOP UNIT"},
    {0x1C, -1, "RECEIVE DIAGNOSTIC RESULTS"},
    {0x1D, -1, "SEND DIAGNOSTIC"},
    {0x25, -1, "READ CAPACITY (10)"},
    {0x28, -1, "READ (10)"},
    {0x2A, -1, "WRITE (10)"},
    {0x2E, -1, "WRITE AND VERIFY (10)"},
    {0x2F, -1, "VERIFY (10)"},
    {0x35, -1, "SYNCHRONIZE CACHE (10)"},
    {0x37, -1, "READ DEFECT DATA (10)"},
    {0x3B, -1, "WRITE BUFFER"},
    {0x3C, -1, "READ BUFFER"},
    {0x3E, -1, "READ LONG (10)"},
    {0x3F, -1, "WRITE LONG (10)"},
    {0x41, -1, "WRITE SAME (10)"},
    {0x42, -1, "UNMAP"},
    {0x48, -1, "SANITIZE"},
    {0x4C, -1, "LOG SELECT"},
    {0x4D, -1, "LOG SENSE"},
    {0x55, -1, "MODE SELECT (10)"},
    {0x5A, -1, "MODE SENSE (10)"},
    {0x85, -1, "ATA PASS-THROUGH (16)"},
    {0x88, -1, "READ (16)"},
    {0x89, -1, "COMPARE AND WRITE"},
    {0x8A, -1, "WRITE (16)"},
    {0x8E, -1, "WRITE AND VERIFY (16)"},
    {0x8F, -1, "VERIFY (16)"},
    {0x91, -1, "SYNCHRONIZE CACHE (16)"},
    {0x93, -1, "WRITE SAME (16)"},
    {0x9E, 0x10, "READ CAPACITY (16)"},
    {0x9E, 0x12, "GET LBA STATUS"},
    {0x9E, -1, "SERVICE ACTION IN (16)"},
    {0xA0, -1, "REPORT LUNS"},
    {0xA1, -1, "ATA PASS-THROUGH (12)"},
    {0xA2, -1, "SECURITY PROTOCOL IN"},
    {0xA3, 0x0C, "REPORT SUPPORTED OPERATION CODES"},
    {0xA3, -1, "MAINTENANCE IN"},
    {0xA8, -1, "READ (12)"},
    {0xAA, -1, "WRITE (12)"},
    {0xAF, -1, "VERIFY (12)"},
    {0xB5, -1, "SECURITY PROTOCOL OUT"},
    {0xB7, -1, "READ DEFECT DATA (12)"},
};

// Takes the direction as the host sent it, so a value that is no SG_DXFER_* constant is shown as
// "invalid" and not rejected.
const char* direction_Name(int direction)
{
    switch (direction)
    {
    case SG_DXFER_NONE:
        return "none";
    case SG_DXFER_TO_DEV:
        return "to-device";
    case SG_DXFER_FROM_DEV:
        return "from-device";
    case SG_DXFER_TO_FROM_DEV:
        return "to-from-device";
    case SG_DXFER_UNKNOWN_VALUE:
        return "unknown";
    default:
        return "invalid";
    }
}

// Compares the whole byte, so a status with other bits set ends up as the plain "STATUS".
const char* status_Name(uint8_t status)
{
    switch (status)
    {
    case 0x00:
        return "GOOD";
    case 0x02:
        return "CHECK CONDITION";
    case 0x04:
        return "CONDITION MET";
    case 0x08:
        return "BUSY";
    case 0x18:
        return "RESERVATION CONFLICT";
    case 0x28:
        return "TASK SET FULL";
    case 0x30:
        return "ACA ACTIVE";
    case 0x40:
        return "TASK ABORTED";
    default:
        return "STATUS";
    }
}

void append_Bytes(std::string& out, const std::vector<uint8_t>& bytes)
{
    // Room for a blank, two hex digits and the closing null. The first byte goes without the
    // blank, so 28h 00h becomes "28 00".
    char hex[4];
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        std::snprintf(hex, sizeof(hex), i ? " %02X" : "%02X", bytes[i]);
        out += hex;
    }
}

// Sense key, ASC and ASCQ of fixed or descriptor sense data.
bool sense_Triple(const std::vector<uint8_t>& sense, uint8_t& key, uint8_t& asc, uint8_t& ascq)
{
    // Empty sense data is normal for a command that succeeded; the false makes text() leave the
    // sense part out.
    if (sense.empty())
        return false;
    // The top bit of byte 0 is the VALID flag in fixed format and not part of the response code,
    // so F0h must count as 70h.
    uint8_t code = sense[0] & 0x7F;
    // Fixed format (70h current, 71h deferred) has the ASCQ in byte 13, hence at least 14 bytes.
    // Sense data cut shorter is not decoded at all.
    if ((code == 0x70 || code == 0x71) && sense.size() >= 14)
    {
        key = sense[2] & 0x0F;
        asc = sense[12];
        ascq = sense[13];
        return true;
    }
    // Descriptor format (72h current, 73h deferred) has all three values in its first four bytes.
    if ((code == 0x72 || code == 0x73) && sense.size() >= 4)
    {
        key = sense[1] & 0x0F;
        asc = sense[2];
        ascq = sense[3];
        return true;
    }
    return false;
}
} // namespace

// Returns a string literal in every case, so the caller need not check for null or free anything;
// an unlisted opcode gives "OPCODE".
const char* sim_Scsi_Opcode_Name(const std::vector<uint8_t>& cdb)
{
    if (cdb.empty())
        return "(no CDB)";
    // A variable-length CDB has its service action in bytes 8 and 9, high byte first, so ten bytes
    // are needed to tell the commands apart. A shorter one goes on to the table below.
    if (cdb[0] == 0x7F && cdb.size() >= 10)
    {
        switch ((cdb[8] << 8) | cdb[9])
        {
        case 0x0009:
            return "READ (32)";
        case 0x000A:
            return "VERIFY (32)";
        case 0x000B:
            return "WRITE (32)";
        case 0x000C:
            return "WRITE AND VERIFY (32)";
        case 0x000D:
            return "WRITE SAME (32)";
        default:
            return "VARIABLE LENGTH";
        }
    }
    // The service action is the low five bits of byte 1. A CDB of one byte gets -1, which only
    // rows for any service action accept.
    int serviceAction = cdb.size() > 1 ? (cdb[1] & 0x1F) : -1;
    for (const OpcodeName& entry : opcodeNames)
        if (entry.opcode == cdb[0] && (entry.serviceAction < 0 || entry.serviceAction == serviceAction))
            return entry.name;
    return "OPCODE";
}

const char* sim_Ioctl_Name(unsigned long request)
{
    switch (request)
    {
    case SG_IO:
        return "SG_IO";
    case SG_GET_SCSI_ID:
        return "SG_GET_SCSI_ID";
    case SG_GET_VERSION_NUM:
        return "SG_GET_VERSION_NUM";
    case SG_SCSI_RESET:
        return "SG_SCSI_RESET";
    case SG_GET_TIMEOUT:
        return "SG_GET_TIMEOUT";
    case SG_SET_TIMEOUT:
        return "SG_SET_TIMEOUT";
    case SG_GET_RESERVED_SIZE:
        return "SG_GET_RESERVED_SIZE";
    case SG_EMULATED_HOST:
        return "SG_EMULATED_HOST";
    case BLKRRPART:
        return "BLKRRPART";
    case NVME_IOCTL_ID:
        return "NVME_IOCTL_ID";
    case NVME_IOCTL_ADMIN_CMD:
        return "NVME_IOCTL_ADMIN_CMD";
    case NVME_IOCTL_SUBMIT_IO:
        return "NVME_IOCTL_SUBMIT_IO";
    case NVME_IOCTL_IO_CMD:
        return "NVME_IOCTL_IO_CMD";
    case NVME_IOCTL_RESET:
        return "NVME_IOCTL_RESET";
    case NVME_IOCTL_SUBSYS_RESET:
        return "NVME_IOCTL_SUBSYS_RESET";
    default:
        return "IOCTL";
    }
}

bool SimCommandRecord::is_Sg_Io() const
{
    return request == SG_IO;
}

std::string SimCommandRecord::text() const
{
    char buffer[256];
    std::string out = node + " " + sim_Ioctl_Name(request);
    // NVMe requests bring their own wording, outcome included, so nothing from the SCSI part below
    // applies to them.
    if (nvme.present())
        return out + " " + nvme.text(dxferLen, timeoutMs, result, error);
    if (!is_Sg_Io())
    {
        // The request number is printed next to the name, which keeps a request known only as
        // "IOCTL" identifiable.
        std::snprintf(buffer, sizeof(buffer), " (%#lx) arg %ld", request, argument);
        out += buffer;
    }
    else
    {
        out += std::string(headerKind == 'Q' ? " v4 " : " ") + sim_Scsi_Opcode_Name(cdb) + " [";
        append_Bytes(out, cdb);
        std::snprintf(buffer, sizeof(buffer), "] %s %u B, %u ms, sense %u", direction_Name(direction), dxferLen,
                      timeoutMs, maxSenseLen);
        out += buffer;
    }
    // A failed ioctl ends the line with its error text; the SCSI status and sense are printed only
    // for an SG_IO that came back.
    if (result < 0)
    {
        std::snprintf(buffer, sizeof(buffer), " -> -1 (%s)", std::strerror(error));
        out += buffer;
        return out;
    }
    if (!is_Sg_Io())
    {
        std::snprintf(buffer, sizeof(buffer), " -> %d", result);
        return out + buffer;
    }
    std::snprintf(buffer, sizeof(buffer), " -> %s", status_Name(status));
    out += buffer;
    uint8_t key = 0, asc = 0, ascq = 0;
    if (sense_Triple(sense, key, asc, ascq))
    {
        std::snprintf(buffer, sizeof(buffer), " sense %02Xh %02Xh/%02Xh", key, asc, ascq);
        out += buffer;
    }
    // Both bytes are shown as soon as one is set, so a zero in the other is visible too.
    if (hostStatus || driverStatus)
    {
        std::snprintf(buffer, sizeof(buffer), " host %02Xh driver %02Xh", hostStatus, driverStatus);
        out += buffer;
    }
    if (durationMs)
    {
        std::snprintf(buffer, sizeof(buffer), " in %u ms", durationMs);
        out += buffer;
    }
    return out;
}

void SimCommandLog::add(const SimCommandRecord& record)
{
    std::lock_guard<std::mutex> lock(mutex_);
    records_.push_back(record);
}

std::vector<SimCommandRecord> SimCommandLog::all() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return records_;
}

// An empty node name selects the records of every node.
std::vector<SimCommandRecord> SimCommandLog::sg_Io(const std::string& node) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<SimCommandRecord> out;
    for (const SimCommandRecord& record : records_)
        if (record.is_Sg_Io() && (node.empty() || record.node == node))
            out.push_back(record);
    return out;
}

std::vector<std::vector<uint8_t>> SimCommandLog::cdbs(const std::string& node) const
{
    std::vector<std::vector<uint8_t>> out;
    // The lock is left to sg_Io(): mutex_ is not recursive, so holding it here as well would block
    // the thread on itself.
    for (const SimCommandRecord& record : sg_Io(node))
        out.push_back(record.cdb);
    return out;
}

// An empty log gives a default record and not an error; size() tells the two apart.
SimCommandRecord SimCommandLog::last() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return records_.empty() ? SimCommandRecord() : records_.back();
}

size_t SimCommandLog::size() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return records_.size();
}

void SimCommandLog::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    records_.clear();
}

std::string SimCommandLog::text() const
{
    std::string out;
    // all() returns a copy, so the formatting runs without the lock and does not hold up threads
    // that add records.
    for (const SimCommandRecord& record : all())
        out += record.text() + "\n";
    return out;
}
