// The form checker on a small form built here: the form's table passes, and each deliberately
// wrong row is reported, with its row number, as exactly the one mismatch it holds.
#include "form_checker.h"
#include "gui_test_main.h"
#include "guistyles.h"

#include "ui_sampleuiw.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

namespace
{
// Built as a designer form would build it: widgets first, then the texts through the translator.
struct SampleForm
{
    // The four pointers only borrow: build_Sample_Form returns the window as a unique_ptr, and the
    // window as parent owns the labels and the button. They dangle once that unique_ptr is gone,
    // so each test keeps it alive for as long as it uses the struct.
    QWidget* window;
    QLabel* title;
    QLabel* value;
    QPushButton* ok;

    // Sets three of the form's four texts: the drive shown in driveVAL is data, not a translatable
    // text, so it stays out. The pointers must be filled before the call. Calling it again after a
    // translator has come or gone is what changes the shown texts; nothing here does that by
    // itself.
    void retranslate()
    {
        window->setWindowTitle(QCoreApplication::translate("SampleFormW", "Sample"));
        title->setText(QCoreApplication::translate("SampleFormW", "Selected Drive"));
        ok->setText(QCoreApplication::translate("SampleFormW", "OK"));
    }
};

// Fills the caller's struct and hands back the owner of the whole form. Names, geometry, fonts,
// sheets and texts set here are the facts that sample_Table() states a second time, so a change on
// one side needs the same change on the other.
std::unique_ptr<QWidget> build_Sample_Form(SampleForm& form)
{
    // The two flags add up to the 0x02000001 that the "window flags" row expects in its report:
    // Qt::Window is 0x00000001 and CustomizeWindowHint is 0x02000000.
    auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::CustomizeWindowHint);
    window->setObjectName(QStringLiteral("SampleFormW"));
    window->resize(400, 200);
    window->setStyleSheet(QString::fromUtf8(GREY_BAR_STYLE));
    form.window = window.get();
    form.title = new QLabel(window.get());
    form.title->setObjectName(QStringLiteral("selectedDriveTXT"));
    form.title->setGeometry(20, 10, 220, 25);
    form.title->setFont(dialog_Title_Font());
    form.value = new QLabel(window.get());
    form.value->setObjectName(QStringLiteral("driveVAL"));
    form.value->setGeometry(20, 50, 300, 25);
    form.value->setStyleSheet(QString::fromUtf8(DETAIL_VALUE_STYLE));
    form.value->setText(QStringLiteral("Disk 0 - DREVSIM SATA HDD"));
    form.ok = new QPushButton(window.get());
    form.ok->setObjectName(QStringLiteral("okPB"));
    form.ok->setGeometry(280, 140, 100, 40);
    // A default font with only its size changed. The family stays whatever the application font
    // is, so the table's okPB row demands the 12 points and no family.
    QFont buttonFont;
    buttonFont.setPointSize(12);
    form.ok->setFont(buttonFont);
    form.ok->setStyleSheet(QString::fromUtf8(GREEN_OK_BUTTON_STYLE));
    // Last, because it writes through form.window, form.title and form.ok, which are all set by
    // now.
    form.retranslate();
    return window;
}

// Fills only the name, the class and the parent. The other fields keep their unset state, and a
// field left unset is not compared, which lets a caller demand just what it assigns afterwards.
FormRow row(const QString& name, const QString& className, const QString& parent)
{
    FormRow r;
    r.objectName = name;
    r.className = className;
    r.parent = parent;
    return r;
}

