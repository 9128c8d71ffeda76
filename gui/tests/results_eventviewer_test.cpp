// The event viewer: its form, the filter lists and the date range over the 100 newest events,
// Apply and Reset, the warning for a range that ends before it starts, English month names read
// under any language, and a log that the viewer never changes.
#include "form_checker.h"
#include "results_form_rows.h"
#include "gui_test_main.h"
#include "gui_work_dir.h"
#include "modal_driver.h"
#include "results_event_log.h"

#include "history/eventd.h"
#include "shared/dialogstyles.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>

#include <clocale>
#include <memory>

namespace
{
// Writes known records into an event log, opens EventD over them and compares its table, filter
// lists and date edits with values worked out from the same records. row_Of and table_Rows bring a
// written record and a shown row into one text form, so that whole tables compare as string lists.
// Where records are written, the order is fixed: the work folder first, then the records, then the
// Viewer, because the expectations are about what the dialog finds when it opens.
const char* const SOURCES[] = {"DREVSIM SATA HDD", "DREVSIM NVME SSD", "drevhost", "DREVSIM SAS"};
// write_Log takes these by index modulo severityKinds: 3 uses them all, 2 leaves out the critical
// one.
const int32_t SEVERITIES[] = {EVENT_SEVERITY_INFORMATION, EVENT_SEVERITY_WARNING, EVENT_SEVERITY_CRITICAL};
const QDateTime BASE(QDate(2024, 3, 5), QTime(14, 3, 9));

// What write_Log put into the file, kept so that a test can work out its expectations without
// reading the log back.
struct WrittenLog
{
    QVector<LogEvent> events; // oldest first
    // Shares its index with events: times[i] is the time whose text stands in events[i].localTime.
    QVector<QDateTime> times;
};

// Several drives and severities, every third record a hot-plug event of the host; with the clock
// set back half-way through the newest hundred, the records after that were stamped two days earlier.
WrittenLog write_Log(int records, bool clockSetBack, int severityKinds = 3)
{
    WrittenLog log;
    for (int i = 0; i < records; ++i)
    {
        LogEvent event;
        // Records lie one minute apart, so record 7 is stamped 14:10:09 and each time is unique
        // within a log.
        QDateTime time = BASE.addSecs(60 * i);
        // With 250 records the step comes at 250 - 50 = 200: the newest hundred, 150 to 249, holds
        // 50 records on either side of it. With 100 records it comes at 50. Two days is far more
        // than the 249 minutes a log spans, so the times set back lie before all the others.
        if (clockSetBack && i >= records - qMin(records, 100) / 2)
        {
            time = time.addDays(-2);
        }
        event.source = SOURCES[i % 4];
        event.severity = SEVERITIES[i % severityKinds];
        event.type = (i % 3 == 2) ? EVENT_HOT_PLUG : EVENT_DRIVE_OPERATION;
        if (event.type == EVENT_HOT_PLUG)
        {
            // Replaces the source chosen above. Record 5 would be an NVMe record by 5 % 4 = 1, but
            // 5 % 3 = 2 makes it a hot-plug event of the host. The host also gets drive
            // operations, for example record 6.
            event.source = "drevhost";
        }
        event.localTime = event_Time_Text(time);
        write_Log_Event(event);
        log.events << event;
        log.times << time;
    }
    return log;
}

QStringList combo_Items(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
    {
        items << combo->itemText(i);
    }
    return items;
}

// Joins source, code and time, the columns 1, 2 and 4. The level and the description are left out,
// so a difference in those does not show in a comparison. Each of the three cells must have an
// item.
QStringList table_Rows(const QTableWidget* table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r)
    {
        rows << table->item(r, 1)->text() + QLatin1Char('|') + table->item(r, 2)->text() + QLatin1Char('|') +
                    table->item(r, 4)->text();
    }
    return rows;
}

// The counterpart of table_Rows for a written record; both must keep the same fields and
// separators. Record 0 gives "DREVSIM SATA HDD|8|2024-Mar-05 14:03:09". The number is the event
// type, which the viewer shows in its Code column.
QString row_Of(const LogEvent& event)
{
    return QString::fromLatin1(event.source) + QLatin1Char('|') + QString::number(event.type) + QLatin1Char('|') +
           QString::fromLatin1(event.localTime);
}

