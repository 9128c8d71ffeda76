// ATA verbose dumps, the 512-byte block checksum and CHS addressing, on records built in memory.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ata_checksum.h"
#include "ata_chs.h"
#include "ata_helper.h"
#include "ata/ata_print.h"
#include "ata_wrappers_sim_fixture.h"
#include "blank_device_record.h"
#include "captured_stdout.h"
#include "sim_ata_identify.h"

namespace
{

// Every field not passed in is zero, including the returned registers, so a test sets just the
// registers it checks. The kind defaults to 28-bit, which matters only where a test compares the
// register lines themselves.
ataCommandRecord record_Of(uint8_t command, eAtaProtocolKind protocol, eDataDirection direction,
                           eAtaCommandKind kind = ATA_CMD_28BIT)
{
    ataCommandRecord record;
    memset(&record, 0, sizeof(record));
    record.commandKind = kind;
    record.protocol = protocol;
    record.direction = direction;
    record.taskFile.command = command;
    return record;
}

// The lines that name bits ("\t\t..."), in order.
std::vector<std::string> bit_Lines(const std::string& text)
{
    // Register lines such as "\t[Error] = 04h" start with a single tab and are dropped;
    // "\t\tAbort" comes back as "Abort". Duplicates are kept, since the same name can be printed
    // for two different bits.
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line))
    {
        // rfind with start position 0 can match only at the beginning of the line, so this is a
        // prefix test and not a search.
        if (line.rfind("\t\t", 0) == 0)
            lines.push_back(line.substr(2));
    }
    return lines;
}

// ---- Command dump ----

TEST(AtaVerbosePrint, CommandDumpShowsTheRegistersOfItsKind)
{
    // Each Ext register holds its partner's value with bit 7 added (03h and 83h), so a swapped
    // pair or a register printed under the wrong label changes the text. The kind given here is
    // replaced by each row below.
    ataCommandRecord record = record_Of(0x2F, ATA_PROTOCOL_PIO, XFER_DATA_IN, ATA_CMD_28BIT);
    ataTaskFileRegisters& tfr = record.taskFile;
    tfr.feature = 0x01;
    tfr.featureExt = 0x81;
    tfr.count = 0x02;
    tfr.countExt = 0x82;
    tfr.lbaLow = 0x03;
    tfr.lbaLowExt = 0x83;
    tfr.lbaMid = 0x04;
    tfr.lbaMidExt = 0x84;
    tfr.lbaHigh = 0x05;
    tfr.lbaHighExt = 0x85;
    tfr.deviceHead = 0xE0;
    tfr.icc = 0x11;
    tfr.aux1 = 0x21;
    tfr.aux2 = 0x22;
    tfr.aux3 = 0x23;
    tfr.aux4 = 0x24;

    const std::string head = "Sending SAT ATA Pass-Through Command:\n"
                             "\tProtocol: PIO\n"
                             "\tData Direction: Data In\n"
                             "\tTask File Registers:\n";
    const std::string tail = "\t[DeviceHead] = E0h\n"
                             "\t[Command] = 2Fh\n"
                             "\n";
    // Shared by the 48-bit and the complete kind. Each Ext register is printed before its low
    // partner, the reverse of the order in which the fields are filled above.
    const std::string extRegisters = "\t[FeatureExt] = 81h\n\t[Feature] = 01h\n"
                                     "\t[CountExt] = 82h\n\t[Count] = 02h\n"
                                     "\t[LBA Lo Ext] = 83h\n\t[LBA Lo] = 03h\n"
                                     "\t[LBA Mid Ext] = 84h\n\t[LBA Mid] = 04h\n"
                                     "\t[LBA Hi Ext] = 85h\n\t[LBA Hi] = 05h\n";
    const struct
    {
        eAtaCommandKind kind;
        std::string registers;
    } rows[] = {
        {ATA_CMD_28BIT, "\t[Feature] = 01h\n\t[Count] = 02h\n\t[LBA Lo] = 03h\n\t[LBA Mid] = 04h\n\t[LBA Hi] = 05h\n"},
        {ATA_CMD_48BIT, extRegisters},
        {ATA_CMD_COMPLETE, extRegisters + "\t[ICC] = 11h\n\t[Aux (7:0)] = 21h\n\t[Aux (15:8)] = 22h\n"
                                          "\t[Aux (23:16)] = 23h\n\t[Aux (31:24)] = 24h\n"},
    };
    for (const auto& row : rows)
    {
        // Only the kind changes between rows. The ICC, Aux and Ext values stay set in the record,
        // so their absence from the shorter dumps comes from the kind and not from zero registers.
        record.commandKind = row.kind;
        // The whole text is compared, so an extra line, a lost blank line at the end or a changed
        // order fails as well as a wrong value.
        EXPECT_EQ(head + row.registers + tail, stdout_Of([&] { print_Verbose_ATA_Command_Information(&record); }))
            << "kind " << row.kind;
    }
}

