// The configuration store: the file it creates, the reading and its fallbacks, the rewrites by
// the setters, and files it must not write through.
#include "app_test_files.h"
#include "drevconfig.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>

namespace
{
// The name is relative, so it resolves against the current directory, and each test needs its
// TempWorkingDir before it touches the store. The leading dot makes the file hidden, which is why
// the directory listings below ask for QDir::Hidden.
const QString kConfig = QStringLiteral(".drevconfig.xml");

// Builds the expected file byte for byte: the two root tags and seven elements, with the
// indentation and order that the comparisons rely on. Each interval follows its own poll flag
// here, whereas Settings and the rows of readingFallbacks_data put both flags before both
// intervals. Since all five are ints, a swapped pair would still compile.
QByteArray nine_Lines(const QByteArray& theme, const QByteArray& language, int disable, int eventPoll,
                      int eventInterval, int smartPoll, int smartInterval)
{
    return "<DREVCONFIG>\n"
           "    <THEME>" +
           theme +
           "</THEME>\n"
           "    <LANGUAGE>" +
           language +
           "</LANGUAGE>\n"
           "    <DISABLESWITCHTHEME>" +
           QByteArray::number(disable) +
           "</DISABLESWITCHTHEME>\n"
           "    <EVENTPOLL>" +
           QByteArray::number(eventPoll) +
           "</EVENTPOLL>\n"
           "    <EVENTPOLLINTERVAL>" +
           QByteArray::number(eventInterval) +
           "</EVENTPOLLINTERVAL>\n"
           "    <SMARTPOLL>" +
           QByteArray::number(smartPoll) +
           "</SMARTPOLL>\n"
           "    <SMARTPOLLINTERVAL>" +
           QByteArray::number(smartInterval) +
           "</SMARTPOLLINTERVAL>\n"
           "</DREVCONFIG>\n";
}

// The file a store writes when it finds none. The polling numbers are event poll 1 with interval 5
// and smart poll 1 with interval 30. config_With edits a copy of it.
const QByteArray kDefaultFile = nine_Lines("THEME_NOTSET", "en_US", 0, 1, 5, 1, 30);

// A configuration file with the default elements, one element's text replaced or, with an
// empty name, extra content added inside the root.
QByteArray config_With(const QByteArray& element, const QByteArray& text, const QByteArray& extra = QByteArray())
{
    QByteArray content = kDefaultFile;
    if (!element.isEmpty())
    {
        // Gives the offset of the first character after the opening tag; the 2 counts the angle
        // brackets. For THEME the tag is found at 17, so the text runs from 17 + 5 + 2 = 24 up to
        // 36, the 12 characters of THEME_NOTSET. The element must occur in the default file,
        // because a failed indexOf returns -1 and the offsets would be meaningless. Searching with
        // the closing bracket keeps EVENTPOLL apart from EVENTPOLLINTERVAL.
        const int start = content.indexOf("<" + element + ">") + element.size() + 2;
        const int end = content.indexOf("</" + element + ">");
        content.replace(start, end - start, text);
    }
    // Extra content lands after the default elements, just before the root is closed. With an
    // empty extra the tag is replaced by itself.
    content.replace("</DREVCONFIG>", extra + "</DREVCONFIG>");
    return content;
}

// A snapshot of what the getters return, widened to int so that QCOMPARE, which wants the same
// type on both sides, can match it with the int columns of the test data.
struct Settings
{
    int theme;
    QString language;
    int disable, eventPoll, smartPoll, eventInterval, smartInterval;
};

Settings current_Settings()
{
    // The values are assigned by position, so this order must follow the field order of Settings:
    // the switch flag, both poll flags, then both intervals.
    return {DrevConfig::getTheme(),
            QString::fromStdString(DrevConfig::getLanguage()),
            DrevConfig::getDisableSwitchTheme(),
            DrevConfig::getEventPolling(),
            DrevConfig::getSMARTPolling(),
            DrevConfig::getEventPollingInterval(),
            DrevConfig::getSMARTPollingInterval()};
}

// Restarts the store, as the next run of the program would.
void restart_Store()
{
    // The old store has to go first: initializeObject on a live store keeps the same instance, as
    // storeLifecycle checks.
    DrevConfig::deInitializeObject();
    // A failing QCOMPARE returns from this helper only. The test is marked as failed, but its
    // caller carries on.
    QCOMPARE(DrevConfig::initializeObject(), 0);
}

// Uses lstat, which describes the link itself, so a dangling link is recognised too. stat would
// follow the link and report on the target. A path that does not exist gives false.
bool is_Symbolic_Link(const QString& path)
{
    struct stat status = {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISLNK(status.st_mode);
}
} // namespace

// QtTest runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class DrevConfigTest : public QObject
{
    Q_OBJECT

  private slots:
    // Runs after each test function and each data row, also when a failed check has returned
    // early. The store is shared by the whole process, so without this the next test would start
    // with the old settings. The test's local TempWorkingDir has already been destroyed by then.
    void cleanup() { DrevConfig::deInitializeObject(); }

    void absentFileIsCreatedWithNineLines();
    void storeLifecycle();
    void readingFallbacks_data();
    void readingFallbacks();
    void traceSettings_data();
    void traceSettings();
    void settersWriteAndReadBack();
    void settersStoreWhatTheyAreGiven();
    void duplicateElementChangesFirstOnly();
    void unreadableFileIsReplacedWhole_data();
    void unreadableFileIsReplacedWhole();
    void missingElementIsNotAdded();
    void restOfTheDocumentIsKept();
    void symbolicLinksAreNotWrittenThrough();
    void failedReplacementIsReported();
};

// Starting the store is enough to write the file; no setter is called. The second half covers the
// opposite case, a file that is already there.
void DrevConfigTest::absentFileIsCreatedWithNineLines()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(DrevConfig::initializeObject(), 0);
    QCOMPARE(read_Whole_File(kConfig), kDefaultFile);
    QCOMPARE(DrevConfig::getTheme(), THEME_NOTSET);
    QCOMPARE(DrevConfig::getTraceFileName(), std::string("drevdebug.txt"));
    QCOMPARE(DrevConfig::getBackupTraceFileName(), std::string("drevdebug.bak"));
    // Reading an existing file does not rewrite it.
    const QByteArray odd = config_With("EVENTPOLLINTERVAL", "7");
    // An interval of 7 is read as 5. Had the start written its values back, the file would now
    // hold a 5 and the last comparison would fail.
    QVERIFY(write_Whole_File(kConfig, odd));
    restart_Store();
    QCOMPARE(DrevConfig::getEventPollingInterval(), uint8_t(5));
    QCOMPARE(read_Whole_File(kConfig), odd);
}

