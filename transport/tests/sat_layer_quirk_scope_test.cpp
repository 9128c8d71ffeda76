// The quirks a SAT layer's name brings (ATA Information page, vendor identification) hold only for
// an ATA drive behind it: a unit that names a known layer but answers no ATA PASS-THROUGH (a
// plain SCSI disk such as scsi_debug, which names "linux   ") is identified as a SCSI drive with
// the passthrough hacks it had before the page was read.
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

#include "captured_stdout.h"
#include "cmds.h"
#include "common_public.h"
#include "sg_helper.h"
#include "sim_machine.h"
#include "sim_sas_sata_drive.h"
#include "virtual_clock.h"

namespace
{
// The fields a layer's row sets.
struct LayerQuirks
{
    bool setByAdapterIds, rw6, rw10, rw12, rw16, noLogPages, noModeSubpages, noReportOpcodes, reportAllOpcodes,
        securityProtocol, checkCondition, forceDma;
    uint32_t maxTransferLength;
    uint32_t maxAtaTransferLength;

    bool operator==(const LayerQuirks& other) const
    {
        return setByAdapterIds == other.setByAdapterIds && rw6 == other.rw6 && rw10 == other.rw10 &&
               rw12 == other.rw12 && rw16 == other.rw16 && noLogPages == other.noLogPages &&
               noModeSubpages == other.noModeSubpages && noReportOpcodes == other.noReportOpcodes &&
               reportAllOpcodes == other.reportAllOpcodes && securityProtocol == other.securityProtocol &&
               checkCondition == other.checkCondition && forceDma == other.forceDma &&
               maxTransferLength == other.maxTransferLength && maxAtaTransferLength == other.maxAtaTransferLength;
    }
};

void PrintTo(const LayerQuirks& q, std::ostream* out)
{
    *out << "{ids " << q.setByAdapterIds << " rw6 " << q.rw6 << " rw10 " << q.rw10 << " rw12 " << q.rw12 << " rw16 "
         << q.rw16 << " NLP " << q.noLogPages << " NMSP " << q.noModeSubpages << " NRSUPOP " << q.noReportOpcodes
         << " REPALLOP " << q.reportAllOpcodes << " SECPROT " << q.securityProtocol << " CHK " << q.checkCondition
         << " FDMA " << q.forceDma << " MXFER " << q.maxTransferLength << " MPTXFER " << q.maxAtaTransferLength << "}";
}

LayerQuirks quirks_Of(const tPassthroughHacks& hacks)
{
    const tScsiHacks& s = hacks.scsiHacks;
    const tAtaHacks& a = hacks.ataHacks;
    return {hacks.hacksSetByAdapterIds,
            s.rw6,
            s.rw10,
            s.rw12,
            s.rw16,
            s.noLogPages,
            s.noModeSubpages,
            s.noReportOpcodes,
            s.reportAllOpcodes,
            s.securityProtocol,
            a.checkConditionSupported,
            a.forceDmaProtocol,
            s.maxTransferLength,
            a.maxAtaTransferLength};
}

// Each known layer and the hacks an ATA drive behind it gets on this HBA (which sets none of its
// own): rw10, rw16 and CHK always, the rest by the layer.
struct LayerRow
{
    const char* vendor;
    LayerQuirks ata;
};

const LayerRow LAYERS[] = {
    //           ids   rw6   rw10  rw12   rw16  NLP    NMSP   NRSUP  REPALL SECPRT CHK   FDMA   MXFER    MPTXFER
    {"PMCS    ", {true, true, true, true, true, false, true, true, false, false, true, true, 65024, 0}},
    {"LSI     ", {true, true, true, true, true, false, false, true, false, true, true, false, 1052160, 1052160}},
    {"linux   ", {true, true, true, false, true, true, false, false, true, true, true, false, 2097152, 2097152}},
};

// A SATA drive's SCSI face on a SAS HBA, its ATA Information page naming `vendor`: behind a SAT
// layer that carries ATA PASS-THROUGH, or a plain SCSI disk that refuses it as an unknown opcode.
void add_Unit(SimMachine& machine, const char* vendor, bool passThrough)
{
    const SimAtaDriveConfig ata = sim_Ata_Drive_Config();
    if (passThrough)
    {
        sim_Add_Sas_Sata_Drive(machine, SimNodes(), ata, vendor);
        return;
    }
    SimScsiDiskConfig face = sim_Sat_Scsi_Config(ata);
    face.satVendor = vendor;
    machine.add_Sas_Disk(SimNodes(), face);
}

struct Identified
{
    eReturnValues result = UNKNOWN;
    eDeviceKind driveType = UNKNOWN_DRIVE;
    ePassthroughMethod passthroughType = PASSTHROUGH_NONE;
    LayerQuirks quirks = {};
    std::string satVendor;
    std::string log;
    bool ataTried = false;
};

Identified identify_Unit(const char* vendor, bool passThrough, uint64_t depth)
{
    ScopedSimMachine sim;
    add_Unit(sim.machine(), vendor, passThrough);
    tDevice device = tDevice();
    Identified out;
    EXPECT_EQ(SUCCESS, get_Version_Block(&device.versionBlock));
    device.deviceScanFlags = depth;
    stdout_Of([&] { out.result = get_Device("/dev/sg0", &device); });
    const tDriveInfo& info = device.driveInfo;
    out.driveType = info.driveType;
    out.passthroughType = info.passthroughHacks.passthroughType;
    out.quirks = quirks_Of(info.passthroughHacks);
    out.satVendor = info.bridgeChildInfo.satVendorId;
    out.log = sim->log().text();
    for (const SimCommandRecord& io : sim->log().sg_Io())
        out.ataTried = out.ataTried || io.opcode() == 0x85 || io.opcode() == 0xA1;
    close_Device(&device);
    return out;
}

class SatLayerQuirkScope : public ::testing::Test
{
  protected:
    ScopedVirtualClock clock;
};
} // namespace

