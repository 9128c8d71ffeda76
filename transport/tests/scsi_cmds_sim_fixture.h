#pragma once
// A SCSI disk on the simulated machine, opened into a device record without identification, for
// the SCSI command builder tests. What a builder sent is read back from the machine's command
// log, never from the builder's own buffer.
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_public.h"
#include "sg_helper.h"
#include "sim_machine.h"

// Milliseconds of the builders' 15-second time-out as SG_IO carries it.
constexpr uint32_t SCSI_CMDS_TEST_DEFAULT_TIMEOUT_MS = 15000;

// Standard output of `action`.
inline std::string scsi_Cmds_Stdout_Of(const std::function<void()>& action)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    action();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

class ScsiCmdsSimFixture : public ::testing::Test
{
  protected:
    void SetUp() override { open_Disk(sim_Sas_Disk_Config()); }
    void TearDown() override { close_Disk(); }

    // (Re)creates the machine with one SAS disk of this configuration and opens it.
    void open_Disk(const SimScsiDiskConfig& config, const SimNodes& nodes = SimNodes())
    {
        close_Disk();
        sim = std::make_unique<ScopedSimMachine>();
        drive = &sim->machine().add_Sas_Disk(nodes, config);
        device = tDevice();
        ASSERT_EQ(SUCCESS, get_Version_Block(&device.versionBlock));
        device.deviceScanFlags = DEVICE_SCAN_OPEN_HANDLE_ONLY;
        const std::string node = "/dev/" + (nodes.sg.empty() ? nodes.block : nodes.sg);
        ASSERT_EQ(SUCCESS, get_Device(node.c_str(), &device));
        device.driveInfo.logicalBlockSize = config.logicalBlockSize;
        device.driveInfo.maxLba = config.maxLba;
        log().clear();
    }

    void close_Disk()
    {
        if (sim)
        {
            close_Device(&device);
            sim.reset();
        }
        drive = nullptr;
    }

    SimCommandLog& log() { return sim->machine().log(); }
    SimFaultList& faults() { return drive->faults(); }

    // The SG_IO commands sent since the disk was opened (or the log was cleared).
    std::vector<SimCommandRecord> sent() { return log().sg_Io(); }

    // The one SG_IO command sent; a failure when there were more or fewer.
    SimCommandRecord only_Sent()
    {
        std::vector<SimCommandRecord> all = sent();
        EXPECT_EQ(1u, all.size()) << log().text();
        return all.empty() ? SimCommandRecord() : all.back();
    }

    std::unique_ptr<ScopedSimMachine> sim;
    SimScsiDevice* drive = nullptr;
    tDevice device = tDevice();
};

// One builder call and what the standard says must reach the device.
struct ScsiCdbCase
{
    const char* label;
    std::function<eReturnValues(tDevice*, uint8_t*)> send; // gets a buffer of SCSI_CDB_CASE_BUFFER bytes
    std::vector<uint8_t> cdb;
    int direction;        // SG_DXFER_*
    uint32_t transferLength;
    const char* announce; // the line printed before the command at verbosity 2
    const char* resultName;
};

constexpr size_t SCSI_CDB_CASE_BUFFER = 256 * 1024;

// Runs each case at verbosity 2 and checks the CDB, direction, transfer length, time-out, sense
// buffer, the data that went out, and the two console lines.
inline void check_Cdb_Cases(tDevice& device, SimCommandLog& log, const std::vector<ScsiCdbCase>& cases)
{
    for (const ScsiCdbCase& row : cases)
    {
        SCOPED_TRACE(row.label);
        std::vector<uint8_t> buffer(SCSI_CDB_CASE_BUFFER);
        for (size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = static_cast<uint8_t>(i * 7 + 3);
        const std::vector<uint8_t> original = buffer;
        log.clear();
        device.verbosity = VERBOSITY_COMMAND_NAMES;
        std::string out = scsi_Cmds_Stdout_Of([&] { row.send(&device, buffer.data()); });
        device.verbosity = VERBOSITY_QUIET;

        std::vector<SimCommandRecord> ios = log.sg_Io();
        ASSERT_EQ(1u, ios.size()) << log.text();
        const SimCommandRecord& io = ios.front();
        EXPECT_EQ(row.cdb, io.cdb) << io.text();
        EXPECT_EQ(row.direction, io.direction) << io.text();
        EXPECT_EQ(row.transferLength, io.dxferLen) << io.text();
        EXPECT_EQ(SCSI_CMDS_TEST_DEFAULT_TIMEOUT_MS, io.timeoutMs) << io.text();
        EXPECT_EQ(SENSE_DATA_SIZE, io.maxSenseLen) << io.text();
        if (row.direction == SG_DXFER_TO_DEV)
        {
            std::vector<uint8_t> expected(original.begin(), original.begin() + row.transferLength);
            EXPECT_TRUE(expected == io.dataOut) << "the caller's buffer did not go out";
        }
        EXPECT_EQ(0u, out.rfind(std::string(row.announce) + "\n", 0)) << out;
        EXPECT_NE(std::string::npos, out.find(std::string(row.resultName) + " returning: ")) << out;
    }
}

// Each builder given a null device record answers BAD_PARAMETER and sends nothing.
inline void check_Null_Device_Refused(SimCommandLog& log,
                                      const std::vector<std::function<eReturnValues(tDevice*, uint8_t*)>>& builders)
{
    std::vector<uint8_t> buffer(SCSI_CDB_CASE_BUFFER);
    log.clear();
    for (size_t i = 0; i < builders.size(); ++i)
        EXPECT_EQ(BAD_PARAMETER, builders[i](nullptr, buffer.data())) << "builder " << i;
    EXPECT_EQ(0u, log.sg_Io().size()) << log.text();
}
