// The operation pages over the real core seeded with fixture drives, with the operations manager
// recording instead of starting: every code from its button or menu entry through the support
// check and its dialog to the manager, by value; refusals that start nothing; the selection
// cleared after every request; the PSID wiped; drive rows told apart.
#include "gui_test_main.h"
#include "modal_driver.h"
#include "pages_fixture.h"

#include "dialogs/notificationdialogbase.h"

#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>

#include <cstring>
#include <functional>

namespace
{
const QString PSID32 = QStringLiteral("AbCdEfGhIjKlMnOpQrStUvWxYz012345");

// The firmware dialog: Browse, the file chosen in Qt's file dialog (answered by a driver of its
// own, since this step runs inside the outer driver), then OK.
ModalStep choose_Firmware_And_Ok(const QString& image)
{
    return ModalStep::custom([image](QWidget* window) {
        {
            ModalDriver files;
            files.plan(ModalStep::custom([image](QWidget* fileWindow) {
                auto* dialog = qobject_cast<QFileDialog*>(fileWindow);
                QVERIFY(dialog != nullptr);
                dialog->selectFile(image);
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(image);
                QMetaObject::invokeMethod(dialog, "accept");
            }));
            window->findChild<QPushButton*>(QStringLiteral("pbBrowse"))->click();
            CHECK_MODALS(files);
        }
        auto* ok = window->findChild<QPushButton*>(QStringLiteral("okPB"));
        QVERIFY(ok->isEnabled());
        ok->click();
    });
}

struct CodeCase
{
    OperationCode code;
    PageKind page;
    const char* button; // a direct button, or the menu button whose menu holds the code
    bool viaMenu;
    SampleDrive drive;
    const char* dialog; // without its theme letter
    std::function<ModalStep(const QString& image)> answer;
    // What the request must carry beside its code and drive.
    std::function<void(const OpManagerRequest&, const OperationWidgetBase&, const DeviceInformation&)> check;
};

ModalStep press_Ok(const QString&)
{
    return ModalStep::press(QStringLiteral("okPB"));
}

void no_Record(const OpManagerRequest&, const OperationWidgetBase&, const DeviceInformation&) {}

const std::vector<CodeCase>& code_Cases()
{
    static const std::vector<CodeCase> cases = {
        {OP_FIRMWARE_UPDATE, PageKind::Advanced, "firmwarePB", false, SampleDrive::SataSsd, "FirmwareDownloadD",
         [](const QString& image) { return choose_Firmware_And_Ok(image); },
         [](const OpManagerRequest& request, const OperationWidgetBase&, const DeviceInformation&) {
             QVERIFY(request.firmwareDownloadParam.filePath.endsWith(QStringLiteral("image.LOD")));
         }},
        {OP_FIX_ALL_SHORT, PageKind::Health, "fixDown", true, SampleDrive::SataSsd, "FixD", press_Ok, no_Record},
        {OP_FIX_ALL_LONG, PageKind::Health, "fixPB", true, SampleDrive::SataSsd, "LongFixD", press_Ok, no_Record},
        {OP_FORMAT, PageKind::Erase, "formatPB", false, SampleDrive::SasHdd, "FormatD", press_Ok,
         [](const OpManagerRequest& request, const OperationWidgetBase& page, const DeviceInformation&) {
             // Exactly what the dialog left in the page's record.
             QVERIFY(memcmp(&request.formatParam, &page.records().formatParam, sizeof(_tFormatParam)) == 0);
             QCOMPARE(page.records().formatSupportInfo.formatDriveType, uint32_t(SCSI_DRIVE));
         }},
        {OP_INSTANT_SECURE_ERASE, PageKind::Erase, "shortDown", true, SampleDrive::SataSsd, "InstantSecureEraseD",
         [](const QString&) { return type_And_Ok({{"psidVal", PSID32}}); },
         [](const OpManagerRequest& request, const OperationWidgetBase& page, const DeviceInformation&) {
             QCOMPARE(QByteArray(request.instantSecureEraseParam.psid), PSID32.toLatin1());
             const _tInstantSecureEraseParam zero{};
             QVERIFY(memcmp(&page.records().instantSecureEraseParam, &zero, sizeof(zero)) == 0);
         }},
        {OP_LONG_GENERIC_TEST, PageKind::Health, "extendedPB", true, SampleDrive::SataSsd, "LongGenericD", press_Ok,
         no_Record},
        {OP_LONG_SELF_TEST, PageKind::Health, "extendedDown", true, SampleDrive::SataSsd, "LongSelfTestD", press_Ok,
         no_Record},
        {OP_SANITIZE_CRYPTO_ERASE, PageKind::Erase, "shortPB", true, SampleDrive::SataSsd, "SanitizeCryptoD", press_Ok,
         no_Record},
        {OP_SANITIZE_OVERWRITE, PageKind::Erase, "longPB", true, SampleDrive::SataSsd, "SanitizeOverwriteD", press_Ok,
         no_Record},
        {OP_SET_MAX_LBA, PageKind::Advanced, "setmaxlbaPB", false, SampleDrive::SataSsd, "SetMaxLBAD",
         [](const QString&) { return type_And_Ok({{"newMaxLBAVal", QStringLiteral("1000")}}); },
         [](const OpManagerRequest& request, const OperationWidgetBase&, const DeviceInformation&) {
             QCOMPARE(request.setMaxLBAParam.newMaxLBA, quint64(1000));
             QVERIFY(!request.setMaxLBAParam.restoreNativeCapacity);
         }},
        {OP_SHORT_GENERIC_TEST, PageKind::Health, "quickDown", true, SampleDrive::SataSsd, "GenericD", press_Ok,
         no_Record},
        {OP_SHORT_SELF_TEST, PageKind::Health, "quickPB", true, SampleDrive::SataSsd, "SelfTestD", press_Ok,
         no_Record},
        {OP_SIMPLE_OVERWRITE, PageKind::Erase, "longDown", true, SampleDrive::SataSsd, "OverwriteEraseFullD", press_Ok,
         no_Record},
        {OP_SPIN_DOWN, PageKind::Advanced, "spinPB", false, SampleDrive::SataSsd, "SpinDownD", press_Ok, no_Record},
        {OP_TUNABLE_CAPACITY, PageKind::Advanced, "tunablePB", false, SampleDrive::SataSsd, "TunableD", press_Ok,
         [](const OpManagerRequest& request, const OperationWidgetBase&, const DeviceInformation& drive) {
             QCOMPARE(request.tunableParam.newMaxLBA, quint64(drive.tunableSupport.newMaxLBA));
         }},
        {OP_TWO_MINUTE_TEST, PageKind::Health, "extendedPB", true, SampleDrive::SataSsd, "TwoMinuteD", press_Ok,
         no_Record},
        {OP_WRITE_SAME_ERASE, PageKind::Erase, "longPB", true, SampleDrive::SataSsd, "WriteSameEraseD",
         [](const QString&) {
             return type_And_Ok({{"startlbaVal", QStringLiteral("1")}, {"rangelbaVal", QStringLiteral("2")}});
         },
         [](const OpManagerRequest& request, const OperationWidgetBase&, const DeviceInformation&) {
             QCOMPARE(request.writeSameEraseParam.startLBA, quint64(1));
             QCOMPARE(request.writeSameEraseParam.range, quint64(2));
         }},
        {OP_SANITIZE_BLOCK_ERASE, PageKind::Erase, "shortPB", true, SampleDrive::SataSsd, "SanitizeBlockEraseD",
         press_Ok, no_Record},
    };
    return cases;
}


} // namespace

