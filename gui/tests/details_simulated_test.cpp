// The drive-details dialog over records the real services built from the simulated machine's
// drives: the identity the drives report reaches the pages, the SATA SMART page lists the
// attributes read, and an open dialog keeps its copy while the GUI model's record moves on.
#include "gui_test_main.h"
#include "simulated_machine.h"

#include "details/gdetaild.h"
#include "details/odetaild.h"
#include "uimodel.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace
{
// A missing label gives a marker such as "<missing maxLBAVal>" instead of a null dereference, so
// the failing QCOMPARE prints which name was not found.
QString label_Text(QWidget* page, const char* name)
{
    const QLabel* label = page->findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("<missing %1>").arg(name);
}

QTabWidget* tabs_Of(QDialog* dialog)
{
    return dialog->findChild<QTabWidget*>(QStringLiteral("detailTW"));
}

// Reads up to the terminating NUL, so the record's text fields must be terminated.
QString field(const char* text)
{
    return QString::fromUtf8(text);
}
} // namespace

class DetailsSimulatedTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void detailPagesShowSimulatedIdentity_data();
    void detailPagesShowSimulatedIdentity();
    void sataSmartPageShowsSimulatedAttributes();
    void openDialogKeepsItsCopy();

  private:
    // One machine serves all the tests, and changes to its records last from one slot to the next.
    // Qt Test runs slots in declaration order, so openDialogKeepsItsCopy, which alters the SATA
    // SSD's record, comes last.
    std::unique_ptr<SimulatedMachine> machine_;
};

void DetailsSimulatedTest::initTestCase()
{
    machine_ = std::make_unique<SimulatedMachine>();
    // A failure here makes Qt Test skip the test functions, so none of them runs without
    // discovered drives.
    QVERIFY(machine_->discover());
}

void DetailsSimulatedTest::cleanupTestCase()
{
    machine_.reset();
}

void DetailsSimulatedTest::detailPagesShowSimulatedIdentity_data()
{
    QTest::addColumn<QString>("drive");
    // The expected types are 1 for both SATA drives, 2 for SAS and 4 for NVMe. The cells are
    // unsigned because QFETCH needs the column's exact type.
    QTest::addColumn<uint32_t>("driveType");
    QTest::newRow("SATA HDD") << QString(SIM_SATA_HDD) << 1u;
    QTest::newRow("SATA SSD") << QString(SIM_SATA_SSD) << 1u;
    QTest::newRow("SAS disk") << QString(SIM_SAS_DISK) << 2u;
    QTest::newRow("NVMe SSD") << QString(SIM_NVME_SSD) << 4u;
}

