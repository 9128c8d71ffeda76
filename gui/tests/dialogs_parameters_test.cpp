// The parameter dialogs (instant secure erase, set max LBA, write same, tunable capacity): their
// forms, and by tables of typed input the request each writes, or the message it leaves in the
// entry while it stays open. Nothing reaches the page's record unless OK passes the checks.
#include "dialogs_parameter_forms.h"
#include "gui_test_main.h"
#include "modal_driver.h"

#include "dialogs/ginstantsecureerased.h"
#include "dialogs/gsetmaxlbad.h"
#include "dialogs/gtunabled.h"
#include "dialogs/gwritesameerased.h"
#include "dialogs/oinstantsecureerased.h"
#include "dialogs/osetmaxlbad.h"
#include "dialogs/otunabled.h"
#include "dialogs/owritesameerased.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <cstring>
#include <functional>
#include <limits>

using namespace dialog_forms;

namespace
{
// 2^64 - 1, that is 18446744073709551615, the largest number an LBA entry can hold. With it as the
// maximum, adding one to get a block count wraps to 0 in 64 bits, so these rows catch a range
// check or size computed that way.
constexpr quint64 ALL_ONES = std::numeric_limits<uint64_t>::max();

// Picks the G dialog for "G"; every other value gets the O dialog, so a misspelt theme in a data
// row would quietly test the O one.
bool green(const QString& theme)
{
    return theme == QLatin1String("G");
}

// Compares raw bytes, padding included. A record must therefore go through zero_Fill before its
// dialog sees it: a plain local has indeterminate padding and could fail here although no field
// was written.
template <typename T>
bool is_Zero(const T& record)
{
    T zero;
    memset(&zero, 0, sizeof(zero));
    return memcmp(&zero, &record, sizeof(T)) == 0;
}

// Whole records, padding included, as the page zeroes them.
template <typename T>
void zero_Fill(T& record)
{
    memset(&record, 0, sizeof(record));
}

// Searches by object name through all levels below the window. It returns null when the name or
// the type does not match, and callers use the result at once, so renaming a widget in a dialog
// crashes the test instead of failing a comparison.
template <typename T>
T* child(QWidget* window, const char* name)
{
    return window->findChild<T*>(QString::fromLatin1(name));
}

// What run_Dialog saw. A result of -1 means exec() never returned a value and -2 that the driver
// reported a problem; neither equals Accepted (1) or Rejected (0), so a comparison with those two
// fails in both cases.
struct Outcome
{
    int result = -1;
    QString message; // what the watched entry held when OK left the dialog open
    // Read after the entries are filled and before OK is pressed.
    bool okEnabled = false;
    bool deleted = false;
};

// Runs the dialog modally: types the entries, presses OK; when the dialog stays open, notes the
// message in the watched entry and presses Cancel.
Outcome run_Dialog(QDialog* dialog, const std::function<void(QWidget*)>& fill, const char* watched)
{
    Outcome outcome;
    // The dialog deletes itself on close, so the raw pointer must not be used after exec(). The
    // QPointer turns null on deletion, which is how the deletion is confirmed.
    QPointer<QDialog> guard = dialog;
    ModalDriver driver;
    // The step has to be planned before exec(), because exec() blocks until the dialog closes. It
    // captures by reference, which works since the locals outlive that call.
    driver.plan(ModalStep::custom([&](QWidget* window) {
        fill(window);
        outcome.okEnabled = child<QPushButton>(window, "okPB")->isEnabled();
        QTest::mouseClick(child<QPushButton>(window, "okPB"), Qt::LeftButton);
        // An accepted dialog has hidden itself by now. One still visible either refused the input
        // or had OK disabled, as a click on a disabled button does nothing; both are left through
        // Cancel and so end as Rejected.
        if (window->isVisible())
        {
            if (watched != nullptr)
                outcome.message = child<QLineEdit>(window, watched)->text();
            QTest::mouseClick(child<QPushButton>(window, "cancelPB"), Qt::LeftButton);
        }
    }));
    outcome.result = dialog->exec();
    outcome.deleted = is_Deleted_After_Events(guard);
    // Overrides whatever the dialog returned, so a modal that went wrong cannot pass as a normal
    // Accepted or Rejected.
    if (!driver.problems().isEmpty())
        outcome.result = -2;
    return outcome;
}

// Builds a fill step that types each text into the entry of that name, in the order given. The
// list is captured by value because the returned function is called after this one has ended. Real
// key events are sent, so characters the entry refuses are dropped as they would be for a user.
std::function<void(QWidget*)> type_Into(std::vector<std::pair<const char*, QString>> entries)
{
    return [entries](QWidget* window) {
        for (const auto& [name, text] : entries)
            QTest::keyClicks(child<QLineEdit>(window, name), text);
    };
}

// Makes the dialog for a form name with placeholder records. They are static, so they start zeroed
// and outlive the dialog that holds their addresses. The caller owns the result. A name not
// matched above the last return gives OTunableD, so a new form needs its own branch here.
QDialog* make_Form_Dialog(const QString& name)
{
    static _tInstantSecureEraseParam psid;
    static _tSetMaxLBAParam maxLBA;
    static _tWriteSameEraseParam writeSame;
    static _tTunableSupportInfo support;
    static _tTunableParam tunable;
    if (name == QLatin1String("GInstantSecureEraseD"))
        return new GInstantSecureEraseD(&psid, nullptr);
    if (name == QLatin1String("OInstantSecureEraseD"))
        return new OInstantSecureEraseD(&psid, nullptr);
    if (name == QLatin1String("GSetMaxLBAD"))
        return new GSetMaxLBAD(1000, &maxLBA, nullptr);
    if (name == QLatin1String("OSetMaxLBAD"))
        return new OSetMaxLBAD(1000, &maxLBA, nullptr);
    if (name == QLatin1String("GWriteSameEraseD"))
        return new GWriteSameEraseD(1000, &writeSame, nullptr);
    if (name == QLatin1String("OWriteSameEraseD"))
        return new OWriteSameEraseD(1000, &writeSame, nullptr);
    if (name == QLatin1String("GTunableD"))
        return new GTunableD(&support, &tunable, nullptr);
    return new OTunableD(&support, &tunable, nullptr);
}

// The texts expected in an entry after a refused OK. "Invalid Entry" stands for text that is no
// number or does not fit 64 bits; the range messages are for numbers that were read correctly but
// lie outside the drive.
const QString INVALID = QStringLiteral("Invalid Entry");
const QString LBA_RANGE = QStringLiteral("Enter LBA within Current LBA Range");
const QString START_RANGE = QStringLiteral("Enter Start LBA within Current LBA Range");
const QString RANGE_RANGE = QStringLiteral("Enter Range within Max LBA Range");
// 26 letters in alternating case and 6 digits, exactly 32 characters. The mixed case shows up a
// dialog that changes case on the way to the record.
const QString PSID32 = QStringLiteral("AbCdEfGhIjKlMnOpQrStUvWxYz012345");
} // namespace