// The form as its table gives it.
FormTable sample_Table()
{
    // The top window has no parent, hence the empty parent name. It states a size instead of a
    // geometry, so its position on the screen plays no part.
    FormRow window = row(QStringLiteral("SampleFormW"), QStringLiteral("QWidget"), QString());
    window.size = QSize(400, 200);
    window.styleSheet = QString::fromUtf8(GREY_BAR_STYLE);
    window.text = QStringLiteral("Sample");
    window.windowFlags = Qt::Window | Qt::CustomizeWindowHint;

    FormRow title = row(QStringLiteral("selectedDriveTXT"), QStringLiteral("QLabel"), QStringLiteral("SampleFormW"));
    title.geometry = QRect(20, 10, 220, 25);
    // The font is written out as literals while the form takes it from dialog_Title_Font(), so the
    // test also pins what that function returns.
    title.fontFamily = QStringLiteral("Segoe UI Semibold");
    title.pointSize = 12;
    title.weight = 50;
    // Assigned although it is empty: this demands that the label has no sheet of its own, which
    // differs from leaving the field alone.
    title.styleSheet = QString();
    title.text = QStringLiteral("Selected Drive");

    // No text is demanded here, though the label shows the disk's name. The form passes all the
    // same, which shows that unset fields are skipped.
    FormRow value = row(QStringLiteral("driveVAL"), QStringLiteral("QLabel"), QStringLiteral("SampleFormW"));
    value.geometry = QRect(20, 50, 300, 25);
    // Spelled out instead of using DETAIL_VALUE_STYLE, so a change of that constant, even in its
    // blanks or line break, makes this row fail.
    value.styleSheet = QStringLiteral("color: rgb(0,0,0);\nbackground-color: rgb(0, 0, 0,0%);");

    FormRow ok = row(QStringLiteral("okPB"), QStringLiteral("QPushButton"), QStringLiteral("SampleFormW"));
    ok.geometry = QRect(280, 140, 100, 40);
    ok.pointSize = 12;
    ok.styleSheet = QString::fromUtf8(GREEN_OK_BUTTON_STYLE);
    ok.text = QStringLiteral("OK");
    return {window, title, value, ok};
}
} // namespace

// QTest::addColumn and QFETCH carry a FormRow inside a QVariant, which needs this declaration. It
// has to stand at global scope, outside the unnamed namespace, and before the first use.
Q_DECLARE_METATYPE(FormRow)

class SampleFormTest : public QObject
{
    Q_OBJECT

  private slots:
    void formMatchesItsTable();
    void wrongRowIsReported_data();
    void wrongRowIsReported();
    void everyMismatchOfOneRowIsListed();
    void textsGoThroughTheFormsContext();
    void designerFormIsCheckedAndTranslatedInItsClass();
};

// The base case for the tests below: it shows that the four rows alone report nothing, so a report
// there comes from the row that was changed or added.
void SampleFormTest::formMatchesItsTable()
{
    SampleForm form{};
    const std::unique_ptr<QWidget> window = build_Sample_Form(form);
    CHECK_FORM(window.get(), sample_Table());
}

