#pragma once
// The offer of a newer release that the release feed named: the main window makes it after its
// check at start-up, the Utilities page after Tool Update. On Yes the download address goes to the
// desktop's URL handler, and then the program closes (asking first while operations run).
#include <QMetaObject>

#include <string>

class QWidget;

enum class ReleaseAddressCheck
{
    // Checked before the offer: an address that is not an https address with a host is traced and
    // not offered (the start-up check, which the user did not ask for, shows nothing then).
    BEFORE_OFFER,
    // Checked when it is to be opened after Yes: the offer answers the user's own request.
    ON_OPENING,
};

// `asker` is the widget that offers (the parent of the question about running operations); its
// window is the one closed. The texts are translated in the context of `askerClass`, one of the
// classes that make the offer (DrevaneMainWindow, UtilityW). Nothing more happens once the asker is
// gone while a box is shown.
void offer_Release_Download(QWidget* asker, const QMetaObject& askerClass, const std::string& downloadUrl,
                            ReleaseAddressCheck check);
