#pragma once
// What the SAS and SATA page families fill, shared by both: the two interfaces show the same
// record fields with the same rules, only their forms differ. A null label belongs to an HDD form
// and is only ever reached on an SSD record, which the dialog never gives an HDD page.
#include "deviceinformation.h"

class QLabel;
class QTableWidget;

struct IdentityLabels
{
    QLabel* driveDescription;
    QLabel* serialNumber;
    QLabel* modelNumber;
    QLabel* wwn;
    QLabel* firmwareVersion;
    QLabel* formFactor;
    QLabel* usedSpace;
    QLabel* freeSpace;
    QLabel* maxLBA;
    QLabel* nativeMaxLBA;
    QLabel* logicalSectorSize;
    QLabel* physicalSectorSize;
    QLabel* driverName;    // SSD only
    QLabel* driverVersion; // SSD only
    QLabel* releaseDate;   // SSD only
};

struct InterfaceLabels
{
    QLabel* interfaceType;
    QLabel* ncq;
    QLabel* supportedSpeeds;
    QLabel* specifications;
    QLabel* negotiatedSpeed;
    QLabel* powerState; // SSD only
};

struct PowerLabels
{
    QLabel* powerState; // SSD only
    QLabel* powerOnHours;
    QLabel* apmSupported;
    QLabel* puisSupported;
    QLabel* apmState;  // SSD only
    QLabel* apmLevel;  // SSD only
    QLabel* puisState; // SSD only
};

struct SecurityLabels
{
    QLabel* securitySupported;
    QLabel* securityEnabled;
    QLabel* tcgSupported;
    QLabel* securityLocked;
    QLabel* frozen;
};

void fill_Identity_Labels(const DeviceInformation& info, const IdentityLabels& labels);
void fill_Interface_Labels(const DeviceInformation& info, const InterfaceLabels& labels);
void fill_Power_Labels(const DeviceInformation& info, const PowerLabels& labels);
void fill_Security_Labels(const DeviceInformation& info, const SecurityLabels& labels);

// The ATA SMART table: seven columns, 30 rows ready, not editable; then one row per valid slot.
void prepare_Sata_Smart_Table(QTableWidget* table);
void fill_Sata_Smart_Table(const _tSMARTData& smart, QTableWidget* table);
