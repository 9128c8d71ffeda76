// The interface speed of an ATA drive from IDENTIFY DEVICE data: the parallel transfer modes
// (PIO, single-word, multiword and Ultra DMA) with the cable report, the Serial ATA link rates,
// and PCIe for a drive that reports that transport.
#include <cstdio>
#include <cstring>

#include "ata_names.h"
#include "drive_info_ata_internal.h"

namespace ata_info
{
namespace
{
enum class transferFamily
{
    pio,
    singleWordDma,
    multiwordDma,
    ultraDma,
};

constexpr double PIO_MBPS[] = {3.3, 5.2, 8.3, 11.1, 16.7};
constexpr double SWDMA_MBPS[] = {2.1, 4.2, 8.3};
constexpr double MWDMA_MBPS[] = {4.2, 13.3, 16.7};
constexpr double UDMA_MBPS[] = {16.7, 25, 33.3, 44.4, 66.7, 100, 133, 167};

constexpr size_t ID_PIO_TIMING = 51;
constexpr size_t ID_SWDMA_TIMING = 52;
constexpr size_t ID_ADVANCED_PIO = 64;
constexpr size_t ID_MIN_PIO_CYCLE_IORDY = 68;
constexpr size_t ID_SATA_CURRENT = 77;
constexpr uint16_t ID_VALIDITY_64_70 = 0x0002; // word 53
constexpr uint16_t ID_VALIDITY_88 = 0x0004;
constexpr unsigned TRANSPORT_PCIE = 14; // word 222 bits 15:12

struct transferMode
{
    double mbps;
    char name[DRIVE_INFO_TRANSFER_NAME_SIZE];
};

transferMode mode_Of(transferFamily family, unsigned mode)
{
    transferMode result = {};
    const char* prefix = "PIO-";
    switch (family)
    {
    case transferFamily::pio:
        result.mbps = PIO_MBPS[mode];
        break;
    case transferFamily::singleWordDma:
        prefix = "SWDMA-";
        result.mbps = SWDMA_MBPS[mode];
        break;
    case transferFamily::multiwordDma:
        prefix = "MWDMA-";
        result.mbps = MWDMA_MBPS[mode];
        break;
    case transferFamily::ultraDma:
        prefix = "UDMA-";
        result.mbps = UDMA_MBPS[mode];
        break;
    }
    snprintf(result.name, sizeof(result.name), "%s%u", prefix, mode);
    return result;
}

inline bool valid(uint16_t word)
{
    return is_ATA_Identify_Word_Valid(word);
}

// Bit number of the highest set bit of `bits` (which is not 0).
unsigned highest_Bit(unsigned bits)
{
    unsigned n = 0;
    while (bits >>= 1)
        ++n;
    return n;
}

class parallelModes
{
  public:
    explicit parallelModes(sasSataDeviceInformation* info) : info_(info) {}

    // Zeroes the speed block unless it already holds parallel speeds.
    parallelSpeedInfo& enter()
    {
        interfaceSpeedInfo& speed = info_->interfaceSpeed;
        if (speed.speedKind != INTERFACE_SPEED_PARALLEL)
        {
            memset(&speed, 0, sizeof(speed));
            speed.speedKind = INTERFACE_SPEED_PARALLEL;
            speed.speedValid = true;
        }
        return speed.parallelSpeed;
    }
    void set_Max(transferFamily family, unsigned mode)
    {
        parallelSpeedInfo& parallel = enter();
        const transferMode m = mode_Of(family, mode);
        parallel.maxMBps = m.mbps;
        memcpy(parallel.maxName, m.name, sizeof(parallel.maxName));
        parallel.maxNameValid = true;
    }
    void offer(transferFamily family, unsigned mode)
    {
        if (mode_Of(family, mode).mbps > enter().maxMBps)
            set_Max(family, mode);
    }
    void set_Negotiated(transferFamily family, unsigned mode)
    {
        parallelSpeedInfo& parallel = enter();
        const transferMode m = mode_Of(family, mode);
        parallel.negotiatedValid = true;
        parallel.negotiatedMBps = m.mbps;
        memcpy(parallel.negotiatedName, m.name, sizeof(parallel.negotiatedName));
        parallel.negotiatedNameValid = true;
    }
    // Words 62 and 63: supported modes in bits 2:0, the selected one in bits 10:8.
    void dma_Word(transferFamily family, uint16_t word)
    {
        enter();
        if (word & 0x0007)
            offer(family, highest_Bit(word & 0x0007));
        if (word & 0x0700)
        {
            parallelSpeedInfo& parallel = enter();
            parallel.negotiatedValid = true;
            const unsigned mode = highest_Bit((word >> 8) & 0x0007);
            if (mode_Of(family, mode).mbps > parallel.negotiatedMBps)
                set_Negotiated(family, mode);
        }
    }

