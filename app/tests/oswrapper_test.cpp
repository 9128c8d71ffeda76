// The OS helpers: drive numbers and paths, the node size, the driver details through modinfo run
// without a shell, and the drive's use on the simulated machine (mounts, swap, stacked devices,
// SAS and NVMe drives, tables that cannot be read).
#include "event_test_support.h"
#include "blank_device_record.h"
#include "oswrapper.h"
#include "services/processrunner.h"
#include "sim_machine.h"

#include <QFile>
#include <QtTest>

#include <algorithm>

#include <fcntl.h>
#include <map>
#include <pthread.h>
#include <sys/time.h>
#include <unistd.h>

namespace
{
// Answers for modinfo: "<module> <field>" -> output; every call is kept.
class ScriptedModinfo final : public ProcessRunner
{
  public:
    // Installing the runner returns the one before it, which the destructor puts back. Nested
    // instances have to end in reverse order. Because previous_ is declared last, the other
    // members are already built when the runner goes live; moving it up would change that.
    ScriptedModinfo() : previous_(set_Process_Runner(this)) {}
    ~ScriptedModinfo() override { set_Process_Runner(previous_); }
    // The call is noted before anything else, so a run that fails counts too. An unknown question
    // returns true with no output, as for a command that ran and printed nothing.
    bool run(const std::vector<std::string>& arguments, size_t limit, std::string& output) override
    {
        calls.push_back(arguments);
        limits.push_back(limit);
        if (!installed)
            return false;
        if (arguments.size() == 4)
        {
            // The arguments are "modinfo", "-F", the field and the module, so the key is put
            // together backwards: {"modinfo", "-F", "version", "ahci"} looks up "ahci version".
            auto found = answers.find(arguments[3] + " " + arguments[2]);
            if (found != answers.end())
                output = found->second.substr(0, limit);
        }
        return true;
    }
    // Set to false, it plays a machine where modinfo cannot be run.
    bool installed = true;
    std::map<std::string, std::string> answers;
    std::vector<std::vector<std::string>> calls;
    std::vector<size_t> limits;

  private:
    ProcessRunner* previous_;
};

// The handle is cut to the size of its field, and members not set here keep what blank_Device()
// gave them.
std::unique_ptr<tDevice> device_At(const char* handle, eDeviceKind type = ATA_DRIVE)
{
    std::unique_ptr<tDevice> device = blank_Device();
    snprintf(device->osInfo.handleName, sizeof(device->osInfo.handleName), "%s", handle);
    device->driveInfo.driveType = type;
    return device;
}

// The tests need its address as a hook that is not null. Together with RAID_INTERFACE it marks a
// drive as attached through RAID.
eReturnValues fake_Issue(scsiIoContext*)
{
    return SUCCESS;
}

SimNodes nodes(const char* sg, const char* block, SimScsiAddress address)
{
    SimNodes n;
    n.sg = sg;
    n.block = block;
    n.address = address;
    return n;
}
} // namespace

// Qt Test carries column values in QVariant, which needs the type declared as a metatype before
// addColumn uses it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<int>)

class OSWrapperTest : public QObject
{
    Q_OBJECT

  private slots:
    void identity();
    void driveOSNumber_data();
    void driveOSNumber();
    void drivePathIsCut();
    void sizeInBytes();
    void driverDetails();
    void driverDetailsFallBackAndFail();
    void driverDetailsAskedOncePerModule_data();
    void driverDetailsAskedOncePerModule();
    void realRunner();
    void fileSystemInfo_data();
    void fileSystemInfo();
};

void OSWrapperTest::identity()
{
    // The buffer is zeroed and one byte is held back, so the name is terminated even if
    // gethostname cuts it without writing a zero.
    char name[1024] = {};
    QCOMPARE(gethostname(name, sizeof(name) - 1), 0);
    QCOMPARE(OSWrapper::getHostName(), std::string(name));
    QCOMPARE(OSWrapper::getProcessId(), getpid());
    // The identifier belongs to the calling thread, so both sides have to be asked for on the same
    // one.
    QCOMPARE(OSWrapper::getThreadId(), static_cast<uint64_t>(pthread_self()));
    QCOMPARE(OSWrapper::getDriveNameFromPath("/dev/sg3"), std::string("/dev/sg3"));
}

