// A SATA and a SAS drive behind the simulated CSMI driver, opened by handle and identified.
#include "csmi_sim_fixture.h"

namespace
{
class CsmiOpenTest : public CsmiSimFixture
{
};

TEST_F(CsmiOpenTest, SataAndSasDrivesOpenAndIdentify)
{
    add_Sata();
    add_Sas();
    CsmiDevice sata;
    ASSERT_EQ(SUCCESS, open("csmi:0:0:0:0:/dev/csmi0", sata)) << [&] {
        std::string t;
        for (const SimCsmiRecord& r : hba.records())
            t += r.text() + "\n";
        return t;
    }();
    EXPECT_EQ(ATA_DRIVE, sata.driveInfo.driveType);
    EXPECT_STREQ("DREVSIM CSMI SATA", sata.driveInfo.modelNumber);
    EXPECT_STREQ("CSMISATA0001", sata.driveInfo.serialNumber);
    CsmiDevice sas;
    ASSERT_EQ(SUCCESS, open("csmi:0:1:1:0:/dev/csmi0", sas));
    EXPECT_EQ(SCSI_DRIVE, sas.driveInfo.driveType);
    EXPECT_STREQ("ST4000NM0023", sas.driveInfo.modelNumber);
}
} // namespace
