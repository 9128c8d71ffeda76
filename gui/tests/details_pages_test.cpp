// The drive-details dialog and its pages from drive records: which pages a drive gets, the header,
// every value label of every page family, the text rules, refreshing, and closing.
#include "device_records.h"
#include "gui_test_helpers.h"
#include "gui_test_main.h"

#include "details/detaildialogbase.h"
#include "details/gdetaild.h"
#include "details/nvmedetailw.h"
#include "details/nvmeinterfacew.h"
#include "details/nvmesmartw.h"
#include "details/sashdddetailw.h"
#include "details/sashddinterfacew.h"
#include "details/sashddpowerw.h"
#include "details/sashddsecurityw.h"
#include "details/sasssddetailw.h"
#include "details/sasssdinterfacew.h"
#include "details/sasssdpowerw.h"
#include "details/sasssdsecurityw.h"
#include "details/satahdddetailw.h"
#include "details/satahddinterfacew.h"
#include "details/satahddpowerw.h"
#include "details/satahddsecurityw.h"
#include "details/satahddsmartw.h"
#include "details/satassddetailw.h"
#include "details/satassdinterfacew.h"
#include "details/satassdpowerw.h"
#include "details/satassdsecurityw.h"
#include "details/satassdsmartw.h"
#include "details/odetaild.h"
#include "nvmesupport.h"
#include "shared/drivepictures.h"
#include "sizetext.h"

#include <QLabel>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <cstdio>
#include <memory>
#include <typeinfo>

namespace
{
using Labels = QMap<QString, QString>;

// N is deduced from the array itself, so the size can't disagree with the field, and a plain
// pointer doesn't compile here. Text longer than N - 1 characters is cut and still ends in a null.
template <size_t N>
void put(char (&field)[N], const char* text)
{
    // The text goes through "%s" rather than serving as the format, so a percent sign in it is
    // copied literally.
    std::snprintf(field, N, "%s", text);
}

// A record in which every field a page shows differs from the others.
DeviceInformation rich_Record(uint32_t driveType, bool ssd)
{
    // Value-initialised, so fields not set below hold no stray values. The tests rely on this when
    // they fill just a few SMART slots or set just a RAID or namespace field.
    DeviceInformation info{};
    info.osDriveNumber = 7;
    info.driveType = driveType;
    info.isSSD = ssd;
    // These codes must agree with the list in interfaceTypeKeys: 4 reads NVME_INTERFACE and 2
    // reads SCSI_INTERFACE, which is why SATA and SAS records share the latter in the expected
    // labels.
    info.interfaceType = driveType == 4 ? 4 : 2;
    put(info.modelNumber, "DREV MODEL 1");
    put(info.serialNumber, "SER-0042");
    put(info.firmwareRevision, "FW12");
    put(info.formFactorText, "2.5 inch");
    put(info.driverDescription, "drv name");
    put(info.driverVersion, "9.8.7");
    put(info.driverDate, "01 January 2026 AM 10:11:12");
    put(info.specificationsText, "ACS-4,SATA 3.3");
    put(info.negotiatedSpeedText, "6.0 Gb/s");
    put(info.supportedSpeedsText, "1.5 Gb/s, 3.0 Gb/s, 6.0 Gb/s");
    info.worldWideName = 0x5000c500a1b2c3d4ULL;
    // 1500 bytes read "1.50 KB". Free space is capacity less used bytes, 1999999998500, which
    // rounds to "2.00 TB".
    info.usedBytes = 1500;
    info.capacityBytes = 2000000000000ULL;
    // The two limits differ by one, so a page that mixes them up shows a wrong last digit.
    info.maxLBA = 3907029167ULL;
    info.nativeMaxLBA = 3907029168ULL;
    info.logicalSectorSize = 512;
    info.physicalSectorSize = 4096;
    info.powerOnHours = 12345;
    info.powerState = POWER_STATE_STANDBY;
    info.ncqSupported = true;
    // Supported and enabled are set to opposite values, so a label bound to the wrong flag reads
    // "Yes" or "Disabled" in the wrong place. The security flags below are mixed for the same
    // check.
    info.puisSupported = true;
    info.puisEnabled = false;
    // The flags are nonzero values other than 1, and the pages must still read them as "Yes" and
    // "Enabled". The 128 comes out at the start of the level text.
    info.apmInfo = {0x08, 0x08, 128};
    info.securityStatus.securitySupported = true;
    info.securityStatus.securityEnabled = false;
    info.securityStatus.securityLocked = false;
    info.securityStatus.securityFrozen = true;
    info.tcgSupported = false;
    // The NVMe record carries no world wide name, and its page is expected to say "n/a". The two
    // PCI numbers differ so that their labels can't be swapped unnoticed.
    if (driveType == 4)
    {
        info.worldWideName = 0;
        info.pciVendorID = 0x1000;
        info.pciSubsystemVendorID = 0x1b96;
    }
    info.smartData.overallStatus = SMART_STATUS_GOOD;
    return info;
}

// Every value label of a page (names ending in VAL or Val) with its text.
Labels value_Labels(const QWidget* page)
{
    // The result is a map by object name, so tests can compare a whole page at once: a missing
    // label, an extra one or a changed text each make the maps unequal. The search goes through
    // nested children too. The page must not be null.
    Labels labels;
    for (const QLabel* label : page->findChildren<QLabel*>())
        if (label->objectName().endsWith(QLatin1String("VAL")) || label->objectName().endsWith(QLatin1String("Val")))
            labels.insert(label->objectName(), label->text());
    return labels;
}

// True builds the GDetailD dialog, false the ODetailD one, both without a parent, so the returned
// pointer is the sole owner. The dialogs delete themselves on close, so a test that closes one
// must release the pointer first; hiding is harmless to that ownership.
std::unique_ptr<DetailDialogBase> make_Dialog(const DeviceInformation& info, bool green)
{
    if (green)
        return std::make_unique<GDetailD>(info, nullptr);
    return std::make_unique<ODetailD>(info, nullptr);
}

// Found by object name, so renaming the widget in either dialog makes this return null, which the
// callers use without a check.
QTabWidget* tabs_Of(QDialog* dialog)
{
    return dialog->findChild<QTabWidget*>(QStringLiteral("detailTW"));
}

// Each tab in turn made current on the shown dialog, so each page fills itself.
void visit_Tabs(QDialog* dialog)
{
    // The dialog has to be visible already: changing tabs then shows the new page at once, and
    // that show is what fills it. The first page was filled by the dialog's own show, as selecting
    // the current index again does nothing. The walk ends on the first tab.
    QTabWidget* tabs = tabs_Of(dialog);
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setCurrentIndex(i);
    tabs->setCurrentIndex(0);
}

// The title is matched exactly against the displayed, possibly translated text, and the first
// match wins. No match gives null. The page stays owned by the dialog.
QWidget* page_Titled(QDialog* dialog, const QString& title)
{
    QTabWidget* tabs = tabs_Of(dialog);
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->tabText(i) == title)
            return tabs->widget(i);
    return nullptr;
}

