#pragma once
// The program's one top-level window: frameless, it hosts one themed page at a time (green, orange
// or the first-run page) as a plain child that fills it, runs the first drive discovery when it is
// first shown, owns the tray icon, offers a newer release, and takes the core down when it goes.
#include "drevconfig.h"
#include "utils/eventinfo.h"
#include "utils/operationinformation.h"
#include "utils/stringmetatype.h"

#include "return_codes.h"
#include "ui_drevanemainwindow.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QSystemTrayIcon>

#include <cstdint>
#include <functional>
#include <string>

class AppCore;
class CheckForUpdate;
class Notification;

class DrevaneMainWindow : public QMainWindow, private Ui::DrevaneMainWindow
{
    Q_OBJECT

  public:
    // Where tray messages go: the tray icon, unless a test catches them (no tray exists offscreen).
    using TrayMessageSink =
        std::function<void(const QString& title, const QString& message, QSystemTrayIcon::MessageIcon icon, int msecs)>;

    // `core` is the running core's owner: the window starts its notification thread and, when the
    // window goes, takes the core down through it. Without an owner (a test that keeps the core
    // itself) the window leaves the core alone.
    explicit DrevaneMainWindow(AppCore* core, QWidget* parent = nullptr);
    ~DrevaneMainWindow() override;

    // Builds the page of the stored theme, replacing the current one.
    void createUIElements();

    void setTrayMessageSink(TrayMessageSink sink);
    QWidget* currentPage() const { return pageWidget; }

  private slots:
    void switchThemeSlot(ThemeType theme);
    void switchLanguageSlot(std::string language);
    void showNotificationSlot(std::string title, std::string message, EventSeverity severity);
    void checkForUpdateFinishedSlot(int32_t returnValue, std::string downloadUrlorErrorDescription);
    void driveDiscoveryCompleteSlot(eReturnValues returnValue);
    void driveWarrantyFailurePopupMessageSlot(std::string driveName, OperationCode operationCode);
    void processToolUpdateSlot();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Cleared when the page goes (closed pages delete themselves).
    QPointer<QWidget> pageWidget;
    ThemeType themeType = THEME_NOTSET;
    std::string language = "en_US";
    bool firstShow = true;
    bool updateCheckFinished = false;
    QPoint dragPosition;
    CheckForUpdate* checkForUpdate = nullptr;
    Notification* notification = nullptr;
    QSystemTrayIcon* trayIcon = nullptr;
    // Cleared should the box go first (it deletes itself when closed).
    QPointer<QMessageBox> setupWaitBox;

    AppCore* core_ = nullptr;
    TrayMessageSink traySink_;
    // The start-up discovery was asked for (a later show starts none).
    bool discoveryStarted_ = false;
};
