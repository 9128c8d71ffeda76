// The operation pages over the real core seeded with fixture drives, with the operations manager
// recording instead of starting: every code from its button or menu entry through the support
// check and its dialog to the manager, by value; refusals that start nothing; the selection
// cleared after every request; the PSID wiped; drive rows told apart; the tile groups' geometry;
// the selection label; the strategies' enabling; the entries each menu offers; Retest; and tiles
// rebuilt under a dialog one of them opened.
#include "gui_test_main.h"
#include "modal_driver.h"
#include "pages_fixture.h"

#include "dialogs/notificationdialogbase.h"
#include "pages/nestedflow.h"
#include "pages/operationrequest.h"
#include "tiles/diskwidgetbase.h"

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
// Typed into the dialog by two tests and afterwards searched for, as Latin-1 bytes, in the trace.
// Any typed test value that must not leak should be equally distinctive, or that search could
// match unrelated text.
const QString PSID32 = QStringLiteral("AbCdEfGhIjKlMnOpQrStUvWxYz012345");

// Reads the first list widget found below the window, in row order. A window without a list gives
// an empty result, so the caller's size check fails instead of a null pointer being followed.
QStringList list_Rows(QWidget* window)
{
    QStringList rows;
    if (auto* list = window->findChild<QListWidget*>())
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
    return rows;
}

// The step runs later, when the dialog is open, so the entries are captured by value. Only the
// pointers to the field names are copied, not their characters, so pass string literals.
ModalStep type_And_Ok(std::vector<std::pair<const char*, QString>> entries)
{
    // A QVERIFY that fails in here returns from this lambda only; the test function itself goes on
    // to its CHECK_MODALS and its own checks.
    return ModalStep::custom([entries](QWidget* window) {
        for (const auto& entry : entries)
        {
            auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(entry.first));
            QVERIFY2(edit != nullptr, entry.first);
            // Key events go through the edit's validator and signals as a user's typing does,
            // which setText would partly bypass. The text is added at the cursor to whatever the
            // field already holds.
            QTest::keyClicks(edit, entry.second);
        }
        auto* ok = window->findChild<QPushButton*>(QStringLiteral("okPB"));
        // QAbstractButton::click does nothing on a disabled button, so without this check a
        // rejected entry would leave the dialog standing with no hint of the cause.
        QVERIFY(ok != nullptr && ok->isEnabled());
        ok->click();
    });
}

// The firmware dialog: Browse, the file chosen in Qt's file dialog (answered by a driver of its
// own, since this step runs inside the outer driver), then OK.
ModalStep choose_Firmware_And_Ok(const QString& image)
{
    return ModalStep::custom([image](QWidget* window) {
        {
            ModalDriver files;
            // Planned before Browse is clicked, because the click opens the file dialog and the
            // answer has to be waiting by then.
            files.plan(ModalStep::custom([image](QWidget* fileWindow) {
                auto* dialog = qobject_cast<QFileDialog*>(fileWindow);
                QVERIFY(dialog != nullptr);
                dialog->selectFile(image);
                // Qt's own file dialog reads the chosen names from this edit when it is accepted.
                // Writing the full path here makes the result independent of whether selectFile
                // has already found the file in the dialog's model.
                if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    name->setText(image);
                // QFileDialog declares accept as protected, so it is called by name through the
                // meta-object, which still reaches the override that validates the chosen file.
                QMetaObject::invokeMethod(dialog, "accept");
            }));
            window->findChild<QPushButton*>(QStringLiteral("pbBrowse"))->click();
            CHECK_MODALS(files);
        }
        auto* ok = window->findChild<QPushButton*>(QStringLiteral("okPB"));
        // The OK button being enabled shows that the dialog took over the path chosen in the
        // nested file dialog.
        QVERIFY(ok->isEnabled());
        ok->click();
    });
}

// One row for each operation: where it is started, how its dialog is answered and what the
// recorded request must hold. The test reads the rows by index, since the function members make
// the type awkward as a QTest data column.
struct CodeCase
{
    OperationCode code;
    PageKind page;
    const char* button; // a direct button, or the menu button whose menu holds the code
    bool viaMenu;
    SampleDrive drive;
    const char* dialog; // without its theme letter
    // A function and not a ready step, because the image's path is known only after the test has
    // created its temporary directory.
    std::function<ModalStep(const QString& image)> answer;
    // What the request must carry beside its code and drive.
    std::function<void(const OpManagerRequest&, const OperationWidgetBase&, const DeviceInformation&)> check;
};

// Ignores the image path; the parameter is there so that the function fits CodeCase::answer.
ModalStep press_Ok(const QString&)
{
    return ModalStep::press(QStringLiteral("okPB"));
}

// For operations where this table expects nothing beyond the code and the drive, which the test
// compares for every row anyway.
void no_Record(const OpManagerRequest&, const OperationWidgetBase&, const DeviceInformation&) {}