TEST(AtaVerbosePrint, CommandDumpNamesProtocolAndDirection)
{
    const struct
    {
        // Held as a plain number so that the rows can include 0 and 14, which print an empty name.
        // Values 7 and 8 share the name "Packet".
        uint32_t protocol;
        const char* name;
    } protocols[] = {
        {1, "PIO"},
        {2, "DMA"},
        {3, "NON-Data"},
        {4, "Device Reset"},
        {5, "Device Diagnostic"},
        {6, "DMA Queued"},
        {7, "Packet"},
        {8, "Packet"},
        {9, "FPDMA"},
        {10, "Soft Reset"},
        {11, "Hard Reset"},
        {12, "Return Response Information"},
        {13, "UDMA"},
        {0, ""},
        {14, ""},
    };
    for (const auto& row : protocols)
    {
        ataCommandRecord record = record_Of(0xEC, static_cast<eAtaProtocolKind>(row.protocol), XFER_DATA_IN);
        const std::string out = stdout_Of([&] { print_Verbose_ATA_Command_Information(&record); });
        // The name is matched together with the line break before its label and the line that
        // follows it. Without that frame "DMA" would also be found in the "DMA Queued" output.
        EXPECT_NE(std::string::npos, out.find(std::string("\n\tProtocol: ") + row.name + "\n\tData Direction:"))
            << row.protocol << "\n"
            << out;
    }

    const struct
    {
        // Signed, so that -1 can stand for a value below the known directions. It must print
        // "Unknown" just as 3 does, above them.
        int32_t direction;
        const char* name;
    } directions[] = {{0, "No Data"}, {1, "Data In"}, {2, "Data Out"}, {3, "Unknown"}, {-1, "Unknown"}};
    for (const auto& row : directions)
    {
        ataCommandRecord record = record_Of(0xEC, ATA_PROTOCOL_PIO, static_cast<eDataDirection>(row.direction));
        const std::string out = stdout_Of([&] { print_Verbose_ATA_Command_Information(&record); });
        EXPECT_NE(std::string::npos, out.find(std::string("\tData Direction: ") + row.name + "\n")) << out;
    }
    // A null record must print nothing at all, not even the heading.
    EXPECT_EQ("", stdout_Of([] { print_Verbose_ATA_Command_Information(nullptr); }));
}

// ---- Result dump ----

TEST(AtaVerbosePrint, ResultDumpOfA48BitCommand)
{
    auto device = blank_Device();
    ataCommandRecord record = record_Of(0x25, ATA_PROTOCOL_DMA, XFER_DATA_IN, ATA_CMD_48BIT);
    // All register values differ, so a dump that mixes up two registers cannot match. Status 51h
    // is bits 6, 4 and 0, which give Ready, Seek Complete and Error; error 04h is bit 2, Abort.
    ataReturnedRegisters& rtfr = record.returnedRegisters;
    rtfr.error = 0x04;
    rtfr.countExt = 0x12;
    rtfr.count = 0x34;
    rtfr.lbaLowExt = 0x56;
    rtfr.lbaLow = 0x78;
    rtfr.lbaMidExt = 0x9A;
    rtfr.lbaMid = 0xBC;
    rtfr.lbaHighExt = 0xDE;
    rtfr.lbaHigh = 0xF0;
    rtfr.device = 0x40;
    rtfr.status = 0x51;
    EXPECT_EQ("\tReturn Task File Registers:\n"
              "\t[Error] = 04h\n"
              "\t\tAbort\n"
              "\t[Count Ext] = 12h\n\t[Count] = 34h\n"
              "\t[LBA Lo Ext] = 56h\n\t[LBA Lo] = 78h\n"
              "\t[LBA Mid Ext] = 9Ah\n\t[LBA Mid] = BCh\n"
              "\t[LBA Hi Ext] = DEh\n\t[LBA Hi] = F0h\n"
              "\t[Device] = 40h\n"
              "\t[Status] = 51h\n"
              "\t\tReady\n\t\tSeek Complete\n\t\tError\n"
              "\n",
              stdout_Of([&] { print_Verbose_ATA_Command_Result_Information(&record, device.get()); }));

    // The same record is dumped again as 28-bit. Its Ext registers still hold non-zero values, yet
    // no label ending in "Ext]" may appear, and the four low registers must follow each other
    // directly.
    record.commandKind = ATA_CMD_28BIT;
    const std::string out = stdout_Of([&] { print_Verbose_ATA_Command_Result_Information(&record, device.get()); });
    EXPECT_EQ(std::string::npos, out.find("Ext]")) << out;
    EXPECT_NE(std::string::npos, out.find("\t[Count] = 34h\n\t[LBA Lo] = 78h\n\t[LBA Mid] = BCh\n\t[LBA Hi] = F0h\n"))
        << out;
    EXPECT_EQ("", stdout_Of([&] { print_Verbose_ATA_Command_Result_Information(nullptr, device.get()); }));
}

// Each shape differs from PARALLEL_FIXED in one property that changes how the result dump names a
// status or error bit.
enum DriveShape
{
    PARALLEL_FIXED,
    PARALLEL_UDMA,
    SATA_DRIVE,
    REMOVABLE,
    SENSE_REPORTING,
};

void shape_Device(tDevice* device, DriveShape shape)
{
    // The caller reuses one device for all rows, so everything is cleared first. Otherwise the
    // removable bit or the UDMA mode of an earlier row would change the names expected in a later
    // one.
    memset(device, 0, sizeof(tDevice));
    device->driveInfo.driveType = ATA_DRIVE;
    device->driveInfo.interfaceType = IDE_INTERFACE;
    switch (shape)
    {
    // Nothing to add: the cleared record already has no SATA capabilities, no removable bit, no
    // UDMA mode and no sense reporting.
    case PARALLEL_FIXED:
        break;
    case PARALLEL_UDMA:
        device->driveInfo.ataCapabilityFlags.dmaMode = ATA_DMA_MODE_UDMA;
        break;
    case SATA_DRIVE:
        set_Identify_Word(device, 76, 0x0106); // SATA capabilities: Gen1, Gen2
        break;
    case REMOVABLE:
        set_Identify_Word(device, 0, 0x0080); // removable media device
        break;
    case SENSE_REPORTING:
        device->driveInfo.ataCapabilityFlags.senseDataReportingEnabled = true;
        break;
    }
}

