#pragma once
// Drive records as the GUI model hands them to pages, tiles and dialogs, one of each kind the GUI
// shows differently, so a form test needs no simulated machine.
#include "deviceinformation.h"
#include "uimodel.h"

#include <QString>
#include <QVector>

enum class SampleDrive
{
    SataHdd,
    SataSsd,
    SasHdd,
    SasSsd,
    NvmeSsd,
    UsbBridged, // a SATA disk behind a USB bridge
    Boot,       // a SATA SSD whose partition is mounted as "/"
    Busy,       // a SATA HDD running a long self-test (see sample_Ui_Record)
};

QVector<SampleDrive> all_Sample_Drives();
QString sample_Drive_Name(SampleDrive kind); // "SATA HDD", for test rows
// The OS device name the GUI model keys the drive by ("/dev/sg0", "/dev/nvme0n1").
std::string sample_Drive_Path(SampleDrive kind);

// Every record differs in OS drive number, model and serial; capacities are round decimal figures.
DeviceInformation sample_Device(SampleDrive kind);
// The GUI record of the drive: idle with no history, except the busy drive, which runs a long
// self-test at 40 % (status started).
UIModelInformation sample_Ui_Record(SampleDrive kind);
