// The program's start-up: the OpenGL option walk, the single-instance lock and its texts, a start
// that fails at any step (box, non-zero result, nothing further), and a start that runs (meta
// types, the frameless window, the event loop, the core down and the lock released afterwards).
#include "gui_test_main.h"
#include "mainwin_scope.h"
#include "modal_driver.h"

#include "mainwin/drevanemainwindow.h"
#include "mainwin/startup.h"

#include "app_test_files.h"
#include "uimodel.h"

#include <QDir>
#include <QMessageBox>
#include <QMetaType>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <vector>

namespace
{
// The attributes that set_Attributes reads and clear_Attributes resets. An attribute the walk can
// set but that is absent here would go unnoticed and stay set for the rows after it.
const Qt::ApplicationAttribute OPTION_ATTRIBUTES[] = {
    Qt::AA_UseOpenGLES,
    Qt::AA_UseDesktopOpenGL,
    Qt::AA_UseSoftwareOpenGL,
    Qt::AA_ShareOpenGLContexts,
    static_cast<Qt::ApplicationAttribute>(1), // the Direct3D attribute, by its value
    Qt::AA_DontCheckOpenGLContextThreadAffinity,
    Qt::AA_DisableShaderDiskCache,
};

// Compared word for word in three tests: as the text for a lock error, after a real conflict over
// the file, and in the box of a failed start.
const QString OTHER_INSTANCE_TEXT = QStringLiteral(
    "Another instance of the application is currently running. Please use the system tray icon to launch the "
    "application.");

// The attributes the walk set, as their values.
QList<int> set_Attributes()
{
    QList<int> set;
    for (Qt::ApplicationAttribute attribute : OPTION_ATTRIBUTES)
    {
        if (QCoreApplication::testAttribute(attribute))
            set.append(int(attribute));
    }
    return set;
}

// Application attributes belong to the process, not to a test, so what one row sets would still be
// there in the next.
void clear_Attributes()
{
    for (Qt::ApplicationAttribute attribute : OPTION_ATTRIBUTES)
        QCoreApplication::setAttribute(attribute, false);
}

// A failed attempt made up in memory; no lock file is touched.
LockAttempt failing_Lock(QLockFile::LockError error, const QString& reason)
{
    LockAttempt attempt;
    attempt.error = error;
    attempt.reason = reason;
    return attempt;
}
} // namespace

class MainwinStartupTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void optionWalk_data();
    void optionWalk();
    void lockFailureTexts_data();
    void lockFailureTexts();
    void lockHeldByAnotherHolder();
    void lockFileThatCannotBeMade();
    void failedStart_data();
    void failedStart();
    void startThatRuns();
};

// With this setting, closing the last window ends the application's event loop; startThatRuns
// closes its window and needs run_Startup to return.
void MainwinStartupTest::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(true);
}

// The expected lists hold the numeric values of Qt::ApplicationAttribute, for example 15 for
// AA_UseDesktopOpenGL and 16 for AA_UseOpenGLES.
void MainwinStartupTest::optionWalk_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("attributes");
    QTest::newRow("-gles") << QStringList{"-gles"} << QList<int>{16};
    QTest::newRow("-deskgl") << QStringList{"-deskgl"} << QList<int>{15};
    QTest::newRow("-softgl") << QStringList{"-softgl"} << QList<int>{17};
    QTest::newRow("-sharegl") << QStringList{"-sharegl"} << QList<int>{18};
    QTest::newRow("-d3d") << QStringList{"-d3d"} << QList<int>{1};
    QTest::newRow("-dcglcta") << QStringList{"-dcglcta"} << QList<int>{26};
    QTest::newRow("-disableShaderCache") << QStringList{"-disableShaderCache"} << QList<int>{27};
    QTest::newRow("letter case differs") << QStringList{"-GLES", "-DeskGL", "-disableshadercache"} << QList<int>{};
    // Only the whole word counts: a longer word, a missing dash, a second dash and a trailing
    // blank each leave the attributes alone.
    QTest::newRow("a character more or less") << QStringList{"-gles2", "gles", "--softgl", "-sharegl "} << QList<int>{};
    // The options do not exclude one another: software OpenGL (17) and OpenGL ES (16) both end up
    // set.
    QTest::newRow("combined") << QStringList{"-softgl", "-dcglcta", "-gles"} << QList<int>{16, 17, 26};
    QTest::newRow("repeated") << QStringList{"-sharegl", "-sharegl"} << QList<int>{18};
    // Unknown words neither stop the walk nor hide a later option: "-deskgl" is found after two of
    // them.
    QTest::newRow("other arguments left alone")
        << QStringList{"-style", "fusion", "-deskgl", "/dev/sda"} << QList<int>{15};
    QTest::newRow("the program name is not an option") << QStringList{} << QList<int>{};
}