// The static getters also answer while no store exists: the log level is 2 before the first start
// and again after the end.
void DrevConfigTest::storeLifecycle()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(DrevConfig::getInstance() == nullptr);
    QCOMPARE(DrevConfig::getLogLevel(), 2);
    QCOMPARE(DrevConfig::initializeObject(), 0);
    DrevConfig* store = DrevConfig::getInstance();
    QVERIFY(store != nullptr);
    // A second start succeeds without replacing the store, so pointers from getInstance stay valid
    // until deInitializeObject.
    QCOMPARE(DrevConfig::initializeObject(), 0);
    QCOMPARE(DrevConfig::getInstance(), store);
    DrevConfig::deInitializeObject();
    QVERIFY(DrevConfig::getInstance() == nullptr);
    QCOMPARE(DrevConfig::getLogLevel(), 2);
}

void DrevConfigTest::readingFallbacks_data()
{
    // The names and types of these columns must agree with the QFETCH lines in readingFallbacks.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("disable");
    QTest::addColumn<int>("eventPoll");
    QTest::addColumn<int>("smartPoll");
    QTest::addColumn<int>("eventInterval");
    QTest::addColumn<int>("smartInterval");

    // The expected values come in the field order of Settings, not in the argument order of
    // nine_Lines. In the row of all chosen values, nine_Lines takes 1, 0, 20, 0, 180 and the
    // expectation reads 1, 0, 0, 20, 180.
    auto row = [](const char* name, const QByteArray& content, int theme, const char* language, int disable,
                  int eventPoll, int smartPoll, int eventInterval, int smartInterval) {
        QTest::newRow(name) << content << theme << QString::fromUtf8(language) << disable << eventPoll << smartPoll
                            << eventInterval << smartInterval;
    };
    row("defaults", kDefaultFile, THEME_NOTSET, "en_US", 0, 1, 1, 5, 30);
    row("all chosen values", nine_Lines("THEME_ORANGE", "de_DE", 1, 0, 20, 0, 180), THEME_ORANGE, "de_DE", 1, 0, 0, 20,
        180);
    row("other allowed intervals", nine_Lines("THEME_GREEN", "fr_FR", 0, 1, 10, 1, 60), THEME_GREEN, "fr_FR", 0, 1, 1,
        10, 60);
    // The theme is recognised by a search for its word within the text, ignoring case here and
    // surrounding characters in the next row.
    row("green in lower case", config_With("THEME", "theme_green"), THEME_GREEN, "en_US", 0, 1, 1, 5, 30);
    row("orange among other text", config_With("THEME", "xxTHEME_ORANGEyy"), THEME_ORANGE, "en_US", 0, 1, 1, 5, 30);
    // When several words occur, their position does not decide: THEME_NOTSET wins over THEME_GREEN
    // here, and THEME_GREEN wins over an earlier THEME_ORANGE in the next row.
    row("green and not set", config_With("THEME", "THEME_GREEN THEME_NOTSET"), THEME_NOTSET, "en_US", 0, 1, 1, 5, 30);
    row("green before orange", config_With("THEME", "THEME_ORANGE THEME_GREEN"), THEME_GREEN, "en_US", 0, 1, 1, 5, 30);
    // A theme element without a known word gives green, unlike an absent or repeated element,
    // which gives THEME_NOTSET.
    row("no theme word", config_With("THEME", "blue"), THEME_GREEN, "en_US", 0, 1, 1, 5, 30);
    // The default THEME element stays in place and a second one follows it, and the orange one is
    // not taken. duplicateElementChangesFirstOnly shows the same with two equal elements.
    row("two themes", config_With("", "", "<THEME>THEME_ORANGE</THEME>"), THEME_NOTSET, "en_US", 0, 1, 1, 5, 30);
    row("event interval 7", config_With("EVENTPOLLINTERVAL", "7"), THEME_NOTSET, "en_US", 0, 1, 1, 5, 30);
    // 261 is 256 + 5, so its low byte is an allowed interval, but 5 is also the fallback. The next
    // row tells the two apart: 266 is 256 + 10 and yields 10, not 5.
    row("event interval 261 (low byte 5)", config_With("EVENTPOLLINTERVAL", "261"), THEME_NOTSET, "en_US", 0, 1, 1, 5,
        30);
    row("event interval 266 (low byte 10)", config_With("EVENTPOLLINTERVAL", "266"), THEME_NOTSET, "en_US", 0, 1, 1, 10,
        30);
    // 45 is none of the accepted 30, 60 and 180, so the default of 30 is used.
    row("smart interval 45", config_With("SMARTPOLLINTERVAL", "45"), THEME_NOTSET, "en_US", 0, 1, 1, 5, 30);
    // A poll flag other than 0 or 1 counts as switched on.
    row("event poll 2", config_With("EVENTPOLL", "2"), THEME_NOTSET, "en_US", 0, 1, 1, 5, 30);
    row("event poll 256 (low byte 0)", config_With("EVENTPOLL", "256"), THEME_NOTSET, "en_US", 0, 0, 1, 5, 30);
    // 65537 has a low byte of 1, yet 0 is expected: a number that does not fit 16 bits reads as 0
    // before any byte is taken, just like text that is no number in the next row.
    row("event poll beyond 16 bits", config_With("EVENTPOLL", "65537"), THEME_NOTSET, "en_US", 0, 0, 1, 5, 30);
    row("event poll not a number", config_With("EVENTPOLL", "yes"), THEME_NOTSET, "en_US", 0, 0, 1, 5, 30);
    row("smart poll 9", config_With("SMARTPOLL", "9"), THEME_NOTSET, "en_US", 0, 1, 1, 5, 30);
    row("smart poll 0 with blanks", config_With("SMARTPOLL", " 0 "), THEME_NOTSET, "en_US", 0, 1, 0, 5, 30);
    // The switch flag falls back to 0 for an unknown value, the opposite of the poll flags, which
    // fall back to 1.
    row("switch flag 2", config_With("DISABLESWITCHTHEME", "2"), THEME_NOTSET, "en_US", 0, 1, 1, 5, 30);
    row("switch flag 1", config_With("DISABLESWITCHTHEME", "1"), THEME_NOTSET, "en_US", 1, 1, 1, 5, 30);
    row("any language", config_With("LANGUAGE", "xx_Nowhere"), THEME_NOTSET, "xx_Nowhere", 0, 1, 1, 5, 30);
    // The bytes are UTF-8 both in the file and in the expected text, so the language must pass
    // through std::string unchanged.
    row("language beyond ASCII", config_With("LANGUAGE", "\xc3\xa9t\xc3\xa9"), THEME_NOTSET, "\xc3\xa9t\xc3\xa9", 0, 1,
        1, 5, 30);
    // An element that is present but empty counts as a value. Only a missing one gives en_US.
    row("empty language", config_With("LANGUAGE", ""), THEME_NOTSET, "", 0, 1, 1, 5, 30);
    // Elements are found at any depth and under any root name; those that are missing take their
    // defaults.
    row("nested elements count", "<ROOT><A><SMARTPOLLINTERVAL>60</SMARTPOLLINTERVAL></A></ROOT>", THEME_NOTSET, "en_US",
        0, 1, 1, 5, 60);
    row("empty file", "", THEME_NOTSET, "en_US", 0, 1, 1, 5, 30);
    // The text contains THEME_GREEN, but it does not parse as XML, so no word is looked for and
    // the defaults apply.
    row("not xml", "THEME=THEME_GREEN", THEME_NOTSET, "en_US", 0, 1, 1, 5, 30);
}

