// The confirmation dialogs and the refusal notice: their forms, OK / Cancel / Esc, the drive list
// and the reasons the notice gives, over every class by tables.
#include "dialogs_confirmation_forms.h"
#include "gui_test_main.h"
#include "modal_driver.h"

#include "dialogs/gfixd.h"
#include "dialogs/ofixd.h"
#include "dialogs/glongfixd.h"
#include "dialogs/olongfixd.h"
#include "dialogs/gspindownd.h"
#include "dialogs/ospindownd.h"
#include "dialogs/gselftestd.h"
#include "dialogs/oselftestd.h"
#include "dialogs/glongselftestd.h"
#include "dialogs/olongselftestd.h"
#include "dialogs/ggenericd.h"
#include "dialogs/ogenericd.h"
#include "dialogs/glonggenericd.h"
#include "dialogs/olonggenericd.h"
#include "dialogs/gtwominuted.h"
#include "dialogs/otwominuted.h"
#include "dialogs/goverwriteerasefulld.h"
#include "dialogs/ooverwriteerasefulld.h"
#include "dialogs/gsanitizecryptod.h"
#include "dialogs/osanitizecryptod.h"
#include "dialogs/gsanitizeoverwrited.h"
#include "dialogs/osanitizeoverwrited.h"
#include "dialogs/gsanitizeblockerased.h"
#include "dialogs/osanitizeblockerased.h"
#include "dialogs/gnotificationd.h"
#include "dialogs/onotificationd.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>

#include <functional>

using namespace dialog_forms;

namespace
{
using DialogFactory = std::function<OperationDialogBase*()>;

// Maps each confirmation class name to a factory that builds it, so one loop or data table can
// cover them all. The names double as keys into confirmation_Forms() and as translation contexts,
// so an entry must be spelled exactly like its class. Lookups go through a const reference: an
// unknown name inserts nothing and yields an empty std::function, which throws when called.
const QMap<QString, DialogFactory>& confirmation_Dialogs()
{
    // Built once, on the first call, and holds only factories, not widgets. Each factory call
    // returns a new heap object that the caller has to own or let delete itself.
    static const QMap<QString, DialogFactory> dialogs = {
        {"GFixD", [] { return new GFixD(nullptr); }},
        {"OFixD", [] { return new OFixD(nullptr); }},
        {"GLongFixD", [] { return new GLongFixD(nullptr); }},
        {"OLongFixD", [] { return new OLongFixD(nullptr); }},
        {"GSpinDownD", [] { return new GSpinDownD(nullptr); }},
        {"OSpinDownD", [] { return new OSpinDownD(nullptr); }},
        {"GSelfTestD", [] { return new GSelfTestD(nullptr); }},
        {"OSelfTestD", [] { return new OSelfTestD(nullptr); }},
        {"GLongSelfTestD", [] { return new GLongSelfTestD(nullptr); }},
        {"OLongSelfTestD", [] { return new OLongSelfTestD(nullptr); }},
        {"GGenericD", [] { return new GGenericD(nullptr); }},
        {"OGenericD", [] { return new OGenericD(nullptr); }},
        {"GLongGenericD", [] { return new GLongGenericD(nullptr); }},
        {"OLongGenericD", [] { return new OLongGenericD(nullptr); }},
        {"GTwoMinuteD", [] { return new GTwoMinuteD(nullptr); }},
        {"OTwoMinuteD", [] { return new OTwoMinuteD(nullptr); }},
        {"GOverwriteEraseFullD", [] { return new GOverwriteEraseFullD(nullptr); }},
        {"OOverwriteEraseFullD", [] { return new OOverwriteEraseFullD(nullptr); }},
        {"GSanitizeCryptoD", [] { return new GSanitizeCryptoD(nullptr); }},
        {"OSanitizeCryptoD", [] { return new OSanitizeCryptoD(nullptr); }},
        {"GSanitizeOverwriteD", [] { return new GSanitizeOverwriteD(nullptr); }},
        {"OSanitizeOverwriteD", [] { return new OSanitizeOverwriteD(nullptr); }},
        {"GSanitizeBlockEraseD", [] { return new GSanitizeBlockEraseD(nullptr); }},
        {"OSanitizeBlockEraseD", [] { return new OSanitizeBlockEraseD(nullptr); }},
    };
    return dialogs;
}

// Any name other than GNotificationD yields an ONotificationD, so callers must first rule out the
// names held by confirmation_Dialogs(). The caller owns the result.
NotificationDialogBase* make_Notice(const QString& name)
{
    if (name == QLatin1String("GNotificationD"))
        return new GNotificationD(nullptr);
    return new ONotificationD(nullptr);
}

// Reads the texts from the top row down, so comparing the result checks order, duplicates and row
// count at once. An empty list widget gives an empty QStringList.
QStringList rows_Of(const QListWidget* list)
{
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        rows << list->item(row)->text();
    return rows;
}

// Plays one way of leaving a dialog: a click on OK or Cancel, or the Esc key.
ModalStep leave_By(const QString& how)
{
    // The word is captured by value because the step runs later, inside the dialog's exec(), when
    // the argument of leave_By may be gone.
    return ModalStep::custom([how](QWidget* window) {
        if (how == QLatin1String("Esc"))
        {
            // The key goes to the dialog window itself, where QDialog turns Esc into reject(); no
            // button is involved.
            QTest::keyClick(window, Qt::Key_Escape);
            return;
        }
        // Buttons are found by object name, so the step does not depend on their captions or
        // translation. Any word other than "Esc" and "OK" selects Cancel, so a dialog without a
        // cancelPB must not be given that word.
        auto* button = window->findChild<QPushButton*>(how == QLatin1String("OK") ? QStringLiteral("okPB")
                                                                                  : QStringLiteral("cancelPB"));
        QTest::mouseClick(button, Qt::LeftButton);
    });
}
} // namespace

