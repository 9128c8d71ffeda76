// The main window: page hosting, the start-up discovery, dragging, tray messages, the release
// offer, the warranty notice and the teardown.
#include "drevanemainwindow.h"

#include "shared/closequestion.h"
#include "shared/releaseoffer.h"
#include "themedpage.h"

#include "appcore.h"
#include "checkforupdate.h"
#include "datamodel.h"
#include "drevtracer.h"
#include "notification.h"
#include "translator.h"
#include "uimodel.h"
#include "utils/threadjoin.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QMessageBox>
#include <QMetaObject>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSizePolicy>

namespace
{
// The QMainWindow selector keeps the image on the window itself; a rule without a selector would
// reach the child widgets too.
const char GREEN_WALLPAPER_STYLE[] =
    "QMainWindow{background-image: url(:/images/images/drevanemainwindowicon/greenwallpaper.png);}\n";
const char ORANGE_WALLPAPER_STYLE[] =
    "QMainWindow{background-image: url(:/images/images/drevanemainwindowicon/orangewallpaper.png);}\n";
const char APPLICATION_ICON[] = ":/images/images/drevanemainwindowicon/application.ico";
const char BOX_TITLE[] = "Drevane";
constexpr int TRAY_MESSAGE_MS = 5000;

// Orange is the exception here: THEME_NOTSET also gets the green wallpaper, so the first-run page
// stands on green.
QString wallpaper_Style(ThemeType theme)
{
    return QString::fromLatin1(theme == THEME_ORANGE ? ORANGE_WALLPAPER_STYLE : GREEN_WALLPAPER_STYLE);
}

QSystemTrayIcon::MessageIcon tray_Icon_For(EventSeverity severity)
{
    switch (severity)
    {
    case EVENT_SEVERITY_CRITICAL:
        return QSystemTrayIcon::Critical;
    case EVENT_SEVERITY_WARNING:
        return QSystemTrayIcon::Warning;
    default:
        return QSystemTrayIcon::Information;
    }
}
} // namespace

// The signals are connected here, before the window is shown, because showEvent() starts the
// discovery whose end driveDiscoveryCompleteSlot() must hear. No page is built yet: that waits for
// the discovery.
DrevaneMainWindow::DrevaneMainWindow(AppCore* core, QWidget* parent) : QMainWindow(parent), core_(core)
{
    setupUi(this);
    resize(1040, 650);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    policy.setHorizontalStretch(0);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(sizePolicy().hasHeightForWidth());
    setSizePolicy(policy);
    // Equal minimum and maximum widths fix the window at 1040 pixels wide; the height may run from
    // 600 to 2048.
    setMinimumSize(1040, 600);
    setMaximumSize(1040, 2048);
    setWindowTitle(tr("Drevane"));

    // Provisional: createUIElements() sets the wallpaper again once the discovery has settled the
    // theme.
    setStyleSheet(wallpaper_Style(DrevConfig::getTheme()));

    UIModel* uiModel = UIModel::getInstance();
    if (uiModel != nullptr)
    {
        connect(uiModel, &UIModel::driveDiscoveryComplete, this, &DrevaneMainWindow::driveDiscoveryCompleteSlot);
        connect(uiModel, &UIModel::driveWarrantyFailurePopupMessage, this,
                &DrevaneMainWindow::driveWarrantyFailurePopupMessageSlot);
    }

    // Has no parent, so the destructor must delete it.
    trayIcon = new QSystemTrayIcon();
    trayIcon->setIcon(QIcon(QString::fromLatin1(APPLICATION_ICON)));
    trayIcon->setVisible(true);
    traySink_ = [this](const QString& title, const QString& message, QSystemTrayIcon::MessageIcon icon, int msecs) {
        trayIcon->showMessage(title, message, icon, msecs);
    };

    // The core's owner runs the thread and hands it to the event register.
    if (core_ != nullptr)
        notification = core_->startNotification();
    if (notification != nullptr)
        connect(notification, &Notification::showNotification, this, &DrevaneMainWindow::showNotificationSlot);
}