// One bit can have several names, chosen from the command, the protocol, the feature register and
// the device. Most rows come in groups that keep the register bytes and change one of these
// inputs, so a change in the decoding shows which input it mishandles.
TEST(AtaVerbosePrint, ResultDumpNamesBitsByCommandAndDevice)
{
    const struct
    {
        const char* label;
        // Error 40h after the same PIO read is "Uncorrectable Data" on fixed media and "Write
        // Protected" on removable media.
        DriveShape shape;
        // The opcode alone can decide a name: status bit 2 is "Corrected Data" for 25h, "Alignment
        // Error" for 35h and an unknown bit for 40h and ECh. Status bit 4 is "Seek Complete" for
        // 20h but "Deferred Write Error" for 3Bh.
        uint8_t command;
        // On the UDMA drive, error 84h reads "Interface CRC error" after a DMA or UDMA read but
        // "Bad Block (?)" after a PIO read. Status 80h prints "Busy" for PIO and no line for
        // FPDMA.
        eAtaProtocolKind protocol;
        eDataDirection direction;
        // For B6h the feature selects the meaning of error bit 0: 10h gives "Insufficient NV Cache
        // Space", 11h gives "Attempted Partial Range Removal". For the streaming read 2Ah, feature
        // bit 6 turns status bit 5 from "Device Fault" into "Stream Error".
        uint8_t feature;
        // Bit 0 decides whether the error register is decoded. With status 50h and error FFh, only
        // the two status names are printed.
        uint8_t status;
        // Bits can depend on each other: on a PIO read, bit 0 is "Address Mark Not Found" only
        // together with bit 4. Error 11h gives that name, while 01h alone gives "Unknown Error Bit
        // 0".
        uint8_t error;
        // The names in printed order: error bits from 7 down to 0, then status bits from 7 down to
        // 0. Error 84h with status 51h therefore gives bits 7 and 2, then 6, 4 and 0.
        std::vector<std::string> lines;
    } rows[] = {
        {"uncorrectable on fixed media",
         PARALLEL_FIXED,
         0x20,
         ATA_PROTOCOL_PIO,
         XFER_DATA_IN,
         0,
         0x51,
         0x40,
         {"Uncorrectable Data", "Ready", "Seek Complete", "Error"}},
        {"write protected on removable media",
         REMOVABLE,
         0x20,
         ATA_PROTOCOL_PIO,
         XFER_DATA_IN,
         0,
         0x51,
         0x40,
         {"Write Protected", "Ready", "Seek Complete", "Error"}},
        {"CRC after a UDMA read",
         PARALLEL_UDMA,
         0xC8,
         ATA_PROTOCOL_UDMA,
         XFER_DATA_IN,
         0,
         0x51,
         0x84,
         {"Interface CRC error", "Abort", "Ready", "Seek Complete", "Error"}},
        {"CRC after a DMA read on a UDMA drive",
         PARALLEL_UDMA,
         0xC8,
         ATA_PROTOCOL_DMA,
         XFER_DATA_IN,
         0,
         0x51,
         0x84,
         {"Interface CRC error", "Abort", "Ready", "Seek Complete", "Error"}},
        {"bad block after a PIO read",
         PARALLEL_FIXED,
         0x20,
         ATA_PROTOCOL_PIO,
         XFER_DATA_IN,
         0,
         0x51,
         0x84,
         {"Bad Block (?)", "Abort", "Ready", "Seek Complete", "Error"}},
        {"PIO read of a UDMA drive",
         PARALLEL_UDMA,
         0x20,
         ATA_PROTOCOL_PIO,
         XFER_DATA_IN,
         0,
         0x51,
         0x84,
         {"Bad Block (?)", "Abort", "Ready", "Seek Complete", "Error"}},
        {"any SATA command",
         SATA_DRIVE,
         0xEF,
         ATA_PROTOCOL_NO_DATA,
         XFER_NO_DATA,
         0,
         0x41,
         0x80,
         {"Interface CRC error", "Ready", "Error"}},
        {"bit 7 of another command",
         PARALLEL_FIXED,
         0xEF,
         ATA_PROTOCOL_NO_DATA,
         XFER_NO_DATA,
         0,
         0x41,
         0x80,
         {"Unknown Error bit 7", "Ready", "Error"}},
        {"error bits 5 to 3",
         PARALLEL_FIXED,
         0xEF,
         ATA_PROTOCOL_NO_DATA,
         XFER_NO_DATA,
         0,
         0x41,
         0x38,
         {"Media Change", "ID Not Found", "Media Change", "Ready", "Error"}},
        {"track 0",
         PARALLEL_FIXED,
         0x10,
         ATA_PROTOCOL_NO_DATA,
         XFER_NO_DATA,
         0,
         0x41,
         0x02,
         {"Track 0 not found", "Ready", "Error"}},
        {"pinned set full",
         PARALLEL_FIXED,
         0xB6,
         ATA_PROTOCOL_NO_DATA,
         XFER_NO_DATA,
         0x10,
         0x41,
         0x03,
         {"Insufficient LBA Range Entries Remaining", "Insufficient NV Cache Space", "Ready", "Error"}},
        {"partial range removal",
         PARALLEL_FIXED,
         0xB6,
         ATA_PROTOCOL_NO_DATA,
         XFER_NO_DATA,
         0x11,
         0x41,
         0x01,
         {"Attempted Partial Range Removal", "Ready", "Error"}},
        {"no media",
         REMOVABLE,
         0xEF,
         ATA_PROTOCOL_NO_DATA,
         XFER_NO_DATA,
         0,
         0x41,
         0x02,
         {"No Media", "Ready", "Error"}},
        {"unknown bits 1 and 0",
         PARALLEL_FIXED,
         0xEF,
         ATA_PROTOCOL_NO_DATA,
         XFER_NO_DATA,
         0,
         0x41,
         0x03,
         {"Unknown Error Bit 1", "Unknown Error Bit 0", "Ready", "Error"}},
        {"address mark",
         PARALLEL_FIXED,
         0x20,
         ATA_PROTOCOL_PIO,
         XFER_DATA_IN,
         0,
         0x41,
         0x11,
         {"ID Not Found", "Address Mark Not Found", "Ready", "Error"}},
        {"address mark needs IDNF",
         PARALLEL_FIXED,
         0x20,
         ATA_PROTOCOL_PIO,
         XFER_DATA_IN,
         0,
         0x41,
         0x01,
         {"Unknown Error Bit 0", "Ready", "Error"}},
        {"seek has no address mark",
         PARALLEL_FIXED,
         0x70,
         ATA_PROTOCOL_NO_DATA,
         XFER_NO_DATA,
         0,
         0x41,
         0x11,
         {"ID Not Found", "Unknown Error Bit 0", "Ready", "Error"}},
        {"stream time-out",
         PARALLEL_FIXED,
         0x2A,
         ATA_PROTOCOL_DMA,
         XFER_DATA_IN,
         0,
         0x41,
         0x01,
         {"Command Completion Time out (Streaming)", "Ready", "Error"}},
        {"error bits need ERR",
         PARALLEL_FIXED,
         0x20,
         ATA_PROTOCOL_PIO,
         XFER_DATA_IN,
         0,
         0x50,
         0xFF,
         {"Ready", "Seek Complete"}},
        {"stream error",
         PARALLEL_FIXED,
         0x2A,
         ATA_PROTOCOL_DMA,
         XFER_DATA_IN,
         0x40,
         0x21,
         0x00,
         {"Stream Error", "Error"}},
        {"stream without bit 6",
         PARALLEL_FIXED,
         0x2A,
         ATA_PROTOCOL_DMA,
         XFER_DATA_IN,
         0x00,
         0x21,
         0x00,
         {"Device Fault", "Error"}},
        {"configure stream is no stream I/O",
         PARALLEL_FIXED,
         0x51,
         ATA_PROTOCOL_NO_DATA,
         XFER_NO_DATA,
         0x40,
         0x20,
         0,
         {"Device Fault"}},
        {"DMA queued service", PARALLEL_FIXED, 0xC7, ATA_PROTOCOL_DMA_QUEUED, XFER_DATA_IN, 0, 0x90, 0, {"Service"}},
        {"FPDMA busy", PARALLEL_FIXED, 0x60, ATA_PROTOCOL_FPDMA, XFER_DATA_IN, 0, 0x80, 0, {}},
        {"busy", PARALLEL_FIXED, 0x20, ATA_PROTOCOL_PIO, XFER_DATA_IN, 0, 0x80, 0, {"Busy"}},
        {"deferred write error",
         PARALLEL_FIXED,
         0x3B,
         ATA_PROTOCOL_PIO,
         XFER_DATA_OUT,
         0,
         0x50,
         0,
         {"Ready", "Deferred Write Error"}},
        {"data request", PARALLEL_FIXED, 0x20, ATA_PROTOCOL_PIO, XFER_DATA_IN, 0, 0x08, 0, {"Data Request"}},
        {"corrected data", PARALLEL_FIXED, 0x25, ATA_PROTOCOL_DMA, XFER_DATA_IN, 0, 0x04, 0, {"Corrected Data"}},
        {"alignment error", PARALLEL_FIXED, 0x35, ATA_PROTOCOL_DMA, XFER_DATA_OUT, 0, 0x04, 0, {"Alignment Error"}},
        {"status bit 2 of verify",
         PARALLEL_FIXED,
         0x40,
         ATA_PROTOCOL_NO_DATA,
         XFER_NO_DATA,
         0,
         0x04,
         0,
         {"Unknown Status bit 2 (CORR or ALIGNMENT?)"}},
        {"status bit 2 of another command",
         PARALLEL_FIXED,
         0xEC,
         ATA_PROTOCOL_PIO,
         XFER_DATA_IN,
         0,
         0x04,
         0,
         {"Unknown Status bit 2 (CORR or ALIGNMENT?)"}},
        {"sense data available",
         SENSE_REPORTING,
         0xEC,
         ATA_PROTOCOL_PIO,
         XFER_DATA_IN,
         0,
         0x02,
         0,
         {"Sense Data Available"}},
        {"status bit 1 without sense reporting",
         PARALLEL_FIXED,
         0xEC,
         ATA_PROTOCOL_PIO,
         XFER_DATA_IN,
         0,
         0x02,
         0,
         {"Unknown Status bit 1"}},
    };
    // Left uninitialised on purpose of the loop: shape_Device must run before each dump, because
    // it fills the whole structure.
    tDevice device;
    for (const auto& row : rows)
    {
        shape_Device(&device, row.shape);
        // The record stays at the 28-bit default even for opcodes such as 25h or 60h. That affects
        // only the register lines, which bit_Lines drops.
        ataCommandRecord record = record_Of(row.command, row.protocol, row.direction);
        record.taskFile.feature = row.feature;
        record.returnedRegisters.status = row.status;
        record.returnedRegisters.error = row.error;
        const std::string out = stdout_Of([&] { print_Verbose_ATA_Command_Result_Information(&record, &device); });
        // Comparing whole vectors makes an unexpected name fail as surely as a missing or
        // misplaced one.
        EXPECT_EQ(row.lines, bit_Lines(out)) << row.label << "\n" << out;
    }
}