// Both the data function and the test index this one vector, so an index made by the first means
// the same case in the second.
const std::vector<CodeCase>& code_Cases()
{
    // Built on the first call and kept until the program ends, which lets the test hold a
    // reference to a row. Rows that share a menu are spread over its two buttons, for example
    // shortPB for the crypto erase and shortDown for the instant secure erase, so that both ways
    // into the menu are exercised.
    static const std::vector<CodeCase> cases = {
        {OP_FIRMWARE_UPDATE, PageKind::Advanced, "firmwarePB", false, SampleDrive::SataSsd, "FirmwareDownloadD",
         [](const QString& image) { return choose_Firmware_And_Ok(image); },
         [](const OpManagerRequest& request, const OperationWidgetBase&, const DeviceInformation&) {
             // Only the end of the path is compared, since the temporary directory in front of it
             // differs on each run.
             QVERIFY(request.firmwareDownloadParam.filePath.endsWith(QStringLiteral("image.LOD")));
         }},
        {OP_FIX_ALL_SHORT, PageKind::Health, "fixDown", true, SampleDrive::SataSsd, "FixD", press_Ok, no_Record},
        {OP_FIX_ALL_LONG, PageKind::Health, "fixPB", true, SampleDrive::SataSsd, "LongFixD", press_Ok, no_Record},
        {OP_FORMAT, PageKind::Erase, "formatPB", false, SampleDrive::SasHdd, "FormatD", press_Ok,
         [](const OpManagerRequest& request, const OperationWidgetBase& page, const DeviceInformation&) {
             // Exactly what the dialog left in the page's record.
             QVERIFY(memcmp(&request.formatParam, &page.records().formatParam, sizeof(_tFormatParam)) == 0);
             // The page's format records, unlike the PSID record, are still filled after the
             // request has gone out, so they can serve as the expected value here.
             QCOMPARE(page.records().formatSupportInfo.formatDriveType, uint32_t(SCSI_DRIVE));
         }},
        {OP_INSTANT_SECURE_ERASE, PageKind::Erase, "shortDown", true, SampleDrive::SataSsd, "InstantSecureEraseD",
         [](const QString&) { return type_And_Ok({{"psidVal", PSID32}}); },
         [](const OpManagerRequest& request, const OperationWidgetBase& page, const DeviceInformation&) {
             // The QByteArray is built up to the first zero byte, so equality also proves that a
             // terminator directly follows the 32 characters.
             QCOMPARE(QByteArray(request.instantSecureEraseParam.psid), PSID32.toLatin1());
             // By the time this check runs the request holds its own copy and the page's record
             // must be zero again. The whole structure is compared bytewise, not just the PSID
             // field.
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
             // The typed text must arrive as a number, and the dialog's other choice, restoring
             // the native capacity, must stay off.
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
             // Nothing is typed in this dialog, so pressing OK must send the value that the drive
             // itself reported.
             QCOMPARE(request.tunableParam.newMaxLBA, quint64(drive.tunableSupport.newMaxLBA));
         }},
        {OP_TWO_MINUTE_TEST, PageKind::Health, "extendedPB", true, SampleDrive::SataSsd, "TwoMinuteD", press_Ok,
         no_Record},
        {OP_WRITE_SAME_ERASE, PageKind::Erase, "longPB", true, SampleDrive::SataSsd, "WriteSameEraseD",
         [](const QString&) {
             return type_And_Ok({{"startlbaVal", QStringLiteral("1")}, {"rangelbaVal", QStringLiteral("2")}});
         },
         [](const OpManagerRequest& request, const OperationWidgetBase&, const DeviceInformation&) {
             // Start and range were typed as 1 and 2; because they differ, two swapped fields
             // would be noticed.
             QCOMPARE(request.writeSameEraseParam.startLBA, quint64(1));
             QCOMPARE(request.writeSameEraseParam.range, quint64(2));
         }},
        {OP_SANITIZE_BLOCK_ERASE, PageKind::Erase, "shortPB", true, SampleDrive::SataSsd, "SanitizeBlockEraseD",
         press_Ok, no_Record},
    };
    return cases;
}

// Clicks the button; for a menu button, the entry of `code` is chosen in the menu it opens.
MenuSeen click_For(PageHost& host, const char* button, bool viaMenu, OperationCode code)
{
    // Filled through a pointer while the menu is open. This works because the menu is answered
    // before the click below returns; a pointer to this local must not be used after that.
    MenuSeen seen;
    auto* pushButton = host.child<QPushButton>(button);
    if (pushButton == nullptr || !pushButton->isEnabled())
    {
        // QVERIFY expands to a plain return and cannot be used in a function with a result. qFail
        // marks the test as failed, and the empty result then lets the caller go on to its own
        // checks.
        QTest::qFail(qPrintable(QStringLiteral("%1 missing or disabled").arg(button)), __FILE__, __LINE__);
        return seen;
    }
    // Must come before the click: the menu blocks inside it, so an answer arranged afterwards
    // would come too late.
    if (viaMenu)
        answer_Next_Menu(&seen, code);
    QTest::mouseClick(pushButton, Qt::LeftButton);
    return seen;
}

QFrame* group(PageHost& host, const char* name)
{
    // Gives null when the page has no such frame. The layout test relies on that to prove that a
    // group without drives is left out.
    return host.page()->findChild<QFrame*>(QString::fromLatin1(name));
}
} // namespace

// The drives and the selection live in static models, so every row gets its own core from init and
// cleanup. QTest runs the _data functions before init, so they may build only plain values and
// must not touch the core or the models.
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
    void menusOfferWhatOneDriveSupports_data();
    void menusOfferWhatOneDriveSupports();
    void strategiesEnableForTheSelection_data();
    void strategiesEnableForTheSelection();
    void groupsAndTilesAreLaidOut_data();
    void groupsAndTilesAreLaidOut();
    void selectionLabelCountsOnTheCurrentTabOnly();
    void retestAsksAgainForThatDriveAlone_data();
    void retestAsksAgainForThatDriveAlone();
    void tilesRebuiltUnderTheirDialogsGoLater();
    void unknownIdsAndDrivesAreTracedAndIgnored_data();
    void unknownIdsAndDrivesAreTracedAndIgnored();
    void statusRebuildsOnlyTheCurrentTab();
    void refreshDeviceListClearsTheSelectionAndRebuilds();

  private:
    // Owns the working directory for one row. It has to exist before the core starts and to
    // outlive it, and the trace checks read through it.
    std::unique_ptr<GuiWorkDir> work_;
};

void PagesRequestsTest::init()
{
    // Replaced for each row, so that the checks that a text is or is not in the trace do not
    // depend on earlier rows.
    work_.reset(new GuiWorkDir());
    // A failure here returns before start_Core, so the core is not started in an unusable
    // directory.
    QVERIFY(work_->isValid());
    start_Core();
}

void PagesRequestsTest::cleanup()
{
    // The reverse of init: the core is stopped while its directory still exists, and only then is
    // the directory released.
    stop_Core();
    work_.reset();
}

