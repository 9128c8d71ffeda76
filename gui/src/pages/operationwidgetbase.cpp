#include "operationwidgetbase.h"

#include "nestedflow.h"
#include "operationwidgetstrategybase.h"
#include "pagestyles.h"
#include "pagetiles.h"

#include "tiles/diskwidgetbase.h"

#include "details/gdetaild.h"
#include "details/odetaild.h"
#include "history/gtestresultd.h"
#include "history/otestresultd.h"

#include "datamodel.h"
#include "drevtracer.h"
#include "uimodel.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

#include <algorithm>
#include <iterator>

namespace
{
struct MenuEntry
{
    const char* text;
    OperationCode code;
};

struct PageMenu
{
    std::vector<MenuEntry> entries;
    QPoint position; // in page coordinates
};

// By menu button id: 0/3 quick tests, 1/4 extended tests, 2/5 fix all, 6/8 short and 7/9 long erase.
const PageMenu& page_Menu(int buttonIndex)
{
    static const PageMenu quick{{{QT_TRANSLATE_NOOP("OperationWidgetBase", "Short Self Test"), OP_SHORT_SELF_TEST},
                                 {QT_TRANSLATE_NOOP("OperationWidgetBase", "Short Generic Test"), OP_SHORT_GENERIC_TEST}},
                                QPoint(10, 35)};
    static const PageMenu extended{
        {{QT_TRANSLATE_NOOP("OperationWidgetBase", "Long Self Test"), OP_LONG_SELF_TEST},
         {QT_TRANSLATE_NOOP("OperationWidgetBase", "Long Generic Test"), OP_LONG_GENERIC_TEST},
         {QT_TRANSLATE_NOOP("OperationWidgetBase", "2 Minute Generic Test"), OP_TWO_MINUTE_TEST}},
        QPoint(175, 35)};
    static const PageMenu fix{{{QT_TRANSLATE_NOOP("OperationWidgetBase", "Long"), OP_FIX_ALL_LONG},
                               {QT_TRANSLATE_NOOP("OperationWidgetBase", "Short"), OP_FIX_ALL_SHORT}},
                              QPoint(385, 35)};
    static const PageMenu shortErase{
        {{QT_TRANSLATE_NOOP("OperationWidgetBase", "Sanitize Crypto Erase"), OP_SANITIZE_CRYPTO_ERASE},
         {QT_TRANSLATE_NOOP("OperationWidgetBase", "Instant Secure Erase"), OP_INSTANT_SECURE_ERASE},
         {QT_TRANSLATE_NOOP("OperationWidgetBase", "Sanitize Block Erase"), OP_SANITIZE_BLOCK_ERASE}},
        QPoint(170, 35)};
    static const PageMenu longErase{
        {{QT_TRANSLATE_NOOP("OperationWidgetBase", "Sanitize Overwrite"), OP_SANITIZE_OVERWRITE},
         {QT_TRANSLATE_NOOP("OperationWidgetBase", "Simple Overwrite"), OP_SIMPLE_OVERWRITE},
         {QT_TRANSLATE_NOOP("OperationWidgetBase", "Write Same Erase"), OP_WRITE_SAME_ERASE}},
        QPoint(340, 35)};
    static const PageMenu* const byIndex[] = {&quick, &extended, &fix, &quick, &extended,
                                              &fix,   &shortErase, &longErase, &shortErase, &longErase};
    return *byIndex[buttonIndex];
}
} // namespace

OperationWidgetBase::OperationWidgetBase(ThemeType theme, OperationPageType page, int tab, QTabWidget* tabs,
                                         QWidget* parent)
    : QWidget(parent), themeType(theme), pageType(page), tabIndex(tab), records_{}, tabWidget(tabs)
{
    records_.firmwareDownloadParam.filePath = QString();
}

OperationWidgetBase::~OperationWidgetBase()
{
    delete strategy;
    strategy = nullptr;
    menuActions.clear();
    operationMenu.reset();
    diskMap.clear();
    // The box has no parent: it would outlive the page.
    delete refreshBox.data();
}

void OperationWidgetBase::setupUIElements(QScrollArea* area, QPushButton* refreshButton, QLabel* countLabel)
{
    scrollArea = area;
    selectedCountLabel = countLabel;
    connect(refreshButton, &QPushButton::clicked, this, &OperationWidgetBase::rescanSlot);
    scrollArea->setStyleSheet(PAGE_SCROLL_AREA_STYLE);
    UIModel* model = UIModel::getInstance();
    connect(model, &UIModel::updateDriveOperationStatus, this, &OperationWidgetBase::updateDriveOperationStatusSlot);
    connect(model, &UIModel::updateDriveProgress, this, &OperationWidgetBase::updateDriveProgressSlot);
    connect(model, &UIModel::driveSelectCountChanged, this, &OperationWidgetBase::updateSelectedDriveCountSlot);
    // The Refresh box closes when the discovery completes, whichever tab is current then.
    connect(model, &UIModel::driveDiscoveryComplete, this, &OperationWidgetBase::discoveryFinishedSlot);
}

