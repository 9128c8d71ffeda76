// The test kit's own behaviour: the modal driver plays planned steps on message boxes, dialogs and
// file dialogs and closes what nobody planned for instead of hanging; windows that delete
// themselves are seen gone; desktop URLs never leave the process; the signal helpers count.
#include "gui_test_main.h"
#include "modal_driver.h"

#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

namespace
{
// A dialog with a label and two buttons, as small as an operation dialog gets.
QDialog* small_Dialog(const QString& text)
{
    // The dialog has no parent, so the caller owns it and either deletes it or sets
    // WA_DeleteOnClose. The label and the buttons are its children and go with it.
    auto* dialog = new QDialog;
    dialog->setObjectName(QStringLiteral("SmallD"));
    dialog->setWindowTitle(QStringLiteral("Small"));
    auto* label = new QLabel(text, dialog);
    label->move(10, 10);
    // The text carries a mnemonic, which the driver is expected to strip:
    // stepsPlayInOrderOverSeveralWindows() finds this button recorded as "OK". It also has an
    // object name, so a step can address it as "okPB", while Cancel can be addressed by its text
    // alone.
    auto* ok = new QPushButton(QStringLiteral("&OK"), dialog);
    ok->setObjectName(QStringLiteral("okPB"));
    ok->move(10, 40);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog);
    cancel->move(100, 40);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    return dialog;
}
} // namespace

// The tests share one pattern: the driver is created and given its steps first, then the modal
// call is made. exec() and the static box functions return only when the window has closed, so
// nothing after the call could still answer it.
class KitHelpersTest : public QObject
{
    Q_OBJECT

  private slots:
    void plannedButtonIsPressed_data();
    void plannedButtonIsPressed();
    void stepsPlayInOrderOverSeveralWindows();
    void fileDialogGetsTheChosenFile();
    void unexpectedModalWindowFailsInsteadOfHanging();
    void windowOfTheWrongClassIsRefused();
    void stepWithoutItsWindowIsReported();
    void deleteOnCloseWindowIsGone();
    void urlsNeverReachADesktop();
    void signalHelpers();
};

void KitHelpersTest::plannedButtonIsPressed_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("answer");
    QTest::newRow("by text") << "No" << int(QMessageBox::No);
    QTest::newRow("by text with its mnemonic left out") << "Yes" << int(QMessageBox::Yes);
}

void KitHelpersTest::plannedButtonIsPressed()
{
    QFETCH(QString, press);
    QFETCH(int, answer);
    ModalDriver driver;
    driver.plan(ModalStep::press(press).expecting(QStringLiteral("QMessageBox")));
    const int result = QMessageBox::question(nullptr, QStringLiteral("Drevane"), QStringLiteral("Erase the drive?"));
    QCOMPARE(result, answer);
    CHECK_MODALS(driver);
    QCOMPARE(driver.seen().size(), 1);
    const ModalRecord& box = driver.seen().first();
    QCOMPARE(box.windowClass, QStringLiteral("QMessageBox"));
    QCOMPARE(box.windowTitle, QStringLiteral("Drevane"));
    QVERIFY2(box.texts.contains(QStringLiteral("Erase the drive?")), qPrintable(box.texts.join('|')));
    // The two buttons are looked up one by one, because the order of buttons in a message box
    // depends on the platform's style.
    QVERIFY2(box.buttons.contains(QStringLiteral("Yes")) && box.buttons.contains(QStringLiteral("No")),
             qPrintable(box.buttons.join('|')));
}

void KitHelpersTest::stepsPlayInOrderOverSeveralWindows()
{
    ModalDriver driver;
    QString seenInCustom;
    // One step for each of the three dialogs below, each of another kind: a button by its object
    // name, a plain reject, and a function that gets the window itself.
    driver.plan(ModalStep::press(QStringLiteral("okPB")))
        .plan(ModalStep::reject())
        .plan(ModalStep::custom([&seenInCustom](QWidget* window) {
            seenInCustom = window->windowTitle();
            // 7 is neither Accepted (1) nor Rejected (0), so finding it in the results shows that
            // exec() was ended by this function and not by a button or by the driver closing the
            // window.
            qobject_cast<QDialog*>(window)->done(7);
        }));
    QVector<int> results;
    for (int i = 0; i < 3; ++i)
    {
        QDialog* dialog = small_Dialog(QStringLiteral("Dialog %1").arg(i));
        results << dialog->exec();
        delete dialog;
    }
    CHECK_MODALS(driver);
    // The extra parentheses keep the macro from taking the commas of the braced list as separators
    // of its own arguments.
    QCOMPARE(results, (QVector<int>{QDialog::Accepted, QDialog::Rejected, 7}));
    QCOMPARE(seenInCustom, QStringLiteral("Small"));
    QCOMPARE(driver.seen().size(), 3);
    QCOMPARE(driver.seen().at(2).texts, QStringList{QStringLiteral("Dialog 2")});
    QCOMPARE(driver.seen().at(0).buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
}

void KitHelpersTest::fileDialogGetsTheChosenFile()
{
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("firmware.bin"));
    QFile file(image);
    // The file must really exist: getOpenFileName() accepts existing files only.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("firmware");
    file.close();
    ModalDriver driver;
    driver.plan(ModalStep::chooseFile(image).expecting(QStringLiteral("QFileDialog")));
    const QString chosen = QFileDialog::getOpenFileName(nullptr, QStringLiteral("Firmware"), dir.path());
    CHECK_MODALS(driver);
    QCOMPARE(chosen, image);
}

