// Tests of the simulated NVMe controller against the NVMe base and NVM command set
// standards: raw Linux NVMe ioctls through get_Os_Interface(), with submission entries built
// here by hand, and the answers read at the standard's byte offsets.
#include "common_public.h"
#include "os_interface.h"
#include "sg_helper.h"
#include "sim_files.h"
#include "sim_machine.h"
#include "virtual_clock.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/nvme_ioctl.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace
{
drevOsInterface* os()
{
    return get_Os_Interface();
}

// Bytes are taken lowest address first as the least significant, so 36h 1Bh at offset 0 gives
// 0x1B36. The at() call throws when an answer is too short, which fails the test instead of
// reading past the buffer. The result has 64 bits, so width must not exceed 8.
uint64_t le(const std::vector<uint8_t>& bytes, size_t offset, size_t width)
{
    uint64_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value |= static_cast<uint64_t>(bytes.at(offset + i)) << (8 * i);
    return value;
}

// The field comes back at full width with its padding, which is why expected strings spell out
// their trailing spaces. Nothing is bounds checked here, unlike in le(), so offset + width must
// lie inside bytes.
std::string text(const std::vector<uint8_t>& bytes, size_t offset, size_t width)
{
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                       bytes.begin() + static_cast<std::ptrdiff_t>(offset + width));
}

// One passthrough command as a host builds it from the NVMe base standard.
struct Passthru
{
    // Tests fill this struct by position, as in {0x06, nsid, cns, 0, 0, 0, 0, 0, data, timeout}.
    // Adding or moving a member would silently shift the values in those lists.
    uint8_t opcode = 0;
    uint32_t nsid = 0;
    uint32_t cdw10 = 0, cdw11 = 0, cdw12 = 0, cdw13 = 0, cdw14 = 0, cdw15 = 0;
    std::vector<uint8_t> data; // sent for host-to-controller opcodes, room for the others
    // Zero names no time-out and leaves the choice to the driver; FaultsAndTimeouts sets 2000 to
    // make a command late.
    uint32_t timeoutMs = 0;
};

// ret has three outcomes: -1 when the driver refuses or interrupts the call, with the reason in
// error; 0 on success; and a positive NVMe status when the controller itself rejects the command.
// Tests rely on this to tell who said no.
struct Answer
{
    int ret = 0;
    int error = 0;
    uint32_t result = 0;
    std::vector<uint8_t> data;
};

// The command is taken by value, so whatever the controller writes lands in this copy and is
// handed back in Answer::data. A caller can therefore reuse its own command or vector afterwards
// and compare against it.
Answer send(int fd, unsigned long request, Passthru command)
{
    nvme_passthru_cmd cmd = {};
    cmd.opcode = command.opcode;
    cmd.nsid = command.nsid;
    cmd.cdw10 = command.cdw10;
    cmd.cdw11 = command.cdw11;
    cmd.cdw12 = command.cdw12;
    cmd.cdw13 = command.cdw13;
    cmd.cdw14 = command.cdw14;
    cmd.cdw15 = command.cdw15;
    // A command without data passes address 0 together with length 0. Length and address cannot
    // disagree here, so the test of a length without a buffer fills its own structure.
    cmd.addr = command.data.empty() ? 0 : reinterpret_cast<uintptr_t>(command.data.data());
    cmd.data_len = static_cast<uint32_t>(command.data.size());
    cmd.timeout_ms = command.timeoutMs;
    // A recognisable filler shows whether the result was written at all: a successful Identify
    // must turn it into 0, while an interrupted command must leave it as it is.
    cmd.result = 0xDEADBEEF;
    Answer answer;
    // A successful call need not touch errno, so an old value would otherwise show up in the
    // answer. It is read straight after the ioctl, before another call can change it.
    errno = 0;
    answer.ret = os()->ioctl(fd, request, &cmd);
    answer.error = errno;
    answer.result = cmd.result;
    // The move has to wait until the ioctl is done, because cmd.addr points into this vector's
    // storage.
    answer.data = std::move(command.data);
    return answer;
}

class SimNvme : public ::testing::Test
{
  protected:
    void SetUp() override { build(sim_Nvme_Controller_Config()); }
    void TearDown() override { close_All(); }

    // Replaces the whole machine, so media, logs, features and reset history start afresh and both
    // nodes are reopened. A test may call it again with a changed configuration, but any reference
    // taken from the former controller, such as health(), is dead after that. The assertions here
    // return only from build(), not from the test that called it.
    void build(const SimNvmeControllerConfig& config)
    {
        // The old machine must be gone before the next is made: reset(new ...) constructs the new
        // object before it destroys the old one, so without this call two scoped machines would
        // overlap.
        close_All();
        sim.reset(new ScopedSimMachine);
        nvme = &sim->machine().add_Nvme_Controller(config);
        ns = os()->open("/dev/nvme0n1", O_RDWR);
        ctrl = os()->open("/dev/nvme0", O_RDWR);
        ASSERT_GE(ns, 0);
        ASSERT_GE(ctrl, 0);
    }
    void close_All()
    {
        // The first build() in SetUp() arrives here with no machine and with both descriptors at
        // -1, so there is nothing to close. Otherwise the descriptors are closed while the machine
        // that issued them still exists.
        if (sim)
        {
            os()->close(ns);
            os()->close(ctrl);
        }
        sim.reset();
    }

    // A negative fd selects the namespace node, the usual route; tests pass ctrl to go through the
    // controller node.
    Answer admin(Passthru command, int fd = -1) { return send(fd < 0 ? ns : fd, NVME_IOCTL_ADMIN_CMD, command); }
    Answer io(Passthru command, int fd = -1) { return send(fd < 0 ? ns : fd, NVME_IOCTL_IO_CMD, command); }
    // CNS sits in the low byte of CDW10, and 4096 bytes is the fixed size of an Identify data
    // structure.
    Answer identify(uint8_t cns, uint32_t nsid = 0)
    {
        return admin({0x06, nsid, cns, 0, 0, 0, 0, 0, std::vector<uint8_t>(4096)});
    }
    Answer log_Page(uint8_t lid, uint32_t bytes, uint32_t nsid = 0xFFFFFFFF, uint64_t offset = 0)
    {
        // The dword count is zero-based and split over two command dwords: 512 bytes gives 127,
        // which with log page 02h makes CDW10 0x007F0002. bytes must be a non-zero multiple of 4,
        // since 0 would wrap around to the largest count. The offset is in bytes, low half in
        // CDW12 and high half in CDW13.
        const uint32_t numd = bytes / 4 - 1;
        return admin({0x02, nsid, lid | (numd & 0xFFFF) << 16, numd >> 16, static_cast<uint32_t>(offset),
                      static_cast<uint32_t>(offset >> 32), 0, 0, std::vector<uint8_t>(bytes)});
    }
    // SUBMIT_IO: nblocks is 0-based.
    int user_Io(uint8_t opcode, uint64_t slba, uint16_t nblocks, void* buffer, void* metadata = nullptr)
    {
        // This structure carries no transfer length. The buffer must hold nblocks + 1 blocks of
        // the namespace's current format, and the metadata buffer the matching number of metadata
        // entries.
        nvme_user_io block = {};
        block.opcode = opcode;
        block.nblocks = nblocks;
        block.slba = slba;
        block.addr = reinterpret_cast<uintptr_t>(buffer);
        block.metadata = reinterpret_cast<uintptr_t>(metadata);
        errno = 0;
        return os()->ioctl(ns, NVME_IOCTL_SUBMIT_IO, &block);
    }
    // Lays out the fields that the block commands share: the start LBA split over CDW10 and CDW11,
    // and the zero-based block count in CDW12. Commands that move no data, such as flush, verify
    // and write zeroes, pass an empty vector.
    Passthru rw(uint8_t opcode, uint64_t slba, uint16_t zeroBasedBlocks, std::vector<uint8_t> data, uint32_t nsid = 1)
    {
        return {opcode,
                nsid,
                static_cast<uint32_t>(slba),
                static_cast<uint32_t>(slba >> 32),
                zeroBasedBlocks,
                0,
                0,
                0,
                std::move(data)};
    }

