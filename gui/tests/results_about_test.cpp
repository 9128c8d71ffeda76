// The about box: its form, the Close style by theme, and the version that no catalogue changes.
#include "form_checker.h"
#include "results_form_rows.h"
#include "gui_test_main.h"
#include "gui_work_dir.h"

#include "settings/aboutd.h"
#include "shared/dialogstyles.h"

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>

#include <memory>

namespace
{

// Checks real AboutD objects against a table of the properties their widgets should have. The form
// test runs once for each theme row: it compares the whole form, looks for one literal rule in the
// Close button's style sheet, and then closes the box through its exit button. The version test
// builds a fresh box under each catalogue in turn, and once under marker translations. In both
// cases the translations are set up before the box is constructed, so that its texts are looked up
// in them.
FormTable about_Table(int theme)
{
    FormRow window = form_Row("AboutD", "QDialog", ""); // no meta object of its own
    window.size = QSize(951, 560);
    window.styleSheet = QStringLiteral("background-color: rgb(255, 255, 255);");
    window.text = QStringLiteral("Dialog");
    window.windowFlags = Qt::Window | Qt::CustomizeWindowHint;
    FormRow top = form_Row("topFrame", "QFrame", "AboutD", QRect(0, 0, 951, 43));
    top.styleSheet = QStringLiteral("background-color: rgb(220, 220, 220);");
    FormRow title = form_Row("dialogL", "QLabel", "topFrame");
    title.fontFamily = QStringLiteral("Segoe UI Semibold");
    title.pointSize = 12;
    title.weight = 50;
    title.styleSheet = QStringLiteral("color: rgb(0, 0, 0);");
    title.text = QStringLiteral("About");
    FormRow exit = form_Row("exitPB", "QPushButton", "topFrame");
    exit.styleSheet = QStringLiteral("background-color: rgba(255, 255, 255, 0);");
    exit.text = QString();
    FormRow close = form_Row("closePB", "QPushButton", "botF", QRect(825, 16, 100, 40));
    close.pointSize = 12;
    close.text = QStringLiteral("Close");
    // The theme enters the table only here. The expected sheet comes from close_Button_Style
    // itself, so it is the literal rules in the test's data that pin the colours.
    close.styleSheet = close_Button_Style(theme);
    FormRow name = form_Row("nameAboutL", "QLabel", "AboutD", QRect(146, 60, 241, 31));
    name.fontFamily = QStringLiteral("Segoe UI Semibold");
    name.pointSize = 16;
    name.text = QStringLiteral("Drevane");
    FormRow version = form_Row("versionAboutL", "QLabel", "AboutD", QRect(150, 95, 101, 31));
    version.fontFamily = QStringLiteral("MS Shell Dlg 2");
    version.pointSize = 18;
    // The same literal stands twice in versionIsTheSameUnderEveryCatalogue, so a new version
    // number has to be entered in both functions.
    version.text = QStringLiteral("5.1.249");
    FormRow rights = form_Row("rightsHolderL", "QLabel", "AboutD", QRect(140, 150, 521, 61));
    rights.pointSize = 12;
    return {window,
            top,
            title,
            exit,
            form_Row("botF", "QFrame", "AboutD", QRect(0, 490, 961, 70)),
            close,
            name,
            form_Row("icon", "QLabel", "AboutD", QRect(40, 90, 61, 81)),
            version,
            form_Row("lineAboutL", "QFrame", "AboutD", QRect(150, 140, 200, 16)),
            rights};
}
} // namespace

// The slot with the _data suffix feeds the slot of the same name, which runs once for each row;
// the version test takes no rows.
class ResultsAboutTest : public QObject
{
    Q_OBJECT
  private slots:
    void formAndCloseStyleByTheme_data();
    void formAndCloseStyleByTheme();
    void versionIsTheSameUnderEveryCatalogue();
};

void ResultsAboutTest::formAndCloseStyleByTheme_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QString>("normalRule");
    QTest::newRow("green fills") << int(THEME_GREEN) << QStringLiteral("background-color: rgb(24, 194, 0);");
    QTest::newRow("orange outlines") << int(THEME_ORANGE) << QStringLiteral("background-color: rgba(0, 0, 0, 0);");
    // The 7 is cast to ThemeType and must still give a usable button, the one with the orange
    // border.
    QTest::newRow("any other value outlines") << 7 << QStringLiteral("border-color: rgb(255, 80, 0);");
}

void ResultsAboutTest::formAndCloseStyleByTheme()
{
    QFETCH(int, theme);
    QFETCH(QString, normalRule);
    // The box deletes itself on closing, so the test holds it by a QPointer, which owns nothing
    // and turns null with the deletion.
    QPointer<AboutD> about(new AboutD(static_cast<ThemeType>(theme), nullptr));
    CHECK_FORM(about.data(), about_Table(theme));
    const QString sheet = about->findChild<QPushButton*>(QStringLiteral("closePB"))->styleSheet();
    // Only the text up to the first closing brace counts, so a colour that stands just in the
    // hover or pressed rule does not pass.
    QVERIFY(sheet.section(QLatin1Char('}'), 0, 0).contains(normalRule));
    QVERIFY(sheet.contains(QLatin1String("QPushButton:hover")) && sheet.contains(QLatin1String("QPushButton:pressed")));
    QVERIFY(about->testAttribute(Qt::WA_DeleteOnClose));
    about->show();
    about->findChild<QPushButton*>(QStringLiteral("exitPB"))->click();
    QVERIFY(is_Deleted_After_Events(about));
}

void ResultsAboutTest::versionIsTheSameUnderEveryCatalogue()
{
    const QStringList catalogues = QDir(QStringLiteral(":/translations")).entryList({QStringLiteral("*.qm")});
    // Without this count an empty listing would skip the loop and pass. A catalogue added or
    // removed changes the number.
    QCOMPARE(catalogues.size(), 13);
    for (const QString& file : catalogues)
    {
        QTranslator catalogue;
        QVERIFY(catalogue.load(file, QStringLiteral(":/translations")));
        QCoreApplication::installTranslator(&catalogue);
        std::unique_ptr<AboutD> about(new AboutD(THEME_GREEN, nullptr));
        QCOMPARE(about->findChild<QLabel*>(QStringLiteral("versionAboutL"))->text(), QStringLiteral("5.1.249"));
        // The catalogue gives an empty text where it has no entry; the button then shows its
        // source text, "Close".
        const QString close = catalogue.translate("AboutD", "Close");
        QCOMPARE(about->findChild<QPushButton*>(QStringLiteral("closePB"))->text(),
                 close.isEmpty() ? QStringLiteral("Close") : close);
        // Installed translators stack up, and an earlier one answers where a later one has no
        // entry, so each goes before the next comes.
        QCoreApplication::removeTranslator(&catalogue);
    }
    MarkerTranslations markers;
    std::unique_ptr<AboutD> marked(new AboutD(THEME_ORANGE, nullptr));
    // The marked title shows that translations do reach this box; only then does the unchanged
    // version below prove anything.
    QCOMPARE(marked->findChild<QLabel*>(QStringLiteral("dialogL"))->text(), marker("AboutD", QStringLiteral("About")));
    QCOMPARE(marked->findChild<QLabel*>(QStringLiteral("versionAboutL"))->text(), QStringLiteral("5.1.249"));
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here as well.
GUI_TEST_MAIN(ResultsAboutTest)
#include "results_about_test.moc"
