#pragma once
// What the page tests share: the GUI model seeded with fixture drives under the real core, a page
// alone in a tab widget at its own tab index, the operations manager's recording stand-in, and a
// chooser for the entries of the page's drop-down menus.
#include "device_records.h"
#include "gui_work_dir.h"
#include "kit_core.h"
#include "modal_driver.h"

#include "pages/gadvancedw.h"
#include "pages/gerasew.h"
#include "pages/ghealthw.h"
#include "pages/oadvancedw.h"
#include "pages/oerasew.h"
#include "pages/ohealthw.h"

#include "opmanager.h"
#include "uimodel.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

enum class PageKind
{
    Health,
    Advanced,
    Erase,
};

inline int tab_Index_Of(PageKind kind)
{
    return kind == PageKind::Health ? 0 : kind == PageKind::Advanced ? 1 : 2;
}

// A page in a tab widget, with empty tabs before it so that it sits at its own index, current.
class PageHost
{
  public:
    PageHost(PageKind kind, ThemeType theme)
    {
        for (int i = 0; i < tab_Index_Of(kind); ++i)
            tabs_.addTab(new QWidget(), QStringLiteral("other"));
        const bool green = theme == THEME_GREEN;
        switch (kind)
        {
        case PageKind::Health:
            page_ = green ? static_cast<OperationWidgetBase*>(new GHealthW(&tabs_, &tabs_)) : new OHealthW(&tabs_, &tabs_);
            break;
        case PageKind::Advanced:
            page_ = green ? static_cast<OperationWidgetBase*>(new GAdvancedW(&tabs_, &tabs_))
                          : new OAdvancedW(&tabs_, &tabs_);
            break;
        case PageKind::Erase:
            page_ = green ? static_cast<OperationWidgetBase*>(new GEraseW(&tabs_, &tabs_)) : new OEraseW(&tabs_, &tabs_);
            break;
        }
        tabs_.addTab(page_, QStringLiteral("page"));
        tabs_.addTab(new QWidget(), QStringLiteral("after"));
        tabs_.setCurrentIndex(tab_Index_Of(kind));
        tabs_.resize(1040, 700);
        tabs_.show();
    }
    OperationWidgetBase* page() const { return page_; }
    QTabWidget& tabs() { return tabs_; }
    template <typename T>
    T* child(const char* name) const
    {
        return page_->findChild<T*>(QString::fromLatin1(name));
    }

  private:
    QTabWidget tabs_;
    OperationWidgetBase* page_ = nullptr;
};

// Replaces the GUI model's drives by these, keyed by their fixture paths, all idle and unselected.
inline void seed_Drives(const std::vector<std::pair<std::string, DeviceInformation>>& drives)
{
    DeviceInformationMap map;
    for (const auto& drive : drives)
        map[drive.first] = QSharedPointer<DeviceInformation>::create(drive.second);
    UIModel::setDeviceInformationList(map, SUCCESS);
}

inline std::pair<std::string, DeviceInformation> fixture(SampleDrive kind)
{
    return {sample_Drive_Path(kind), sample_Device(kind)};
}

// A drive that may run every operation its type allows.
inline std::pair<std::string, DeviceInformation> capable(SampleDrive kind)
{
    std::pair<std::string, DeviceInformation> drive = fixture(kind);
    _tEraseSupportInfo& erase = drive.second.eraseSupport;
    erase.instantSecureEraseSupported = true;
    erase.sanitizeCryptoSupported = true;
    erase.sanitizeBlockSupported = true;
    erase.sanitizeOverwriteSupported = true;
    drive.second.tunableSupport.tunableSupported = true;
    drive.second.tunableSupport.newMaxLBA = drive.second.maxLBA / 2;
    drive.second.tunableSupport.currentMaxLBA = drive.second.maxLBA;
    return drive;
}

// Makes the drive look as the operation threads leave it: running `code`, or with `code` as its
// history ended in `status`.
inline void set_Running(const std::string& drive, OperationCode code)
{
    UIModel::getInstance()->updateOperationStatusSlot(drive, code, OP_STATUS_STARTED);
}
inline void set_History(const std::string& drive, OperationCode code, OperationStatus status)
{
    UIModel::getInstance()->updateOperationStatusSlot(drive, code, OP_STATUS_STARTED);
    UIModel::getInstance()->updateOperationStatusSlot(drive, code, status);
}

inline void select_Only(const std::vector<std::string>& drives)
{
    UIModel::setClearSelection();
    for (const std::string& drive : drives)
        UIModel::setSelectedDrive(drive, true);
}

inline std::vector<std::string> selected_Drives()
{
    std::vector<std::string> drives;
    UIModel::getSelectedDriveList(drives);
    return drives;
}

// Records every request that reaches the operations manager while it lives; nothing starts.
class RequestRecorder
{
  public:
    RequestRecorder()
    {
        OpManager::setRequestRecorder([this](const OpManagerRequest& request) { requests_.push_back(request); });
    }
    ~RequestRecorder() { OpManager::setRequestRecorder(nullptr); }
    RequestRecorder(const RequestRecorder&) = delete;
    RequestRecorder& operator=(const RequestRecorder&) = delete;
    const std::vector<OpManagerRequest>& requests() const { return requests_; }
    void clear() { requests_.clear(); }

  private:
    std::vector<OpManagerRequest> requests_;
};

// What a drop-down menu offered when it opened: its entries' codes (action data) and texts.
struct MenuSeen
{
    std::vector<int> codes;
    QStringList texts;
    QPoint position;
    QString styleSheet;
};

// Once the next menu is open: notes what it offers, then chooses the entry of `code` by keyboard
// as a user would (or closes the menu for OP_NONE).
inline void answer_Next_Menu(MenuSeen* seen, OperationCode code, int triesLeft = 100)
{
    QTimer::singleShot(20, [seen, code, triesLeft] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
        {
            if (triesLeft > 0)
                answer_Next_Menu(seen, code, triesLeft - 1);
            return;
        }
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions())
        {
            seen->codes.push_back(action->data().toInt());
            seen->texts << action->text();
            if (action->data().toInt() == int(code))
                chosen = action;
        }
        seen->position = menu->pos();
        seen->styleSheet = menu->styleSheet();
        if (chosen == nullptr)
        {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// Through a menu: clicks the button, chooses the entry of `code` and plays `step` on the modal
// window that opens; `windows` gets the object names of the windows met.
inline void request_Through_Menu(PageHost& host, const char* button, OperationCode code, const ModalStep& step,
                                 QStringList* windows)
{
    ModalDriver driver;
    driver.plan(step);
    MenuSeen seen;
    answer_Next_Menu(&seen, code);
    QTest::mouseClick(host.child<QPushButton>(button), Qt::LeftButton);
    CHECK_MODALS(driver);
    for (const ModalRecord& record : driver.seen())
        *windows << record.objectName;
}