void OSWrapperTest::driveOSNumber_data()
{
    QTest::addColumn<QString>("handle");
    QTest::addColumn<bool>("raid");
    QTest::addColumn<uint>("number");
    QTest::newRow("sg12") << "/dev/sg12" << false << 12u;
    QTest::newRow("sg0") << "/dev/sg0" << false << 0u;
    QTest::newRow("first NVMe namespace") << "/dev/nvme0n1" << false << 0u;
    QTest::newRow("second NVMe controller") << "/dev/nvme1n1" << false << 1u;
    // For NVMe the controller number counts: "nvme12" gives 12, while "nvme1n1" gives 1 and leaves
    // the namespace out.
    QTest::newRow("NVMe controller node") << "/dev/nvme12" << false << 12u;
    // A handle without digits gives 0, the same number as sg0.
    QTest::newRow("block node") << "/dev/sda" << false << 0u;
    // The expected 7 is the number passed as the third argument below, not the 3 in the handle.
    QTest::newRow("RAID drive") << "/dev/sg3" << true << 7u;
}

void OSWrapperTest::driveOSNumber()
{
    QFETCH(QString, handle);
    QFETCH(bool, raid);
    QFETCH(uint, number);
    std::unique_ptr<tDevice> device = device_At(handle.toLatin1().constData());
    if (raid)
    {
        device->driveInfo.interfaceType = RAID_INTERFACE;
        device->issueIo = fake_Issue;
    }
    // No row expects 99, so a call that leaves the output alone fails. The 7 is passed in the
    // other rows too, where it must not be used.
    uint32_t out = 99;
    OSWrapper::getDriveOSNumber(device.get(), &out, 7);
    QCOMPARE(out, number);
    // The RAID interface alone, without a hook, is no RAID attachment.
    device->issueIo = nullptr;
    if (raid)
    {
        OSWrapper::getDriveOSNumber(device.get(), &out, 7);
        // With the hook gone the same device counts as a plain drive again, and the number comes
        // from "/dev/sg3".
        QCOMPARE(out, 3u);
    }
}

void OSWrapperTest::drivePathIsCut()
{
    // The handle asked for has 205 characters and the buffer below 120, which leaves 119 and the
    // terminator.
    std::unique_ptr<tDevice> device = device_At(("/dev/" + std::string(200, 'x')).c_str());
    char path[120];
    // With no zero in the buffer beforehand, the terminator that strlen finds has to come from
    // getDrivePath.
    std::memset(path, 'z', sizeof(path));
    OSWrapper::getDrivePath(device.get(), path);
    QCOMPARE(std::strlen(path), size_t(119));
}

void OSWrapperTest::sizeInBytes()
{
    TracedWorkingDir dir;
    ScopedSimMachine sim;
    SimNvmeControllerConfig config;
    // The size is counted in logical blocks and the result in bytes. With blocks of 512 bytes,
    // 2048 of them would make 1048576.
    config.namespaces[0].size = 2048;
    sim->add_Nvme_Controller(config);
    std::unique_ptr<tDevice> device = device_At("/dev/nvme0n1", NVME_DRIVE);
    // The size is asked for through the descriptor in the device record, so the test opens the
    // node itself and also closes it.
    device->osInfo.fd = get_Os_Interface()->open("/dev/nvme0n1", O_RDONLY);
    uint64_t bytes = 0;
    OSWrapper::getSizeInBytesForNVMe(device.get(), &bytes);
    QCOMPARE(bytes, uint64_t(2048) * config.namespaces[0].lba_Data_Bytes());
    get_Os_Interface()->close(device->osInfo.fd);

    std::unique_ptr<tDevice> controller = device_At("/dev/nvme0", NVME_DRIVE);
    controller->osInfo.fd = get_Os_Interface()->open("/dev/nvme0", O_RDONLY);
    // The controller node has no block size to report. The 5 has to survive the failed request,
    // which is traced with the node's name.
    bytes = 5;
    OSWrapper::getSizeInBytesForNVMe(controller.get(), &bytes);
    QCOMPARE(bytes, uint64_t(5));
    QVERIFY(dir.trace().contains("BLKGETSIZE failed for device /dev/nvme0"));
    get_Os_Interface()->close(controller->osInfo.fd);
}