// Qt Test runs each slot once per row made by the slot of the same name ending in _data, and slots
// without such a partner once. The rows of most tables are made for both themes, since the G and O
// dialogs must behave alike.
class DialogsParametersTest : public QObject
{
    Q_OBJECT

  private slots:
    void formsMatchTheirTables_data();
    void formsMatchTheirTables();
    void setMaxLBAWritesOnlyWhatPasses_data();
    void setMaxLBAWritesOnlyWhatPasses();
    void setMaxLBARestoreFollowsTheBox();
    void writeSameWritesOnlyWhatPasses_data();
    void writeSameWritesOnlyWhatPasses();
    void writeSameOkFollowsBothEntries();
    void psidIsAcceptedOnlyWhole_data();
    void psidIsAcceptedOnlyWhole();
    void psidIsKeptNowhere();
    void tunableSizesCountEveryBlock_data();
    void tunableSizesCountEveryBlock();
    void tunableShowsTheModeAndWritesTheNewMaximum_data();
    void tunableShowsTheModeAndWritesTheNewMaximum();
    void escLeavesEveryRecordZero();
    void messagesTranslateInTheirContexts();
};

// Takes its rows from the form table itself, so a form added there is tested without a change
// here, provided make_Form_Dialog knows its name.
void DialogsParametersTest::formsMatchTheirTables_data()
{
    QTest::addColumn<QString>("dialog");
    for (const QString& name : parameter_Forms().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void DialogsParametersTest::formsMatchTheirTables()
{
    QFETCH(QString, dialog);
    // The dialog is never shown or closed here, so it does not delete itself and the unique_ptr
    // has to own it.
    std::unique_ptr<QDialog> window(make_Form_Dialog(dialog));
    CHECK_FORM(window.get(), parameter_Forms()[dialog]);
    // The tests that run a dialog with exec() hand over a raw pointer and depend on this attribute
    // for its deletion.
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
}

void DialogsParametersTest::setMaxLBAWritesOnlyWhatPasses_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<quint64>("currentMax");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<quint64>("stored");
    struct Case
    {
        const char* name;
        quint64 currentMax;
        QString typed;
        QString message;
        quint64 stored;
    };
    // A number passes when it is at least 1 and at most the current maximum. With 1000, both 1 and
    // 1000 pass while 0 and 1001 get the range message. 18446744073709551616 is 2^64, one more
    // than 64 bits hold, so it is invalid rather than out of range. With a maximum of 0 no number
    // can pass: 0 is below the lower bound and 1 above the upper.
    const Case cases[] = {
        {"the current maximum", 1000, QStringLiteral("1000"), QString(), 1000},
        {"one", 1000, QStringLiteral("1"), QString(), 1},
        {"leading zeros", 1000, QStringLiteral("007"), QString(), 7},
        {"zero would leave one block", 1000, QStringLiteral("0"), LBA_RANGE, 0},
        {"above the maximum", 1000, QStringLiteral("1001"), LBA_RANGE, 0},
        {"past 64 bits", 1000, QStringLiteral("18446744073709551616"), INVALID, 0},
        {"letters refused as typed", 1000, QStringLiteral("-x "), INVALID, 0},
        {"all ones on a huge drive", ALL_ONES, QStringLiteral("18446744073709551615"), QString(), ALL_ONES},
        {"no maximum known: zero", 0, QStringLiteral("0"), LBA_RANGE, 0},
        {"no maximum known: one", 0, QStringLiteral("1"), LBA_RANGE, 0},
    };
    // Runs every case against both dialogs, with the theme in front of the row name so that a
    // failure tells which one it was.
    for (const char* theme : {"G", "O"})
        for (const Case& c : cases)
            QTest::newRow(qPrintable(QLatin1String(theme) + QLatin1Char(' ') + QLatin1String(c.name)))
                << QString::fromLatin1(theme) << c.currentMax << c.typed << c.message << c.stored;
}

void DialogsParametersTest::setMaxLBAWritesOnlyWhatPasses()
{
    QFETCH(QString, theme);
    QFETCH(quint64, currentMax);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(quint64, stored);
    _tSetMaxLBAParam request;
    zero_Fill(request);
    // The casts give both arms of the conditional one type; pointers to two sibling classes have
    // no common type of their own.
    QDialog* dialog = green(theme) ? static_cast<QDialog*>(new GSetMaxLBAD(currentMax, &request, nullptr))
                                   : static_cast<QDialog*>(new OSetMaxLBAD(currentMax, &request, nullptr));
    QCOMPARE(child<QLineEdit>(dialog, "currentMaxLBAVal")->text(), QString::number(currentMax));
    // Letters refused as typed leave the entry empty: press OK anyway through a direct call.
    const Outcome outcome = run_Dialog(
        dialog,
        [typed](QWidget* window) {
            auto* entry = child<QLineEdit>(window, "newMaxLBAVal");
            QTest::keyClicks(entry, typed);
            // Typed keys pass through the entry's filter, but setText() puts in text the filter
            // would refuse. For "-x " the entry is still empty after typing, so this gives OK
            // something to reject and lets the row reach "Invalid Entry".
            if (entry->text().isEmpty())
                entry->setText(typed); // as a message left in the field would be
        },
        "newMaxLBAVal");
    QVERIFY(outcome.deleted);
    // An empty message marks a row that must be accepted. In the other rows Rejected comes from
    // the Cancel that run_Dialog presses, and the whole record must still be zero, not just the
    // number.
    if (message.isEmpty())
    {
        QCOMPARE(outcome.result, int(QDialog::Accepted));
        QCOMPARE(request.newMaxLBA, stored);
        QCOMPARE(request.restoreNativeCapacity, false);
    }
    else
    {
        QCOMPARE(outcome.result, int(QDialog::Rejected));
        QCOMPARE(outcome.message, message);
        QVERIFY(is_Zero(request));
    }
}

void DialogsParametersTest::setMaxLBARestoreFollowsTheBox()
{
    for (const QString& theme : {QStringLiteral("G"), QStringLiteral("O")})
    {
        // A maximum of 0 refuses every typed number, yet restoring the native capacity must still
        // work with it.
        for (quint64 currentMax : {quint64(1000), quint64(0)})
        {
            _tSetMaxLBAParam request;
            zero_Fill(request);
            QDialog* dialog = green(theme) ? static_cast<QDialog*>(new GSetMaxLBAD(currentMax, &request, nullptr))
                                           : static_cast<QDialog*>(new OSetMaxLBAD(currentMax, &request, nullptr));
            const Outcome outcome = run_Dialog(
                dialog,
                [](QWidget* window) {
                    auto* ok = child<QPushButton>(window, "okPB");
                    auto* entry = child<QLineEdit>(window, "newMaxLBAVal");
                    auto* box = child<QCheckBox>(window, "restoreCapacity");
                    // Walks through the states of OK: disabled with an empty entry, enabled by the
                    // box alone, disabled again when the box is cleared, enabled by a number. A
                    // failed QVERIFY leaves just this lambda; run_Dialog then still presses OK
                    // and, if the dialog stays open, Cancel.
                    QVERIFY(!ok->isEnabled());
                    box->click();
                    QVERIFY(ok->isEnabled());
                    QVERIFY(!entry->isEnabled());
                    box->click();
                    QVERIFY(!ok->isEnabled());
                    QVERIFY(entry->isEnabled());
                    QTest::keyClicks(entry, QStringLiteral("5"));
                    QVERIFY(ok->isEnabled());
                    // Ticks the box with 5 still in the entry. The record must then ask for the
                    // restore alone, with newMaxLBA at 0, so the disabled entry's number must not
                    // leak into the request.
                    box->click();
                },
                nullptr);
            QCOMPARE(outcome.result, int(QDialog::Accepted));
            QCOMPARE(request.restoreNativeCapacity, true);
            QCOMPARE(request.newMaxLBA, quint64(0));
        }
    }
}

void DialogsParametersTest::writeSameWritesOnlyWhatPasses_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<quint64>("maxLBA");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("field"); // the entry that gets the message; empty: accepted
    QTest::addColumn<QString>("message");
    struct Case
    {
        const char* name;
        quint64 maxLBA;
        QString start, range, field, message;
    };
    const QString S = QStringLiteral("startlbaVal");
    const QString R = QStringLiteral("rangelbaVal");
    // The start may be 0 up to the maximum, and the range 1 up to maximum - start + 1. With 1000,
    // start 0 allows 1001 blocks and start 1000 allows one. Start 1 with range 2^64 - 1 adds up to
    // 2^64, which wraps to 0 and would look small to a check that adds first. On the huge drive
    // the same pair ends exactly at the last LBA and passes. When both entries are bad, the start
    // gets the message.
    const Case cases[] = {
        {"whole drive", 1000, QStringLiteral("0"), QStringLiteral("1001"), QString(), QString()},
        {"one past the whole drive", 1000, QStringLiteral("0"), QStringLiteral("1002"), R, RANGE_RANGE},
        {"the last LBA alone", 1000, QStringLiteral("1000"), QStringLiteral("1"), QString(), QString()},
        {"two from the last LBA", 1000, QStringLiteral("1000"), QStringLiteral("2"), R, RANGE_RANGE},
        {"a range of nothing", 1000, QStringLiteral("5"), QStringLiteral("0"), R, RANGE_RANGE},
        {"a range of nothing at the end", 1000, QStringLiteral("1000"), QStringLiteral("0"), R, RANGE_RANGE},
        {"start past the drive", 1000, QStringLiteral("1001"), QStringLiteral("1"), S, START_RANGE},
        {"a sum past 64 bits", 1000, QStringLiteral("1"), QStringLiteral("18446744073709551615"), R, RANGE_RANGE},
        {"start past 64 bits", 1000, QStringLiteral("18446744073709551616"), QStringLiteral("1"), S, INVALID},
        {"both past 64 bits", 1000, QStringLiteral("18446744073709551616"), QStringLiteral("18446744073709551616"), S,
         INVALID},
        {"range past 64 bits", 1000, QStringLiteral("1"), QStringLiteral("18446744073709551616"), R, INVALID},
        {"leading zeros", 1000, QStringLiteral("007"), QStringLiteral("0003"), QString(), QString()},
        {"all of a huge drive but LBA 0", ALL_ONES, QStringLiteral("1"), QStringLiteral("18446744073709551615"),
         QString(), QString()},
        {"the last LBA of a huge drive", ALL_ONES, QStringLiteral("18446744073709551615"), QStringLiteral("1"),
         QString(), QString()},
        {"no maximum known", 0, QStringLiteral("0"), QStringLiteral("1"), QString(), QString()},
        {"no maximum known, two", 0, QStringLiteral("0"), QStringLiteral("2"), R, RANGE_RANGE},
    };
    // Each row is run for both themes, as in the table for the maximum LBA.
    for (const char* theme : {"G", "O"})
        for (const Case& c : cases)
            QTest::newRow(qPrintable(QLatin1String(theme) + QLatin1Char(' ') + QLatin1String(c.name)))
                << QString::fromLatin1(theme) << c.maxLBA << c.start << c.range << c.field << c.message;
}