void DrevConfigTest::readingFallbacks()
{
    QFETCH(QByteArray, content);
    QFETCH(int, theme);
    QFETCH(QString, language);
    QFETCH(int, disable);
    QFETCH(int, eventPoll);
    QFETCH(int, smartPoll);
    QFETCH(int, eventInterval);
    QFETCH(int, smartInterval);
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    // Must happen before the store starts, since the start reads the file and would create the
    // default one if there were none. The empty row therefore tests an existing file of zero
    // bytes.
    QVERIFY(write_Whole_File(kConfig, content));
    QCOMPARE(DrevConfig::initializeObject(), 0);
    const Settings read = current_Settings();
    QCOMPARE(read.theme, theme);
    QCOMPARE(read.language, language);
    QCOMPARE(read.disable, disable);
    QCOMPARE(read.eventPoll, eventPoll);
    QCOMPARE(read.smartPoll, smartPoll);
    QCOMPARE(read.eventInterval, eventInterval);
    QCOMPARE(read.smartInterval, smartInterval);
}

void DrevConfigTest::traceSettings_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("size");
    // Empty content means that no file is written at all, which leaves level 2 and size 10.
    QTest::newRow("absent") << QByteArray() << 2 << 10;
    QTest::newRow("both") << QByteArray("<X><DEBUGLEVEL>1</DEBUGLEVEL><SIZE> 25 </SIZE></X>") << 1 << 25;
    QTest::newRow("anywhere") << QByteArray("<X><Y><Z><SIZE>3</SIZE></Z></Y></X>") << 2 << 3;
    // Text that is no number gives level 0, not the default 2 of a missing element.
    QTest::newRow("level not a number") << QByteArray("<X><DEBUGLEVEL>high</DEBUGLEVEL></X>") << 0 << 10;
    // As with the theme, an element that occurs twice is not used, so the size stays at 10.
    QTest::newRow("two sizes") << QByteArray("<X><SIZE>1</SIZE><SIZE>2</SIZE></X>") << 2 << 10;
    // The root is never closed, so parsing fails and the complete SIZE element before that point
    // is not used either.
    QTest::newRow("unparsable") << QByteArray("<X><SIZE>1</SIZE>") << 2 << 10;
    // The element may itself be the root, and a negative level is kept as it is.
    QTest::newRow("negative level") << QByteArray("<DEBUGLEVEL>-3</DEBUGLEVEL>") << -3 << 10;
}

