// The drive-details dialog as a user sees it under a real X server: a SATA SSD's SMART tab in the
// green theme and an NVMe drive's Detail tab in the orange one.
#include "device_records.h"
#include "gui_test_main.h"
#include "screenshot.h"

#include "details/gdetaild.h"
#include "details/odetaild.h"

#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace
{
// The header's black strip is on every detail dialog, in either theme.
constexpr QRgb HEADER_BLACK = qRgb(0, 0, 0);

// Starts from the shared SATA SSD sample and overwrites the first five attribute slots. Row 196 is
// the failing one: its current value 9 lies below its threshold 10.
DeviceInformation sata_Ssd_With_Attributes()
{
    DeviceInformation info = sample_Device(SampleDrive::SataSsd);
    const struct
    {
        uint8_t id, current, worst, threshold, raw;
        const char* name;
        uint32_t status;
    } rows[] = {{1, 100, 100, 50, 0, "Raw Read Error Rate", SMART_ATTRIBUTE_OK},
                {5, 100, 100, 10, 2, "Reallocated Sector Count", SMART_ATTRIBUTE_OK},
                {9, 98, 98, 0, 120, "Power On Hours", SMART_ATTRIBUTE_NO_THRESHOLD},
                {194, 66, 40, 0, 34, "Temperature", SMART_ATTRIBUTE_NO_THRESHOLD},
                {196, 9, 5, 10, 7, "Reallocation Event Count", SMART_ATTRIBUTE_FAILED}};
    int slot = 0;
    for (const auto& row : rows)
    {
        _tSMARTAttributeATA& attribute = info.smartData.ataAttributes[slot++];
        attribute.valid = 1;
        attribute.attributeId = row.id;
        attribute.current = row.current;
        attribute.worst = row.worst;
        attribute.threshold = row.threshold;
        // A threshold of 0 counts as none, so ids 9 and 194 get 0 here and ids 1, 5 and 196 get 1.
        attribute.thresholdValid = row.threshold != 0;
        // Only the lowest raw byte is written, which limits a row's raw value to 255.
        attribute.rawValue[0] = row.raw;
        std::snprintf(attribute.name, sizeof attribute.name, "%s", row.name);
        attribute.status = row.status;
    }
    // Set by hand to agree with row 196; nothing here derives it from the rows.
    info.smartData.overallStatus = SMART_STATUS_THRESHOLD_NOW;
    return info;
}
} // namespace

class DetailsScreenshotTest : public QObject
{
    Q_OBJECT

  private slots:
    void sataSsdSmartTab();
    void nvmeDetailTab();
};

void DetailsScreenshotTest::sataSsdSmartTab()
{
    GDetailD dialog(sata_Ssd_With_Attributes(), nullptr);
    // The dialog lives on the stack, so Qt must not delete it when it closes.
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    // QVERIFY leaves the slot on failure, so an unexposed window is never captured.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The SMART page is tab 2 and has to be current before the picture is taken.
    dialog.findChild<QTabWidget*>(QStringLiteral("detailTW"))->setCurrentIndex(2);
    const Screenshot shot = take_Screenshot(&dialog, QStringLiteral("details_green_sata_ssd_smart"));
    CHECK_SCREENSHOT(shot, HEADER_BLACK);
}

void DetailsScreenshotTest::nvmeDetailTab()
{
    DeviceInformation info = sample_Device(SampleDrive::NvmeSsd);
    // Replaces the sample's usage with 120 GB in decimal units, so the value shown is fixed by
    // this test.
    info.usedBytes = 120000000000ULL;
    ODetailD dialog(info, nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const Screenshot shot = take_Screenshot(&dialog, QStringLiteral("details_orange_nvme_detail"));
    CHECK_SCREENSHOT(shot, HEADER_BLACK);
}

GUI_TEST_MAIN(DetailsScreenshotTest)
#include "details_screenshot_test.moc"