void PagesRequestsTest::everyCodeReachesTheManagerAsItsDialogWroteIt_data()
{
    // The position in code_Cases(), not the operation code.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("theme");
    // With 18 cases and two themes this makes 36 rows. The row names treat the theme with value
    // zero as the green one.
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
    // Has to live until the end of the function, because its destructor deletes the directory with
    // the image. The image is written for every row, although only the firmware case opens it.
    QTemporaryDir medium;
    // QFile does not create missing folders, so the subfolder has to be there before the file is
    // opened for writing.
    QDir(medium.path()).mkpath(QStringLiteral("fw"));
    const QString image = medium.path() + QStringLiteral("/fw/image.LOD");
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("image");
    // Closing writes the buffered bytes out, so a dialog that opens the file finds its full
    // content.
    file.close();

    // The plain SATA SSD fixture offers just the block erase in its short-erase menu, as the menu
    // test below shows. The rows for the crypto erase and the instant secure erase therefore need
    // the capable variant.
    const auto drive = capable(c.drive);
    // The second drive stays unselected. Without it, the later comparison of the request's drives
    // could not tell "the selected drive" from "every drive".
    seed_Drives({drive, fixture(SampleDrive::SataHdd)});
    PageHost host(c.page, ThemeType(theme));
    select_Only({drive.first});
    // Has to exist before anything is clicked, since it is what makes the manager record requests
    // instead of starting them.
    RequestRecorder recorder;
    ModalDriver driver;
    const QString prefix = theme == THEME_GREEN ? QStringLiteral("G") : QStringLiteral("O");
    // The answer is planned before the click because the menu and the dialog both run inside it;
    // when click_For returns, the whole request is over.
    driver.plan(c.answer(image));
    const MenuSeen menu = click_For(host, c.button, c.viaMenu, c.code);
    CHECK_MODALS(driver);
    // Choosing the entry is not enough for a menu case: the code must also be among the entries
    // that the menu listed.
    if (c.viaMenu)
        QVERIFY(std::find(menu.codes.begin(), menu.codes.end(), int(c.code)) != menu.codes.end());

    // Comes before front(): on a mismatch QCOMPARE leaves the function, so an empty vector is not
    // read.
    QCOMPARE(recorder.requests().size(), size_t(1));
    const OpManagerRequest& request = recorder.requests().front();
    QCOMPARE(int(request.kind), int(OpManagerRequest::START));
    QCOMPARE(int(request.code), int(c.code));
    QCOMPARE(request.drives, std::vector<std::string>{drive.first});
    // A check that fails inside the case's lambda marks the test failed but returns only from the
    // lambda, so the lines below still run.
    c.check(request, *host.page(), drive.second);
    // The dialog of the code, in the page's theme.
    QCOMPARE(driver.seen().size(), 1);
    // For OP_FORMAT in the green theme this is "G" + "FormatD" = "GFormatD". Together with the
    // count above it proves that no notice or second question was shown.
    QCOMPARE(driver.seen().front().objectName, prefix + QString::fromLatin1(c.dialog));
    // The request took its drives by value before the selection was cleared, which is why both can
    // be checked after the event.
    QCOMPARE(UIModel::getSelectCount(), 0);
    // Checked for every operation, not just the one that asks for the PSID.
    QVERIFY(!work_->trace().contains(PSID32.toLatin1()));
}

void PagesRequestsTest::aRefusedDriveStartsNothingOnAnyDrive_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("refused"); // SampleDrive
    QTest::addColumn<int>("reason");
    // The two rows cover both kinds of refusal: one follows from what the drive is, the other from
    // what it is doing at the moment.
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
    // The second drive would be accepted on its own. Selecting it as well shows that one refusal
    // stops the request for the whole selection.
    seed_Drives({bad, good});
    // The busy fixture becomes busy only through a running operation, and that can be set only
    // once the core knows the drive.
    if (SampleDrive(refused) == SampleDrive::Busy)
        set_Running(bad.first, OP_LONG_SELF_TEST);
    const bool erase = code == OP_SIMPLE_OVERWRITE;
    PageHost host(erase ? PageKind::Erase : PageKind::Health, THEME_GREEN);
    select_Only({bad.first, good.first});
    RequestRecorder recorder;
    ModalDriver driver;
    // Declared outside the step because the window is gone when the test compares the rows.
    // Capturing by reference is fine here, since the step has finished when click_For returns.
    QStringList rows;
    driver.plan(ModalStep::custom([&](QWidget* window) {
                    rows = list_Rows(window);
                    window->findChild<QPushButton*>(QStringLiteral("okPB"))->click();
                }));
    // With two drives selected the buttons are enabled and the menu has its entry, so the refusal
    // must come from the support check made when the request is put together.
    click_For(host, erase ? "longPB" : "quickPB", true, OperationCode(code));
    CHECK_MODALS(driver);
    QVERIFY(recorder.requests().empty());
    // One window, and it is the notice: the operation's own dialog must not be shown for a
    // selection that is refused.
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(driver.seen().front().objectName, QStringLiteral("GNotificationD"));
    // Two drives were selected but only the refused one is listed; the good drive must not appear
    // as if it had a problem too.
    QCOMPARE(rows.size(), 1);
    // The row names the refused drive with its reason (the reason's text follows the drive's).
    const QString badText = QStringLiteral("Disk %1 - %2").arg(bad.second.osDriveNumber).arg(bad.second.modelNumber);
    QCOMPARE(rows.front(), NotificationDialogBase::refusal_Row(badText, reason));
    // A refusal ends the request as much as a start does, so the selection is cleared here as
    // well.
    QCOMPARE(UIModel::getSelectCount(), 0);
}

void PagesRequestsTest::cancelStartsNothingAndWipesThePsid()
{
    const auto drive = capable(SampleDrive::SataSsd);
    seed_Drives({drive});
    PageHost host(PageKind::Erase, THEME_ORANGE);
    RequestRecorder recorder;
    // The same page and recorder serve both rounds. The first leaves a PSID typed but not
    // confirmed; the second cancels a dialog without any input.
    for (OperationCode code : {OP_INSTANT_SECURE_ERASE, OP_SANITIZE_CRYPTO_ERASE})
    {
        // Needed in each round, because the cancel before it has cleared the selection and the
        // buttons are disabled when nothing is selected.
        select_Only({drive.first});
        ModalDriver driver;
        driver.plan(ModalStep::custom([code](QWidget* window) {
            // Typing before the cancel gives the page something to wipe; without it the zero check
            // at the end would pass trivially.
            if (code == OP_INSTANT_SECURE_ERASE)
                QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("psidVal")), PSID32);
            window->findChild<QPushButton*>(QStringLiteral("cancelPB"))->click();
        }));
        click_For(host, "shortPB", true, code);
        CHECK_MODALS(driver);
        QCOMPARE(UIModel::getSelectCount(), 0);
    }
    // Looks at both rounds together, so a request started by either cancel is caught.
    QVERIFY(recorder.requests().empty());
    const _tInstantSecureEraseParam zero{};
    QVERIFY(memcmp(&host.page()->records().instantSecureEraseParam, &zero, sizeof(zero)) == 0);
    QVERIFY(!work_->trace().contains(PSID32.toLatin1()));
}

