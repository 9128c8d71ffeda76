#pragma once
// A drive of the simulated machine with a fresh secure folder for the log pullers: which file a
// pull left, its name and bytes, and the READ LOG EXT commands the ATA drive ran.
#include <dirent.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "sim_usb_sat_bridge.h"
#include "smart_sim_fixture.h"
#include "temp_dir.h"

namespace log_pull
{
constexpr uint8_t ATA_READ_LOG_EXT = 0x2F;
constexpr uint8_t ATA_READ_LOG_DMA_EXT = 0x47;
constexpr uint8_t ATA_SMART = 0xB0;
constexpr uint8_t SMART_READ_LOG = 0xD5;
constexpr uint32_t PAGE = 512;

inline std::set<std::string> files_In(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* dir = opendir(folder.c_str()))
    {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.')
                names.insert(entry->d_name);
        closedir(dir);
    }
    return names;
}

inline std::vector<uint8_t> file_Bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline uint32_t be32_At(const std::vector<uint8_t>& bytes, size_t at)
{
    return static_cast<uint32_t>(bytes[at]) << 24 | static_cast<uint32_t>(bytes[at + 1]) << 16 |
           static_cast<uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

class LogPullFixture : public SmartSimFixture
{
  protected:
    void SetUp() override
    {
        if (secure_Test_Base().empty() || !new_Folder())
            GTEST_SKIP() << "no secure folder for log files";
    }
    // A fresh folder: names repeat within one process (the timestamp is taken once).
    bool new_Folder()
    {
        folder_.reset(new TempDir(0700, secure_Test_Base()));
        return folder_->valid();
    }
    const TempDir& folder() const { return *folder_; }

    // A SATA drive in a USB enclosure whose bridge moves one 512-byte page a command.
    void open_Usb_Sata(const SimAtaDriveConfig& config)
    {
        close();
        SimSatConfig sat;
        sat.maxTransferBytes = PAGE;
        sata = std::make_unique<SimSataDrive>(sim_Add_Usb_Sat_Bridge(new_Machine(), {"sg0", "sda"}, config, sat));
        open_Node("/dev/sg0");
        ASSERT_EQ(ATA_DRIVE, device->driveInfo.driveType);
        ASSERT_EQ(USB_INTERFACE, device->driveInfo.interfaceType);
    }

    // Runs a pull and names the one file it left ("" when none).
    std::string pulled(const std::function<eReturnValues()>& pull, eReturnValues& result)
    {
        const std::set<std::string> before = files_In(folder().path());
        result = pull();
        std::string made;
        for (const std::string& name : files_In(folder().path()))
            if (!before.count(name))
            {
                EXPECT_TRUE(made.empty()) << "a second file: " << name;
                made = name;
            }
        return made;
    }

    // The log file name: "<drive ID>_<log name>_<timestamp>.<extension>"; the ID is the drive's
    // serial (the bridged drive's behind a bridge).
    void expect_Name(const std::string& file, const std::string& logName, const std::string& extension,
                     std::string driveId = "")
    {
        if (driveId.empty())
            driveId = device->driveInfo.serialNumber;
        const std::string prefix = driveId + "_" + logName + "_";
        EXPECT_EQ(0u, file.find(prefix)) << file;
        EXPECT_EQ(file.size() - extension.size() - 1, file.rfind("." + extension)) << file;
        EXPECT_EQ(file.size(), prefix.size() + 15 + 1 + extension.size()) << "timestamp YYYYMMDDTHHMMSS: " << file;
    }

    // READ LOG (DMA) EXT of a log as (first page, pages), and SMART READ LOG commands of it.
    std::vector<std::pair<unsigned, unsigned>> gpl_Reads(uint8_t log) const
    {
        std::vector<std::pair<unsigned, unsigned>> reads;
        for (const SimAtaExecuted& executed : ata_Sent())
            if ((executed.taskFile.command == ATA_READ_LOG_EXT || executed.taskFile.command == ATA_READ_LOG_DMA_EXT) &&
                executed.taskFile.lba_Low() == log)
                reads.emplace_back(executed.taskFile.lba_Mid() | executed.taskFile.lba_Mid_Ext() << 8,
                                   executed.taskFile.count);
        return reads;
    }
    // The FEATURE field of each READ LOG (DMA) EXT of a log.
    std::vector<uint16_t> gpl_Features(uint8_t log) const
    {
        std::vector<uint16_t> features;
        for (const SimAtaExecuted& executed : ata_Sent())
            if ((executed.taskFile.command == ATA_READ_LOG_EXT || executed.taskFile.command == ATA_READ_LOG_DMA_EXT) &&
                executed.taskFile.lba_Low() == log)
                features.push_back(executed.taskFile.feature);
        return features;
    }
    size_t smart_Reads(uint8_t log) const
    {
        size_t count = 0;
        for (const SimAtaExecuted& executed : ata_Sent())
            count += executed.taskFile.command == ATA_SMART && (executed.taskFile.feature & 0xFF) == SMART_READ_LOG &&
                     executed.taskFile.lba_Low() == log;
        return count;
    }

  private:
    std::unique_ptr<TempDir> folder_;
};
} // namespace log_pull