void OSWrapperTest::driverDetails()
{
    TracedWorkingDir dir;
    ScriptedModinfo modinfo;
    const QString moduleFile = dir.file(QStringLiteral("ahci.ko"));
    // The driver date is the modification time of the module file, so modinfo's answer has to name
    // a file that exists on disk.
    QVERIFY(write_Whole_File(moduleFile, "module"));
    // 5 March 2024, 14:07:09 local time.
    struct tm when = {};
    // struct tm counts years from 1900 and months from 0, hence 124 for 2024 and 2 for March.
    when.tm_year = 124;
    when.tm_mon = 2;
    when.tm_mday = 5;
    when.tm_hour = 14;
    when.tm_min = 7;
    when.tm_sec = 9;
    // A value of -1 lets mktime work out whether daylight saving time applies. A fixed 0 could
    // move the hour by one in some time zones.
    when.tm_isdst = -1;
    // utimes takes the access time first and the modification time second; the second is the one
    // the date is read from.
    const struct timeval times[2] = {{mktime(&when), 0}, {mktime(&when), 0}};
    QCOMPARE(utimes(moduleFile.toLocal8Bit().constData(), times), 0);
    modinfo.answers["ahci version"] = "3.0\n";
    modinfo.answers["ahci description"] = "AHCI SATA low-level driver with a very long description\n";
    // The answers end in a line break, as modinfo prints them. It has to be removed, or the file
    // would not be found and the version would not equal "3.0".
    modinfo.answers["ahci filename"] = moduleFile.toStdString() + "\n";

    std::unique_ptr<tDevice> device = device_At("/dev/sg0", ATA_DRIVE);
    // The marker text shows whether an output was written at all; a failed question has to leave
    // it as it was.
    char name[64] = "unset";
    char version[64] = "unset";
    char date[128] = "unset";
    OSWrapper::getDeviceDriverDetails(device.get(), name, version, date);
    QCOMPARE(QByteArray(version), QByteArray("3.0"));
    // The description is cut to 29 characters, which drops the end of the word "with".
    QCOMPARE(QByteArray(name), QByteArray("AHCI SATA low-level driver wi"));
    // 14:07:09 is written on the 12-hour clock, with the half of the day in front of the time.
    QCOMPARE(QByteArray(date), QByteArray("05 March 2024 PM 02:07:09"));
    // An argument vector, no shell and nothing for one to parse.
    const std::vector<std::vector<std::string>> expected = {{"modinfo", "-F", "version", "ahci"},
                                                            {"modinfo", "-F", "description", "ahci"},
                                                            {"modinfo", "-F", "filename", "ahci"}};
    // The comparison covers the order and number of the calls too: version, description, file
    // name, each asked once.
    QVERIFY(modinfo.calls == expected);
    QCOMPARE(modinfo.limits[0], size_t(512));
    QVERIFY(!dir.trace().contains("Cannot get driver"));
}