// Opens the dialog and keeps the widgets that the tests work with. The dialog owns those widgets,
// so the plain pointers are good only as long as it lives.
struct Viewer
{
    std::unique_ptr<EventD> dialog;
    QComboBox* severity;
    QComboBox* source;
    QDateTimeEdit* start;
    QDateTimeEdit* end;
    QTableWidget* table;

    explicit Viewer(ThemeType theme = THEME_GREEN) : dialog(new EventD(theme, nullptr))
    {
        // Lookups go by object name and type, and findChild gives null where nothing matches, so a
        // widget renamed in the form must be renamed here too.
        severity = dialog->findChild<QComboBox*>(QStringLiteral("severityVAL"));
        source = dialog->findChild<QComboBox*>(QStringLiteral("sourceVAL"));
        start = dialog->findChild<QDateTimeEdit*>(QStringLiteral("startDateTime"));
        end = dialog->findChild<QDateTimeEdit*>(QStringLiteral("endDateTime"));
        table = dialog->findChild<QTableWidget*>(QStringLiteral("eventTW"));
    }
    // click() runs the connected slots before it returns, so when Apply opens a modal box, this
    // call lasts until the box is answered.
    void press(const char* name) { dialog->findChild<QPushButton*>(QLatin1String(name))->click(); }
};

// Takes the row by value and returns the changed copy, so that it can be wrapped around form_Row
// inside the table's list.
FormRow labelled(FormRow r, const char* family, int pointSize, const char* text)
{
    r.fontFamily = QLatin1String(family);
    r.pointSize = pointSize;
    r.text = QString::fromUtf8(text);
    return r;
}

// The expected form, each row naming its widget, class and parent. Only the Close button's style
// depends on the theme. Widgets given without a rectangle, such as the filters in topF, have no
// geometry stated here.
FormTable event_Viewer_Table(ThemeType theme)
{
    FormRow window = form_Row("EventD", "EventD", "");
    window.size = QSize(950, 560);
    window.styleSheet = QStringLiteral("background-color: rgb(255, 255, 255);");
    window.text = QStringLiteral("Dialog");
    window.windowFlags = Qt::Window | Qt::CustomizeWindowHint;
    FormRow top = form_Row("topFrame", "QFrame", "EventD", QRect(0, 0, 950, 43));
    top.styleSheet = QStringLiteral("background-color: rgb(220, 220, 220);");
    FormRow title = labelled(form_Row("dialogL", "QLabel", "topFrame"), "Segoe UI Semibold", 12, "Events");
    title.weight = 50;
    title.styleSheet = QStringLiteral("color: rgb(0, 0, 0);");
    FormRow exit = form_Row("exitPB", "QPushButton", "topFrame");
    exit.styleSheet = QStringLiteral("background-color: rgba(255, 255, 255, 0);");
    exit.text = QString();
    FormRow bottom = form_Row("botF", "QFrame", "EventD", QRect(0, 490, 950, 70));
    // The line break at the end is part of the expected style sheet text.
    bottom.styleSheet = QStringLiteral("background-color: rgb(220, 220, 220);\n");
    FormRow close =
        labelled(form_Row("closePB", "QPushButton", "botF", QRect(825, 16, 100, 40)), "Segoe UI Semibold", 8, "Close");
    close.styleSheet = close_Button_Style(theme);
    FormRow table = form_Row("eventTW", "QTableWidget", "EventD", QRect(15, 230, 921, 231));
    table.pointSize = 8;
    return {window,
            top,
            title,
            exit,
            bottom,
            close,
            table,
            form_Row("tableLabels", "QFrame", "EventD", QRect(15, 200, 921, 30)),
            form_Row("topF", "QFrame", "EventD", QRect(0, 95, 941, 89)),
            labelled(form_Row("severityTXT", "QLabel", "topF"), "Segoe UI", 8, "Severity"),
            labelled(form_Row("sourceTXT", "QLabel", "topF"), "Segoe UI", 8, "Source"),
            labelled(form_Row("startTXT", "QLabel", "topF"), "Segoe UI", 8, "Start Date/Time"),
            labelled(form_Row("endTXT", "QLabel", "topF"), "Segoe UI", 8, "End Date/Time"),
            form_Row("severityVAL", "QComboBox", "topF"),
            form_Row("sourceVAL", "QComboBox", "topF"),
            form_Row("startDateTime", "QDateTimeEdit", "topF"),
            form_Row("endDateTime", "QDateTimeEdit", "topF"),
            labelled(form_Row("applyPB", "QPushButton", "topF"), "Segoe UI", 8, "Apply"),
            labelled(form_Row("resetPB", "QPushButton", "topF"), "Segoe UI", 8, "Reset")};
}
} // namespace

