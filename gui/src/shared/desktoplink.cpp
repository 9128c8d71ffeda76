/*
 * Admits only https URLs with a host, and hands an address to the desktop only after that check
 * has passed.
 */
#include "desktoplink.h"

#include "drevtracer.h"

#include <QDesktopServices>

namespace DesktopLink
{
bool isWebAddress(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool openWebAddress(const QString& address)
{
    const QUrl url(address, QUrl::TolerantMode);
    if (!isWebAddress(url))
    {
        TRACE_OBJECT::PRINT(ERRO, "Refused to open \"%s\": not an https address with a host",
                            address.toUtf8().constData());
        return false;
    }
    QDesktopServices::openUrl(url);
    return true;
}
} // namespace DesktopLink