// A cell that was never given an item yields a null pointer, not an empty text. The marker string
// keeps the two cases apart, so a test can look for cells that were left out.
QString table_Text(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item != nullptr ? item->text() : QStringLiteral("<no item>");
}

// Two null images compare equal, so without the null test a picture missing from the resources
// would pass against a label that shows nothing. The comparison is by pixels, as separately loaded
// pixmaps share no identity.
bool same_Image(const QPixmap& shown, const QString& path)
{
    return !shown.isNull() && shown.toImage() == QPixmap(path).toImage();
}

// The page needs a constructor taking a record and a parent. It is shown because its labels are
// filled on show, and it dies on return, so the labels are handed back as copied texts, not
// widgets.
template <typename Page>
Labels shown_Labels(const DeviceInformation& info)
{
    Page page(info, nullptr);
    page.show();
    return value_Labels(&page);
}

// One page alone, of the class the dialog picks for the record, after its first show.
Labels page_Labels(const DeviceInformation& info, const QString& tab)
{
    // The selection repeats the dialog's own mapping of type and medium to classes, which
    // tabsFollowDriveTypeAndMedium checks. For type 4 the medium is ignored, and any tab but
    // "Detail" means the Interface page.
    const bool ssd = info.isSSD;
    if (info.driveType == 4)
        return tab == "Detail" ? shown_Labels<NvmeDetailW>(info) : shown_Labels<NvmeInterfaceW>(info);
    const bool sas = info.driveType == 2;
    if (tab == "Detail")
        return sas ? (ssd ? shown_Labels<SasSsdDetailW>(info) : shown_Labels<SasHddDetailW>(info))
                   : (ssd ? shown_Labels<SataSsdDetailW>(info) : shown_Labels<SataHddDetailW>(info));
    if (tab == "Interface")
        return sas ? (ssd ? shown_Labels<SasSsdInterfaceW>(info) : shown_Labels<SasHddInterfaceW>(info))
                   : (ssd ? shown_Labels<SataSsdInterfaceW>(info) : shown_Labels<SataHddInterfaceW>(info));
    // Whatever is neither "Detail" nor "Interface" ends here, so a misspelt tab name silently
    // gives the Power page. Types other than 2 and 4 are handled as SATA.
    return sas ? (ssd ? shown_Labels<SasSsdPowerW>(info) : shown_Labels<SasHddPowerW>(info))
               : (ssd ? shown_Labels<SataSsdPowerW>(info) : shown_Labels<SataHddPowerW>(info));
}

// The closing slash matters, since tests append bare file names such as "ok.png".
const QString ICONS = QStringLiteral(":/images/images/detaildialogicon/");
} // namespace

// Qt Test calls the private slots in the order of declaration. A slot ending in _data runs before
// its namesake and fills a table, and the test then runs once per row. Each test builds its own
// records and dialogs, so none depends on what another left behind.
class DetailsPagesTest : public QObject
{
    Q_OBJECT

  private slots:
    void tabsFollowDriveTypeAndMedium_data();
    void tabsFollowDriveTypeAndMedium();
    void drivePictureFollowsFamily_data();
    void drivePictureFollowsFamily();
    void healthIconFollowsSmartStatus_data();
    void healthIconFollowsSmartStatus();
    void headerShowsRecord();
    void everyValueLabelShowsItsField_data();
    void everyValueLabelShowsItsField();
    void emptyRecordGivesEmptyLabels_data();
    void emptyRecordGivesEmptyLabels();
    void showingAgainGivesSameLabels();
    void sizeText_data();
    void sizeText();
    void identityNumbers_data();
    void identityNumbers();
    void interfaceTypeKeys();
    void apmLevelBorders_data();
    void apmLevelBorders();
    void powerStateNames();
    void sataSmartCells();
    void nvmeSmartRows();
    void textsUseTheirContexts();
    void crossAndEscapeDeleteTheDialog_data();
    void crossAndEscapeDeleteTheDialog();
};

void DetailsPagesTest::tabsFollowDriveTypeAndMedium_data()
{
    // Columns have to be declared before the first row, and each row must stream its values in
    // this order and with these exact types. That is why the drive types are written 1u and not 1.
    QTest::addColumn<uint32_t>("driveType");
    QTest::addColumn<bool>("ssd");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QStringList>("classes");
    const QStringList sata = {"Detail", "Interface", "SMART", "Power", "Security"};
    const QStringList sas = {"Detail", "Interface", "Power", "Security"};
    const QStringList nvme = {"Detail", "Interface", "SMART"};
    // Class names are taken from typeid instead of being typed out, so both sides have the
    // compiler's spelling. The names identify the exact class: an HDD page in an SSD dialog fails
    // even when its title is right.
    QTest::newRow("SATA HDD") << 1u << false << sata
                              << QStringList{typeid(SataHddDetailW).name(), typeid(SataHddInterfaceW).name(),
                                             typeid(SataHddSmartW).name(), typeid(SataHddPowerW).name(),
                                             typeid(SataHddSecurityW).name()};
    QTest::newRow("SATA SSD") << 1u << true << sata
                              << QStringList{typeid(SataSsdDetailW).name(), typeid(SataSsdInterfaceW).name(),
                                             typeid(SataSsdSmartW).name(), typeid(SataSsdPowerW).name(),
                                             typeid(SataSsdSecurityW).name()};
    QTest::newRow("SAS HDD") << 2u << false << sas
                             << QStringList{typeid(SasHddDetailW).name(), typeid(SasHddInterfaceW).name(),
                                            typeid(SasHddPowerW).name(), typeid(SasHddSecurityW).name()};
    QTest::newRow("SAS SSD") << 2u << true << sas
                             << QStringList{typeid(SasSsdDetailW).name(), typeid(SasSsdInterfaceW).name(),
                                            typeid(SasSsdPowerW).name(), typeid(SasSsdSecurityW).name()};
    QTest::newRow("NVMe") << 4u << true << nvme
                          << QStringList{typeid(NvmeDetailW).name(), typeid(NvmeInterfaceW).name(),
                                         typeid(NvmeSmartW).name()};
    // An NVMe record gets the same three pages with the SSD flag clear, so the type is decided
    // before the medium.
    QTest::newRow("NVMe, SSD flag clear")
        << 4u << false << nvme
        << QStringList{typeid(NvmeDetailW).name(), typeid(NvmeInterfaceW).name(), typeid(NvmeSmartW).name()};
    // Types with no page family still give a usable dialog, just one without tabs.
    QTest::newRow("type 0") << 0u << false << QStringList() << QStringList();
    QTest::newRow("type 3") << 3u << true << QStringList() << QStringList();
}