// ---- Command classes ----

TEST(AtaVerbosePrint, UserDataAndStreamingCommands)
{
    // E9h is left out because its answer depends on protocol and direction; it has its own table
    // below. The streaming reads and writes are not in this set either, so no opcode belongs to
    // both.
    const std::set<int> userData = {0x20, 0x21, 0x24, 0x25, 0x26, 0x29, 0x30, 0x31, 0x34, 0x35,
                                    0x36, 0x39, 0x3C, 0x3D, 0x3E, 0x40, 0x41, 0x42, 0x60, 0x61,
                                    0x70, 0xC4, 0xC5, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCE};
    // 51h counts as a streaming command here although it moves no stream data. The result dump
    // treats it differently: with feature bit 6 set, its status bit 5 is still "Device Fault".
    const std::set<int> streaming = {0x2A, 0x2B, 0x3A, 0x3B, 0x51};
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never reach 256.
    for (int opcode = 0; opcode < 256; ++opcode)
    {
        // All opcodes run with the no-data protocol, even reads and writes. Apart from E9h, the
        // expected answer therefore rests on the opcode alone.
        ataCommandRecord record = record_Of(static_cast<uint8_t>(opcode), ATA_PROTOCOL_NO_DATA, XFER_NO_DATA);
        if (opcode != 0xE9)
        {
            EXPECT_EQ(userData.count(opcode) == 1, is_User_Data_Access_Command(&record)) << std::hex << opcode;
        }
        EXPECT_EQ(streaming.count(opcode) == 1, is_Streaming_Command(&record)) << std::hex << opcode;
    }
    // WRITE SAME writes user data only in its PIO data-out form.
    const struct
    {
        eAtaProtocolKind protocol;
        eDataDirection direction;
        // True needs both conditions. The second row breaks only the direction, the third only the
        // protocol, and the last one both.
        bool userData;
    } writeSame[] = {
        {ATA_PROTOCOL_PIO, XFER_DATA_OUT, true},
        {ATA_PROTOCOL_PIO, XFER_DATA_IN, false},
        {ATA_PROTOCOL_DMA, XFER_DATA_OUT, false},
        {ATA_PROTOCOL_NO_DATA, XFER_NO_DATA, false},
    };
    for (const auto& row : writeSame)
    {
        ataCommandRecord record = record_Of(0xE9, row.protocol, row.direction);
        EXPECT_EQ(row.userData, is_User_Data_Access_Command(&record)) << row.protocol << "/" << row.direction;
    }
    // Null must answer false from both tests, so a caller gets a plain "no" and not an error code.
    EXPECT_FALSE(is_User_Data_Access_Command(nullptr));
    EXPECT_FALSE(is_Streaming_Command(nullptr));
}

