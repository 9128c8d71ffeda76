// The format dialog: its forms, and by a table of drives (SCSI, ATA, NVMe support records) and of
// choices (combo boxes, boxes, radio buttons) the request it writes on OK. An NVMe request keeps
// to the drive's own namespace and its metadata size.
#include "dialogs_format_forms.h"
#include "gui_test_main.h"
#include "modal_driver.h"

#include "dialogs/gformatd.h"
#include "dialogs/oformatd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <cstring>
#include <functional>

using namespace dialog_forms;

namespace
{
// Clears padding bytes as well as fields. The tests compare whole requests with memcmp, where
// leftover bytes in the padding would count as a difference. Use it only on plain records, as
// memset would ruin a member such as a QString.
template <typename T>
void zero_Fill(T& record)
{
    memset(&record, 0, sizeof(record));
}

// Starts from a zeroed record, so sizes and types that are not passed stay empty or false. The
// count is the full number passed, even when fewer texts fit: 40 sizes give a count of 40 but 32
// stored texts, which choicesFollowTheDrive makes use of.
_tFormatSupportInfo support_For(uint32_t driveType, std::vector<const char*> sizes, std::vector<int> piTypes,
                                bool crypto)
{
    _tFormatSupportInfo support;
    zero_Fill(support);
    support.formatDriveType = driveType;
    support.sectorSizeCount = static_cast<uint32_t>(sizes.size());
    // One byte less than the field is copied, so the last byte keeps its zero and even a text that
    // is too long stays terminated.
    for (size_t index = 0; index < sizes.size() && index < DEVINFO_SECTOR_SIZE_TEXTS; ++index)
        strncpy(support.sectorSizes[index], sizes[index], DEVINFO_SECTOR_SIZE_TEXT_SIZE - 1);
    support.piSupported = !piTypes.empty();
    // Any number other than 1 or 2 counts as type 3. {1, 3} sets the flags of types 1 and 3 and
    // leaves that of type 2 false.
    for (int type : piTypes)
        (type == 1 ? support.piType1Supported : type == 2 ? support.piType2Supported : support.piType3Supported) = true;
    support.cryptoEraseSupported = crypto;
    return support;
}

// Keeps the order of the combo box, so comparing the result checks order as well as content.
QStringList items_Of(const QComboBox* combo)
{
    QStringList items;
    for (int index = 0; index < combo->count(); ++index)
        items << combo->itemText(index);
    return items;
}

// Any theme other than "G" gives the O dialog. Both records stay with the caller, and request is
// written when the dialog is accepted, so it must outlive the dialog.
QDialog* make_Format(const QString& theme, _tFormatSupportInfo* support, _tFormatParam* request)
{
    if (theme == QLatin1String("G"))
        return new GFormatD(support, request, nullptr);
    return new OFormatD(support, request, nullptr);
}

// What the user does before pressing OK. The two texts are looked up among the items of the combo
// boxes, and "Current" is the first item of both. A button named twice in clicks is clicked twice.
struct Choice
{
    QString size = QStringLiteral("Current");
    QString pi = QStringLiteral("Current");
    std::vector<const char*> clicks; // check boxes and radio buttons, clicked in order
};

using Expect = std::function<void(_tFormatParam&)>;

// Owns its support record, so a test can pass the record's address to the dialog for as long as it
// keeps the Case.
struct Case
{
    const char* name;
    _tFormatSupportInfo support;
    Choice choice;
    Expect expect; // fields set on a zeroed request
};

// Builds the whole table anew on each call. The data function stores only an index in each row and
// the test looks the case up again, so the order must be the same on every call and Case need not
// be known to Qt's meta types.
std::vector<Case> format_Cases()
{
    const auto scsi = support_For(SCSI_DRIVE, {"512", "520", "4096"}, {1, 3}, false);
    const auto ata = support_For(ATA_DRIVE, {"512"}, {}, false);
    const auto nvme = support_For(NVME_DRIVE, {"512", "4096"}, {1, 2, 3}, true);
    const auto nvmeNoCrypto = support_For(NVME_DRIVE, {"512"}, {}, false);
    // The request of an untouched SCSI dialog. Cases start from it and change only what their
    // choice affects.
    auto scsiDefaults = [](_tScsiFormatRequest& r) {
        r.useDefaultOptions = true;
        r.keepBlockSize = true;
    };
    // Every NVMe request formats the chosen namespace only and keeps its metadata size, also on a
    // controller that formats all namespaces together (FNA bit 0): that one is the drive's call.
    auto nvmeDefaults = [](_tNvmeFormatRequest& r) {
        r.ownNamespaceOnly = true;
        r.keepMetadataSize = true;
        r.keepBlockSize = true;
    };
    std::vector<Case> cases = {
        {"SCSI, nothing chosen", scsi, {}, [=](_tFormatParam& p) { scsiDefaults(p.scsi); }},
        {"SCSI, a sector size alone keeps the default options",
         scsi,
         {QStringLiteral("4096"), QStringLiteral("Current"), {}},
         [=](_tFormatParam& p) {
             // A size does not count as an option: useDefaultOptions stays true, while
             // keepBlockSize gives way to the number read from the text "4096".
             scsiDefaults(p.scsi);
             p.scsi.keepBlockSize = false;
             p.scsi.blockSize = 4096;
         }},
        {"SCSI, PI type 3",
         scsi,
         {QStringLiteral("Current"), QStringLiteral("3"), {}},
         [=](_tFormatParam& p) {
             scsiDefaults(p.scsi);
             // Choosing a PI type, like ticking any of the boxes below, ends the default options.
             // The block size is a separate matter and is still kept.
             p.scsi.useDefaultOptions = false;
             p.scsi.setPIType = true;
             p.scsi.piType = 3;
         }},
        {"SCSI, disable primary list",
         scsi,
         {QStringLiteral("Current"), QStringLiteral("Current"), {"disablePrimaryCB"}},
         [=](_tFormatParam& p) {
             scsiDefaults(p.scsi);
             p.scsi.useDefaultOptions = false;
             p.scsi.skipPrimaryList = true;
         }},
        {"SCSI, disable certification",
         scsi,
         {QStringLiteral("Current"), QStringLiteral("Current"), {"disableCertificationCB"}},
         [=](_tFormatParam& p) {
             scsiDefaults(p.scsi);
             p.scsi.useDefaultOptions = false;
             p.scsi.skipCertification = true;
         }},
        {"SCSI, stop on list error",
         scsi,
         {QStringLiteral("Current"), QStringLiteral("Current"), {"stopOnListErrorCB"}},
         [=](_tFormatParam& p) {
             scsiDefaults(p.scsi);
             p.scsi.useDefaultOptions = false;
             p.scsi.stopOnDefectListError = true;
         }},
        {"SCSI, discard grown list",
         scsi,
         {QStringLiteral("Current"), QStringLiteral("Current"), {"discardGListCB"}},
         [=](_tFormatParam& p) {
             scsiDefaults(p.scsi);
             p.scsi.useDefaultOptions = false;
             p.scsi.replaceDefectList = true;
         }},
        {"SCSI, everything",
         scsi,
         {QStringLiteral("520"),
          QStringLiteral("1"),
          {"disablePrimaryCB", "disableCertificationCB", "stopOnListErrorCB", "discardGListCB"}},
         [=](_tFormatParam& p) {
             // Built without scsiDefaults: a size and options are both chosen, so
             // useDefaultOptions and keepBlockSize keep the false of the zeroed request.
             p.scsi.blockSize = 520;
             p.scsi.setPIType = true;
             p.scsi.piType = 1;
             p.scsi.skipPrimaryList = p.scsi.skipCertification = p.scsi.stopOnDefectListError =
                 p.scsi.replaceDefectList = true;
         }},
        {"SCSI, a box checked twice is off",
         scsi,
         {QStringLiteral("Current"), QStringLiteral("Current"), {"discardGListCB", "discardGListCB"}},
         [=](_tFormatParam& p) { scsiDefaults(p.scsi); }},
        {"ATA gets the SCSI request",
         ata,
         {QStringLiteral("512"), QStringLiteral("Current"), {}},
         [=](_tFormatParam& p) {
             // An ATA drive fills the scsi part too. With 512 chosen, keepBlockSize stays false
             // although that is the only size on offer.
             p.scsi.useDefaultOptions = true;
             p.scsi.blockSize = 512;
         }},
        {"an empty support record", support_For(0, {}, {}, false), {}, [=](_tFormatParam& p) { scsiDefaults(p.scsi); }},
        {"NVMe, nothing chosen", nvme, {}, [=](_tFormatParam& p) { nvmeDefaults(p.nvme); }},
        {"NVMe, size, PI type, user data erase, PI first, separate buffer",
         nvme,
         {QStringLiteral("4096"), QStringLiteral("2"), {"userDataEraseRB", "beginningRB", "separateBufferRB"}},
         [=](_tFormatParam& p) {
             nvmeDefaults(p.nvme);
             // Only keepBlockSize is taken back by the choice of a size; the namespace and
             // metadata flags stay set.
             p.nvme.keepBlockSize = false;
             p.nvme.blockSize = 4096;
             p.nvme.setPIType = true;
             p.nvme.piType = 2;
             // 1 is the user data erase and 2 the crypto erase; without either the field keeps the
             // zero of the cleared request.
             p.nvme.secureErase = 1;
             // setPILocation tells that a location was chosen at all, and piFirst which one.
             // Choosing the end sets the first flag alone, as the next case shows.
             p.nvme.setPILocation = true;
             p.nvme.piFirst = true;
             // The same pattern: a separate buffer sets this flag and leaves extendedLBA false,
             // while extended LBA sets both.
             p.nvme.setMetadataMode = true;
         }},
        {"NVMe, crypto erase, PI last, extended LBA",
         nvme,
         {QStringLiteral("Current"), QStringLiteral("Current"), {"cryptoEraseRB", "endRB", "extendedLBARB"}},
         [=](_tFormatParam& p) {
             nvmeDefaults(p.nvme);
             p.nvme.secureErase = 2;
             p.nvme.setPILocation = true;
             p.nvme.setMetadataMode = true;
             p.nvme.extendedLBA = true;
         }},
        {"NVMe, back to no secure erase",
         nvme,
         {QStringLiteral("Current"), QStringLiteral("Current"), {"userDataEraseRB", "noneRB"}},
         [=](_tFormatParam& p) { nvmeDefaults(p.nvme); }},
        {"NVMe without crypto erase: the click selects nothing",
         nvmeNoCrypto,
         {QStringLiteral("Current"), QStringLiteral("Current"), {"userDataEraseRB", "cryptoEraseRB"}},
         [=](_tFormatParam& p) {
             nvmeDefaults(p.nvme);
             // The second click has no effect on this drive, so the user data erase clicked before
             // it stays selected. The button must still be visible, since the test checks that
             // before each click.
             p.nvme.secureErase = 1;
         }},
    };
    return cases;
}
} // namespace