void DetailsPagesTest::tabsFollowDriveTypeAndMedium()
{
    QFETCH(uint32_t, driveType);
    QFETCH(bool, ssd);
    QFETCH(QStringList, titles);
    QFETCH(QStringList, classes);
    for (bool green : {true, false})
    {
        // The dialog is never shown here, so titles and pages have to exist as soon as the
        // constructor returns.
        auto dialog = make_Dialog(rich_Record(driveType, ssd), green);
        QTabWidget* tabs = tabs_Of(dialog.get());
        QStringList shownTitles;
        QStringList shownClasses;
        for (int i = 0; i < tabs->count(); ++i)
        {
            shownTitles << tabs->tabText(i);
            QWidget* page = tabs->widget(i);
            // QWidget is polymorphic, so typeid on the dereferenced pointer names the real page
            // class and not QWidget.
            shownClasses << typeid(*page).name();
        }
        QCOMPARE(shownTitles, titles);
        QCOMPARE(shownClasses, classes);
        // An empty tab widget reports -1 as its current index. Otherwise the first page has to be
        // the selected one.
        QCOMPARE(tabs->currentIndex(), titles.isEmpty() ? -1 : 0);
    }
}

void DetailsPagesTest::drivePictureFollowsFamily_data()
{
    QTest::addColumn<uint32_t>("productFamily");
    QTest::addColumn<uint32_t>("makerFamily");
    QTest::addColumn<bool>("ssd");
    QTest::addColumn<QString>("picture");
    // The position carries the meaning: family n uses entry n - 1, so family 5 expects
    // "Tessaly.png". Reordering the names breaks the rows made from them.
    const char* const named[] = {"Vantrel", "Harlune",     "Zelix",    "Quor",
                                 "Tessaly", "Tessaly-Pro", "Orbrenne", "Orbrenne-AI"};
    for (uint32_t family = 1; family <= 8; ++family)
        QTest::newRow(named[family - 1]) << family << 0u << false << QString::fromLatin1(named[family - 1]) + ".png";
    // Family goes before maker: family 5 with maker 4 keeps its own picture and doesn't fall to
    // "Dunmir.png".
    QTest::newRow("Tessaly of maker 4") << 5u << 4u << true << "Tessaly.png";
    QTest::newRow("no family, maker 4, HDD") << 0u << 4u << false << "Dunmir.png";
    QTest::newRow("no family, maker 4, SSD") << 0u << 4u << true << "Dunmir.png";
    // Family 9 lies past the known range of 1 to 8 and counts as no family, so the maker decides
    // next.
    QTest::newRow("family 9, maker 4") << 9u << 4u << false << "Dunmir.png";
    // With neither a known family nor maker 4, the medium picks between the two generic pictures.
    // Maker 3 in the last row shows that a nonzero maker alone isn't enough.
    QTest::newRow("no family, SSD") << 0u << 0u << true << "GenericSSD.png";
    QTest::newRow("no family, HDD") << 0u << 0u << false << "GenericHDD.png";
    QTest::newRow("family 9, maker 3, SSD") << 9u << 3u << true << "GenericSSD.png";
}

void DetailsPagesTest::drivePictureFollowsFamily()
{
    QFETCH(uint32_t, productFamily);
    QFETCH(uint32_t, makerFamily);
    QFETCH(bool, ssd);
    QFETCH(QString, picture);
    // Drive type 0: the header alone, without pages to build.
    DeviceInformation info = rich_Record(0, ssd);
    info.productFamily = productFamily;
    info.makerFamily = makerFamily;
    // The chosen file name is checked on its own first, so a failure here means a wrong choice,
    // while a failure below means a missing or wrongly drawn picture.
    QCOMPARE(drive_Picture_File(info), picture);
    for (bool green : {true, false})
    {
        auto dialog = make_Dialog(info, green);
        const QLabel* shown = dialog->findChild<QLabel*>(QStringLiteral("diskIconL"));
        // The label must show the resource pixel for pixel. Together with the size check this
        // means the file itself has to be 64 by 64, since a scaled copy would differ.
        QVERIFY(same_Image(shown->pixmap(Qt::ReturnByValue), ICONS + picture));
        QCOMPARE(shown->pixmap(Qt::ReturnByValue).size(), QSize(64, 64));
    }
}

void DetailsPagesTest::healthIconFollowsSmartStatus_data()
{
    QTest::addColumn<int32_t>("status");
    QTest::addColumn<QString>("icon");
    QTest::newRow("unknown") << 0 << "unknown.png";
    QTest::newRow("good") << 1 << "ok.png";
    QTest::newRow("trip") << 2 << "failure.png";
    QTest::newRow("threshold now") << 3 << "failure.png";
    // A threshold crossed in the past gives a warning, whereas status 2 or 3 gives the failure
    // icon.
    QTest::newRow("threshold past") << 4 << "warning.png";
    // Values on both sides of the known range 0 to 4 have to fall back to the unknown icon, so the
    // lookup must not index a table with an unchecked status.
    QTest::newRow("5") << 5 << "unknown.png";
    QTest::newRow("-1") << -1 << "unknown.png";
}

void DetailsPagesTest::healthIconFollowsSmartStatus()
{
    QFETCH(int32_t, status);
    QFETCH(QString, icon);
    DeviceInformation info = rich_Record(0, false);
    info.smartData.overallStatus = status;
    // Parity spreads the rows over both dialogs: 0, 2 and 4 take the green one, the odd values the
    // orange one. For -1 the remainder is -1, which also means orange.
    auto dialog = make_Dialog(info, status % 2 == 0);
    const QLabel* shown = dialog->findChild<QLabel*>(QStringLiteral("statusVAL"));
    QVERIFY(same_Image(shown->pixmap(Qt::ReturnByValue), ICONS + icon));
    // A QLabel holds either a picture or a text, so an empty text also rules out leftover
    // placeholder wording.
    QCOMPARE(shown->text(), QString());
}

