// The erase-method list against drive configurations on the simulated machine: entries, ranks,
// notes, classes, the TCG reverts and the sort, and the overwrite estimate.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ata_helper.h"
#include "erase_sim_fixture.h"
#include "operations.h"
#include "sim_tcg_drives.h"

namespace
{
// Opens simulated drives with chosen features and compares the erase methods the library lists for
// them, entry by entry and in order, with a table. Each table row carries a lambda that opens its
// drive through the fixture; list() then fetches the entries, with or without the TCG reverts, and
// matches() compares them. Opening a drive replaces the previous machine and stamps its medium as
// old data, so a row starts fresh and a stray write shows. The last two tests cover the overwrite
// estimate and the printed list.
struct Expected
{
    int32_t code;
    // A smaller rank means a faster method.
    uint8_t rank;
    // In the printed list 3 appears as Purge and 1 as Clear.
    int32_t eraseClass;
    const char* note; // null: no note
};

const char* const STOP = "Cannot be stopped, even with a power cycle.";
const char* const PASSWORD = "Requires setting device password. Password cleared upon success.";
const char* const BIOS = "Use the password set in the BIOS/UEFI or disable it from BIOS/UEFI.";
const char* const HOST_ABORT = "Host may abort erase with disc access.";
// The values are code, rank, class and note. These constants serve rows where a method has its
// usual rank and note; code 4 has none, because its rank moves between 5, 10 and 12 with the
// drive's erase times.
const Expected OVERWRITE = {1, 13, 1, nullptr};
const Expected WRITE_SAME = {2, 9, 1, HOST_ABORT};
const Expected SECURITY = {3, 11, 1, PASSWORD};
const Expected CRYPTO = {5, 0, 3, STOP};
const Expected BLOCK = {6, 1, 3, STOP};
const Expected SANITIZE_OVERWRITE = {7, 7, 3, STOP};

class EraseMethods : public EraseSimFixture
{
  public:
    std::vector<supportedEraseMethod> list(bool tcg, uint32_t* minutes = nullptr)
    {
        // Starts zero-filled and has room for the longest list. The entries past the last method
        // must come back as FFh, so matches() can tell that the library filled them itself.
        std::vector<supportedEraseMethod> entries(MAX_SUPPORTED_ERASE_METHODS);
        const eReturnValues result = tcg ? get_Supported_Erase_Methods_With_TCG(&device, entries.data(), minutes)
                                         : get_Supported_Erase_Methods(&device, entries.data(), minutes);
        EXPECT_EQ(SUCCESS, result);
        return entries;
    }
    // What a new opening would read after the drive's state changed.
    void refresh_Identify()
    {
        // The identify data in device was read at opening, before the row set a password. Without
        // this reread it would still describe a drive with no password.
        ASSERT_EQ(SUCCESS, ata_Identify(&device, device.driveInfo.identifyData.ataIdentify, 512));
    }
    // Kept in the fixture so that it outlives the lambda that creates it.
    std::shared_ptr<SimTcgTper> tper;
};

::testing::AssertionResult matches(const std::vector<supportedEraseMethod>& entries,
                                   const std::vector<Expected>& expected)
{
    // Walks the full-size list rather than the expected one, so that a surplus method is noticed
    // too.
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const supportedEraseMethod& entry = entries[i];
        if (i >= expected.size())
        {
            // Compares the raw bytes of the whole struct. With three methods expected, the entries
            // from index 3 on must be FFh throughout.
            const std::vector<uint8_t> ff(sizeof(entry), 0xFF);
            if (memcmp(&entry, ff.data(), sizeof(entry)) != 0)
                return ::testing::AssertionFailure()
                       << "entry " << i << " (code " << entry.eraseMethodCode << ") should be empty, every byte FFh";
            continue;
        }
        const Expected& want = expected[i];
        if (entry.eraseMethodCode != want.code || entry.speedRank != want.rank || entry.eraseClass != want.eraseClass)
            return ::testing::AssertionFailure() << "entry " << i << ": code " << entry.eraseMethodCode << " rank "
                                                 << int(entry.speedRank) << " class " << entry.eraseClass << ", wanted "
                                                 << want.code << "/" << int(want.rank) << "/" << want.eraseClass;
        // The valid flag must agree with whether a note is wanted. The text of an entry without
        // the flag is not read, neither here nor in the message.
        if (entry.warningValid != (want.note != nullptr) ||
            (want.note != nullptr && std::string(entry.warning) != want.note))
            return ::testing::AssertionFailure()
                   << "entry " << i << " note \"" << (entry.warningValid ? entry.warning : "(none)") << "\"";
    }
    return ::testing::AssertionSuccess();
}

