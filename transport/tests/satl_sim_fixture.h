#pragma once
// A SATA drive behind the simulated CSMI driver, reached through the software SCSI-to-ATA
// translator: the record is opened by its "csmi:" handle, so its ATA commands go down the CSMI
// STP pass-through to the simulated ATA device. What the translator sent is read back from the
// ATA device's own command log and from the driver's STP records.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ata_identify.h"
#include "common_public.h"
#include "linux/sg_helper_internal.h"
#include "satl/satl_helper.h"
#include "csmi_helper.h"
#include "scsi_helper.h"
#include "sim_csmi_controller.h"
#include "sim_machine.h"
#include "virtual_clock.h"

// Every ATA command record that reached the CSMI layer, for tests that look at the record itself.
inline std::vector<ataCommandRecord>& satl_Test_Records()
{
    static std::vector<ataCommandRecord> records;
    return records;
}

// The CSMI issue-IO routine, with a note of each ATA command record it is handed.
inline eReturnValues satl_Test_Issue_Io(scsiIoContext* ctx)
{
    if (ctx->ataCommand != nullptr)
    {
        satl_Test_Records().push_back(*ctx->ataCommand);
    }
    return send_CSMI_IO(ctx);
}

// The translator's answer to one SCSI command.
struct SatlAnswer
{
    eReturnValues result = UNKNOWN;
    std::vector<uint8_t> sense = std::vector<uint8_t>(252, 0);
    std::vector<uint8_t> data;
    uint8_t key() const
    {
        return sense[0] == 0x72 ? static_cast<uint8_t>(sense[1] & 0x0F) : static_cast<uint8_t>(sense[2] & 0x0F);
    }
    uint8_t asc() const { return sense[0] == 0x72 ? sense[2] : sense[12]; }
    uint8_t ascq() const { return sense[0] == 0x72 ? sense[3] : sense[13]; }
    // The sense-key-specific bytes (fixed format bytes 15-17, or the 02h descriptor's 4-6).
    std::vector<uint8_t> sks() const
    {
        if (sense[0] == 0x72)
            return {sense[12], sense[13], sense[14]};
        return {sense[15], sense[16], sense[17]};
    }
};

inline SimAtaDriveConfig satl_Drive_Config()
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.maxLba = 0x3FFFF; // a small medium: whole-medium passes stay short
    return config;
}

class SatlSimFixture : public ::testing::Test
{
  protected:
    void SetUp() override { open_Drive(satl_Drive_Config()); }
    void TearDown() override { close_Drive(); }

    // The drive on phy 0 of a CSMI SATA RAID controller, opened by its handle (which identifies
    // it); without `identify` the record is left as an open without identification leaves it.
    void open_Drive(const SimAtaDriveConfig& config, bool identify = true)
    {
        close_Drive();
        sim = std::make_unique<ScopedSimMachine>();
        csmi = &add_Sim_Csmi_Controller(sim->machine(), sim_Csmi_Controller_Config());
        ata = &csmi->add_Sata_Drive(sim_Csmi_Phy(0, 0, 0x4433221100000001ULL), config);
        device = tDevice();
        ASSERT_EQ(SUCCESS, get_Version_Block(&device.versionBlock));
        device.verbosity = VERBOSITY_QUIET;
        ASSERT_EQ(SUCCESS, get_CSMI_RAID_Device("csmi:0:0:0:0:/dev/csmi0", &device));
        ASSERT_EQ(ATA_DRIVE, device.driveInfo.driveType);
        ASSERT_EQ(&send_CSMI_IO, device.issueIo);
        device.issueIo = satl_Test_Issue_Io;
        if (!identify)
        {
            tDriveInfo unidentified = {};
            unidentified.driveType = ATA_DRIVE;
            unidentified.interfaceType = RAID_INTERFACE;
            unidentified.passthroughHacks.passthroughType = ATA_PASSTHROUGH_SAT;
            device.driveInfo = unidentified;
        }
        clear_Logs();
    }

    // The same drive on an AHCI port behind a SAT layer with descriptor sense, identified, for
    // the translator's paths that a drive on a local port takes (interface type IDE).
    void open_Sat_Drive(const SimAtaDriveConfig& config)
    {
        close_Drive();
        sim = std::make_unique<ScopedSimMachine>();
        SimSatConfig satConfig;
        satConfig.sense = SimSatSense::descriptor;
        SimSataDrive added = sim->machine().add_Sata_Ahci_Ata_Disk(SimNodes(), config, satConfig);
        ata = &added.ata;
        device = tDevice();
        ASSERT_EQ(SUCCESS, get_Version_Block(&device.versionBlock));
        device.deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
        ASSERT_EQ(SUCCESS, get_Device("/dev/sg0", &device));
        device.driveInfo.driveType = ATA_DRIVE;
        device.driveInfo.interfaceType = IDE_INTERFACE;
        device.driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_SAT;
        device.verbosity = VERBOSITY_QUIET;
        ASSERT_EQ(SUCCESS, fill_In_ATA_Drive_Info(&device));
        clear_Logs();
    }

