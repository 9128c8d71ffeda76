/*
 * Draws a drive's tile from copies of the GUI model's record and turns clicks into model changes,
 * operation requests or signals to the page. The constructor only stores its arguments;
 * setupUIElements must follow before other methods touch the widgets, and it wires the buttons and
 * does the first full fill. Selection lives in the model, while the tile remembers what it last
 * showed, whether the pointer is over it and which style sheet is set, and repaints the frame from
 * these.
 */
#include "diskwidgetbase.h"

#include "tilehost.h"
#include "tilestyles.h"

#include "shared/drivepictures.h"
#include "sizetext.h"

#include "drevtracer.h"
#include "drivenaming.h"
#include "opmanager.h"
#include "utils/operationinformation.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

#include <map>
#include <utility>
#include <vector>

namespace
{
const char PICTURE_FOLDER[] = ":/images/images/diskwidgeticon/";

constexpr int SEPARATOR_X = 10;
// With the offset of 10 this leaves 10 pixels free on the right of the 960 wide tile.
constexpr int SEPARATOR_WIDTH = 940;
constexpr int SEPARATOR_HEIGHT = 2;
// The separator sits at the foot of the visible rows.
constexpr int IDLE_SEPARATOR_Y = 128;
constexpr int HISTORY_SEPARATOR_Y = 172;
// Two pixels high, the line ends at 130, 174 or 214, within the frame heights of 130, 175 and 215.
// Change these together with the heights in the class.
constexpr int RUNNING_SEPARATOR_Y = 212;

QString picture_Path(const QString& file)
{
    return QLatin1String(PICTURE_FOLDER) + file;
}

// The interface word of the model line, by the drive library's host interface.
const char* interface_Word(uint8_t interfaceType)
{
    // The words are only marked for translation here; fillIdentity passes the result through tr(),
    // whose context is the DiskWidgetBase named in each marker.
    switch (interfaceType)
    {
    case IDE_INTERFACE:
        return QT_TRANSLATE_NOOP("DiskWidgetBase", "IDE");
    case SCSI_INTERFACE:
        return QT_TRANSLATE_NOOP("DiskWidgetBase", "SCSI");
    case RAID_INTERFACE:
        return QT_TRANSLATE_NOOP("DiskWidgetBase", "RAID");
    case NVME_INTERFACE:
        return QT_TRANSLATE_NOOP("DiskWidgetBase", "NVME");
    case USB_INTERFACE:
        return QT_TRANSLATE_NOOP("DiskWidgetBase", "USB");
    case MMC_INTERFACE:
        return QT_TRANSLATE_NOOP("DiskWidgetBase", "MMC");
    case SD_INTERFACE:
        return QT_TRANSLATE_NOOP("DiskWidgetBase", "SD");
    case IEEE_1394_INTERFACE:
        return QT_TRANSLATE_NOOP("DiskWidgetBase", "IEEE_1394");
    default:
        return QT_TRANSLATE_NOOP("DiskWidgetBase", "Unknown");
    }
}

// Serial numbers and firmware revisions are Latin-1 in the record.
template <size_t N>
QString latin1_Text(const char (&field)[N])
{
    // The explicit length keeps the conversion inside the field when no NUL ends it.
    return QString::fromLatin1(field, static_cast<int>(text_Field_Length(field)));
}
} // namespace

DiskWidgetBase::DiskWidgetBase(std::string deviceName, QSharedPointer<UIModelInformation> information, int mode,
                               ThemeType theme, QWidget* parent)
    : QWidget(parent), deviceName_(std::move(deviceName)), information_(std::move(information)), mode_(mode),
      theme_(theme)
{
}

DiskWidgetBase::~DiskWidgetBase() = default;

