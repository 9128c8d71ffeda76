#pragma once
// The GUI's one check of web addresses for the desktop's URL handler. Addresses that come from
// outside (the release feed) are opened only when they are web addresses the user can trust to be
// what they say: https with a host. Anything else is traced and refused, never handed to the desktop, which
// would open a local file or another scheme with the program's rights.
#include <QString>
#include <QUrl>

namespace DesktopLink
{
bool isWebAddress(const QUrl& url);

// Parses the address tolerantly, as a browser's address bar would. True when it was handed to
// the desktop (whether a browser then shows it is not known).
bool openWebAddress(const QString& address);
} // namespace DesktopLink