void OperationWidgetBase::setupPage(QScrollArea* area, QPushButton* refreshButton, QLabel* countLabel,
                                    OperationWidgetStrategyBase* pageStrategy, QVector<QPushButton*> pageButtons,
                                    bool menus)
{
    setupUIElements(area, refreshButton, countLabel);
    strategy = pageStrategy;
    connect(strategy, &OperationWidgetStrategyBase::operationButtonClicked, this,
            &OperationWidgetBase::operationButtonClickedSlot);
    if (menus)
        connect(strategy, &OperationWidgetStrategyBase::operationMenuClicked, this,
                &OperationWidgetBase::operationMenuClickedSlot);
    strategy->setupUIElements(pageButtons);
}

bool OperationWidgetBase::isCurrentTab() const
{
    return tabWidget != nullptr && tabWidget->currentIndex() == tabIndex;
}

void OperationWidgetBase::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    showDrives();
}

void OperationWidgetBase::refreshDeviceList()
{
    closeRefreshBox();
    UIModel::setClearSelection();
    showDrives();
}

void OperationWidgetBase::closeRefreshBox()
{
    if (!refreshInProgress)
        return;
    refreshInProgress = false;
    if (refreshBox)
        refreshBox->accept(); // deletes itself
}

void OperationWidgetBase::discoveryFinishedSlot()
{
    closeRefreshBox();
}

int OperationWidgetBase::buildGroup(QWidget* container, bool ssd, const UIModelInformationMap& drives, int top)
{
    QFrame* frame = new QFrame(container);
    frame->setObjectName(ssd ? "ssdF" : "hddF");
    frame->setStyleSheet(TILE_GROUP_STYLE);
    QLabel* title = new QLabel(frame);
    title->setObjectName(ssd ? "ssdTitleL" : "hddTitleL");
    title->setGeometry(10, 5, 500, 30);
    title->setText(ssd ? tr("SSD") : tr("HDD"));
    title->setStyleSheet(TILE_GROUP_TITLE_STYLE);

    int y = 35;
    for (const auto& entry : drives)
    {
        if (entry.second->deviceInformation.isSSD != ssd)
            continue;
        DiskWidgetBase* tile = create_Page_Tile(themeType, pageType == OPERATION_PAGE_HEALTH, ssd, entry.first,
                                                entry.second, frame);
        // The tile belongs to its group frame, which goes with the container.
        QSharedPointer<DiskWidgetBase> held(tile, [](DiskWidgetBase*) {});
        const int height = tile->getHeight();
        tile->setStyleSheet(TILE_STYLE);
        tile->setGeometry(10, y, DiskWidgetBase::TILE_WIDTH, height);
        y += height;
        diskMap[entry.first] = held;
        connect(tile, &DiskWidgetBase::showDeviceDetail, this, &OperationWidgetBase::showDeviceDetailSlot);
        connect(tile, &DiskWidgetBase::showTestResult, this, &OperationWidgetBase::showTestResultSlot);
    }
    frame->setGeometry(0, top, 1020, y);
    return top + y + 10;
}

void OperationWidgetBase::showDrives()
{
    diskMap.clear();
    UIModelInformationMap drives;
    UIModel::getDeviceInformationList(drives);

    QWidget* container = new QWidget();
    container->setStyleSheet(TILE_CONTAINER_STYLE);
    const bool anySsd = std::any_of(drives.begin(), drives.end(),
                                    [](const auto& entry) { return entry.second->deviceInformation.isSSD; });
    const bool anyHdd = std::any_of(drives.begin(), drives.end(),
                                    [](const auto& entry) { return !entry.second->deviceInformation.isSSD; });
    int top = 0;
    if (anySsd)
        top = buildGroup(container, true, drives, top);
    if (anyHdd)
        top = buildGroup(container, false, drives, top);
    container->setMinimumSize(960, top);

    // The old container may still be under a dialog or box one of its tiles opened: it goes later.
    if (QWidget* old = scrollArea->takeWidget())
    {
        old->setParent(this);
        NestedFlow::retire(old);
    }
    scrollArea->setWidget(container);
    scrollArea->raise();
    updateSelectedDriveCountSlot(UIModel::getSelectCount());
}

void OperationWidgetBase::updateDriveOperationStatusSlot(std::string driveName)
{
    if (!isCurrentTab())
        return;
    if (diskMap.count(driveName) == 0)
    {
        TRACE_OBJECT::PRINT(ERRO, "updateDriveOperationStatus - Drive %s, not found in DiskMap", driveName.c_str());
        return;
    }
    showDrives();
}

