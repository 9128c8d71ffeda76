// The merges of a bridged drive's two views: the ATA record with the bridge's SCSI view, and
// the NVMe record of a drive behind a USB bridge with the SCSI view.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "drive_info.h"

namespace
{
// Builds two records that describe one drive, merges them, and compares the result field by field
// with the view that should have won. AtaBridgeViews and NvmeBridgeViews fill their inputs with
// values that differ between the two sides, so an expected number also shows which side it came
// from. A test may change some inputs after construction, then passes the output first, the SCSI
// view second and the drive's own record third. The lists of the merged record are turned into
// string vectors, so one comparison covers count, order and text. Each views object is local to
// its test or block, so changes do not carry over.
std::vector<std::string> names(const char (*entries)[MAX_FEATURE_LENGTH], uint8_t count)
{
    return std::vector<std::string>(entries, entries + count);
}

// Reads just the first specificationCount entries, so whatever lies in the array behind the count
// does not take part in a comparison. Each counted entry must be a terminated string.
std::vector<std::string> specifications_Of(const sasSataDeviceInformation& info)
{
    return std::vector<std::string>(info.specificationsSupported,
                                    info.specificationsSupported + info.specificationCount);
}

// Numbers the entries from 0, so "SPC-" with 5 gives SPC-0 to SPC-4, and a merged list shows the
// source and the place of every entry. The list helper gets the address of the record's own count,
// so a second call goes on behind the first. The temporary string lives until the helper returns,
// which keeps its c_str() pointer good for the call.
void add_Specs(sasSataDeviceInformation& info, const char* prefix, unsigned count)
{
    for (unsigned i = 0; i < count; ++i)
        add_Specification_To_Supported_List(info.specificationsSupported, &info.specificationCount,
                                            (prefix + std::to_string(i)).c_str());
}

// What a USB-to-SATA bridge presents of a 2 TB disk, and what the disk tells of itself.
struct AtaBridgeViews
{
    // Both records start zeroed: the list helper needs a count of 0 to begin with, and fields not
    // set below count as not given by that side.
    sasSataDeviceInformation scsi = {};
    sasSataDeviceInformation ata = {};
    AtaBridgeViews()
    {
        strcpy(scsi.vendorID, "VORNAKE");
        strcpy(scsi.modelNumber, "Expansion Desk");
        strcpy(scsi.serialNumber, "NA8F0001");
        strcpy(scsi.firmwareRevision, "0915");
        // The same capacity as the drive's in larger sectors: 488378646 * 4096 and 3907029168 *
        // 512 are both 2000398934016 bytes. The two maxLBA values differ by a factor of 8 in
        // sector count, so maxLBA and sector size must be taken from the same view.
        scsi.maxLBA = 488378645; // 4096-byte sectors as the bridge shows them
        scsi.logicalSectorSize = 4096;
        scsi.physicalSectorSize = 4096;
        scsi.rotationRate = 1;
        scsi.formFactor = 2;
        scsi.worldWideNameSupported = true;
        scsi.worldWideName = 0x5000C500AAAAAAAAULL;
        scsi.smartStatus = 2;
        add_Specs(scsi, "SPC-", 5);

        // This model fills 40 characters, far more than the bridge's 14, so a merge that copies
        // the short name over the long one without clearing the rest leaves traces.
        strcpy(ata.modelNumber, "DREVSIM SATA DISK WITH A MODEL OF 40 CHR");
        strcpy(ata.serialNumber, "SIMSATA0001SIMSATA01");
        strcpy(ata.firmwareRevision, "SIM10001");
        ata.maxLBA = 3907029167;
        ata.logicalSectorSize = 512;
        ata.physicalSectorSize = 4096;
        ata.rotationRate = 7200;
        ata.smartStatus = 0;
        ata.temperature.currentValid = true;
        ata.temperature.current = 31;
        ata.powerOnMinutes = 6000;
        ata.powerOnMinutesValid = true;
        add_Feature_To_Supported_List(ata.featuresSupported, &ata.featureCount, "SMART [Enabled]");
        add_Specs(ata, "ACS-", 3);
    }
};
} // namespace