// A bound of real time: the box would otherwise wait for a click for ever.
void KitHelpersTest::unexpectedModalWindowFailsInsteadOfHanging()
{
    ModalDriver driver(200);
    QElapsedTimer elapsed;
    elapsed.start();
    QMessageBox::warning(nullptr, QStringLiteral("Drevane"), QStringLiteral("Nobody expects this box"));
    // The limit of five seconds is far above what closing the box needs. It separates a box that
    // was closed from one that hangs without making the test depend on the machine's speed.
    QVERIFY(elapsed.elapsed() < 5000);
    const QStringList problems = driver.problems();
    QCOMPARE(problems.size(), 1);
    QVERIFY2(problems.first().startsWith(QStringLiteral("unexpected modal window QMessageBox \"Drevane\"")),
             qPrintable(problems.first()));
    QVERIFY2(problems.first().contains(QStringLiteral("Nobody expects this box")), qPrintable(problems.first()));
}

void KitHelpersTest::windowOfTheWrongClassIsRefused()
{
    ModalDriver driver;
    driver.plan(ModalStep::accept().expecting(QStringLiteral("GFixD")));
    QDialog* dialog = small_Dialog(QStringLiteral("not a fix dialog"));
    // The plan says accept, yet the dialog must come back rejected: the step is not played on a
    // window of another class, and the dialog is closed instead of being left open.
    QCOMPARE(dialog->exec(), int(QDialog::Rejected));
    delete dialog;
    QCOMPARE(driver.problems(), QStringList{QStringLiteral("modal window of class QDialog met where GFixD was planned")});
}

void KitHelpersTest::stepWithoutItsWindowIsReported()
{
    ModalDriver driver;
    driver.plan(ModalStep::press(QStringLiteral("OK")).expecting(QStringLiteral("QMessageBox")));
    // Runs the event loop for a moment without opening a window, so the driver has had its chance
    // and the step is still unplayed when the problems are read.
    QTest::qWait(50);
    QCOMPARE(driver.problems(), QStringList{QStringLiteral("planned step never played (no modal window of class QMessageBox)")});
}

void KitHelpersTest::deleteOnCloseWindowIsGone()
{
    ModalDriver driver;
    driver.plan(ModalStep::reject()).plan(ModalStep::reject());
    QDialog* deleting = small_Dialog(QStringLiteral("deletes itself"));
    deleting->setAttribute(Qt::WA_DeleteOnClose);
    // A QPointer turns null when its object is destroyed and does not own it. After exec() the raw
    // pointer may dangle, so only the QPointer is used to ask about the dialog.
    QPointer<QDialog> gone(deleting);
    deleting->exec();
    QVERIFY(is_Deleted_After_Events(gone));

    // The counter-check: without the attribute the dialog must survive its closing, so the helper
    // cannot simply answer yes, and the test has to delete the dialog itself.
    QDialog* staying = small_Dialog(QStringLiteral("stays"));
    QPointer<QDialog> kept(staying);
    staying->exec();
    QVERIFY(!is_Deleted_After_Events(kept));
    delete staying;
    CHECK_MODALS(driver);
}

void KitHelpersTest::urlsNeverReachADesktop()
{
    // The catcher is shared state that outlives a single test. URLs caught earlier would spoil the
    // comparison of the whole list below.
    caught_Urls().clear();
    const QList<QUrl> urls = {QUrl(QStringLiteral("https://drevane.invalid/warranty")),
                              QUrl::fromLocalFile(QStringLiteral("/opt/drevane/Drevane.README-US.html"))};
    for (const QUrl& url : urls)
        QVERIFY(QDesktopServices::openUrl(url));
    QCOMPARE(caught_Urls().urls(), urls);
    {
        UrlCatcher inner;
        QDesktopServices::openUrl(urls.first());
        QCOMPARE(inner.urls().size(), 1);
    }
    QDesktopServices::openUrl(urls.first());
    // Two URLs from the loop and the one just opened. The inner catcher kept its own: a count of 4
    // would mean that both had caught it, a count of 2 that the outer one did not take over again
    // when the inner one ended.
    QCOMPARE(caught_Urls().urls().size(), 3);
}

void KitHelpersTest::signalHelpers()
{
    QTimer timer;
    timer.setInterval(5);
    QSignalSpy ticks(&timer, &QTimer::timeout);
    timer.start();
    QVERIFY(wait_For_Emissions(ticks, 3));
    // Stopped before counting, so that no further tick can come between only_Emission() and the
    // text built from ticks.count(). The count is taken from the spy because more than three ticks
    // may have arrived.
    timer.stop();
    QString problem;
    QVERIFY(only_Emission(ticks, &problem).isEmpty());
    QCOMPARE(problem, QStringLiteral("%1 emissions, expected one").arg(ticks.count()));

    QObject object;
    QSignalSpy renamed(&object, &QObject::objectNameChanged);
    object.setObjectName(QStringLiteral("drive"));
    problem.clear();
    // The signal carries the new name, so the single emission has one argument, "drive".
    QCOMPARE(only_Emission(renamed, &problem), QList<QVariant>{QStringLiteral("drive")});
    QVERIFY(problem.isEmpty());
    // Nothing renames the object again, so a second emission cannot come and the wait has to give
    // up.
    QVERIFY(!wait_For_Emissions(renamed, 2, 20));
}

GUI_TEST_MAIN(KitHelpersTest)
#include "kithelpers_test.moc"
