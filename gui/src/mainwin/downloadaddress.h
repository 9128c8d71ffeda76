#pragma once
// The release feed's download address is opened by the desktop with the user's rights: only an
// https URL with a host qualifies.
#include <QUrl>

#include <string>

// The address as a URL when it qualifies; an invalid URL otherwise.
QUrl offerable_Download_Url(const std::string& address);