// ---- Checksum ----

// 512 * blocks bytes of varied content, each block summing to `sums[i]`.
std::vector<uint8_t> blocks_Summing_To(const std::vector<uint8_t>& sums)
{
    // The last byte of each block is chosen to make the 8-bit sum of all 512 bytes come out as
    // requested. A requested sum of 0 therefore yields a block with a correct checksum, and
    // anything else a bad one.
    std::vector<uint8_t> data(512 * sums.size());
    for (size_t block = 0; block < sums.size(); ++block)
    {
        uint8_t sum = 0;
        for (size_t i = 0; i < 511; ++i)
        {
            // The block number enters the pattern, so neighbouring blocks differ: block 0 starts
            // with 1 and block 1 with 8. Code that reads the wrong block cannot pass by luck of
            // equal content.
            data[block * 512 + i] = static_cast<uint8_t>(i * 13 + block * 7 + 1);
            sum = static_cast<uint8_t>(sum + data[block * 512 + i]);
        }
        // The difference may be negative; the cast takes it modulo 256. With a running sum of F0h
        // and a wanted sum of 05h the byte becomes 15h, and F0h + 15h = 105h, which is 05h in
        // eight bits.
        data[block * 512 + 511] = static_cast<uint8_t>(sums[block] - sum);
    }
    return data;
}

// A separate 8-bit sum, so that the buffers can be checked without relying on the checksum
// functions under test.
uint8_t sum_Of(const uint8_t* data, size_t length)
{
    uint8_t sum = 0;
    for (size_t i = 0; i < length; ++i)
        sum = static_cast<uint8_t>(sum + data[i]);
    return sum;
}

TEST(AtaChecksum, SumOfTheFirst511Bytes)
{
    std::vector<uint8_t> block(512, 0xFF);
    // The expected value is 130305. Counting byte 511 too would give 130560, and an 8-bit sum
    // would give 1, so either mistake is caught.
    EXPECT_EQ(511u * 0xFF, calculate_ATA_Checksum(block.data())); // not reduced modulo 256, byte 511 left out
    block.assign(512, 0);
    // Only the first and last summed bytes and the excluded one are non-zero. The result 3 shows
    // that the range starts at 0 and ends at 510.
    block[0] = 1;
    block[510] = 2;
    block[511] = 0x77;
    EXPECT_EQ(3u, calculate_ATA_Checksum(block.data()));
    // The error code comes back through the same unsigned number as a sum, hence the cast.
    EXPECT_EQ(static_cast<uint32_t>(BAD_PARAMETER), calculate_ATA_Checksum(nullptr));
}

TEST(AtaChecksum, ValidityOfEveryCompleteBlock)
{
    const struct
    {
        const char* label;
        std::vector<uint8_t> sums; // one per block
        // Lengths are counted in whole blocks: 1023 bytes hold one, so the second block, which
        // sums to 9, is not looked at and the result is valid.
        uint32_t length;           // 0: all blocks
        bool valid;
        // A block index, not a byte offset. With sums 5, 0 and 7 it is 0, because the check
        // reports the first failure and not the last.
        uint32_t firstBad; // checked when not valid and a block failed
    } rows[] = {
        {"one good block", {0}, 0, true, 0},
        {"one bad block", {1}, 0, false, 0},
        {"second of two bad", {0, 0x80}, 0, false, 1},
        {"first of three bad stops there", {5, 0, 7}, 0, false, 0},
        {"three good", {0, 0, 0}, 0, true, 0},
        {"bad tail past the last whole block is ignored", {0, 9}, 1023, true, 0},
    };
    for (const auto& row : rows)
    {
        std::vector<uint8_t> data = blocks_Summing_To(row.sums);
        const uint32_t length = row.length != 0 ? row.length : static_cast<uint32_t>(data.size());
        // A marker that no row expects as a block index. If it survives, the function did not
        // write its output, which is the rule for valid data.
        uint32_t firstBad = 0xDEAD;
        EXPECT_EQ(row.valid, is_Checksum_Valid(data.data(), length, &firstBad)) << row.label;
        EXPECT_EQ(row.valid ? 0xDEADu : row.firstBad, firstBad) << row.label;
    }

    std::vector<uint8_t> zeros(512, 0);
    uint32_t firstBad = 0xDEAD;
    // The bytes are all zero and would sum to zero, so the refusal can only come from the length.
    // No block failed, so the index must keep its marker, as checked after the zero-length call.
    EXPECT_FALSE(is_Checksum_Valid(zeros.data(), 511, &firstBad)) << "no complete block";
    EXPECT_FALSE(is_Checksum_Valid(zeros.data(), 0, &firstBad));
    EXPECT_EQ(0xDEADu, firstBad);
    EXPECT_FALSE(is_Checksum_Valid(nullptr, 512, &firstBad));
    // The block itself would pass; the null output pointer alone makes the call return false.
    EXPECT_FALSE(is_Checksum_Valid(zeros.data(), 512, nullptr));
}