void OperationWidgetBase::updateDriveProgressSlot(std::string driveName)
{
    if (!isCurrentTab())
        return;
    auto found = diskMap.find(driveName);
    if (found == diskMap.end())
    {
        TRACE_OBJECT::PRINT(ERRO, "updateDriveProgress - Drive %s, not found in DiskMap", driveName.c_str());
        return;
    }
    found->second->updateProgress();
}

void OperationWidgetBase::updateSelectedDriveCountSlot(int selectCount)
{
    if (!isCurrentTab())
        return;
    if (selectCount == 0)
        selectedCountLabel->setText(tr("Select drives to run tests"));
    else
        selectedCountLabel->setText(QString("%1 %2").arg(selectCount).arg(tr("drive(s) selected")));
    if (strategy != nullptr)
        strategy->updateSelectedDriveCount(selectCount);
}

template <typename Green, typename Orange>
void OperationWidgetBase::showDriveDialog(const std::string& deviceName)
{
    // Left all zero for a drive the GUI model does not know.
    DeviceInformation information{};
    UIModel::getDeviceInformation(deviceName, information);
    QDialog* dialog = nullptr;
    if (themeType != THEME_GREEN)
        dialog = new Orange(information, this);
    else
        dialog = new Green(information, this);
    NestedFlow::Guard nested;
    dialog->exec(); // deletes itself when it closes
}

void OperationWidgetBase::showDeviceDetailSlot(std::string deviceName)
{
    showDriveDialog<GDetailD, ODetailD>(deviceName);
}

void OperationWidgetBase::showTestResultSlot(std::string deviceName)
{
    showDriveDialog<GTestResultD, OTestResultD>(deviceName);
}

void OperationWidgetBase::operationButtonClickedSlot(int buttonIndex)
{
    static const OperationCode byIndex[] = {OP_SET_MAX_LBA, OP_TUNABLE_CAPACITY, OP_SPIN_DOWN, OP_FIRMWARE_UPDATE,
                                            OP_FORMAT};
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(std::size(byIndex)))
    {
        TRACE_OBJECT::PRINT(ERRO, "Invalid Operation from Operation Page");
        return;
    }
    runRequest(byIndex[buttonIndex]);
}

void OperationWidgetBase::operationMenuClickedSlot(int buttonIndex)
{
    menuActions.clear();
    operationMenu.reset(new QMenu(this));
    const int selectCount = UIModel::getSelectCount();
    if (buttonIndex < 0 || buttonIndex > 9)
    {
        TRACE_OBJECT::PRINT(ERRO, "Invalid Menu from Operation Page");
        return;
    }
    const PageMenu& menu = page_Menu(buttonIndex);
    std::vector<OperationCode> supported;
    if (selectCount == 1)
        UIModel::getSupportedOperationList(supported);
    for (const MenuEntry& entry : menu.entries)
    {
        if (selectCount == 1 && std::find(supported.begin(), supported.end(), entry.code) == supported.end())
            continue;
        QSharedPointer<QAction> action(new QAction(tr(entry.text), this));
        // The code routes the choice; the translated text only labels it.
        action->setData(static_cast<int>(entry.code));
        operationMenu->addAction(action.data());
        menuActions.push_back(action);
    }
    connect(operationMenu.data(), &QMenu::triggered, this, &OperationWidgetBase::actionTriggeredSlot);
    operationMenu->setStyleSheet(themeType != THEME_GREEN ? ORANGE_MENU_STYLE : GREEN_MENU_STYLE);
    QSharedPointer<QMenu> shown = operationMenu; // kept while it runs, also if a newer menu replaces it
    NestedFlow::Guard nested;
    shown->exec(mapToGlobal(menu.position));
}

void OperationWidgetBase::actionTriggeredSlot(QAction* action)
{
    bool valid = false;
    const int code = action != nullptr ? action->data().toInt(&valid) : -1;
    if (!valid || code < OP_FIRMWARE_UPDATE || code >= OP_NONE)
    {
        TRACE_OBJECT::PRINT(ERRO, "Invalid Action Triggered on Operation Page");
        return;
    }
    runRequest(static_cast<OperationCode>(code));
}

void OperationWidgetBase::runRequest(OperationCode code)
{
    OperationRequest::forSelection(code, themeType, this, records_);
}

void OperationWidgetBase::rescanSlot()
{
    // One discovery at a time: a second press while it runs changes nothing.
    if (refreshInProgress || DataModel::getInstance()->isDiscoveryRunning())
        return;
    refreshInProgress = true;
    refreshBox = new QMessageBox(QMessageBox::NoIcon, "Drevane", tr("Refresh is in progress"), QMessageBox::NoButton,
                                 nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    refreshBox->setStandardButtons(QMessageBox::NoButton);
    refreshBox->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    refreshBox->setAttribute(Qt::WA_DeleteOnClose);
    refreshBox->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DataModel::getInstance()->discoverDrives();
}