  private:
    sasSataDeviceInformation* info_;
};

void parse_Advanced_Words(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* d, parallelModes& modes)
{
    modes.enter();
    const uint16_t w64 = ata_Id_Word(d, ID_ADVANCED_PIO);
    if (valid(w64))
    {
        if (w64 & 0x0002)
            modes.offer(transferFamily::pio, 4);
        else if (w64 & 0x0001)
            modes.offer(transferFamily::pio, 3);
    }
    const uint16_t w68 = ata_Id_Word(d, ID_MIN_PIO_CYCLE_IORDY);
    if (valid(w68))
    {
        const struct
        {
            uint16_t cycleNs;
            unsigned mode;
        } cycles[] = {{120, 4}, {180, 3}, {240, 2}, {383, 1}, {600, 0}};
        for (const auto& cycle : cycles)
            if (w68 == cycle.cycleNs)
                modes.offer(transferFamily::pio, cycle.mode);
    }
    const uint16_t w69 = ata_Id_Word(d, ATA_ID_ADDITIONAL_SUPPORTED);
    if (!valid(w69))
        return;
    scratch->word69 = w69;
    if (w69 & 0x8000)
        add_Spec(info, "CFast");
    if (w69 & 0x0100)
        info->firmwareDownload.dma = true;
    if (w69 & 0x0080)
        scratch->ieee1667 = true;
    if (w69 & 0x0010)
    {
        info->encryptionSupport = ENCRYPTION_FULL_DISK;
        info->ataSecurity.encryptAll = true;
    }
    if (w69 & 0x0004)
        add_Feature(info, "All Write Cache Non-Volatile");
    info->zonedKind = static_cast<uint8_t>(w69 & 0x0003);
}

void parse_Serial_Speed(sasSataDeviceInformation* info, const uint8_t* d)
{
    const uint16_t w76 = ata_Id_Word(d, ATA_ID_SATA_CAPABILITIES);
    interfaceSpeedInfo& speed = info->interfaceSpeed;
    if (is_ATA_Identify_Word_Valid_SATA(w76))
    {
        memset(&speed, 0, sizeof(speed));
        speed.speedKind = INTERFACE_SPEED_SERIAL;
        speed.speedValid = true;
        speed.serialSpeed.portCount = 1;
        speed.serialSpeed.activePort = 0;
        if (w76 & 0x0008)
            speed.serialSpeed.maxSpeed[0] = SERIAL_SPEED_6_GB;
        else if (w76 & 0x0004)
            speed.serialSpeed.maxSpeed[0] = SERIAL_SPEED_3_GB;
        else if (w76 & 0x0002)
            speed.serialSpeed.maxSpeed[0] = SERIAL_SPEED_1_5_GB;
    }
    const uint16_t w77 = ata_Id_Word(d, ID_SATA_CURRENT);
    if (is_ATA_Identify_Word_Valid_SATA(w77) && speed.speedKind == INTERFACE_SPEED_SERIAL)
    {
        const uint8_t current = static_cast<uint8_t>((w77 >> 1) & 0x0007);
        speed.serialSpeed.negotiatedSpeed[0] = current >= 1 && current <= 3 ? current : 0;
    }
}

void parse_Cable(sasSataDeviceInformation* info, const uint8_t* d)
{
    const uint16_t w93 = ata_Id_Word(d, ATA_ID_HARDWARE_RESET_RESULT);
    if (!is_ATA_Identify_Word_Valid_With_Bits_14_And_15(w93) ||
        info->interfaceSpeed.speedKind != INTERFACE_SPEED_PARALLEL)
        return;
    parallelSpeedInfo& parallel = info->interfaceSpeed.parallelSpeed;
    parallel.cableInfoKind = 1;
    parallel.cablingValid = true;
    parallel.eightyPinCable = (w93 & 0x2000) != 0;
    if ((w93 & 0x1F00) && (w93 & 0x0100))
    {
        parallel.deviceNumber = 1;
        parallel.deviceSelectedBy = static_cast<uint8_t>((w93 >> 9) & 0x0003);
    }
    else if ((w93 & 0x00FF) && (w93 & 0x0001))
    {
        parallel.deviceNumber = 0;
        parallel.deviceSelectedBy = static_cast<uint8_t>((w93 >> 1) & 0x0003);
    }
}
} // namespace

void parse_Identify_Transfer_Modes(sasSataDeviceInformation* info, ataScratch* scratch, const uint8_t* d)
{
    parallelModes modes(info);
    const uint16_t w51 = ata_Id_Word(d, ID_PIO_TIMING);
    if (valid(w51))
    {
        const unsigned pio = w51 >> 8;
        modes.set_Max(transferFamily::pio, pio == 1 || pio == 2 ? pio : 0);
    }
    const uint16_t w52 = ata_Id_Word(d, ID_SWDMA_TIMING);
    const uint16_t w49 = ata_Id_Word(d, ATA_ID_CAPABILITIES);
    if (valid(w52))
    {
        const unsigned swdma = w52 >> 8;
        modes.offer(transferFamily::singleWordDma, swdma == 1 || swdma == 2 ? swdma : 0);
    }
    else if (valid(w49) && (w49 & ATA_ID_CAP_DMA))
        modes.offer(transferFamily::singleWordDma, 0);
    const uint16_t w62 = ata_Id_Word(d, ATA_ID_SINGLE_WORD_DMA);
    if (valid(w62))
        modes.dma_Word(transferFamily::singleWordDma, w62);
    const uint16_t w63 = ata_Id_Word(d, ATA_ID_MULTIWORD_DMA);
    if (valid(w63))
        modes.dma_Word(transferFamily::multiwordDma, w63);
    const uint16_t w53 = ata_Id_Word(d, ATA_ID_FIELD_VALIDITY);
    if (valid(w53) && (w53 & ID_VALIDITY_64_70))
        parse_Advanced_Words(info, scratch, d, modes);
    parse_Serial_Speed(info, d);
    const uint16_t w88 = ata_Id_Word(d, ATA_ID_ULTRA_DMA);
    if (valid(w53) && (w53 & ID_VALIDITY_88) && valid(w88) && info->interfaceSpeed.speedKind != INTERFACE_SPEED_SERIAL)
    {
        modes.enter();
        if (w88 & 0x00FF)
            modes.set_Max(transferFamily::ultraDma, highest_Bit(w88 & 0x00FF));
        if (w88 & 0xFF00)
            modes.set_Negotiated(transferFamily::ultraDma, highest_Bit(w88 >> 8));
    }
    parse_Cable(info, d);
    const uint16_t w222 = ata_Id_Word(d, ATA_ID_TRANSPORT_MAJOR_VERSION);
    if (valid(w222) && (w222 >> 12) == TRANSPORT_PCIE)
    {
        memset(&info->interfaceSpeed, 0, sizeof(info->interfaceSpeed));
        info->interfaceSpeed.speedKind = INTERFACE_SPEED_PCIE;
    }
}
} // namespace ata_info