TEST(AtaChecksum, SetWritesByte511OfEachBlock)
{
    // Block 0 already has a correct checksum and block 1 is off by 42h. Setting the checksum must
    // work for both, whatever byte 511 held before.
    std::vector<uint8_t> data = blocks_Summing_To({0, 0x42});
    std::vector<uint8_t> expected = data;
    ASSERT_EQ(SUCCESS, set_ATA_Checksum_Into_Data_Buffer(data.data(), static_cast<uint32_t>(data.size())));
    for (size_t i = 0; i < data.size(); ++i)
    {
        // Only the last byte of each block may change. Those two are left out here and judged by
        // the sums below.
        if (i != 511 && i != 1023)
        {
            EXPECT_EQ(expected[i], data[i]) << "byte " << i;
        }
    }
    EXPECT_EQ(0, sum_Of(data.data(), 512));
    EXPECT_EQ(0, sum_Of(data.data() + 512, 512));
    uint32_t firstBad = 0;
    EXPECT_TRUE(is_Checksum_Valid(data.data(), 1024, &firstBad));

    std::vector<uint8_t> shortBuffer = blocks_Summing_To({0x42});
    const std::vector<uint8_t> before = shortBuffer;
    // The buffer has 512 bytes but 511 are announced. Its sum is 42h, so a checksum written anyway
    // would alter byte 511 and show up in the comparison. The call still reports success, whereas
    // is_Checksum_Valid returns false for the same length.
    EXPECT_EQ(SUCCESS, set_ATA_Checksum_Into_Data_Buffer(shortBuffer.data(), 511));
    EXPECT_EQ(before, shortBuffer) << "a length without a whole block changes nothing";
    EXPECT_EQ(BAD_PARAMETER, set_ATA_Checksum_Into_Data_Buffer(nullptr, 512));
}

TEST(AtaChecksum, IdentifyDataCarriesItsChecksum)
{
    std::vector<uint8_t> identify = sim_Build_Ata_Identify(SimAtaIdentity());
    // Must hold before the fixed indexes below are used, so the test stops here if the size is
    // wrong.
    ASSERT_EQ(512u, identify.size());
    EXPECT_EQ(0xA5, identify[510]) << "checksum signature";
    uint32_t firstBad = 0;
    EXPECT_TRUE(is_Checksum_Valid(identify.data(), 512, &firstBad));
    // Flipping one bit moves the sum by one, which is enough to break a sum of zero. Recalculating
    // byte 511 then makes the changed data valid again.
    identify[100] ^= 0x01;
    EXPECT_FALSE(is_Checksum_Valid(identify.data(), 512, &firstBad));
    ASSERT_EQ(SUCCESS, set_ATA_Checksum_Into_Data_Buffer(identify.data(), 512));
    EXPECT_TRUE(is_Checksum_Valid(identify.data(), 512, &firstBad));
}

// IDENTIFY DEVICE from a drive: the checksum is tested only when the A5h signature is present.
class AtaChecksumOnDrive : public AtaWrappersSimFixture
{
};

// Three drives differ only in their checksum setting. Data that does not sum to zero gives a
// warning when the signature is there and plain success when it is not.
TEST_F(AtaChecksumOnDrive, IdentifyChecksumFollowsItsSignature)
{
    using Checksum = SimAtaDriveConfig::Checksum;
    const struct
    {
        const char* label;
        Checksum checksum;
        eReturnValues expected;
        // Tells the two success rows apart: without the signature the data fails
        // is_Checksum_Valid, yet ata_Identify still returns SUCCESS.
        bool sumsToZero;
    } rows[] = {
        {"valid", Checksum::valid, SUCCESS, true},
        {"invalid", Checksum::invalid, WARN_INVALID_CHECKSUM, false},
        {"signature absent", Checksum::absent, SUCCESS, false},
    };
    for (const auto& row : rows)
    {
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        config.identifyChecksum = row.checksum;
        open_Drive(config);
        std::vector<uint8_t> identify(512);
        EXPECT_EQ(row.expected, ata_Identify(&device, identify.data(), 512)) << row.label;
        // Byte 510 holds the signature in the invalid case as well; there only the checksum is
        // wrong.
        EXPECT_EQ(row.checksum != Checksum::absent, identify[510] == 0xA5) << row.label;
        uint32_t firstBad = 0;
        EXPECT_EQ(row.sumsToZero, is_Checksum_Valid(identify.data(), 512, &firstBad)) << row.label;
        // The device record must match the caller's buffer in all rows, including the one that
        // returns the warning. A bad checksum does not keep the data from being used.
        EXPECT_EQ(0, memcmp(identify.data(), device.driveInfo.identifyData.ataIdentify, 512)) << row.label;
    }
}

// ---- CHS ----

struct Geometry
{
    uint16_t cylinders, heads, sectors;
};

// Default geometry in words 1, 3, 6; the current one in words 53-58 when given.
void set_Geometry(tDevice* device, Geometry defaults, const Geometry* current)
{
    // Without a current geometry, words 53 to 58 are left as they are, so a blank device ends up
    // with the default geometry only.
    set_Identify_Word(device, 1, defaults.cylinders);
    set_Identify_Word(device, 3, defaults.heads);
    set_Identify_Word(device, 6, defaults.sectors);
    if (current != nullptr)
    {
        // The cast comes first so that the product is computed in 32 bits unsigned. For 1000 x 16
        // x 63 it is 1008000, or F6180h, stored as 6180h in word 57 and 000Fh in word 58.
        const uint32_t capacity = static_cast<uint32_t>(current->cylinders) * current->heads * current->sectors;
        // Bit 0 is the one that marks the current geometry as valid here: the mode test below
        // changes this word to 0006h and expects the current data to be refused.
        set_Identify_Word(device, 53, 0x0007);
        set_Identify_Word(device, 54, current->cylinders);
        set_Identify_Word(device, 55, current->heads);
        set_Identify_Word(device, 56, current->sectors);
        set_Identify_Word(device, 57, static_cast<uint16_t>(capacity));
        set_Identify_Word(device, 58, static_cast<uint16_t>(capacity >> 16));
    }
}