// Qt Test runs a slot once for each row its _data partner adds. The slots without a partner run
// once and loop over the classes themselves, so there the first failed comparison ends the check
// for the remaining classes too.
class DialogsConfirmationTest : public QObject
{
    Q_OBJECT

  private slots:
    void formsMatchTheirTables_data();
    void formsMatchTheirTables();
    void leavingGivesItsResultAndDeletesTheDialog_data();
    void leavingGivesItsResultAndDeletesTheDialog();
    void driveListKeepsOrderAndDuplicatesAndAppends();
    void noticeRowsFollowTheDriveTextsAndCodes();
    void noticeOkClosesAndDeletes_data();
    void noticeOkClosesAndDeletes();
    void twinsTranslateInTheirOwnContexts();
    void spinDownDescriptionIsReadOnlyText();
};

void DialogsConfirmationTest::formsMatchTheirTables_data()
{
    QTest::addColumn<QString>("dialog");
    // The rows come from the table of forms, not from the factories, so a class is checked here
    // only if it has a form entry.
    for (const QString& name : confirmation_Forms().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void DialogsConfirmationTest::formsMatchTheirTables()
{
    QFETCH(QString, dialog);
    // Names without a confirmation factory are taken as notices. The casts give both branches of
    // the conditional one common type.
    QWidget* window = confirmation_Dialogs().contains(dialog) ? static_cast<QWidget*>(confirmation_Dialogs()[dialog]())
                                                              : static_cast<QWidget*>(make_Notice(dialog));
    CHECK_FORM(window, confirmation_Forms()[dialog]);
    // The tests that leave a dialog through exec() rely on this attribute for its deletion.
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    // The window was never shown or closed, so delete-on-close has not acted and it has to be
    // freed by hand.
    delete window;
}

void DialogsConfirmationTest::leavingGivesItsResultAndDeletesTheDialog_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    // Three rows per class: 24 classes give 72 runs. The enum values are cast to int because the
    // column is declared as int and Qt Test requires the streamed type to match.
    for (const QString& name : confirmation_Dialogs().keys())
    {
        QTest::newRow(qPrintable(name + QLatin1String(" OK")))
            << name << QStringLiteral("OK") << int(QDialog::Accepted);
        QTest::newRow(qPrintable(name + QLatin1String(" Cancel")))
            << name << QStringLiteral("Cancel") << int(QDialog::Rejected);
        QTest::newRow(qPrintable(name + QLatin1String(" Esc")))
            << name << QStringLiteral("Esc") << int(QDialog::Rejected);
    }
}

void DialogsConfirmationTest::leavingGivesItsResultAndDeletesTheDialog()
{
    QFETCH(QString, dialog);
    QFETCH(QString, how);
    QFETCH(int, result);
    QWidget page;
    // QPointer turns null when the dialog is destroyed, which lets the last check observe the
    // deletion without touching freed memory.
    QPointer<OperationDialogBase> window = confirmation_Dialogs()[dialog]();
    // The one-argument setParent() would reset the window flags and embed the dialog in the page
    // as a plain child. Passing its own flags back keeps it a top-level dialog that still has a
    // parent.
    window->setParent(&page, window->windowFlags());
    std::vector<std::string> drives{"Disk 0 - DREVSIM SATA HDD"};
    window->setDriveList(drives);
    ModalDriver driver;
    // The step must be planned before exec(), which blocks in its own event loop until the dialog
    // is left.
    driver.plan(leave_By(how));
    // With delete-on-close set, the dialog may already be destroyed when exec() returns, so
    // nothing after this line may dereference window.
    QCOMPARE(window->exec(), result);
    CHECK_MODALS(driver);
    QVERIFY(is_Deleted_After_Events(window));
}

void DialogsConfirmationTest::driveListKeepsOrderAndDuplicatesAndAppends()
{
    for (const QString& name : confirmation_Dialogs().keys())
    {
        std::unique_ptr<OperationDialogBase> window(confirmation_Dialogs()[name]());
        auto* list = window->findChild<QListWidget*>(QStringLiteral("selectedLW"));
        std::vector<std::string> none;
        window->setDriveList(none);
        // An empty vector adds no row, not even a placeholder.
        QCOMPARE(list->count(), 0);
        // The order is picked so that sorting would show: by text, Disk 10 would come first, and
        // by number, both Disk 2 rows would come together. Dropping duplicates would lose the
        // third row.
        std::vector<std::string> first{"Disk 2 - B", "Disk 10 - A", "Disk 2 - B"};
        // The two bytes are the UTF-8 form of U+00DC. Decoded as UTF-8 they give the single
        // character expected below; read as Latin-1 they would give two.
        std::vector<std::string> second{"Disk 3 - \xc3\x9c"};
        window->setDriveList(first);
        // The second call must add to the rows of the first, so 3 + 1 = 4 rows are expected, with
        // the new one last.
        window->setDriveList(second);
        const QStringList expected{QStringLiteral("Disk 2 - B"), QStringLiteral("Disk 10 - A"),
                                   QStringLiteral("Disk 2 - B"), QStringLiteral("Disk 3 - ") + QChar(0xdc)};
        QCOMPARE(rows_Of(list), expected);
        for (int row = 0; row < list->count(); ++row)
            QCOMPARE(list->item(row)->foreground().color(), QColor(Qt::black));
    }
}

void DialogsConfirmationTest::noticeRowsFollowTheDriveTextsAndCodes()
{
    const QString unsupported = QStringLiteral("This operation is not supported");
    // The expected text is row followed by reason. Code 37 gives "Disk 1 - M - " plus the boot
    // drive reason, while code 39 has an empty row and so expects the reason without the drive
    // text.
    struct Case
    {
        int code;
        QString row; // after "Disk 1 - M"; empty for the reason alone
        QString reason;
    };
    // The texts are compared exactly, spelling included, so a change to a reason in the dialog has
    // to be repeated here. Codes 38, -1, 0, 36 and 53 sit between or outside the codes with their
    // own reason and must fall back to the general one.
    std::vector<Case> cases = {
        {37, QStringLiteral("Disk 1 - M - "), QStringLiteral("This operation cannot be perfomed on boot drive")},
        {39, QString(), QStringLiteral("This operation can be performed on only one drive")},
        {40, QStringLiteral("Disk 1 - M - "), QStringLiteral("This operation is not supported by this drive")},
        {41, QStringLiteral("Disk 1 - M - "), QStringLiteral("This operation is not supported by tool")},
        {42, QStringLiteral("Disk 1 - M - "), QStringLiteral("Some operation already in progress on drive")},
        {38, QStringLiteral("Disk 1 - M - "), unsupported},
        {-1, QStringLiteral("Disk 1 - M - "), unsupported},
        {0, QStringLiteral("Disk 1 - M - "), unsupported},
        {36, QStringLiteral("Disk 1 - M - "), unsupported},
        {53, QStringLiteral("Disk 1 - M - "), unsupported},
    };
    // Adds ten more fallback codes, 43 to 52, which makes 20 cases for each notice class.
    for (int code = 43; code <= 52; ++code)
        cases.push_back({code, QStringLiteral("Disk 1 - M - "), unsupported});
    for (const QString& name : {QStringLiteral("GNotificationD"), QStringLiteral("ONotificationD")})
    {
        for (const Case& c : cases)
        {
            // A new notice for each code keeps rows of an earlier case out of the list, so exactly
            // one row can be expected.
            std::unique_ptr<NotificationDialogBase> notice(make_Notice(name));
            std::map<std::string, int> refusals{{"Disk 1 - M", c.code}};
            notice->setDriveList(refusals);
            const QStringList rows = rows_Of(notice->findChild<QListWidget*>(QStringLiteral("selectedLW")));
            // All codes share one test run, so the failure message carries the code and the rows
            // actually found.
            QVERIFY2(rows == QStringList{c.row + c.reason},
                     qPrintable(QString::number(c.code) + QLatin1String(": ") + rows.join(QLatin1Char('|'))));
        }
        // Several drives: each its own reason, in drive-text order (disk 10 before disk 2).
        std::unique_ptr<NotificationDialogBase> notice(make_Notice(name));
        // std::map sorts its keys as text whatever the order written here: at the sixth character
        // '1' comes before '2', and '2' before '3'. Code 50 is included to mix a fallback reason
        // with specific ones.
        std::map<std::string, int> refusals{{"Disk 2 - B", 42}, {"Disk 10 - A", 37}, {"Disk 3 - C", 50}};
        notice->setDriveList(refusals);
        auto* list = notice->findChild<QListWidget*>(QStringLiteral("selectedLW"));
        // The extra parentheses keep the commas of the braced list from being read as macro
        // argument separators.
        QCOMPARE(rows_Of(list),
                 (QStringList{QStringLiteral("Disk 10 - A - This operation cannot be perfomed on boot drive"),
                              QStringLiteral("Disk 2 - B - Some operation already in progress on drive"),
                              QStringLiteral("Disk 3 - C - ") + unsupported}));
        QCOMPARE(list->item(0)->foreground().color(), QColor(Qt::black));
    }
}

void DialogsConfirmationTest::noticeOkClosesAndDeletes_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("how");
    // Only OK and Esc are tried here, with no Cancel row, since leave_By would then look for a
    // cancelPB button.
    for (const char* name : {"GNotificationD", "ONotificationD"})
    {
        QTest::newRow(qPrintable(QLatin1String(name) + QLatin1String(" OK")))
            << QString::fromLatin1(name) << QStringLiteral("OK");
        QTest::newRow(qPrintable(QLatin1String(name) + QLatin1String(" Esc")))
            << QString::fromLatin1(name) << QStringLiteral("Esc");
    }
}