void MainwinStartupTest::optionWalk()
{
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, attributes);
    // Cleared before the walk as well as at the end, because a failing QCOMPARE returns early and
    // skips the last line.
    clear_Attributes();
    // The program name is "-gles" here: only the arguments after it are walked.
    std::vector<QByteArray> storage{QByteArray("-gles")};
    // The storage is filled completely before any pointer is taken; argv points into these byte
    // arrays, which must stay unchanged and alive through the call.
    for (const QString& argument : arguments)
        storage.push_back(argument.toUtf8());
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());
    // As in main, argv ends with a null pointer that argc does not count: the "combined" row
    // passes argc 4 with five entries.
    argv.push_back(nullptr);
    apply_Startup_Options(int(storage.size()), argv.data());
    // Both lists are sorted because set_Attributes answers in the table's order, where 16 comes
    // before 15 and 1 comes fifth.
    std::sort(attributes.begin(), attributes.end());
    QList<int> set = set_Attributes();
    std::sort(set.begin(), set.end());
    QCOMPARE(set, attributes);
    // Starts at 1 to pass over the program name, so argv[i] pairs with arguments[i - 1].
    for (size_t i = 1; i < storage.size(); ++i)
        QCOMPARE(QString::fromUtf8(argv[i]), arguments[int(i) - 1]); // every argument as it was
    clear_Attributes();
}

// Only a lock held elsewhere gets the other-instance text, and its reason is left out. Any other
// error names the file and ends with the system's reason and a full stop.
void MainwinStartupTest::lockFailureTexts_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("text");
    QTest::newRow("held by another process") << int(QLockFile::LockFailedError) << QString() << OTHER_INSTANCE_TEXT;
    QTest::newRow("no permission") << int(QLockFile::PermissionError) << "Permission denied"
                                   << "The lock file \".drevane.ssd\" could not be created in the working "
                                      "directory: Permission denied.";
    QTest::newRow("read-only file system") << int(QLockFile::UnknownError) << "Read-only file system"
                                           << "The lock file \".drevane.ssd\" could not be created in the working "
                                              "directory: Read-only file system.";
}

void MainwinStartupTest::lockFailureTexts()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    QFETCH(QString, text);
    QCOMPARE(instance_Lock_Failure_Text(failing_Lock(static_cast<QLockFile::LockError>(error), reason)), text);
}

void MainwinStartupTest::lockHeldByAnotherHolder()
{
    // The lock file's name is relative, so the working folder decides which lock is meant; a fresh
    // folder keeps this test apart from other holders.
    TempWorkingDir dir;
    QLockFile holder(QString::fromLatin1(INSTANCE_LOCK_FILE));
    QVERIFY(holder.tryLock(0));
    // A second QLockFile object conflicts with the first even within one process, so no other
    // program is needed to play the running instance.
    QLockFile second(QString::fromLatin1(INSTANCE_LOCK_FILE));
    const LockAttempt attempt = take_Instance_Lock(second);
    QCOMPARE(attempt.error, QLockFile::LockFailedError);
    QCOMPARE(instance_Lock_Failure_Text(attempt), OTHER_INSTANCE_TEXT);
    holder.unlock();
    // Released: a start in the same folder takes it.
    QLockFile third(QString::fromLatin1(INSTANCE_LOCK_FILE));
    QCOMPARE(take_Instance_Lock(third).error, QLockFile::NoError);
}

