#pragma once
// A SCSI disk on the simulated machine, opened into a device record without identification, for
// the SCSI command builder tests, and the table checks they share. What a builder sent is read
// back from the machine's command log, never from the builder's own buffer.
#include <gtest/gtest.h>
#include <scsi/sg.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_public.h"
#include "linux/sg_helper_internal.h"
#include "sim_drive_fixture.h"
#include "sim_machine.h"
#include "virtual_clock.h"

// Milliseconds of the builders' 15-second time-out as SG_IO carries it.
constexpr uint32_t SCSI_CMDS_TEST_DEFAULT_TIMEOUT_MS = 15000;

using ScsiBuilderCall = std::function<eReturnValues(tDevice*, uint8_t*)>;

// Standard output of `action`.
inline std::string scsi_Cmds_Stdout_Of(const std::function<void()>& action)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    action();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// One builder call, what the simulated disk must receive and what the call must give back.
struct ScsiSimRow
{
    const char* announce; // the line printed first at verbosity 2
    const char* name;     // the name on the return-code line
    ScsiBuilderCall send; // gets the buffer of the check that runs the row
    std::vector<uint8_t> cdb;
    int direction; // SG_DXFER_*
    uint32_t dxferLen;
    uint32_t timeoutMs = SCSI_CMDS_TEST_DEFAULT_TIMEOUT_MS;
    // The simulated SAS disk refuses most commands outside its small set as ILLEGAL REQUEST.
    eReturnValues result = NOT_SUPPORTED;
    std::vector<uint8_t> dataOut = {}; // the bytes that must go out; empty: the caller's buffer
    uint32_t defaultTimeout = 0;       // the record's default time-out (seconds) during the call
};

// Runs `row.send` once at verbosity 2 on a cleared log and checks the one SG_IO the disk received:
// CDB, direction, transfer length, time-out, the record's sense buffer, the data that went out,
// and that the announcement is the first line printed and the return-code line follows. `result`
// gets what the builder returned.
inline void check_Sent_Row(tDevice& device, SimCommandLog& log, std::vector<uint8_t>& buffer, const ScsiSimRow& row,
                           eReturnValues& result)
{
    const std::vector<uint8_t> original = buffer;
    log.clear();
    device.verbosity = VERBOSITY_COMMAND_NAMES;
    const std::string out = scsi_Cmds_Stdout_Of([&] { result = row.send(&device, buffer.data()); });
    device.verbosity = VERBOSITY_QUIET;
    EXPECT_EQ(0u, out.rfind(std::string(row.announce) + "\n", 0)) << out;
    EXPECT_NE(std::string::npos, out.find(std::string(row.name) + " returning: ")) << out;

    const std::vector<SimCommandRecord> ios = log.sg_Io();
    ASSERT_EQ(1u, ios.size()) << log.text();
    const SimCommandRecord& io = ios.front();
    EXPECT_EQ(row.cdb, io.cdb) << io.text();
    EXPECT_EQ(row.direction, io.direction) << io.text();
    EXPECT_EQ(row.dxferLen, io.dxferLen) << io.text();
    EXPECT_EQ(row.timeoutMs, io.timeoutMs) << io.text();
    EXPECT_EQ(SENSE_DATA_SIZE, io.maxSenseLen) << io.text();
    if (!row.dataOut.empty())
    {
        EXPECT_EQ(row.dataOut, io.dataOut) << io.text();
    }
    else if (row.direction == SG_DXFER_TO_DEV)
    {
        ASSERT_LE(row.dxferLen, original.size());
        const std::vector<uint8_t> expected(original.begin(), original.begin() + row.dxferLen);
        EXPECT_TRUE(expected == io.dataOut) << "the caller's buffer did not go out";
    }
}

// A builder call that must be refused with BAD_PARAMETER before anything reaches the disk.
struct ScsiRefusal
{
    const char* what;
    ScsiBuilderCall send;
    uint32_t logicalBlockSize = 512; // the record's logical block size during the call
    const char* printed = "";        // all it prints at verbosity 2
};

class ScsiCmdsSimFixture : public SimDriveFixture
{
  protected:
    void SetUp() override { open_Disk(sim_Sas_Disk_Config()); }
    void TearDown() override { close_Disk(); }