void DialogsConfirmationTest::noticeOkClosesAndDeletes()
{
    QFETCH(QString, dialog);
    QFETCH(QString, how);
    QPointer<NotificationDialogBase> notice = make_Notice(dialog);
    std::map<std::string, int> none;
    // The notice is opened without any refusals, so leaving it must work with nothing added to its
    // list.
    notice->setDriveList(none);
    ModalDriver driver;
    driver.plan(leave_By(how));
    QCOMPARE(notice->exec(), how == QLatin1String("OK") ? int(QDialog::Accepted) : int(QDialog::Rejected));
    CHECK_MODALS(driver);
    // The notice has no parent, so no owning widget could account for its deletion.
    QVERIFY(is_Deleted_After_Events(notice));
}

void DialogsConfirmationTest::twinsTranslateInTheirOwnContexts()
{
    // The marker translations must be loaded before a dialog is built, because its texts are read
    // straight after construction. Each expected text is then built from a context and a source
    // text, so a string translated in the twin's context would not match.
    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    for (const QString& name : confirmation_Dialogs().keys())
    {
        std::unique_ptr<OperationDialogBase> window(confirmation_Dialogs()[name]());
        // The class name serves as the context. Keeping the byte array in a variable keeps the
        // pointer from constData() valid for the comparisons below.
        const QByteArray context = name.toLatin1();
        // The first entry of the form supplies the untranslated title, which is expected both as
        // the window title and in the selectedTestVAL label.
        const QString title = confirmation_Forms()[name].first().text.value();
        QCOMPARE(window->windowTitle(), marker(context.constData(), title));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("selectedTestVAL"))->text(),
                 marker(context.constData(), title));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("selectedDriveTXT"))->text(),
                 marker(context.constData(), QStringLiteral("Selected Drive")));
        QCOMPARE(window->findChild<QPushButton*>(QStringLiteral("cancelPB"))->text(),
                 marker(context.constData(), QStringLiteral("Cancel")));
    }
    std::unique_ptr<NotificationDialogBase> notice(make_Notice(QStringLiteral("ONotificationD")));
    QCOMPARE(notice->findChild<QPushButton*>(QStringLiteral("okPB"))->text(),
             marker("ONotificationD", QStringLiteral("OK")));
    // The button above is translated in the concrete class's context, but the reasons use
    // NotificationDialogBase, shared by both notices. Code 40 also shows that the drive text and
    // separator stay outside the translated part; code 39 yields the translated reason alone.
    std::map<std::string, int> refusals{{"Disk 1 - M", 40}, {"Disk 2 - N", 39}};
    notice->setDriveList(refusals);
    QCOMPARE(
        rows_Of(notice->findChild<QListWidget*>(QStringLiteral("selectedLW"))),
        (QStringList{
            QStringLiteral("Disk 1 - M - ") +
                marker("NotificationDialogBase", QStringLiteral("This operation is not supported by this drive")),
            marker("NotificationDialogBase", QStringLiteral("This operation can be performed on only one drive"))}));
}