class DialogsFormatTest : public QObject
{
    Q_OBJECT

  private slots:
    void formsMatchTheirTables_data();
    void formsMatchTheirTables();
    void choicesWriteTheirRequest_data();
    void choicesWriteTheirRequest();
    void choicesFollowTheDrive();
    void cancelAndEscWriteNothing();
    void runTimeTextsUseTheBaseContext();
};

void DialogsFormatTest::formsMatchTheirTables_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<uint>("driveType");
    // Each dialog is built for both kinds of drive, because one form holds both groups of options
    // and the drive decides which is hidden.
    for (const QString& name : format_Forms().keys())
        for (uint driveType : {uint(SCSI_DRIVE), uint(NVME_DRIVE)})
            QTest::newRow(qPrintable(name + QLatin1Char(' ') + QString::number(driveType))) << name << driveType;
}

void DialogsFormatTest::formsMatchTheirTables()
{
    QFETCH(QString, dialog);
    QFETCH(uint, driveType);
    auto support = support_For(driveType, {"512"}, {1}, true);
    _tFormatParam request;
    zero_Fill(request);
    std::unique_ptr<QDialog> window(make_Format(dialog.left(1), &support, &request));
    CHECK_FORM(window.get(), format_Forms()[dialog]);
    // The window is never shown here, so isVisible would be false for both groups. isHidden looks
    // at the widget's own state and tells them apart.
    QCOMPARE(window->findChild<QWidget*>(QStringLiteral("scsiOptions"))->isHidden(), driveType == NVME_DRIVE);
    QCOMPARE(window->findChild<QWidget*>(QStringLiteral("nvmeOptions"))->isHidden(), driveType != NVME_DRIVE);
}