void DiskWidgetBase::setupUIElements(QLabel* diskNumber, QLabel* diskName, QFrame* tileFrame, QFrame* bottomLine,
                                     QLabel* typeIcon, QPushButton* detailButton, QPushButton* quickTestButton,
                                     QLabel* serialNumber, QLabel* firmware, QLabel* freeSpace, QLabel* lifetime,
                                     QLabel* usage, QLabel* status, QProgressBar* progressBar, QLabel* activeTest,
                                     QLabel* pastTest, QLabel* pastStatus, QPushButton* pastResultsButton,
                                     QPushButton* pastRetestButton, QPushButton* pastClearButton,
                                     QPushButton* cancelButton)
{
    diskNumberL_ = diskNumber;
    diskNameL_ = diskName;
    tileF_ = tileFrame;
    bottomLineF_ = bottomLine;
    typeIconL_ = typeIcon;
    detailPB_ = detailButton;
    quickTestPB_ = quickTestButton;
    serialNumberL_ = serialNumber;
    firmwareL_ = firmware;
    freeSpaceL_ = freeSpace;
    lifetimeL_ = lifetime;
    usageL_ = usage;
    statusL_ = status;
    progressBar_ = progressBar;
    activeTestL_ = activeTest;
    pastTestL_ = pastTest;
    pastStatusL_ = pastStatus;
    pastResultsPB_ = pastResultsButton;
    pastRetestPB_ = pastRetestButton;
    pastClearPB_ = pastClearButton;
    cancelPB_ = cancelButton;

    // The group has both a shared pointer and a parent. The member is released before the QWidget
    // base deletes its children, and the dying group leaves the parent's child list, so it is
    // deleted once.
    buttonGroup_ = QSharedPointer<QButtonGroup>(new QButtonGroup(this));
    // These ids are what operationButtonClickedSlot receives and switches on.
    buttonGroup_->addButton(quickTestPB_, QUICK_TEST_BUTTON);
    buttonGroup_->addButton(detailPB_, DETAILS_BUTTON);
    buttonGroup_->addButton(pastResultsPB_, RESULTS_BUTTON);
    buttonGroup_->addButton(pastRetestPB_, RETEST_BUTTON);
    buttonGroup_->addButton(pastClearPB_, CLEAR_BUTTON);
    buttonGroup_->addButton(cancelPB_, CANCEL_BUTTON);
    // idClicked is the Qt 5.15 name of buttonClicked(int).
    connect(buttonGroup_.data(), &QButtonGroup::idClicked, this, &DiskWidgetBase::operationButtonClickedSlot);

    // Needs the widget pointers stored above, since it writes to them at once.
    refreshInformation();
    tileF_->setCursor(Qt::PointingHandCursor);
}

UIModelInformation DiskWidgetBase::recordCopy() const
{
    UIModelInformation copy;
    UIModel::getRecordCopy(information_, copy);
    return copy;
}

// Fills the whole tile. The identity, figures and selection come from one copy of the record; the
// operation panel takes its own, which may already be newer.
void DiskWidgetBase::refreshInformation()
{
    const UIModelInformation record = recordCopy();
    fillIdentity(record);
    // The branch also guards the pointers: the serial and firmware labels are null on Health
    // tiles, and the four figure labels are null on Advanced tiles.
    if (mode_ == ADVANCE_MODE)
    {
        serialNumberL_->setText(QStringLiteral("%1").arg(latin1_Text(record.deviceInformation.serialNumber)));
        firmwareL_->setText(QStringLiteral("%1").arg(latin1_Text(record.deviceInformation.firmwareRevision)));
    }
    else
    {
        fillHealthFigures(record.deviceInformation);
    }
    shownSelected_ = record.selected;
    showFrameLook();
    updateOperationInformationPanel();
}

void DiskWidgetBase::fillIdentity(const UIModelInformation& record)
{
    const DeviceInformation& drive = record.deviceInformation;
    const DriveName name = drive_Name(drive);
    diskNumberL_->setText(name.numbered);

    // The model goes in through the arg() overload that fills all markers in one pass, so a "%2"
    // inside a model name is not taken for a marker.
    const QString& model = name.model;
    const QString interfaceWord = tr(interface_Word(drive.interfaceType));
    if (drive.bootDriveState == BOOT_DRIVE_MOUNTED)
    {
        diskNameL_->setText(QStringLiteral("%1 - %2 - %3").arg(model, interfaceWord, QStringLiteral("OS Drive")));
    }
    else
    {
        diskNameL_->setText(QStringLiteral("%1 - %2").arg(model, interfaceWord));
    }
    typeIconL_->setPixmap(QPixmap(picture_Path(drive_Picture_File(drive))));
}

void DiskWidgetBase::fillHealthFigures(const DeviceInformation& drive)
{
    freeSpaceL_->setText(size_Text(free_Space_Bytes(drive.capacityBytes, drive.usedBytes)));

    // An SSD shows the bytes written to it, other drives the space in use; free space above is
    // reckoned from the used bytes for both.
    const uint64_t usage = drive.isSSD ? drive.bytesWritten : drive.usedBytes;
    // Zero gets a fixed text and skips the unit conversion.
    usageL_->setText(usage == 0 ? QStringLiteral("0 MB") : size_Text(static_cast<double>(usage)));

    lifetimeL_->setText(drive.lifeRemainingValid ? QStringLiteral("%1 %").arg(drive.lifeRemaining) : tr("N/A"));
    statusL_->setPixmap(QPixmap(picture_Path(health_Icon_File(drive.smartData.overallStatus))));
}

