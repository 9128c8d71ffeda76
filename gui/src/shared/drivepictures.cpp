/*
 * Maps a drive record and a SMART status to bare picture file names; the caller adds the folder.
 */
#include "drivepictures.h"

#include "maker_family.h"

QString drive_Picture_File(const DeviceInformation& drive)
{
    // Ordered by family value: 1 is the first entry and 8 the last, so the index is the value
    // minus one. A new family needs its entry in place and the upper bound below raised.
    static const char* const familyPictures[] = {"Vantrel.png", "Harlune.png",     "Zelix.png",    "Quor.png",
                                                 "Tessaly.png", "Tessaly-Pro.png", "Orbrenne.png", "Orbrenne-AI.png"};
    // The family decides first, whatever the maker code says.
    const int32_t family = static_cast<int32_t>(drive.productFamily);
    if (family >= 1 && family <= 8)
    {
        return QString::fromLatin1(familyPictures[family - 1]);
    }
    // Reached only for a family outside 1 to 8.
    if (drive.makerFamily == DUNMIR)
    {
        return QStringLiteral("Dunmir.png");
    }
    return drive.isSSD ? QStringLiteral("GenericSSD.png") : QStringLiteral("GenericHDD.png");
}

QString health_Icon_File(int32_t overallStatus)
{
    switch (overallStatus)
    {
    case SMART_STATUS_GOOD:
        return QStringLiteral("ok.png");
    case SMART_STATUS_TRIP:
    case SMART_STATUS_THRESHOLD_NOW:
        return QStringLiteral("failure.png");
    case SMART_STATUS_THRESHOLD_PAST:
        return QStringLiteral("warning.png");
    default:
        return QStringLiteral("unknown.png");
    }
}
