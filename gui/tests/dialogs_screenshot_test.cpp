// Screenshots under a real X server of the green and orange Sanitize Overwrite dialogs and of the
// format dialog on an NVMe drive, each checked to be drawn in its theme's colours.
#include "gui_test_main.h"
#include "guistyles.h"
#include "screenshot.h"

#include "dialogs/gformatd.h"
#include "dialogs/gsanitizeoverwrited.h"
#include "dialogs/oformatd.h"
#include "dialogs/osanitizeoverwrited.h"

#include <QListWidget>

#include <cstring>
#include <memory>

namespace
{
// Every listed drive looks alike: no row is selected, current or highlighted, so the rows' backgrounds are the
// same and that of the list.
void check_Rows_Alike(OperationDialogBase* dialog)
{
    // findChild searches the dialog's whole subtree by type alone, so a second QListWidget in a
    // dialog would make it unclear which list is measured.
    auto* list = dialog->findChild<QListWidget*>();
    QVERIFY(list != nullptr);
    QCOMPARE(list->count(), 2);
    QVERIFY(list->selectedItems().isEmpty());
    // A focused list may draw a focus mark on its current row, which would colour the sampled
    // pixels.
    QVERIFY(!list->hasFocus());
    const QImage image = list->grab().toImage();
    const QRect first = list->visualItemRect(list->item(0));
    const QRect second = list->visualItemRect(list->item(1));
    // The samples are taken 8 pixels in from the viewport's right edge, where a short caption
    // leaves the row's background bare.
    const int x = list->viewport()->width() - 8;
    // visualItemRect counts from the viewport, while the grabbed image includes the list's frame.
    // With a frame one pixel wide, the offset (1, 1) moves a row's point to its place in the
    // image.
    const QPoint offset = list->viewport()->mapTo(list, QPoint(0, 0));
    const QColor firstBackground = image.pixelColor(offset + QPoint(x, first.center().y()));
    const QColor secondBackground = image.pixelColor(offset + QPoint(x, second.center().y()));
    // This point lies 6 pixels under the last row, so the list has to be taller than its two rows
    // for it to hit empty background.
    const QColor below = image.pixelColor(offset + QPoint(x, second.bottom() + 6));
    QCOMPARE(firstBackground, secondBackground);
    QCOMPARE(firstBackground, below);
}
} // namespace

class DialogsScreenshotTest : public QObject
{
    Q_OBJECT

  private slots:
    void sanitizeOverwriteDialogs();
    void nvmeFormatDialogs();
};

void DialogsScreenshotTest::sanitizeOverwriteDialogs()
{
    std::vector<std::string> drives{"Disk 0 - DREVSIM SATA HDD", "Disk 3 - DREVSIM NVME SSD"};
    std::unique_ptr<OperationDialogBase> green(new GSanitizeOverwriteD(nullptr));
    green->setDriveList(drives);
    const Screenshot greenShot = take_Screenshot(green.get(), QStringLiteral("dialogs_green_sanitize_overwrite"));
    CHECK_SCREENSHOT(greenShot, COLOUR_GREEN);
    QVERIFY(greenShot.contains(COLOUR_GREY_STRIP));
    // A failed QVERIFY or QCOMPARE returns from the helper only: this test is reported as failed,
    // yet the orange dialog is still built and checked.
    check_Rows_Alike(green.get());

    std::unique_ptr<OperationDialogBase> orange(new OSanitizeOverwriteD(nullptr));
    orange->setDriveList(drives);
    const Screenshot orangeShot = take_Screenshot(orange.get(), QStringLiteral("dialogs_orange_sanitize_overwrite"));
    CHECK_SCREENSHOT(orangeShot, COLOUR_ORANGE_FILL);
    check_Rows_Alike(orange.get());
}

void DialogsScreenshotTest::nvmeFormatDialogs()
{
    _tFormatSupportInfo support;
    // Clearing comes first, since it would wipe the fields set below; whatever is not named there
    // stays zero.
    memset(&support, 0, sizeof(support));
    support.formatDriveType = NVME_DRIVE;
    // The count has to match the number of sectorSizes entries filled in below.
    support.sectorSizeCount = 2;
    strcpy(support.sectorSizes[0], "512");
    strcpy(support.sectorSizes[1], "4096");
    support.cryptoEraseSupported = true;
    _tFormatParam request;
    // Both dialogs get pointers to this request and to support. Declared ahead of the dialogs, the
    // two structs are destroyed after them.
    memset(&request, 0, sizeof(request));
    std::vector<std::string> drives{"Disk 3 - DREVSIM NVME SSD"};
    std::unique_ptr<OperationDialogBase> green(new GFormatD(&support, &request, nullptr));
    green->setDriveList(drives);
    const Screenshot greenShot = take_Screenshot(green.get(), QStringLiteral("dialogs_green_nvme_format"));
    CHECK_SCREENSHOT(greenShot, COLOUR_GREEN);
    std::unique_ptr<OperationDialogBase> orange(new OFormatD(&support, &request, nullptr));
    orange->setDriveList(drives);
    const Screenshot orangeShot = take_Screenshot(orange.get(), QStringLiteral("dialogs_orange_nvme_format"));
    CHECK_SCREENSHOT(orangeShot, COLOUR_ORANGE_FILL);
}

GUI_TEST_MAIN(DialogsScreenshotTest)
#include "dialogs_screenshot_test.moc"
