/*
 * Parses the address strictly; a parse error, a scheme other than https or an empty host yields
 * the invalid URL.
 */
#include "downloadaddress.h"

#include <QString>

QUrl offerable_Download_Url(const std::string& address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QUrl();
    return url;
}