void PagesRequestsTest::twoNvmeDrivesOfOneModelGiveTwoRows()
{
    // Two controllers, one model: the drive texts differ by the controllers' numbers.
    auto first = fixture(SampleDrive::NvmeSsd);
    // A full copy, model text included. Only the path and the drive number are changed below, so
    // any difference between the two rows must come from the number.
    auto second = first;
    second.first = "/dev/nvme1n1";
    second.second.osDriveNumber = first.second.osDriveNumber + 1;
    seed_Drives({first, second});
    PageHost host(PageKind::Health, THEME_GREEN);
    RequestRecorder recorder;
    // The rows the one window showed, then OK.
    const auto rows_Then_Ok = [](QStringList* rows) {
        // The pointer is captured by value, so the list it points to has to live until the request
        // is over.
        return ModalStep::custom([rows](QWidget* window) {
            *rows = list_Rows(window);
            window->findChild<QPushButton*>(QStringLiteral("okPB"))->click();
        });
    };
    // The names in windows pile up over both requests, while the rows of each request go into a
    // list of their own.
    QStringList confirmed, windows;
    select_Only({first.first, second.first});
    request_Through_Menu(host, "quickPB", OP_SHORT_GENERIC_TEST, rows_Then_Ok(&confirmed), &windows);
    QCOMPARE(confirmed.size(), 2);
    // Equal rows would leave the user unable to tell which of the two drives is meant.
    QVERIFY(confirmed[0] != confirmed[1]);
    QCOMPARE(recorder.requests().size(), size_t(1));
    // Both drives travel in a single request, not in one request each.
    QCOMPARE(recorder.requests().front().drives, (std::vector<std::string>{first.first, second.first}));

    // From here both drives are busy, so the same request as above must now end in the notice.
    set_Running(first.first, OP_SHORT_SELF_TEST);
    set_Running(second.first, OP_SHORT_SELF_TEST);
    QStringList refused;
    select_Only({first.first, second.first});
    request_Through_Menu(host, "quickPB", OP_SHORT_GENERIC_TEST, rows_Then_Ok(&refused), &windows);
    // One name from each request: the confirmation of the first and the notice of the second. The
    // second request did not show its confirmation.
    QCOMPARE(windows, (QStringList{"GGenericD", "GNotificationD"}));
    QCOMPARE(refused.size(), 2);
    // Still the one request from the first round; the refused one added nothing.
    QCOMPARE(recorder.requests().size(), size_t(1));
}

void PagesRequestsTest::menusOfferWhatOneDriveSupports_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("button");
    // The drives in this column are both seeded and selected, so it decides whether the menu is
    // built for one drive or for several.
    QTest::addColumn<QVector<int>>("drives"); // SampleDrive, all selected
    QTest::addColumn<QVector<int>>("codes");
    // In the page's coordinates; the test maps it to the screen before comparing.
    QTest::addColumn<QPoint>("position");
    const int health = int(PageKind::Health), erase = int(PageKind::Erase);
    const int ssd = int(SampleDrive::SataSsd), nvme = int(SampleDrive::NvmeSsd), boot = int(SampleDrive::Boot),
              hdd = int(SampleDrive::SataHdd);
    QTest::newRow("quick tests, SATA SSD") << health << "quickPB" << QVector<int>{ssd}
                                           << QVector<int>{OP_SHORT_SELF_TEST, OP_SHORT_GENERIC_TEST} << QPoint(10, 35);
    // The arrow opens the same menu at the same point as the main button, so the expectation is
    // identical to the row above.
    QTest::newRow("quick tests arrow, SATA SSD") << health << "quickDown" << QVector<int>{ssd}
                                                 << QVector<int>{OP_SHORT_SELF_TEST, OP_SHORT_GENERIC_TEST}
                                                 << QPoint(10, 35);
    QTest::newRow("extended tests, SATA SSD")
        << health << "extendedDown" << QVector<int>{ssd}
        << QVector<int>{OP_LONG_SELF_TEST, OP_LONG_GENERIC_TEST, OP_TWO_MINUTE_TEST} << QPoint(175, 35);
    QTest::newRow("fix all, SATA SSD") << health << "fixPB" << QVector<int>{ssd}
                                       << QVector<int>{OP_FIX_ALL_LONG, OP_FIX_ALL_SHORT} << QPoint(385, 35);
    // The plain fixture, not the capable one, so that entries the drive lacks have to be missing.
    QTest::newRow("short erase, SATA SSD: block erase only")
        << erase << "shortPB" << QVector<int>{ssd} << QVector<int>{OP_SANITIZE_BLOCK_ERASE} << QPoint(170, 35);
    QTest::newRow("short erase, NVMe: crypto and block")
        << erase << "shortDown" << QVector<int>{nvme}
        << QVector<int>{OP_SANITIZE_CRYPTO_ERASE, OP_SANITIZE_BLOCK_ERASE} << QPoint(170, 35);
    QTest::newRow("long erase, SATA HDD")
        << erase << "longDown" << QVector<int>{hdd}
        << QVector<int>{OP_SANITIZE_OVERWRITE, OP_SIMPLE_OVERWRITE, OP_WRITE_SAME_ERASE} << QPoint(340, 35);
    // With more than one drive selected the menu is not narrowed to what they support; the boot
    // drive, whose erase buttons are disabled when it is selected alone, takes nothing away.
    // Support is then judged drive by drive when the request is made.
    QTest::newRow("long erase, two drives: every entry")
        << erase << "longPB" << QVector<int>{nvme, boot}
        << QVector<int>{OP_SANITIZE_OVERWRITE, OP_SIMPLE_OVERWRITE, OP_WRITE_SAME_ERASE} << QPoint(340, 35);
}

void PagesRequestsTest::menusOfferWhatOneDriveSupports()
{
    QFETCH(int, page);
    QFETCH(QString, button);
    QFETCH(QVector<int>, drives);
    QFETCH(QVector<int>, codes);
    QFETCH(QPoint, position);
    std::vector<std::pair<std::string, DeviceInformation>> seeded;
    std::vector<std::string> names;
    for (int kind : drives)
    {
        seeded.push_back(fixture(SampleDrive(kind)));
        names.push_back(seeded.back().first);
    }
    seed_Drives(seeded);
    PageHost host(PageKind(page), THEME_ORANGE);
    select_Only(names);
    RequestRecorder recorder;
    // OP_NONE picks no entry, so the menu is only looked at; the last check confirms that nothing
    // was requested.
    const MenuSeen seen = click_For(host, qPrintable(button), true, OP_NONE);
    // Compares the order as well as the set, so moving an entry within a menu needs a change in
    // the data above.
    QCOMPARE(QVector<int>(seen.codes.begin(), seen.codes.end()), codes);
    // The colour belongs to the orange theme in which this page was created.
    QCOMPARE(seen.styleSheet, QStringLiteral("background-color: rgb(151, 41, 4);font-size: 12pt; color: white;"));
    QCOMPARE(seen.position, host.page()->mapToGlobal(position));
    QVERIFY(recorder.requests().empty());
}

