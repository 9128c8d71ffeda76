#pragma once
// A SATA drive on the simulated machine for the ATA security tests, opened and identified as
// the library opens it: natively behind libata on an AHCI port (which refuses protocol EFh), or
// behind a bridge on a SAS adapter whose SAT layer offers the ATA device server password
// security protocol EFh. The medium can be marked at its first, middle and last LBA so that an
// erase (or its absence) shows there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ata_Security.h"
#include "sim_drive_fixture.h"
#include "sim_sat_layer.h"
#include "virtual_clock.h"

enum class AtaSecurityPath
{
    native, // libata: ATA PASS-THROUGH of the security commands
    bridge, // a SAT bridge: SECURITY PROTOCOL IN/OUT of protocol EFh
};

inline const char* path_Name(AtaSecurityPath path)
{
    return path == AtaSecurityPath::native ? "native" : "EFh";
}

// A small drive (the medium is sparse anyway) with a host protected area, so that a normal
// erase ends at the accessible maximum and an enhanced one at the native maximum.
inline SimAtaDriveConfig security_Drive_Config()
{
    SimAtaDriveConfig config = sim_Ata_Drive_Config();
    config.identity.maxLba = 999999;
    config.nativeMaxLba = 1000999;
    config.securityEraseMinutes = 120;
    config.enhancedEraseMinutes = 240;
    return config;
}

inline ataSecurityPassword password_Of(const std::string& text, eATASecurityPasswordType type = ATA_PASSWORD_USER)
{
    ataSecurityPassword password;
    memset(&password, 0, sizeof(password));
    password.passwordType = type;
    const size_t length = text.size() < sizeof(password.password) ? text.size() : sizeof(password.password);
    memcpy(password.password, text.data(), length);
    password.passwordLength = static_cast<uint8_t>(text.size());
    return password;
}

// The 32 bytes the drive compares: the text, zero padded.
inline std::vector<uint8_t> password_Bytes(const std::string& text)
{
    std::vector<uint8_t> bytes(text.begin(), text.end());
    bytes.resize(32, 0);
    return bytes;
}

// Five wrong unlocks exhaust the drive's attempt counter.
inline void exhaust_Attempts(SimAtaDevice& ata)
{
    for (int i = 0; i < 5; ++i)
    {
        SimAtaCommand unlock;
        unlock.taskFile.command = 0xF2;
        unlock.taskFile.count = 1;
        unlock.protocol = SimSatProtocol::PIO_DATA_OUT;
        unlock.transfer = SimAtaTransfer::out;
        unlock.transferBytes = 512;
        unlock.dataOut.assign(512, 0);
        unlock.dataOut[2] = 'x';
        ata.execute(unlock);
    }
}

class AtaSecuritySimFixture : public SimDriveFixture
{
  protected:
    void TearDown() override { close(); }

    void open(AtaSecurityPath path, const SimAtaDriveConfig& config = security_Drive_Config(),
              const SimSatConfig& satConfig = SimSatConfig())
    {
        close();
        SimMachine& machine = new_Machine();
        if (path == AtaSecurityPath::native)
        {
            SimSataDrive drive = machine.add_Sata_Ahci_Ata_Disk({"sg0", "sda"}, config, satConfig);
            layer = &drive.sat;
        }
        else
        {
            SimSatConfig bridge = satConfig;
            bridge.ataSecurityProtocol = true;
            const SimPciFunction hba = sim_Sas_Hba();
            const std::string adapter = machine.add_Pci_Function(hba);
            auto unit = std::make_unique<SimSatLayer>(sim_Sat_Scsi_Config(config), config, bridge);
            layer = unit.get();
            machine.add_Scsi_Device({"sg0", "sda"}, std::move(unit), hba.path + "/host0/target0:0:0/0:0:0:0", adapter);
        }
        open_Quiet();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(ATA_DRIVE, device.driveInfo.driveType);
        clear_Logs();
    }

