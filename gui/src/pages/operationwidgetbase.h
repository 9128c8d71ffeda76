#pragma once
// What the Health, Advanced and Erase pages share: the drive tiles in an SSD and an HDD group, the
// selection count, the operation buttons and menus turned into requests, the drive-details and
// result dialogs of a tile, and Refresh.
//
// The tiles of the whole page are built when the page is shown and after a discovery or a hot
// plug. A drive's status change builds only that drive's tile again: the changes that arrive in
// one pass of the event loop are collected and applied together from a queued call, a few tiles
// per pass, and the other tiles are moved into place (a tile's height follows its state).
#include "drevconfig.h"
#include "operationrequest.h"
#include "pagetabs.h"
#include "requesttilehost.h"
#include "uimodel.h"
#include "utils/constants.h"

#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <list>
#include <map>
#include <set>
#include <string>

class DiskWidgetBase;
class OperationWidgetStrategyBase;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QMessageBox;
class QPushButton;
class QScrollArea;
class QTabWidget;

enum OperationPageType : int32_t
{
    OPERATION_PAGE_ADVANCED = 0,
    OPERATION_PAGE_ERASE = 1,
    OPERATION_PAGE_HEALTH = 2,
};

typedef std::map<std::string, QSharedPointer<DiskWidgetBase>> DiskMap;

class OperationWidgetBase : public QWidget
{
    Q_OBJECT

  public:
    OperationWidgetBase(ThemeType theme, OperationPageType page, int tab, QTabWidget* tabs, QWidget* parent);
    ~OperationWidgetBase() override;

    // After a completed discovery: closes this page's Refresh box, clears the selection and
    // rebuilds the tiles.
    void refreshDeviceList();
    void showDrives();

    // For the tests: the records the parameter dialogs write, and the tiles now shown (status
    // changes still waiting for the event loop are applied first).
    const OperationRecords& records() const { return records_; }
    const DiskMap& tiles();

  public slots:
    void updateDriveOperationStatusSlot(std::string driveName);
    void updateDriveProgressSlot(std::string driveName);
    void updateSelectedDriveCountSlot(int selectCount);
    void showDeviceDetailSlot(std::string deviceName);
    void showTestResultSlot(std::string deviceName);
    void operationButtonClickedSlot(int buttonIndex);
    void operationMenuClickedSlot(int buttonIndex);
    void actionTriggeredSlot(QAction* action);
    void rescanSlot();

  protected:
    void setupUIElements(QScrollArea* area, QPushButton* refreshButton, QLabel* countLabel);
    // The rest of a page's construction once its form is built: the base's set-up, then the
    // page's strategy (owned from here on) with its signals connected and the page's buttons.
    void setupPage(QScrollArea* area, QPushButton* refreshButton, QLabel* countLabel,
                   OperationWidgetStrategyBase* pageStrategy, QVector<QPushButton*> pageButtons, bool menus);
    void showEvent(QShowEvent* event) override;
    bool isCurrentTab() const;

    ThemeType themeType;
    OperationPageType pageType;
    int tabIndex;
    OperationRecords records_;
    QScrollArea* scrollArea = nullptr;
    QLabel* selectedCountLabel = nullptr;
    QTabWidget* tabWidget = nullptr;
    QPointer<QMessageBox> refreshBox;
    bool refreshInProgress = false;
    OperationWidgetStrategyBase* strategy = nullptr;
    DiskMap diskMap;
    QSharedPointer<QMenu> operationMenu;
    std::list<QSharedPointer<QAction>> menuActions;

  private:
    void runRequest(OperationCode code);
    void discoveryFinishedSlot();
    void closeRefreshBox();
    template <typename Green, typename Orange>
    void showDriveDialog(const std::string& deviceName);
    // Builds one group frame with its tiles.
    QFrame* buildGroup(QWidget* container, bool ssd, const UIModelInformationMap& drives);
    DiskWidgetBase* buildTile(const std::string& driveName, const QSharedPointer<UIModelInformation>& record,
                              QFrame* group);
    // Stacks the tiles of each group by their heights and the groups below each other.
    void layOutTiles(QWidget* container, const UIModelInformationMap& drives);
    // The tiles of drives whose status changed, built again (at most a pass's worth, the rest
    // from a later pass unless `all`); the whole page when drives came or went meanwhile.
    void applyStatusChanges(bool all);
    void postStatusChanges();
    bool showsTheseDrives(const UIModelInformationMap& drives) const;

    RequestTileHost tileHost_;
    QFrame* ssdGroup_ = nullptr;
    QFrame* hddGroup_ = nullptr;
    std::set<std::string> changedDrives_;
    bool changesPosted_ = false;
    QTimer remainingChanges_;
};
