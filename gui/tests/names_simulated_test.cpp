// Drives that look alike, told apart wherever the windows name them, over the simulated machine:
// the two namespaces of one NVMe controller (one model, serial and firmware, one size) beside the
// SATA disk on sg0 give three tiles of their own on the Health, Advanced and Erase pages and three
// rows in a confirmation dialog; an operation both namespaces lack lists both in the refusal
// notice; a RAID member and the disk on sg0 of the same model read apart on the tiles and in the
// dialogs.
#include "gui_test_main.h"
#include "modal_driver.h"
#include "pages_fixture.h"
#include "simulated_machine.h"

#include "dialogs/notificationdialogbase.h"
#include "tiles/diskwidgetbase.h"

#include <QLabel>

namespace
{
const char* const FIRST_NAMESPACE = "/dev/nvme0n1";
const char* const SECOND_NAMESPACE = "/dev/nvme0n2";

DiskWidgetBase* tile_Of(PageHost& host, const std::string& drive)
{
    const DiskMap& tiles = host.page()->tiles();
    auto found = tiles.find(drive);
    return found == tiles.end() ? nullptr : found->second.data();
}

// What a user reads on the tile: the texts of its shown labels, in order.
QStringList tile_Texts(DiskWidgetBase* tile)
{
    QStringList texts;
    for (QLabel* label : tile->findChildren<QLabel*>())
        if (label->isVisibleTo(tile) && !label->text().isEmpty())
            texts << label->text();
    return texts;
}

QString label_Text(DiskWidgetBase* tile, const char* name)
{
    auto* label = tile->findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QString();
}

void click_Tile(PageHost& host, const std::string& drive)
{
    QTest::mouseClick(tile_Of(host, drive), Qt::LeftButton, Qt::NoModifier, QPoint(300, 20));
}

// A request through `button` (and, when `viaMenu`, the entry of `code` in its menu): the rows of
// the window it opens, which is closed with its own `close` button; `windows` gets the windows met.
void request_Rows(PageHost& host, const char* button, bool viaMenu, OperationCode code, const char* close,
                  QStringList* rows, QStringList* windows)
{
    ModalDriver driver;
    driver.plan(ModalStep::custom([rows, close](QWidget* window) {
        *rows = list_Rows(window);
        window->findChild<QPushButton*>(QString::fromLatin1(close))->click();
    }));
    click_For(host, button, viaMenu, code);
    CHECK_MODALS(driver);
    for (const ModalRecord& record : driver.seen())
        *windows << record.objectName;
}

bool all_Distinct(const QList<QStringList>& items)
{
    for (int i = 0; i < items.size(); ++i)
        for (int j = i + 1; j < items.size(); ++j)
            if (items[i] == items[j])
                return false;
    return true;
}
} // namespace

class NamesSimulatedTest : public QObject
{
    Q_OBJECT

  private slots:
    void pages_data();
    void pages();
    void aRefusalOfBothNamespacesListsBoth();
    void aRaidMemberAndTheDiskOnSg0ReadApart();
};

void NamesSimulatedTest::pages_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Health") << int(PageKind::Health);
    QTest::newRow("Advanced") << int(PageKind::Advanced);
    QTest::newRow("Erase") << int(PageKind::Erase);
}