// The order matters: the update check is stopped and joined first, then the core goes down, and
// the tray icon goes last because the default sink dereferences it.
DrevaneMainWindow::~DrevaneMainWindow()
{
    // Gone before the first discovery ended: its wait box and cursor go with it.
    if (setupWaitBox != nullptr)
    {
        // The box has no parent, so the window's own teardown would not remove it. A box still set
        // here also means that the wait cursor from showEvent() is still in place.
        delete setupWaitBox.data();
        QApplication::restoreOverrideCursor();
    }
    // The thread object deletes itself after it finishes, but this plain pointer keeps its value.
    // The flag therefore decides whether the object may still be touched.
    if (checkForUpdate != nullptr && !updateCheckFinished)
    {
        // The flag goes up before the join; otherwise the join would last until the check ended by
        // itself.
        checkForUpdate->setTerminateFlag(true);
        joinThread(checkForUpdate);
    }
    // The owner stops the notification thread, then de-initialises the services in their order.
    if (core_ != nullptr)
        core_->shutdown();
    delete trayIcon;
    trayIcon = nullptr;
}

// An empty function is allowed: showNotificationSlot() then drops the messages.
void DrevaneMainWindow::setTrayMessageSink(TrayMessageSink sink)
{
    traySink_ = std::move(sink);
}

// The theme is settled against the drives found only while no page exists. A later call, from a
// theme or language switch, takes the stored theme as it is.
void DrevaneMainWindow::createUIElements()
{
    themeType = DrevConfig::getTheme();
    if (pageWidget != nullptr)
    {
        pageWidget->close();
    }
    else
    {
        // When isHarlunePresent() is false, a stored orange theme becomes green and theme
        // switching is stored as disabled. When it is true, the stored theme stays and switching
        // is enabled. THEME_NOTSET passes through either way and leads to the first-run page.
        const bool harlunePresent = DataModel::isHarlunePresent();
        if (!harlunePresent && themeType == THEME_ORANGE)
            themeType = THEME_GREEN;
        DrevConfig::setTheme(themeType, !harlunePresent);
    }

    QWidget* page = create_Themed_Page(themeType, firstShow, this);
    if (page != nullptr)
    {
        pageWidget = page;
        setStyleSheet(wallpaper_Style(themeType));
        // The page is a plain child without a layout, so its size is set by hand here and again in
        // resizeEvent().
        pageWidget->setGeometry(0, 0, width(), height());
    }
    // A child created after its parent became visible stays hidden until it is shown explicitly.
    if (pageWidget != nullptr)
        pageWidget->show();
}

// The theme must be stored before the rebuild, because createUIElements() reads it from the
// configuration. The stored switch-disabled flag is passed back unchanged.
void DrevaneMainWindow::switchThemeSlot(ThemeType theme)
{
    // The sender stored it already; stored again, so that the page follows the slot's argument.
    DrevConfig::setTheme(theme, DrevConfig::getDisableSwitchTheme() != 0);
    createUIElements();
}

// The translation is loaded before the rebuild, so that the new page's texts are looked up in the
// new language.
void DrevaneMainWindow::switchLanguageSlot(std::string locale)
{
    language = locale;
    DrevConfig::setLanguage(locale);
    Translator* translator = Translator::getInstance();
    if (translator != nullptr)
        translator->loadLanguage(QString::fromUtf8(locale.c_str()));
    createUIElements();
}

void DrevaneMainWindow::showNotificationSlot(std::string title, std::string message, EventSeverity severity)
{
    if (traySink_)
        traySink_(QString::fromUtf8(title.c_str()), QString::fromUtf8(message.c_str()), tray_Icon_For(severity),
                  TRAY_MESSAGE_MS);
}

// The string's meaning depends on the return value: a download address for 0, an error text
// otherwise. The finished flag is set on both paths, so the destructor leaves the thread object
// alone.
void DrevaneMainWindow::checkForUpdateFinishedSlot(int32_t returnValue, std::string downloadUrlorErrorDescription)
{
    updateCheckFinished = true;
    if (returnValue != 0)
    {
        TRACE_OBJECT::PRINT(WARN, "%s", downloadUrlorErrorDescription.c_str());
        return;
    }
    offer_Release_Download(this, staticMetaObject, downloadUrlorErrorDescription, ReleaseAddressCheck::BEFORE_OFFER);
}

