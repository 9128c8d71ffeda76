// The ATA security state: IDENTIFY word decoding, the SAT protocol EFh page of a bridge, the
// security page of the IDENTIFY DEVICE data log, the derived SEC state, whether a drive offers
// protocol EFh, and the printers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ata_Security.h"
#include "ata_helper.h"
#include "ata_security_sim_fixture.h"
#include "blank_device_record.h"
#include "captured_output.h"

namespace
{
// ---------------------------------------------------------------- IDENTIFY words

struct Word128Case
{
    // Raw IDENTIFY word 128, followed by the flags expected from it: bit 0 supported, bit 1
    // enabled, bit 2 locked, bit 3 frozen, bit 4 attempts expired, bit 5 enhanced erase and bit 8
    // maximum master password capability.
    uint16_t word128;
    bool supported, enabled, locked, frozen, expired, enhanced, maximum;
    // Expected SEC number, derived from the enabled, locked and frozen flags. 0 stands for a
    // combination that matches no state.
    uint32_t state;
};

TEST(AtaSecurityIdentify, Word128GivesTheFlagsAndTheState)
{
    // For example, 0x0117 has bits 0, 1, 2, 4 and 8 set: supported, enabled, locked, expired and
    // maximum. Enabled and locked without frozen gives state 4. The last two rows must drop every
    // flag, and with no flags left the state comes out as 1.
    const std::vector<Word128Case> cases = {
        {0x0021, true, false, false, false, false, true, false, 1},
        {0x0029, true, false, false, true, false, true, false, 2},
        {0x0007, true, true, true, false, false, false, false, 4},
        {0x0003, true, true, false, false, false, false, false, 5},
        {0x000B, true, true, false, true, false, false, false, 6},
        {0x000F, true, true, true, true, false, false, false, 0}, // no state has all three
        {0x0117, true, true, true, false, true, false, true, 4},
        {0x0020, false, false, false, false, false, false, false, 1}, // bit 0 clear: not supported
        {0xFFFF, false, false, false, false, false, false, false, 1}, // not a valid word
    };
    for (const Word128Case& row : cases)
    {
        SCOPED_TRACE(row.word128);
        std::unique_ptr<tDevice> device = blank_Device();
        device->driveInfo.driveType = ATA_DRIVE;
        set_Identify_Word(device.get(), 128, row.word128);
        // Word 92 holds the master password identifier. It is filled in for every row, so the last
        // check shows that the identifier is taken over only when word 128 reports support.
        set_Identify_Word(device.get(), 92, 0x1234);
        ataSecurityStatus status = {};
        get_ATA_Security_Info(device.get(), &status, false);
        EXPECT_EQ(row.supported, status.securitySupported);
        EXPECT_EQ(row.enabled, status.securityEnabled);
        EXPECT_EQ(row.locked, status.securityLocked);
        EXPECT_EQ(row.frozen, status.securityFrozen);
        EXPECT_EQ(row.expired, status.securityCountExpired);
        EXPECT_EQ(row.enhanced, status.enhancedEraseSupported);
        EXPECT_EQ(row.maximum, status.masterPasswordCapability);
        EXPECT_EQ(row.state, status.ataSecurityState);
        EXPECT_EQ(row.supported ? 0x1234 : 0, status.masterPasswordIdentifier);
    }
}

struct EraseTimeCase
{
    uint16_t word;
    uint16_t minutes;
    bool extended;
};

TEST(AtaSecurityIdentify, EraseTimeWordsInBothFormats)
{
    // Bit 15 selects the extended format, whose low 15 bits count two-minute units: 0xFFFE gives
    // 0x7FFE * 2 = 0xFFFC minutes. The normal format uses the low byte alone, so 0x1F1E gives 0x1E
    // * 2 = 60. A normal count of 0xFF means more than 508 minutes and becomes 0xFFFF, while the
    // whole word 0xFFFF counts as not reported.
    const std::vector<EraseTimeCase> cases = {
        {0x801E, 60, true}, {0x001E, 60, false},    {0x00FF, 0xFFFF, false}, {0xFFFF, 0, false},
        {0x0000, 0, false}, {0xFFFE, 0xFFFC, true}, {0x1F1E, 60, false}, // bits 14:8 of the normal format do not count
    };
    for (const EraseTimeCase& row : cases)
    {
        SCOPED_TRACE(row.word);
        // Word 89 is the normal erase time and word 90 the enhanced one. Each device gets just one
        // of them, so bit 15 in either word alone must be enough to set extendedTimeFormat.
        for (size_t word : {89u, 90u})
        {
            std::unique_ptr<tDevice> device = blank_Device();
            device->driveInfo.driveType = ATA_DRIVE;
            set_Identify_Word(device.get(), 128, 0x0021);
            set_Identify_Word(device.get(), word, row.word);
            ataSecurityStatus status = {};
            get_ATA_Security_Info(device.get(), &status, false);
            EXPECT_EQ(row.minutes, word == 89 ? status.securityEraseTimeMinutes : status.enhancedEraseTimeMinutes);
            EXPECT_EQ(row.extended, status.extendedTimeFormat);
        }
    }
}

TEST(AtaSecurityIdentify, EncryptAllFromWord69WhenWords64To70AreValid)
{
    struct Row
    {
        uint16_t word53, word69;
        bool encryptAll;
    };
    // Bit 1 of word 53 declares words 64 to 70 valid, so 0x0004 makes the same word 69 count for
    // nothing. In word 69 both 0x1000 and 0x0010 must be set: the second and fourth rows each
    // leave one out and expect false.
    for (const Row& row : std::vector<Row>{
             {0x0002, 0x1010, true}, {0x0002, 0x1000, false}, {0x0004, 0x1010, false}, {0x0002, 0x0010, false}})
    {
        std::unique_ptr<tDevice> device = blank_Device();
        device->driveInfo.driveType = ATA_DRIVE;
        set_Identify_Word(device.get(), 53, row.word53);
        set_Identify_Word(device.get(), 69, row.word69);
        ataSecurityStatus status = {};
        get_ATA_Security_Info(device.get(), &status, false);
        EXPECT_EQ(row.encryptAll, status.encryptAll) << row.word53 << " " << row.word69;
        EXPECT_FALSE(status.securitySupported); // independent of word 128
    }
}

TEST(AtaSecurityIdentify, FieldsNoSourceReportsStayAsTheCallerSetThem)
{
    std::unique_ptr<tDevice> device = blank_Device();
    // Word 128 says supported and enabled, but for a drive type other than ATA the IDENTIFY data
    // must not be used.
    device->driveInfo.driveType = SCSI_DRIVE;
    set_Identify_Word(device.get(), 128, 0x0003);
    ataSecurityStatus status = {};
    // A nonzero value set beforehand distinguishes a field left alone from one cleared to zero.
    status.masterPasswordIdentifier = 7;
    get_ATA_Security_Info(device.get(), &status, false);
    EXPECT_FALSE(status.securitySupported);
    EXPECT_EQ(7, status.masterPasswordIdentifier);
    // The state is the exception to fields being left alone: it starts at 0 here and is still
    // derived from the flags, giving 1 when none is set.
    EXPECT_EQ(1u, status.ataSecurityState);
}

// ---------------------------------------------------------------- the simulated drive, both paths

class AtaSecurityState : public AtaSecuritySimFixture
{
  protected:
    // Reads the security state of the opened drive over the given path. Call open() first; changes
    // made to the simulated drive after that are picked up on both paths.
    ataSecurityStatus read(AtaSecurityPath path)
    {
        ataSecurityStatus status = {};
        if (path == AtaSecurityPath::native)
        {
            // The record's IDENTIFY data is what the native path reads; refresh it as a caller would.
            uint8_t identify[512] = {};
            EXPECT_EQ(SUCCESS, ata_Identify(&device, identify, sizeof(identify)));
        }
        // The last argument chooses the source: true reads the protocol EFh page through the
        // translator, false decodes the IDENTIFY data.
        get_ATA_Security_Info(&device, &status, path == AtaSecurityPath::bridge);
        return status;
    }
};

struct DriveStateCase
{
    const char* what;
    // Runs on the live simulated drive after it was opened, so the library has to notice a state
    // that differs from the one it saw while opening.
    void (*setup)(SimAtaDevice& ata);
    uint32_t state;
    bool enabled, locked, frozen;
};

// The second argument of set_User_Password decides between locked (SEC4) and unlocked (SEC5) with
// the same password enabled.
const std::vector<DriveStateCase> DRIVE_STATES = {
    {"SEC1", [](SimAtaDevice&) {}, 1, false, false, false},
    {"SEC2", [](SimAtaDevice& ata) { ata.freeze_Security(); }, 2, false, false, true},
    {"SEC4", [](SimAtaDevice& ata) { ata.set_User_Password(password_Bytes("pw"), true); }, 4, true, true, false},
    {"SEC5", [](SimAtaDevice& ata) { ata.set_User_Password(password_Bytes("pw"), false); }, 5, true, false, false},
    {"SEC6",
     [](SimAtaDevice& ata) {
         // Password first, then freeze: this is the order a real drive requires, because a frozen
         // one aborts password commands.
         ata.set_User_Password(password_Bytes("pw"), false);
         ata.freeze_Security();
     },
     6, true, false, true},
};

TEST_F(AtaSecurityState, BothPathsReadTheDrivesState)
{
    for (AtaSecurityPath path : {AtaSecurityPath::native, AtaSecurityPath::bridge})
        for (const DriveStateCase& row : DRIVE_STATES)
        {
            SCOPED_TRACE(std::string(path_Name(path)) + " " + row.what);
            // Each row opens a new machine, so a password or freeze from the previous row cannot
            // carry over. It has to precede the setup, since ata() reaches the drive through the
            // layer that open() creates.
            open(path);
            row.setup(ata());
            const ataSecurityStatus status = read(path);
            EXPECT_TRUE(status.securitySupported);
            EXPECT_TRUE(status.enhancedEraseSupported);
            EXPECT_EQ(row.state, status.ataSecurityState);
            EXPECT_EQ(row.enabled, status.securityEnabled);
            EXPECT_EQ(row.locked, status.securityLocked);
            EXPECT_EQ(row.frozen, status.securityFrozen);
            // 120 and 240 minutes are 60 and 120 two-minute units. Both fit the normal format
            // below its 0xFF limit, so the two paths must agree on them.
            EXPECT_EQ(120, status.securityEraseTimeMinutes);
            EXPECT_EQ(240, status.enhancedEraseTimeMinutes);
            EXPECT_EQ(0xFFFE, status.masterPasswordIdentifier);
        }
}

TEST_F(AtaSecurityState, TheBridgePathReadsTheEfhPage)
{
    open(AtaSecurityPath::bridge);
    // The two identifier bytes differ, so reading them in the wrong order would give 0x0201 and
    // fail the last check.
    ata().set_Master_Password(password_Bytes("master"), 0x0102);
    read(AtaSecurityPath::bridge);
    // Taken before the second read below. open() cleared the log, so exactly one command here
    // means that one status read costs one page read.
    const std::vector<SimCommandRecord> sent = security_Protocol_Commands(0xEF);
    ASSERT_EQ(1u, sent.size());
    // SECURITY PROTOCOL IN with protocol EFh in byte 1 and a zero protocol-specific field in bytes
    // 2 and 3. Bytes 6 to 9 hold the allocation length, big-endian: 0x10 is 16 bytes, because the
    // INC_512 bit in byte 4 is clear.
    EXPECT_EQ((std::vector<uint8_t>{0xA2, 0xEF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00}),
              sent[0].cdb);
    EXPECT_EQ(16u, sent[0].dxferLen);
    EXPECT_EQ(0x0102, read(AtaSecurityPath::bridge).masterPasswordIdentifier);
}

// The page carries the raw count of two-minute units: FFh is 510 minutes there, while the same
// IDENTIFY word reads as "more than 508 minutes" natively.
TEST_F(AtaSecurityState, TheEfhPageDoesNotMapTheLargestNormalTime)
{
    SimAtaDriveConfig config = security_Drive_Config();
    // 600 minutes would be 300 two-minute units, more than the 8-bit count of the normal format
    // can hold, so the drive reports FFh.
    config.securityEraseMinutes = 600;
    open(AtaSecurityPath::bridge, config);
    EXPECT_EQ(510, read(AtaSecurityPath::bridge).securityEraseTimeMinutes);
    EXPECT_FALSE(read(AtaSecurityPath::bridge).extendedTimeFormat);
    open(AtaSecurityPath::native, config);
    EXPECT_EQ(0xFFFF, read(AtaSecurityPath::native).securityEraseTimeMinutes);
}

TEST_F(AtaSecurityState, IdentifyLogSecurityPageGivesTheCapabilities)
{
    for (AtaSecurityPath path : {AtaSecurityPath::native, AtaSecurityPath::bridge})
    {
        SCOPED_TRACE(path_Name(path));
        SimAtaDriveConfig config = security_Drive_Config();
        config.encryptAll = true;
        config.restrictedSanitizeOverridesSecurity = true;
        open(path, config);
        ataSecurityStatus status = read(path);
        EXPECT_TRUE(status.encryptAll);
        EXPECT_TRUE(status.restrictedSanitizeOverridesSecurity);

        // Changing one setting and keeping the other shows that the two capabilities are read
        // independently.
        config.encryptAll = false;
        open(path, config);
        status = read(path);
        EXPECT_FALSE(status.encryptAll);
        EXPECT_TRUE(status.restrictedSanitizeOverridesSecurity);
    }
}

TEST_F(AtaSecurityState, WithoutTheSecurityPageEncryptAllStaysAsWord69Says)
{
    SimAtaDriveConfig config = security_Drive_Config();
    // Word 53 has bit 1 set and word 69 has both required bits, so IDENTIFY alone already reports
    // encryptAll.
    config.identifyWords = {{53, 0x0007}, {69, 0x1010}};
    config.restrictedSanitizeOverridesSecurity = true;
    open(AtaSecurityPath::native, config);
    std::vector<uint8_t> list(512, 0);
    list[0] = 0x01; // revision
    // Three entries follow in the list of supported pages: 00h, 01h and 02h. The security page,
    // 06h, is not among them, so restrictedSanitizeOverridesSecurity stays false although the
    // drive is configured with it.
    list[8] = 3;
    list[9] = 0x00;
    list[10] = 0x01;
    list[11] = 0x02;
    // Must come after open(), which builds a new drive.
    ata().set_Log_Page(0x30, 0x00, list);
    const ataSecurityStatus status = read(AtaSecurityPath::native);
    EXPECT_TRUE(status.encryptAll);
    EXPECT_FALSE(status.restrictedSanitizeOverridesSecurity);
}

TEST_F(AtaSecurityState, AFailedLogReadLeavesTheCapabilities)
{
    SimAtaDriveConfig config = security_Drive_Config();
    config.restrictedSanitizeOverridesSecurity = true;
    open(AtaSecurityPath::native, config);
    // Matches READ LOG EXT (2Fh) and READ LOG DMA EXT (47h), so retrying with the other command
    // cannot succeed. LBA low carries the log address 30h and LBA mid the page number 06h; reads
    // of other pages still work.
    ata().faults().add(SimAtaFault::when([](const SimAtaTaskFile& tf) {
                           return (tf.command == 0x2F || tf.command == 0x47) && tf.lba_Low() == 0x30 &&
                                  tf.lba_Mid() == 0x06;
                       }).abort());
    const ataSecurityStatus status = read(AtaSecurityPath::native);
    EXPECT_TRUE(status.securitySupported);
    EXPECT_FALSE(status.restrictedSanitizeOverridesSecurity);
}

TEST_F(AtaSecurityState, ADriveWithoutSecurity)
{
    SimAtaDriveConfig config = security_Drive_Config();
    config.security = false;
    for (AtaSecurityPath path : {AtaSecurityPath::native, AtaSecurityPath::bridge})
    {
        SCOPED_TRACE(path_Name(path));
        open(path, config);
        const ataSecurityStatus status = read(path);
        EXPECT_FALSE(status.securitySupported);
        // State 1 is also what a supporting drive without a password reports, so the state means
        // something only together with securitySupported.
        EXPECT_EQ(1u, status.ataSecurityState);
    }
}

// ---------------------------------------------------------------- protocol EFh offered?

TEST_F(AtaSecurityState, OnlyABridgeOffersProtocolEfh)
{
    open(AtaSecurityPath::native);
    EXPECT_FALSE(sat_ATA_Security_Protocol_Supported(&device));
    EXPECT_TRUE(sim->machine().log().sg_Io().empty()) << "libata is not asked at all";

    open(AtaSecurityPath::bridge);
    EXPECT_TRUE(sat_ATA_Security_Protocol_Supported(&device));
    // Protocol 00h returns the list of supported security protocols. One 512-byte query of that
    // list is what the check sends.
    const std::vector<SimCommandRecord> list = security_Protocol_Commands(0x00);
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(0xA2, list[0].opcode());
    EXPECT_EQ(512u, list[0].dxferLen);

    // A drive with TRUSTED commands has a protocol list of its own, here without EFh. The bridge
    // must still be recognised as offering EFh.
    SimAtaDriveConfig tcg = security_Drive_Config();
    tcg.trustedComputing = true;
    tcg.securityProtocols = {0x00, 0x01, 0x02};
    open(AtaSecurityPath::bridge, tcg);
    EXPECT_TRUE(sat_ATA_Security_Protocol_Supported(&device));
}

// A translator of its own that has no protocol EFh (a plain SATL on a SAS adapter).
TEST_F(AtaSecurityState, ASatlWithoutProtocolEfh)
{
    open(AtaSecurityPath::bridge);
    // Switched off in the live layer after opening, so the answer has to come from asking the
    // translator now.
    sat().config().ataSecurityProtocol = false;
    EXPECT_FALSE(sat_ATA_Security_Protocol_Supported(&device));
}

// libata answers protocol EFh with INVALID FIELD IN CDB for a drive with TRUSTED commands.
TEST_F(AtaSecurityState, LibataRefusesProtocolEfh)
{
    SimAtaDriveConfig config = security_Drive_Config();
    config.trustedComputing = true;
    open(AtaSecurityPath::native, config);
    ataSecurityStatus status = {};
    // Passing true goes straight to protocol EFh without checking first whether it is offered,
    // which is how the refusal gets provoked.
    get_ATA_Security_Info(&device, &status, true);
    EXPECT_FALSE(status.securitySupported);
    const std::vector<SimCommandRecord> sent = security_Protocol_Commands(0xEF);
    ASSERT_EQ(1u, sent.size());
    // Guards the indexing below: byte 12 is read from the sense data.
    ASSERT_GE(sent[0].sense.size(), 14u);
    // In fixed format sense data the low nibble of byte 2 is the sense key, 05h for ILLEGAL
    // REQUEST, and byte 12 is the additional sense code, 24h for INVALID FIELD IN CDB.
    EXPECT_EQ(0x05, sent[0].sense[2] & 0x0F);
    EXPECT_EQ(0x24, sent[0].sense[12]);
}

// ---------------------------------------------------------------- printers

ataSecurityStatus full_Record()
{
    // Fields not set below stay zero, which is why locked, frozen, attempts exceeded and the
    // sanitize override print as False.
    ataSecurityStatus status = {};
    status.securitySupported = true;
    status.securityEnabled = true;
    status.masterPasswordCapability = true;
    status.masterPasswordIdentifier = 0xFFFE;
    status.enhancedEraseSupported = true;
    // 0xFFFF prints as "more than" the largest time of the format. In the extended format that is
    // 65532 minutes: 45 days (64800), 12 hours (720) and 12 minutes.
    status.enhancedEraseTimeMinutes = 0xFFFF;
    status.securityEraseTimeMinutes = 90;
    status.extendedTimeFormat = true;
    status.encryptAll = true;
    status.ataSecurityState = 5;
    return status;
}

TEST(AtaSecurityPrint, TheWholeRecord)
{
    const ataSecurityStatus status = full_Record();
    EXPECT_EQ("\n====ATA Security Information====\n"
              "Security State: 5\n"
              "\tEnabled: True\n"
              "\tLocked: False\n"
              "\tFrozen: False\n"
              "\tPassword Attempts Exceeded: False\n"
              "Master Password Capability: Maximum\n"
              "Master Password Identifier: 65534 (may be set to manufacture master password)\n"
              "Enhanced Erase Time Estimate: > 45 days 12 hours 12 minutes \n"
              "Security Erase Time Estimate:  1 hour 30 minutes \n"
              "All user data is encrypted: True\n"
              "Restricted Sanitize Overrides ATA Security: False\n"
              "SAT security protocol supported: True\n",
              library_Output_Of([&] { print_ATA_Security_Info(&status, true); }));
}

TEST(AtaSecurityPrint, VariantLines)
{
    ataSecurityStatus status = full_Record();
    status.masterPasswordIdentifier = 0;
    // The enhanced time is still 0xFFFF from full_Record(), so this shows that the missing support
    // takes precedence over the stored time.
    status.enhancedEraseSupported = false;
    status.securityEraseTimeMinutes = 0;
    status.masterPasswordCapability = false;
    const std::string text = library_Output_Of([&] { print_ATA_Security_Info(&status, false); });
    EXPECT_NE(std::string::npos, text.find("Master Password Identifier: Not supported\n"));
    EXPECT_NE(std::string::npos, text.find("Master Password Capability: High\n"));
    EXPECT_NE(std::string::npos, text.find("Enhanced Erase Time Estimate: Not Supported\n"));
    EXPECT_NE(std::string::npos, text.find("Security Erase Time Estimate: Not reported\n"));
    EXPECT_NE(std::string::npos, text.find("SAT security protocol supported: False\n"));

    // The newline directly after the number in the expected text makes sure that an ordinary
    // identifier gets no remark about the manufacturer's password, unlike 0xFFFE.
    status.masterPasswordIdentifier = 3;
    EXPECT_NE(std::string::npos, library_Output_Of([&] {
                                     print_ATA_Security_Info(&status, false);
                                 }).find("Master Password Identifier: 3\n"));

    // Without support the output ends after one line. Comparing the whole text proves that even
    // the protocol line is left out, although true is passed for it.
    ataSecurityStatus none = {};
    EXPECT_EQ("\n====ATA Security Information====\nATA Security is not supported on this device.\n",
              library_Output_Of([&] { print_ATA_Security_Info(&none, true); }));
}

TEST(AtaSecurityPrint, EraseTimes)
{
    struct Row
    {
        uint16_t minutes;
        bool extended;
        const char* text;
    };
    // The same 0xFFFF gives a different limit in each format: in the normal one it is 508 minutes,
    // or 8 hours 28 minutes. 1441 is 1440 + 1, so it prints one day and one minute, with the zero
    // hours skipped and both units in the singular.
    for (const Row& row : std::vector<Row>{{0, false, "Not reported\n"},
                                           {0xFFFF, true, "> 45 days 12 hours 12 minutes \n"},
                                           {0xFFFF, false, "> 8 hours 28 minutes \n"},
                                           {2, false, " 2 minutes \n"},
                                           {1441, true, " 1 day 1 minute \n"}})
        EXPECT_EQ(row.text, library_Output_Of([&] { print_ATA_Security_Erase_Time(row.minutes, row.extended); }));
}
} // namespace