void DetailsPagesTest::headerShowsRecord()
{
    struct Case
    {
        // The name is printed when the width check fails. The three strings are the header's
        // expected disk number, model line and free space.
        const char* name;
        DeviceInformation info;
        QString number, model, free;
    };
    // Used bytes come from the file systems and may exceed an unreported capacity of 0.
    const auto raid_Member = [] {
        DeviceInformation info = rich_Record(2, false);
        info.raidAttached = true;
        return info;
    };
    // Both fields are needed for the "(namespace 2)" suffix expected below. The other NVMe case
    // leaves them at zero and expects the bare model name.
    const auto second_Namespace = [] {
        DeviceInformation info = rich_Record(4, true);
        info.namespaceId = 2;
        info.controllerNamespaces = 2;
        return info;
    };
    // In unsigned 64-bit arithmetic 0 - 4096 wraps to 18446744073709547520, which would show as a
    // huge free space. The expected "0.00 B" requires a comparison before the subtraction. Type 1
    // is built as an HDD, types 2 and 4 as SSDs.
    const auto overfull = [](uint32_t driveType) {
        DeviceInformation info = rich_Record(driveType, driveType != 1);
        info.capacityBytes = 0;
        info.usedBytes = 4096;
        return info;
    };
    const Case cases[] = {
        {"rich", rich_Record(1, false), "7", "DREV MODEL 1", "2.00 TB"},
        {"all zero", DeviceInformation{}, "0", "", "0.00 B"},
        {"SATA used above capacity", overfull(1), "7", "DREV MODEL 1", "0.00 B"},
        {"SAS used above capacity", overfull(2), "7", "DREV MODEL 1", "0.00 B"},
        {"NVMe used above capacity", overfull(4), "7", "DREV MODEL 1", "0.00 B"},
        {"RAID member", raid_Member(), "7 (RAID)", "DREV MODEL 1", "2.00 TB"},
        {"second of two namespaces", second_Namespace(), "7", "DREV MODEL 1 (namespace 2)", "2.00 TB"},
    };
    for (const Case& c : cases)
        for (bool green : {true, false})
        {
            auto dialog = make_Dialog(c.info, green);
            // The all-zero record has type 0 and so no pages. page_Titled would return null for it
            // and value_Labels would dereference that, hence the header alone is checked.
            if (c.info.driveType != 0)
            {
                dialog->show();
                // Header and Detail page each show the free space, and both have to give the same
                // text for the same record.
                QCOMPARE(value_Labels(page_Titled(dialog.get(), "Detail")).value("freeSpaceVAL"), c.free);
                // The number is shown whole.
                const QLabel* number = dialog->findChild<QLabel*>(QStringLiteral("diskNUM"));
                // The width is final only after the show has laid out the header. "7 (RAID)" is
                // the longest number text here and the one likeliest to be clipped.
                QVERIFY2(number->width() >= number->fontMetrics().horizontalAdvance(number->text()), c.name);
            }
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("diskNUM"))->text(), c.number);
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("diskNameVAL"))->text(), c.model);
            QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("freeVAL"))->text(), c.free);
            // The flags are compared as a whole, so any added hint, such as one for a title bar
            // button, fails. With CustomizeWindowHint alone the window gets no default title bar,
            // which is why the dialog needs its own closing button.
            QCOMPARE(dialog->windowFlags(), Qt::Window | Qt::CustomizeWindowHint);
            QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
            // Once the attribute has been checked it is turned off, leaving the unique_ptr as the
            // one owner that destroys the dialog.
            dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        }
    // Zero in every field is still a complete answer: medium false picks the generic HDD picture,
    // status 0 the unknown icon, and type 0 no tabs.
    auto zero = make_Dialog(DeviceInformation{}, true);
    QVERIFY(same_Image(zero->findChild<QLabel*>(QStringLiteral("diskIconL"))->pixmap(Qt::ReturnByValue),
                       ICONS + "GenericHDD.png"));
    QVERIFY(same_Image(zero->findChild<QLabel*>(QStringLiteral("statusVAL"))->pixmap(Qt::ReturnByValue),
                       ICONS + "unknown.png"));
    QCOMPARE(tabs_Of(zero.get())->count(), 0);
}

namespace
{
// What the rich record shows on each page, by tab title and label.
QMap<QString, Labels> expected_Rich_Labels(uint32_t driveType, bool ssd)
{
    // The outer key is the tab title and the inner map must list every value label on that page,
    // because the test compares maps for equality. A new label on a page needs an entry here.
    // SMART pages have no entry, as their tables have tests of their own.
    QMap<QString, Labels> pages;
    if (driveType == 4)
    {
        // The description repeats the model number. The form factor is "Unknown" even though the
        // record holds "2.5 inch", so the NVMe page doesn't take that field.
        pages["Detail"] = {{"driveDescriptionVAL", "DREV MODEL 1"},
                           {"serialNumberVAL", "SER-0042"},
                           {"modelNumberVAL", "DREV MODEL 1"},
                           {"formFactorVAL", "Unknown"},
                           {"firmwareVersionVAL", "FW12"},
                           {"wwnVAL", "n/a"},
                           {"usedSpaceVAL", "1.50 KB"},
                           {"freeSpaceVAL", "2.00 TB"},
                           {"driverNameVAL", "drv name"},
                           {"releaseDateVAL", "01 January 2026 AM 10:11:12"},
                           {"driverVersionVAL", "9.8.7"}};
        // The PCI numbers are shown in decimal: 0x1000 is 4096 and 0x1b96 is 7062.
        pages["Interface"] = {{"driveTypeVAL", "NVMe"},
                              {"interfaceTypeVAL", "NVME_INTERFACE"},
                              {"PCIeVendorIdVAL", "4096"},
                              {"PCIeSubSystemIdVAL", "7062"}};
        return pages;
    }
    const bool sas = driveType == 2;
    // The world wide name is written in upper-case hexadecimal without a prefix, while the LBA
    // limits and sector sizes are plain decimal.
    Labels detail = {{"driveDescriptionVAL", "DREV MODEL 1"},
                     {"serialNumberVAL", "SER-0042"},
                     {"modelNumberVAL", "DREV MODEL 1"},
                     {"formFactorVAL", "2.5 inch"},
                     {"firmwareVersionVAL", "FW12"},
                     {"wwnVAL", "5000C500A1B2C3D4"},
                     {"usedSpaceVAL", "1.50 KB"},
                     {"freeSpaceVAL", "2.00 TB"},
                     {"maxLBAVal", "3907029167"},
                     {"nativeMaxLBAVal", "3907029168"},
                     {"logicalSectorSizeVal", "512"},
                     {"physicalSectorSizeVal", "4096"}};
    // SAS and SATA pages name their version label differently although both show the same
    // specifications text, so the key depends on the type as well as the drive type wording does.
    Labels interface = {{"driveTypeVAL", sas ? (ssd ? "SCSI" : "SAS") : "SATA"},
                        {"interfaceTypeVAL", "SCSI_INTERFACE"},
                        {"ncqVAL", "Enabled"},
                        {"supportedSpeedVAL", "1.5 Gb/s, 3.0 Gb/s, 6.0 Gb/s"},
                        {sas ? "supportedSASVersionVAL" : "supportedATAVersionVAL", "ACS-4,SATA 3.3"},
                        {"negotiatedSpeedVAL", "6.0 Gb/s"}};
    Labels power = {{"powerOnHoursVAL", "12345"}, {"apmSupportedVAL", "Yes"}, {"puisSupportedVAL", "Yes"}};
    // These labels exist on the SSD pages alone. Because whole maps are compared, an HDD page that
    // gained one of them would fail. The power state is listed twice, since both the Interface and
    // the Power page show it.
    if (ssd)
    {
        detail.insert("driverNameVAL", "drv name");
        detail.insert("driverVersionVAL", "9.8.7");
        detail.insert("releaseDateVAL", "01 January 2026 AM 10:11:12");
        interface.insert("powerStateVAL", "Standby");
        power.insert("powerStateVAL", "Standby");
        power.insert("apmStateVAL", "Enabled");
        power.insert("apmLevelVAL", "128 Minimum power consumption without Standby");
        power.insert("puisStateVAL", "Disabled");
    }
    pages["Detail"] = detail;
    pages["Interface"] = interface;
    pages["Power"] = power;
    pages["Security"] = {{"securitySupportedVAL", "Yes"},
                         {"enabledVAL", "No"},
                         {"tcgVAL", "No"},
                         {"securityLockedVAL", "No"},
                         {"frozenVAL", "Yes"}};
    return pages;
}
} // namespace

void DetailsPagesTest::everyValueLabelShowsItsField_data()
{
    QTest::addColumn<uint32_t>("driveType");
    QTest::addColumn<bool>("ssd");
    QTest::newRow("SATA HDD") << 1u << false;
    QTest::newRow("SATA SSD") << 1u << true;
    QTest::newRow("SAS HDD") << 2u << false;
    QTest::newRow("SAS SSD") << 2u << true;
    QTest::newRow("NVMe") << 4u << true;
}