// Each page: three tiles of their own, each namespace's model line naming its namespace, and the
// confirmation of a request for the three listing three rows.
void NamesSimulatedTest::pages()
{
    QFETCH(int, kind);
    SimulatedMachine machine(THEME_GREEN, true, sim_Two_Namespace_Controller());
    QVERIFY(machine.discover());
    PageHost host(static_cast<PageKind>(kind), THEME_GREEN);
    const std::vector<std::string> drives = {SIM_SATA_HDD, FIRST_NAMESPACE, SECOND_NAMESPACE};
    QList<QStringList> shown;
    for (const std::string& drive : drives)
    {
        DiskWidgetBase* tile = tile_Of(host, drive);
        QVERIFY2(tile != nullptr, drive.c_str());
        shown << tile_Texts(tile);
    }
    QVERIFY2(all_Distinct(shown), qPrintable(QStringLiteral("alike tiles: %1 / %2 / %3")
                                                 .arg(shown[0].join('|'), shown[1].join('|'), shown[2].join('|'))));
    DeviceInformation nvme{};
    UIModel::getDeviceInformation(FIRST_NAMESPACE, nvme);
    const QString model = QString::fromLatin1(nvme.modelNumber);
    QCOMPARE(label_Text(tile_Of(host, FIRST_NAMESPACE), "diskNumberVAL"), QStringLiteral("NVMe Disk 0"));
    QCOMPARE(label_Text(tile_Of(host, SECOND_NAMESPACE), "nameDiskL"),
             QStringLiteral("%1 (namespace 2) - NVME").arg(model));
    QCOMPARE(label_Text(tile_Of(host, SIM_SATA_HDD), "diskNumberVAL"), QStringLiteral("Disk 0"));

    // A request for the three: the confirmation names each.
    for (const std::string& drive : drives)
        click_Tile(host, drive);
    QCOMPARE(UIModel::getSelectCount(), 3);
    DeviceInformation sata{};
    UIModel::getDeviceInformation(SIM_SATA_HDD, sata);
    // In the order of the OS names.
    const QStringList expected = {QStringLiteral("NVMe Disk 0 - %1 (namespace 1)").arg(model),
                                  QStringLiteral("NVMe Disk 0 - %1 (namespace 2)").arg(model),
                                  QStringLiteral("Disk 0 - %1").arg(QString::fromLatin1(sata.modelNumber))};
    // One request of the page that takes several drives.
    const PageKind page = static_cast<PageKind>(kind);
    const char* const button = page == PageKind::Health ? "quickPB" : page == PageKind::Advanced ? "spinPB" : "longPB";
    const OperationCode code = page == PageKind::Health     ? OP_SHORT_GENERIC_TEST
                               : page == PageKind::Advanced ? OP_SPIN_DOWN
                                                            : OP_SIMPLE_OVERWRITE;
    QStringList rows;
    QStringList windows;
    request_Rows(host, button, page != PageKind::Advanced, code, "cancelPB", &rows, &windows);
    QCOMPARE(windows.size(), 1);
    QCOMPARE(rows, expected);
}

void NamesSimulatedTest::aRefusalOfBothNamespacesListsBoth()
{
    SimulatedMachine machine(THEME_ORANGE, true, sim_Two_Namespace_Controller());
    QVERIFY(machine.discover());
    PageHost host(PageKind::Health, THEME_ORANGE);
    click_Tile(host, FIRST_NAMESPACE);
    click_Tile(host, SECOND_NAMESPACE);
    QStringList rows;
    QStringList windows;
    request_Rows(host, "quickPB", true, OP_SHORT_SELF_TEST, "okPB", &rows, &windows);
    QCOMPARE(windows, QStringList{"ONotificationD"});
    DeviceInformation nvme{};
    UIModel::getDeviceInformation(FIRST_NAMESPACE, nvme);
    const QString model = QString::fromLatin1(nvme.modelNumber);
    QCOMPARE(rows, (QStringList{NotificationDialogBase::refusal_Row(
                                    QStringLiteral("NVMe Disk 0 - %1 (namespace 1)").arg(model), FAILURE_NOT_SUPPORTED_BY_DRIVE),
                                NotificationDialogBase::refusal_Row(
                                    QStringLiteral("NVMe Disk 0 - %1 (namespace 2)").arg(model), FAILURE_NOT_SUPPORTED_BY_DRIVE)}));
}

void NamesSimulatedTest::aRaidMemberAndTheDiskOnSg0ReadApart()
{
    CoreUnderTest core;
    std::pair<std::string, DeviceInformation> sg0 = capable(SampleDrive::SataHdd);
    sg0.first = "/dev/sg0";
    sg0.second.osDriveNumber = 0;
    std::pair<std::string, DeviceInformation> member = sg0;
    member.first = "ciss:sg5:0";
    member.second.raidAttached = true;
    seed_Drives({sg0, member});
    PageHost host(PageKind::Health, THEME_GREEN);
    QVERIFY(tile_Of(host, sg0.first) != nullptr && tile_Of(host, member.first) != nullptr);
    QVERIFY(tile_Texts(tile_Of(host, sg0.first)) != tile_Texts(tile_Of(host, member.first)));
    QCOMPARE(label_Text(tile_Of(host, member.first), "diskNumberVAL"), QStringLiteral("RAID Disk 0"));

    RequestRecorder recorder;
    click_Tile(host, sg0.first);
    click_Tile(host, member.first);
    QStringList rows;
    QStringList windows;
    request_Rows(host, "quickPB", true, OP_SHORT_GENERIC_TEST, "cancelPB", &rows, &windows);
    const QString model = QString::fromLatin1(sg0.second.modelNumber);
    QCOMPARE(rows, (QStringList{QStringLiteral("Disk 0 - %1").arg(model), QStringLiteral("RAID Disk 0 - %1").arg(model)}));
    QVERIFY(recorder.requests().empty());
}

GUI_TEST_MAIN(NamesSimulatedTest)
#include "names_simulated_test.moc"
