/*
 * Runs the release offer as a chain of steps, each of which can end it: address check, download
 * question, opening the address, question about running operations, closing the window. The boxes
 * run their own event loops, so the asker may be deleted meanwhile and is checked again after each
 * one.
 */
#include "releaseoffer.h"

#include "closequestion.h"
#include "contexttext.h"
#include "desktoplink.h"

#include "drevtracer.h"

#include <QMessageBox>
#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace
{
// The catalogues keep the offer under each class that makes it.
const ContextText NEW_VERSION[] = {
    {"DrevaneMainWindow", QT_TRANSLATE_NOOP("DrevaneMainWindow", "A new version of Drevane is available.")},
    {"UtilityW", QT_TRANSLATE_NOOP("UtilityW", "A new version of Drevane is available.")},
};
const ContextText DOWNLOAD_QUESTION[] = {
    {"DrevaneMainWindow", QT_TRANSLATE_NOOP("DrevaneMainWindow", "Do you want to download it?")},
    {"UtilityW", QT_TRANSLATE_NOOP("UtilityW", "Do you want to download it?")},
};

bool user_Wants_Download(const QMetaObject& askerClass)
{
    QMessageBox box;
    box.setText(context_Text(NEW_VERSION, askerClass));
    box.setInformativeText(context_Text(DOWNLOAD_QUESTION, askerClass));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    // Closing the box without an answer counts as No.
    return box.exec() == QMessageBox::Yes;
}
} // namespace

void offer_Release_Download(QWidget* asker, const QMetaObject& askerClass, const std::string& downloadUrl,
                            ReleaseAddressCheck check)
{
    const QString address = QString::fromStdString(downloadUrl);
    // Strict parsing here refuses malformed addresses that the tolerant parsing in openWebAddress
    // would repair; that function still makes its own check later.
    if (check == ReleaseAddressCheck::BEFORE_OFFER && !DesktopLink::isWebAddress(QUrl(address, QUrl::StrictMode)))
    {
        TRACE_OBJECT::PRINT(WARN, "Download address refused: %s", downloadUrl.c_str());
        return;
    }
    const QPointer<QWidget> alive(asker);
    if (!user_Wants_Download(askerClass) || alive.isNull())
        return;
    if (!DesktopLink::openWebAddress(address))
        return; // nothing was opened, so the user has nothing to install: the program stays
    // The question comes first in the condition, because the asker can vanish while it is shown.
    if (!may_Close_With_Operations_Running(asker, askerClass) || alive.isNull())
        return;
    // After the caller's slot has returned.
    QMetaObject::invokeMethod(asker->window(), "close", Qt::QueuedConnection);
}