void DialogsParametersTest::writeSameWritesOnlyWhatPasses()
{
    QFETCH(QString, theme);
    QFETCH(quint64, maxLBA);
    QFETCH(QString, start);
    QFETCH(QString, range);
    QFETCH(QString, field);
    QFETCH(QString, message);
    _tWriteSameEraseParam request;
    zero_Fill(request);
    QDialog* dialog = green(theme) ? static_cast<QDialog*>(new GWriteSameEraseD(maxLBA, &request, nullptr))
                                   : static_cast<QDialog*>(new OWriteSameEraseD(maxLBA, &request, nullptr));
    QCOMPARE(child<QLineEdit>(dialog, "currentMaxLBAVal")->text(), QString::number(maxLBA));
    QString other; // the entry without the message keeps what was typed
    // Keeps the bytes of the name alive while the step below uses constData(). It is empty for
    // accepted rows, where the step returns before looking up the watched entry.
    const QByteArray watched = field.toLatin1();
    Outcome outcome;
    {
        // Driven directly instead of through run_Dialog, which presses OK once and reads one
        // entry; here a second OK and the text of the other entry are needed as well.
        QPointer<QDialog> guard = dialog;
        ModalDriver driver;
        driver.plan(ModalStep::custom([&](QWidget* window) {
            QTest::keyClicks(child<QLineEdit>(window, "startlbaVal"), start);
            QTest::keyClicks(child<QLineEdit>(window, "rangelbaVal"), range);
            QTest::mouseClick(child<QPushButton>(window, "okPB"), Qt::LeftButton);
            // The dialog accepted the input and closed, so there is no message to read.
            if (!window->isVisible())
                return;
            // Both texts must be read before the second OK, which replaces the first message.
            outcome.message = child<QLineEdit>(window, watched.constData())->text();
            other =
                child<QLineEdit>(window, field == QLatin1String("startlbaVal") ? "rangelbaVal" : "startlbaVal")->text();
            // The message is no number: a second OK gets "Invalid Entry" in the same entry.
            QVERIFY(child<QPushButton>(window, "okPB")->isEnabled());
            QTest::mouseClick(child<QPushButton>(window, "okPB"), Qt::LeftButton);
            QCOMPARE(child<QLineEdit>(window, watched.constData())->text(), INVALID);
            QTest::mouseClick(child<QPushButton>(window, "cancelPB"), Qt::LeftButton);
        }));
        outcome.result = dialog->exec();
        CHECK_MODALS(driver);
        QVERIFY(is_Deleted_After_Events(guard));
    }
    if (field.isEmpty())
    {
        QCOMPARE(outcome.result, int(QDialog::Accepted));
        // toULongLong() reads base 10 by default, so "007" and "0003" are compared as 7 and 3.
        QCOMPARE(request.startLBA, start.toULongLong());
        QCOMPARE(request.range, range.toULongLong());
    }
    else
    {
        QCOMPARE(outcome.result, int(QDialog::Rejected));
        QCOMPARE(outcome.message, message);
        // A refusal must touch one entry alone, so the user does not have to type the good value
        // again.
        QCOMPARE(other, field == QLatin1String("startlbaVal") ? range : start);
        QVERIFY(is_Zero(request));
    }
}