// Serves every completed discovery: the first one builds the page, later ones refresh the drive
// list. After a failure the error box blocks, and then the same steps still run.
void DrevaneMainWindow::driveDiscoveryCompleteSlot(eReturnValues returnValue)
{
    // Undoes the wait cursor that showEvent() set for the first discovery; with no override cursor
    // in place the call does nothing.
    QApplication::restoreOverrideCursor();
    if (returnValue != SUCCESS)
    {
        QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(BOX_TITLE),
                        tr("Something went wrong, please restart the application to continue."), QMessageBox::Ok);
        box.setIcon(QMessageBox::Critical);
        box.exec();
    }
    if (firstShow)
    {
        if (setupWaitBox != nullptr)
        {
            // Accepting closes the box, which then deletes itself. The pointer is cleared at once
            // so that the destructor neither deletes the box again nor restores the cursor a
            // second time.
            setupWaitBox->accept();
            setupWaitBox = nullptr;
        }
        // Built while firstShow is still true, since the page receives that value; clearing it
        // first would make this page look like a later rebuild.
        createUIElements();
        firstShow = false;
    }
    else if (themeType == THEME_GREEN || themeType == THEME_ORANGE)
    {
        refresh_Themed_Page(pageWidget);
    }
}

// Both arguments are ignored, so each warranty failure shows the same text, whichever drive or
// operation caused it.
void DrevaneMainWindow::driveWarrantyFailurePopupMessageSlot(std::string driveName, OperationCode operationCode)
{
    (void)driveName;
    (void)operationCode;
    QMessageBox box;
    box.setTextFormat(Qt::RichText);
    box.setText(tr("<b><font color='red'>Drevane Test Failed.</font></b>"));
    // The address is part of the translated text, so a translation keeps the link.
    box.setInformativeText(
        tr("To check your Vornake warranty status and eligibility for replacement and/or data recovery, click the "
           "following <a href='https://www.vornake.com/support/warranty-and-replacements/'>link</a>.<br><br>Vornake "
           "product warranty status depends on how the product is sold. If your drive is an integrated component in "
           "another system such as a personal computer, workstation, or file server, contact the system "
           "manufacturer for warranty support."));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void DrevaneMainWindow::processToolUpdateSlot()
{
    checkForUpdate = new CheckForUpdate(this);
    // Both connections are made before the thread starts, so that even a check that ends at once
    // is heard.
    connect(checkForUpdate, &CheckForUpdate::checkForUpdateFinished, this,
            &DrevaneMainWindow::checkForUpdateFinishedSlot);
    connect(checkForUpdate, &QThread::finished, checkForUpdate, &QObject::deleteLater);
    checkForUpdate->start();
}

// Remembers where inside the window the button went down. mouseMoveEvent() subtracts it from the
// pointer's screen position: pressed at (30, 10) and dragged to (530, 310), the window's corner
// moves to (500, 300).
void DrevaneMainWindow::mousePressEvent(QMouseEvent* event)
{
    dragPosition = event->localPos().toPoint();
    QMainWindow::mousePressEvent(event);
}

void DrevaneMainWindow::mouseMoveEvent(QMouseEvent* event)
{
    move(event->globalPos() - dragPosition);
    QMainWindow::mouseMoveEvent(event);
}

void DrevaneMainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (pageWidget != nullptr)
        pageWidget->setGeometry(0, 0, width(), height());
}

void DrevaneMainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Start-up runs once per run: a show while the first discovery runs starts nothing more.
    if (!firstShow || discoveryStarted_)
        return;
    // A flag of its own is needed because firstShow stays true until the discovery completes, and
    // the window may be hidden and shown again before that.
    discoveryStarted_ = true;
    QMessageBox* box =
        new QMessageBox(QMessageBox::NoIcon, QString::fromLatin1(BOX_TITLE), tr("Please wait while setup is complete"),
                        QMessageBox::NoButton, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // A message box that was told nothing about buttons adds an OK button when shown; setting the
    // empty choice explicitly prevents that.
    box->setStandardButtons(QMessageBox::NoButton);
    // A message box is modal by default; this one only tells the user to wait.
    box->setWindowModality(Qt::NonModal);
    // Replaces the constructor's flags, which leaves the box without a close button. It comes
    // before show() because changing the flags hides a visible widget.
    box->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    setupWaitBox = box;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The end is reported through UIModel::driveDiscoveryComplete, whose slot removes the box and
    // the cursor and builds the page.
    DataModel* model = DataModel::getInstance();
    if (model != nullptr)
        model->discoverDrives();
}

void DrevaneMainWindow::closeEvent(QCloseEvent* event)
{
    // The pages and the release offer ask before they call close(); a close from outside the
    // program (the window manager, the session) asks here.
    if (event->spontaneous() && !may_Close_With_Operations_Running(this, staticMetaObject))
    {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