void MainwinStartupTest::lockFileThatCannotBeMade()
{
    // The tests run as root, which ignores permission bits: a working folder that no longer
    // exists makes the file impossible to create instead.
    const QString before = QDir::currentPath();
    {
        // Leaving this block deletes the folder while it is still the process's working directory,
        // so creating a file by a relative name fails from then on.
        QTemporaryDir gone;
        QVERIFY(QDir::setCurrent(gone.path()));
    }
    QLockFile lock(QString::fromLatin1(INSTANCE_LOCK_FILE));
    const LockAttempt attempt = take_Instance_Lock(lock);
    // Restored before the checks: a failing one returns at once and would leave the later tests in
    // a deleted folder.
    QVERIFY(QDir::setCurrent(before));
    QVERIFY(attempt.error != QLockFile::NoError);
    // Reported as LockFailedError, this would tell the user that another instance is running when
    // there is none.
    QVERIFY(attempt.error != QLockFile::LockFailedError);
    QCOMPARE(attempt.reason, QStringLiteral("No such file or directory"));
    QVERIFY(instance_Lock_Failure_Text(attempt).startsWith(
        QStringLiteral("The lock file \".drevane.ssd\" could not be created")));
}

void MainwinStartupTest::failedStart_data()
{
    QTest::addColumn<int>("failingStep"); // -1: the lock
    QTest::addColumn<QString>("text");
    QTest::newRow("lock held") << -1 << OTHER_INSTANCE_TEXT;
    QTest::newRow("configuration") << int(AppCore::Step::Configuration)
                                   << "Error in initializing, cannot proceed further";
    QTest::newRow("event register") << int(AppCore::Step::EventRegister)
                                    << "Error in initializing, cannot proceed further";
    QTest::newRow("data model") << int(AppCore::Step::DataModel)
                                << "Error in initializing DataModel, cannot proceed further";
    QTest::newRow("GUI model") << int(AppCore::Step::UIModel)
                               << "Error in initializing UIModel, cannot proceed further";
    QTest::newRow("language service") << int(AppCore::Step::Translator)
                                      << "Error in initializing Translator, cannot proceed further";
}

// Each row makes one step fail and expects the same end: one box with the row's text, result 1, no
// window and no data model left.
void MainwinStartupTest::failedStart()
{
    QFETCH(int, failingStep);
    QFETCH(QString, text);
    TempWorkingDir dir;
    StartupSeams seams;
    int stepsAsked = 0;
    // Only the lock row replaces the locking; the other rows take the real lock in their temporary
    // folder and fail later.
    if (failingStep < 0)
        seams.takeLock = [](QLockFile&) { return failing_Lock(QLockFile::LockFailedError, QString()); };
    seams.stepCheck = [failingStep, &stepsAsked](AppCore::Step step) {
        ++stepsAsked;
        // 7 is non-zero but not 1, so the result checked below shows that the start-up returns its
        // own failure value and not the step's.
        return int(step) == failingStep ? 7 : 0;
    };
    bool windowMade = false;
    seams.windowShown = [&windowMade](DrevaneMainWindow&) { windowMade = true; };
    ModalDriver driver;
    // Planned before the start, because the box is modal and run_Startup cannot return until it is
    // answered.
    driver.plan(ModalStep::press(QStringLiteral("OK")).expecting(QStringLiteral("QMessageBox")));
    const int result = run_Startup(seams);
    CHECK_MODALS(driver);
    QCOMPARE(result, 1); // a shell reads it as a failure
    QVERIFY(!windowMade);
    QCOMPARE(driver.seen().size(), 1);
    const ModalRecord& box = driver.seen()[0];
    QVERIFY(box.windowTitle.isEmpty());
    QVERIFY(box.texts.contains(text));
    QCOMPARE(box.buttons, QStringList{QStringLiteral("OK")});
    if (failingStep < 0)
    {
        QCOMPARE(stepsAsked, 0); // nothing read or written before the lock
        QVERIFY(!QFile::exists(QStringLiteral(".drevconfig.xml")));
    }
    // A data model left behind by a failed start would also be found by the next row.
    QVERIFY(DataModel::getInstance() == nullptr);
}