    // (Re)creates the machine with one SAS disk of this configuration and opens it.
    void open_Disk(const SimScsiDiskConfig& config, const SimNodes& nodes = SimNodes())
    {
        close_Disk();
        drive = &new_Machine().add_Sas_Disk(nodes, config);
        const std::string node = "/dev/" + (nodes.sg.empty() ? nodes.block : nodes.sg);
        open_Record(device, node.c_str(), SimOpeningNotes::shown, DEVICE_SCAN_OPEN_HANDLE_ONLY);
        if (HasFatalFailure())
            return;
        device.driveInfo.logicalBlockSize = config.logicalBlockSize;
        device.driveInfo.maxLba = config.maxLba;
        log().clear();
    }

    void close_Disk()
    {
        close_Machine();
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

    // Runs each row on `target` (the fixture's disk unless named) with the row's default time-out
    // in the record, checks what was sent and the builder's result.
    void check_Rows(const std::vector<ScsiSimRow>& rows) { check_Rows(rows, device); }
    void check_Rows(const std::vector<ScsiSimRow>& rows, tDevice& target)
    {
        for (const ScsiSimRow& row : rows)
        {
            SCOPED_TRACE(std::string(row.announce) + " / " + row.name);
            target.driveInfo.defaultTimeout = row.defaultTimeout;
            eReturnValues ret = SUCCESS;
            check_Sent_Row(target, log(), rowBuffer, row, ret);
            EXPECT_EQ(row.result, ret) << log().text();
        }
    }

    // Runs each refused call at verbosity 2 and checks what it printed and that it sent nothing.
    void check_Refusals(const std::vector<ScsiRefusal>& refusals)
    {
        log().clear();
        device.verbosity = VERBOSITY_COMMAND_NAMES;
        for (const ScsiRefusal& refusal : refusals)
        {
            SCOPED_TRACE(refusal.what);
            device.driveInfo.logicalBlockSize = refusal.logicalBlockSize;
            eReturnValues ret = SUCCESS;
            const std::string out = scsi_Cmds_Stdout_Of([&] { ret = refusal.send(&device, rowBuffer.data()); });
            EXPECT_EQ(BAD_PARAMETER, ret);
            EXPECT_EQ(refusal.printed, out);
            EXPECT_EQ(0u, log().sg_Io().size()) << log().text();
        }
        device.verbosity = VERBOSITY_QUIET;
    }

    // Waits of the library and the simulated drives pass at once.
    ScopedVirtualClock clock;
    SimScsiDevice* drive = nullptr;
    tDevice device = tDevice();
    // The buffer check_Rows and check_Refusals hand each builder; a test fills it as its commands need.
    std::vector<uint8_t> rowBuffer;
};

// One builder call and what the standard says must reach the device.
struct ScsiCdbCase
{
    const char* label;
    ScsiBuilderCall send; // gets a buffer of SCSI_CDB_CASE_BUFFER bytes
    std::vector<uint8_t> cdb;
    int direction; // SG_DXFER_*
    uint32_t transferLength;
    const char* announce; // the line printed before the command at verbosity 2
    const char* resultName;
};

constexpr size_t SCSI_CDB_CASE_BUFFER = 256 * 1024;

// Runs each case on a fresh patterned buffer with check_Sent_Row; the builder's result is not
// looked at.
inline void check_Cdb_Cases(tDevice& device, SimCommandLog& log, const std::vector<ScsiCdbCase>& cases)
{
    for (const ScsiCdbCase& row : cases)
    {
        SCOPED_TRACE(row.label);
        std::vector<uint8_t> buffer(SCSI_CDB_CASE_BUFFER);
        for (size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = static_cast<uint8_t>(i * 7 + 3);
        eReturnValues ignored = SUCCESS;
        check_Sent_Row(device, log, buffer,
                       ScsiSimRow{row.announce, row.resultName, row.send, row.cdb, row.direction, row.transferLength},
                       ignored);
    }
}

// Each builder given a null device record answers BAD_PARAMETER and sends nothing.
inline void check_Null_Device_Refused(SimCommandLog& log, const std::vector<ScsiBuilderCall>& builders)
{
    std::vector<uint8_t> buffer(SCSI_CDB_CASE_BUFFER);
    log.clear();
    for (size_t i = 0; i < builders.size(); ++i)
        EXPECT_EQ(BAD_PARAMETER, builders[i](nullptr, buffer.data())) << "builder " << i;
    EXPECT_EQ(0u, log.sg_Io().size()) << log.text();
}