void DetailsPagesTest::everyValueLabelShowsItsField()
{
    QFETCH(uint32_t, driveType);
    QFETCH(bool, ssd);
    // One dialog colour is enough here, because tabsFollowDriveTypeAndMedium proves that both
    // dialogs build the same page classes.
    auto dialog = make_Dialog(rich_Record(driveType, ssd), true);
    dialog->show();
    visit_Tabs(dialog.get());
    const QMap<QString, Labels> expected = expected_Rich_Labels(driveType, ssd);
    // The loop runs over the expected pages, not the tabs, so a tab that has gone missing is
    // reported by its title instead of being skipped.
    for (auto page = expected.begin(); page != expected.end(); ++page)
    {
        QWidget* shown = page_Titled(dialog.get(), page.key());
        QVERIFY2(shown != nullptr, qPrintable(page.key()));
        QCOMPARE(value_Labels(shown), page.value());
    }
}

void DetailsPagesTest::emptyRecordGivesEmptyLabels_data()
{
    // Calling the other data slot directly adds its rows to this test's table, so the five drive
    // kinds are listed in one place.
    everyValueLabelShowsItsField_data();
}

// Empty texts stay empty and zero flags say so: no design-time placeholder survives a show.
void DetailsPagesTest::emptyRecordGivesEmptyLabels()
{
    QFETCH(uint32_t, driveType);
    QFETCH(bool, ssd);
    // Everything but the type and the medium stays zero. Those two have to be set, or no pages
    // would be built at all.
    DeviceInformation info{};
    info.driveType = driveType;
    info.isSSD = ssd;
    auto dialog = make_Dialog(info, false);
    dialog->show();
    visit_Tabs(dialog.get());
    // These texts are fixed by the page and don't come from the record. They are accepted on
    // driveTypeVAL, and "n/a" also on the NVMe page's wwnVAL.
    const QStringList kept = {"n/a", "NVMe", "SAS", "SCSI", "SATA"};
    // What the pages compute from zeros: counts read "0", sizes "0.00 B", flags "No" or
    // "Disabled", interface code 0 "UNKNOWN_INTERFACE", an absent native limit "Not Reported" and
    // power management level 0 "0 Reserved".
    const QStringList computed = {
        "0", "0.00 B", "No", "Disabled", "Unknown", "UNKNOWN_INTERFACE", "Not Reported", "0 Reserved"};
    QTabWidget* tabs = tabs_Of(dialog.get());
    for (int i = 0; i < tabs->count(); ++i)
    {
        const Labels labels = value_Labels(tabs->widget(i));
        for (auto label = labels.begin(); label != labels.end(); ++label)
        {
            // The conditions chain: the NVMe world wide name first, then the drive type, and false
            // for every other label, which then has to be empty or computed.
            const bool keptText = label.key() == "wwnVAL" && driveType == 4 ? label.value() == "n/a"
                                  : label.key() == "driveTypeVAL"           ? kept.contains(label.value())
                                                                            : false;
            // The drive type label is kept out of the computed texts, so "Unknown" or "0" there is
            // a failure although it passes elsewhere.
            const bool ok = keptText || label.value().isEmpty() ||
                            (computed.contains(label.value()) && label.key() != "driveTypeVAL");
            // The message gives tab, label and text, because one row walks through dozens of
            // labels and the bare condition wouldn't tell which one failed.
            QVERIFY2(ok, qPrintable(tabs->tabText(i) + "/" + label.key() + ": " + label.value()));
        }
        // Text fields in particular come out empty.
        for (const char* textField : {"serialNumberVAL", "modelNumberVAL", "firmwareVersionVAL", "supportedSpeedVAL",
                                      "negotiatedSpeedVAL", "driverNameVAL"})
            if (labels.contains(textField))
                QCOMPARE(labels.value(textField), QString());
    }
}

void DetailsPagesTest::showingAgainGivesSameLabels()
{
    DeviceInformation info = rich_Record(1, true);
    // Two slots are filled and the remainder stay zero, so the SATA table has a few real rows. A
    // refill that appended instead of replacing would be seen in the row count.
    info.smartData.ataAttributes[0] = {1, 5, 0x33, 100, 99, {1, 0, 0, 0, 0, 0, 0}, "Reallocated Sectors", 10, 1, {}, 1};
    info.smartData.ataAttributes[1] = {1, 194, 0x22, 66, 40, {34, 0, 0, 0, 0, 0, 0}, "Temperature", 0, 0, {}, 0};
    for (uint32_t driveType : {1u, 2u, 4u})
    {
        info.driveType = driveType;
        auto dialog = make_Dialog(info, true);
        dialog->show();
        QTabWidget* tabs = tabs_Of(dialog.get());
        QList<Labels> first;
        QList<QStringList> firstTables;
        // Each table is flattened into one list that starts with its row count, followed by the
        // cells row by row. Comparing two such lists catches added, lost and moved rows as well as
        // changed texts. A page without tables gives an empty list.
        const auto tables = [&](int i) {
            QStringList cells;
            for (const QTableWidget* table : tabs->widget(i)->findChildren<QTableWidget*>())
            {
                cells << QString::number(table->rowCount());
                for (int r = 0; r < table->rowCount(); ++r)
                    for (int c = 0; c < table->columnCount(); ++c)
                        cells << table_Text(table, r, c);
            }
            return cells;
        };
        for (int i = 0; i < tabs->count(); ++i)
        {
            tabs->setCurrentIndex(i);
            first << value_Labels(tabs->widget(i));
            firstTables << tables(i);
        }
        // Hiding and showing the dialog sends a new show to the page that is current, here the
        // last one. Hiding doesn't trigger the deletion on close.
        dialog->hide();
        dialog->show();
        // Going backwards begins with the page just refilled by the dialog's show, and every
        // further step shows another page for the second time. The lists are indexed by tab, so
        // the order of the walk doesn't matter to the comparison.
        for (int i = tabs->count() - 1; i >= 0; --i)
        {
            tabs->setCurrentIndex(i);
            QCOMPARE(value_Labels(tabs->widget(i)), first[i]);
            QCOMPARE(tables(i), firstTables[i]);
            QVERIFY(!tables(i).contains("<no item>"));
        }
    }
}

void DetailsPagesTest::sizeText_data()
{
    // The column is a double because the last two values don't fit in 64 bits.
    QTest::addColumn<double>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("999") << 999.0 << "999.00 B";
    QTest::newRow("1000") << 1000.0 << "1.00 KB";
    // The unit is picked before rounding: 999999 bytes are 999.999 KB, still under 1000 and so not
    // yet MB, and two decimals then round this up to "1000.00 KB".
    QTest::newRow("999999") << 999999.0 << "1000.00 KB";
    QTest::newRow("10^21") << 1e21 << "1.00 ZB";
    // ZB is the last unit, so larger amounts keep growing in front of it instead of running past
    // the end of the list.
    QTest::newRow("10^24") << 1e24 << "1000.00 ZB";
}