// Each test opens a work folder and a viewer of its own, and the class has no fields, so the tests
// share no state through it. The two _data slots supply the rows for the slots they are named
// after.
class ResultsEventViewerTest : public QObject
{
    Q_OBJECT
  private slots:
    void formMatchesItsTable_data();
    void formMatchesItsTable();
    void filtersAndRangeCoverTheNewestHundred_data();
    void filtersAndRangeCoverTheNewestHundred();
    void applyFiltersAndResetRestores();
    void rangeEndingBeforeItStartsIsRefused();
    void englishMonthsAreReadUnderGerman();
    void unreadableTimePassesTheDateFilter();
};

void ResultsEventViewerTest::formMatchesItsTable_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("green") << int(THEME_GREEN);
    QTest::newRow("orange") << int(THEME_ORANGE);
    // THEME_NOTSET goes to the dialog and also to close_Button_Style, which supplies the expected
    // sheet.
    QTest::newRow("not set styles orange") << int(THEME_NOTSET);
}

void ResultsEventViewerTest::formMatchesItsTable()
{
    QFETCH(int, theme);
    GuiWorkDir work;
    QVERIFY(work.isValid());
    Viewer viewer(static_cast<ThemeType>(theme));
    CHECK_FORM(viewer.dialog.get(), event_Viewer_Table(static_cast<ThemeType>(theme)));
    QCOMPARE(viewer.table->columnCount(), 5);
    // The widths add up to 900 in a table 921 wide, so there are at most 21 pixels to give before
    // the columns outgrow it.
    const int widths[] = {35, 210, 50, 435, 170};
    const char* const headers[] = {"Level", "Source", "Code", "Description", "Time"};
    for (int column = 0; column < 5; ++column)
    {
        QCOMPARE(viewer.table->columnWidth(column), widths[column]);
        QCOMPARE(viewer.table->horizontalHeaderItem(column)->text(), QLatin1String(headers[column]));
    }
    QVERIFY(viewer.dialog->testAttribute(Qt::WA_DeleteOnClose));
    // An empty log: only "All", both dates at the moment of opening, no rows.
    QCOMPARE(combo_Items(viewer.severity), QStringList{QStringLiteral("All")});
    QCOMPARE(combo_Items(viewer.source), QStringList{QStringLiteral("All")});
    QCOMPARE(viewer.start->dateTime(), viewer.end->dateTime());
    // The two edits must agree exactly, but the clock has moved on since the dialog opened, hence
    // the tolerance of under a minute here.
    QVERIFY(qAbs(viewer.start->dateTime().secsTo(QDateTime::currentDateTime())) < 60);
    QCOMPARE(viewer.table->rowCount(), 0);

    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    // A second dialog, because the first was built before the marker translations were there.
    Viewer marked(static_cast<ThemeType>(theme));
    QCOMPARE(marked.table->horizontalHeaderItem(0)->text(), marker("EventD", QStringLiteral("Level")));
    QCOMPARE(marked.severity->itemText(0), marker("EventD", QStringLiteral("All")));
    QCOMPARE(marked.dialog->findChild<QLabel*>(QStringLiteral("dialogL"))->text(),
             marker("EventD", QStringLiteral("Events")));
}

