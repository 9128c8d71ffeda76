/*
 * Adds one simulated drive of the chosen interface to the scope's machine and has the data model
 * discover it, ready for an operation. Each branch sets the last LBA and keeps pointers to the
 * simulated parts, so that a test can reach the medium behind the drive. The name is looked up
 * last, because the records are read only after discovery has ended.
 */
#include "read_test_drives.h"

#include "sim_nvme_controller.h"
#include "sim_sat_layer.h"
#include "sim_scsi_disk.h"
#include "uimodel.h"

#include <QTest>

TestDrive add_Test_Drive(CoreTestScope& scope, TestDriveKind kind, uint64_t maxLba)
{
    TestDrive drive;
    drive.maxLba = maxLba;
    switch (kind)
    {
    case TestDriveKind::ata:
    {
        SimAtaDriveConfig config = sim_Ata_Drive_Config();
        config.identity.maxLba = maxLba;
        SimSataDrive sata = add_Ata_Drive(scope.sim(), "sg0", "sda", 0, config);
        drive.ata = &sata.ata;
        drive.scsi = &sata.device;
        drive.medium = &sata.ata.medium();
        break;
    }
    case TestDriveKind::sas:
    {
        SimScsiDiskConfig config = sim_Sas_Disk_Config();
        config.maxLba = maxLba;
        SimScsiDevice& sas = scope.sim().add_Sas_Disk(SimNodes("sg0", "sda"), config);
        drive.scsi = &sas;
        drive.medium = &sas.disk().medium();
        break;
    }
    case TestDriveKind::nvme:
    {
        SimNvmeControllerConfig config = sim_Nvme_Controller_Config();
        // maxLba is the last address while a block count is wanted here: a last LBA of 999 makes
        // 1000 blocks.
        config.namespaces = {sim_Nvme_Namespace_Config(1, maxLba + 1)};
        SimNvmeController& controller = scope.sim().add_Nvme_Controller(config);
        drive.nvme = &controller;
        drive.medium = &controller.medium(1);
        break;
    }
    }
    if (!scope.discover())
    {
        QTest::qFail("discovery did not end", __FILE__, __LINE__);
    }
    UIModelInformationMap records;
    UIModel::getDeviceInformationList(records);
    // With any other number of records it would be unclear which one is the new drive, so the name
    // stays empty. Use this on a machine that has no drives yet.
    if (records.size() == 1)
    {
        drive.name = records.begin()->first;
    }
    return drive;
}

const char* test_Drive_Kind_Name(TestDriveKind kind)
{
    switch (kind)
    {
    case TestDriveKind::ata:
        return "ATA";
    case TestDriveKind::sas:
        return "SAS";
    case TestDriveKind::nvme:
        return "NVMe";
    }
    return "";
}
