#pragma once
// A simulated NVMe controller with one namespace, opened as /dev/nvme0n1 into a device record
// with the native passthrough, for the NVMe dispatch and builder tests. What was sent is read
// back from the command log as the simulated controller decoded the ioctl (opcode, NSID, CDW10-15,
// data length, time-out), never from the builder's own context.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_public.h"
#include "nvme_cmds.h"
#include "nvme_helper.h"
#include "linux/sg_helper_internal.h"
#include "sim_drive_fixture.h"
#include "sim_machine.h"

// Time-outs as the ioctl carries them. SUBMIT_IO has no time-out field, so its record shows 0.
constexpr uint32_t NVME_TEST_DEFAULT_TIMEOUT_MS = 15000;
constexpr uint32_t NVME_TEST_LONG_TIMEOUT_MS = 30000;
constexpr uint32_t NVME_TEST_NO_TIMEOUT_FIELD = 0;
constexpr size_t NVME_TEST_BUFFER_BYTES = 64 * 1024;

inline std::string nvme_Stdout_Of(const std::function<void()>& action)
{
    fflush(stdout);
    testing::internal::CaptureStdout();
    action();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// The default controller of these tests: a namespace large enough for LBAs above 32 bits.
inline SimNvmeControllerConfig nvme_Test_Controller_Config()
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    config.namespaces[0].size = 1ULL << 41;
    return config;
}

// What the controller must have received.
struct NvmeSent
{
    char queue; // 'A' admin, 'I' I/O
    uint8_t opcode;
    uint32_t nsid;
    uint32_t cdw[6]; // CDW10 ... CDW15
    uint32_t dataLength;
    uint32_t timeoutMs;
};

class NvmeSimFixture : public SimDriveFixture
{
  protected:
    void SetUp() override { open_Drive(nvme_Test_Controller_Config()); }
    void TearDown() override { close_Drive(); }

    // (Re)creates the machine with this controller and opens its first namespace without
    // identification, as the identification leaves a native NVMe drive.
    void open_Drive(const SimNvmeControllerConfig& config)
    {
        close_Drive();
        nvme = &new_Machine().add_Nvme_Controller(config);
        open_Record(device, "/dev/nvme0n1", SimOpeningNotes::shown, DEVICE_SCAN_OPEN_HANDLE_ONLY);
        if (HasFatalFailure())
            return;
        device.driveInfo.driveType = NVME_DRIVE;
        device.driveInfo.interfaceType = NVME_INTERFACE;
        device.driveInfo.namespaceId = 1;
        device.driveInfo.passthroughHacks.passthroughType = ATA_PASSTHROUGH_SAT; // native
        device.driveInfo.logicalBlockSize = nvme->name_Space(1).config.lba_Data_Bytes();
        device.verbosity = VERBOSITY_QUIET;
        sim->machine().log().clear();
    }

    void close_Drive()
    {
        close_Machine();
        nvme = nullptr;
    }

    // The log records that carried an NVMe command, in order.
    std::vector<SimCommandRecord> sent() const
    {
        std::vector<SimCommandRecord> commands;
        for (const SimCommandRecord& record : sim->machine().log().all())
        {
            if (record.nvme.present())
            {
                commands.push_back(record);
            }
        }
        return commands;
    }
    size_t ioctl_Count() const { return sim->machine().log().size(); }
    std::string log_Text() const { return sim->machine().log().text(); }

    static void expect_Sent(const NvmeSent& expected, const SimCommandRecord& record)
    {
        const std::string text = record.text();
        EXPECT_EQ(expected.queue, record.nvme.queue) << text;
        EXPECT_EQ(expected.opcode, record.nvme.opcode()) << text;
        EXPECT_EQ(expected.nsid, record.nvme.nsid()) << text;
        for (unsigned i = 0; i < 6; ++i)
        {
            EXPECT_EQ(expected.cdw[i], record.nvme.cdw[10 + i]) << "CDW" << (10 + i) << ": " << text;
        }
        EXPECT_EQ(expected.dataLength, record.dxferLen) << text;
        EXPECT_EQ(expected.timeoutMs, record.timeoutMs) << text;
    }

    // The single command sent since the log was cleared.
    SimCommandRecord only_Command() const
    {
        std::vector<SimCommandRecord> commands = sent();
        EXPECT_EQ(1u, commands.size()) << log_Text();
        return commands.empty() ? SimCommandRecord() : commands.front();
    }

    SimNvmeController* nvme = nullptr;
    tDevice device = {};
};