void ResultsEventViewerTest::filtersAndRangeCoverTheNewestHundred_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("clockSetBack");
    QTest::addColumn<int>("severityKinds");
    // A single record has no hot-plug event, since the first of those is record 2, and its time is
    // both ends of the range.
    QTest::newRow("one") << 1 << false << 3;
    QTest::newRow("100") << 100 << false << 3;
    // Records 0 to 149 are older than the newest hundred and must show neither in the rows nor in
    // the filter lists nor in the range.
    QTest::newRow("250") << 250 << false << 3;
    // No critical record is written, so the severity list must do without that entry.
    QTest::newRow("250, warning and information only") << 250 << false << 2;
    QTest::newRow("100, clock set back") << 100 << true << 3;
    QTest::newRow("250, clock set back") << 250 << true << 3;
}

void ResultsEventViewerTest::filtersAndRangeCoverTheNewestHundred()
{
    QFETCH(int, records);
    QFETCH(bool, clockSetBack);
    QFETCH(int, severityKinds);
    GuiWorkDir work;
    const WrittenLog log = write_Log(records, clockSetBack, severityKinds);
    // Read after the last record is written and before the viewer opens. The comparison comes
    // after the dialog has been deleted, so a write during closing would be noticed too.
    const QByteArray before = file_Bytes(work.file(QStringLiteral("event_log.bin")));

    // What the 100 newest records give, newest first.
    QStringList rows;
    QSet<QString> sources;
    QSet<int> severities;
    QDateTime earliest = log.times.last();
    QDateTime latest = log.times.last();
    // Walks down from the newest record, as the table shows them: 249 to 150 for 250 records, and
    // just record 0 for a single one, where qMax stops the index from going negative.
    for (int i = records - 1; i >= qMax(0, records - 100); --i)
    {
        rows << row_Of(log.events[i]);
        sources << QString::fromLatin1(log.events[i].source);
        severities << log.events[i].severity;
        // The ends of the range cannot be taken from the first and last record. With 250 records
        // and the clock set back, the earliest is record 200 (March 3, 17:23:09) and the latest is
        // record 199 (March 5, 17:22:09), both in the middle.
        earliest = qMin(earliest, log.times[i]);
        latest = qMax(latest, log.times[i]);
    }
    QStringList sortedSources = sources.values();
    // A QSet has no order of its own. The comparison is by character code, capitals first, so
    // "drevhost" comes after all the DREVSIM names.
    std::sort(sortedSources.begin(), sortedSources.end());
    QStringList severityItems{QStringLiteral("All")};
    const char* const names[] = {"Critical", "Information", "Warning"};
    // The stored severity value is the index into names, so the entries come in the order of the
    // values, not in the order in which the records used them.
    for (int severity : {0, 1, 2})
    {
        if (severities.contains(severity))
        {
            severityItems << QLatin1String(names[severity]);
        }
    }

    Viewer viewer;
    QCOMPARE(table_Rows(viewer.table), rows);
    QCOMPARE(combo_Items(viewer.severity), severityItems);
    QCOMPARE(combo_Items(viewer.source), QStringList{QStringLiteral("All")} + sortedSources);
    QCOMPARE(viewer.start->dateTime(), earliest);
    QCOMPARE(viewer.end->dateTime(), latest);
    // The edits clamp what is set outside these limits, so a test that narrows the range has to
    // pick times between them.
    QCOMPARE(viewer.start->minimumDateTime(), earliest);
    QCOMPARE(viewer.end->maximumDateTime(), latest);
    // Apply with the range untouched keeps every row, also those stamped after the clock went back.
    viewer.press("applyPB");
    QCOMPARE(table_Rows(viewer.table), rows);
    int hotPlugRow = -1;
    for (int r = 0; r < rows.size() && hotPlugRow < 0; ++r)
    {
        // The type is part of the prefix because the host's name alone is not enough: record 6
        // reads "drevhost|8|", a drive operation, and only "drevhost|9|" is a hot-plug event.
        hotPlugRow = rows[r].startsWith(QLatin1String("drevhost|9|")) ? r : -1;
    }
    // Every third record is a hot-plug event, so one must be found from three records on and none
    // in the row with a single record.
    QCOMPARE(hotPlugRow >= 0, records >= 3);
    if (hotPlugRow >= 0)
    {
        QCOMPARE(viewer.table->item(hotPlugRow, 2)->data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignHCenter | Qt::AlignVCenter));
    }
    // The level is a label set into the cell, not an item, so table_Rows cannot cover it; the
    // newest row stands for the column here.
    auto* level = qobject_cast<QLabel*>(viewer.table->cellWidget(0, 0));
    QVERIFY(level && !level->pixmap(Qt::ReturnByValue).isNull());

    // The dialog deletes itself on closing, so the unique_ptr has to give it up first, or it would
    // be deleted twice. From here on the widget pointers in viewer must not be used.
    QPointer<EventD> closing(viewer.dialog.release());
    closing->findChild<QPushButton*>(QStringLiteral("exitPB"))->click();
    QVERIFY(is_Deleted_After_Events(closing));
    QCOMPARE(file_Bytes(work.file(QStringLiteral("event_log.bin"))), before);
}