// The pages take every size through the shared helper; the record's 64 bits reach up to the first three.
void DetailsPagesTest::sizeText()
{
    QFETCH(double, bytes);
    QFETCH(QString, text);
    QCOMPARE(size_Text(bytes), text);
    // The largest 64-bit value is about 1.8e19. Converting a larger double to uint64_t is
    // undefined, so those rows stop after the helper itself.
    if (bytes > 1e19)
        return;
    for (uint32_t driveType : {1u, 2u, 4u})
    {
        DeviceInformation info = rich_Record(driveType, true);
        info.usedBytes = static_cast<uint64_t>(bytes);
        // With twice the used bytes as capacity, the free space equals the used space, and one
        // expected text serves both labels.
        info.capacityBytes = static_cast<uint64_t>(bytes) * 2;
        const Labels labels = page_Labels(info, "Detail");
        QCOMPARE(labels.value("usedSpaceVAL"), text);
        QCOMPARE(labels.value("freeSpaceVAL"), text);
    }
}

void DetailsPagesTest::identityNumbers_data()
{
    QTest::addColumn<uint64_t>("wwn");
    QTest::addColumn<QString>("wwnText");
    QTest::addColumn<uint64_t>("maxLBA");
    QTest::addColumn<QString>("maxLBAText");
    QTest::addColumn<uint64_t>("nativeMaxLBA");
    QTest::addColumn<QString>("nativeText");
    // Zero means different things per field: the world wide name and the maximum LBA print "0",
    // the native maximum reads "Not Reported".
    QTest::newRow("zero") << uint64_t(0) << "0" << uint64_t(0) << "0" << uint64_t(0) << "Not Reported";
    // All bits set also counts as not reported, but for the native limit alone. The maximum LBA
    // prints all 20 digits, which a signed conversion would turn into -1.
    QTest::newRow("all ones") << uint64_t(0x1234abcd5678ef90ULL) << "1234ABCD5678EF90" << UINT64_MAX
                              << "18446744073709551615" << UINT64_MAX << "Not Reported";
    // Hexadecimal text is not padded: 0xabc gives "ABC" and not sixteen digits. A native limit of
    // 1 is the lowest that prints as a number.
    QTest::newRow("one") << uint64_t(0xabcULL) << "ABC" << uint64_t(1) << "1" << uint64_t(1) << "1";
    // One below all ones is an ordinary number again, which pins the special case to exactly one
    // value at the top.
    QTest::newRow("all ones less one") << uint64_t(0x0fffffffffffffffULL) << "FFFFFFFFFFFFFFF" << uint64_t(7) << "7"
                                       << UINT64_MAX - 1 << "18446744073709551614";
}

void DetailsPagesTest::identityNumbers()
{
    QFETCH(uint64_t, wwn);
    QFETCH(QString, wwnText);
    QFETCH(uint64_t, maxLBA);
    QFETCH(QString, maxLBAText);
    QFETCH(uint64_t, nativeMaxLBA);
    QFETCH(QString, nativeText);
    for (uint32_t driveType : {1u, 2u})
        for (bool ssd : {false, true})
        {
            DeviceInformation info = rich_Record(driveType, ssd);
            info.worldWideName = wwn;
            info.maxLBA = maxLBA;
            info.nativeMaxLBA = nativeMaxLBA;
            const Labels labels = page_Labels(info, "Detail");
            QCOMPARE(labels.value("wwnVAL"), wwnText);
            QCOMPARE(labels.value("maxLBAVal"), maxLBAText);
            QCOMPARE(labels.value("nativeMaxLBAVal"), nativeText);
        }
}

void DetailsPagesTest::interfaceTypeKeys()
{
    // The position is the interface code. The last two entries belong to code 9, just past the
    // known ones, and to 255.
    const QStringList keys = {"UNKNOWN_INTERFACE",   "IDE_INTERFACE",     "SCSI_INTERFACE",   "RAID_INTERFACE",
                              "NVME_INTERFACE",      "USB_INTERFACE",     "MMC_INTERFACE",    "SD_INTERFACE",
                              "IEEE_1394_INTERFACE", "UNKNOWN_INTERFACE", "UNKNOWN_INTERFACE"};
    for (int type = 0; type <= 10; ++type)
    {
        // Step 10 stands for the largest value an 8-bit code can hold, so the text lookup is tried
        // far outside its range as well as one past the end.
        const uint8_t code = type == 10 ? 255 : static_cast<uint8_t>(type);
        QCOMPARE(DetailWidgetBase::interfaceTypeText(code), keys[type]);
        for (uint32_t driveType : {1u, 2u, 4u})
        {
            // Even codes run on HDD pages and odd ones on SSD pages for SATA and SAS. The code set
            // next replaces the one rich_Record chose, so an NVMe drive has to show the given code
            // and not one derived from its type.
            DeviceInformation info = rich_Record(driveType, type % 2 == 1);
            info.interfaceType = code;
            QCOMPARE(page_Labels(info, "Interface").value("interfaceTypeVAL"), keys[type]);
        }
    }
}

void DetailsPagesTest::apmLevelBorders_data()
{
    QTest::addColumn<uint16_t>("level");
    QTest::addColumn<QString>("text");
    // The two ranges differ in one word, so both sides of each border are listed: 2 to 127 read
    // "with", 129 to 253 "without", and 0, 1, 128, 254 and 255 have texts of their own.
    const QString with = "Intermediate power management levels with Standby";
    const QString without = "Intermediate power management levels without Standby";
    QTest::newRow("0") << uint16_t(0) << "0 Reserved";
    QTest::newRow("1") << uint16_t(1) << "1 Minimum power consumption with Standby";
    QTest::newRow("2") << uint16_t(2) << "2 " + with;
    QTest::newRow("127") << uint16_t(127) << "127 " + with;
    QTest::newRow("128") << uint16_t(128) << "128 Minimum power consumption without Standby";
    QTest::newRow("129") << uint16_t(129) << "129 " + without;
    QTest::newRow("253") << uint16_t(253) << "253 " + without;
    QTest::newRow("254") << uint16_t(254) << "254 Maximum performance";
    QTest::newRow("255") << uint16_t(255) << "255 Reserved";
    // The level is 16 bits wide. 256 has to stay 256 and read "Unknown"; cut down to 8 bits it
    // would become 0 and read "0 Reserved".
    QTest::newRow("256") << uint16_t(256) << "256 Unknown";
}

void DetailsPagesTest::apmLevelBorders()
{
    QFETCH(uint16_t, level);
    QFETCH(QString, text);
    // SSD records are used because the HDD Power pages have no apmLevelVAL, and looking up an
    // absent label would give an empty text.
    for (uint32_t driveType : {1u, 2u})
    {
        DeviceInformation info = rich_Record(driveType, true);
        info.apmInfo.level = level;
        QCOMPARE(page_Labels(info, "Power").value("apmLevelVAL"), text);
    }
}