// Each case copies a correct row and spoils one field, so exactly one line of report is due. The
// test appends the row to the four good ones, which is why every expected text says "row 5"
// whatever object it names.
void SampleFormTest::wrongRowIsReported_data()
{
    QTest::addColumn<FormRow>("wrong");
    QTest::addColumn<QString>("report");
    const FormTable table = sample_Table();
    // References into the local table, which is not changed in this function, so they stay valid
    // while r is overwritten again and again.
    const FormRow& title = table.at(1);
    const FormRow& ok = table.at(3);
    FormRow r;

    // Class and parent are left empty because the search by name already fails: the report is the
    // single line about the missing object.
    r = row(QStringLiteral("cancelPB"), QString(), QString());
    QTest::newRow("missing object") << r << "row 5 (cancelPB): no object of that name";
    r = title;
    r.className = QStringLiteral("QPushButton");
    QTest::newRow("class") << r << "row 5 (selectedDriveTXT): class QLabel, expected QPushButton";
    r = title;
    r.parent = QStringLiteral("pageFrame");
    QTest::newRow("parent") << r << "row 5 (selectedDriveTXT): parent SampleFormW, expected pageFrame";
    r = title;
    r.geometry = QRect(30, 10, 220, 25);
    QTest::newRow("geometry") << r << "row 5 (selectedDriveTXT): geometry 20,10 220x25, expected 30,10 220x25";
    r = title;
    r.fontFamily = QStringLiteral("Segoe UI");
    QTest::newRow("font family") << r
                                 << "row 5 (selectedDriveTXT): font family \"Segoe UI Semibold\", expected \"Segoe UI\"";
    r = title;
    r.pointSize = 11;
    QTest::newRow("font size") << r << "row 5 (selectedDriveTXT): font size 12 pt, expected 11 pt";
    r = title;
    r.weight = 75;
    QTest::newRow("font weight") << r << "row 5 (selectedDriveTXT): font weight 50, expected 75";
    r = ok;
    // Takes out the line that holds one blank, turning "5px;\n \n" into "5px;\n". A sheet that
    // differs in white space alone must still be reported, so the comparison is of the exact text.
    // If the constant lost that line, the replacement would do nothing and the case would fail for
    // want of a mismatch.
    const QString withoutBlankLine = QString::fromUtf8(GREEN_OK_BUTTON_STYLE).replace("5px;\n \n", "5px;\n");
    r.styleSheet = withoutBlankLine;
    // The report prints a line break as a backslash and an n to stay on one line, so both sheets
    // are converted the same way to build the expected text.
    QTest::newRow("sheet without its line of one blank")
        << r << "row 5 (okPB): style sheet \"" + QString::fromUtf8(GREEN_OK_BUTTON_STYLE).replace('\n', "\\n") +
                    "\", expected \"" + QString(withoutBlankLine).replace('\n', "\\n") + "\"";
    r = title;
    r.styleSheet = QString::fromUtf8(WHITE_PAGE_STYLE);
    QTest::newRow("sheet demanded, none set")
        << r << "row 5 (selectedDriveTXT): style sheet \"\", expected \"background-color: rgb(255, 255, 255);\"";
    r = ok;
    r.text = QStringLiteral("Cancel");
    QTest::newRow("text") << r << "row 5 (okPB): text \"OK\", expected \"Cancel\"";
    // The window's own row is used for size and flags, the two fields that only this row of the
    // table sets.
    r = table.at(0);
    r.size = QSize(786, 510);
    QTest::newRow("window size") << r << "row 5 (SampleFormW): size 400x200, expected 786x510";
    r = table.at(0);
    r.windowFlags = Qt::Window;
    // Flags are reported as eight hexadecimal digits: the form has 0x02000000 + 0x00000001, the
    // spoiled row only 0x00000001.
    QTest::newRow("window flags") << r << "row 5 (SampleFormW): window flags 0x02000001, expected 0x00000001";
}

// Compares the complete list, not just its presence: the four good rows must stay silent and the
// fifth must give one line and no more. Two rows naming the same object are allowed, as each is
// checked by itself.
void SampleFormTest::wrongRowIsReported()
{
    QFETCH(FormRow, wrong);
    QFETCH(QString, report);
    SampleForm form{};
    const std::unique_ptr<QWidget> window = build_Sample_Form(form);
    FormTable table = sample_Table();
    table << wrong;
    QCOMPARE(check_Form(window.get(), table), QStringList{report});
}

void SampleFormTest::everyMismatchOfOneRowIsListed()
{
    SampleForm form{};
    const std::unique_ptr<QWidget> window = build_Sample_Form(form);
    // A second label under a name already in use. The window owns it as its parent, so it needs no
    // delete.
    auto* twin = new QLabel(window.get());
    twin->setObjectName(QStringLiteral("driveVAL"));
    FormTable table = sample_Table();
    // Index 3 is the fourth row, reported as "row 4", since the report counts from 1.
    table[3].geometry = QRect(0, 0, 10, 10);
    table[3].text = QStringLiteral("Ok");
    const QStringList report = check_Form(window.get(), table);
    // Pins the order too: rows as in the table, and geometry before text within a row. The
    // ambiguous name gives one line about the count and no further mismatch for that row. The
    // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(report, (QStringList{QStringLiteral("row 3 (driveVAL): 2 objects of that name"),
                                  QStringLiteral("row 4 (okPB): geometry 280,140 100x40, expected 0,0 10x10"),
                                  QStringLiteral("row 4 (okPB): text \"OK\", expected \"Ok\"")}));
}

