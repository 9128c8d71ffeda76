#include "drivenaming.h"

#include "utils/recordbytes.h"

#include <QCoreApplication>

#include <cstring>

namespace
{
QString model_Of(const DeviceInformation& information)
{
    return QString::fromUtf8(information.modelNumber, static_cast<int>(text_Field_Length(information.modelNumber)));
}

bool names_Namespace(const DeviceInformation& information)
{
    return information.namespaceId != 0 && information.controllerNamespaces > 1;
}

// The number of an NVMe node counts the NVMe controllers, that of every other node the SCSI generic
// nodes: both start at 0, so an NVMe node's number is named as such (a drive of one model may sit on
// /dev/sg0 behind a USB bridge and on /dev/nvme0 as well).
bool numbered_As_Nvme(const DeviceInformation& information)
{
    return std::strncmp(information.drivePath, "/dev/nvme", 9) == 0;
}
} // namespace

// The tile's own words ("Disk", "NVMe Disk", "RAID Disk") keep the tile's translation context; the texts
// made here are in "DriveNaming".
DriveName drive_Name(const DeviceInformation& information)
{
    DriveName name;
    const QString number = QString::number(information.osDriveNumber);
    name.model = model_Of(information);
    if (names_Namespace(information))
        //: A drive's model, then the identifier of the NVMe namespace it is.
        name.model = QCoreApplication::translate("DriveNaming", "%1 (namespace %2)")
                         .arg(name.model, QString::number(information.namespaceId));
    if (information.raidAttached)
    {
        name.numbered = QStringLiteral("%1 %2").arg(QCoreApplication::translate("DiskWidgetBase", "RAID Disk"), number);
        //: After a header's "Disk": the number of a drive behind a RAID controller.
        name.number = QCoreApplication::translate("DriveNaming", "%1 (RAID)").arg(number);
        //: A row of the operation dialogs: the number of a drive behind a RAID controller, then its model.
        name.listed = QCoreApplication::translate("DriveNaming", "RAID Disk %1 - %2").arg(number, name.model);
    }
    else if (numbered_As_Nvme(information))
    {
        name.numbered = QStringLiteral("%1 %2").arg(QCoreApplication::translate("DiskWidgetBase", "NVMe Disk"), number);
        //: After a header's "Disk": the number of an NVMe controller's drive.
        name.number = QCoreApplication::translate("DriveNaming", "%1 (NVMe)").arg(number);
        //: A row of the operation dialogs: the number of an NVMe controller's drive, then its model.
        name.listed = QCoreApplication::translate("DriveNaming", "NVMe Disk %1 - %2").arg(number, name.model);
    }
    else
    {
        name.numbered = QStringLiteral("%1 %2").arg(QCoreApplication::translate("DiskWidgetBase", "Disk"), number);
        name.number = number;
        //: A row of the operation dialogs: the drive's number, then its model.
        name.listed = QCoreApplication::translate("DriveNaming", "Disk %1 - %2").arg(number, name.model);
    }
    return name;
}