class PagesRequestsTest : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void everyCodeReachesTheManagerAsItsDialogWroteIt_data();
    void everyCodeReachesTheManagerAsItsDialogWroteIt();
    void aRefusedDriveStartsNothingOnAnyDrive_data();
    void aRefusedDriveStartsNothingOnAnyDrive();
    void cancelStartsNothingAndWipesThePsid();
    void twoNvmeDrivesOfOneModelGiveTwoRows();

  private:
    std::unique_ptr<CoreUnderTest> core_;
};

void PagesRequestsTest::init()
{
    core_.reset(new CoreUnderTest());
    QVERIFY(core_->work().isValid());
}

void PagesRequestsTest::cleanup()
{
    core_.reset();
}

void PagesRequestsTest::everyCodeReachesTheManagerAsItsDialogWroteIt_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("theme");
    for (int theme : {int(THEME_GREEN), int(THEME_ORANGE)})
        for (size_t i = 0; i < code_Cases().size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("code %1 %2").arg(int(code_Cases()[i].code)).arg(theme ? "orange" : "green")))
                << int(i) << theme;
}

void PagesRequestsTest::everyCodeReachesTheManagerAsItsDialogWroteIt()
{
    QFETCH(int, index);
    QFETCH(int, theme);
    const CodeCase& c = code_Cases()[size_t(index)];
    QTemporaryDir medium;
    QDir(medium.path()).mkpath(QStringLiteral("fw"));
    const QString image = medium.path() + QStringLiteral("/fw/image.LOD");
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("image");
    file.close();

    const auto drive = capable(c.drive);
    seed_Drives({drive, fixture(SampleDrive::SataHdd)});
    PageHost host(c.page, ThemeType(theme));
    select_Only({drive.first});
    RequestRecorder recorder;
    ModalDriver driver;
    const QString prefix = theme == THEME_GREEN ? QStringLiteral("G") : QStringLiteral("O");
    driver.plan(c.answer(image));
    const MenuSeen menu = click_For(host, c.button, c.viaMenu, c.code);
    CHECK_MODALS(driver);
    if (c.viaMenu)
        QVERIFY(std::find(menu.codes.begin(), menu.codes.end(), int(c.code)) != menu.codes.end());

    QCOMPARE(recorder.requests().size(), size_t(1));
    const OpManagerRequest& request = recorder.requests().front();
    QCOMPARE(int(request.kind), int(OpManagerRequest::START));
    QCOMPARE(int(request.code), int(c.code));
    QCOMPARE(request.drives, std::vector<std::string>{drive.first});
    c.check(request, *host.page(), drive.second);
    // The dialog of the code, in the page's theme.
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(driver.seen().front().objectName, prefix + QString::fromLatin1(c.dialog));
    QCOMPARE(UIModel::getSelectCount(), 0);
    QVERIFY(!core_->work().trace().contains(PSID32.toLatin1()));
}