    // A SAS disk: neither an ATA drive nor a translator with protocol EFh.
    void open_Sas_Disk()
    {
        close();
        new_Machine().add_Sas_Disk(SimNodes());
        open_Quiet();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(SCSI_DRIVE, device.driveInfo.driveType);
        sim->machine().log().clear();
    }

    void close()
    {
        close_Machine();
        layer = nullptr;
    }

    void clear_Logs()
    {
        sim->machine().log().clear();
        if (layer != nullptr)
        {
            layer->clear_Records();
            ata().clear_Commands();
        }
    }

    SimAtaDevice& ata() { return layer->ata(); }
    SimSatLayer& sat() { return *layer; }
    SimMedium& medium() { return ata().medium(); }

    // The SECURITY PROTOCOL IN/OUT commands of the given protocol sent since the last clear.
    std::vector<SimCommandRecord> security_Protocol_Commands(uint8_t protocol)
    {
        std::vector<SimCommandRecord> found;
        for (const SimCommandRecord& io : sim->machine().log().sg_Io())
            if ((io.opcode() == 0xA2 || io.opcode() == 0xB5) && io.cdb.size() > 1 && io.cdb[1] == protocol)
                found.push_back(io);
        return found;
    }

    // The ATA commands the drive ran since the last clear, by opcode.
    std::vector<uint8_t> ata_Opcodes()
    {
        std::vector<uint8_t> opcodes;
        for (const SimAtaExecuted& done : ata().commands())
            opcodes.push_back(done.taskFile.command);
        return opcodes;
    }
    // The Security feature set commands (F1h-F6h) among them.
    std::vector<uint8_t> security_Commands()
    {
        std::vector<uint8_t> found;
        for (uint8_t opcode : ata_Opcodes())
            if (opcode >= 0xF1 && opcode <= 0xF6)
                found.push_back(opcode);
        return found;
    }
    bool ran(uint8_t opcode)
    {
        for (uint8_t each : ata_Opcodes())
            if (each == opcode)
                return true;
        return false;
    }

    // Marks the first, middle and last LBA of [0, last] and the LBA after it.
    void mark_Medium(uint64_t last)
    {
        markedLast_ = last;
        for (uint64_t lba : marked_Lbas())
            medium().fill(lba, 1, marker());
    }
    // The marked LBAs up to the last one hold `byte` in every byte; the one after is untouched.
    ::testing::AssertionResult overwritten_Through_Last(uint8_t byte)
    {
        const std::vector<uint8_t> expected(medium().block_Bytes(), byte);
        for (uint64_t lba : marked_Lbas())
        {
            const std::vector<uint8_t> block = medium().block(lba);
            if (lba <= markedLast_ && block != expected)
                return ::testing::AssertionFailure() << "LBA " << lba << " not overwritten";
            if (lba > markedLast_ && block != marker())
                return ::testing::AssertionFailure() << "LBA " << lba << " beyond the erase was changed";
        }
        return ::testing::AssertionSuccess();
    }
    bool still_Marked(uint64_t lba) { return medium().block(lba) == marker(); }

    ScopedVirtualClock clock;
    SimSatLayer* layer = nullptr;
    tDevice device = tDevice();

  private:
    // /dev/sg0, quiet from the start: the opening's own notes are no part of these tests.
    void open_Quiet()
    {
        open_Record(device, "/dev/sg0", SimOpeningNotes::captured);
        device.verbosity = VERBOSITY_QUIET;
    }
    std::vector<uint8_t> marker() { return std::vector<uint8_t>(medium().block_Bytes(), 0xA5); }
    std::vector<uint64_t> marked_Lbas()
    {
        std::vector<uint64_t> lbas = {0, markedLast_ / 2, markedLast_};
        if (markedLast_ + 1 < medium().block_Count())
            lbas.push_back(markedLast_ + 1);
        return lbas;
    }
    uint64_t markedLast_ = 0;
};