void DialogsParametersTest::writeSameOkFollowsBothEntries()
{
    for (const QString& theme : {QStringLiteral("G"), QStringLiteral("O")})
    {
        _tWriteSameEraseParam request;
        zero_Fill(request);
        // Never run modally, so it stays owned here; the key events reach the entries without the
        // dialog being shown.
        std::unique_ptr<QDialog> dialog(green(theme)
                                            ? static_cast<QDialog*>(new GWriteSameEraseD(1000, &request, nullptr))
                                            : static_cast<QDialog*>(new OWriteSameEraseD(1000, &request, nullptr)));
        auto* ok = child<QPushButton>(dialog.get(), "okPB");
        auto* start = child<QLineEdit>(dialog.get(), "startlbaVal");
        auto* range = child<QLineEdit>(dialog.get(), "rangelbaVal");
        QVERIFY(!ok->isEnabled());
        // Five keys are sent and the letter, the blank and the hyphen are dropped one by one,
        // leaving "12". One filled entry is not enough for OK, and clearing either the range again
        // must disable it.
        QTest::keyClicks(start, QStringLiteral("1a 2-"));
        QCOMPARE(start->text(), QStringLiteral("12"));
        QVERIFY(!ok->isEnabled());
        QTest::keyClicks(range, QStringLiteral("3"));
        QVERIFY(ok->isEnabled());
        range->clear();
        QVERIFY(!ok->isEnabled());
    }
}