// The marker catalogue shows each text translated in the form's own context.
void SampleFormTest::textsGoThroughTheFormsContext()
{
    SampleForm form{};
    const std::unique_ptr<QWidget> window = build_Sample_Form(form);
    {
        // Lives only in this inner block, so that the code after it runs without the marker
        // catalogue.
        MarkerTranslations markers;
        QVERIFY(markers.isLoaded());
        // The labels hold plain strings set at build time; without this call they would still show
        // the English texts.
        form.retranslate();
        QCOMPARE(form.title->text(), marker("SampleFormW", QStringLiteral("Selected Drive")));
        QCOMPARE(form.ok->text(), marker("SampleFormW", QStringLiteral("OK")));
        QCOMPARE(window->windowTitle(), marker("SampleFormW", QStringLiteral("Sample")));
    }
    // With the markers gone the same call brings the source text back, so no marker is left for a
    // later test.
    form.retranslate();
    QCOMPARE(form.title->text(), QStringLiteral("Selected Drive"));
}

// A designer form, as the dialogs and pages are written: built by its generated class, checked
// with its table, and its texts translated in the context of the form's class.
void SampleFormTest::designerFormIsCheckedAndTranslatedInItsClass()
{
    // On the stack and declared before the form: setupUi makes the widgets children of this
    // window, and the generated class only keeps pointers to them.
    QWidget window;
    Ui::SampleUiW form;
    form.setupUi(&window);
    FormRow root = row(QStringLiteral("SampleUiW"), QStringLiteral("QWidget"), QString());
    root.size = QSize(300, 120);
    root.styleSheet = QString::fromUtf8(GREY_BAR_STYLE);
    root.text = QStringLiteral("Sample Form");
    FormRow page = row(QStringLiteral("pageFrame"), QStringLiteral("QFrame"), QStringLiteral("SampleUiW"));
    page.geometry = QRect(0, 0, 300, 70);
    page.styleSheet = QString::fromUtf8(WHITE_PAGE_STYLE);
    FormRow title = row(QStringLiteral("selectedDriveTXT"), QStringLiteral("QLabel"), QStringLiteral("pageFrame"));
    title.geometry = QRect(20, 20, 220, 25);
    // Here the font comes from the named constants, where sample_Table() uses literals; the
    // designer form has to agree with the same values as the code does.
    title.fontFamily = QString::fromUtf8(DIALOG_TITLE_FONT_FAMILY);
    title.pointSize = DIALOG_TITLE_FONT_POINT_SIZE;
    title.weight = DIALOG_TITLE_FONT_WEIGHT;
    title.text = QStringLiteral("Selected Drive");
    // Parent is the window itself, not pageFrame: the button lies at y 75, below the frame, which
    // ends at y 70.
    FormRow cancel = row(QStringLiteral("cancelPB"), QStringLiteral("QPushButton"), QStringLiteral("SampleUiW"));
    cancel.geometry = QRect(180, 75, 100, 40);
    cancel.text = QStringLiteral("Cancel");
    CHECK_FORM(&window, (FormTable{root, page, title, cancel}));
    // Checked separately, as the table row for the frame says nothing about its shape.
    QCOMPARE(form.pageFrame->frameShape(), QFrame::StyledPanel);

    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    // The generated function does for this form what SampleForm::retranslate() does for the other.
    // The context expected in the markers is the form's class name, SampleUiW.
    form.retranslateUi(&window);
    QCOMPARE(form.selectedDriveTXT->text(), marker("SampleUiW", QStringLiteral("Selected Drive")));
    QCOMPARE(form.cancelPB->text(), marker("SampleUiW", QStringLiteral("Cancel")));
    QCOMPARE(window.windowTitle(), marker("SampleUiW", QStringLiteral("Sample Form")));
}

GUI_TEST_MAIN(SampleFormTest)
#include "sampleform_test.moc"
