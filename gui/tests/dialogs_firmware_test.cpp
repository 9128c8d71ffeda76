// The firmware download dialog: its forms, the boot medium it starts the file dialog in (over a
// list of volumes made of folders here), the caption and filter the file dialog gets, and the
// path it keeps, emptied again when a later choice is cancelled.
#include "dialogs_firmware_forms.h"
#include "gui_test_main.h"
#include "modal_driver.h"

#include "dialogs/firmwarestartfolder.h"
#include "dialogs/gfirmwaredownloadd.h"
#include "dialogs/ofirmwaredownloadd.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace dialog_forms;

namespace
{
// The entries of a complete boot medium, relative to the root of the volume. Tests that need a
// spoilt medium derive it from this list with without() or replaced(), so an entry renamed here
// must be renamed in those calls too.
const QStringList BOOT_MEDIUM = {QStringLiteral("lde64/onboot_my-list.1.lst"),
                                 QStringLiteral("lde64/mydata_VRK_Xorg_2024.tgz"),
                                 QStringLiteral("lde64/xwbar.lst"),
                                 QStringLiteral("lde64/optional/DrevaneV5.ldz"),
                                 QStringLiteral("boot/"),
                                 QStringLiteral("EFI/")};

// Makes the entries under root: a trailing slash is a folder, anything else a file.
void make_Entries(const QString& root, const QStringList& entries)
{
    for (const QString& entry : entries)
    {
        const QString path = root + QLatin1Char('/') + entry;
        if (entry.endsWith(QLatin1Char('/')))
        {
            // mkpath also makes missing parents and accepts a folder that is already there, so
            // entries may come in any order and share folders.
            QDir().mkpath(path);
            continue;
        }
        // QFile does not create folders, so the file's own must exist before it is opened. For
        // lde64/xwbar.lst this makes lde64 under root.
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // Opening for writing is enough to create the file. It stays empty, so the tests rest on
        // names and kinds of entries, not on content.
        file.open(QIODevice::WriteOnly);
    }
}

// Changes a copy, so BOOT_MEDIUM stays whole for the other rows. The entry must be spelt exactly
// as in the list, trailing slash included; otherwise nothing is removed and the row describes a
// complete medium.
QStringList without(const QString& entry)
{
    QStringList entries = BOOT_MEDIUM;
    entries.removeAll(entry);
    return entries;
}

// The new entry goes to the end, which does no harm since make_Entries does not depend on the
// order.
QStringList replaced(const QString& entry, const QString& by)
{
    QStringList entries = without(entry);
    entries << by;
    return entries;
}

// Any theme other than "G" gives the O dialog. The dialog has no parent, so the caller must see to
// its deletion, and it writes the chosen path through request, which must live as long as the
// dialog.
QDialog* make_Firmware(const QString& theme, _tFirmwareDownloadParam* request)
{
    if (theme == QLatin1String("G"))
        return new GFirmwareDownloadD(request, nullptr);
    return new OFirmwareDownloadD(request, nullptr);
}

// Filled while the file dialog is open and read by the test once it has closed. The planned step
// holds only a pointer to it, so it must outlive the driver.
struct FileDialogSeen
{
    QString folder;
    QString caption;
    QStringList filters;
};

// Qt's file dialog reads its folder in the background and may refuse an accept until it has:
// tries again a little later, a bounded number of times.
void choose_In(QFileDialog* files, const QString& path, int triesLeft)
{
    files->selectFile(path);
    // The name field of Qt's own file dialog goes by this object name. With the full path in it,
    // the accept does not depend on the folder shown.
    if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    // accept is protected in QFileDialog, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(files, "accept");
    // A dialog that is still visible has refused the accept. Starting from 40 tries at 50 ms, this
    // gives up after about two seconds. With files as the timer's context, a pending retry is
    // dropped if the dialog is deleted first.
    if (files->isVisible() && triesLeft > 0)
        QTimer::singleShot(50, files, [files, path, triesLeft] { choose_In(files, path, triesLeft - 1); });
}

// Plans the file dialog Browse opens: notes what it shows, then chooses the file or cancels.
ModalStep answer_File_Dialog(FileDialogSeen* seen, const QString& choose)
{
    // The step runs after this function has returned, so choose is captured by value.
    return ModalStep::custom([seen, choose](QWidget* window) {
        auto* files = qobject_cast<QFileDialog*>(window);
        // On failure this leaves the lambda only; the test function itself goes on.
        QVERIFY(files);
        // The folder must be read before choose_In, because selecting a full path moves the dialog
        // to that file's folder.
        seen->folder = files->directory().absolutePath();
        seen->caption = files->windowTitle();
        seen->filters = files->nameFilters();
        // An empty path stands for the user cancelling.
        if (choose.isEmpty())
        {
            files->reject();
            return;
        }
        choose_In(files, choose, 40);
    });
}
} // namespace