void PagesRequestsTest::strategiesEnableForTheSelection_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QVector<int>>("selected"); // SampleDrive; Busy runs a long self-test
    QTest::addColumn<QStringList>("enabled");
    const QStringList health{"quickPB", "extendedPB", "fixPB", "quickDown", "extendedDown", "fixDown"};
    const QStringList advanced{"setmaxlbaPB", "tunablePB", "spinPB", "firmwarePB"};
    const QStringList erase{"formatPB", "shortPB", "longPB", "shortDown", "longDown"};
    const int h = int(PageKind::Health), a = int(PageKind::Advanced), e = int(PageKind::Erase);
    const int busy = int(SampleDrive::Busy), boot = int(SampleDrive::Boot), hdd = int(SampleDrive::SataHdd),
              sas = int(SampleDrive::SasHdd), nvme = int(SampleDrive::NvmeSsd);
    // Three rules hold on each page: nothing selected disables everything, several drives enable
    // everything, and a single busy drive disables everything. The rows after the loop cover
    // single idle drives, where the drive's own abilities decide.
    for (int page : {h, a, e})
    {
        const QStringList all = page == h ? health : page == a ? advanced : erase;
        const QString name = page == h ? "health" : page == a ? "advanced" : "erase";
        QTest::newRow(qPrintable(name + ", none selected")) << page << QVector<int>{} << QStringList{};
        // The busy drive does not disable the buttons here. It is refused later, at the request,
        // as the refusal test above shows.
        QTest::newRow(qPrintable(name + ", two selected, one busy")) << page << QVector<int>{busy, hdd} << all;
        QTest::newRow(qPrintable(name + ", the busy drive alone")) << page << QVector<int>{busy} << QStringList{};
    }
    // Being the boot drive limits the erase and advanced pages but not the tests, so every Health
    // button stays enabled.
    QTest::newRow("health, boot drive") << h << QVector<int>{boot} << health;
    QTest::newRow("erase, boot drive") << e << QVector<int>{boot} << QStringList{};
    QTest::newRow("advanced, boot drive") << a << QVector<int>{boot} << QStringList{"spinPB", "firmwarePB"};
    // Only the long-erase pair is left: this drive has neither the format nor a short erase.
    QTest::newRow("erase, SATA HDD") << e << QVector<int>{hdd} << QStringList{"longPB", "longDown"};
    // A simple overwrite needs no capability of the drive's.
    QTest::newRow("erase, SAS HDD") << e << QVector<int>{sas} << QStringList{"formatPB", "longPB", "longDown"};
    QTest::newRow("erase, NVMe") << e << QVector<int>{nvme}
                                 << QStringList{"formatPB", "shortPB", "shortDown", "longPB", "longDown"};
    QTest::newRow("advanced, NVMe") << a << QVector<int>{nvme} << QStringList{"spinPB", "firmwarePB"};
}

void PagesRequestsTest::strategiesEnableForTheSelection()
{
    QFETCH(int, page);
    QFETCH(QVector<int>, selected);
    QFETCH(QStringList, enabled);
    // The SSD is seeded in every row but not selected by the test, so a button enabled because of
    // a merely present drive would show up.
    std::vector<std::pair<std::string, DeviceInformation>> seeded{fixture(SampleDrive::SataSsd)};
    std::vector<std::string> names;
    for (int kind : selected)
    {
        seeded.push_back(fixture(SampleDrive(kind)));
        names.push_back(seeded.back().first);
    }
    seed_Drives(seeded);
    // Set after the seeding, because the drive has to be known, and before the page is built.
    if (selected.contains(int(SampleDrive::Busy)))
        set_Running(sample_Drive_Path(SampleDrive::Busy), OP_LONG_SELF_TEST);
    PageHost host(PageKind(page), THEME_GREEN);
    select_Only(names);
    // The page's own operation buttons, not the tiles' in the scroll area.
    QWidget* tiles = host.page()->findChild<QScrollArea*>()->widget();
    QStringList on;
    // The refresh button does not depend on the selection, so it is left out here and checked by
    // itself at the end. The tiles' buttons are skipped because they follow their own drive.
    for (QPushButton* button : host.page()->findChildren<QPushButton*>())
        if (button->objectName() != QLatin1String("refreshPB") && button->isEnabled() && !tiles->isAncestorOf(button))
            on << button->objectName();
    // findChildren returns the buttons in the order of the widget tree, not of the expected lists,
    // so both sides are sorted before they are compared.
    on.sort();
    enabled.sort();
    QCOMPARE(on, enabled);
    QVERIFY(host.child<QPushButton>("refreshPB")->isEnabled());
}

void PagesRequestsTest::groupsAndTilesAreLaidOut_data()
{
    QTest::addColumn<QVector<int>>("drives");
    QTest::addColumn<bool>("historyOnSas");
    QTest::addColumn<QRect>("ssdFrame"); // null: none
    QTest::addColumn<QRect>("hddFrame");
    QTest::addColumn<int>("minimumHeight");
    const int ssd = int(SampleDrive::SataSsd), hdd = int(SampleDrive::SataHdd), sas = int(SampleDrive::SasHdd);
    // Null rectangles stand for absent frames, and with no group the container needs no height at
    // all.
    QTest::newRow("no drive") << QVector<int>{} << false << QRect() << QRect() << 0;
    // A frame is a 35 title strip plus its tiles: 35 + 130 = 165 for the SSD and 35 + 130 + 175 =
    // 340 for the HDDs. Each frame is followed by a gap of 10, so the second starts at 165 + 10 =
    // 175 and the minimum height is 175 + 340 + 10 = 525.
    QTest::newRow("one SSD; HDDs of 130 and 175")
        << QVector<int>{ssd, hdd, sas} << true << QRect(0, 0, 1020, 165) << QRect(0, 175, 1020, 340) << 525;
    // Without history both tiles are 130 high: 35 + 130 + 130 = 295, and with the gap 305. The HDD
    // frame moves up to y 0 when there is no SSD group.
    QTest::newRow("HDDs only") << QVector<int>{hdd, sas} << false << QRect() << QRect(0, 0, 1020, 295) << 305;
    QTest::newRow("SSD only") << QVector<int>{ssd} << false << QRect(0, 0, 1020, 165) << QRect() << 175;
}