void DrevConfigTest::traceSettings()
{
    QFETCH(QByteArray, content);
    QFETCH(int, level);
    QFETCH(int, size);
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    // In the absent row the last comparison expects read_Whole_File to return no bytes, which also
    // shows that the store did not create this file, unlike the configuration file.
    if (!content.isEmpty())
    {
        QVERIFY(write_Whole_File(QStringLiteral("debugconfig.xml"), content));
    }
    QCOMPARE(DrevConfig::initializeObject(), 0);
    QCOMPARE(DrevConfig::getLogLevel(), level);
    QCOMPARE(DrevConfig::getSizeInMB(), size);
    // Only read, never written.
    QCOMPARE(read_Whole_File(QStringLiteral("debugconfig.xml")), content);
}

// The file is compared after each setter, so every step also proves that the earlier changes were
// carried along. The values are then checked twice, in memory and after a restart that has to read
// them from the file.
void DrevConfigTest::settersWriteAndReadBack()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(DrevConfig::initializeObject(), 0);

    // The second argument is stored as DISABLESWITCHTHEME, here 1.
    QVERIFY(DrevConfig::setTheme(THEME_ORANGE, true));
    QCOMPARE(read_Whole_File(kConfig), nine_Lines("THEME_ORANGE", "en_US", 1, 1, 5, 1, 30));
    QVERIFY(DrevConfig::setLanguage("ja_JP"));
    QCOMPARE(read_Whole_File(kConfig), nine_Lines("THEME_ORANGE", "ja_JP", 1, 1, 5, 1, 30));
    // The arguments are both flags and then both intervals, so 0, 1, 10, 60 appears in the file as
    // event poll 0 with 10 and smart poll 1 with 60.
    QVERIFY(DrevConfig::setPollingSettings(0, 1, 10, 60));
    QCOMPARE(read_Whole_File(kConfig), nine_Lines("THEME_ORANGE", "ja_JP", 1, 0, 10, 1, 60));
    const Settings inMemory = current_Settings();
    QCOMPARE(inMemory.eventPoll, 0);
    QCOMPARE(inMemory.smartPoll, 1);
    QCOMPARE(inMemory.eventInterval, 10);
    QCOMPARE(inMemory.smartInterval, 60);

    restart_Store();
    const Settings read = current_Settings();
    QCOMPARE(read.theme, int(THEME_ORANGE));
    QCOMPARE(read.language, QStringLiteral("ja_JP"));
    QCOMPARE(read.disable, 1);
    QCOMPARE(read.eventPoll, 0);
    QCOMPARE(read.smartPoll, 1);
    QCOMPARE(read.eventInterval, 10);
    QCOMPARE(read.smartInterval, 60);

    // Passing false sets the stored switch flag back from 1 to 0.
    QVERIFY(DrevConfig::setTheme(THEME_GREEN, false));
    QVERIFY(DrevConfig::setLanguage("zh_TW"));
    restart_Store();
    QCOMPARE(DrevConfig::getTheme(), THEME_GREEN);
    QCOMPARE(DrevConfig::getDisableSwitchTheme(), uint8_t(0));
    QCOMPARE(DrevConfig::getLanguage(), std::string("zh_TW"));
}

