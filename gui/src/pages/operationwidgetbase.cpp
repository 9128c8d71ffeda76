#include "operationwidgetbase.h"

#include "nestedflow.h"
#include "operationwidgetstrategybase.h"
#include "pagebuttons.h"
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
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace
{
// The tiles built again in one pass of the event loop stop after this long (at least one is
// built); the rest follow in the next pass, so that a burst of status changes never holds the
// window for long.
constexpr qint64 REBUILD_PASS_MS = 12;
constexpr int GROUP_TITLE_HEIGHT = 35;
constexpr int GROUP_GAP = 10;
constexpr int GROUP_WIDTH = 1020;
constexpr int TILE_X = 10;
constexpr int CONTAINER_MIN_WIDTH = 960;
} // namespace

OperationWidgetBase::OperationWidgetBase(ThemeType theme, OperationPageType page, int tab, QTabWidget* tabs,
                                         QWidget* parent)
    : QWidget(parent), themeType(theme), pageType(page), tabIndex(tab), records_{}, tabWidget(tabs)
{
    records_.firmwareDownloadParam.filePath = QString();
    remainingChanges_.setSingleShot(true);
    remainingChanges_.setInterval(0);
    connect(&remainingChanges_, &QTimer::timeout, this, [this]() { applyStatusChanges(false); });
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

QFrame* OperationWidgetBase::buildGroup(QWidget* container, bool ssd, const UIModelInformationMap& drives)
{
    QFrame* frame = new QFrame(container);
    frame->setObjectName(ssd ? "ssdF" : "hddF");
    frame->setStyleSheet(TILE_GROUP_STYLE);
    QLabel* title = new QLabel(frame);
    title->setObjectName(ssd ? "ssdTitleL" : "hddTitleL");
    title->setGeometry(10, 5, 500, 30);
    title->setText(ssd ? tr("SSD") : tr("HDD"));
    title->setStyleSheet(TILE_GROUP_TITLE_STYLE);
    for (const auto& entry : drives)
        if (entry.second->deviceInformation.isSSD == ssd)
            diskMap[entry.first] = QSharedPointer<DiskWidgetBase>(buildTile(entry.first, entry.second, frame),
                                                                  [](DiskWidgetBase*) {});
    return frame;
}

DiskWidgetBase* OperationWidgetBase::buildTile(const std::string& driveName,
                                               const QSharedPointer<UIModelInformation>& record, QFrame* group)
{
    // The tile belongs to its group frame, which goes with the container.
    DiskWidgetBase* tile = create_Page_Tile(themeType, pageType == OPERATION_PAGE_HEALTH,
                                            record->deviceInformation.isSSD, driveName, record, group);
    tile->setStyleSheet(TILE_STYLE);
    tile->setHost(&tileHost_);
    connect(tile, &DiskWidgetBase::showDeviceDetail, this, &OperationWidgetBase::showDeviceDetailSlot);
    connect(tile, &DiskWidgetBase::showTestResult, this, &OperationWidgetBase::showTestResultSlot);
    return tile;
}

void OperationWidgetBase::layOutTiles(QWidget* container, const UIModelInformationMap& drives)
{
    int top = 0;
    for (QFrame* group : {ssdGroup_, hddGroup_})
    {
        if (group == nullptr)
            continue;
        int y = GROUP_TITLE_HEIGHT;
        for (const auto& entry : drives)
        {
            if (entry.second->deviceInformation.isSSD != (group == ssdGroup_))
                continue;
            DiskWidgetBase* tile = diskMap.at(entry.first).data();
            const int height = tile->getHeight();
            tile->setGeometry(TILE_X, y, DiskWidgetBase::TILE_WIDTH, height);
            y += height;
        }
        group->setGeometry(0, top, GROUP_WIDTH, y);
        top += y + GROUP_GAP;
    }
    container->setMinimumSize(CONTAINER_MIN_WIDTH, top);
}

void OperationWidgetBase::showDrives()
{
    changedDrives_.clear();
    std::string hovered;
    for (const auto& entry : diskMap)
        if (entry.second->isHovered())
            hovered = entry.first;
    diskMap.clear();
    UIModelInformationMap drives;
    UIModel::getDeviceInformationList(drives);

    QWidget* container = new QWidget();
    container->setStyleSheet(TILE_CONTAINER_STYLE);
    const bool anySsd = std::any_of(drives.begin(), drives.end(),
                                    [](const auto& entry) { return entry.second->deviceInformation.isSSD; });
    const bool anyHdd = std::any_of(drives.begin(), drives.end(),
                                    [](const auto& entry) { return !entry.second->deviceInformation.isSSD; });
    ssdGroup_ = nullptr;
    hddGroup_ = nullptr;
    if (anySsd)
        ssdGroup_ = buildGroup(container, true, drives);
    if (anyHdd)
        hddGroup_ = buildGroup(container, false, drives);
    layOutTiles(container, drives);
    // The pointer stays on the same drive: its tile keeps the hover look.
    const auto underPointer = diskMap.find(hovered);
    if (underPointer != diskMap.end())
        underPointer->second->setHovered(true);

    // The old container may still be under a dialog or box one of its tiles opened: then it goes
    // later (taking it out of the scroll area costs its style sheets twice over). With none open,
    // nothing can return into it and the scroll area deletes it.
    if (!NestedFlow::isIdle())
        if (QWidget* old = scrollArea->takeWidget())
        {
            old->setParent(this);
            NestedFlow::retire(old);
        }
    scrollArea->setWidget(container);
    scrollArea->raise();
    updateSelectedDriveCountSlot(UIModel::getSelectCount());
}

bool OperationWidgetBase::showsTheseDrives(const UIModelInformationMap& drives) const
{
    if (drives.size() != diskMap.size())
        return false;
    for (const auto& entry : drives)
    {
        const auto shown = diskMap.find(entry.first);
        QFrame* group = entry.second->deviceInformation.isSSD ? ssdGroup_ : hddGroup_;
        if (shown == diskMap.end() || group == nullptr || shown->second->parentWidget() != group)
            return false;
    }
    return true;
}

void OperationWidgetBase::postStatusChanges()
{
    if (changesPosted_)
        return;
    changesPosted_ = true;
    // Queued behind the signals already waiting: what arrives in this pass is taken together.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            changesPosted_ = false;
            applyStatusChanges(false);
        },
        Qt::QueuedConnection);
}