TEST(AtaChs, ModeAndCurrentGeometryTests)
{
    auto device = blank_Device();
    EXPECT_FALSE(is_LBA_Mode_Supported(device.get()));
    EXPECT_FALSE(is_CHS_Mode_Supported(device.get()));
    EXPECT_FALSE(is_Current_CHS_Info_Valid(device.get()));
    // Bit 9 of word 49 is the LBA bit. It is set while the geometry words are still empty, so LBA
    // support does not depend on them.
    set_Identify_Word(device.get(), 49, 0x0200);
    EXPECT_TRUE(is_LBA_Mode_Supported(device.get()));

    const Geometry current = {1000, 16, 63};
    set_Geometry(device.get(), {1024, 16, 63}, &current);
    EXPECT_TRUE(is_CHS_Mode_Supported(device.get()));
    EXPECT_TRUE(is_Current_CHS_Info_Valid(device.get()));

    // Each row changes one word of a valid device. Clearing a default word (1, 3 or 6) loses both
    // answers, while clearing a current one leaves CHS support in place. Word 57 alone may be
    // zero, because word 58 still holds 000Fh and the capacity is not zero.
    const struct
    {
        size_t word;
        uint16_t value;
        bool chs;
        bool current;
    } breaks[] = {
        {1, 0, false, false}, {3, 0, false, false}, {6, 0, false, false}, {53, 0x0006, true, false},
        {54, 0, true, false}, {55, 0, true, false}, {56, 0, true, false}, {57, 0, true, true},
    };
    for (const auto& row : breaks)
    {
        // A fresh copy for each row keeps the changes from adding up and leaves the valid device
        // for the checks after the loop.
        auto copy = blank_Device();
        *copy = *device;
        set_Identify_Word(copy.get(), row.word, row.value);
        EXPECT_EQ(row.chs, is_CHS_Mode_Supported(copy.get())) << "word " << row.word;
        EXPECT_EQ(row.current, is_Current_CHS_Info_Valid(copy.get())) << "word " << row.word;
    }
    // With both capacity words at zero the current geometry is no longer accepted, even though
    // words 54 to 56 are intact.
    set_Identify_Word(device.get(), 57, 0);
    set_Identify_Word(device.get(), 58, 0);
    EXPECT_FALSE(is_Current_CHS_Info_Valid(device.get())) << "no current capacity";
    EXPECT_FALSE(is_LBA_Mode_Supported(nullptr));
    EXPECT_FALSE(is_CHS_Mode_Supported(nullptr));
    EXPECT_FALSE(is_Current_CHS_Info_Valid(nullptr));
}

TEST(AtaChs, LbaToChsConversions)
{
    const Geometry current = {1000, 16, 63}; // capacity 1008000
    // The head count differs from the current geometry, so the result shows which one was used. A
    // cylinder holds 16 x 63 = 1008 sectors by the current values and 15 x 63 = 945 by the default
    // ones; LBA 1008 would be cylinder 1, head 1, sector 1 by the latter.
    const Geometry defaults = {2000, 15, 63};
    const struct
    {
        const char* label;
        bool withCurrent;
        // Only the low 28 bits count: 10000000h + 1008 gives the same address as 1008.
        uint32_t lba;
        eReturnValues ret;
        uint16_t cylinder;
        uint8_t head;
        // Sectors count from 1, cylinders and heads from 0. LBA 1007999 is 999 x 1008 + 15 x 63 +
        // 62, hence cylinder 999, head 15, sector 63.
        uint8_t sector;
    } rows[] = {
        {"first sector", true, 0, SUCCESS, 0, 0, 1},
        {"second sector", true, 1, SUCCESS, 0, 0, 2},
        {"first of cylinder 1", true, 1008, SUCCESS, 1, 0, 1},
        {"last of a track", true, 62, SUCCESS, 0, 0, 63},
        {"next head", true, 63, SUCCESS, 0, 1, 1},
        {"last sector", true, 1007999, SUCCESS, 999, 15, 63},
        {"one past the end", true, 1008000, NOT_SUPPORTED, 1000, 0, 1},
        {"masked to 28 bits", true, 0x10000000u + 1008, SUCCESS, 1, 0, 1},
        {"default geometry", false, 945, SUCCESS, 1, 0, 1},
        {"default last sector", false, 2000u * 15 * 63 - 1, SUCCESS, 1999, 14, 63},
        {"default one past the end", false, 2000u * 15 * 63, NOT_SUPPORTED, 2000, 0, 1},
    };
    for (const auto& row : rows)
    {
        auto device = blank_Device();
        set_Geometry(device.get(), defaults, row.withCurrent ? &current : nullptr);
        // Start values that no row expects. They show that the outputs are written even when the
        // call returns NOT_SUPPORTED: one past the end gives 1000, 0, 1.
        uint16_t cylinder = 0xFFFF;
        uint8_t head = 0xFF;
        uint8_t sector = 0xFF;
        EXPECT_EQ(row.ret, convert_LBA_To_CHS(device.get(), row.lba, &cylinder, &head, &sector)) << row.label;
        EXPECT_EQ(row.cylinder, cylinder) << row.label;
        EXPECT_EQ(row.head, head) << row.label;
        EXPECT_EQ(row.sector, sector) << row.label;
    }
}