// The setters do not check ranges. Restricting the values to the allowed ones is left to the
// reading, so memory and file may hold values that the next start replaces.
void DrevConfigTest::settersStoreWhatTheyAreGiven()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(DrevConfig::initializeObject(), 0);
    // 3, 7 and 45 are all outside what the reading accepts and come back as 1, 5 and 30 after the
    // restart below.
    QVERIFY(DrevConfig::setPollingSettings(3, 0, 7, 45));
    QCOMPARE(DrevConfig::getEventPolling(), uint8_t(3));
    QCOMPARE(DrevConfig::getEventPollingInterval(), uint8_t(7));
    QCOMPARE(DrevConfig::getSMARTPollingInterval(), uint8_t(45));
    QCOMPARE(read_Whole_File(kConfig), nine_Lines("THEME_NOTSET", "en_US", 0, 3, 7, 0, 45));
    // A theme without a name of its own is kept in memory as given, while the file says
    // THEME_NOTSET.
    QVERIFY(DrevConfig::setTheme(static_cast<ThemeType>(9), false));
    QCOMPARE(DrevConfig::getTheme(), static_cast<ThemeType>(9));
    QVERIFY(read_Whole_File(kConfig).contains("<THEME>THEME_NOTSET</THEME>"));
    // Read back, the fallbacks apply.
    restart_Store();
    QCOMPARE(DrevConfig::getEventPolling(), uint8_t(1));
    QCOMPARE(DrevConfig::getEventPollingInterval(), uint8_t(5));
    QCOMPARE(DrevConfig::getSMARTPollingInterval(), uint8_t(30));
}