// Lays out the tile for one of three states. A running operation outranks history: with both, the
// tile takes the running height of 215 and still fills the history row. Each height goes with its
// own separator position, so the two choices must test the same conditions in the same order.
void DiskWidgetBase::updateOperationInformationPanel()
{
    const UIModelInformation record = recordCopy();
    const bool running = record.currentOperation != OP_NONE;
    const bool history = record.lastOperation != OP_NONE;
    const int height = running ? RUNNING_HEIGHT : (history ? HISTORY_HEIGHT : IDLE_HEIGHT);
    const int separatorY = running ? RUNNING_SEPARATOR_Y : (history ? HISTORY_SEPARATOR_Y : IDLE_SEPARATOR_Y);
    tileF_->setGeometry(0, 0, TILE_WIDTH, height);
    bottomLineF_->setGeometry(SEPARATOR_X, separatorY, SEPARATOR_WIDTH, SEPARATOR_HEIGHT);

    if (running)
    {
        activeTestL_->setText(QStringLiteral("%1 %2")
                                  .arg(OperationInformation::getOperationName(record.currentOperation, true),
                                       tr("Running")));
        progressBar_->setValue(record.progress);
        // Nothing here shows the button again; a tile built for the next status starts from its
        // form's own state.
        if (!UIModel::isCancellableOperation(deviceName_, record.currentOperation))
        {
            cancelPB_->hide();
        }
    }
    else
    {
        cancelPB_->hide();
    }

    if (history)
    {
        pastTestL_->setText(OperationInformation::getOperationName(record.lastOperation, true));
        pastStatusL_->setText(OperationInformation::getOperationStatusName(
            static_cast<OperationStatus>(record.lastStatus), true));
    }
    else if (running)
    {
        // The tall running tile also shows the history row, so with no past operation the form's
        // own texts must be blanked.
        pastTestL_->setText(QString());
        pastStatusL_->setText(QString());
    }

    if (running || history)
    {
        // A past operation can't be viewed, repeated or cleared from this row while another one
        // runs on the drive.
        pastResultsPB_->setEnabled(!running);
        pastRetestPB_->setEnabled(!running);
        pastClearPB_->setEnabled(!running);
    }
}

void DiskWidgetBase::updateProgress()
{
    // Touches the bar alone, so progress can be shown without laying out the tile again.
    progressBar_->setValue(recordCopy().progress);
}

int DiskWidgetBase::getHeight()
{
    return tileF_->height();
}

void DiskWidgetBase::setFrameBackground(const char* style)
{
    // Compares addresses, not text. That is enough because callers pass the fixed TILE_ constants;
    // a buffer rewritten in place would be missed. The pointer starts as null, so the first call
    // sets the sheet.
    if (style == frameStyle_)
        return;
    frameStyle_ = style;
    tileF_->setStyleSheet(QString::fromLatin1(style));
}

void DiskWidgetBase::showFrameLook()
{
    setFrameBackground(shownSelected_ ? TILE_SELECTED_STYLE : (hovered_ ? TILE_HOVER_STYLE : TILE_NORMAL_STYLE));
}

void DiskWidgetBase::showSelected(bool selected)
{
    // Recorded so that the next showSelection finds no difference and leaves the plain look in
    // place, even under the pointer.
    shownSelected_ = selected;
    setFrameBackground(selected ? TILE_SELECTED_STYLE : TILE_NORMAL_STYLE);
}

void DiskWidgetBase::showSelection()
{
    // Compares the model with what was last painted, so calling this on a tile whose selection
    // hasn't changed costs one record copy and no repaint.
    const bool selected = recordCopy().selected;
    if (selected == shownSelected_)
        return;
    shownSelected_ = selected;
    showFrameLook();
}

void DiskWidgetBase::setHovered(bool hovered)
{
    // On a selected tile this changes nothing visible; the hover look appears once the selection
    // is removed elsewhere.
    hovered_ = hovered;
    showFrameLook();
}