void PagesRequestsTest::aRefusedDriveStartsNothingOnAnyDrive_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("refused"); // SampleDrive
    QTest::addColumn<int>("reason");
    QTest::newRow("simple overwrite, boot drive")
        << int(OP_SIMPLE_OVERWRITE) << int(SampleDrive::Boot) << int(FAILURE_BOOT_DRIVE);
    QTest::newRow("short self test, busy drive")
        << int(OP_SHORT_SELF_TEST) << int(SampleDrive::Busy) << int(FAILURE_ALREADY_IN_PROGRESS);
}

void PagesRequestsTest::aRefusedDriveStartsNothingOnAnyDrive()
{
    QFETCH(int, code);
    QFETCH(int, refused);
    QFETCH(int, reason);
    const auto bad = fixture(SampleDrive(refused));
    const auto good = fixture(SampleDrive::SataHdd);
    seed_Drives({bad, good});
    if (SampleDrive(refused) == SampleDrive::Busy)
        set_Running(bad.first, OP_LONG_SELF_TEST);
    const bool erase = code == OP_SIMPLE_OVERWRITE;
    PageHost host(erase ? PageKind::Erase : PageKind::Health, THEME_GREEN);
    select_Only({bad.first, good.first});
    RequestRecorder recorder;
    ModalDriver driver;
    QStringList rows;
    driver.plan(ModalStep::custom([&](QWidget* window) {
                    rows = list_Rows(window);
                    window->findChild<QPushButton*>(QStringLiteral("okPB"))->click();
                }));
    click_For(host, erase ? "longPB" : "quickPB", true, OperationCode(code));
    CHECK_MODALS(driver);
    QVERIFY(recorder.requests().empty());
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(driver.seen().front().objectName, QStringLiteral("GNotificationD"));
    QCOMPARE(rows.size(), 1);
    // The row names the refused drive with its reason (the reason's text follows the drive's).
    const QString badText = QStringLiteral("Disk %1 - %2").arg(bad.second.osDriveNumber).arg(bad.second.modelNumber);
    QCOMPARE(rows.front(), NotificationDialogBase::refusal_Row(badText, reason));
    QCOMPARE(UIModel::getSelectCount(), 0);
}