void DialogsParametersTest::psidIsAcceptedOnlyWhole_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry"); // what the entry holds after typing
    QTest::addColumn<bool>("accepted"); // with the record holding the entry
    struct Case
    {
        const char* name;
        QString typed, entry;
        bool accepted;
    };
    // OK needs exactly 32 letters and digits. The row with a hyphen and a blank types 34
    // characters, of which 32 remain and pass. At 32 the entry is full, so a 33rd key changes
    // nothing, while 31 characters leave OK disabled.
    const Case cases[] = {
        {"32 letters and digits, case kept", PSID32, PSID32, true},
        {"a 33rd character is refused", PSID32 + QStringLiteral("Z"), PSID32, true},
        {"blanks and hyphens are refused", QStringLiteral("AbCd-EfGh IjKlMnOpQrStUvWxYz012345"), PSID32, true},
        {"one character", QStringLiteral("A"), QStringLiteral("A"), false},
        {"five characters", QStringLiteral("abcde"), QStringLiteral("abcde"), false},
        {"31 characters", PSID32.left(31), PSID32.left(31), false},
        {"nothing", QString(), QString(), false},
    };
    for (const char* theme : {"G", "O"})
        for (const Case& c : cases)
            QTest::newRow(qPrintable(QLatin1String(theme) + QLatin1Char(' ') + QLatin1String(c.name)))
                << QString::fromLatin1(theme) << c.typed << c.entry << c.accepted;
}