TEST(AtaChs, CylinderBeyond16BitsIsRefused)
{
    // A current capacity (words 57-58) above what 16-bit cylinders reach with one head and one
    // sector: LBA 65536 lies within it but needs cylinder 65536.
    auto device = blank_Device();
    const Geometry current = {65535, 1, 1};
    set_Geometry(device.get(), {65535, 1, 1}, &current);
    // Replaces the capacity of 65535 that set_Geometry stored. The two words now make 00020000h,
    // or 131072, so LBA 65536 passes a capacity check and only the cylinder range can refuse it.
    set_Identify_Word(device.get(), 57, 0x0000);
    set_Identify_Word(device.get(), 58, 0x0002);
    uint16_t cylinder = 0;
    uint8_t head = 0;
    uint8_t sector = 0;
    EXPECT_EQ(SUCCESS, convert_LBA_To_CHS(device.get(), 65535, &cylinder, &head, &sector));
    EXPECT_EQ(65535, cylinder);
    EXPECT_EQ(NOT_SUPPORTED, convert_LBA_To_CHS(device.get(), 65536, &cylinder, &head, &sector));
    // The call before left 65535 here, so 0 proves a write: 65536 cut to 16 bits is 0. Callers
    // must look at the return value before using the outputs.
    EXPECT_EQ(0, cylinder) << "written, truncated";
}

TEST(AtaChs, ChsToLbaConversions)
{
    const Geometry current = {1000, 16, 63};
    const struct
    {
        const char* label;
        bool withCurrent;
        uint16_t cylinder;
        uint8_t head;
        // Wider than the 8-bit sector that convert_LBA_To_CHS hands back. With 63 sectors per
        // track, 1 to 63 are valid; 0 and 64 are refused.
        uint16_t sector;
        eReturnValues ret;
        // Computed as (cylinder x heads + head) x sectors + sector - 1. Cylinder 2, head 3, sector
        // 4 gives (2 x 16 + 3) x 63 + 3 = 2208.
        uint32_t lba;
    } rows[] = {
        {"first sector", true, 0, 0, 1, SUCCESS, 0},
        {"cylinder 1", true, 1, 0, 1, SUCCESS, 1008},
        {"head and sector", true, 2, 3, 4, SUCCESS, (2u * 16 + 3) * 63 + 3},
        {"default geometry", false, 1, 0, 1, SUCCESS, 945},
        {"sector 0", true, 1, 0, 0, BAD_PARAMETER, 0xFFFFFFFFu},
        {"sector past the track", true, 1, 0, 64, BAD_PARAMETER, 0xFFFFFFFFu},
        {"head past the geometry", true, 1, 16, 1, BAD_PARAMETER, 0xFFFFFFFFu},
    };
    for (const auto& row : rows)
    {
        auto device = blank_Device();
        set_Geometry(device.get(), {2000, 15, 63}, row.withCurrent ? &current : nullptr);
        // Differs from all expected values, so a refused address is seen to overwrite it with
        // FFFFFFFFh instead of leaving it alone.
        uint32_t lba = 12345;
        EXPECT_EQ(row.ret, convert_CHS_To_LBA(device.get(), row.cylinder, row.head, row.sector, &lba)) << row.label;
        EXPECT_EQ(row.lba, lba) << row.label;
    }
}

TEST(AtaChs, RoundTripAndRefusals)
{
    auto device = blank_Device();
    const Geometry current = {1000, 16, 63};
    set_Geometry(device.get(), {1024, 16, 63}, &current);
    // 997 is prime and shares no factor with the 1008 sectors of a cylinder. The 1012 steps
    // therefore visit each head and sector pair at least once, spread over the whole capacity.
    for (uint32_t lba = 0; lba < 1008000; lba += 997)
    {
        uint16_t cylinder = 0;
        uint8_t head = 0;
        uint8_t sector = 0;
        // ASSERT and not EXPECT, because the values feed the conversion back and would mean
        // nothing after a failure.
        ASSERT_EQ(SUCCESS, convert_LBA_To_CHS(device.get(), lba, &cylinder, &head, &sector)) << lba;
        uint32_t back = 0;
        ASSERT_EQ(SUCCESS, convert_CHS_To_LBA(device.get(), cylinder, head, sector, &back)) << lba;
        EXPECT_EQ(lba, back);
    }

    uint16_t cylinder = 0;
    uint8_t head = 0;
    uint8_t sector = 0;
    // Checked further down to show that neither the null device nor the drive without CHS writes
    // the output. An address outside the geometry behaves differently and stores FFFFFFFFh.
    uint32_t lba = 7;
    EXPECT_EQ(BAD_PARAMETER, convert_CHS_To_LBA(device.get(), 0, 0, 1, nullptr));
    EXPECT_EQ(BAD_PARAMETER, convert_CHS_To_LBA(nullptr, 0, 0, 1, &lba));
    EXPECT_EQ(BAD_PARAMETER, convert_LBA_To_CHS(device.get(), 0, nullptr, &head, &sector));
    EXPECT_EQ(BAD_PARAMETER, convert_LBA_To_CHS(device.get(), 0, &cylinder, nullptr, &sector));
    EXPECT_EQ(BAD_PARAMETER, convert_LBA_To_CHS(device.get(), 0, &cylinder, &head, nullptr));
    EXPECT_EQ(BAD_PARAMETER, convert_LBA_To_CHS(nullptr, 0, &cylinder, &head, &sector));

    // An LBA-only drive: the arguments are fine but the geometry words are empty, so the answer is
    // NOT_SUPPORTED and not BAD_PARAMETER.
    auto noChs = blank_Device();
    set_Identify_Word(noChs.get(), 49, 0x0200);
    EXPECT_EQ(NOT_SUPPORTED, convert_CHS_To_LBA(noChs.get(), 0, 0, 1, &lba));
    EXPECT_EQ(7u, lba) << "untouched";
    EXPECT_EQ(NOT_SUPPORTED, convert_LBA_To_CHS(noChs.get(), 0, &cylinder, &head, &sector));
}

} // namespace