void PagesRequestsTest::cancelStartsNothingAndWipesThePsid()
{
    const auto drive = capable(SampleDrive::SataSsd);
    seed_Drives({drive});
    PageHost host(PageKind::Erase, THEME_ORANGE);
    RequestRecorder recorder;
    for (OperationCode code : {OP_INSTANT_SECURE_ERASE, OP_SANITIZE_CRYPTO_ERASE})
    {
        select_Only({drive.first});
        ModalDriver driver;
        driver.plan(ModalStep::custom([code](QWidget* window) {
            if (code == OP_INSTANT_SECURE_ERASE)
                QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("psidVal")), PSID32);
            window->findChild<QPushButton*>(QStringLiteral("cancelPB"))->click();
        }));
        click_For(host, "shortPB", true, code);
        CHECK_MODALS(driver);
        QCOMPARE(UIModel::getSelectCount(), 0);
    }
    QVERIFY(recorder.requests().empty());
    const _tInstantSecureEraseParam zero{};
    QVERIFY(memcmp(&host.page()->records().instantSecureEraseParam, &zero, sizeof(zero)) == 0);
    QVERIFY(!core_->work().trace().contains(PSID32.toLatin1()));
}

void PagesRequestsTest::twoNvmeDrivesOfOneModelGiveTwoRows()
{
    // Two controllers, one model: the drive texts differ by the controllers' numbers.
    auto first = fixture(SampleDrive::NvmeSsd);
    auto second = first;
    second.first = "/dev/nvme1n1";
    second.second.osDriveNumber = first.second.osDriveNumber + 1;
    seed_Drives({first, second});
    PageHost host(PageKind::Health, THEME_GREEN);
    RequestRecorder recorder;
    // The rows the one window showed, then OK.
    const auto rows_Then_Ok = [](QStringList* rows) {
        return ModalStep::custom([rows](QWidget* window) {
            *rows = list_Rows(window);
            window->findChild<QPushButton*>(QStringLiteral("okPB"))->click();
        });
    };
    QStringList confirmed, windows;
    select_Only({first.first, second.first});
    request_Through_Menu(host, "quickPB", OP_SHORT_GENERIC_TEST, rows_Then_Ok(&confirmed), &windows);
    QCOMPARE(confirmed.size(), 2);
    QVERIFY(confirmed[0] != confirmed[1]);
    QCOMPARE(recorder.requests().size(), size_t(1));
    QCOMPARE(recorder.requests().front().drives, (std::vector<std::string>{first.first, second.first}));

    set_Running(first.first, OP_SHORT_SELF_TEST);
    set_Running(second.first, OP_SHORT_SELF_TEST);
    QStringList refused;
    select_Only({first.first, second.first});
    request_Through_Menu(host, "quickPB", OP_SHORT_GENERIC_TEST, rows_Then_Ok(&refused), &windows);
    QCOMPARE(windows, (QStringList{"GGenericD", "GNotificationD"}));
    QCOMPARE(refused.size(), 2);
    QCOMPARE(recorder.requests().size(), size_t(1));
}

GUI_TEST_MAIN(PagesRequestsTest)
#include "pages_requests_test.moc"