void DialogsFormatTest::choicesWriteTheirRequest_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("index");
    const std::vector<Case> cases = format_Cases();
    for (const char* theme : {"G", "O"})
        for (size_t index = 0; index < cases.size(); ++index)
            QTest::newRow(qPrintable(QLatin1String(theme) + QLatin1Char(' ') + QLatin1String(cases[index].name)))
                << QString::fromLatin1(theme) << int(index);
}

void DialogsFormatTest::choicesWriteTheirRequest()
{
    QFETCH(QString, theme);
    QFETCH(int, index);
    // Copied because the returned vector is gone after this statement, while the dialog and the
    // driver's step use the case until the end.
    Case c = format_Cases()[size_t(index)];
    _tFormatParam request;
    zero_Fill(request);
    _tFormatParam expected;
    zero_Fill(expected);
    // Written over zeros, so a field the case does not mention is expected to be zero.
    c.expect(expected);
    QPointer<QDialog> dialog = make_Format(theme, &c.support, &request);
    ModalDriver driver;
    // Capturing by reference works because exec below plays the step while these locals are still
    // alive.
    driver.plan(ModalStep::custom([&](QWidget* window) {
        auto* size = window->findChild<QComboBox*>(QStringLiteral("sectorSizeCB"));
        auto* pi = window->findChild<QComboBox*>(QStringLiteral("protectionInfoCB"));
        // findText gives -1 for a text that is not offered, which clears the selection. The
        // comparisons below then fail, so a case cannot run on with a choice that was never made.
        size->setCurrentIndex(size->findText(c.choice.size));
        pi->setCurrentIndex(pi->findText(c.choice.pi));
        QCOMPARE(size->currentText(), c.choice.size);
        QCOMPARE(pi->currentText(), c.choice.pi);
        for (const char* name : c.choice.clicks)
        {
            auto* button = window->findChild<QAbstractButton*>(QString::fromLatin1(name));
            // Tells whether the button would show in this window, so a case cannot click an option
            // in the group hidden for its drive.
            QVERIFY(button->isVisibleTo(window));
            button->click();
        }
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("okPB")), Qt::LeftButton);
    }));
    QCOMPARE(dialog->exec(), int(QDialog::Accepted));
    CHECK_MODALS(driver);
    QVERIFY(is_Deleted_After_Events(dialog));
    // Compares all bytes, so a field that the dialog sets without the case asking for it fails as
    // well as one it forgets.
    QVERIFY2(memcmp(&expected, &request, sizeof(request)) == 0, c.name);
}