void PagesRequestsTest::groupsAndTilesAreLaidOut()
{
    QFETCH(QVector<int>, drives);
    QFETCH(bool, historyOnSas);
    QFETCH(QRect, ssdFrame);
    QFETCH(QRect, hddFrame);
    QFETCH(int, minimumHeight);
    std::vector<std::pair<std::string, DeviceInformation>> seeded;
    for (int kind : drives)
        seeded.push_back(fixture(SampleDrive(kind)));
    seed_Drives(seeded);
    // A finished operation makes the SAS tile taller, 175 instead of 130, so the stacking is
    // tested with unequal heights.
    if (historyOnSas)
        set_History(sample_Drive_Path(SampleDrive::SasHdd), OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    // The two pages fill their groups with different tile classes, yet the same rectangles must
    // come out.
    for (PageKind kind : {PageKind::Health, PageKind::Erase})
    {
        PageHost host(kind, THEME_GREEN);
        QWidget* container = host.page()->findChild<QScrollArea*>(QStringLiteral("scrollArea"))->widget();
        QVERIFY(container != nullptr);
        QCOMPARE(container->minimumSize(), QSize(960, minimumHeight));
        QCOMPARE(container->styleSheet(), QStringLiteral("background: rgb(0, 0, 0);\n border: none;\n"));
        for (const auto& expected : {std::make_pair("ssdF", ssdFrame), std::make_pair("hddF", hddFrame)})
        {
            QFrame* frame = group(host, expected.first);
            // Compares presence with expectation in both directions: a missing frame fails, and so
            // does a frame for an empty group.
            QCOMPARE(frame != nullptr, !expected.second.isNull());
            if (frame == nullptr)
                continue;
            QCOMPARE(frame->geometry(), expected.second);
            QCOMPARE(frame->styleSheet(), QStringLiteral("border: 1px solid rgb( 70, 70, 70);\nborder-radius: 4px;\n"));
            // Derives the label's name from the frame's: "ssdF" becomes "ssdTitleL" and "hddF"
            // becomes "hddTitleL".
            auto* title = frame->findChild<QLabel*>(QString(expected.first).replace("F", "TitleL"));
            QVERIFY(title != nullptr);
            QCOMPARE(title->geometry(), QRect(10, 5, 500, 30));
            QCOMPARE(title->text(), QString(expected.first).startsWith("ssd") ? QStringLiteral("SSD") : QStringLiteral("HDD"));
            // The tiles follow each other from y 35, in name order.
            int y = 35;
            for (DiskWidgetBase* tile : frame->findChildren<DiskWidgetBase*>(QString(), Qt::FindDirectChildrenOnly))
            {
                // Each tile starts where the one before it ended. The height is the tile's own, so
                // the fixed numbers in the data are tested only through the sum below.
                QCOMPARE(tile->geometry(), QRect(10, y, 960, tile->getHeight()));
                QCOMPARE(tile->styleSheet(), QStringLiteral("border: none;\n"));
                y += tile->getHeight();
            }
            // After the last tile y must be at the frame's bottom edge, for example 35 + 130 + 175
            // = 340; a missing tile would show here.
            QCOMPARE(y, expected.second.height());
        }
        // One tile for each drive over both groups together, counted in the page's own map.
        QCOMPARE(int(host.page()->tiles().size()), drives.size());
        // The Health page shows Health tiles, the Erase page Advance tiles.
        for (const auto& tile : host.page()->tiles())
            QCOMPARE(QByteArray(tile.second->metaObject()->className()).contains("Health"), kind == PageKind::Health);
    }
}

void PagesRequestsTest::selectionLabelCountsOnTheCurrentTabOnly()
{
    const auto a = fixture(SampleDrive::SataSsd), b = fixture(SampleDrive::SataHdd);
    seed_Drives({a, b});
    PageHost host(PageKind::Advanced, THEME_GREEN);
    auto* label = host.child<QLabel>("selectedL");
    QCOMPARE(label->text(), QStringLiteral("Select drives to run tests"));
    UIModel::setSelectedDrive(a.first, true);
    QCOMPARE(label->text(), QStringLiteral("1 drive(s) selected"));
    UIModel::setSelectedDrive(b.first, true);
    QCOMPARE(label->text(), QStringLiteral("2 drive(s) selected"));
    // The Advanced page is at index 1, so this hides it before the selection changes.
    host.tabs().setCurrentIndex(0);
    UIModel::setSelectedDrive(b.first, false);
    // The model already counts one drive, but a page that is not showing leaves its label as it
    // was.
    QCOMPARE(label->text(), QStringLiteral("2 drive(s) selected"));
    // Coming back rebuilds the tiles and the label from the models.
    host.tabs().setCurrentIndex(1);
    QCOMPARE(label->text(), QStringLiteral("1 drive(s) selected"));
    UIModel::setClearSelection();
    QCOMPARE(label->text(), QStringLiteral("Select drives to run tests"));
}

void PagesRequestsTest::retestAsksAgainForThatDriveAlone_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("drive"); // SampleDrive
    // The word "confirm" is not an object name: it accepts any window whose name starts with the
    // orange theme's letter.
    QTest::addColumn<QString>("dialog"); // empty: none
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("kind"); // -1: nothing reaches the manager
    const int ssd = int(SampleDrive::SataSsd), boot = int(SampleDrive::Boot), busy = int(SampleDrive::Busy);
    // Operations that need no new input are recorded as RETEST. Those whose own dialog is shown
    // again are recorded as START, because the dialog supplies fresh parameters.
    const int retest = int(OpManagerRequest::RETEST), start = int(OpManagerRequest::START);
    QTest::newRow("short self test: no dialog") << int(OP_SHORT_SELF_TEST) << ssd << QString() << true << retest;
    QTest::newRow("spin down: no dialog") << int(OP_SPIN_DOWN) << ssd << QString() << true << retest;
    // Six erasing or repairing operations, each confirmed once and cancelled once, which makes
    // twelve rows; a cancel must send nothing.
    for (OperationCode code : {OP_FIX_ALL_SHORT, OP_FIX_ALL_LONG, OP_SANITIZE_CRYPTO_ERASE, OP_SANITIZE_OVERWRITE,
                               OP_SIMPLE_OVERWRITE, OP_SANITIZE_BLOCK_ERASE})
    {
        QTest::newRow(qPrintable(QStringLiteral("code %1 confirmed").arg(int(code))))
            << int(code) << ssd << QStringLiteral("confirm") << true << retest;
        QTest::newRow(qPrintable(QStringLiteral("code %1 cancelled").arg(int(code))))
            << int(code) << ssd << QStringLiteral("confirm") << false << -1;
    }
    QTest::newRow("set max LBA: its dialog again") << int(OP_SET_MAX_LBA) << ssd << QStringLiteral("OSetMaxLBAD")
                                                   << true << start;
    QTest::newRow("write same: its dialog again") << int(OP_WRITE_SAME_ERASE) << ssd
                                                  << QStringLiteral("OWriteSameEraseD") << true << start;
    QTest::newRow("tunable: its dialog again") << int(OP_TUNABLE_CAPACITY) << ssd << QStringLiteral("OTunableD")
                                               << true << start;
    QTest::newRow("format: its dialog again") << int(OP_FORMAT) << int(SampleDrive::SasHdd)
                                              << QStringLiteral("OFormatD") << true << start;
    // No window opens and nothing is sent. The PSID it would need is not kept after a request.
    QTest::newRow("instant secure erase: refused") << int(OP_INSTANT_SECURE_ERASE) << ssd << QString() << true << -1;
    QTest::newRow("overwrite on the boot drive: the notice")
        << int(OP_SIMPLE_OVERWRITE) << boot << QStringLiteral("ONotificationD") << true << -1;
    QTest::newRow("self test on a busy drive: the notice")
        << int(OP_SHORT_SELF_TEST) << busy << QStringLiteral("ONotificationD") << true << -1;
}

