#pragma once
// The logic of a drive tile: one drive's identity, figures, last and running operation, drawn once
// from the GUI model's record when the tile is built (a page builds the tile of a drive again on
// each of its status changes); afterwards only the progress bar and the selection or hover colour
// change. The eight tile classes add a form and the choice of mode and theme.
#include "drevconfig.h"
#include "uimodel.h"
#include "utils/constants.h"
#include "utils/stringmetatype.h"

#include <QSharedPointer>
#include <QWidget>

#include <string>

class QButtonGroup;
class QEvent;
class TileHost;
class QFrame;
class QLabel;
class QMouseEvent;
class QProgressBar;
class QPushButton;

class DiskWidgetBase : public QWidget
{
    Q_OBJECT

  public:
    // Tile modes.
    static constexpr int HEALTH_MODE = 0;
    static constexpr int ADVANCE_MODE = 1;

    // Button ids of the tile's button group.
    enum ButtonId
    {
        QUICK_TEST_BUTTON = 0, // "Quick Test" on Health tiles, "Test Results" on Advanced tiles
        DETAILS_BUTTON = 1,
        RESULTS_BUTTON = 2,
        RETEST_BUTTON = 3,
        CLEAR_BUTTON = 4,
        CANCEL_BUTTON = 5,
    };

    // Tile heights: top row only, with the history row, with the running row.
    static constexpr int IDLE_HEIGHT = 130;
    static constexpr int HISTORY_HEIGHT = 175;
    static constexpr int RUNNING_HEIGHT = 215;
    static constexpr int TILE_WIDTH = 960;

    ~DiskWidgetBase() override;

    // Widgets of the tile's form, in this order; the serial and firmware labels are used in the
    // Advanced mode only, the four figures of the Health mode in that mode only (null elsewhere).
    void setupUIElements(QLabel* diskNumber, QLabel* diskName, QFrame* tileFrame, QFrame* bottomLine,
                         QLabel* typeIcon, QPushButton* detailButton, QPushButton* quickTestButton,
                         QLabel* serialNumber, QLabel* firmware, QLabel* freeSpace, QLabel* lifetime, QLabel* usage,
                         QLabel* status, QProgressBar* progressBar, QLabel* activeTest, QLabel* pastTest,
                         QLabel* pastStatus, QPushButton* pastResultsButton, QPushButton* pastRetestButton,
                         QPushButton* pastClearButton, QPushButton* cancelButton);
    void refreshInformation();
    void updateOperationInformationPanel();
    void updateProgress();
    // The tile frame's height: 130, 175 or 215.
    int getHeight();

    const std::string& deviceName() const { return deviceName_; }
    ThemeType theme() const { return theme_; }

    // The page that shows the tile; without one a Retest starts nothing.
    void setHost(TileHost* host) { host_ = host; }
    // Repaints the frame when the record's selection is no longer what the tile shows (changed
    // elsewhere: another tile's Quick Test, a cleared selection); deselected under the pointer it
    // shows the hover colour.
    void showSelection();
    bool isHovered() const { return hovered_; }
    // The pointer's hover, taken over from the tile this one replaces.
    void setHovered(bool hovered);

  signals:
    void showDeviceDetail(std::string deviceName);
    void showTestResult(std::string deviceName);

  protected slots:
    void operationButtonClickedSlot(int buttonIndex);

  protected:
    DiskWidgetBase(std::string deviceName, QSharedPointer<UIModelInformation> information, int mode, ThemeType theme,
                   QWidget* parent);

    // The forms name their widgets alike; only the tile frame differs (hddWF or ssdWF).
    template <typename Form>
    void setupHealthForm(Form& form, QFrame* tileFrame)
    {
        setupUIElements(form.diskNumberVAL, form.nameDiskL, tileFrame, form.botLine, form.typeIconL, form.detailDiskPB,
                        form.selfTestPB, nullptr, nullptr, form.freeLVal, form.lifetimeLVal, form.usageVAL,
                        form.statusValDiskL, form.activeProgressBar, form.activeTest, form.pastTest, form.pastStatus,
                        form.pastResultsPB, form.pastRetestPB, form.pastClearPB, form.cancelPB);
    }
    template <typename Form>
    void setupAdvanceForm(Form& form, QFrame* tileFrame)
    {
        setupUIElements(form.diskNumberVAL, form.nameDiskL, tileFrame, form.botLine, form.typeIconL, form.detailDiskPB,
                        form.testResultPB, form.serialNumVal, form.FirmwareLVal, nullptr, nullptr, nullptr, nullptr,
                        form.activeProgressBar, form.activeTest, form.pastTest, form.pastStatus, form.pastResultsPB,
                        form.pastRetestPB, form.pastClearPB, form.cancelPB);
    }

    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    // The record as the GUI model holds it now, copied under the model's mutex.
    UIModelInformation recordCopy() const;
    void fillIdentity(const UIModelInformation& record);
    void fillHealthFigures(const DeviceInformation& drive);
    // Sets the frame's sheet only when it changes: a new sheet repolishes every label in the frame.
    void setFrameBackground(const char* style);
    // The selected look, else the hover look while the pointer is on the tile, else the plain one.
    void showFrameLook();
    // Selected or plain at once, whatever the pointer (a click that deselects turns it black).
    void showSelected(bool selected);
    void startQuickTest();
    void retest();

    std::string deviceName_;
    QSharedPointer<UIModelInformation> information_;
    int mode_;
    ThemeType theme_;
    QSharedPointer<QButtonGroup> buttonGroup_;
    TileHost* host_ = nullptr;
    bool hovered_ = false;
    bool shownSelected_ = false;
    const char* frameStyle_ = nullptr;

    QLabel* diskNumberL_ = nullptr;
    QLabel* diskNameL_ = nullptr;
    QFrame* tileF_ = nullptr;
    QFrame* bottomLineF_ = nullptr;
    QLabel* typeIconL_ = nullptr;
    QPushButton* detailPB_ = nullptr;
    QPushButton* quickTestPB_ = nullptr;
    QLabel* serialNumberL_ = nullptr;
    QLabel* firmwareL_ = nullptr;
    QLabel* freeSpaceL_ = nullptr;
    QLabel* lifetimeL_ = nullptr;
    QLabel* usageL_ = nullptr;
    QLabel* statusL_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* activeTestL_ = nullptr;
    QLabel* pastTestL_ = nullptr;
    QLabel* pastStatusL_ = nullptr;
    QPushButton* pastResultsPB_ = nullptr;
    QPushButton* pastRetestPB_ = nullptr;
    QPushButton* pastClearPB_ = nullptr;
    QPushButton* cancelPB_ = nullptr;
};
