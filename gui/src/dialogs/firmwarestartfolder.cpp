/*
 * Picks the folder where the firmware file dialog opens: the mounted volumes are tested in order
 * against a fixed set of folders and files, and the first that has them all wins.
 */
#include "firmwarestartfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QRegExp>
#include <QStorageInfo>

std::vector<MountedVolume> platform_Mounted_Volumes()
{
    std::vector<MountedVolume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes())
        volumes.push_back({storage.rootPath(), storage.isValid(), storage.isReady(), storage.isReadOnly()});
    return volumes;
}

VolumeLister& mounted_Volume_Lister()
{
    // Handed out by reference, so assigning to the result replaces the lister for all later calls.
    static VolumeLister lister = platform_Mounted_Volumes;
    return lister;
}

bool is_Boot_Medium(const MountedVolume& volume)
{
    // The flags are tested first, so the folders of an unusable volume are not looked up.
    if (!volume.valid || !volume.ready || volume.readOnly)
        return false;
    const QString root = volume.rootPath;
    const QString lde = root + QStringLiteral("/lde64");
    for (const QString& folder : {lde, root + QStringLiteral("/boot"), root + QStringLiteral("/EFI")})
    {
        if (!QDir(folder).exists())
            return false;
    }
    // At least one character must stand between prefix and ending: "onboot_1.0.lst" fits,
    // "onboot_.lst" does not.
    const QRegExp bootList(QStringLiteral("^onboot_[\\w\\-.]+\\.lst"), Qt::CaseSensitive, QRegExp::RegExp);
    const QRegExp dataArchive(QStringLiteral("^mydata_VRK_Xorg_[\\w\\-.]+\\.tgz"), Qt::CaseSensitive, QRegExp::RegExp);
    bool hasBootList = false;
    bool hasDataArchive = false;
    for (const QString& name : QDir(lde).entryList(QDir::Files))
    {
        // exactMatch() needs the whole name to fit, so "onboot_1.0.lst.bak" is refused. The two
        // files may come in any order.
        hasBootList = hasBootList || bootList.exactMatch(name);
        hasDataArchive = hasDataArchive || dataArchive.exactMatch(name);
    }
    if (!hasBootList || !hasDataArchive)
        return false;
    const QString optional = lde + QStringLiteral("/optional");
    return QFileInfo::exists(lde + QStringLiteral("/xwbar.lst")) && QDir(optional).exists() &&
           QFileInfo::exists(optional + QStringLiteral("/DrevaneV5.ldz"));
}

QString firmware_Start_Folder(const std::vector<MountedVolume>& volumes)
{
    for (const MountedVolume& volume : volumes)
    {
        if (is_Boot_Medium(volume))
            return volume.rootPath;
    }
    return QDir::homePath();
}