class DialogsFirmwareTest : public QObject
{
    Q_OBJECT

  private slots:
    // Runs after each test function and each data row, also when a check has ended it early. The
    // lister set by the browse test refers to that test's locals, so it must not stay in place.
    void cleanup() { mounted_Volume_Lister() = platform_Mounted_Volumes; }
    void formsMatchTheirTables_data();
    void formsMatchTheirTables();
    void bootMediumIsRecognised_data();
    void bootMediumIsRecognised();
    void firstBootMediumWinsElseHome();
    void browseKeepsTheChoiceAndCancelEmptiesIt_data();
    void browseKeepsTheChoiceAndCancelEmptiesIt();
};

void DialogsFirmwareTest::formsMatchTheirTables_data()
{
    QTest::addColumn<QString>("dialog");
    for (const QString& name : firmware_Forms().keys())
        QTest::newRow(qPrintable(name)) << name;
}

void DialogsFirmwareTest::formsMatchTheirTables()
{
    QFETCH(QString, dialog);
    _tFirmwareDownloadParam request;
    // "GFirmwareDownloadD" gives "G". The request is declared first so that it is destroyed after
    // the dialog that points to it.
    std::unique_ptr<QDialog> window(make_Firmware(dialog.left(1), &request));
    CHECK_FORM(window.get(), firmware_Forms()[dialog]);
    auto* path = window->findChild<QLineEdit*>(QStringLiteral("leInputValue"));
    // The path cannot be typed or pasted from a menu, and OK starts disabled because no file has
    // been chosen yet.
    QVERIFY(path->isReadOnly());
    QCOMPARE(path->contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("okPB"))->isEnabled());
}

void DialogsFirmwareTest::bootMediumIsRecognised_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("bootMedium");
    // The reference row. The others change one condition or entry at a time, so a wrong answer
    // points to the one that was missed.
    QTest::newRow("everything") << BOOT_MEDIUM << true << true << true;
    QTest::newRow("read-only") << BOOT_MEDIUM << false << true << false;
    QTest::newRow("not ready") << BOOT_MEDIUM << true << false << false;
    QTest::newRow("no boot folder") << without(QStringLiteral("boot/")) << true << true << false;
    QTest::newRow("no EFI folder") << without(QStringLiteral("EFI/")) << true << true << false;
    QTest::newRow("no boot list") << without(QStringLiteral("lde64/onboot_my-list.1.lst")) << true << true << false;
    QTest::newRow("no data archive") << without(QStringLiteral("lde64/mydata_VRK_Xorg_2024.tgz")) << true << true
                                     << false;
    QTest::newRow("no xwbar.lst") << without(QStringLiteral("lde64/xwbar.lst")) << true << true << false;
    QTest::newRow("no extension package")
        << without(QStringLiteral("lde64/optional/DrevaneV5.ldz")) << true << true << false;
    QTest::newRow("no optional folder") << without(QStringLiteral("lde64/optional/DrevaneV5.ldz")) +
                                               QStringList{QStringLiteral("lde64/x")}
                                        << true << true << false;
    // The next four rows swap only the boot list. onboot_.lst has nothing between prefix and
    // extension, Onboot_a.lst differs in case and onboot_a.lst.old ends otherwise, so all three
    // fail, while onboot_a.lst passes.
    const QString list = QStringLiteral("lde64/onboot_my-list.1.lst");
    QTest::newRow("boot list with an empty name")
        << replaced(list, QStringLiteral("lde64/onboot_.lst")) << true << true << false;
    QTest::newRow("boot list in the wrong case")
        << replaced(list, QStringLiteral("lde64/Onboot_a.lst")) << true << true << false;
    QTest::newRow("boot list with a further extension")
        << replaced(list, QStringLiteral("lde64/onboot_a.lst.old")) << true << true << false;
    QTest::newRow("boot list named plainly")
        << replaced(list, QStringLiteral("lde64/onboot_a.lst")) << true << true << true;
    // The added slash makes a folder with the archive's name, so finding the name is not enough:
    // the archive must be a file.
    QTest::newRow("data archive is a folder")
        << replaced(QStringLiteral("lde64/mydata_VRK_Xorg_2024.tgz"), QStringLiteral("lde64/mydata_VRK_Xorg_2024.tgz/"))
        << true << true << false;
}

void DialogsFirmwareTest::bootMediumIsRecognised()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, writable);
    QFETCH(bool, ready);
    QFETCH(bool, bootMedium);
    // Removed with its content at the end of each row, so no row sees the entries of another.
    QTemporaryDir root;
    make_Entries(root.path(), entries);
    QCOMPARE(is_Boot_Medium({root.path(), true, ready, !writable}), bootMedium);
    // The second flag is needed as well: with it false even the complete medium of the first row
    // must be turned down.
    QCOMPARE(is_Boot_Medium({root.path(), false, ready, !writable}), false);
}