void DetailsPagesTest::powerStateNames()
{
    // The position is the numeric value of the power state, so the list has to follow the
    // enumeration's order. The medium is SSD since the HDD pages carry no powerStateVAL.
    const QStringList names = {"Unknown", "Active", "Idle", "Standby", "Sleep", "Active Or Idle"};
    for (int state = 0; state < names.size(); ++state)
        for (uint32_t driveType : {1u, 2u})
        {
            DeviceInformation info = rich_Record(driveType, true);
            info.powerState = static_cast<PowerStateATA>(state);
            // Both pages must translate the same state alike, so a changed wording on one of them
            // alone is caught.
            QCOMPARE(page_Labels(info, "Interface").value("powerStateVAL"), names[state]);
            QCOMPARE(page_Labels(info, "Power").value("powerStateVAL"), names[state]);
        }
}

void DetailsPagesTest::sataSmartCells()
{
    DeviceInformation info = rich_Record(1, false);
    // The pointer leads into this record's own array, so writing through it changes info. Slots 0,
    // 2, 3 and 29 are filled: the gaps check that empty slots are skipped, and 29 that the last of
    // the 30 is reached.
    _tSMARTAttributeATA* attributes = info.smartData.ataAttributes;
    attributes[0] = {
        1, 5, 0x33, 100, 100, {1, 0, 0, 0, 0, 0, 0}, "Reallocated Sector Count", 10, 1, {}, SMART_ATTRIBUTE_OK};
    // Seven bytes of 0xFF are 2^56 - 1, or 72057594037927935, the largest raw value. The empty
    // name must still give a row, whose name cell is just the leading blank.
    attributes[2] = {
        1, 194, 0x22, 1, 2, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "", 0, 0, {}, SMART_ATTRIBUTE_NO_THRESHOLD};
    // Raw bytes are read lowest first: 0x10 and 0x27 make 10000, and the 1 in the seventh byte
    // adds 2^48, giving 281474976720656. Reading six bytes would lose the upper part.
    attributes[3] = {
        1, 196, 0x32, 9, 5, {0x10, 0x27, 0, 0, 0, 0, 0x01}, "Failing Past", 6, 1, {}, SMART_ATTRIBUTE_FAILED_PAST};
    // A 1 in the second byte is worth 256, which tells the byte order apart from a plain copy of
    // the first byte.
    attributes[29] = {1, 255, 0x01, 3, 3, {0, 1, 0, 0, 0, 0, 0}, "Failing Now", 200, 1, {}, SMART_ATTRIBUTE_FAILED};
    // Blanks are part of the cell texts: three before the lower-case hexadecimal ID, one before
    // the name and the numbers, none before the state. Rows keep slot order, with no sorting by
    // state or value.
    const QStringList expected[] = {
        {"   0x5", " Reallocated Sector Count", "OK", " 100", " 100", " 10", " 1"},
        {"   0xc2", " ", "No Threshold", " 1", " 2", " 0", " 72057594037927935"},
        {"   0xc4", " Failing Past", "Failed in Past", " 9", " 5", " 6", " 281474976720656"},
        {"   0xff", " Failing Now", "Failed", " 3", " 3", " 200", " 256"},
    };
    const QStringList headers = {"ID", "Attribute", "State", "Normalized", "Worst", "Threshold", "Raw"};
    for (bool ssd : {false, true})
    {
        info.isSSD = ssd;
        auto dialog = make_Dialog(info, ssd);
        dialog->show();
        QWidget* page = page_Titled(dialog.get(), "SMART");
        const QTableWidget* table = page->findChild<QTableWidget*>(QStringLiteral("sataSmartTW"));
        QCOMPARE(table->rowCount(), 30); // prepared, not yet shown
        // Selecting the tab shows the page, which fills the table and trims it to the used slots
        // before the call returns.
        tabs_Of(dialog.get())->setCurrentWidget(page);
        QCOMPARE(table->rowCount(), 4);
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 7; ++column)
            {
                QCOMPARE(table_Text(table, row, column), expected[row][column]);
                const int alignment = table->item(row, column)->textAlignment();
                // Both sides are truth values, so this checks two things: columns from State
                // onwards are centred, and ID and Attribute are not.
                QCOMPARE(alignment == int(Qt::AlignHCenter | Qt::AlignVCenter), column >= 2);
            }
        for (int column = 0; column < 7; ++column)
        {
            QCOMPARE(table->horizontalHeaderItem(column)->text(), headers[column]);
            // The widths add up to 940 pixels, so the page has to leave the table at least that
            // much room for the scroll bar checks below to hold.
            QCOMPARE(table->columnWidth(column), QList<int>({70, 250, 120, 120, 120, 120, 140})[column]);
        }
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Both pages head their columns, and the columns fit the page: no horizontal scroll bar hides the Raw column.
        QVERIFY(table->horizontalHeader()->isVisibleTo(page));
        // The header's length is the sum of the column widths, compared with the visible area of
        // the table. The widths are read after the show, when the layout has given the table its
        // real size.
        QVERIFY(table->horizontalHeader()->length() <= table->viewport()->width());
        QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    }
    // A record without any attribute has to end with no rows at all, not with the 30 prepared ones
    // left blank. Index 2 is SMART in the SATA tab order.
    DeviceInformation none = rich_Record(1, true);
    auto dialog = make_Dialog(none, true);
    dialog->show();
    tabs_Of(dialog.get())->setCurrentIndex(2);
    QCOMPARE(page_Titled(dialog.get(), "SMART")->findChild<QTableWidget*>()->rowCount(), 0);
}

