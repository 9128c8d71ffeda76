// The fault-rule list every simulated drive kind shares: rules are tried in the order added, the
// first that matches and has uses left acts and has one use fewer, a rule bound to a node acts
// only there. Each rule of a table is told apart by the time it takes.
#include "sim_ata_device.h"
#include "sim_faults.h"
#include "sim_nvme_faults.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>
#include <scsi/sg.h>
#include <string>
#include <vector>

namespace
{
// Takes a rule for each view in turn: the delay of the rule that acted, 0 where none did.
template <typename Rule, typename View>
std::vector<uint32_t> acting_Rules(SimFaultRuleList<Rule, View>& list, const std::vector<View>& views)
{
    std::vector<uint32_t> acted;
    for (const View& view : views)
    {
        Rule rule;
        acted.push_back(list.take(view, rule) ? rule.delay_Ms() : 0);
    }
    return acted;
}

SimNvmeCommand nvme_Command(SimNvmeQueue queue, uint8_t opcode, uint32_t nsid)
{
    SimNvmeCommand command;
    command.queue = queue;
    command.cdw[0] = opcode;
    command.cdw[1] = nsid;
    return command;
}

SimAtaTaskFile task_File(uint8_t command, uint16_t feature)
{
    SimAtaTaskFile taskFile;
    taskFile.command = command;
    taskFile.feature = feature;
    return taskFile;
}
} // namespace

TEST(SimFaultRules, ScsiRulesActInOrderUntilTheirUsesAreGone)
{
    SimFaultList faults;
    faults.add(SimFault::on_Opcode(0x28).on_Node("/dev/sg1").take_Ms(1)); // always, on sg1 only
    faults.add(SimFault::on_Opcode(0x28).times(2).take_Ms(2));
    faults.add(SimFault::on_Any_Command().once().take_Ms(3));
    faults.add(SimFault::on_Request(SG_GET_SCSI_ID).fail_Ioctl(EBUSY).take_Ms(4));
    EXPECT_EQ(4u, faults.size());

    const std::string sg0 = "/dev/sg0", sg1 = "/dev/sg1";
    const std::vector<uint8_t> read10 = {0x28, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    const std::vector<SimFaultView> views = {
        {sg0, SG_IO, &read10}, {sg1, SG_IO, &read10}, {sg0, SG_IO, &read10}, {sg0, SG_IO, &read10},
        {sg0, SG_IO, &read10}, {sg1, SG_IO, &read10}, {sg0, SG_GET_SCSI_ID, nullptr},
    };
    EXPECT_EQ((std::vector<uint32_t>{2, 1, 2, 3, 0, 1, 4}), acting_Rules(faults, views));

    SimFault rule;
    ASSERT_TRUE(faults.take({sg0, SG_GET_SCSI_ID, nullptr}, rule));
    EXPECT_EQ(EBUSY, rule.errno_Value());
    EXPECT_TRUE(rule.aborts_At_Timeout());
    faults.clear();
    EXPECT_FALSE(faults.take({sg1, SG_IO, &read10}, rule));
}

TEST(SimFaultRules, NvmeRulesMatchQueueNamespaceNodeAndRequest)
{
    SimNvmeFaultList faults;
    faults.add(SimNvmeFault::on_Admin(0x06).on_Nsid(1).once().take_Ms(1));
    faults.add(SimNvmeFault::on_Io(0x02).on_Node("/dev/nvme0n2").completes_Late().take_Ms(2));
    faults.add(SimNvmeFault::on_Request(NVME_IOCTL_RESET).take_Ms(3));

    const std::string n1 = "/dev/nvme0n1", n2 = "/dev/nvme0n2";
    const SimNvmeCommand identifyNs0 = nvme_Command(SimNvmeQueue::admin, 0x06, 0);
    const SimNvmeCommand identifyNs1 = nvme_Command(SimNvmeQueue::admin, 0x06, 1);
    const SimNvmeCommand read = nvme_Command(SimNvmeQueue::io, 0x02, 1);
    const std::vector<SimNvmeFaultView> views = {
        {n1, NVME_IOCTL_ADMIN_CMD, &identifyNs0}, {n1, NVME_IOCTL_ADMIN_CMD, &identifyNs1},
        {n1, NVME_IOCTL_ADMIN_CMD, &identifyNs1}, {n1, NVME_IOCTL_IO_CMD, &read},
        {n2, NVME_IOCTL_IO_CMD, &read},           {n1, NVME_IOCTL_RESET, nullptr},
    };
    EXPECT_EQ((std::vector<uint32_t>{0, 1, 0, 0, 2, 3}), acting_Rules(faults, views));

    SimNvmeFault rule;
    ASSERT_TRUE(faults.take({n2, NVME_IOCTL_IO_CMD, &read}, rule));
    EXPECT_FALSE(rule.aborts_At_Timeout());
}

TEST(SimFaultRules, AtaRulesMatchTheTaskFile)
{
    SimAtaFaultList faults;
    faults.add(SimAtaFault::on_Command(0xB0, 0xD0).once().take_Ms(1)); // SMART READ DATA
    faults.add(SimAtaFault::on_Any_Command().times(2).take_Ms(2));
    faults.add(SimAtaFault::when([](const SimAtaTaskFile& tf) { return tf.command == 0xEC; }).take_Ms(3));

    const std::vector<SimAtaTaskFile> views = {task_File(0xB0, 0xD0), task_File(0xB0, 0xD0), task_File(0xB0, 0xD5),
                                               task_File(0xB0, 0xD0), task_File(0xEC, 0)};
    EXPECT_EQ((std::vector<uint32_t>{1, 2, 2, 0, 3}), acting_Rules(faults, views));
}