void MainwinStartupTest::startThatRuns()
{
    SimulatedMachine machine(THEME_GREEN, false);
    DataModel::setBackgroundThreadsEnabled(false);
    StartupSeams seams;
    Qt::WindowFlags flags;
    bool lockHeld = false;
    // The flags and the lock are looked at here, while the program runs; after run_Startup the
    // window is gone and the lock released.
    seams.windowShown = [&](DrevaneMainWindow& window) {
        flags = window.windowFlags();
        QLockFile other(QString::fromLatin1(INSTANCE_LOCK_FILE));
        // tryLock(0) does not wait, and it fails here only if the start-up still holds the file.
        // Should it succeed, `other` gives the lock back when the lambda ends.
        lockHeld = !other.tryLock(0);
        // Once the first page is up, the page's own close path ends the loop.
        QTimer* poll = new QTimer(&window);
        // The page may not exist yet when the window is shown, hence the polling. The close is
        // queued so that it runs after the timer's handler has returned; the timer is the window's
        // child and goes with it.
        QObject::connect(poll, &QTimer::timeout, &window, [&window]() {
            if (window.currentPage() != nullptr)
                QMetaObject::invokeMethod(&window, "close", Qt::QueuedConnection);
        });
        poll->start(20);
    };
    const int result = run_Startup(seams);
    QCOMPARE(result, 0);
    // Compared as a whole, so an additional hint, such as one for a title bar or a button, fails
    // the test.
    QCOMPARE(flags, Qt::WindowFlags(Qt::Window | Qt::CustomizeWindowHint));
    QVERIFY(lockHeld);
    // The core went with the window; the lock went with the start-up.
    QVERIFY(DataModel::getInstance() == nullptr);
    QVERIFY(UIModel::getInstance() == nullptr);
    QLockFile after(QString::fromLatin1(INSTANCE_LOCK_FILE));
    // A leftover lock would refuse the next start in this folder, so taking it again is the proof
    // of its release.
    QVERIFY(after.tryLock(0));

    // The queued signals' types under their names.
    QCOMPARE(QMetaType::type("uint8_t"), int(QMetaType::UChar));
    // A queued connection finds its argument types by the names written in the signature, so the
    // fixed-width names must lead to Qt's built-in ids, here int32_t to Int.
    QCOMPARE(QMetaType::type("int32_t"), int(QMetaType::Int));
    QVERIFY(QMetaType::type("std::string") != QMetaType::UnknownType);
    for (const char* name : {"OperationCode", "OperationStatus", "eReturnValues", "ThemeType", "EventSeverity"})
    {
        // An unregistered name gives UnknownType, and a queued signal with such an argument would
        // not be delivered.
        const int id = QMetaType::type(name);
        QVERIFY2(id != QMetaType::UnknownType, name);
        QCOMPARE(QMetaType::sizeOf(id), 4);
        // The size of 4 fits an int too; this flag shows that the name was registered for an
        // enumeration and not as an alias of int.
        QVERIFY2(QMetaType::typeFlags(id) & QMetaType::IsEnumeration, name);
        QVERIFY2(QMetaType::typeFlags(id) & QMetaType::MovableType, name);
    }
}

GUI_TEST_MAIN(MainwinStartupTest)
#include "mainwin_startup_test.moc"