TEST_F(EraseMethods, DriveConfigurationsAgainstTheirEntries)
{
    struct Row
    {
        const char* what;
        std::function<void(EraseMethods&)> open;
        std::vector<Expected> expected;
    };
    const Row rows[] = {
        {"ATA drive with nothing but overwrite",
         [](EraseMethods& t) {
             SimAtaDriveConfig config = erase_Ata_Config();
             // Takes away the three optional features, which leaves plain overwrite.
             config.sanitize = config.security = config.sctWriteSame = false;
             t.open_Ata(config);
         },
         {OVERWRITE}},
        {"ATA drive with everything, enhanced erase as long as the normal one",
         [](EraseMethods& t) { t.open_Ata(); },
         {CRYPTO, BLOCK, SANITIZE_OVERWRITE, WRITE_SAME, {4, 10, 3, PASSWORD}, SECURITY, OVERWRITE}},
        {"ATA enhanced erase of 2 minutes",
         [](EraseMethods& t) {
             SimAtaDriveConfig config = erase_Ata_Config();
             config.sanitize = false;
             // The normal erase of this drive takes 120 minutes. At 2 minutes the enhanced erase
             // gets rank 5 and moves ahead of WRITE SAME with rank 9; at equal length, in the row
             // above, it had rank 10.
             config.enhancedEraseMinutes = 2;
             t.open_Ata(config);
         },
         {{4, 5, 3, PASSWORD}, WRITE_SAME, SECURITY, OVERWRITE}},
        {"ATA enhanced erase longer than the normal one",
         [](EraseMethods& t) {
             SimAtaDriveConfig config = erase_Ata_Config();
             config.sanitize = false;
             // Longer than the normal 120 minutes, so the enhanced erase gets rank 12 and falls
             // behind the normal security erase with rank 11.
             config.enhancedEraseMinutes = 240;
             t.open_Ata(config);
             t.ata().set_User_Password(std::vector<uint8_t>(32, 'u'), false);
             t.refresh_Identify();
         },
         {WRITE_SAME, SECURITY, {4, 12, 3, PASSWORD}, OVERWRITE}},
        {"ATA with a user password, enhanced erase not longer",
         [](EraseMethods& t) {
             SimAtaDriveConfig config = erase_Ata_Config();
             config.sanitize = false;
             t.open_Ata(config);
             // The password must be set after the opening, because the simulated drive does not
             // exist before it. The identify data is then read again so that the host side sees
             // the change.
             t.ata().set_User_Password(std::vector<uint8_t>(32, 'u'), false);
             t.refresh_Identify();
         },
         {WRITE_SAME, {4, 10, 3, BIOS}, SECURITY, OVERWRITE}},
        {"SAS hard disk with FORMAT UNIT, write after crypto erase",
         [](EraseMethods& t) {
             SimScsiDiskConfig config = erase_Sas_Config();
             config.formatUnit = true;
             SimScsiSecurityConfig security;
             // The value 2 adds "required" to the crypto erase note, after the sentence about not
             // being stoppable.
             security.writeAfterCryptoErase = 2;
             t.open_Secure_Scsi(config, security);
         },
         {{5, 0, 3, "Cannot be stopped, even with a power cycle. Write after crypto erase required."},
          BLOCK,
          SANITIZE_OVERWRITE,
          {11, 8, 1, "If interupted, must be restarted from the beginning."},
          WRITE_SAME,
          OVERWRITE}},
        {"SAS SSD with FORMAT UNIT, formatted with PI",
         [](EraseMethods& t) {
             SimScsiDiskConfig config = erase_Sas_Config();
             config.formatUnit = true;
             // A rotation rate of 1 marks a medium that does not rotate. FORMAT UNIT then gets
             // rank 2 instead of the hard disk's 8 and comes well before WRITE SAME.
             config.rotationRate = 1;
             // Together with the write-after values 1 and 3 below, formatting with protection
             // information leads to the "may require" notes, which stand in place of the STOP
             // text.
             config.protectionType = 1;
             SimScsiSecurityConfig security;
             security.writeAfterCryptoErase = 1;
             security.writeAfterBlockErase = 3;
             security.sanitizeOverwrite = false;
             t.open_Secure_Scsi(config, security);
         },
         {{5, 0, 3, "PI formatting may require write after crypto erase."},
          {6, 1, 3, "PI formatting may require write after block erase."},
          {11, 2, 1, "If interrupted, must be restarted from the beginning."},
          WRITE_SAME,
          OVERWRITE}},
        {"SAS disk without sanitize, format or write same",
         [](EraseMethods& t) {
             SimScsiDiskConfig config = erase_Sas_Config();
             // WRITE SAME(10) and WRITE SAME(16). Sanitize is already absent, since open_Scsi adds
             // a plain disk.
             config.unsupportedOpcodes = {0x41, 0x93};
             t.open_Scsi(config);
         },
         {OVERWRITE}},
        {"NVMe SSD with crypto format",
         [](EraseMethods& t) { t.open_Nvme(); },
         {CRYPTO, BLOCK, {13, 0, 2, nullptr}, {12, 1, 1, nullptr}, {7, 7, 3, STOP}, OVERWRITE}},
        {"NVMe SSD with format but no crypto erase, no sanitize",
         [](EraseMethods& t) {
             SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
             // Without the crypto erase capability, format code 13 disappears and code 12 stays.
             config.fna = 0;
             // Removes the three sanitize entries, codes 5, 6 and 7.
             config.sanicap = 0;
             t.open_Nvme(config);
         },
         {{12, 1, 1, nullptr}, OVERWRITE}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        row.open(*this);
        // The general list is compared in the order the library fills it, which need not follow
        // the rank: the NVMe drive with crypto format gives ranks 0, 1, 0, 1, 7, 13.
        EXPECT_TRUE(matches(list(false), row.expected));
        // Holds because open_Node stamped every block before the listing; a single rewritten block
        // would fail here.
        EXPECT_TRUE(untouched()) << "listing erases nothing";
    }
}

TEST_F(EraseMethods, TcgRevertsAndTheSort)
{
    struct Row
    {
        const char* what;
        std::function<void(EraseMethods&)> open;
        std::vector<Expected> expected;
    };
    const Row rows[] = {
        {"SATA drive without TCG keeps the general list, sorted",
         [](EraseMethods& t) { t.open_Ata(); },
         {CRYPTO, BLOCK, SANITIZE_OVERWRITE, WRITE_SAME, {4, 10, 3, PASSWORD}, SECURITY, OVERWRITE}},
        {"Opal SATA SSD",
         [](EraseMethods& t) {
             // An Opal drive adds two reverts, code 10 with rank 4 and code 9 with rank 6, which
             // needs the PSID. The sort has to place them between block erase (1) and security
             // erase (11).
             t.tper = std::make_shared<SimTcgTper>(sim_Tcg_Opal_Config("PSID0123"));
             SimAtaDriveConfig config = sim_Ata_Ssd_Config();
             config.identity.maxLba = 999999;
             config.sanitizeOverwrite = false;
             config.securityEnhancedErase = false;
             config.sctWriteSame = false;
             t.open_Ata(sim_Tcg_Ata_Config(t.tper, config));
         },
         {CRYPTO, BLOCK, {10, 4, 3, nullptr}, {9, 6, 3, "Requires PSID from drive label"}, SECURITY, OVERWRITE}},
        {"Opal SAS SSD that needs a write after a crypto erase",
         [](EraseMethods& t) {
             t.tper = std::make_shared<SimTcgTper>(sim_Tcg_Opal_Config("PSID0123"));
             SimScsiDiskConfig config = erase_Sas_Config();
             config.rotationRate = 1;
             SimScsiSecurityConfig security;
             security.tcg = t.tper;
             // The need for a write carries over to both reverts, although sanitize crypto erase
             // is switched off in the next line. It is the whole note of code 10 and follows the
             // PSID sentence in that of code 9.
             security.writeAfterCryptoErase = 2;
             security.sanitizeOverwrite = security.sanitizeBlockErase = security.sanitizeCrypto = false;
             t.open_Secure_Scsi(config, security);
         },
         {{10, 4, 3, "Write after crypto erase required."},
          {9, 6, 3, "Requires PSID from drive label. Write after crypto erase required."},
          WRITE_SAME,
          OVERWRITE}},
        {"Enterprise SAS disk of the maker",
         [](EraseMethods& t) {
             // An Enterprise drive offers the PSID revert but no code 10.
             t.tper = std::make_shared<SimTcgTper>(sim_Tcg_Enterprise_Config("PSID0123"));
             SimScsiDiskConfig config = erase_Sas_Config();
             // This row and the next differ in the vendor string alone, so it decides whether the
             // PSID revert is listed.
             config.vendor = "VORNAKE";
             SimScsiSecurityConfig security;
             security.tcg = t.tper;
             security.sanitizeOverwrite = security.sanitizeBlockErase = security.sanitizeCrypto = false;
             t.open_Secure_Scsi(config, security);
         },
         {{9, 6, 3, "Requires PSID from drive label"}, WRITE_SAME, OVERWRITE}},
        {"Enterprise SAS disk of another maker",
         [](EraseMethods& t) {
             t.tper = std::make_shared<SimTcgTper>(sim_Tcg_Enterprise_Config("PSID0123"));
             SimScsiSecurityConfig security;
             security.tcg = t.tper;
             security.sanitizeOverwrite = security.sanitizeBlockErase = security.sanitizeCrypto = false;
             t.open_Secure_Scsi(erase_Sas_Config(), security);
         },
         {WRITE_SAME, OVERWRITE}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        row.open(*this);
        EXPECT_TRUE(matches(list(true), row.expected));
    }
}

TEST_F(EraseMethods, OverwriteMinutes)
{
    struct Row
    {
        const char* what;
        std::function<void(EraseMethods&)> open;
        uint32_t minutes;
    };
    const Row rows[] = {
        {"ATA normal security erase time", [](EraseMethods& t) { t.open_Ata(); }, 120},
        {"ATA, the self-test is longer",
         [](EraseMethods& t) {
             SimAtaDriveConfig config = erase_Ata_Config();
             // The self-test of 300 minutes exceeds the 120 of the security erase, and the longer
             // time is the estimate.
             config.extendedPollingMinutes = 300;
             t.open_Ata(config);
         },
         300},
        {"NVMe self-test time", [](EraseMethods& t) { t.open_Nvme(); }, 10},
        {"SAS hard disk by its capacity",
         [](EraseMethods& t) {
             SimScsiDiskConfig config = sim_Sas_Disk_Config();
             config.maxLba = 1953525167;
             // Takes the self-test time out of play, so that the estimate must come from the
             // capacity. maxLba is the last address, so the disk has 1953525168 blocks.
             config.extendedSelfTestSeconds = 0;
             t.open_Scsi(config);
         },
         105},
        {"SAS SSD by its capacity",
         [](EraseMethods& t) {
             SimScsiDiskConfig config = sim_Sas_Disk_Config();
             config.maxLba = 1953525167;
             config.extendedSelfTestSeconds = 0;
             // The same capacity on a medium that does not rotate: 35 minutes, a third of the hard
             // disk's 105.
             config.rotationRate = 1;
             t.open_Scsi(config);
         },
         35},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        row.open(*this);
        // A value that no row expects, so an estimate that is never written fails the comparison.
        uint32_t minutes = 7;
        list(false, &minutes);
        EXPECT_EQ(row.minutes, minutes);
    }
}

TEST_F(EraseMethods, NullListAndThePrintedList)
{
    open_Nvme();
    uint32_t minutes = 7;
    EXPECT_EQ(BAD_PARAMETER, get_Supported_Erase_Methods(&device, nullptr, &minutes));
    // The refused call must leave the caller's estimate alone.
    EXPECT_EQ(7u, minutes);
    // Fetches a valid list and estimate, which the printer takes as input.
    std::vector<supportedEraseMethod> entries = list(false, &minutes);
    const std::string out =
        library_Output_Of([&] { print_Supported_Erase_Methods(&device, entries.data(), &minutes); });
    EXPECT_NE(std::string::npos, out.find("Erase Methods supported by this drive (listed fastest to slowest):\n"));
    EXPECT_NE(std::string::npos, out.find(" 1 Sanitize Crypto Erase          (Purge)\n\tNOTE: " + std::string(STOP)));
    // Number 6 because the NVMe drive lists six methods, overwrite last. The blank line right
    // after it shows that a method without a note prints no NOTE line.
    EXPECT_NE(std::string::npos, out.find(" 6 Overwrite Erase                (Clear)\n\n"));
    EXPECT_NE(std::string::npos, out.find("The minimum time to overwrite erase this drive is approximately:\n\t"));
    EXPECT_NE(std::string::npos, out.find("Cryptographic erase completes in seconds.\n"));
    EXPECT_NE(std::string::npos, out.find("Blockerase should also complete in under a minute.\n"));
    // The list came from the call without TCG, so no revert may be printed.
    EXPECT_EQ(std::string::npos, out.find("Revert"));
}
} // namespace