void DetailsSimulatedTest::detailPagesShowSimulatedIdentity()
{
    QFETCH(QString, drive);
    QFETCH(uint32_t, driveType);
    // Zeroed first, so a record left unfilled has type 0, which no row expects.
    DeviceInformation info{};
    UIModel::getDeviceInformation(drive.toStdString(), info);
    QCOMPARE(info.driveType, driveType);
    // Without this, empty identity fields would match blank labels and the comparisons below would
    // prove nothing.
    QVERIFY(field(info.modelNumber).size() > 0 && field(info.serialNumber).size() > 0);
    GDetailD dialog(info, nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    // Labels are searched within one page because object names can repeat across pages, as
    // powerStateVAL does on tabs 1 and 3.
    QWidget* detail = tabs_Of(&dialog)->widget(0);
    QCOMPARE(label_Text(detail, "modelNumberVAL"), field(info.modelNumber));
    QCOMPARE(label_Text(detail, "driveDescriptionVAL"), field(info.modelNumber));
    QCOMPARE(label_Text(detail, "serialNumberVAL"), field(info.serialNumber));
    QCOMPARE(label_Text(detail, "firmwareVersionVAL"), field(info.firmwareRevision));
    QCOMPARE(dialog.findChild<QLabel*>("diskNameVAL")->text(), field(info.modelNumber));
    // The NVMe row ends here; the LBA and sector size checks apply to types 1 and 2.
    if (driveType == 4)
        return;
    QVERIFY(info.maxLBA > 0 && info.logicalSectorSize >= 512);
    QCOMPARE(label_Text(detail, "maxLBAVal"), QString::number(info.maxLBA));
    QCOMPARE(label_Text(detail, "logicalSectorSizeVal"), QString::number(info.logicalSectorSize));
    QCOMPARE(label_Text(detail, "physicalSectorSizeVal"), QString::number(info.physicalSectorSize));
    // The simulated drives report their capacity as the max LBA plus one block.
    QCOMPARE(info.capacityBytes, (info.maxLBA + 1) * info.logicalSectorSize);
}

void DetailsSimulatedTest::sataSmartPageShowsSimulatedAttributes()
{
    for (const char* drive : {SIM_SATA_HDD, SIM_SATA_SSD})
    {
        DeviceInformation info{};
        UIModel::getDeviceInformation(drive, info);
        // Builds the expected first column in slot order, skipping unused slots. Ids are
        // lower-case hex without padding, after three spaces: 5 gives "   0x5" and 194 gives "
        // 0xc2".
        QStringList ids;
        for (const _tSMARTAttributeATA& slot : info.smartData.ataAttributes)
            if (slot.valid != 0)
                ids << QStringLiteral("   0x%1").arg(static_cast<unsigned>(slot.attributeId), 0, 16);
        // An empty list would match an empty table, so at least one attribute is required; the
        // message names the drive.
        QVERIFY2(!ids.isEmpty(), drive);
        ODetailD dialog(info, nullptr);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.show();
        tabs_Of(&dialog)->setCurrentIndex(2);
        const QTableWidget* table =
            tabs_Of(&dialog)->widget(2)->findChild<QTableWidget*>(QStringLiteral("sataSmartTW"));
        // Checked before the loop so that item() is not asked for a row the table lacks, where it
        // would return null.
        QCOMPARE(table->rowCount(), ids.size());
        for (int row = 0; row < ids.size(); ++row)
            QCOMPARE(table->item(row, 0)->text(), ids[row]);
    }
}

void DetailsSimulatedTest::openDialogKeepsItsCopy()
{
    DeviceInformation info{};
    UIModel::getDeviceInformation(SIM_SATA_SSD, info);
    GDetailD dialog(info, nullptr);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    QTabWidget* tabs = tabs_Of(&dialog);
    tabs->setCurrentIndex(3);
    // The baseline is read while the dialog and the model still agree.
    const QString shownState = label_Text(tabs->widget(3), "powerStateVAL");

    // Picks a state that differs from the current one, so the update is a real change whatever the
    // drive reported.
    const PowerStateATA changed = info.powerState == POWER_STATE_STANDBY ? POWER_STATE_ACTIVE : POWER_STATE_STANDBY;
    UIModel::setATAPowerMode(SIM_SATA_SSD, changed);
    // Copies the present SMART data so that only the overall status changes.
    _tSMARTData smart = info.smartData;
    smart.overallStatus = SMART_STATUS_TRIP;
    UIModel::setSMARTData(SIM_SATA_SSD, &smart);
    DeviceInformation now{};
    UIModel::getDeviceInformation(SIM_SATA_SSD, now);
    // Proves the model did move; otherwise an unchanged label would say nothing about the dialog's
    // copy.
    QCOMPARE(now.powerState, changed);

    // Selecting the current tab again emits no change signal, so the test leaves tab 3 and comes
    // back, giving the dialog an occasion to refresh.
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(3);
    QCOMPARE(label_Text(tabs->widget(3), "powerStateVAL"), shownState);
    // Tab 1 has its own powerStateVAL and is opened here for the first time since the model
    // changed.
    tabs->setCurrentIndex(1);
    QCOMPARE(label_Text(tabs->widget(1), "powerStateVAL"), shownState);
}

GUI_TEST_MAIN(DetailsSimulatedTest)
#include "details_simulated_test.moc"