void ResultsEventViewerTest::applyFiltersAndResetRestores()
{
    GuiWorkDir work;
    const WrittenLog log = write_Log(30, false);
    Viewer viewer;
    const QStringList all = table_Rows(viewer.table);
    QCOMPARE(all.size(), 30);

    viewer.source->setCurrentIndex(viewer.source->findText(QStringLiteral("DREVSIM NVME SSD")));
    viewer.press("applyPB");
    QStringList expected;
    for (const QString& r : all)
    {
        // The bar ends the source name, so a longer name with the same beginning would not match.
        // Of the 30 records, 1, 9, 13, 21 and 25 qualify; 5, 17 and 29 became hot-plug events of
        // the host.
        if (r.startsWith(QLatin1String("DREVSIM NVME SSD|")))
        {
            expected << r;
        }
    }
    // Otherwise an empty table would equal an empty expectation and the filter would seem to work.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(table_Rows(viewer.table), expected);

    // Severity and source together, then a range narrowed to one second.
    viewer.source->setCurrentIndex(0);
    viewer.severity->setCurrentIndex(viewer.severity->findText(QStringLiteral("Warning")));
    viewer.press("applyPB");
    expected.clear();
    for (int i = 29; i >= 0; --i)
    {
        // Warnings are the records with i % 3 == 1, ten of the 30, from 28 down to 1.
        if (log.events[i].severity == EVENT_SEVERITY_WARNING)
        {
            expected << row_Of(log.events[i]);
        }
    }
    QCOMPARE(table_Rows(viewer.table), expected);
    viewer.severity->setCurrentIndex(0);
    // Both ends of the range are inclusive: with start and end at 14:10:09, record 7 stays, while
    // its neighbours a minute to either side drop out.
    viewer.start->setDateTime(log.times[7]);
    viewer.end->setDateTime(log.times[7]);
    viewer.press("applyPB");
    QCOMPARE(table_Rows(viewer.table), QStringList{row_Of(log.events[7])});

    // Reset has to refill the table by itself, since no Apply follows it.
    viewer.press("resetPB");
    QCOMPARE(viewer.source->currentIndex(), 0);
    QCOMPARE(viewer.severity->currentIndex(), 0);
    QCOMPARE(viewer.start->dateTime(), log.times.first());
    QCOMPARE(viewer.end->dateTime(), log.times.last());
    QCOMPARE(table_Rows(viewer.table), all);
}

void ResultsEventViewerTest::rangeEndingBeforeItStartsIsRefused()
{
    GuiWorkDir work;
    const WrittenLog log = write_Log(10, false);
    Viewer viewer;
    // Start is 14:09:09 and end 14:08:09. Both lie inside the log's own range, so neither edit
    // clamps them and the wrong order reaches Apply.
    viewer.start->setDateTime(log.times[6]);
    viewer.end->setDateTime(log.times[5]);
    viewer.source->setCurrentIndex(1); // a change the refused Apply must not show
    // Taken after the source was changed and before Apply, so the comparison at the end shows what
    // Apply did and nothing else.
    const QStringList rows = table_Rows(viewer.table);
    ModalDriver driver;
    // The answer has to be planned before the button is pressed, because press does not return
    // while the message box is open.
    driver.plan(ModalStep::press(QStringLiteral("OK")).expecting(QStringLiteral("QMessageBox")));
    viewer.press("applyPB");
    CHECK_MODALS(driver);
    QCOMPARE(driver.seen().size(), 1);
    QCOMPARE(driver.seen().first().windowTitle, QStringLiteral("Drevane"));
    QVERIFY(driver.seen().first().texts.contains(QStringLiteral("Start Date should be before End Date.")));
    QCOMPARE(driver.seen().first().buttons, QStringList{QStringLiteral("OK")});
    QCOMPARE(table_Rows(viewer.table), rows);
}