    std::unique_ptr<ScopedSimMachine> sim;
    // Borrowed from the machine that sim owns; it changes with every build() and must not be used
    // after close_All().
    SimNvmeController* nvme = nullptr;
    int ns = -1;
    int ctrl = -1;
};

// ---- The machine's shape ----

TEST_F(SimNvme, SysfsAndNodesHaveTheKernelsShape)
{
    EXPECT_EQ(read_Link("/sys/class/nvme/nvme0"), "../../devices/pci0000:00/0000:00:03.0/nvme/nvme0");
    EXPECT_EQ(read_Link("/sys/block/nvme0n1"), "../devices/pci0000:00/0000:00:03.0/nvme/nvme0/nvme0n1");
    // Seen from the namespace directory this link leads to the controller, which is why the model
    // and serial below can be read through the namespace's device path.
    EXPECT_EQ(read_Link("/sys/block/nvme0n1/device"), "../../nvme0");
    EXPECT_EQ(read_Link("/sys/class/nvme/nvme0/device"), "../../../0000:00:03.0");
    // PCI class code 01h 08h 02h: mass storage, non-volatile memory, NVMe programming interface.
    EXPECT_EQ(read_File("/sys/class/nvme/nvme0/device/class"), "0x010802\n");
    EXPECT_EQ(read_File("/sys/class/nvme/nvme0/device/vendor"), "0x1b36\n");
    EXPECT_EQ(read_File("/sys/block/nvme0n1/device/model"), "DrevSim NVMe SSD\n");
    EXPECT_EQ(read_File("/sys/block/nvme0n1/device/serial"), "SIMNVME0000000001\n");
    EXPECT_EQ(read_File("/sys/block/nvme0n1/queue/logical_block_size"), "512\n");
    // Linux counts this size in 512-byte sectors whatever the logical block size is, so the format
    // test expects the same number after a change to 4096-byte blocks.
    EXPECT_EQ(read_File("/sys/block/nvme0n1/size"), "1953525168\n");
    EXPECT_EQ(read_File("/sys/block/nvme0n1/nsid"), "1\n");
    EXPECT_EQ(read_File("/sys/block/nvme0n1/eui"), "0025385a01020301\n");

    struct stat info = {};
    ASSERT_EQ(os()->stat("/dev/nvme0", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    ASSERT_EQ(os()->stat("/dev/nvme0n1", &info), 0);
    EXPECT_TRUE(S_ISBLK(info.st_mode));
    EXPECT_EQ(major(info.st_rdev), 259u);
}

TEST_F(SimNvme, TheRegisterBarMapsReadOnly)
{
    const char* path = "/sys/block/nvme0n1/device/resource0";
    int fd = os()->open(path, O_RDONLY);
    ASSERT_GE(fd, 0);
    struct stat info = {};
    ASSERT_EQ(os()->stat(path, &info), 0);
    EXPECT_EQ(info.st_size, 16384);
    void* mapped = os()->mmap(nullptr, 4096, PROT_READ, MAP_SHARED, fd, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    // The registers are copied out so that the checks can run after the page is unmapped and the
    // descriptor closed.
    std::vector<uint8_t> bar(static_cast<uint8_t*>(mapped), static_cast<uint8_t*>(mapped) + 4096);
    os()->munmap(mapped, 4096);
    os()->close(fd);

    // CAP is one 64-bit register. MQES is zero-based, so 1023 means queues of 1024 entries, and TO
    // counts units of 500 ms, so 20 means 10 seconds.
    const uint64_t cap = le(bar, 0x00, 8);
    EXPECT_EQ(cap & 0xFFFF, 1023u);                                                // MQES
    EXPECT_EQ((cap >> 24) & 0xFF, 20u);                                            // TO
    EXPECT_EQ((cap >> 36) & 1, 1u);                                                // NSSRS
    EXPECT_EQ((cap >> 37) & 1, 1u);                                                // CSS: NVM
    EXPECT_EQ(le(bar, 0x08, 4), 0x00020000u);                                      // VS 2.0
    EXPECT_EQ(le(bar, 0x14, 4) & 1, 1u);                                           // CC.EN
    // The field is a power of two: 6 stands for the 64-byte submission queue entry.
    EXPECT_EQ((le(bar, 0x14, 4) >> 16) & 0xF, 6u);                                 // CC.IOSQES
    EXPECT_EQ(le(bar, 0x1C, 4), 1u);                                               // CSTS: ready
    EXPECT_EQ(read_File("/sys/class/nvme/nvme0/device/resource0").size(), 16384u); // the PCI function's own

    // The library's own reader of the BAR gets the same registers.
    tDevice device = {};
    // The name is the one field filled in a zeroed device, so the library has to find the BAR from
    // it.
    std::snprintf(device.osInfo.friendlyName, sizeof(device.osInfo.friendlyName), "nvme0n1");
    std::vector<uint8_t> registers(64);
    ASSERT_EQ(pci_Read_Bar_Reg(&device, registers.data(), static_cast<uint32_t>(registers.size())), SUCCESS);
    EXPECT_EQ(le(registers, 0x08, 4), 0x00020000u);
    EXPECT_EQ(le(registers, 0x00, 8), cap);
}

// ---- The driver's ioctls ----

TEST_F(SimNvme, IoctlsGoWhereTheDriverTakesThem)
{
    struct Case
    {
        const char* what;
        bool onController;
        unsigned long request;
        int ret;
        int error;
    };
    // The order of the rows matters: the controller reset comes before the subsystem reset, and
    // the reset history checked after the loop expects them in that order.
    const Case cases[] = {
        {"namespace id", false, NVME_IOCTL_ID, 1, 0},
        {"no namespace id on the controller", true, NVME_IOCTL_ID, -1, ENOTTY},
        {"no user I/O on the controller", true, NVME_IOCTL_SUBMIT_IO, -1, ENOTTY},
        {"no reset on a namespace", false, NVME_IOCTL_RESET, -1, ENOTTY},
        {"controller reset", true, NVME_IOCTL_RESET, 0, 0},
        {"subsystem reset", true, NVME_IOCTL_SUBSYS_RESET, 0, 0},
        {"unknown request", false, 0x1234, -1, ENOTTY},
    };
    for (const Case& c : cases)
    {
        // One zeroed block serves every row, since the table checks only which requests a node
        // accepts and none of them transfers data.
        nvme_user_io block = {};
        errno = 0;
        int ret = os()->ioctl(c.onController ? ctrl : ns, c.request, &block);
        EXPECT_EQ(ret, c.ret) << c.what;
        if (c.ret < 0)
        {
            EXPECT_EQ(errno, c.error) << c.what;
        }
    }
    // 1 records a controller reset and 2 a subsystem reset. The reset refused on the namespace
    // node must leave no entry.
    EXPECT_EQ(nvme->resets(), (std::vector<int>{1, 2}));
    // Offset 1Ch is the controller status register: 0x11 is ready (bit 0) plus the note that a
    // subsystem reset took place (bit 4).
    EXPECT_EQ(read_File("/sys/class/nvme/nvme0/device/resource0").substr(0x1C, 1), std::string(1, '\x11')); // NSSRO

    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // Without the capability the driver refuses the request with an errno, and no NVMe status is
    // involved.
    config.subsystemReset = false;
    build(config);
    errno = 0;
    EXPECT_EQ(os()->ioctl(ctrl, NVME_IOCTL_SUBSYS_RESET, nullptr), -1);
    EXPECT_EQ(errno, ENOTTY);
}

TEST_F(SimNvme, PassthroughIsCheckedAsTheDriverDoes)
{
    // An I/O command through a namespace node must name that namespace.
    Answer other = io(rw(0x02, 0, 0, std::vector<uint8_t>(512), 2));
    // A return of -1 with an errno shows that the command was stopped in the driver; the
    // controller would have answered with a positive status such as 0x000B.
    EXPECT_EQ(other.ret, -1);
    EXPECT_EQ(other.error, EINVAL);
    // Flags (fused, PRP/SGL) are the driver's; a user's are refused.
    nvme_passthru_cmd cmd = {};
    // The structure is filled directly because send() offers no way to set the flags.
    cmd.opcode = 0x06;
    cmd.flags = 0x40;
    errno = 0;
    EXPECT_EQ(os()->ioctl(ns, NVME_IOCTL_ADMIN_CMD, &cmd), -1);
    EXPECT_EQ(errno, EINVAL);
    // A length without a buffer, and more than MDTS allows.
    cmd = {};
    cmd.opcode = 0x06;
    cmd.data_len = 4096;
    errno = 0;
    EXPECT_EQ(os()->ioctl(ns, NVME_IOCTL_ADMIN_CMD, &cmd), -1);
    EXPECT_EQ(errno, EFAULT);
    // MDTS is 5, so with 4 KiB pages one transfer may be 2^5 * 4 KiB = 128 KiB. This asks for
    // 65536 dwords, or 256 KiB, with a buffer of matching size, so that the limit is the only
    // thing wrong with it.
    EXPECT_EQ(admin({0x02, 0xFFFFFFFF, 0x02 | 0xFFFFu << 16, 0, 0, 0, 0, 0, std::vector<uint8_t>(256 * 1024)}).error,
              EINVAL);
    // I/O through the controller node reaches its only namespace.
    EXPECT_EQ(io(rw(0x02, 0, 0, std::vector<uint8_t>(512)), ctrl).ret, 0);
    // The 64-bit result form answers the same way.
    nvme_passthru_cmd64 wide = {};
    wide.opcode = 0x0A;
    wide.cdw10 = 0x07; // number of queues
    // All 64 bits are set beforehand, so the comparison also proves that the upper half was
    // written. The counts that come back are zero-based: 0x3F stands for 64 queues of each kind.
    wide.result = ~0ULL;
    EXPECT_EQ(os()->ioctl(ns, NVME_IOCTL_ADMIN64_CMD, &wide), 0);
    EXPECT_EQ(wide.result, 0x003F003Fu);

    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // With two namespaces the controller node no longer implies which one is meant, so I/O through
    // it is refused even though the command names namespace 1.
    config.namespaces.push_back(sim_Nvme_Namespace_Config(2, 1000));
    build(config);
    Answer twoNamespaces = io(rw(0x02, 0, 0, std::vector<uint8_t>(512)), ctrl);
    EXPECT_EQ(twoNamespaces.ret, -1);
    EXPECT_EQ(twoNamespaces.error, EINVAL);
}

// ---- Identify ----

TEST_F(SimNvme, IdentifyControllerFieldsSitAtTheirOffsets)
{
    Answer answer = identify(0x01);
    ASSERT_EQ(answer.ret, 0);
    const std::vector<uint8_t>& id = answer.data;
    EXPECT_EQ(le(id, 0, 2), 0x1B36u);                                       // VID
    EXPECT_EQ(le(id, 2, 2), 0x1AF4u);                                       // SSVID
    // Identify strings are padded with spaces to the field width: 17 characters and 3 spaces here.
    // The sysfs attribute shows the same serial without the padding.
    EXPECT_EQ(text(id, 4, 20), "SIMNVME0000000001   ");                     // SN
    EXPECT_EQ(text(id, 24, 40), "DrevSim NVMe SSD" + std::string(24, ' ')); // MN
    EXPECT_EQ(text(id, 64, 8), "1.0     ");                                 // FR
    EXPECT_EQ(id[73], 0x00);                                                // IEEE OUI 52-54-00, LSB first
    EXPECT_EQ(id[74], 0x54);
    EXPECT_EQ(id[75], 0x52);
    EXPECT_EQ(id[77], 5);                           // MDTS
    EXPECT_EQ(le(id, 78, 2), 1u);                   // CNTLID
    EXPECT_EQ(le(id, 80, 4), 0x00020000u);          // VER
    EXPECT_EQ(id[111], 1);                          // CNTRLTYPE
    // Bits 0, 1, 2 and 4: security commands, Format NVM, firmware commands and device self-test.
    // SecuritySendAndReceive clears bit 0 to take its commands away.
    EXPECT_EQ(le(id, 256, 2), 0x0017u);             // OACS
    // Bits 3:1 hold the number of firmware slots, 3, and bit 4 allows activation without a reset.
    // FirmwareDownloadAndCommit depends on both.
    EXPECT_EQ(id[260], 0x16);                       // FRMW
    // Bit 2 permits reading a log from an offset. Bit 0 is clear, so the SMART log exists only for
    // the whole controller and asking for namespace 1 is an error.
    EXPECT_EQ(id[261], 0x06);                       // LPA
    EXPECT_EQ(id[262], 63);                         // ELPE
    // Temperatures are in kelvin: 343 is about 70 degrees Celsius and 353 about 80. The first is
    // also the default over-temperature threshold in the features test.
    EXPECT_EQ(le(id, 266, 2), 343u);                // WCTEMP
    EXPECT_EQ(le(id, 268, 2), 353u);                // CCTEMP
    EXPECT_EQ(le(id, 280, 8), 1953525168ull * 512); // TNVMCAP
    // Minutes for an extended self-test; SelfTestProgressFollowsTheClock advances the clock by
    // exactly this much.
    EXPECT_EQ(le(id, 316, 2), 10u);                 // EDSTT
    EXPECT_EQ(le(id, 328, 4), 0x7u);                // SANICAP
    EXPECT_EQ(le(id, 516, 4), 1u);                  // NN
    // 0x9F sets bits 0 to 4 and 7: compare, write uncorrectable, dataset management, write zeroes,
    // saved and selectable features, and verify.
    EXPECT_EQ(le(id, 520, 2), 0x009Fu);             // ONCS
    EXPECT_EQ(id[524], 0x04);                       // FNA
    EXPECT_EQ(id[525], 0x07);                       // VWC
    EXPECT_EQ(text(id, 768, 28), "nqn.2026-01.dev.drevane:sim:");
    EXPECT_EQ(le(id, 2048, 2), 2500u); // PSD0 MP
    EXPECT_EQ(answer.result, 0u);
}

TEST_F(SimNvme, IdentifyNamespaceAndTheNamespaceLists)
{
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // Ids 1 and 3 leave a gap at 2, which is what the inactive namespace check at the end needs.
    // The last argument is the LBA format index, reported in the low bits of FLBAS.
    config.namespaces = {sim_Nvme_Namespace_Config(1, 1000, 0), sim_Nvme_Namespace_Config(3, 64, 3)};
    config.namespaces[1].metadataAtEndOfLba = true;
    // Size 64, capacity 60 and utilization 50 all differ, so a mix-up between the three
    // neighbouring fields cannot pass unnoticed.
    config.namespaces[1].capacity = 60;
    config.namespaces[1].utilization = 50;
    build(config);

    Answer first = identify(0x00, 1);
    ASSERT_EQ(first.ret, 0);
    EXPECT_EQ(le(first.data, 0, 8), 1000u);         // NSZE
    EXPECT_EQ(le(first.data, 8, 8), 1000u);         // NCAP
    EXPECT_EQ(le(first.data, 16, 8), 1000u);        // NUSE
    EXPECT_EQ(first.data[25], 4);                   // NLBAF: five formats
    EXPECT_EQ(first.data[26], 0x00);                // FLBAS
    // Each format is one dword: metadata bytes in bits 15:0, the block size as a power of two in
    // bits 23:16, relative performance in bits 25:24. So 0x09 means 512-byte blocks and 0x0C means
    // 4096.
    EXPECT_EQ(le(first.data, 128, 4), 0x02090000u); // LBAF0: RP 2, LBADS 9, MS 0
    EXPECT_EQ(le(first.data, 132, 4), 0x02090008u); // LBAF1: 512 + 8
    EXPECT_EQ(le(first.data, 136, 4), 0x000C0000u); // LBAF2: 4096
    EXPECT_EQ(le(first.data, 144, 4), 0x010C0040u); // LBAF4: 4096 + 64
    // EUI64 and NGUID are stored most significant byte first, unlike the numbers around them, so
    // the namespace's low byte is the last one of each field.
    EXPECT_EQ(first.data[120], 0x00);               // EUI64
    EXPECT_EQ(first.data[127], 0x01);
    EXPECT_EQ(first.data[104 + 15], 0x01); // NGUID

    Answer third = identify(0x00, 3);
    EXPECT_EQ(le(third.data, 0, 8), 64u);
    EXPECT_EQ(le(third.data, 8, 8), 60u);
    EXPECT_EQ(le(third.data, 16, 8), 50u);
    EXPECT_EQ(third.data[26], 0x13); // FLBAS: format 3, metadata at the end of the LBA

    Answer active = identify(0x02, 0);
    EXPECT_EQ(le(active.data, 0, 4), 1u);
    EXPECT_EQ(le(active.data, 4, 4), 3u);
    // A zero entry ends the list; namespace 2 is left out because it is not active.
    EXPECT_EQ(le(active.data, 8, 4), 0u);
    EXPECT_EQ(le(identify(0x02, 1).data, 0, 4), 3u); // only those above NSID

    Answer descriptors = identify(0x03, 3);
    ASSERT_EQ(descriptors.ret, 0);
    // Each descriptor is a 4-byte header, holding type and length, followed by its value. The
    // second therefore starts at 4 + 8 = 12 and the third at 12 + 4 + 16 = 32.
    EXPECT_EQ(descriptors.data[0], 0x01); // EUI64, 8 bytes
    EXPECT_EQ(descriptors.data[1], 8);
    EXPECT_EQ(descriptors.data[4 + 7], 0x03);
    EXPECT_EQ(descriptors.data[12], 0x02); // NGUID, 16 bytes
    EXPECT_EQ(descriptors.data[13], 16);
    EXPECT_EQ(descriptors.data[32], 0x04); // command set: NVM
    EXPECT_EQ(descriptors.data[36], 0x00);

    Answer inactive = identify(0x00, 2); // within NN, not allocated: all zeros
    EXPECT_EQ(inactive.ret, 0);
    EXPECT_EQ(inactive.data, std::vector<uint8_t>(4096, 0));
}

TEST_F(SimNvme, ErrorsComeBackAsTheStatusField)
{
    struct Case
    {
        const char* what;
        Passthru command;
        // The expected ioctl return: status code type in bits 10:8 and status code in bits 7:0. An
        // unknown log page is 0x0109, type 1 (command specific) with code 09h.
        int status;
    };
    const Case cases[] = {
        {"unknown CNS", {0x06, 0, 0x55, 0, 0, 0, 0, 0, std::vector<uint8_t>(4096)}, 0x0002},
        {"namespace above NN", {0x06, 7, 0x00, 0, 0, 0, 0, 0, std::vector<uint8_t>(4096)}, 0x000B},
        {"namespace 0", {0x06, 0, 0x00, 0, 0, 0, 0, 0, std::vector<uint8_t>(4096)}, 0x000B},
        {"descriptors of a missing namespace", {0x06, 9, 0x03, 0, 0, 0, 0, 0, std::vector<uint8_t>(4096)}, 0x000B},
        {"unknown admin opcode", {0xC5, 0, 0, 0, 0, 0, 0, 0, {}}, 0x0001},
        {"unknown log page", {0x02, 0xFFFFFFFF, 0xC0 | 127u << 16, 0, 0, 0, 0, 0, std::vector<uint8_t>(512)}, 0x0109},
        {"log offset not dword aligned",
         {0x02, 0xFFFFFFFF, 0x02 | 127u << 16, 0, 2, 0, 0, 0, std::vector<uint8_t>(512)},
         0x0002},
        {"per-namespace SMART without LPA bit 0",
         {0x02, 1, 0x02 | 127u << 16, 0, 0, 0, 0, 0, std::vector<uint8_t>(512)},
         0x0002},
        {"buffer shorter than the transfer", {0x06, 0, 0x01, 0, 0, 0, 0, 0, std::vector<uint8_t>(512)}, 0x0004},
        {"unknown feature", {0x0A, 0, 0x7E, 0, 0, 0, 0, 0, {}}, 0x0002},
        {"self-test code 3", {0x14, 0, 0x3, 0, 0, 0, 0, 0, {}}, 0x0002},
        {"self-test of a missing namespace", {0x14, 5, 0x1, 0, 0, 0, 0, 0, {}}, 0x000B},
        {"sanitize action 0", {0x84, 0, 0x0, 0, 0, 0, 0, 0, {}}, 0x0002},
    };
    for (const Case& c : cases)
    {
        Answer answer = admin(c.command);
        EXPECT_EQ(answer.ret, c.status) << c.what << "\n" << sim->machine().log().text();
    }
    EXPECT_EQ(io(rw(0x7F, 0, 0, {})).ret, 0x0001);

    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // DNR is bit 14 of the returned status, so the plain 0x0002 becomes 0x4002.
    config.doNotRetry = true;
    build(config);
    EXPECT_EQ(identify(0x55).ret, 0x4002); // DNR set
}

// ---- Logs ----

TEST_F(SimNvme, SmartLogLayoutAndCounters)
{
    // A reference into the running controller: values set here appear in the next SMART log read.
    SimNvmeHealth& health = nvme->health();
    health.criticalWarning = 0x02;
    health.compositeTemperatureKelvin = 318;
    health.availableSpare = 97;
    health.percentageUsed = 12;
    health.powerCycles = 77;
    health.powerOnHours = 4321;
    health.unsafeShutdowns = 5;

    std::vector<uint8_t> block(8 * 512, 0xA5);
    // The count 7 is zero-based, so this writes all 8 blocks of the buffer. One write and one read
    // are enough to move each of the four traffic counters from 0 to 1.
    ASSERT_EQ(user_Io(0x01, 100, 7, block.data()), 0);
    ASSERT_EQ(user_Io(0x02, 100, 7, block.data()), 0);
    identify(0x55); // one failed command

    Answer answer = log_Page(0x02, 512);
    ASSERT_EQ(answer.ret, 0);
    const std::vector<uint8_t>& log = answer.data;
    EXPECT_EQ(log[0], 0x02);
    EXPECT_EQ(le(log, 1, 2), 318u);
    EXPECT_EQ(log[3], 97);
    EXPECT_EQ(log[4], 10);
    EXPECT_EQ(log[5], 12);
    EXPECT_EQ(le(log, 32, 8), 1u); // data units read: 8 sectors, in thousands rounded up
    EXPECT_EQ(le(log, 48, 8), 1u);
    EXPECT_EQ(le(log, 64, 8), 1u); // host read commands
    EXPECT_EQ(le(log, 80, 8), 1u);
    EXPECT_EQ(le(log, 112, 8), 77u);
    EXPECT_EQ(le(log, 128, 8), 4321u);
    EXPECT_EQ(le(log, 144, 8), 5u);
    EXPECT_EQ(le(log, 176, 8), 1u);   // error log entries
    EXPECT_EQ(le(log, 200, 2), 311u); // temperature sensor 1

    // A part of the page from an offset (extended data, LPA bit 2).
    Answer tail = log_Page(0x02, 16, 0xFFFFFFFF, 128);
    // Byte 128 of the page arrives as byte 0 of the buffer, hence the power-on hours at the start.
    EXPECT_EQ(le(tail.data, 0, 8), 4321u);
}

TEST_F(SimNvme, ErrorLogKeepsFailuresNewestFirst)
{
    // This failure comes first, so it ends up as the second 64-byte entry of the log, behind the
    // failed read below.
    identify(0x55);
    std::vector<uint8_t> block(512);
    nvme->medium(1).add_Unreadable(42);
    EXPECT_EQ(user_Io(0x02, 42, 0, block.data()), 0x0281); // Unrecovered Read Error

    Answer answer = log_Page(0x01, 128);
    ASSERT_EQ(answer.ret, 0);
    const std::vector<uint8_t>& log = answer.data;
    EXPECT_EQ(le(log, 0, 8), 2u);            // error count
    EXPECT_EQ(le(log, 8, 2), 1u);            // I/O submission queue
    // The entry stores the status one bit higher than the ioctl returns it, because bit 0 belongs
    // to the phase tag: 0x0281 becomes 0x0502.
    EXPECT_EQ(le(log, 12, 2), 0x0281u << 1); // status field, phase tag clear
    EXPECT_EQ(le(log, 16, 8), 42u);          // LBA
    EXPECT_EQ(le(log, 24, 4), 1u);           // NSID
    EXPECT_EQ(le(log, 64, 8), 1u);
    EXPECT_EQ(le(log, 64 + 8, 2), 0u); // admin queue
    EXPECT_EQ(le(log, 64 + 12, 2), 0x0002u << 1);
    // CDW10 starts at byte 40 of the 64-byte submission entry, and its lowest byte holds the
    // rejected CNS value.
    EXPECT_EQ(le(log, 64 + 14, 2), 40u); // parameter error location: CDW10 byte 0
}

TEST_F(SimNvme, FirmwareDownloadAndCommit)
{
    std::vector<uint8_t> image(8192, 0x5A);
    // The length is a zero-based dword count and the offset is in dwords: 4096 bytes at offset
    // 4096 become 1023 and 1024. The data always comes from the start of image, which makes no
    // difference because every byte is the same.
    auto download = [&](uint32_t offsetBytes, size_t bytes) {
        return admin({0x11, 0, static_cast<uint32_t>(bytes / 4 - 1), offsetBytes / 4, 0, 0, 0, 0,
                      std::vector<uint8_t>(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(bytes))});
    };
    // CDW10 of the commit holds the slot in bits 2:0 and the action in bits 5:3. Action 1 stores
    // the image and activates it at the next reset; action 3, used further down, asks for
    // activation at once.
    EXPECT_EQ(admin({0x10, 0, 2 | 1u << 3, 0, 0, 0, 0, 0, {}}).ret, 0x0107); // nothing downloaded
    EXPECT_EQ(download(0, 4096).ret, 0);
    EXPECT_EQ(download(0, 4096).ret, 0x0114); // overlapping range
    // The rejected overlap did not discard the first part, so the image can still be completed.
    // The same holds for the refused slot below: the commit after it finds the image intact.
    EXPECT_EQ(download(4096, 4096).ret, 0);
    EXPECT_EQ(admin({0x10, 0, 5 | 1u << 3, 0, 0, 0, 0, 0, {}}).ret, 0x0106); // slot 5 of 3
    EXPECT_EQ(admin({0x10, 0, 2 | 1u << 3, 0, 0, 0, 0, 0, {}}).ret, 0);      // slot 2, activate at reset

    Answer slots = log_Page(0x03, 512);
    // The active slot is in bits 2:0 and the slot due at the next reset in bits 6:4. After the
    // reset the upper part clears and the byte reads 0x02.
    EXPECT_EQ(slots.data[0], 0x21); // active slot 1, next slot 2
    EXPECT_EQ(text(slots.data, 8, 8), "1.0     ");
    EXPECT_EQ(text(slots.data, 16, 8), "2.0     ");

    ASSERT_EQ(os()->ioctl(ctrl, NVME_IOCTL_RESET, nullptr), 0);
    EXPECT_EQ(log_Page(0x03, 512).data[0], 0x02);
    EXPECT_EQ(text(identify(0x01).data, 64, 8), "2.0     ");
    EXPECT_EQ(read_File("/sys/class/nvme/nvme0/firmware_rev"), "2.0\n");

    // Without activation without reset, an immediate commit waits for the next reset.
    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    // Bit 4 is cleared while the three slots stay.
    config.frmw = 0x06;
    build(config);
    EXPECT_EQ(download(0, 4096).ret, 0);
    // The status is not zero, yet the image has been stored: slot 1 stays active until the reset,
    // then slot 3 takes over.
    EXPECT_EQ(admin({0x10, 0, 3 | 3u << 3, 0, 0, 0, 0, 0, {}}).ret, 0x010B);
    EXPECT_EQ(nvme->active_Slot(), 1);
    ASSERT_EQ(os()->ioctl(ctrl, NVME_IOCTL_RESET, nullptr), 0);
    EXPECT_EQ(nvme->active_Slot(), 3);
}

// ---- Background operations on the virtual clock ----

TEST_F(SimNvme, SelfTestProgressFollowsTheClock)
{
    ScopedVirtualClock clock;
    ASSERT_EQ(admin({0x14, 0xFFFFFFFF, 0x1, 0, 0, 0, 0, 0, {}}).ret, 0); // short, all namespaces
    // 564 bytes is the whole self-test log: a 4-byte header and 20 results of 28 bytes, newest
    // first. Byte 0 is the running test and byte 1 its percentage.
    Answer log = log_Page(0x06, 564);
    EXPECT_EQ(log.data[0], 0x1);
    EXPECT_EQ(log.data[1], 0);
    clock->advance_Nanoseconds(60ull * 1000000000ull);
    // The short test takes 120 simulated seconds, so 60 of them are half.
    EXPECT_EQ(log_Page(0x06, 564).data[1], 50);
    EXPECT_EQ(admin({0x14, 0, 0x2, 0, 0, 0, 0, 0, {}}).ret, 0x011D); // one at a time
    clock->advance_Nanoseconds(60ull * 1000000000ull);
    log = log_Page(0x06, 564);
    EXPECT_EQ(log.data[0], 0x0);
    // The high nibble is the self-test code and the low nibble the result: 1 and 0 here, 2 and 7
    // for the failed extended test, 1 and 1 for the aborted one.
    EXPECT_EQ(log.data[4], 0x10);         // short test, no error
    EXPECT_EQ(le(log.data, 8, 8), 1234u); // power on hours
    EXPECT_EQ(log.data[4 + 28], 0x0F);    // next entry unused

    // An extended test finds an unreadable block; an abort ends another test.
    nvme->medium(1).add_Unreadable(777);
    ASSERT_EQ(admin({0x14, 1, 0x2, 0, 0, 0, 0, 0, {}}).ret, 0);
    // The failure appears in the log once the 10 minutes reported in EDSTT have passed. The bad
    // block is added only after the short test has finished, so that test ends without an error.
    clock->advance_Nanoseconds(10ull * 60 * 1000000000ull);
    log = log_Page(0x06, 564);
    EXPECT_EQ(log.data[4], 0x27); // extended, failed segments
    EXPECT_EQ(log.data[5], 2);    // segment
    EXPECT_EQ(log.data[6], 0x0F); // NSID, LBA, SCT and SC valid
    EXPECT_EQ(le(log.data, 4 + 12, 4), 1u);
    EXPECT_EQ(le(log.data, 4 + 16, 8), 777u);
    // Type 2 with code 81h, the same Unrecovered Read Error that a host read of such a block
    // returns as 0x0281.
    EXPECT_EQ(log.data[4 + 24], 0x2);
    EXPECT_EQ(log.data[4 + 25], 0x81);
    ASSERT_EQ(admin({0x14, 0, 0x1, 0, 0, 0, 0, 0, {}}).ret, 0);
    ASSERT_EQ(admin({0x14, 0, 0xF, 0, 0, 0, 0, 0, {}}).ret, 0);
    EXPECT_EQ(log_Page(0x06, 564).data[4], 0x11); // short, aborted by a self-test command
}

TEST_F(SimNvme, SanitizeRunsInTheBackground)
{
    ScopedVirtualClock clock;
    std::vector<uint8_t> block(512, 0x77);
    ASSERT_EQ(user_Io(0x01, 5, 0, block.data()), 0);
    // The low three bits of CDW10 choose the action: 1 leaves failure mode, 2 is block erase, 3
    // overwrite and 4 crypto erase.
    ASSERT_EQ(admin({0x84, 0, 0x2, 0, 0, 0, 0, 0, {}}).ret, 0); // block erase, 120 s
    clock->advance_Nanoseconds(30ull * 1000000000ull);
    Answer log = log_Page(0x81, 512);
    // Progress is a fraction of 65536: 30 of 120 seconds gives 16384. The 16-bit field cannot hold
    // 65536 itself, so a finished run reads 0xFFFF.
    EXPECT_EQ(le(log.data, 0, 2), 16384u);   // a quarter of 65536
    EXPECT_EQ(le(log.data, 2, 2) & 0x7, 2u); // in progress
    EXPECT_EQ(le(log.data, 4, 4), 0x2u);     // SCDW10
    EXPECT_EQ(le(log.data, 12, 4), 120u);    // block erase estimate
    EXPECT_EQ(user_Io(0x02, 5, 0, block.data()), 0x001D);
    EXPECT_EQ(identify(0x01).ret, 0); // identify still runs
    clock->advance_Nanoseconds(90ull * 1000000000ull);
    log = log_Page(0x81, 512);
    EXPECT_EQ(le(log.data, 0, 2), 0xFFFFu);
    EXPECT_EQ(le(log.data, 2, 2), 0x101u); // completed, global data erased
    ASSERT_EQ(user_Io(0x02, 5, 0, block.data()), 0);
    EXPECT_EQ(block, std::vector<uint8_t>(512, 0));

    // Overwrite with a pattern; then a failure that leaves the controller in failure mode.
    ASSERT_EQ(admin({0x84, 0, 0x3 | 1u << 4, 0x11223344, 0, 0, 0, 0, {}}).ret, 0);
    clock->advance_Nanoseconds(3600ull * 1000000000ull);
    ASSERT_EQ(user_Io(0x02, 9, 0, block.data()), 0);
    EXPECT_EQ(le(block, 0, 4), 0x11223344u);
    // State 1 in bits 2:0, one completed pass in bits 7:3 (adding 8) and global data erased in bit
    // 8 give 0x109.
    EXPECT_EQ(le(log_Page(0x81, 512).data, 2, 2), 0x109u); // one pass
    nvme->fail_Next_Sanitize();
    // Bit 3 allows an unrestricted exit. Action 1 below depends on it, since a failed restricted
    // sanitize cannot be left that way.
    ASSERT_EQ(admin({0x84, 0, 0x4 | 0x8, 0, 0, 0, 0, 0, {}}).ret, 0); // crypto erase, unrestricted exit
    clock->advance_Nanoseconds(10ull * 1000000000ull);
    EXPECT_EQ(le(log_Page(0x81, 512).data, 2, 2) & 0x7, 3u);
    EXPECT_EQ(user_Io(0x02, 9, 0, block.data()), 0x001C);
    ASSERT_EQ(admin({0x84, 0, 0x1, 0, 0, 0, 0, 0, {}}).ret, 0); // exit failure mode
    EXPECT_EQ(user_Io(0x02, 9, 0, block.data()), 0);
}

// ---- Format NVM ----

TEST_F(SimNvme, FormatChangesTheLbaFormat)
{
    // Data that is not zero has to be on the medium first, or the read of zeros after the format
    // would prove nothing.
    std::vector<uint8_t> block(512, 0x3C);
    ASSERT_EQ(user_Io(0x01, 0, 0, block.data()), 0);
    EXPECT_EQ(admin({0x80, 1, 9, 0, 0, 0, 0, 0, {}}).ret, 0x010A);           // no LBAF 9
    EXPECT_EQ(admin({0x80, 1, 2 | 1u << 5, 0, 0, 0, 0, 0, {}}).ret, 0x010A); // PI without metadata
    EXPECT_EQ(admin({0x80, 4, 2, 0, 0, 0, 0, 0, {}}).ret, 0x000B);
    // CDW10 holds the LBA format in bits 3:0, the protection type in bits 7:5 and the secure erase
    // setting in bits 11:9. This asks for format 2 with setting 2, crypto erase.
    ASSERT_EQ(admin({0x80, 1, 2 | 2u << 9, 0, 0, 0, 0, 0, {}}).ret, 0); // 4096, crypto erase

    Answer id = identify(0x00, 1);
    EXPECT_EQ(id.data[26], 0x02);
    // Eight 512-byte sectors make one 4096-byte block, so the block count falls to 244190646 while
    // the capacity is unchanged.
    EXPECT_EQ(le(id.data, 0, 8), 1953525168ull / 8);
    EXPECT_EQ(read_File("/sys/block/nvme0n1/queue/logical_block_size"), "4096\n");
    EXPECT_EQ(read_File("/sys/block/nvme0n1/size"), "1953525168\n");
    std::vector<uint8_t> big(4096, 0xFF);
    ASSERT_EQ(user_Io(0x02, 0, 0, big.data()), 0); // one 4096-byte block now, erased
    EXPECT_EQ(big, std::vector<uint8_t>(4096, 0));

    // Format 1: 512 + 8 with the metadata in its own buffer; type 1 protection.
    ASSERT_EQ(admin({0x80, 1, 1 | 1u << 5, 0, 0, 0, 0, 0, {}}).ret, 0);
    id = identify(0x00, 1);
    EXPECT_EQ(id.data[26], 0x01);
    EXPECT_EQ(id.data[29], 0x01); // DPS
    // Two blocks of 512 data bytes, with 2 * 8 metadata bytes in the separate buffer.
    std::vector<uint8_t> data(1024, 0x42);
    std::vector<uint8_t> meta(16, 0x99);
    EXPECT_EQ(user_Io(0x01, 3, 1, data.data()), -1); // the driver wants the metadata buffer
    EXPECT_EQ(errno, EINVAL);
    ASSERT_EQ(user_Io(0x01, 3, 1, data.data(), meta.data()), 0);
    std::vector<uint8_t> dataBack(1024), metaBack(16);
    ASSERT_EQ(user_Io(0x02, 3, 1, dataBack.data(), metaBack.data()), 0);
    EXPECT_EQ(dataBack, data);
    EXPECT_EQ(metaBack, meta);
}

// ---- NVM commands ----

TEST_F(SimNvme, WriteReadBackAndTheOtherNvmCommands)
{
    std::vector<uint8_t> pattern(4 * 512);
    for (size_t i = 0; i < pattern.size(); ++i)
        pattern[i] = static_cast<uint8_t>(i * 7);
    // Four different bytes, so an address assembled in the wrong order would not reach the same
    // place in the deallocate range below.
    const uint64_t lba = 0x12345678ull;
    ASSERT_EQ(user_Io(0x01, lba, 3, pattern.data()), 0);
    std::vector<uint8_t> back(4 * 512);
    ASSERT_EQ(user_Io(0x02, lba, 3, back.data()), 0);
    EXPECT_EQ(back, pattern);
    Answer passthroughRead = io(rw(0x02, lba + 1, 0, std::vector<uint8_t>(512)));
    EXPECT_EQ(passthroughRead.ret, 0);
    EXPECT_TRUE(std::equal(passthroughRead.data.begin(), passthroughRead.data.end(), pattern.begin() + 512));

    EXPECT_EQ(io(rw(0x05, lba, 3, pattern)).ret, 0); // compare: same
    std::vector<uint8_t> changed = pattern;
    // Byte 600 lies in the second block; a single changed bit there must fail the whole compare.
    changed[600] ^= 1;
    EXPECT_EQ(io(rw(0x05, lba, 3, changed)).ret, 0x0285);                                  // compare failure
    // The range starts on the last valid block and runs one beyond it, the smallest step past the
    // end.
    EXPECT_EQ(io(rw(0x02, 1953525168ull - 1, 1, std::vector<uint8_t>(1024))).ret, 0x0080); // past the end
    EXPECT_EQ(io(rw(0x02, 0, 7, std::vector<uint8_t>(512))).ret, 0x0004); // buffer smaller than the blocks
    EXPECT_EQ(io(rw(0x00, 0, 0, {})).ret, 0);                             // flush
    EXPECT_EQ(io(rw(0x00, 0, 0, {}, 0xFFFFFFFF), ctrl).error, EINVAL);    // through the node it must be nsid 1

    EXPECT_EQ(io(rw(0x04, lba + 2, 0, {})).ret, 0); // write uncorrectable
    // One bad block fails the whole four-block read. The verify that follows covers only the two
    // blocks before it and so succeeds.
    EXPECT_EQ(user_Io(0x02, lba, 3, back.data()), 0x0281);
    EXPECT_EQ(io(rw(0x0C, lba, 1, {})).ret, 0);                     // verify of the good blocks
    // The block gets its original content back from offset 1024 of the pattern, which the
    // comparison after the deallocate relies on.
    ASSERT_EQ(user_Io(0x01, lba + 2, 0, pattern.data() + 1024), 0); // a write repairs the block
    EXPECT_EQ(user_Io(0x02, lba, 3, back.data()), 0);

    std::vector<uint8_t> range(16, 0);
    // A range is 16 bytes: attributes, then a length at byte 4 and the start LBA at byte 8, both
    // little-endian. This length is a plain count, unlike the zero-based block counts elsewhere.
    range[4] = 2; // two blocks
    for (int i = 0; i < 8; ++i)
        range[8 + i] = static_cast<uint8_t>(lba >> (8 * i));
    // CDW10 is the zero-based number of ranges, so 0 means one, and bit 2 of CDW11 requests the
    // deallocation.
    EXPECT_EQ(io({0x09, 1, 0, 0x4, 0, 0, 0, 0, range}).ret, 0); // deallocate
    ASSERT_EQ(user_Io(0x02, lba, 3, back.data()), 0);
    EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.begin() + 1024), std::vector<uint8_t>(1024, 0));
    EXPECT_TRUE(std::equal(back.begin() + 1024, back.end(), pattern.begin() + 1024));
    // Clears the two blocks the deallocate left alone, so that all four now read as zeros and the
    // medium can be expected to store none.
    EXPECT_EQ(io(rw(0x08, lba + 2, 1, {})).ret, 0); // write zeroes
    ASSERT_EQ(user_Io(0x02, lba, 3, back.data()), 0);
    EXPECT_EQ(back, std::vector<uint8_t>(back.size(), 0));
    EXPECT_EQ(nvme->medium(1).stored_Blocks(), 0u); // nothing kept block by block after the erasing commands

    // The kernel takes only read, write and compare as user I/O.
    EXPECT_EQ(user_Io(0x00, 0, 0, back.data()), -1);
    EXPECT_EQ(errno, EINVAL);
}

// ---- Features and security ----

TEST_F(SimNvme, FeaturesKeepCurrentDefaultAndSavedValues)
{
    // CDW10 takes the feature id in bits 7:0 and, in bits 10:8, which value to return: 0 current,
    // 1 default, 2 saved, 3 capabilities. For Set Features, bit 31 asks to save the value as well.
    auto get = [&](uint32_t cdw10, uint32_t cdw11 = 0, uint32_t nsid = 0) {
        return admin({0x0A, nsid, cdw10, cdw11, 0, 0, 0, 0, {}});
    };
    auto set = [&](uint32_t cdw10, uint32_t cdw11, uint32_t nsid = 0) {
        return admin({0x09, nsid, cdw10, cdw11, 0, 0, 0, 0, {}});
    };
    EXPECT_EQ(get(0x04).result, 343u); // over-temperature threshold: WCTEMP
    EXPECT_EQ(get(0x06).result, 1u);   // write cache on
    EXPECT_EQ(set(0x06, 0).ret, 0);
    EXPECT_EQ(get(0x06).result, 0u);
    EXPECT_EQ(get(0x06 | 1u << 8).result, 1u);   // default
    EXPECT_EQ(set(0x04 | 1u << 31, 350).ret, 0); // saved
    EXPECT_EQ(get(0x04 | 2u << 8).result, 350u);
    EXPECT_EQ(get(0x05 | 3u << 8, 0, 1).result, 0x7u); // error recovery: saveable, per namespace, changeable
    EXPECT_EQ(get(0x05, 0, 9).ret, 0x000B);
    // The low half requests 0x200 more submission queues and the high half 0x10 completion queues.
    // Each half is limited to 0x3F on its own, which gives 0x0010003F.
    EXPECT_EQ(set(0x07, 0x00100200).result, 0x0010003Fu); // queues granted
    EXPECT_EQ(set(0x07 | 1u << 31, 1).ret, 0x010D);       // not saveable
    EXPECT_EQ(set(0x02, 3).ret, 0x0002);                  // power state above NPSS

    ASSERT_EQ(os()->ioctl(ctrl, NVME_IOCTL_RESET, nullptr), 0);
    EXPECT_EQ(get(0x06).result, 1u);   // the unsaved change is gone
    EXPECT_EQ(get(0x04).result, 350u); // the saved one stays
}

TEST_F(SimNvme, SecuritySendAndReceive)
{
    // CDW10 has the security protocol in bits 31:24 and its specific field in bits 23:8; CDW11 is
    // the length in bytes. Protocol 0 lists the supported protocols, with the list length in bytes
    // 6 and 7 and the list itself from byte 8.
    Answer list = admin({0x82, 0, 0x00u << 24, 64, 0, 0, 0, 0, std::vector<uint8_t>(64)});
    ASSERT_EQ(list.ret, 0);
    EXPECT_EQ(list.data[7], 2); // two protocols, big-endian length
    EXPECT_EQ(list.data[8], 0x00);
    EXPECT_EQ(list.data[9], 0x01);

    std::vector<uint8_t> payload = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(admin({0x81, 0, 0x01u << 24 | 0x0001u << 8, 8, 0, 0, 0, 0, payload}).ret, 0);
    // The receive must use the same protocol and specific value as the send to get the payload
    // back.
    Answer back = admin({0x82, 0, 0x01u << 24 | 0x0001u << 8, 8, 0, 0, 0, 0, std::vector<uint8_t>(8)});
    EXPECT_EQ(back.data, payload);
    EXPECT_EQ(admin({0x82, 0, 0xEEu << 24, 8, 0, 0, 0, 0, std::vector<uint8_t>(8)}).ret, 0x0002);

    SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
    config.oacs = 0x0016; // no security commands
    build(config);
    EXPECT_EQ(admin({0x82, 0, 0, 64, 0, 0, 0, 0, std::vector<uint8_t>(64)}).ret, 0x0001);
}

// ---- Faults, time-outs and the log ----

TEST_F(SimNvme, FaultsAndTimeouts)
{
    ScopedVirtualClock clock;
    // once() limits the fault to one match: the first Identify gets status 0x0006 and result 9,
    // and the next one runs normally.
    nvme->faults().add(SimNvmeFault::on_Admin(0x06).status(sim_Nvme_Status(0, 0x06)).dw0(9).once());
    Answer injected = identify(0x01);
    EXPECT_EQ(injected.ret, 0x0006);
    EXPECT_EQ(injected.result, 9u);
    EXPECT_EQ(identify(0x01).ret, 0);

    // This fault fails the ioctl itself, so the caller sees -1 and an errno where the fault above
    // produced an NVMe status.
    nvme->faults().add(SimNvmeFault::on_Io(0x02).on_Nsid(1).fail_Ioctl(EIO).once());
    std::vector<uint8_t> block(512);
    EXPECT_EQ(user_Io(0x02, 0, 0, block.data()), -1);
    EXPECT_EQ(errno, EIO);

    // Late admin command: the driver resets the controller and the ioctl is interrupted.
    nvme->faults().add(SimNvmeFault::on_Admin(0x06).take_Ms(5000).once());
    // The time-out of 2000 ms is shorter than the 5000 ms the fault makes the command take.
    Passthru late = {0x06, 0, 0x01, 0, 0, 0, 0, 0, std::vector<uint8_t>(4096), 2000};
    Answer interrupted = admin(late);
    EXPECT_EQ(interrupted.ret, -1);
    EXPECT_EQ(interrupted.error, EINTR);
    EXPECT_EQ(interrupted.result, 0xDEADBEEFu); // result is left alone
    EXPECT_EQ(nvme->resets(), std::vector<int>{1});
    // Within the driver's 60 s default it answers; a late I/O command is aborted.
    nvme->faults().add(SimNvmeFault::on_Admin(0x06).take_Ms(59000).once());
    EXPECT_EQ(identify(0x01).ret, 0);
    nvme->faults().add(SimNvmeFault::on_Io(0x02).take_Ms(31000).once());
    // 31 seconds exceeds the 30-second limit for I/O. The outcome differs from the admin case: the
    // call returns the abort as a positive status, not -1 with EINTR.
    EXPECT_EQ(user_Io(0x02, 0, 0, block.data()), 0x0007);
    nvme->faults().add(SimNvmeFault::on_Request(NVME_IOCTL_RESET).fail_Ioctl(EBUSY).once());
    EXPECT_EQ(os()->ioctl(ctrl, NVME_IOCTL_RESET, nullptr), -1);
    EXPECT_EQ(errno, EBUSY);
}

TEST_F(SimNvme, EveryCommandIsLoggedAndDecoded)
{
    // Dropping earlier records lets the test address its three commands by position.
    sim->machine().log().clear();
    Passthru getLog = {0x02, 0xFFFFFFFF, 0x02 | 127u << 16, 0, 0, 0, 0, 0, std::vector<uint8_t>(512), 15000};
    ASSERT_EQ(admin(getLog).ret, 0);
    std::vector<uint8_t> block(1024, 1);
    ASSERT_EQ(user_Io(0x01, 0x10, 1, block.data()), 0);
    identify(0x55);

    std::vector<SimCommandRecord> records = sim->machine().log().all();
    ASSERT_EQ(records.size(), 3u);
    const SimCommandRecord& first = records[0];
    EXPECT_EQ(first.node, "/dev/nvme0n1");
    EXPECT_EQ(first.request, static_cast<unsigned long>(NVME_IOCTL_ADMIN_CMD));
    EXPECT_TRUE(first.nvme.admin());
    EXPECT_EQ(first.nvme.opcode(), 0x02);
    EXPECT_EQ(first.nvme.nsid(), 0xFFFFFFFFu);
    EXPECT_EQ(first.nvme.cdw[10], 0x007F0002u);
    EXPECT_EQ(first.dxferLen, 512u);
    EXPECT_EQ(first.timeoutMs, 15000u);
    const SimCommandRecord& write = records[1];
    EXPECT_FALSE(write.nvme.admin());
    // User I/O is recorded as the submission entry it turns into: the start LBA in CDW10, the
    // zero-based count in CDW12, and the namespace id taken from the node, since nvme_user_io has
    // no field for it.
    EXPECT_EQ(write.nvme.cdw[10], 0x10u);
    EXPECT_EQ(write.nvme.cdw[12], 1u);
    EXPECT_EQ(write.nvme.nsid(), 1u);
    EXPECT_EQ(write.dxferLen, 1024u);
    EXPECT_EQ(write.dataOut, block);
    // The recorded ioctl return and the recorded NVMe status agree for a command that the
    // controller rejects.
    EXPECT_EQ(records[2].result, 2);
    EXPECT_EQ(records[2].nvme.status, 0x0002);

    const std::string log = sim->machine().log().text();
    EXPECT_NE(log.find("/dev/nvme0n1 NVME_IOCTL_ADMIN_CMD Get Log Page (02h) nsid FFFFFFFF cdw10-15 [007F0002 "),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("NVME_IOCTL_SUBMIT_IO Write (01h) nsid 00000001"), std::string::npos) << log;
    EXPECT_NE(log.find("-> 0002h Invalid Field in Command"), std::string::npos) << log;
}
} // namespace