void DialogsConfirmationTest::spinDownDescriptionIsReadOnlyText()
{
    for (const QString& name : {QStringLiteral("GSpinDownD"), QStringLiteral("OSpinDownD")})
    {
        std::unique_ptr<OperationDialogBase> window(confirmation_Dialogs()[name]());
        auto* description = window->findChild<QTextBrowser*>(QStringLiteral("description"));
        QVERIFY(description);
        QVERIFY(description->isReadOnly());
        // toPlainText() joins text blocks with a newline, so the double newline stands for an
        // empty block between the two paragraphs.
        QCOMPARE(
            description->toPlainText(),
            QStringLiteral(
                "This operation puts the drive in low power mode. Any operation will bring the drive back to normal "
                "operating mode.\n\nIn the case of a HardDrive the platters will spindown."));
        // Both text paragraphs at 12 pt in the document's body family.
        for (QTextBlock block = description->document()->begin(); block.isValid(); block = block.next())
        {
            // An empty block has no text fragment whose format could be read, so the separator
            // between the paragraphs is passed over.
            if (block.text().isEmpty())
                continue;
            // Only the first fragment of each paragraph is examined; a format change later in the
            // same paragraph would not be noticed.
            const QTextCharFormat format = block.begin().fragment().charFormat();
            QCOMPARE(format.fontPointSize(), 12.0);
            // family() returns the family asked for, not the font actually chosen for drawing, so
            // the check does not need that font to be installed.
            QCOMPARE(format.font().family(), QStringLiteral("MS Shell Dlg 2"));
        }
    }
}

// The test class is declared in a .cpp file, so the moc output has to be included after it;
// without that the Q_OBJECT code is not built in and the slots cannot be run.
GUI_TEST_MAIN(DialogsConfirmationTest)
#include "dialogs_confirmation_test.moc"
