#pragma once
// Small checks the GUI tests share: windows that delete themselves on close, signals recorded
// with QSignalSpy, desktop URLs caught before any browser starts, and the marker catalogue that
// shows the translation context of every text.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSignalSpy>
#include <QString>
#include <QTranslator>
#include <QUrl>
#include <QVariant>

// Runs the deferred deletions and pending events, as the event loop does after a window closes.
void run_Deferred_Deletions();

// Whether a window (or any object) watched by the pointer is gone once the deferred deletions ran.
template <typename T>
bool is_Deleted_After_Events(const QPointer<T>& object)
{
    run_Deferred_Deletions();
    return object.isNull();
}

// Processes events until the spy has recorded `count` emissions or `timeoutMs` has passed.
bool wait_For_Emissions(QSignalSpy& spy, int count = 1, int timeoutMs = 5000);
// The arguments of the one emission the spy recorded; empty, with *problem set, for none or more.
QList<QVariant> only_Emission(const QSignalSpy& spy, QString* problem);

// Catches every URL handed to QDesktopServices::openUrl for the usual schemes while it lives; the
// latest one made is the one caught_Urls() gives.
class UrlCatcher : public QObject
{
    Q_OBJECT

  public:
    UrlCatcher();
    ~UrlCatcher() override;
    UrlCatcher(const UrlCatcher&) = delete;
    UrlCatcher& operator=(const UrlCatcher&) = delete;
    const QList<QUrl>& urls() const { return urls_; }
    void clear() { urls_.clear(); }

  public slots:
    void openUrl(const QUrl& url);

  private:
    QList<QUrl> urls_;
    UrlCatcher* previous_;
};

// The catcher every GUI test program installs before its first test (see gui_test_main.h).
UrlCatcher& caught_Urls();

// Installs the marker catalogue for its lifetime: every text of the GUI's sources and forms reads
// "[<context>]<text>" in it, so a test sees under which context a text was translated.
class MarkerTranslations
{
  public:
    MarkerTranslations();
    ~MarkerTranslations();
    MarkerTranslations(const MarkerTranslations&) = delete;
    MarkerTranslations& operator=(const MarkerTranslations&) = delete;
    bool isLoaded() const { return loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

// The marker translation of a text.
QString marker(const char* context, const QString& text);
