#include "drivenaming.h"

#include "utils/recordbytes.h"

#include <QCoreApplication>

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
} // namespace

// The tile's own words ("Disk", "RAID Disk") keep the tile's translation context; the texts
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
    else
    {
        name.numbered = QStringLiteral("%1 %2").arg(QCoreApplication::translate("DiskWidgetBase", "Disk"), number);
        name.number = number;
        //: A row of the operation dialogs: the drive's number, then its model.
        name.listed = QCoreApplication::translate("DriveNaming", "Disk %1 - %2").arg(number, name.model);
    }
    return name;
}