void DrevConfigTest::duplicateElementChangesFirstOnly()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    const QByteArray content = config_With("THEME", "THEME_GREEN", "    <THEME>THEME_GREEN</THEME>\n");
    QVERIFY(write_Whole_File(kConfig, content));
    QCOMPARE(DrevConfig::initializeObject(), 0);
    QCOMPARE(DrevConfig::getTheme(), THEME_NOTSET);
    QVERIFY(DrevConfig::setTheme(THEME_ORANGE, false));
    QByteArray expected = content;
    // Replaces by position and length, 11 being the length of THEME_GREEN, so only the first
    // occurrence changes. The overload taking a search text would change both.
    expected.replace(expected.indexOf("THEME_GREEN"), 11, "THEME_ORANGE");
    QCOMPARE(read_Whole_File(kConfig), expected);
}

void DrevConfigTest::unreadableFileIsReplacedWhole_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not xml") << QByteArray("garbage <");
}

void DrevConfigTest::unreadableFileIsReplacedWhole()
{
    QFETCH(QByteArray, content);
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(write_Whole_File(kConfig, content));
    QCOMPARE(DrevConfig::initializeObject(), 0);
    QCOMPARE(read_Whole_File(kConfig), content); // not written at start-up
    // Unparsable content has no elements to edit, so the setter writes the complete file from the
    // values in memory.
    QVERIFY(DrevConfig::setLanguage("it_IT"));
    QCOMPARE(read_Whole_File(kConfig), nine_Lines("THEME_NOTSET", "it_IT", 0, 1, 5, 1, 30));
}

// In a file that parses, a setter only exchanges the text of elements that are there. Values
// without a place are dropped from the file, yet the setters still return true.
void DrevConfigTest::missingElementIsNotAdded()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    QByteArray content = kDefaultFile;
    // The line feed belongs to the removed text, so no blank line stays behind.
    content.replace("    <SMARTPOLLINTERVAL>30</SMARTPOLLINTERVAL>\n", "");
    content.replace("<LANGUAGE>en_US</LANGUAGE>", "<LANGUAGE/>");
    QVERIFY(write_Whole_File(kConfig, content));
    QCOMPARE(DrevConfig::initializeObject(), 0);
    QCOMPARE(DrevConfig::getSMARTPollingInterval(), uint8_t(30));
    QVERIFY(DrevConfig::setPollingSettings(1, 1, 20, 180));
    QVERIFY(DrevConfig::setLanguage("ko_KR")); // an empty element keeps its (empty) content
    QByteArray expected = content;
    // Of the four polling values only this one differs and has an element with text to change:
    // both flags were 1 already, and the smart interval was removed. The tag is part of the search
    // text so that no other 5 can match.
    expected.replace("<EVENTPOLLINTERVAL>5<", "<EVENTPOLLINTERVAL>20<");
    QCOMPARE(read_Whole_File(kConfig), expected);
}