TEST(DriveInfoBridge, AtaIdentityAndGeometryFromTheScsiView)
{
    AtaBridgeViews views;
    sasSataDeviceInformation merged;
    // Starts the output with nonzero bytes, so a field or text tail that the merge fails to write
    // shows up instead of passing as zero.
    memset(&merged, 0x5A, sizeof(merged));
    generate_External_Drive_Information(&merged, &views.scsi, &views.ata);

    EXPECT_STREQ("VORNAKE", merged.vendorID);
    EXPECT_STREQ("Expansion Desk", merged.modelNumber); // nothing of the 40-character model behind it
    // The string comparison above ends at the first terminator, so the bytes behind it are checked
    // one by one up to the end of the field.
    for (size_t i = strlen("Expansion Desk"); i < sizeof(merged.modelNumber); ++i)
        EXPECT_EQ('\0', merged.modelNumber[i]) << i;
    EXPECT_STREQ("NA8F0001", merged.serialNumber);
    EXPECT_STREQ("0915", merged.firmwareRevision);
    EXPECT_EQ(488378645u, merged.maxLBA);
    EXPECT_EQ(4096u, merged.logicalSectorSize);
    EXPECT_EQ(7200, merged.rotationRate); // the drive's own rate wins over the bridge's 1
    EXPECT_EQ(2, merged.formFactor);      // taken where the drive gave none
    EXPECT_TRUE(merged.worldWideNameSupported);
    EXPECT_EQ(0x5000C500AAAAAAAAULL, merged.worldWideName);
    // Health stays the drive's.
    EXPECT_EQ(0, merged.smartStatus);
    EXPECT_EQ(31, merged.temperature.current);
    EXPECT_EQ(6000u, merged.powerOnMinutes);
    EXPECT_EQ(std::vector<std::string>{"SMART [Enabled]"}, names(merged.featuresSupported, merged.featureCount));
    // The drive's entries come first and the bridge's follow, each group in its own order: 3 + 5 =
    // 8.
    EXPECT_EQ((std::vector<std::string>{"ACS-0", "ACS-1", "ACS-2", "SPC-0", "SPC-1", "SPC-2", "SPC-3", "SPC-4"}),
              specifications_Of(merged));
}

