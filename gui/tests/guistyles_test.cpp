// The shared sheets, the title font and the theme colours against the texts the forms are written
// with. The quotes are kept as written down for the forms, with "\n" standing for a line break and
// every other character literal, so a lost blank or line feed in a constant shows here.
#include "gui_test_main.h"
#include "guistyles.h"

#include <QPushButton>

namespace
{
// One row of the sheet table: the constant as compiled, next to the text it has to equal once
// unquoted() has turned the written line breaks into real ones.
struct QuotedStyle
{
    // Becomes the data row's name, so a failure report tells which sheet differs.
    const char* name;
    const char* constant;
    // Still in written form, with a backslash and an n for each line break; it cannot be compared
    // with the constant directly.
    const char* quote;
};

// Raw strings keep the backslash and the n as two characters, and blanks at line ends stay
// visible. The odd spacing, such as two blanks before a colour or a line holding a single blank,
// is part of the expected text and must not be tidied. A sheet added here is checked without
// further code, because sheetsEqualTheirQuotes_data() walks the whole table.
const QuotedStyle QUOTED_STYLES[] = {
    {"GREY_BAR_STYLE", GREY_BAR_STYLE, R"quote(background-color: rgb(220, 220, 220);)quote"},
    {"WHITE_PAGE_STYLE", WHITE_PAGE_STYLE, R"quote(background-color: rgb(255, 255, 255);)quote"},
    {"GREY_HEAD_FRAME_STYLE", GREY_HEAD_FRAME_STYLE, R"quote(\nQFrame {\nbackground-color: rgb(220, 220, 220);\nborder-top-left-radius: 4px;\nborder-top-right-radius: 4px;\nborder: none;\n}\n\nQLabel { border-style: none }\n)quote"},
    {"OPERATION_WALLPAPER_STYLE", OPERATION_WALLPAPER_STYLE, R"quote(background-image: url(:/images/images/operationdialogicon/wallpaper.png);)quote"},
    {"GREEN_OK_BUTTON_STYLE", GREEN_OK_BUTTON_STYLE, R"quote(QPushButton{\nborder-radius: 5px;\n \nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(24, 194, 0);\ncolor: white;\nbackground-color: rgb(24, 194, 0);\n}\n\nQPushButton:hover{\nborder-radius: 5px;\n \nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(30, 246, 0);\ncolor: white;\nbackground-color:rgb(30, 246, 0);\n}\n\nQPushButton:pressed {\nborder-radius: 5px;\nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(20, 161, 0);\ncolor: white;\nbackground-color:  rgb(20, 161, 0);\n}\n\n)quote"},
    {"GREEN_CANCEL_BUTTON_STYLE", GREEN_CANCEL_BUTTON_STYLE, R"quote(QPushButton{\nborder-radius: 5px;\nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(24, 194, 0);\ncolor:  rgb(24, 194, 0);\nbackground-color: rgb(220, 220, 220);\n}\n\nQPushButton:hover{\nborder-radius: 5px;\nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(30, 246, 0);\ncolor: rgb(30, 246, 0);\n}\n\nQPushButton:pressed {\nborder-radius: 5px;\nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(20, 161, 0);\ncolor: rgb(20, 161, 0);\n}\n\n)quote"},
    {"ORANGE_BANNER_STYLE", ORANGE_BANNER_STYLE, R"quote(QFrame\n{\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(241, 86, 34, 255), stop:1 rgba(255, 255, 255, 0));\n})quote"},
    {"ORANGE_OK_BUTTON_STYLE", ORANGE_OK_BUTTON_STYLE, R"quote(QPushButton{\nborder-radius: 5px;\n \nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(241, 86, 34, 255);\ncolor: white;\nbackground-color: rgb(241, 86, 34, 255);\n}\n\nQPushButton:hover{\nborder-radius: 5px;\nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(255, 107, 39);\ncolor: white;\nbackground-color:rgb(255, 107, 39);\n}\n\nQPushButton:pressed {\nborder-radius: 5px;\nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(215, 67, 0);\ncolor: white;\nbackground-color:  rgb(215, 67, 0);\n}\n\nQPushButton:disabled {\nborder-radius: 5px;\nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(151, 41, 4);\ncolor: white;\nbackground-color:   rgb(151, 41, 4);\n}\n)quote"},
    {"ORANGE_CANCEL_BUTTON_STYLE", ORANGE_CANCEL_BUTTON_STYLE, R"quote(QPushButton{\nborder-radius: 5px;\n \nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(241, 86, 34, 255);\ncolor: rgb(241, 86, 34, 255);\nbackground-color: rgb(220, 220, 220);\n}\n\nQPushButton:hover{\nborder-radius: 5px;\nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(255, 107, 39);\ncolor: rgb(255, 107, 39);\n}\n\nQPushButton:pressed {\nborder-radius: 5px;\nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(215, 67, 0);\ncolor: rgb(215, 67, 0);\n}\n\n)quote"},
    {"DETAIL_SCROLL_BAR_STYLE", DETAIL_SCROLL_BAR_STYLE, R"quote(QScrollBar:vertical\n{\nborder: 1px solid #999999;\nbackground:white;\nwidth:10px;    \nmargin: 0px 0px 0px 0px;\n}\nQScrollBar::handle:vertical \n{\nbackground: qlineargradient(x1:0, y1:0, x2:1, y2:0,\nstop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ), stop:1 rgb(0, 0, 0,15% ));\nborder: 0px solid red;\nborder-radius: 3px;\nmin-height: 0px;\n}\nQScrollBar::add-line:vertical\n{\nbackground: qlineargradient(x1:0, y1:0, x2:1, y2:0,\nstop: 0 rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));\nheight: 0px;\nsubcontrol-position: bottom;\nsubcontrol-origin: margin;\n}\nQScrollBar::sub-line:vertical\n{\nbackground: qlineargradient(x1:0, y1:0, x2:1, y2:0,\nstop: 0  rgb(0, 0, 0,15% ), stop: 0.5 rgb(0, 0, 0,15% ),  stop:1 rgb(0, 0, 0,15% ));\nheight: 0 px;\nsubcontrol-position: top;\nsubcontrol-origin: margin;\n})quote"},
    {"DETAIL_CAPTION_STYLE", DETAIL_CAPTION_STYLE, R"quote(color: rgb(0,0,0,50%);\n)quote"},
    {"DETAIL_VALUE_STYLE", DETAIL_VALUE_STYLE, R"quote(color: rgb(0,0,0);\nbackground-color: rgb(0, 0, 0,0%);)quote"},
    {"TRANSPARENT_PAGE_STYLE", TRANSPARENT_PAGE_STYLE, R"quote(background-color: rgba( 255, 255, 255, 0% );)quote"},
    {"SEPARATOR_LINE_STYLE", SEPARATOR_LINE_STYLE, R"quote(background-color: rgb(0, 0, 0,10%);)quote"},
};

// The search text "\\n" is two characters, a backslash and an n, and each such pair becomes one
// line feed. The quote of DETAIL_CAPTION_STYLE thus shrinks from 24 characters to 23: the 22 up to
// the semicolon and the line feed. No other escape is translated, so a backslash-t in a quote
// would stay as two characters.
QString unquoted(const char* quote)
{
    return QString::fromUtf8(quote).replace(QStringLiteral("\\n"), QStringLiteral("\n"));
}
} // namespace