void DialogsParametersTest::psidIsAcceptedOnlyWhole()
{
    QFETCH(QString, theme);
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    QFETCH(bool, accepted);
    _tInstantSecureEraseParam request;
    zero_Fill(request);
    QDialog* dialog = green(theme) ? static_cast<QDialog*>(new GInstantSecureEraseD(&request, nullptr))
                                   : static_cast<QDialog*>(new OInstantSecureEraseD(&request, nullptr));
    QString held;
    // The text is copied while the dialog is still open, because the entry is emptied on closing
    // and the widget is gone after exec().
    const Outcome outcome = run_Dialog(
        dialog,
        [&](QWidget* window) {
            QTest::keyClicks(child<QLineEdit>(window, "psidVal"), typed);
            held = child<QLineEdit>(window, "psidVal")->text();
        },
        nullptr);
    QCOMPARE(held, entry);
    // The same flag serves for the state of OK and for the result: a short PSID is stopped by the
    // disabled button, with no message to check.
    QCOMPARE(outcome.okEnabled, accepted);
    QVERIFY(outcome.deleted);
    if (accepted)
    {
        QCOMPARE(outcome.result, int(QDialog::Accepted));
        // The expected record is zero but for the 32 PSID bytes. Comparing whole records also
        // catches a byte written outside those 32 or a changed letter case.
        _tInstantSecureEraseParam expected;
        zero_Fill(expected);
        memcpy(expected.psid, entry.toLatin1().constData(), 32);
        QVERIFY(memcmp(&expected, &request, sizeof(request)) == 0);
    }
    else
    {
        QCOMPARE(outcome.result, int(QDialog::Rejected));
        QVERIFY(is_Zero(request));
    }
}

// Checks for both ways of closing that the PSID is not repeated in the title or a label while it
// is typed, and that the entry is empty once the dialog finishes.
void DialogsParametersTest::psidIsKeptNowhere()
{
    for (const QString& theme : {QStringLiteral("G"), QStringLiteral("O")})
    {
        for (const char* how : {"okPB", "cancelPB"})
        {
            _tInstantSecureEraseParam request;
            zero_Fill(request);
            QDialog* dialog = green(theme) ? static_cast<QDialog*>(new GInstantSecureEraseD(&request, nullptr))
                                           : static_cast<QDialog*>(new OInstantSecureEraseD(&request, nullptr));
            auto* entry = child<QLineEdit>(dialog, "psidVal");
            // A value that cannot equal the expected empty text, so the test fails if finished()
            // is never emitted.
            QString entryAtClose = QStringLiteral("(not closed)");
            // The entry has to be read in finished(), while it still exists; after exec() the
            // dialog has deleted itself and the pointer dangles.
            connect(dialog, &QDialog::finished, this, [&] { entryAtClose = entry->text(); });
            QStringList shown;
            ModalDriver driver;
            driver.plan(ModalStep::custom([&](QWidget* window) {
                QTest::keyClicks(entry, PSID32);
                shown << window->windowTitle();
                // Collected after typing, so a label that echoes the entry would show up. The
                // later search ignores case and so finds an upper-case copy too.
                for (const QLabel* label : window->findChildren<QLabel*>())
                    shown << label->text();
                QTest::mouseClick(child<QPushButton>(window, how), Qt::LeftButton);
            }));
            dialog->exec();
            CHECK_MODALS(driver);
            QVERIFY(!shown.join(QLatin1Char('|')).contains(PSID32, Qt::CaseInsensitive));
            QCOMPARE(entryAtClose, QString());
        }
    }
}

void DialogsParametersTest::tunableSizesCountEveryBlock_data()
{
    QTest::addColumn<uint>("bytesPerLBA");
    QTest::addColumn<quint64>("maxLBA");
    QTest::addColumn<QString>("text");
    // The size is bytesPerLBA * (maxLBA + 1), as LBAs count from 0, in units of 1000. For 1000
    // that is 512 * 1001 = 512512 bytes, or 512.51 KB; for 999 it is 512000.
    QTest::newRow("512 bytes, max LBA 1000") << 512u << quint64(1000) << QStringLiteral("512.51 KB");
    QTest::newRow("512 bytes, max LBA 999") << 512u << quint64(999) << QStringLiteral("512.00 KB");
    QTest::newRow("10^12 bytes is a TB, not 931 GB") << 1000u << quint64(999999999) << QStringLiteral("1.00 TB");
    // The unit is chosen from the exact 999999 bytes, still below a million, so KB is kept and
    // 999.999 then rounds to 1000.00.
    QTest::newRow("999999 bytes: unit first, then rounding") << 1u << quint64(999998) << QStringLiteral("1000.00 KB");
    QTest::newRow("an empty record") << 0u << quint64(0) << QStringLiteral("0.00 B");
    QTest::newRow("one block") << 512u << quint64(0) << QStringLiteral("512.00 B");
    // 4096 * 2^64 is about 7.556 * 10^22 bytes. Adding the one in 64 bits would wrap to 0 blocks,
    // and the product needs more than 64 bits as well.
    QTest::newRow("all ones does not wrap") << 4096u << quint64(ALL_ONES) << QStringLiteral("75.56 ZB");
}

void DialogsParametersTest::tunableSizesCountEveryBlock()
{
    QFETCH(uint, bytesPerLBA);
    QFETCH(quint64, maxLBA);
    QFETCH(QString, text);
    QCOMPARE(TunableDialogBase::capacity_Text(bytesPerLBA, maxLBA), text);
}