void DrevConfigTest::restOfTheDocumentIsKept()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    // The single quotes, the comment, the unknown element and its attribute must all survive, so a
    // setter has to edit the existing text and not generate the document anew.
    const QByteArray content = "<?xml version='1.0' encoding='UTF-8'?>\n<!-- kept -->\n<DREVCONFIG>\n"
                               "    <THEME>THEME_GREEN</THEME>\n    <EXTRA a=\"1\">x</EXTRA>\n"
                               "    <LANGUAGE>en_US</LANGUAGE>\n</DREVCONFIG>\n";
    QVERIFY(write_Whole_File(kConfig, content));
    QCOMPARE(DrevConfig::initializeObject(), 0);
    // The file has no DISABLESWITCHTHEME element, so the true is not stored and only the theme
    // changes.
    QVERIFY(DrevConfig::setTheme(THEME_ORANGE, true));
    QByteArray expected = content;
    expected.replace("THEME_GREEN", "THEME_ORANGE");
    QCOMPARE(read_Whole_File(kConfig), expected);
}

void DrevConfigTest::symbolicLinksAreNotWrittenThrough()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("target.xml"));
    QVERIFY(write_Whole_File(target, kDefaultFile));
    // The target lies in a second temporary directory, so the listing of the working directory
    // below sees the link alone.
    QVERIFY(QFile::link(target, kConfig));
    QCOMPARE(DrevConfig::initializeObject(), 0); // reading through the link is fine
    QVERIFY(!DrevConfig::setTheme(THEME_GREEN, false));
    QVERIFY(!DrevConfig::setLanguage("de_DE"));
    QVERIFY(!DrevConfig::setPollingSettings(0, 0, 10, 60));
    QCOMPARE(read_Whole_File(target), kDefaultFile);
    // The link must not have been replaced by a regular file either.
    QVERIFY(is_Symbolic_Link(kConfig));
    QCOMPARE(DrevConfig::getLanguage(), std::string("de_DE")); // kept in memory
    DrevConfig::deInitializeObject();

    // A dangling link: the store does not create its target at start-up or later.
    QVERIFY(QFile::remove(kConfig));
    const QString missing = elsewhere.filePath(QStringLiteral("missing.xml"));
    QVERIFY(QFile::link(missing, kConfig));
    // The start reports success although it can neither read nor create the file.
    QCOMPARE(DrevConfig::initializeObject(), 0);
    QVERIFY(!DrevConfig::setTheme(THEME_GREEN, false));
    QVERIFY(!QFileInfo::exists(missing));
    QVERIFY(is_Symbolic_Link(kConfig));
    // QDir::System is needed because Qt lists a dangling link only under that filter. The single
    // entry also shows that no temporary copy remains.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{kConfig});
}

void DrevConfigTest::failedReplacementIsReported()
{
    TempWorkingDir dir;
    QVERIFY(dir.isValid());
    // A non-empty directory of the file's name: the new copy is written but cannot take its place.
    QVERIFY(QDir().mkpath(kConfig + QStringLiteral("/inside")));
    // A directory under the file's name does not stop the start; the defaults are used.
    QCOMPARE(DrevConfig::initializeObject(), 0);
    QCOMPARE(DrevConfig::getTheme(), THEME_NOTSET);
    // The failure is reported, but the new theme stays in force in memory, as the next line
    // checks.
    QVERIFY(!DrevConfig::setTheme(THEME_ORANGE, false));
    QCOMPARE(DrevConfig::getTheme(), THEME_ORANGE);
    // No half-written copy is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{kConfig});

    // Once the name is free again the next change writes the whole file.
    DrevConfig::deInitializeObject();
    QVERIFY(QDir(kConfig).removeRecursively());
    QCOMPARE(DrevConfig::initializeObject(), 0);
    QVERIFY(DrevConfig::setTheme(THEME_ORANGE, false));
    QCOMPARE(read_Whole_File(kConfig), nine_Lines("THEME_ORANGE", "en_US", 0, 1, 5, 1, 30));
}

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(DrevConfigTest)
#include "drevconfig_test.moc"