void DialogsFirmwareTest::firstBootMediumWinsElseHome()
{
    QTemporaryDir plain;
    QTemporaryDir first;
    QTemporaryDir second;
    make_Entries(first.path(), BOOT_MEDIUM);
    make_Entries(second.path(), BOOT_MEDIUM);
    // Its flags are those of a usable volume but its folder is empty, so it must be passed over
    // for its content.
    const MountedVolume none{plain.path(), true, true, false};
    const MountedVolume a{first.path(), true, true, false};
    const MountedVolume b{second.path(), true, true, false};
    const MountedVolume readOnlyA{first.path(), true, true, true};
    // Both a and b qualify, so the order of the list decides: b stands before a here and second is
    // returned.
    QCOMPARE(firmware_Start_Folder({none, b, a}), second.path());
    QCOMPARE(firmware_Start_Folder({none, a, b}), first.path());
    // The first volume has every entry but is read-only and the other is empty, which leaves the
    // home folder.
    QCOMPARE(firmware_Start_Folder({readOnlyA, none}), QDir::homePath());
    QCOMPARE(firmware_Start_Folder({}), QDir::homePath());
}

void DialogsFirmwareTest::browseKeepsTheChoiceAndCancelEmptiesIt_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("bootMedium");
    for (const char* theme : {"G", "O"})
    {
        QTest::newRow(qPrintable(QLatin1String(theme) + QLatin1String(" from the boot medium")))
            << QString::fromLatin1(theme) << true;
        QTest::newRow(qPrintable(QLatin1String(theme) + QLatin1String(" from home")))
            << QString::fromLatin1(theme) << false;
    }
}

void DialogsFirmwareTest::browseKeepsTheChoiceAndCancelEmptiesIt()
{
    QFETCH(QString, theme);
    QFETCH(bool, bootMedium);
    QTemporaryDir medium;
    // A lone boot folder is not a boot medium, so in this case the file dialog has to start in the
    // home folder.
    make_Entries(medium.path(), bootMedium ? BOOT_MEDIUM : QStringList{QStringLiteral("boot/")});
    make_Entries(medium.path(), {QStringLiteral("fw/image.LOD")});
    const QString image = medium.path() + QStringLiteral("/fw/image.LOD");
    // Set before the dialog is made, so it holds whenever the dialog asks for the volumes. It
    // captures medium by reference and must not be called after this function has ended.
    mounted_Volume_Lister() = [&] { return std::vector<MountedVolume>{{medium.path(), true, true, false}}; };

    _tFirmwareDownloadParam request;
    // QPointer becomes null when the dialog is deleted, which the check near the end relies on.
    QPointer<QDialog> dialog = make_Firmware(theme, &request);
    auto* browse = dialog->findChild<QPushButton*>(QStringLiteral("pbBrowse"));
    auto* path = dialog->findChild<QLineEdit*>(QStringLiteral("leInputValue"));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("okPB"));
    FileDialogSeen seen;
    {
        ModalDriver driver;
        // The step must be planned before the click, since the file dialog opens and closes within
        // click().
        driver.plan(answer_File_Dialog(&seen, image));
        browse->click();
        CHECK_MODALS(driver);
    }
    // The expected folder goes through QDir like the one noted, so both are written the same way.
    QCOMPARE(seen.folder, bootMedium ? QDir(medium.path()).absolutePath() : QDir(QDir::homePath()).absolutePath());
    QCOMPARE(seen.caption, QStringLiteral("Select a Firmware File"));
    // Qt splits filters at a double semicolon only, so the five patterns arrive as one entry.
    QCOMPARE(seen.filters, QStringList{QStringLiteral("*.lod ; *.LOD ; *.bin ; *.mfb ; *.MFB")});
    QCOMPARE(path->text(), image);
    QCOMPARE(request.filePath, image);
    QVERIFY(ok->isEnabled());
    {
        ModalDriver driver;
        driver.plan(answer_File_Dialog(&seen, QString()));
        browse->click();
        CHECK_MODALS(driver);
    }
    QCOMPARE(path->text(), QString());
    QCOMPARE(request.filePath, QString());
    QVERIFY(!ok->isEnabled());
    {
        ModalDriver driver;
        // The cancel has emptied the path and disabled OK, so a file must be chosen again before
        // OK can be pressed.
        driver.plan(answer_File_Dialog(&seen, image));
        browse->click();
        CHECK_MODALS(driver);
    }
    {
        // A driver of its own, so that no step is played on the file dialog while it closes.
        ModalDriver driver;
        driver.plan(ModalStep::press(QStringLiteral("okPB")));
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        CHECK_MODALS(driver);
    }
    // From here on browse, path and ok point to deleted widgets. The request belongs to the test
    // and can still be read.
    QVERIFY(is_Deleted_After_Events(dialog));
    QCOMPARE(request.filePath, image);
}

GUI_TEST_MAIN(DialogsFirmwareTest)
#include "dialogs_firmware_test.moc"