void DialogsParametersTest::tunableShowsTheModeAndWritesTheNewMaximum_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<quint64>("newMaxLBA");
    QTest::addColumn<QString>("modeName");
    QTest::addColumn<bool>("accepted");
    const QString performance = QStringLiteral("Performance Optimized");
    const QString capacity = QStringLiteral("Capacity Optimized");
    for (const char* theme : {"G", "O"})
    {
        const QString t = QString::fromLatin1(theme);
        // The mode name follows the percentage alone: 28 is performance and the others tried, 7
        // and 0, are capacity, even when the drive has no support. OK needs both the support flag
        // and a new maximum other than 0, so each of the three refused rows lacks at least one of
        // them.
        QTest::newRow(qPrintable(t + QLatin1String(" to 28 percent")))
            << t << true << 28u << quint64(700000) << performance << true;
        QTest::newRow(qPrintable(t + QLatin1String(" to 7 percent")))
            << t << true << 7u << quint64(900000) << capacity << true;
        QTest::newRow(qPrintable(t + QLatin1String(" any other mode")))
            << t << true << 0u << quint64(900000) << capacity << true;
        QTest::newRow(qPrintable(t + QLatin1String(" not supported")))
            << t << false << 28u << quint64(700000) << performance << false;
        QTest::newRow(qPrintable(t + QLatin1String(" no new maximum")))
            << t << true << 7u << quint64(0) << capacity << false;
        QTest::newRow(qPrintable(t + QLatin1String(" all zero")))
            << t << false << 0u << quint64(0) << capacity << false;
    }
}

