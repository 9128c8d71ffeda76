// The texts of the shared room that several classes show: each asker's box carries the text in
// that asker's own translation context (the catalogues keep it there), and the question before
// closing comes only while an operation runs.
#include "gui_test_main.h"
#include "gui_work_dir.h"
#include "modal_driver.h"
#include "simulated_machine.h"

#include "mainpage/consumermain.h"
#include "mainwin/drevanemainwindow.h"
#include "shared/closequestion.h"
#include "shared/releaseoffer.h"
#include "utility/utilityw.h"

#include "datamodel.h"
#include "opmanager.h"
#include "sim_answer_gate.h"

#include <QWidget>

namespace
{
// The source texts, kept as plain characters because they serve as keys: marker() is given the
// same text together with a context to build what the box should show.
const char CLOSE_QUESTION[] =
    "Operation(s) In Progress. Closing will leave drive in Intermittent State. Still want to continue?";
const char NEW_VERSION[] = "A new version of Drevane is available.";
const char DOWNLOAD_QUESTION[] = "Do you want to download it?";
} // namespace

// Lets a meta object pointer travel as a column of test data. It must come before addColumn and
// QFETCH use the type.
Q_DECLARE_METATYPE(const QMetaObject*)

class SharedTextsTest : public QObject
{
    Q_OBJECT

  private slots:
    void releaseOfferInTheAskersContext_data();
    void releaseOfferInTheAskersContext();
    void closeQuestionInTheAskersContext();
};

// One row for each class that offers the download. The context is written out beside the meta
// object instead of being read from it, so the test does not derive its expectation from its own
// input.
void SharedTextsTest::releaseOfferInTheAskersContext_data()
{
    QTest::addColumn<const QMetaObject*>("asker");
    QTest::addColumn<QString>("context");
    QTest::newRow("main window") << &DrevaneMainWindow::staticMetaObject << "DrevaneMainWindow";
    QTest::newRow("Utilities page") << &UtilityW::staticMetaObject << "UtilityW";
}

void SharedTextsTest::releaseOfferInTheAskersContext()
{
    QFETCH(const QMetaObject*, asker);
    QFETCH(QString, context);
    GuiWorkDir work;
    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    QWidget window;
    window.show();
    ModalDriver driver;
    // The press on No is planned before the call, because the message box blocks the test function
    // until it has been answered.
    driver.plan(ModalStep::press(QStringLiteral("No")).expecting(QStringLiteral("QMessageBox")));
    offer_Release_Download(&window, *asker, "https://dl.example.com/drevane.run", ReleaseAddressCheck::BEFORE_OFFER);
    CHECK_MODALS(driver);
    QCOMPARE(driver.seen().size(), 1);
    // Keeps the bytes alive in a named variable; constData() points into it and is used in both
    // checks below.
    const QByteArray ctx = context.toLatin1();
    QVERIFY(driver.seen()[0].texts.contains(marker(ctx.constData(), QLatin1String(NEW_VERSION))));
    QVERIFY(driver.seen()[0].texts.contains(marker(ctx.constData(), QLatin1String(DOWNLOAD_QUESTION))));
    // After No nothing may be opened: no address was caught, and the asking window is still there.
    QVERIFY(caught_Urls().urls().isEmpty());
    QVERIFY(window.isVisible());
}

// One running operation serves all three askers; with none running nobody is asked.
void SharedTextsTest::closeQuestionInTheAskersContext()
{
    // The operation has to be really running for the question to come, so a simulated machine with
    // discovered drives is set up first.
    SimulatedMachine machine;
    QVERIFY(machine.discover());
    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    QWidget parent;
    // Pairs each asker with the context expected in its box. The array is declared outside the
    // block below because the idle case at the end goes through the same three.
    const struct
    {
        const QMetaObject* asker;
        const char* context;
    } askers[] = {{&ConsumerMain::staticMetaObject, "ConsumerMain"},
                  {&DrevaneMainWindow::staticMetaObject, "DrevaneMainWindow"},
                  {&UtilityW::staticMetaObject, "UtilityW"}};
    {
        // Holds the drive's answer back, so the short self-test cannot finish while the six
        // questions are asked. Without it the operation might end midway and the later boxes would
        // not appear.
        SimAnswerGate gate(SIM_SATA_HDD);
        OpManager::processRetestOpertion(SIM_SATA_HDD, OP_SHORT_SELF_TEST);
        // The questions start only when the operation is known to be stuck at the gate.
        QVERIFY(gate.wait_Until_Holding());
        for (const auto& row : askers)
        {
            for (const char* answer : {"Yes", "No"})
            {
                // A fresh driver for each question, so that seen() counts this box alone.
                ModalDriver driver;
                driver.plan(ModalStep::press(QLatin1String(answer)).expecting(QStringLiteral("QMessageBox")));
                // The return value is the user's answer: true for Yes, false for No.
                QCOMPARE(may_Close_With_Operations_Running(&parent, *row.asker), QLatin1String(answer) == "Yes");
                CHECK_MODALS(driver);
                QCOMPARE(driver.seen().size(), 1);
                QVERIFY2(driver.seen()[0].texts.contains(marker(row.context, QLatin1String(CLOSE_QUESTION))),
                         row.context);
                QCOMPARE(driver.seen()[0].windowTitle, QStringLiteral("Drevane"));
            }
        }
        // Lets the operation go on to its end. The wait below would otherwise have nothing to wait
        // for.
        gate.open();
    }
    QVERIFY(machine.waitUntilIdle(SIM_SATA_HDD));
    QVERIFY(!DataModel::isAnyOperationRunning());
    // No step is planned: with nothing running the function must return true without a box, and
    // any box that did appear would be listed in seen().
    ModalDriver driver(500);
    for (const auto& row : askers)
        QVERIFY(may_Close_With_Operations_Running(&parent, *row.asker));
    CHECK_MODALS(driver);
    QVERIFY(driver.seen().isEmpty());
}

GUI_TEST_MAIN(SharedTextsTest)
#include "shared_texts_test.moc"