void DiskWidgetBase::operationButtonClickedSlot(int buttonIndex)
{
    switch (buttonIndex)
    {
    case QUICK_TEST_BUTTON:
        // Both forms give this id to their first button, so the mode decides: Health tiles start a
        // test, while Advanced tiles emit the same signal as the history row's results button.
        if (mode_ == HEALTH_MODE)
        {
            startQuickTest();
        }
        else
        {
            emit showTestResult(deviceName_);
        }
        break;
    case DETAILS_BUTTON:
        emit showDeviceDetail(deviceName_);
        break;
    case RESULTS_BUTTON:
        emit showTestResult(deviceName_);
        break;
    case RETEST_BUTTON:
        retest();
        break;
    case CLEAR_BUTTON:
        // Changes only the model; the tile's own history row is not redrawn here.
        UIModel::setClearHistory(deviceName_);
        break;
    case CANCEL_BUTTON:
        OpManager::processCancelOpertion(deviceName_);
        break;
    default:
        TRACE_OBJECT::PRINT(ERRO, "Drive %s, invalid tile button %d", deviceName_.c_str(), buttonIndex);
        break;
    }
}

// Makes this drive the only selected one and starts a short test on it, the self test if supported
// and the generic test otherwise.
void DiskWidgetBase::startQuickTest()
{
    const UIModelInformation record = recordCopy();
    // Checked before the selection is touched, so a refused start leaves the user's selection as
    // it was.
    if (record.currentOperation != OP_NONE)
    {
        TRACE_OBJECT::PRINT(ERRO, "Operation %s is already running on drive %s, can't start SelfTest",
                            OperationInformation::getOperationName(record.currentOperation, false).toUtf8().constData(),
                            deviceName_.c_str());
        return;
    }
    // Clearing must come first, or it would drop this drive again. The support query below is
    // given no drive name, so the selection is settled before it is asked.
    UIModel::setClearSelection();
    UIModel::setSelectedDrive(deviceName_, true);
    showSelected(true);

    std::vector<std::string> accepted;
    std::map<std::string, int> refused;
    // Only the return value is used: zero means the self test can be run, anything else falls back
    // to the generic test. The two containers are there because the call requires them.
    const bool refusesSelfTest = UIModel::getOperationSupport(OP_SHORT_SELF_TEST, accepted, refused) != 0;
    OpManager::processRetestOpertion(deviceName_, refusesSelfTest ? OP_SHORT_GENERIC_TEST : OP_SHORT_SELF_TEST);
}

void DiskWidgetBase::retest()
{
    // Read once, so the checks and the request below agree on the operation even if the record
    // changes meanwhile.
    const OperationCode last = recordCopy().lastOperation;
    if (last == OP_NONE)
    {
        TRACE_OBJECT::PRINT(ERRO, "Drive %s, Retest while history is clean", deviceName_.c_str());
        return;
    }
    // Tested before the page is, so the user gets this message even on a tile without one. The box
    // is captured by reference, so runNested has to run the function before it returns.
    if (last == OP_INSTANT_SECURE_ERASE)
    {
        // Its PSID was wiped when it was handed over; the user has to enter it again.
        QMessageBox box(QMessageBox::Information, QStringLiteral("Drevane"),
                        tr("Retest is not supported for this operation."), QMessageBox::Ok);
        // A rebuild meanwhile leaves this tile alive until the box is gone.
        if (host_ != nullptr)
            host_->runNested([&box]() { box.exec(); });
        else
            box.exec();
        return;
    }
    if (host_ == nullptr)
    {
        TRACE_OBJECT::PRINT(ERRO, "Drive %s, Retest on a tile without a page", deviceName_.c_str());
        return;
    }
    // The same request flow as the pages' buttons: the support check for this drive alone, then the
    // operation's confirmation or parameter dialog, so a click never reruns an erasure unasked.
    host_->retestDrive(deviceName_, last, theme_, this);
}

// Toggles the selection held by the model, not the one last painted, so a change made elsewhere is
// respected. The base handler is not called: it would ignore the event and let it travel on to the
// parent.
void DiskWidgetBase::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    // Black at once when deselected, though the pointer is still over the tile.
    const bool selected = !recordCopy().selected;
    UIModel::setSelectedDrive(deviceName_, selected);
    showSelected(selected);
}

void DiskWidgetBase::enterEvent(QEvent* event)
{
    Q_UNUSED(event);
    // Noted for selected tiles too, so that showFrameLook can pick the hover look if the selection
    // is cleared while the pointer stays.
    hovered_ = true;
    if (!recordCopy().selected)
    {
        setFrameBackground(TILE_HOVER_STYLE);
    }
}

void DiskWidgetBase::leaveEvent(QEvent* event)
{
    Q_UNUSED(event);
    hovered_ = false;
    // A selected tile keeps its look; others go plain. After a click that deselects, the hover
    // colour returns when the pointer next enters.
    if (!recordCopy().selected)
    {
        setFrameBackground(TILE_NORMAL_STYLE);
    }
}