void PagesRequestsTest::retestAsksAgainForThatDriveAlone()
{
    QFETCH(int, code);
    QFETCH(int, drive);
    QFETCH(QString, dialog);
    QFETCH(bool, ok);
    QFETCH(int, kind);
    const auto target = capable(SampleDrive(drive));
    const auto other = fixture(SampleDrive::SataHdd);
    const auto third = fixture(SampleDrive::NvmeSsd);
    // Three drives, so that the retested one can be told apart from the two that the user has
    // selected.
    seed_Drives({target, other, third});
    if (SampleDrive(drive) == SampleDrive::Busy)
        set_Running(target.first, OP_LONG_SELF_TEST);
    PageHost host(PageKind::Erase, THEME_ORANGE);
    // The user's selection of other tiles.
    select_Only({other.first, third.first});
    RequestRecorder recorder;
    ModalDriver driver;
    if (!dialog.isEmpty())
    {
        // The plain answer does for dialogs that need no input. The two below replace it, since
        // their fields have to be filled in first.
        ModalStep step = ModalStep::press(ok ? QStringLiteral("okPB") : QStringLiteral("cancelPB"));
        if (code == OP_SET_MAX_LBA)
            step = type_And_Ok({{"newMaxLBAVal", QStringLiteral("1000")}});
        else if (code == OP_WRITE_SAME_ERASE)
            step = type_And_Ok({{"startlbaVal", QStringLiteral("1")}, {"rangelbaVal", QStringLiteral("2")}});
        driver.plan(step);
    }
    // Called directly with the drive's path, so neither a button nor the selection takes part.
    OperationRequest::retest(target.first, OperationCode(code), THEME_ORANGE, host.page());
    CHECK_MODALS(driver);
    QCOMPARE(driver.seen().size(), dialog.isEmpty() ? 0 : 1);
    if (!dialog.isEmpty() && driver.seen().size() == 1)
    {
        const QString shown = driver.seen().front().objectName;
        QVERIFY2(dialog == QLatin1String("confirm") ? shown.startsWith('O') : shown == dialog, qPrintable(shown));
    }
    std::vector<std::string> expected{other.first, third.first};
    // Sorted to match the order in which selected_Drives returns the paths.
    std::sort(expected.begin(), expected.end());
    // Unlike a request made from the page, a retest leaves the user's selection alone, whether it
    // was started, cancelled or refused.
    QCOMPARE(selected_Drives(), expected);
    if (kind < 0)
    {
        QVERIFY(recorder.requests().empty());
        return;
    }
    QCOMPARE(recorder.requests().size(), size_t(1));
    const OpManagerRequest& request = recorder.requests().front();
    QCOMPARE(int(request.kind), kind);
    QCOMPARE(int(request.code), code);
    // The retested drive alone, although two other drives are selected.
    QCOMPARE(request.drives, std::vector<std::string>{target.first});
    if (code == OP_SET_MAX_LBA)
        QCOMPARE(request.setMaxLBAParam.newMaxLBA, quint64(1000));
    if (code == OP_WRITE_SAME_ERASE)
        QCOMPARE(request.writeSameEraseParam.range, quint64(2));
}