void OperationWidgetBase::applyStatusChanges(bool all)
{
    if (changedDrives_.empty())
        return;
    if (!isCurrentTab())
    {
        changedDrives_.clear(); // built from the models when the page is shown again
        return;
    }
    UIModelInformationMap drives;
    UIModel::getDeviceInformationList(drives);
    if (!showsTheseDrives(drives))
    {
        showDrives();
        return;
    }
    QElapsedTimer spent;
    spent.start();
    std::vector<DiskWidgetBase*> replaced;
    // Showing a tile (its style sheets applied) costs as much as building it: both count.
    while (!changedDrives_.empty() && (all || replaced.empty() || spent.elapsed() < REBUILD_PASS_MS))
    {
        const std::string driveName = *changedDrives_.begin();
        changedDrives_.erase(changedDrives_.begin());
        QSharedPointer<DiskWidgetBase>& shown = diskMap.at(driveName);
        DiskWidgetBase* old = shown.data();
        DiskWidgetBase* tile = buildTile(driveName, drives.at(driveName), static_cast<QFrame*>(old->parentWidget()));
        tile->setHovered(old->isHovered());
        tile->setGeometry(old->x(), old->y(), DiskWidgetBase::TILE_WIDTH, tile->getHeight());
        tile->show();
        shown = QSharedPointer<DiskWidgetBase>(tile, [](DiskWidgetBase*) {});
        replaced.push_back(old);
    }
    layOutTiles(scrollArea->widget(), drives);
    // The scroll area fits its widget to the new minimum height now (it would keep a taller one).
    QEvent fit(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(scrollArea, &fit);
    // An old tile may be under a dialog or box it opened: it goes once no such run is left,
    // hidden in its group meanwhile (a new parent would cost its style sheets again).
    for (DiskWidgetBase* old : replaced)
        NestedFlow::retire(old);
    // The rest after the window has had its turn: a timer, not a posted call, which would run
    // before the loop looks at input and timers again.
    if (!changedDrives_.empty())
        remainingChanges_.start();
    updateSelectedDriveCountSlot(UIModel::getSelectCount());
}

const DiskMap& OperationWidgetBase::tiles()
{
    applyStatusChanges(true);
    return diskMap;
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
    changedDrives_.insert(driveName);
    postStatusChanges();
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
    // The selection may have changed on tiles that did not change it themselves.
    for (const auto& entry : diskMap)
        entry.second->showSelection();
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
    const OperationCode code = direct_Button_Operation(buttonIndex);
    if (code == OP_NONE)
    {
        TRACE_OBJECT::PRINT(ERRO, "Invalid Operation from Operation Page");
        return;
    }
    runRequest(code);
}

void OperationWidgetBase::operationMenuClickedSlot(int buttonIndex)
{
    menuActions.clear();
    operationMenu.reset(new QMenu(this));
    const int selectCount = UIModel::getSelectCount();
    const PageMenu* menu = page_Menu(buttonIndex);
    if (menu == nullptr)
    {
        TRACE_OBJECT::PRINT(ERRO, "Invalid Menu from Operation Page");
        return;
    }
    std::vector<OperationCode> supported;
    if (selectCount == 1)
        UIModel::getSupportedOperationList(supported);
    for (const PageMenuEntry& entry : menu->entries)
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
    shown->exec(mapToGlobal(menu->position));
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