void DialogsFormatTest::choicesFollowTheDrive()
{
    struct Offer
    {
        _tFormatSupportInfo support;
        QStringList sizes, pis;
    };
    // Index 31 is the last text that fits into the record. Its different value shows that the list
    // ends exactly there, neither one short nor one beyond.
    std::vector<const char*> forty(40, "512");
    forty[31] = "4096";
    const std::vector<Offer> offers = {
        {support_For(SCSI_DRIVE, {"512", "4096"}, {1, 3}, false),
         {QStringLiteral("Current"), QStringLiteral("512"), QStringLiteral("4096")},
         {QStringLiteral("Current"), QStringLiteral("1"), QStringLiteral("3")}},
        {support_For(SCSI_DRIVE, {}, {}, false), {QStringLiteral("Current")}, {QStringLiteral("Current")}},
        {support_For(NVME_DRIVE, {"512"}, {2}, false),
         {QStringLiteral("Current"), QStringLiteral("512")},
         {QStringLiteral("Current"), QStringLiteral("2")}},
    };
    for (const char* theme : {"G", "O"})
    {
        // Taken by value because the dialog wants a pointer to a record that is not const.
        for (Offer offer : offers)
        {
            _tFormatParam request;
            zero_Fill(request);
            std::unique_ptr<QDialog> dialog(make_Format(QString::fromLatin1(theme), &offer.support, &request));
            QCOMPARE(items_Of(dialog->findChild<QComboBox*>(QStringLiteral("sectorSizeCB"))), offer.sizes);
            QCOMPARE(items_Of(dialog->findChild<QComboBox*>(QStringLiteral("protectionInfoCB"))), offer.pis);
            if (offer.support.formatDriveType == NVME_DRIVE)
            {
                // An erase mode is selected from the start, but no PI location or metadata mode.
                // This fits the request with nothing chosen, where setPILocation and
                // setMetadataMode stay false.
                QVERIFY(dialog->findChild<QRadioButton*>(QStringLiteral("noneRB"))->isChecked());
                for (const char* name : {"beginningRB", "endRB", "extendedLBARB", "separateBufferRB"})
                    QVERIFY(!dialog->findChild<QRadioButton*>(QString::fromLatin1(name))->isChecked());
            }
        }
        // A count beyond the 32 texts the record holds offers those 32 and no more.
        auto many = support_For(SCSI_DRIVE, forty, {}, false);
        _tFormatParam request;
        zero_Fill(request);
        std::unique_ptr<QDialog> dialog(make_Format(QString::fromLatin1(theme), &many, &request));
        const QStringList sizes = items_Of(dialog->findChild<QComboBox*>(QStringLiteral("sectorSizeCB")));
        // "Current" and the 32 stored texts make 33.
        QCOMPARE(sizes.size(), 33);
        QCOMPARE(sizes.last(), QStringLiteral("4096"));
    }
}