void PagesRequestsTest::tilesRebuiltUnderTheirDialogsGoLater()
{
    const auto drive = fixture(SampleDrive::SataHdd);
    seed_Drives({drive, fixture(SampleDrive::SataSsd)});
    // Gives the tile a finished operation before the page is built.
    set_History(drive.first, OP_SIMPLE_OVERWRITE, OP_STATUS_PASSED);
    PageHost host(PageKind::Health, THEME_GREEN);
    RequestRecorder recorder;

    // The Drive Details dialog, opened from the tile's own button.
    QPointer<DiskWidgetBase> tile = host.page()->tiles().at(drive.first).data();
    // Set inside the step and verified after it. A QVERIFY within the step would return before the
    // dialog is closed.
    bool aliveUnderDialog = false;
    {
        ModalDriver driver;
        driver.plan(ModalStep::custom([&](QWidget* window) {
            // The new status makes the page rebuild its tiles while the dialog, opened from the
            // old tile's click handler, is still running.
            set_History(drive.first, OP_SHORT_SELF_TEST, OP_STATUS_FAILED);
            QCoreApplication::processEvents();
            // Both halves matter: the page must already show a new tile, and the old one must
            // still exist because its code is on the call stack beneath the dialog.
            aliveUnderDialog = !tile.isNull() && host.page()->tiles().at(drive.first).data() != tile.data();
            qobject_cast<QDialog*>(window)->accept();
        }));
        QTest::mouseClick(tile->findChild<QPushButton*>(QStringLiteral("detailDiskPB")), Qt::LeftButton);
        CHECK_MODALS(driver);
    }
    QVERIFY(aliveUnderDialog);
    // Once the dialog is closed nothing uses the old tile, so it must be gone after the events are
    // processed; otherwise each rebuild under a dialog would leak one.
    QVERIFY(is_Deleted_After_Events(tile));

    // The Retest confirmation, a child of the tile, while the tile is rebuilt under it.
    tile = host.page()->tiles().at(drive.first).data();
    aliveUnderDialog = false;
    {
        ModalDriver driver;
        driver.plan(ModalStep::custom([&](QWidget* window) {
            set_History(drive.first, OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
            QCoreApplication::processEvents();
            // The old tile is the parent of this dialog, and deleting it now would destroy the
            // dialog while it runs. The pending count shows that its deletion is waiting for the
            // flow to end.
            aliveUnderDialog = !tile.isNull() && NestedFlow::pendingCount() > 0;
            window->findChild<QPushButton*>(QStringLiteral("cancelPB"))->click();
        }));
        // The tile itself is passed as the parent, which is what makes the rebuild in the step
        // dangerous.
        OperationRequest::retest(drive.first, OP_SIMPLE_OVERWRITE, THEME_GREEN, tile.data());
        CHECK_MODALS(driver);
    }
    QVERIFY(aliveUnderDialog);
    QVERIFY(is_Deleted_After_Events(tile));
    // Nothing may stay pending after the last flow, or later rebuilds would keep their old tiles
    // waiting.
    QCOMPARE(NestedFlow::pendingCount(), 0);
    QVERIFY(recorder.requests().empty());
}

void PagesRequestsTest::unknownIdsAndDrivesAreTracedAndIgnored_data()
{
    // The name of the slot to call; the test turns it into the call in its chain of comparisons.
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("trace");
    QTest::newRow("direct button 5") << "button" << "Invalid Operation from Operation Page";
    QTest::newRow("menu 10") << "menu" << "Invalid Menu from Operation Page";
    QTest::newRow("an entry without a code") << "action" << "Invalid Action Triggered on Operation Page";
    QTest::newRow("status of an unknown drive")
        << "status" << "updateDriveOperationStatus - Drive /dev/sg9, not found in DiskMap";
    QTest::newRow("progress of an unknown drive") << "progress" << "updateDriveProgress - Drive /dev/sg9, not found in DiskMap";
}

void PagesRequestsTest::unknownIdsAndDrivesAreTracedAndIgnored()
{
    QFETCH(QString, call);
    QFETCH(QString, trace);
    const auto drive = capable(SampleDrive::SataSsd);
    seed_Drives({drive});
    PageHost host(PageKind::Erase, THEME_GREEN);
    select_Only({drive.first});
    // Kept only to compare addresses: an ignored call must not rebuild the tile.
    const DiskWidgetBase* before = host.page()->tiles().at(drive.first).data();
    RequestRecorder recorder;
    ModalDriver driver; // any window opening would be unplanned
    // Carries the text of a real entry but no operation code. This shows that the code alone
    // decides what is started.
    QAction unlabelled(QStringLiteral("Simple Overwrite"), nullptr);
    if (call == QLatin1String("button"))
        host.page()->operationButtonClickedSlot(5);
    else if (call == QLatin1String("menu"))
        host.page()->operationMenuClickedSlot(10);
    else if (call == QLatin1String("action"))
        host.page()->actionTriggeredSlot(&unlabelled); // the text alone starts nothing
    else if (call == QLatin1String("status"))
        host.page()->updateDriveOperationStatusSlot("/dev/sg9");
    else
        host.page()->updateDriveProgressSlot("/dev/sg9");
    CHECK_MODALS(driver);
    QVERIFY(driver.seen().isEmpty());
    QVERIFY(recorder.requests().empty());
    // On a failure the last 400 bytes of the trace are printed, to show what was written instead.
    QVERIFY2(work_->trace().contains(trace.toLatin1()), work_->trace().right(400).constData());
    QCOMPARE(host.page()->tiles().at(drive.first).data(), before);
    // The selection survives, in contrast to a proper request, which clears it even when it is
    // refused or cancelled.
    QCOMPARE(UIModel::getSelectCount(), 1);
}

void PagesRequestsTest::statusRebuildsOnlyTheCurrentTab()
{
    const auto drive = fixture(SampleDrive::SataHdd);
    seed_Drives({drive});
    PageHost host(PageKind::Health, THEME_GREEN);
    QPointer<DiskWidgetBase> shown = host.page()->tiles().at(drive.first).data();
    QCOMPARE(shown->getHeight(), DiskWidgetBase::IDLE_HEIGHT);
    host.tabs().setCurrentIndex(1);
    // The page is hidden here, so the next line must still find the old tile.
    set_History(drive.first, OP_SHORT_SELF_TEST, OP_STATUS_PASSED);
    QCOMPARE(host.page()->tiles().at(drive.first).data(), shown.data());
    host.tabs().setCurrentIndex(0); // showing the page rebuilds it
    // Holds whether or not the old tile has been deleted yet: the QPointer gives either its
    // address or null, and the new tile is neither.
    QVERIFY(host.page()->tiles().at(drive.first).data() != shown.data());
    QCOMPARE(host.page()->tiles().at(drive.first)->getHeight(), DiskWidgetBase::HISTORY_HEIGHT);
    // Follows the new tile, so that the last check is about the rebuild caused by the running
    // operation.
    shown = host.page()->tiles().at(drive.first).data();
    set_Running(drive.first, OP_LONG_SELF_TEST);
    // No events are processed in between, so a showing page must have rebuilt its tile before
    // set_Running returned.
    QCOMPARE(host.page()->tiles().at(drive.first)->getHeight(), DiskWidgetBase::RUNNING_HEIGHT);
    QVERIFY(is_Deleted_After_Events(shown));
}

void PagesRequestsTest::refreshDeviceListClearsTheSelectionAndRebuilds()
{
    const auto a = fixture(SampleDrive::SataHdd), b = fixture(SampleDrive::SasHdd);
    seed_Drives({a});
    PageHost host(PageKind::Advanced, THEME_ORANGE);
    select_Only({a.first});
    // A drive added by hot plug, then the main page's call.
    QSharedPointer<DeviceInformation> added = QSharedPointer<DeviceInformation>::create(b.second);
    // Adds the drive to the model after the page was built with one tile; the refresh below has to
    // bring in the second.
    UIModel::addDeviceInListOnHotPlug(b.first, added);
    // Clears the selection in the model as well as rebuilding, so the count, the tiles and the
    // label are each checked.
    host.page()->refreshDeviceList();
    QCOMPARE(UIModel::getSelectCount(), 0);
    QCOMPARE(int(host.page()->tiles().size()), 2);
    QCOMPARE(host.child<QLabel>("selectedL")->text(), QStringLiteral("Select drives to run tests"));
}

// The test class is declared in this source file, so the generated meta-object code has to be
// included at its end; without it the slots could not be linked or found by QTest.
GUI_TEST_MAIN(PagesRequestsTest)
#include "pages_requests_test.moc"