void OSWrapperTest::driverDetailsFallBackAndFail()
{
    TracedWorkingDir dir;
    ScriptedModinfo modinfo;
    // NVMe: "nvme" has no version field, "pci" answers; the file name of a built-in module cannot be looked at.
    modinfo.answers["nvme description"] = "NVM Express device driver\n";
    // Both the carriage return and the line feed have to be stripped from the version.
    modinfo.answers["pci version"] = "1.0\r\n";
    modinfo.answers["nvme filename"] = "(builtin)\n";
    std::unique_ptr<tDevice> nvme = device_At("/dev/nvme0n1", NVME_DRIVE);
    char name[64] = "unset";
    char version[64] = "unset";
    char date[128] = "unset";
    OSWrapper::getDeviceDriverDetails(nvme.get(), name, version, date);
    QCOMPARE(QByteArray(name), QByteArray("NVM Express device driver"));
    QCOMPARE(QByteArray(version), QByteArray("1.0"));
    // "(builtin)" is not the path of a file, so there is no time to read and the date keeps its
    // marker.
    QCOMPARE(QByteArray(date), QByteArray("unset"));
    QCOMPARE(modinfo.calls[0], std::vector<std::string>({"modinfo", "-F", "version", "nvme"}));
    // The second module is asked right after the first gave no version, before the description is
    // looked up.
    QCOMPARE(modinfo.calls[1], std::vector<std::string>({"modinfo", "-F", "version", "pci"}));

    // No modinfo at all: every output stays, three traces.
    modinfo.installed = false;
    std::unique_ptr<tDevice> ata = device_At("/dev/sg0", ATA_DRIVE);
    OSWrapper::getDeviceDriverDetails(ata.get(), name, version, date);
    // The version of the NVMe drive is still in the buffer, which shows that a failed lookup does
    // not clear its outputs.
    QCOMPARE(QByteArray(version), QByteArray("1.0"));
    // A SCSI drive: nothing is run.
    const size_t calls = modinfo.calls.size();
    std::unique_ptr<tDevice> sas = device_At("/dev/sg1", SCSI_DRIVE);
    OSWrapper::getDeviceDriverDetails(sas.get(), name, version, date);
    QCOMPARE(modinfo.calls.size(), calls);
    // The trace covers all three lookups of this test, so the counts below are totals and not
    // those of the last drive.
    const QByteArray trace = dir.trace();
    QCOMPARE(trace.count("Cannot get driver version info"), 2);
    QCOMPARE(trace.count("Cannot get driver name info"), 2);
    QCOMPARE(trace.count("Cannot get driver date info"), 2);
}

namespace
{
struct DriverDetails
{
    std::string name;
    std::string version;
    // The date is left out of the comparison because script_Modules gives no file name and so no
    // date can come out.
    bool operator==(const DriverDetails& other) const { return name == other.name && version == other.version; }
};

// The details of a drive of each kind, in order, under the runner installed now.
std::vector<DriverDetails> details_Of(const std::vector<int>& kinds)
{
    std::vector<DriverDetails> all;
    for (size_t i = 0; i < kinds.size(); ++i)
    {
        // Each drive gets its own path, so answers shared between drives have to be kept by module
        // and not by handle.
        const std::string handle = "/dev/sg" + std::to_string(i);
        std::unique_ptr<tDevice> device = device_At(handle.c_str(), static_cast<eDeviceKind>(kinds[i]));
        char name[64] = "unset";
        char version[64] = "unset";
        char date[128] = "unset";
        OSWrapper::getDeviceDriverDetails(device.get(), name, version, date);
        all.push_back({name, version});
    }
    return all;
}

// "nvme version" is left out on purpose of the fallback: the version of an NVMe drive has to come
// from "pci".
void script_Modules(ScriptedModinfo& modinfo, bool installed)
{
    modinfo.installed = installed;
    modinfo.answers["ahci version"] = "3.0\n";
    modinfo.answers["ahci description"] = "AHCI SATA low-level driver\n";
    modinfo.answers["nvme description"] = "NVM Express device driver\n";
    modinfo.answers["pci version"] = "1.0\n";
}
} // namespace

void OSWrapperTest::driverDetailsAskedOncePerModule_data()
{
    QTest::addColumn<std::vector<int>>("kinds");
    QTest::addColumn<bool>("installed");
    // Six equal drives have to cost as many commands as one.
    QTest::newRow("six SATA drives") << std::vector<int>(6, ATA_DRIVE) << true;
    QTest::newRow("SATA and NVMe taking turns")
        << std::vector<int>{ATA_DRIVE, NVME_DRIVE, SCSI_DRIVE, ATA_DRIVE, NVME_DRIVE, ATA_DRIVE} << true;
    // A failure is kept too: no modinfo is looked for again with every drive.
    QTest::newRow("no modinfo") << std::vector<int>{ATA_DRIVE, NVME_DRIVE, ATA_DRIVE, NVME_DRIVE} << false;
}