// QtTest pairs a slot with the one of the same name ending in _data: the data slot fills a table
// first, then the test slot runs once for each row. Renaming one of a pair without the other
// breaks the link, and QFETCH would find no data.
class GuiStylesTest : public QObject
{
    Q_OBJECT

  private slots:
    void sheetsEqualTheirQuotes_data();
    void sheetsEqualTheirQuotes();
    void themeColoursEqualTheirQuotes_data();
    void themeColoursEqualTheirQuotes();
    void dialogTitleFont();
    void sheetsParseAsStyleSheets();
};

// Makes one data row per table entry, so each sheet passes or fails by itself and one mismatch
// does not hide the next.
void GuiStylesTest::sheetsEqualTheirQuotes_data()
{
    QTest::addColumn<QString>("constant");
    QTest::addColumn<QString>("quote");
    for (const QuotedStyle& style : QUOTED_STYLES)
        QTest::newRow(style.name) << QString::fromUtf8(style.constant) << unquoted(style.quote);
}

void GuiStylesTest::sheetsEqualTheirQuotes()
{
    // QFETCH looks the column up by the variable's name and type, so both must agree with the
    // addColumn calls in the data slot.
    QFETCH(QString, constant);
    QFETCH(QString, quote);
    // The comparison is exact, with no trimming or folding of blanks: a sheet that would look the
    // same on screen still fails if one space is missing.
    QCOMPARE(constant, quote);
}