void DetailsPagesTest::nvmeSmartRows()
{
    DeviceInformation info = rich_Record(4, true);
    _tSMARTNVMe& nvme = info.smartData.nvme;
    // The five warning fields hold different values, not just 0 and 1. The table must show the
    // numbers as they are, so a swapped pair is visible.
    nvme.spareBelowThreshold = 1;
    nvme.temperatureWarning = 2;
    nvme.reliabilityDegraded = 0;
    nvme.readOnly = 8;
    nvme.volatileBackupFailed = 16;
    // A negative temperature keeps its sign, and the percentage used may pass 100: 120 is shown as
    // "120%" without a cap.
    nvme.compositeTemperature = -5;
    nvme.availableSpare = 100;
    nvme.availableSpareThreshold = 10;
    nvme.percentageUsed = 120;
    // The counters are 1000.75, 2000.75 and so on. The table shows 1000 and 2000, so the fraction
    // is cut off; rounding would give 1001.
    for (int i = 0; i < 10; ++i)
        nvme.counters[i] = 1000.0 * (i + 1) + 0.75;
    // This is above 2147483647, so formatting it as a signed 32-bit number would come out
    // negative.
    nvme.warningTemperatureTime = 4000000000u;
    nvme.criticalTemperatureTime = 3;
    // A sensor at zero still gets its row reading 0 degrees, so all eight sensors are listed
    // whatever they hold.
    const int16_t sensors[8] = {41, 0, -40, 85, 0, 0, 0, 1};
    std::copy(std::begin(sensors), std::end(sensors), nvme.temperatureSensors);
    // The degree sign is built from its code point, which keeps the test independent of the source
    // file's encoding.
    const QString deg = QString(QChar(0xB0)) + "C";
    // The row names are the services' own (tested with them); the page puts three blanks before them.
    QStringList names;
    QStringList serviceValues;
    NVMESupport::getNVMESMARTAttributeNameAndValue(nvme, names, serviceValues);
    // The rows are 5 warnings, 4 readings, 10 counters, 2 times and 8 sensors, 29 in all. The
    // three names checked next tie the order of the service's list to the value list below, which
    // is matched by position.
    QCOMPARE(names.size(), 29);
    QCOMPARE(names[5], QStringLiteral("Temperature"));
    QCOMPARE(names[8], QStringLiteral("Percentage Used"));
    QCOMPARE(names[28], QStringLiteral("Temperature Sensor 8"));
    const QStringList values = {"   1",        "   2",        "   0",       "   8",         "   16",
                                "   -5" + deg, "   100",      "   10",      "   120%",      "   1000",
                                "   2000",     "   3000",     "   4000",    "   5000",      "   6000",
                                "   7000",     "   8000",     "   9000",    "   10000",     "   4000000000",
                                "   3",        "   41" + deg, "   0" + deg, "   -40" + deg, "   85" + deg,
                                "   0" + deg,  "   0" + deg,  "   0" + deg, "   1" + deg};
    auto dialog = make_Dialog(info, true);
    dialog->show();
    QWidget* page = page_Titled(dialog.get(), "SMART");
    // The second pass shows the page again and must find 29 rows once more, so filling replaces
    // the old rows.
    for (int pass = 0; pass < 2; ++pass)
    {
        tabs_Of(dialog.get())->setCurrentWidget(page);
        const QTableWidget* table = page->findChild<QTableWidget*>(QStringLiteral("nvmeSmartTW"));
        QCOMPARE(table->rowCount(), 29);
        for (int row = 0; row < 29; ++row)
        {
            QCOMPARE(table_Text(table, row, 0), "   " + names[row]);
            QCOMPARE(table_Text(table, row, 1), values[row]);
            QCOMPARE(table->item(row, 1)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
        }
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Attribute"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Value"));
        QCOMPARE(table->columnWidth(0), 300);
        QCOMPARE(table->columnWidth(1), 200);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        // Leaving for the first tab is what makes the next pass count: selecting a page that is
        // already current would not show it again.
        tabs_Of(dialog.get())->setCurrentIndex(0);
    }
}

void DetailsPagesTest::textsUseTheirContexts()
{
    // Declared before the dialogs, so it exists while they look up their texts and, as locals are
    // destroyed in reverse, outlives them. The check after it stops the test early when there are
    // no translations to compare with.
    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    DeviceInformation info = rich_Record(1, true);
    auto dialog = make_Dialog(info, true);
    dialog->show();
    visit_Tabs(dialog.get());
    // Tabs are addressed by index from here on, because the titles are translated and page_Titled
    // would not find the English ones.
    QTabWidget* tabs = tabs_Of(dialog.get());
    QCOMPARE(tabs->tabText(0), marker("DetailDialogBase", "Detail"));
    QCOMPARE(tabs->tabText(4), marker("DetailDialogBase", "Security"));
    QCOMPARE(dialog->findChild<QLabel*>("disksL2")->text(), marker("GDetailD", "Drive Details"));
    const Labels interface = value_Labels(tabs->widget(1));
    QCOMPARE(interface.value("ncqVAL"), marker("DetailWidgetBase", "Enabled"));
    QCOMPARE(interface.value("interfaceTypeVAL"), marker("DetailWidgetBase", "SCSI_INTERFACE"));
    // The drive type text is looked up in the page class's own context, the shared value texts in
    // the base class's. Moving a text between these classes changes its context and loses its
    // translation.
    QCOMPARE(interface.value("driveTypeVAL"), marker("SataSsdInterfaceW", "SATA"));
    // The level number stays outside the translated text, so translators get one entry per
    // description and not one per level.
    QCOMPARE(value_Labels(tabs->widget(3)).value("apmLevelVAL"),
             "128 " + marker("DetailWidgetBase", "Minimum power consumption without Standby"));
    QCOMPARE(value_Labels(tabs->widget(4)).value("frozenVAL"), marker("DetailWidgetBase", "Yes"));
    const QTableWidget* smart = tabs->widget(2)->findChild<QTableWidget*>();
    QCOMPARE(smart->horizontalHeaderItem(6)->text(), marker("DetailWidgetBase", "Raw"));

    // The SATA record is reused with just its type changed, since the texts checked here don't
    // depend on the other NVMe fields. The tab order is now Detail, Interface, SMART, so index 2
    // is the SMART page.
    info.driveType = 4;
    auto nvme = make_Dialog(info, false);
    nvme->show();
    visit_Tabs(nvme.get());
    QCOMPARE(nvme->findChild<QLabel*>("disksL2")->text(), marker("ODetailD", "Drive Details"));
    QCOMPARE(value_Labels(tabs_Of(nvme.get())->widget(0)).value("formFactorVAL"),
             marker("DetailWidgetBase", "Unknown"));
    QCOMPARE(tabs_Of(nvme.get())->widget(2)->findChild<QTableWidget*>()->horizontalHeaderItem(1)->text(),
             marker("DetailWidgetBase", "Value"));
}

void DetailsPagesTest::crossAndEscapeDeleteTheDialog_data()
{
    QTest::addColumn<bool>("green");
    QTest::addColumn<bool>("escape");
    QTest::newRow("green, cross") << true << false;
    QTest::newRow("green, Esc") << true << true;
    QTest::newRow("orange, cross") << false << false;
    QTest::newRow("orange, Esc") << false << true;
}

void DetailsPagesTest::crossAndEscapeDeleteTheDialog()
{
    QFETCH(bool, green);
    QFETCH(bool, escape);
    // Ownership is released because the dialog deletes itself on close; a unique_ptr still holding
    // it would delete it twice. The QPointer doesn't own anything and turns null when the dialog
    // is destroyed.
    QPointer<DetailDialogBase> dialog = make_Dialog(rich_Record(1, true), green).release();
    dialog->show();
    // The key press and the click should reach a window that is really on screen, so the test
    // waits for that first.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QList<QPointer<QWidget>> pages;
    for (int i = 0; i < tabs_Of(dialog)->count(); ++i)
        pages << QPointer<QWidget>(tabs_Of(dialog)->widget(i));
    // Five pages are what a SATA SSD gets. Without this check an empty list would make the last
    // loop pass without testing anything.
    QCOMPARE(pages.size(), 5);
    if (escape)
        QTest::keyClick(dialog, Qt::Key_Escape);
    else
        dialog->findChild<QPushButton*>(QStringLiteral("closePB"))->click();
    // Deletion on close is deferred to the event loop, so the pointer can't be expected to be null
    // straight after the key or click; events have to be processed first.
    QVERIFY(is_Deleted_After_Events(dialog));
    // The pages are children of the dialog and have to go with it. A page that survived would be
    // one taken out of the parent chain.
    for (const QPointer<QWidget>& page : pages)
        QVERIFY(page.isNull());
}

// The moc output is included at the end since the Q_OBJECT class is defined in this source file
// and the generated code needs its full definition above it.
GUI_TEST_MAIN(DetailsPagesTest)
#include "details_pages_test.moc"