void DialogsFormatTest::cancelAndEscWriteNothing()
{
    for (const char* theme : {"G", "O"})
    {
        for (bool esc : {false, true})
        {
            // The drive must support crypto erase, or the click below would change nothing and
            // prove nothing.
            auto support = support_For(NVME_DRIVE, {"512", "4096"}, {1}, true);
            _tFormatParam request;
            zero_Fill(request);
            QPointer<QDialog> dialog = make_Format(QString::fromLatin1(theme), &support, &request);
            ModalDriver driver;
            driver.plan(ModalStep::custom([&](QWidget* window) {
                // Index 0 is "Current" and 1 is "512", so 2 selects "4096". Real choices are made
                // first, so that a dialog writing to the request before OK would be caught.
                window->findChild<QComboBox*>(QStringLiteral("sectorSizeCB"))->setCurrentIndex(2);
                window->findChild<QRadioButton*>(QStringLiteral("cryptoEraseRB"))->click();
                if (esc)
                    QTest::keyClick(window, Qt::Key_Escape);
                else
                    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("cancelPB")), Qt::LeftButton);
            }));
            // Both ways out must end as a rejection, with the request as zero as it was before.
            QCOMPARE(dialog->exec(), int(QDialog::Rejected));
            CHECK_MODALS(driver);
            QVERIFY(is_Deleted_After_Events(dialog));
            _tFormatParam zero;
            zero_Fill(zero);
            QVERIFY(memcmp(&zero, &request, sizeof(request)) == 0);
        }
    }
}

void DialogsFormatTest::runTimeTextsUseTheBaseContext()
{
    // Declared outside the loop so that it lasts through the making and running of both dialogs.
    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    for (const char* theme : {"G", "O"})
    {
        auto support = support_For(SCSI_DRIVE, {"512"}, {1}, false);
        _tFormatParam request;
        zero_Fill(request);
        QPointer<QDialog> dialog = make_Format(QString::fromLatin1(theme), &support, &request);
        // The title is looked up under the dialog's own class, GFormatD or OFormatD, while the
        // combo box text comes from the FormatDialogBase context for both.
        const QByteArray context = QByteArray(theme) + "FormatD";
        QCOMPARE(dialog->windowTitle(), marker(context.constData(), QStringLiteral("Format")));
        QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("sectorSizeCB"))->itemText(0),
                 marker("FormatDialogBase", QStringLiteral("Current")));
        // "Current" is matched in its translation, so a translated dialog still keeps the size.
        ModalDriver driver;
        driver.plan(ModalStep::press(QStringLiteral("okPB")));
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        CHECK_MODALS(driver);
        // A comparison with the untranslated word would take the marked text for a chosen size and
        // leave this false.
        QVERIFY(request.scsi.keepBlockSize);
        QVERIFY(!request.scsi.setPIType);
    }
}

GUI_TEST_MAIN(DialogsFormatTest)
#include "dialogs_format_test.moc"