void DialogsParametersTest::tunableShowsTheModeAndWritesTheNewMaximum()
{
    QFETCH(QString, theme);
    QFETCH(bool, supported);
    QFETCH(uint, mode);
    QFETCH(quint64, newMaxLBA);
    QFETCH(QString, modeName);
    QFETCH(bool, accepted);
    _tTunableSupportInfo support;
    zero_Fill(support);
    support.tunableSupported = supported;
    support.bytesPerLBA = 512;
    // 1000000 blocks of 512 bytes are 512000000 bytes, the 512.00 MB expected below.
    support.currentMaxLBA = 999999;
    support.overProvisioningPercent = mode;
    support.newMaxLBA = newMaxLBA;
    _tTunableParam request;
    zero_Fill(request);
    QDialog* dialog = green(theme) ? static_cast<QDialog*>(new GTunableD(&support, &request, nullptr))
                                   : static_cast<QDialog*>(new OTunableD(&support, &request, nullptr));
    QCOMPARE(child<QLabel>(dialog, "modeVAL")->text(), modeName);
    QVERIFY(child<QLabel>(dialog, "modeDescriptionTXT")->text().startsWith(modeName + QLatin1String(" Mode: ")));
    QCOMPARE(child<QLabel>(dialog, "currentVAL")->text(), QStringLiteral("512.00 MB"));
    // Uses the same function as the dialog, whose own results are checked by the table of sizes.
    // For 700000 it gives 512 * 700001 bytes, shown as 358.40 MB.
    QCOMPARE(child<QLabel>(dialog, "newVAL")->text(), TunableDialogBase::capacity_Text(512, newMaxLBA));
    // Nothing is typed: whether OK is enabled comes from the support record given to the
    // constructor.
    const Outcome outcome = run_Dialog(
        dialog, [](QWidget*) {}, nullptr);
    QCOMPARE(outcome.okEnabled, accepted);
    QCOMPARE(outcome.result, accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(request.newMaxLBA, accepted ? newMaxLBA : quint64(0));
}

void DialogsParametersTest::escLeavesEveryRecordZero()
{
    // Each dialog filled so that OK would pass, then left by Esc.
    _tInstantSecureEraseParam psid;
    zero_Fill(psid);
    _tSetMaxLBAParam maxLBA;
    zero_Fill(maxLBA);
    _tWriteSameEraseParam writeSame;
    zero_Fill(writeSame);
    _tTunableParam tunable;
    zero_Fill(tunable);
    _tTunableSupportInfo support;
    zero_Fill(support);
    // The flag and a new maximum other than 0 are what enables OK in the tunable dialogs, which
    // have no entry to fill.
    support.tunableSupported = true;
    support.newMaxLBA = 5;
    struct Case
    {
        // Makes the dialog when its turn in the loop comes. The lambdas hold references to the
        // records above, so those must stay in scope until the loop is done.
        std::function<QDialog*()> make;
        std::function<void(QWidget*)> fill;
    };
    const std::vector<Case> cases = {
        {[&] { return new GInstantSecureEraseD(&psid, nullptr); }, type_Into({{"psidVal", PSID32}})},
        {[&] { return new OInstantSecureEraseD(&psid, nullptr); }, type_Into({{"psidVal", PSID32}})},
        {[&] { return new GSetMaxLBAD(1000, &maxLBA, nullptr); }, type_Into({{"newMaxLBAVal", QStringLiteral("10")}})},
        {[&] { return new OSetMaxLBAD(1000, &maxLBA, nullptr); }, type_Into({{"newMaxLBAVal", QStringLiteral("10")}})},
        {[&] { return new GWriteSameEraseD(1000, &writeSame, nullptr); },
         type_Into({{"startlbaVal", QStringLiteral("1")}, {"rangelbaVal", QStringLiteral("2")}})},
        {[&] { return new OWriteSameEraseD(1000, &writeSame, nullptr); },
         type_Into({{"startlbaVal", QStringLiteral("1")}, {"rangelbaVal", QStringLiteral("2")}})},
        {[&] { return new GTunableD(&support, &tunable, nullptr); }, [](QWidget*) {}},
        {[&] { return new OTunableD(&support, &tunable, nullptr); }, [](QWidget*) {}},
    };
    for (const Case& c : cases)
    {
        QPointer<QDialog> dialog = c.make();
        ModalDriver driver;
        driver.plan(ModalStep::custom([&](QWidget* window) {
            c.fill(window);
            // Shows that OK would have gone through, so the zero records below are due to Esc and
            // not to refused input.
            QVERIFY(child<QPushButton>(window, "okPB")->isEnabled());
            QTest::keyClick(window, Qt::Key_Escape);
        }));
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        CHECK_MODALS(driver);
        QVERIFY(is_Deleted_After_Events(dialog));
    }
    // Both themes share each record, so one check after the loop covers the pair.
    QVERIFY(is_Zero(psid));
    QVERIFY(is_Zero(maxLBA));
    QVERIFY(is_Zero(writeSame));
    QVERIFY(is_Zero(tunable));
}

void DialogsParametersTest::messagesTranslateInTheirContexts()
{
    // Must exist before the dialogs are made, since the title and labels get their text during
    // construction, and must stay in scope while the messages are produced.
    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    for (const char* context : {"GSetMaxLBAD", "OSetMaxLBAD"})
    {
        _tSetMaxLBAParam request;
        zero_Fill(request);
        QDialog* dialog = QByteArray(context).startsWith('G')
                              ? static_cast<QDialog*>(new GSetMaxLBAD(1000, &request, nullptr))
                              : static_cast<QDialog*>(new OSetMaxLBAD(1000, &request, nullptr));
        QCOMPARE(dialog->windowTitle(), marker(context, QStringLiteral("Set Max LBA")));
        // 2000 is above the maximum of 1000, which brings up the range message in the dialog's own
        // context.
        const Outcome outcome =
            run_Dialog(dialog, type_Into({{"newMaxLBAVal", QStringLiteral("2000")}}), "newMaxLBAVal");
        QCOMPARE(outcome.message, marker(context, LBA_RANGE));
    }
    for (const char* context : {"GWriteSameEraseD", "OWriteSameEraseD"})
    {
        _tWriteSameEraseParam request;
        zero_Fill(request);
        QDialog* dialog = QByteArray(context).startsWith('G')
                              ? static_cast<QDialog*>(new GWriteSameEraseD(10, &request, nullptr))
                              : static_cast<QDialog*>(new OWriteSameEraseD(10, &request, nullptr));
        // Start 20 lies past the maximum of 10, so the message goes to the start entry although
        // the range of 1 would be fine by itself.
        const Outcome outcome =
            run_Dialog(dialog, type_Into({{"startlbaVal", QStringLiteral("20")}, {"rangelbaVal", QStringLiteral("1")}}),
                       "startlbaVal");
        QCOMPARE(outcome.message, marker(context, START_RANGE));
    }
    for (const char* context : {"GInstantSecureEraseD", "OInstantSecureEraseD", "GTunableD", "OTunableD"})
    {
        _tInstantSecureEraseParam psid;
        zero_Fill(psid);
        _tTunableSupportInfo support;
        zero_Fill(support);
        // Selects the performance text that the tunable dialogs are checked for; the instant
        // secure erase ones do not take this record.
        support.overProvisioningPercent = 28;
        _tTunableParam tunable;
        zero_Fill(tunable);
        const QByteArray name(context);
        // These dialogs are inspected but never run, so the unique_ptr deletes them.
        std::unique_ptr<QDialog> dialog(
            name == "GInstantSecureEraseD"   ? static_cast<QDialog*>(new GInstantSecureEraseD(&psid, nullptr))
            : name == "OInstantSecureEraseD" ? static_cast<QDialog*>(new OInstantSecureEraseD(&psid, nullptr))
            : name == "GTunableD"            ? static_cast<QDialog*>(new GTunableD(&support, &tunable, nullptr))
                                             : static_cast<QDialog*>(new OTunableD(&support, &tunable, nullptr)));
        QCOMPARE(child<QLabel>(dialog.get(), "selectedDriveTXT")->text(),
                 marker(context, QStringLiteral("Selected Drive")));
        // The mode name is translated in the context of the shared base class, not of the G or O
        // dialog, so translations need it once under TunableDialogBase.
        if (name.contains("Tunable"))
            QCOMPARE(child<QLabel>(dialog.get(), "modeVAL")->text(),
                     marker("TunableDialogBase", QStringLiteral("Performance Optimized")));
    }
}

// A class with Q_OBJECT defined in a .cpp file needs moc's output included after it; without that
// include its meta-object is undefined and the test does not link.
GUI_TEST_MAIN(DialogsParametersTest)
#include "dialogs_parameters_test.moc"