TEST_F(SatLayerQuirkScope, QuirksHoldOnlyForAnAtaDriveBehindTheLayer)
{
    struct Depth
    {
        const char* what;
        uint64_t flags;
    };
    // Full discovery reads the page in its VPD walk, reduced discovery in its own SAT check.
    const Depth depths[] = {{"full", 0}, {"reduced", DEVICE_SCAN_DEPTH_REDUCED}};
    for (const Depth& depth : depths)
    {
        // A unit naming no known layer has the hacks the identification gives without one.
        const Identified plainAta = identify_Unit("OTHERSAT", true, depth.flags);
        const Identified plainScsi = identify_Unit("OTHERSAT", false, depth.flags);
        ASSERT_EQ(ATA_DRIVE, plainAta.driveType) << plainAta.log;
        ASSERT_EQ(SCSI_DRIVE, plainScsi.driveType) << plainScsi.log;
        EXPECT_EQ(LayerQuirks(), plainAta.quirks);
        for (const LayerRow& row : LAYERS)
        {
            for (const bool passThrough : {true, false})
            {
                SCOPED_TRACE(std::string(depth.what) + " discovery, layer '" + row.vendor + "', " +
                             (passThrough ? "ATA PASS-THROUGH answered" : "no ATA PASS-THROUGH"));
                const Identified got = identify_Unit(row.vendor, passThrough, depth.flags);
                EXPECT_EQ(SUCCESS, got.result);
                EXPECT_EQ(row.vendor, got.satVendor) << got.log;
                EXPECT_TRUE(got.ataTried) << got.log;
                EXPECT_EQ(ATA_PASSTHROUGH_SAT, got.passthroughType);
                if (passThrough)
                {
                    EXPECT_EQ(ATA_DRIVE, got.driveType) << got.log;
                    EXPECT_EQ(row.ata, got.quirks);
                }
                else
                {
                    EXPECT_EQ(SCSI_DRIVE, got.driveType) << got.log;
                    EXPECT_EQ(plainScsi.quirks, got.quirks);
                }
            }
        }
    }
}
