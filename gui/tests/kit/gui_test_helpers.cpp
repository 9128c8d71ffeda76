// Shared checks of the GUI tests.
#include "gui_test_helpers.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEvent>
#include <QStringList>

namespace
{
const QStringList CAUGHT_SCHEMES = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                                    QStringLiteral("mailto"), QStringLiteral("ftp")};
UrlCatcher* current_Catcher = nullptr;

// Registers the catcher for the listed schemes, or removes the handlers when given null, and keeps
// current_Catcher in step with that. QDesktopServices calls the slot by its name, so "openUrl" has
// to match the slot in UrlCatcher.
void route_Urls_To(UrlCatcher* catcher)
{
    for (const QString& scheme : CAUGHT_SCHEMES)
    {
        if (catcher != nullptr)
            QDesktopServices::setUrlHandler(scheme, catcher, "openUrl");
        else
            QDesktopServices::unsetUrlHandler(scheme);
    }
    current_Catcher = catcher;
}
} // namespace

void run_Deferred_Deletions()
{
    // Deferred deletions are sent by explicit type because processEvents() alone does not run
    // those posted at the current event loop level. The second call then handles what is still
    // pending.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

bool wait_For_Emissions(QSignalSpy& spy, int count, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (spy.count() < count && timer.elapsed() < timeoutMs)
    {
        // One wait() ends at the first new emission or after 10 ms, so the loop repeats it until
        // the count or the time limit is reached.
        spy.wait(10);
    }
    return spy.count() >= count;
}

QList<QVariant> only_Emission(const QSignalSpy& spy, QString* problem)
{
    if (spy.count() != 1)
    {
        *problem = QStringLiteral("%1 emissions, expected one").arg(spy.count());
        return {};
    }
    return spy.first();
}

// The former catcher is saved before route_Urls_To() overwrites current_Catcher.
UrlCatcher::UrlCatcher() : previous_(current_Catcher)
{
    route_Urls_To(this);
}

UrlCatcher::~UrlCatcher()
{
    // Hands the schemes back to the former catcher, or to the desktop if there was none. Nested
    // catchers therefore have to be destroyed in reverse order of creation.
    route_Urls_To(previous_);
}

void UrlCatcher::openUrl(const QUrl& url)
{
    urls_ << url;
}

UrlCatcher& caught_Urls()
{
    Q_ASSERT(current_Catcher != nullptr);
    return *current_Catcher;
}

MarkerTranslations::MarkerTranslations()
{
    // The translator is installed only if the catalogue loaded; loaded_ is true only when both
    // succeeded, and the destructor relies on it.
    loaded_ = translator_.load(QStringLiteral(DREV_MARKER_CATALOGUE)) && QCoreApplication::installTranslator(&translator_);
}

MarkerTranslations::~MarkerTranslations()
{
    if (loaded_)
    {
        QCoreApplication::removeTranslator(&translator_);
    }
}

QString marker(const char* context, const QString& text)
{
    return QLatin1Char('[') + QLatin1String(context) + QLatin1Char(']') + text;
}