    void close_Drive()
    {
        if (sim)
        {
            if (csmi != nullptr)
                close_CSMI_RAID_Device(&device);
            else
                close_Device(&device);
            sim.reset();
        }
        csmi = nullptr;
        ata = nullptr;
    }

    void clear_Logs()
    {
        satl_Test_Records().clear();
        sim->machine().log().clear();
        ata->clear_Commands();
        if (csmi != nullptr)
            csmi->clear_Records();
    }

    // The STP pass-through requests the driver received since the logs were cleared.
    std::vector<SimCsmiRecord> stp_Sent() { return csmi->records(SimCsmi::STP_PASSTHRU); }
    // The data-out bytes of the first STP request carrying this ATA command.
    std::vector<uint8_t> stp_Data_Out_Of(uint8_t command)
    {
        for (const SimCsmiRecord& record : stp_Sent())
            if (record.taskFile.command == command)
                return record.dataOut;
        return {};
    }

    // Translates the CDB with a data buffer of dataSize bytes (holding `out` for data-out).
    SatlAnswer run(const std::vector<uint8_t>& cdb, uint32_t dataSize = 0, const std::vector<uint8_t>& out = {},
                   eDataDirection direction = XFER_NO_DATA)
    {
        SatlAnswer answer;
        answer.data.assign(dataSize, 0);
        std::copy(out.begin(), out.begin() + std::min<size_t>(out.size(), dataSize), answer.data.begin());
        scsiIoContext ctx = {};
        ctx.device = &device;
        std::copy(cdb.begin(), cdb.end(), ctx.cdb);
        ctx.cdbLength = static_cast<uint8_t>(cdb.size());
        ctx.direction = direction != XFER_NO_DATA ? direction : (out.empty() ? XFER_DATA_IN : XFER_DATA_OUT);
        if (dataSize == 0)
            ctx.direction = XFER_NO_DATA;
        ctx.dataBuffer = dataSize != 0 ? answer.data.data() : nullptr;
        ctx.dataSize = dataSize;
        ctx.senseBuffer = answer.sense.data();
        ctx.senseSize = static_cast<uint32_t>(answer.sense.size());
        ctx.timeoutSeconds = 15;
        answer.result = translate_SCSI_Command(&device, &ctx);
        return answer;
    }
    SatlAnswer run_Out(const std::vector<uint8_t>& cdb, const std::vector<uint8_t>& out)
    {
        return run(cdb, static_cast<uint32_t>(out.size()), out, XFER_DATA_OUT);
    }

    // The ATA commands the drive ran since the logs were cleared.
    std::vector<SimAtaExecuted> ata_Sent() { return ata->commands(); }
    std::vector<uint8_t> ata_Opcodes()
    {
        std::vector<uint8_t> codes;
        for (const SimAtaExecuted& done : ata_Sent())
            codes.push_back(done.taskFile.command);
        return codes;
    }
    std::string ata_Text()
    {
        std::string text;
        for (const SimAtaExecuted& done : ata_Sent())
            text += done.text() + "\n";
        return text;
    }

    ScopedVirtualClock clock;
    std::unique_ptr<ScopedSimMachine> sim;
    SimCsmiController* csmi = nullptr;
    SimAtaDevice* ata = nullptr;
    tDevice device = tDevice();
};

// GOOD: sense key, ASC and ASCQ zero. Each macro evaluates its answer once.
#define EXPECT_SATL_GOOD(answer)                                                                                       \
    do                                                                                                                 \
    {                                                                                                                  \
        const SatlAnswer& good_ = (answer);                                                                            \
        EXPECT_EQ(0, good_.key() | good_.asc() | good_.ascq())                                                         \
            << "sense " << std::hex << int(good_.key()) << "/" << int(good_.asc()) << "/" << int(good_.ascq());        \
    } while (0)

// The sense triple.
#define EXPECT_SATL_SENSE(answer, k, a, q)                                                                             \
    do                                                                                                                 \
    {                                                                                                                  \
        const SatlAnswer& sense_ = (answer);                                                                           \
        EXPECT_EQ(k, sense_.key());                                                                                    \
        EXPECT_EQ(a, sense_.asc());                                                                                    \
        EXPECT_EQ(q, sense_.ascq());                                                                                   \
    } while (0)

// ILLEGAL REQUEST with the field pointer (C/D from `cdb`, BPV set).
#define EXPECT_SATL_FIELD(answer, asc_, cdb, field, bit)                                                               \
    do                                                                                                                 \
    {                                                                                                                  \
        const SatlAnswer& field_ = (answer);                                                                           \
        EXPECT_SATL_SENSE(field_, 0x05, asc_, 0x00);                                                                   \
        EXPECT_EQ((std::vector<uint8_t>{static_cast<uint8_t>(0x88 | ((cdb) ? 0x40 : 0) | (bit)),                       \
                                        static_cast<uint8_t>((field) >> 8), static_cast<uint8_t>(field)}),             \
                  field_.sks());                                                                                       \
    } while (0)
#define EXPECT_SATL_CDB_FIELD(answer, field, bit) EXPECT_SATL_FIELD(answer, 0x24, true, field, bit)
#define EXPECT_SATL_PARAMETER_FIELD(answer, field, bit) EXPECT_SATL_FIELD(answer, 0x26, false, field, bit)
