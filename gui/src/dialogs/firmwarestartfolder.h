#pragma once
// Where the firmware file dialog starts: the root of a mounted, writable boot medium that carries
// the program's extension package, else the home folder.
#include <QString>

#include <functional>
#include <vector>

struct MountedVolume
{
    QString rootPath;
    bool valid = false;
    bool ready = false;
    bool readOnly = true;
};

using VolumeLister = std::function<std::vector<MountedVolume>()>;

// The volumes the platform has mounted, in its order.
std::vector<MountedVolume> platform_Mounted_Volumes();

// The lister the dialogs use; tests put a list of their own folders in its place.
VolumeLister& mounted_Volume_Lister();

bool is_Boot_Medium(const MountedVolume& volume);

// The first boot medium's root, or the home folder.
QString firmware_Start_Folder(const std::vector<MountedVolume>& volumes);
