// The program's start-up. Everything shown before the window exists is an untranslated literal:
// the language service is the last service the core brings up.
#include "startup.h"

#include "drevanemainwindow.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

#include <cstring>
#include <iterator>

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be visible in this source alone.
const char* const INSTANCE_LOCK_FILE = ".drevane.ssd";

namespace
{
struct StartupOption
{
    const char* option;
    Qt::ApplicationAttribute attribute;
};

const StartupOption STARTUP_OPTIONS[] = {
    {"-gles", Qt::AA_UseOpenGLES},
    {"-deskgl", Qt::AA_UseDesktopOpenGL},
    {"-softgl", Qt::AA_UseSoftwareOpenGL},
    {"-sharegl", Qt::AA_ShareOpenGLContexts},
    // Qt marks this Windows-only attribute deprecated; the option still sets it, by its value.
    {"-d3d", static_cast<Qt::ApplicationAttribute>(1)},
    {"-dcglcta", Qt::AA_DontCheckOpenGLContextThreadAffinity},
    {"-disableShaderCache", Qt::AA_DisableShaderDiskCache},
};

constexpr int LOCK_WAIT_MS = 100;
constexpr int FAILED_START = 1;

// Why the lock file cannot be made: the open that the lock facility tried, repeated.
QString lock_File_Problem()
{
    // Noted before the open, which creates a missing file: only a file that this probe made is
    // removed, not one that was already there.
    const bool existed = QFile::exists(QString::fromLatin1(INSTANCE_LOCK_FILE));
    QFile file(QString::fromLatin1(INSTANCE_LOCK_FILE));
    // Append mode leaves the content of an existing file untouched.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return file.errorString();
    file.close();
    if (!existed)
        file.remove();
    // The open succeeded this time, so there is no system error text to report.
    return QStringLiteral("the lock could not be taken");
}

void show_Startup_Warning(const QString& text)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(text);
    box.exec();
}
} // namespace

void apply_Startup_Options(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
    {
        for (const StartupOption& entry : STARTUP_OPTIONS)
        {
            if (std::strcmp(argv[i], entry.option) == 0)
            {
                QCoreApplication::setAttribute(entry.attribute, true);
                // Leaves only the table search; the remaining arguments are still looked at, so
                // several options can be combined.
                break;
            }
        }
    }
}

// A default LockAttempt means success. For a lock held elsewhere the reason stays empty, since the
// failure text for that case doesn't use it.
LockAttempt take_Instance_Lock(QLockFile& lock)
{
    LockAttempt attempt;
    if (lock.tryLock(LOCK_WAIT_MS))
        return attempt;
    attempt.error = lock.error();
    if (attempt.error != QLockFile::LockFailedError)
        attempt.reason = lock_File_Problem();
    return attempt;
}

QString instance_Lock_Failure_Text(const LockAttempt& attempt)
{
    if (attempt.error == QLockFile::LockFailedError)
        return QStringLiteral("Another instance of the application is currently running. Please use the system tray "
                              "icon to launch the application.");
    return QStringLiteral("The lock file \"%1\" could not be created in the working directory: %2.")
        .arg(QString::fromLatin1(INSTANCE_LOCK_FILE), attempt.reason);
}

int run_Startup(const StartupSeams& seams)
{
    // Declared first and so destroyed last: the lock is held until the window and the core are
    // gone.
    QLockFile lock(QString::fromLatin1(INSTANCE_LOCK_FILE));
    const LockAttempt attempt = seams.takeLock ? seams.takeLock(lock) : take_Instance_Lock(lock);
    if (attempt.error != QLockFile::NoError)
    {
        show_Startup_Warning(instance_Lock_Failure_Text(attempt));
        return FAILED_START;
    }

    AppCore core(seams.stepCheck);
    if (!core.isRunning())
    {
        show_Startup_Warning(QString::fromLatin1(core.failureText()));
        return FAILED_START;
    }
    // Comes before the window, whose constructor connects the signals that carry these types and
    // starts the notification thread.
    AppCore::registerMetaTypes();

    int result = 0;
    {
        // The window's teardown takes the core down; the owner's own shutdown then does nothing.
        DrevaneMainWindow window(&core);
        // Set before show(), because changing the flags of a visible window hides it. Without a
        // title bar, the window is dragged through its own mouse events.
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
        window.show();
        if (seams.windowShown)
            seams.windowShown(window);
        result = QApplication::exec();
    }
    return result;
}

// argc is a reference because QApplication keeps one to it for its whole life. The options come
// first because the OpenGL attributes have to be set before the application object is made.
int drevane_Main(int& argc, char** argv)
{
    apply_Startup_Options(argc, argv);
    QApplication application(argc, argv);
    return run_Startup();
}