void ResultsEventViewerTest::englishMonthsAreReadUnderGerman()
{
    const QByteArray oldLcAll = qgetenv("LC_ALL");
    // A default-constructed QLocale is a copy of the current default, so it must be taken before
    // setDefault replaces that.
    const QLocale oldLocale;
    qputenv("LC_ALL", "de_DE.UTF-8");
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // may be missing on the machine; Qt's default locale is set below
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/translations/de_DE.qm")));
    QCoreApplication::installTranslator(&german);
    {
        // The inner block ends the viewer and the work folder before the translator is removed and
        // the locale is put back.
        GuiWorkDir work(THEME_GREEN, "de_DE");
        // Months whose German names differ from the English ones.
        QVector<QDateTime> times;
        for (int month : {3, 5, 10, 12})
        {
            times << QDateTime(QDate(2023, month, 14), QTime(9, 30, 15));
            LogEvent event;
            event.localTime = event_Time_Text(times.last());
            write_Log_Event(event);
        }
        Viewer viewer;
        // The range is what shows that the months were read: a record with an unreadable time
        // still gets its row, so the row count alone would not tell.
        QCOMPARE(viewer.start->dateTime(), times.first());
        QCOMPARE(viewer.end->dateTime(), times.last());
        QCOMPARE(viewer.table->rowCount(), 4);
        QCOMPARE(viewer.table->item(0, 4)->text(), QStringLiteral("2023-Dec-14 09:30:15"));
        // LogEvent defaults to the information severity, so it is the only entry after "All".
        // Where the catalogue has no text for it, the source text is shown.
        QCOMPARE(viewer.severity->itemText(1), german.translate("EventD", "Information").isEmpty()
                                                   ? QStringLiteral("Information")
                                                   : german.translate("EventD", "Information"));
        viewer.severity->setCurrentIndex(1);
        viewer.press("applyPB");
        // The entry chosen has a translated label, yet it must still match the severity stored in
        // the records, so all four rows stay.
        QCOMPARE(viewer.table->rowCount(), 4);
    }
    QCoreApplication::removeTranslator(&german);
    QLocale::setDefault(oldLocale);
    std::setlocale(LC_ALL, "C");
    // qgetenv gives a null array for a variable that was not set and an empty one for a variable
    // set to nothing; the two are restored differently.
    if (oldLcAll.isNull())
    {
        qunsetenv("LC_ALL");
    }
    else
    {
        qputenv("LC_ALL", oldLcAll);
    }
}

void ResultsEventViewerTest::unreadableTimePassesTheDateFilter()
{
    GuiWorkDir work;
    const WrittenLog log = write_Log(5, false);
    LogEvent broken;
    broken.localTime = "not a time";
    broken.source = "DREVSIM BROKEN";
    // Written last, so it is the newest record and has to come first in the table.
    write_Log_Event(broken);
    Viewer viewer;
    // The unreadable time counts for neither end of the range; both come from the five readable
    // records.
    QCOMPARE(viewer.start->dateTime(), log.times.first());
    QCOMPARE(viewer.end->dateTime(), log.times.last());
    QCOMPARE(viewer.table->rowCount(), 6);
    // Moves the start to the newest readable time: records 0 to 3 drop out and record 4 sits
    // exactly on the limit. The broken record has no time to compare and stays.
    viewer.start->setDateTime(log.times[4]);
    viewer.press("applyPB");
    QCOMPARE(table_Rows(viewer.table),
             (QStringList{QStringLiteral("DREVSIM BROKEN|8|not a time"), row_Of(log.events[4])}));
}

GUI_TEST_MAIN(ResultsEventViewerTest)
#include "results_eventviewer_test.moc"