void OSWrapperTest::driverDetailsAskedOncePerModule()
{
    QFETCH(std::vector<int>, kinds);
    QFETCH(bool, installed);
    TracedWorkingDir dir;
    // What one drive of each kind costs, asked afresh.
    std::vector<int> firstOfEach;
    // The kinds are gathered in the order of their first appearance, not sorted, because the
    // commands are later compared in order. SATA, NVMe, SCSI, SATA, NVMe, SATA becomes SATA, NVMe,
    // SCSI.
    for (int kind : kinds)
        if (std::find(firstOfEach.begin(), firstOfEach.end(), kind) == firstOfEach.end())
            firstOfEach.push_back(kind);
    std::vector<std::vector<std::string>> once;
    std::map<int, DriverDetails> expected;
    {
        ScriptedModinfo modinfo;
        script_Modules(modinfo, installed);
        const std::vector<DriverDetails> details = details_Of(firstOfEach);
        for (size_t i = 0; i < firstOfEach.size(); ++i)
            expected[firstOfEach[i]] = details[i];
        // The calls are copied out because the runner ends with this block, which also puts the
        // previous runner back before the second one is installed.
        once = modinfo.calls;
    }
    // If nothing had been asked, the comparisons of the calls below would pass with two empty
    // lists.
    QVERIFY(!once.empty());

    // The second runner is expected to see the same commands as the first, so answers kept under
    // one runner must not carry over to the next.
    ScriptedModinfo modinfo;
    script_Modules(modinfo, installed);
    const std::vector<DriverDetails> details = details_Of(kinds);
    // Every drive has its kind's answers, and no command ran twice.
    for (size_t i = 0; i < kinds.size(); ++i)
        QVERIFY(details[i] == expected[kinds[i]]);
    QVERIFY(modinfo.calls == once);
    // A later discovery (another drive plugged in) asks nothing more.
    details_Of(kinds);
    // Going through the same drives once more must leave the list of calls unchanged, also in the
    // row where each command failed.
    QVERIFY(modinfo.calls == once);
}

void OSWrapperTest::realRunner()
{
    ProcessRunner* runner = get_Process_Runner();
    std::string output;
    // printf repeats its format for each argument, so the semicolons show where one ends. The
    // space does not split an argument, and "$(id)" comes back as text because no shell expands
    // it.
    QVERIFY(runner->run({"printf", "%s;", "a b", "$(id)"}, 512, output));
    QCOMPARE(output, std::string("a b;$(id);"));
    output.clear();
    // The command writes 2000 bytes. The output stops at the limit of 512, and the run still
    // counts as successful.
    QVERIFY(runner->run({"head", "-c", "2000", "/dev/zero"}, 512, output));
    QCOMPARE(output.size(), size_t(512));
    output.clear();
    // A program that cannot be found is no failure of the runner: the result is true with empty
    // output. An empty argument list, tried last, is what gives false.
    QVERIFY(runner->run({"/nonexistent/modinfo"}, 512, output));
    QVERIFY(output.empty());
    QVERIFY(!runner->run({}, 512, output));
}

void OSWrapperTest::fileSystemInfo_data()
{
    QTest::addColumn<QString>("handle");
    QTest::addColumn<int>("scenario");
    QTest::addColumn<int>("state");
    QTest::addColumn<quint64>("used");
    QTest::addColumn<QByteArray>("trace");
    QTest::newRow("nothing mounted") << "/dev/sg0" << 0 << 0 << quint64(5) << QByteArray();
    // The usage set below is 4000 blocks with 1000 free, so 3000 blocks of 4096 bytes are added to
    // the starting 5, which gives 12288005.
    QTest::newRow("root on the first partition") << "/dev/sg0" << 1 << 1 << quint64(5 + 3000 * 4096) << QByteArray();
    // Swap and a stacked device make the drive count as in use, but neither adds to the used
    // bytes.
    QTest::newRow("swap") << "/dev/sg0" << 2 << 1 << quint64(5) << QByteArray();
    QTest::newRow("a volume on it") << "/dev/sg0" << 3 << 1 << quint64(5) << QByteArray();
    QTest::newRow("SAS drive mounted") << "/dev/sg1" << 4 << 1 << quint64(5 + 4096) << QByteArray();
    // The block name "sdab" begins like "sda", so this row needs the whole name to be matched. The
    // usage is 8 blocks less 4 free, or 16384 bytes.
    QTest::newRow("a disk named past sdz") << "/dev/sg30" << 7 << 1 << quint64(5 + 4 * 4096) << QByteArray();
    QTest::newRow("other NVMe controller mounted") << "/dev/nvme1n1" << 5 << 0 << quint64(5) << QByteArray();
    // When the use cannot be found out, the drive is reported as in use rather than free. The same
    // holds for the drive that is not found in the next row.
    QTest::newRow("unreadable mount table")
        << "/dev/sg0" << 6 << 1 << quint64(5) << QByteArray("Cannot tell whether drive /dev/sg0 is in use");
    QTest::newRow("drive not found") << "/dev/sg9" << 0 << 1 << quint64(5)
                                     << QByteArray("Cannot find drive in partition table, drive /dev/sg9");
}