// Most rows set a colour constant, turned to text by rgb_Text(), against a literal. The last two
// cut a colour out of a sheet instead and set it against the constant, so a sheet and its constant
// cannot drift apart. For the green OK button, the text after the first "background-color: " up to
// the next semicolon is "rgb(24, 194, 0)". The blank after the colon belongs to the separator, so
// a sheet written without it there would not be split at that place.
void GuiStylesTest::themeColoursEqualTheirQuotes_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("quote");
    // The literal on the right is stored as a QString, which fits the column's type. Spacing
    // counts here too: "rgb(24,194,0)" would not match.
    QTest::newRow("green") << rgb_Text(COLOUR_GREEN) << "rgb(24, 194, 0)";
    QTest::newRow("green under the mouse") << rgb_Text(COLOUR_GREEN_HOVER) << "rgb(30, 246, 0)";
    QTest::newRow("green pressed") << rgb_Text(COLOUR_GREEN_PRESSED) << "rgb(20, 161, 0)";
    // None of the quoted sheets above contains this colour, so this row is the only check on it in
    // these tests.
    QTest::newRow("green disabled") << rgb_Text(COLOUR_GREEN_DISABLED) << "rgb(9, 79, 0)";
    // The outline and fill oranges are two different colours; the orange sheets in the table above
    // use the filled one, rgb(241, 86, 34).
    QTest::newRow("orange outlined") << rgb_Text(COLOUR_ORANGE_OUTLINE) << "rgb(255, 80, 0)";
    QTest::newRow("orange filled") << rgb_Text(COLOUR_ORANGE_FILL) << "rgb(241, 86, 34)";
    QTest::newRow("orange under the mouse") << rgb_Text(COLOUR_ORANGE_HOVER) << "rgb(255, 107, 39)";
    QTest::newRow("orange pressed") << rgb_Text(COLOUR_ORANGE_PRESSED) << "rgb(215, 67, 0)";
    QTest::newRow("orange disabled") << rgb_Text(COLOUR_ORANGE_DISABLED) << "rgb(151, 41, 4)";
    QTest::newRow("grey strip") << rgb_Text(COLOUR_GREY_STRIP) << "rgb(220, 220, 220)";
    QTest::newRow("tile") << rgb_Text(TILE_BACKGROUND) << "rgb(0, 0, 0)";
    QTest::newRow("tile text") << rgb_Text(TILE_TEXT) << "rgb(255, 255, 255)";
    QTest::newRow("tile separator") << rgb_Text(TILE_SEPARATOR) << "rgb(70, 70, 70)";
    // The button sheets carry the same colours the colour constants name.
    QTest::newRow("green OK button fill") << QString::fromUtf8(GREEN_OK_BUTTON_STYLE).section(QStringLiteral("background-color: "), 1, 1).section(QLatin1Char(';'), 0, 0)
                                          << rgb_Text(COLOUR_GREEN);
    // Everything after the first ": " is "rgb(220, 220, 220);", and chopped(1) drops the
    // semicolon. This works only while the sheet holds a single declaration with nothing after its
    // semicolon.
    QTest::newRow("grey bar") << QString::fromUtf8(GREY_BAR_STYLE).section(QStringLiteral(": "), 1).chopped(1)
                              << rgb_Text(COLOUR_GREY_STRIP);
}

void GuiStylesTest::themeColoursEqualTheirQuotes()
{
    QFETCH(QString, colour);
    QFETCH(QString, quote);
    QCOMPARE(colour, quote);
}

void GuiStylesTest::dialogTitleFont()
{
    const QFont font = dialog_Title_Font();
    // family() returns the name that was asked for, not the font the system substitutes, so this
    // passes on a machine without Segoe UI Semibold.
    QCOMPARE(font.family(), QStringLiteral("Segoe UI Semibold"));
    QCOMPARE(font.pointSize(), 12);
    // The number and the enum are checked separately: with a Qt whose Normal weight is not 50, one
    // of the two comparisons fails and shows that the scale has changed.
    QCOMPARE(font.weight(), 50);
    QCOMPARE(font.weight(), int(QFont::Normal));
}

// A sheet Qt cannot parse is silently ignored; a widget with it then falls back to the plain
// style. A widget polished with the sheet takes its colour from it.
void GuiStylesTest::sheetsParseAsStyleSheets()
{
    QPushButton button(QStringLiteral("OK"));
    button.setStyleSheet(QString::fromUtf8(GREEN_OK_BUTTON_STYLE));
    // The button is never shown, and a widget is normally polished just before it is first shown.
    // Without this call the palette read below could still be the plain style's.
    button.ensurePolished();
    // The sheet's background-color ends up in the Button role and its color in ButtonText. The
    // values come from the plain QPushButton rule, as the button is neither hovered nor pressed.
    QCOMPARE(button.palette().color(QPalette::Button).rgb(), COLOUR_GREEN);
    QCOMPARE(button.palette().color(QPalette::ButtonText).rgb(), qRgb(255, 255, 255));

    QPushButton cancel(QStringLiteral("Cancel"));
    cancel.setStyleSheet(QString::fromUtf8(ORANGE_CANCEL_BUTTON_STYLE));
    cancel.ensurePolished();
    // This sheet writes the orange with a fourth number, rgb(241, 86, 34, 255), so the check also
    // shows that Qt accepts that form. rgb() reports full opacity whatever the alpha is, so only
    // red, green and blue are compared.
    QCOMPARE(cancel.palette().color(QPalette::ButtonText).rgb(), COLOUR_ORANGE_FILL);
    QCOMPARE(cancel.palette().color(QPalette::Button).rgb(), COLOUR_GREY_STRIP);
}

GUI_TEST_MAIN(GuiStylesTest)
#include "guistyles_test.moc"