TEST(DriveInfoBridge, AtaRulesThatDependOnTheDrive)
{
    // The first members after the name are inputs set on the ATA record, the rest are what the
    // merged record must hold.
    struct Case
    {
        const char* name;
        uint16_t ataRotation;
        bool ataWwn;
        unsigned ataSpecs;
        uint16_t rotation;
        uint64_t wwn;
        uint8_t specifications;
        std::string lastSpecification;
    };
    // The rows cover both sides of each rule. A rate of 0 lets the bridge's 1 through while 5400
    // keeps it out, and the bridge's WWN is used where the drive has none. With 38 drive entries
    // the list of 40 has room for SPC-0 and SPC-1, and with 40 it ends at the drive's own ACS-39.
    const std::vector<Case> cases = {
        {"drive without rate or WWN", 0, false, 3, 1, 0x5000C500AAAAAAAAULL, 8, "SPC-4"},
        {"drive with its own WWN", 5400, true, 3, 5400, 0x5000CCA012345678ULL, 8, "SPC-4"},
        {"38 specifications leave room for 2", 7200, false, 38, 7200, 0x5000C500AAAAAAAAULL, 40, "SPC-1"},
        {"a full list takes none", 7200, false, 40, 7200, 0x5000C500AAAAAAAAULL, 40, "ACS-39"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        AtaBridgeViews views;
        views.ata.rotationRate = c.ataRotation;
        views.ata.worldWideNameSupported = c.ataWwn;
        views.ata.worldWideName = c.ataWwn ? 0x5000CCA012345678ULL : 0;
        // Drops the three entries that the constructor added, since the list is read through its
        // count. Without this the row with 38 would ask for 41 entries and leave no room for the
        // bridge's two.
        views.ata.specificationCount = 0;
        add_Specs(views.ata, "ACS-", c.ataSpecs);
        sasSataDeviceInformation merged = {};
        generate_External_Drive_Information(&merged, &views.scsi, &views.ata);
        EXPECT_EQ(c.rotation, merged.rotationRate);
        EXPECT_EQ(c.wwn, merged.worldWideName);
        EXPECT_EQ(c.specifications, merged.specificationCount);
        // The last entry tells where the list was cut off, which the count alone would not. back()
        // needs a list that is not empty; every row gives the drive at least three entries.
        EXPECT_EQ(c.lastSpecification, specifications_Of(merged).back());
    }
}

namespace
{
// A USB-to-NVMe bridge's SCSI view and the NVMe drive behind it.
struct NvmeBridgeViews
{
    sasSataDeviceInformation scsi = {};
    nvmeDeviceInformation nvme = {};
    NvmeBridgeViews()
    {
        strcpy(scsi.modelNumber, "USB NVMe Bridge");
        scsi.maxLBA = 1953525167;
        scsi.logicalSectorSize = 512;
        // The bridge's hours, temperature, health status and percentage all differ from the
        // drive's values below, so the tests can tell a replaced value from one that was kept.
        scsi.powerOnMinutes = 11;
        scsi.powerOnMinutesValid = true;
        scsi.temperature.current = 99;
        scsi.temperature.currentValid = true;
        scsi.smartStatus = 2;
        scsi.percentageUsed = -1.0;
        add_Feature_To_Supported_List(scsi.featuresSupported, &scsi.featureCount, "UNMAP");
        add_Specification_To_Supported_List(scsi.specificationsSupported, &scsi.specificationCount, "SPC-4");

        nvme.versionMajor = 1;
        nvme.versionMinor = 4;
        nvme.volatileWriteCachePresent = true;
        nvme.volatileWriteCacheEnabled = true;
        nvme.longSelfTestMinutes = 14;
        nvme.lastSelfTest.valid = true;
        nvme.lastSelfTest.testCode = 2;
        nvme.lastSelfTest.errorLBA = SELF_TEST_NO_ERROR_LBA;
        nvme.lastSelfTest.powerOnHours = 99;
        nvme.health.valid = true;
        nvme.health.smartStatus = 0;
        nvme.health.compositeTemperatureK = 300;
        nvme.health.percentageUsed = 4;
        nvme.health.dataUnitsWrittenD = 1000.0;
        nvme.health.dataUnitsReadD = 2000.0;
        // One and a half hours, so a conversion that cut the hours to a whole number before
        // multiplying would give 60 minutes instead of 90.
        nvme.health.powerOnHoursD = 1.5;
        nvme.logicalBlockSize = 512;
        nvme.namespaceValid = true;
        add_Feature_To_Supported_List(nvme.controllerFeatures, &nvme.controllerFeatureCount, "Firmware Update");
        add_Feature_To_Supported_List(nvme.controllerFeatures, &nvme.controllerFeatureCount, "Format NVM");
        add_Feature_To_Supported_List(nvme.namespaceFeatures, &nvme.namespaceFeatureCount, "Thin Provisioning");
    }
};
} // namespace

TEST(DriveInfoBridge, NvmeHealthAndFeaturesOverTheScsiView)
{
    NvmeBridgeViews views;
    sasSataDeviceInformation merged;
    memset(&merged, 0x5A, sizeof(merged));
    generate_External_NVMe_Drive_Information(&merged, &views.scsi, &views.nvme);

    EXPECT_STREQ("USB NVMe Bridge", merged.modelNumber);
    EXPECT_EQ(1953525167u, merged.maxLBA);
    EXPECT_TRUE(merged.powerOnMinutesValid);
    EXPECT_EQ(90u, merged.powerOnMinutes);
    EXPECT_EQ(27, merged.temperature.current); // 300 K
    // A data unit stands for 1000 * 512 bytes, so 1000 units are 512000000 bytes, and divided by
    // the 512-byte block that makes 1000000 sectors. The 2000 units read double both numbers.
    EXPECT_EQ(512000000u, merged.bytesWritten);
    EXPECT_EQ(1000000u, merged.logicalSectorsWritten);
    EXPECT_EQ(1024000000u, merged.bytesRead);
    EXPECT_EQ(2000000u, merged.logicalSectorsRead);
    EXPECT_EQ(4.0, merged.percentageUsed);
    EXPECT_EQ(0, merged.smartStatus);
    EXPECT_TRUE(merged.lastSelfTest.valid);
    EXPECT_EQ(2, merged.lastSelfTest.testCode);
    EXPECT_EQ(99u, merged.lastSelfTest.powerOnHours);
    EXPECT_EQ(14u, merged.longSelfTestMinutes);
    EXPECT_TRUE(merged.writeCacheSupported && merged.writeCacheEnabled);
    EXPECT_EQ((std::vector<std::string>{"SPC-4", "NVMe 1.4.0"}), specifications_Of(merged));
    // The bridge's feature stays in front, followed by the controller's features and then the
    // namespace's.
    EXPECT_EQ((std::vector<std::string>{"UNMAP", "Firmware Update", "Format NVM", "Thin Provisioning"}),
              names(merged.featuresSupported, merged.featureCount));
    EXPECT_TRUE(merged.firmwareDownload.supported && merged.firmwareDownload.deferred);
}

TEST(DriveInfoBridge, NvmeRulesThatDependOnTheDrive)
{
    {
        SCOPED_TRACE("health log not read");
        NvmeBridgeViews views;
        views.nvme.health.valid = false;
        // Version 0.0 stands for a controller that reports no version, and the merged list then
        // ends with a text in place of a number.
        views.nvme.versionMajor = views.nvme.versionMinor = 0;
        sasSataDeviceInformation merged = {};
        generate_External_NVMe_Drive_Information(&merged, &views.scsi, &views.nvme);
        // Without a valid health log the bridge's 11 minutes, 99 degrees, status 2 and -1.0
        // percent stay in place, while bytesWritten, which the bridge did not give, stays 0.
        EXPECT_EQ(11u, merged.powerOnMinutes);
        EXPECT_EQ(99, merged.temperature.current);
        EXPECT_EQ(2, merged.smartStatus);
        EXPECT_EQ(-1.0, merged.percentageUsed);
        EXPECT_EQ(0u, merged.bytesWritten);
        EXPECT_TRUE(merged.lastSelfTest.valid); // still the drive's
        EXPECT_EQ(14u, merged.longSelfTestMinutes);
        EXPECT_EQ("NVMe 1.1 or older", specifications_Of(merged).back());
    }
    {
        SCOPED_TRACE("no block size: bytes but no sectors");
        NvmeBridgeViews views;
        // Bytes follow from the data units alone, but the sector counts need a division by the
        // block size, so with 0 they must stay 0.
        views.nvme.logicalBlockSize = 0;
        sasSataDeviceInformation merged = {};
        generate_External_NVMe_Drive_Information(&merged, &views.scsi, &views.nvme);
        EXPECT_EQ(512000000u, merged.bytesWritten);
        EXPECT_EQ(0u, merged.logicalSectorsWritten);
        EXPECT_EQ(0u, merged.logicalSectorsRead);
    }
    {
        SCOPED_TRACE("below 273 K, the bridge's cache, no namespace");
        NvmeBridgeViews views;
        views.nvme.health.compositeTemperatureK = 263;
        views.scsi.writeCacheSupported = true; // the bridge's answer stands
        views.nvme.namespaceValid = false;
        sasSataDeviceInformation merged = {};
        generate_External_NVMe_Drive_Information(&merged, &views.scsi, &views.nvme);
        // 263 - 273 = -10, so the temperature has to be worked out and stored as a signed value.
        EXPECT_EQ(-10, merged.temperature.current);
        EXPECT_TRUE(merged.writeCacheSupported);
        // The drive has its cache on, yet the bridge's pair is kept whole: supported, but not
        // enabled.
        EXPECT_FALSE(merged.writeCacheEnabled);
        // UNMAP and the two controller features make 3; "Thin Provisioning" belongs to the
        // namespace, which is not valid here.
        EXPECT_EQ(3, merged.featureCount);
    }
    {
        SCOPED_TRACE("a full feature list takes none");
        NvmeBridgeViews views;
        // The loop ends only because the list helper accepts the same text again. If it refused
        // duplicates, the count would stand still and the test would hang.
        while (views.scsi.featureCount < MAX_FEATURES)
            add_Feature_To_Supported_List(views.scsi.featuresSupported, &views.scsi.featureCount, "X");
        sasSataDeviceInformation merged = {};
        generate_External_NVMe_Drive_Information(&merged, &views.scsi, &views.nvme);
        EXPECT_EQ(MAX_FEATURES, merged.featureCount);
        // With no room for "Firmware Update" in the list, the firmware download flags are expected
        // to stay clear too.
        EXPECT_FALSE(merged.firmwareDownload.supported);
    }
}

TEST(DriveInfoBridge, NullArgumentsLeaveTheOutputAlone)
{
    AtaBridgeViews ata;
    NvmeBridgeViews nvme;
    sasSataDeviceInformation out;
    memset(&out, 0x77, sizeof(out));
    const sasSataDeviceInformation before = out;
    // For both merges each of the three pointers is null in turn. The calls with a null output
    // have nothing to compare; they only have to return.
    generate_External_Drive_Information(&out, nullptr, &ata.ata);
    generate_External_Drive_Information(&out, &ata.scsi, nullptr);
    generate_External_Drive_Information(nullptr, &ata.scsi, &ata.ata);
    generate_External_NVMe_Drive_Information(&out, nullptr, &nvme.nvme);
    generate_External_NVMe_Drive_Information(&out, &nvme.scsi, nullptr);
    generate_External_NVMe_Drive_Information(nullptr, &nvme.scsi, &nvme.nvme);
    EXPECT_EQ(0, memcmp(&before, &out, sizeof(out)));
}