void OSWrapperTest::fileSystemInfo()
{
    QFETCH(QString, handle);
    QFETCH(int, scenario);
    QFETCH(int, state);
    QFETCH(quint64, used);
    QFETCH(QByteArray, trace);
    TracedWorkingDir dir;
    ScopedSimMachine sim;
    // Each row starts from this same machine, with two SCSI disks and two NVMe controllers. The
    // switch then adds or removes what makes up its scenario.
    sim->add_Sata_Ahci_Disk(nodes("sg0", "sda", SimScsiAddress(1, 0, 0, 0)));
    sim->add_Partition("sda", 1);
    sim->add_Partition("sda", 2);
    sim->add_Sas_Disk(nodes("sg1", "sdb", SimScsiAddress(2, 0, 3, 0)));
    SimNvmeControllerConfig first;
    sim->add_Nvme_Controller(first);
    sim->add_Partition("nvme0n1", 1);
    SimNvmeControllerConfig second;
    // The second controller needs its own instance number and PCI path to appear beside the first,
    // as nvme1 with its own namespace.
    second.instance = 1;
    second.pciPath = "pci0000:00/0000:00:05.0";
    sim->add_Nvme_Controller(second);
    switch (scenario)
    {
    case 1:
        sim->add_Mount("/dev/sda1", "/");
        sim->set_File_System_Usage("/", 4096, 4000, 1000);
        break;
    case 2:
        sim->add_Swap("/dev/sda2");
        break;
    case 3:
        // The volume sits on the second partition and is not mounted itself. Being stacked on the
        // partition is enough to put the drive in use.
        sim->add_Stacked_Block("dm-0", 253, 0, {"sda2"});
        break;
    case 4:
        // Here the disk itself is mounted, without a partition, so the match must not depend on a
        // partition number.
        sim->add_Mount("/dev/sdb", "/srv");
        sim->set_File_System_Usage("/srv", 4096, 2, 1);
        break;
    case 5:
        // The mount belongs to the first controller while the row asks about the second, so state
        // 0 shows that the two are kept apart.
        sim->add_Mount("/dev/nvme0n1p1", "/");
        break;
    case 6:
        // Nothing else is changed in this scenario, so the state of 1 can only come from the table
        // that cannot be read.
        sim->remove("/proc/self/mountinfo");
        break;
    case 7:
        sim->add_Sata_Ahci_Disk(nodes("sg30", "sdab", SimScsiAddress(3, 0, 0, 0)));
        sim->add_Partition("sdab", 1);
        sim->add_Mount("/dev/sdab1", "/mnt");
        sim->set_File_System_Usage("/mnt", 4096, 8, 4);
        break;
    default:
        break;
    }
    // The kind is ATA_DRIVE in each row, even for SAS and NVMe handles, so the rows differ in the
    // handle and the scenario alone.
    std::unique_ptr<tDevice> device = device_At(handle.toLatin1().constData(), ATA_DRIVE);
    BootDriveState bootState = BOOT_DRIVE_NOT_MOUNTED;
    uint64_t usedBytes = 5; // added to, not replaced
    OSWrapper::getFileSystemRelatedInfo(device.get(), &bootState, &usedBytes);
    QCOMPARE(int(bootState), state);
    QCOMPARE(quint64(usedBytes), used);
    // An empty column means that the trace is not looked at, not that it has to be empty.
    if (!trace.isEmpty())
        QVERIFY(dir.trace().contains(trace));
}

QTEST_GUILESS_MAIN(OSWrapperTest)
#include "oswrapper_test.moc"
