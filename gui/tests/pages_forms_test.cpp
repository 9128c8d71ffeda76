// The six operation pages' forms: their widget trees, sheets, texts and fonts against the tables of
// each form; sizes, policies and layouts; the start state (operation buttons disabled, Refresh
// enabled, the scroll area's sheet replaced, no content widget); the disabled arrow pictures in the
// theme's colour; the texts' translation contexts; and the strategies' button ids.
#include "form_checker.h"
#include "gui_test_main.h"
#include "pages_fixture.h"

#include "pages/pagestyles.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>

#include <map>

namespace
{
// The page forms' sheets, as the forms carry them.
const char SH1G[] = "background-color: rgb(0, 0, 0);\n";
// The same black as SH1G, spelled without spaces. The constants hold the sheets' text and not just
// their meaning, so the two spellings stay apart; the orange Advanced and Erase forms carry the
// SH1G spelling, and only OHealthW this one.
const char SH1O[] = "background-color: rgb(0,0,0);\n";
// The gradient runs sideways from an opaque theme colour at 0.4 of the width to the same colour at
// zero alpha at 1.4, so at the right edge the bar has not yet faded out completely.
const char SH2G[] = "QFrame\n{\nbackground-color: qlineargradient(spread:pad, x1:.4, y1:0, x2:1.4, y2:0, stop:0 "
                    "rgba(9, 79, 0, 255), stop:1 rgba(9, 79, 0, 0));\n}\n";
// Unlike the green sheet this one has no selector: Qt then applies the declarations to the widget
// and to its descendants of any class, where "QFrame { }" reaches only QFrame and its subclasses.
const char SH2O[] = "background-color: qlineargradient(spread:pad, x1:.4, y1:0, x2:1.4, y2:0, stop:0 rgba(151, 41, 4, "
                    "255), stop:1 rgba(151, 41, 4, 0));";
// Ends without a newline; forms that have one there add it through cat(). The disabled text
// colour, rgb(70, 170, 70), is also the one that the disabled arrow pictures of the green pages
// are tested against.
const char SH3G[] = "QPushButton\n{\nbackground-color: rgba(0, 0, 0, 0);\ncolor: rgb(255, 255, 255);\nborder: none;\n}\n"
                    "QPushButton:hover\n{\nbackground-color: rgba(0, 0, 0, 0);\ncolor: rgb(255, 255, 255);\n"
                    "text-decoration: underline;\n}\nQPushButton:disabled\n{\ncolor: rgb(70, 170, 70);\n"
                    "background-color: rgba(0, 0, 0, 0);\n}";
// Its disabled colour, rgb(220, 150, 150), is repeated in the arrow test's rows for the orange
// pages, so a change of the theme's colour has to be made in both places.
const char SH3O[] = "QPushButton\n{\nbackground-color: rgba(0, 0, 0, 0);\ncolor: rgb(255, 255, 255);\nborder: none;\n}\n"
                    "QPushButton:hover\n{\nbackground-color: rgba(0, 0, 0, 0);\ncolor: rgb(255, 255, 255);\n"
                    "text-decoration: underline;\n}\nQPushButton:disabled\n{\ncolor: rgb(220, 150,150);\n"
                    "background-color: rgba(0, 0, 0, 0);\n}";
// Fully transparent: the arrow buttons beside the menu buttons show just their icon over the bar's
// gradient, in both themes.
const char SH4[] = "background-color: rgba(0, 0, 0, 0);";
// The green text ends in a newline and the orange one does not, which is why only OHealthW, whose
// sheet ends in two, passes a tail for it.
const char SH5G[] = "QFrame {\nbackground-color: rgba(9, 79, 0, 150);\nborder: 1px solid rgb(50, 100, 0);\n"
                    "border-radius: 4px;\n}\n";
const char SH5O[] = "QFrame {\nbackground-color: rgba(151, 41, 4,150);\nborder: 1px solid rgb(150, 100, 100);\n"
                    "border-radius: 4px;\n}";
// Worn by the refresh button, and on the Advanced and Erase pages by the selection label too. With
// an alpha of 0 the background's red, green and blue do not show, which lets the orange Advanced
// and Erase forms carry the green variant.
const char SH6G[] = "background-color: rgba(9, 79, 0, 0);\ncolor: rgb(255, 255, 255);\nborder: none;\n";
const char SH6O[] = "background-color: rgba(151, 41, 4,0);\ncolor: rgb(255, 255, 255);\nborder: none;\n";
const char SH7[] = "color: rgb(50, 100, 0);\nborder: none;\n";
// The Health pages' selection label has the same three declarations as SH6, but in another order,
// so it needs a text of its own.
const char SH8G[] = "border: none;\nbackground-color: rgba(9, 79, 0, 0);\ncolor: rgb(255, 255, 255);";
const char SH8O[] = "border:none;\nbackground-color: rgba(151, 41, 4, 0);\ncolor: rgb(255, 255, 255);";

// Joins a shared sheet with the tail by which a single form differs, such as one more newline, so
// that forms whose sheets differ only in their ending can use the same constant.
QString cat(const char* a, const char* b = "")
{
    return QString::fromUtf8(a) + QString::fromUtf8(b);
}

// Builds one row of a form's table; `parent` is the object name of the enclosing widget. An
// omitted text stays std::nullopt, which is not the same as passing EMPTY, and an omitted point
// size or weight stays -1.
FormRow R(const char* name, const char* className, const char* parent, std::optional<QString> sheet,
          std::optional<QString> text = std::nullopt, int pointSize = -1, int weight = -1)
{
    FormRow row;
    row.objectName = QString::fromUtf8(name);
    row.className = QString::fromUtf8(className);
    row.parent = QString::fromUtf8(parent);
    row.styleSheet = std::move(sheet);
    row.text = std::move(text);
    row.pointSize = pointSize;
    row.weight = weight;
    return row;
}

// The row of the page itself: it has no parent name, the window title travels in the text field,
// and it is the only kind of row that gets a size.
FormRow Root(const char* name, QSize size, const char* title)
{
    // The pages add no meta-object of their own.
    FormRow row = R(name, "OperationWidgetBase", "", std::nullopt, QString::fromUtf8(title));
    row.size = size;
    return row;
}

// Despite the name this optional does hold a value, a default QString; a row that should leave its
// sheet unset passes std::nullopt, as Root() does.
const std::optional<QString> NONE = QString();
// Text of the buttons that show only an icon: the arrows and Refresh.
const QString EMPTY;
// The selection label's text while nothing is selected. The translation test also uses it as the
// source text, so it has to match the wording in the forms and in the page base letter for letter.
const QString SELECT = QStringLiteral("Select drives to run tests");

// One table per page, keyed by the page's name. The same names select the page in make_Page(), its
// rows in page_Sizes() and page_Layouts(), and its buttons in operation_Buttons(), so a renamed
// key must be changed in all of them. The map is built anew on each call.
std::map<QString, FormTable> page_Forms()
{
    std::map<QString, FormTable> forms;
    // Near-identical rows differ on purpose: the sheet of quickPB lacks the final newline that
    // extendedPB and fixPB have, and fixDown states 12 points although it shows no text.
    forms["GHealthW"] = {
        Root("GHealthW", QSize(980, 520), "gHealth"),
        R("backframe", "QFrame", "GHealthW", cat(SH1G)),
        R("tabF", "QFrame", "backframe", cat(SH2G)),
        R("menuFrame", "QFrame", "tabF", NONE),
        R("quickFrame", "QFrame", "menuFrame", NONE),
        R("extendedFrame", "QFrame", "menuFrame", NONE),
        R("fixFrame", "QFrame", "menuFrame", NONE),
        R("quickPB", "QPushButton", "quickFrame", cat(SH3G), QStringLiteral("Quick Tests"), 11),
        R("quickDown", "QPushButton", "quickFrame", cat(SH4), EMPTY),
        R("extendedPB", "QPushButton", "extendedFrame", cat(SH3G, "\n"), QStringLiteral("Extended Tests"), 11),
        R("extendedDown", "QPushButton", "extendedFrame", cat(SH4), EMPTY),
        R("fixPB", "QPushButton", "fixFrame", cat(SH3G, "\n"), QStringLiteral("Fix All"), 11),
        R("fixDown", "QPushButton", "fixFrame", cat(SH4), EMPTY, 12),
        R("bannerLayout", "QFrame", "backframe", NONE),
        R("bannerF", "QFrame", "bannerLayout", cat(SH5G)),
        R("refreshPB", "QPushButton", "bannerF", cat(SH6G), EMPTY),
        R("selVLine", "QFrame", "bannerF", cat(SH7)),
        R("selectedL", "QLabel", "bannerF", cat(SH8G), SELECT, 12),
        R("scrollArea", "QScrollArea", "backframe", cat(PAGE_SCROLL_AREA_STYLE)),
    };
    // Not a recoloured copy of the green form: the names BackFrame, extendFrame and line_2 are its
    // own, and bannerF sits directly in BackFrame with no bannerLayout between them.
    forms["OHealthW"] = {
        Root("OHealthW", QSize(982, 524), "oHealth"),
        R("BackFrame", "QFrame", "OHealthW", cat(SH1O)),
        R("tabF", "QFrame", "BackFrame", cat(SH2O)),
        R("menuFrame", "QFrame", "tabF", NONE),
        R("quickFrame", "QFrame", "menuFrame", NONE),
        R("extendFrame", "QFrame", "menuFrame", NONE),
        R("fixFrame", "QFrame", "menuFrame", NONE),
        R("quickPB", "QPushButton", "quickFrame", cat(SH3O, "\n"), QStringLiteral("Quick Tests"), 11),
        R("quickDown", "QPushButton", "quickFrame", cat(SH4), EMPTY),
        R("extendedPB", "QPushButton", "extendFrame", cat(SH3O, "\n"), QStringLiteral("Extended Tests"), 11),
        R("extendedDown", "QPushButton", "extendFrame", cat(SH4), EMPTY),
        R("fixPB", "QPushButton", "fixFrame", cat(SH3O, "\n"), QStringLiteral("Fix All"), 11),
        R("fixDown", "QPushButton", "fixFrame", cat(SH4), EMPTY),
        R("bannerF", "QFrame", "BackFrame", cat(SH5O, "\n\n")),
        R("refreshPB", "QPushButton", "bannerF", cat(SH6O), EMPTY),
        R("line_2", "QFrame", "bannerF", cat(SH7)),
        R("selectedL", "QLabel", "bannerF", cat(SH8O), SELECT, 12),
        R("scrollArea", "QScrollArea", "BackFrame", cat(PAGE_SCROLL_AREA_STYLE)),
    };
    // The two Advanced forms share one tree, so a single table serves both; the conditions inside
    // it mark where they part, namely the sheets, the title and the name of the separator line.
    for (const bool green : {true, false})
    {
        const char* page = green ? "GAdvancedW" : "OAdvancedW";
        // In the green form tunablePB alone ends its sheet with a newline, while in the orange one
        // all four buttons do; hence the extra condition on that row.
        const QString buttons = green ? cat(SH3G) : cat(SH3O, "\n");
        forms[page] = {
            Root(page, QSize(980, 530), green ? "gAdvanced" : "oAdvanced"),
            R("backFrame", "QFrame", page, cat(SH1G)),
            R("tabF", "QFrame", "backFrame", green ? cat(SH2G) : cat(SH2O, "\n")),
            R("setmaxlbaPB", "QPushButton", "tabF", buttons, QStringLiteral("Set Max LBA"), 11),
            R("tunablePB", "QPushButton", "tabF", green ? cat(SH3G, "\n") : buttons, QStringLiteral("Tunable Capacity"),
              11),
            R("spinPB", "QPushButton", "tabF", buttons, QStringLiteral("Spin Down"), 11),
            R("firmwarePB", "QPushButton", "tabF", buttons, QStringLiteral("Firmware Update"), 11),
            R("bannerLayout", "QFrame", "backFrame", NONE),
            R("bannerF", "QFrame", "bannerLayout", green ? cat(SH5G) : cat(SH5O)),
            R("refreshPB", "QPushButton", "bannerF", cat(SH6G), EMPTY),
            R(green ? "selVLine" : "line", "QFrame", "bannerF", cat(SH7)),
            R("selectedL", "QLabel", "bannerF", cat(SH6G), SELECT, 12),
            R("scrollArea", "QScrollArea", "backFrame", cat(PAGE_SCROLL_AREA_STYLE)),
        };
    }
    // The Erase forms also share a tree. Here the banner is named bannerF_2, and both the root
    // size and the buttons' font weight depend on the theme.
    for (const bool green : {true, false})
    {
        const char* page = green ? "GEraseW" : "OEraseW";
        const QString buttons = green ? cat(SH3G) : cat(SH3O);
        // The orange rows state a weight of 50; the green ones pass -1, the value R() gives to a
        // row that names no weight.
        const int weight = green ? -1 : 50;
        forms[page] = {
            Root(page, green ? QSize(972, 507) : QSize(980, 530), green ? "gErase" : "oErase"),
            R("backFrame", "QFrame", page, cat(SH1G)),
            R("tabF", "QFrame", "backFrame", green ? cat(SH2G) : cat(SH2O, "\n")),
            R("formatFrame", "QFrame", "tabF", NONE),
            R("fastFrame", "QFrame", "tabF", NONE),
            R("longFrame", "QFrame", "tabF", NONE),
            R("formatPB", "QPushButton", "formatFrame", buttons, QStringLiteral("Format"), 11, weight),
            R("shortPB", "QPushButton", "fastFrame", buttons, QStringLiteral("Short"), 11, weight),
            R("shortDown", "QPushButton", "fastFrame", cat(SH4), EMPTY),
            R("longPB", "QPushButton", "longFrame", buttons, QStringLiteral("Long"), 11, weight),
            R("longDown", "QPushButton", "longFrame", cat(SH4), EMPTY),
            R("bannerLayout", "QFrame", "backFrame", NONE),
            R("bannerF_2", "QFrame", "bannerLayout", green ? cat(SH5G) : cat(SH5O)),
            R("refreshPB", "QPushButton", "bannerF_2", cat(SH6G), EMPTY),
            R("selVLine", "QFrame", "bannerF_2", cat(SH7)),
            R("selectedL", "QLabel", "bannerF_2", cat(SH6G), SELECT, 12),
            R("scrollArea", "QScrollArea", "backFrame", cat(PAGE_SCROLL_AREA_STYLE)),
        };
    }
    return forms;
}

// Sizes and policies: object, horizontal / vertical policy, minimum, maximum.
struct SizeRow
{
    // Points to a string literal, which lives as long as the program, so rows can be copied around
    // with their vectors without owning the text.
    const char* name;
    QSizePolicy::Policy horizontal;
    QSizePolicy::Policy vertical;
    QSize minimum;
    QSize maximum;
};
// Qt's own default maximum for a widget's width and height, QWIDGETSIZE_MAX, or 2^24 - 1. A row
// with it in both directions says that the form sets no maximum.
constexpr int NO_MAX = 16777215;
using P = QSizePolicy;

// A selection of widgets for each page, not the whole tree: a widget without a row here goes
// unchecked for size and policy. A minimum of {0, 0} is likewise Qt's default, meaning that none
// is set.
std::map<QString, std::vector<SizeRow>> page_Sizes()
{
    std::map<QString, std::vector<SizeRow>> sizes;
    // An equal minimum and maximum pins a direction: tabF with {0, 50} and {NO_MAX, 50} is exactly
    // 50 high and free in width.
    sizes["GHealthW"] = {
        {"backframe", P::Expanding, P::Expanding, {980, 0}, {NO_MAX, NO_MAX}},
        {"tabF", P::Expanding, P::Fixed, {0, 50}, {NO_MAX, 50}},
        {"menuFrame", P::Expanding, P::Fixed, {500, 50}, {2000, 50}},
        {"bannerF", P::Expanding, P::Fixed, {0, 40}, {NO_MAX, 40}},
        {"selVLine", P::Fixed, P::Fixed, {3, 20}, {NO_MAX, 20}},
        {"refreshPB", P::Minimum, P::Fixed, {0, 20}, {NO_MAX, NO_MAX}},
        {"scrollArea", P::Expanding, P::Expanding, {950, 200}, {NO_MAX, NO_MAX}},
    };
    sizes["OHealthW"] = {
        {"tabF", P::Preferred, P::Fixed, {0, 50}, {NO_MAX, 50}},
        {"quickFrame", P::Expanding, P::Fixed, {167, 50}, {NO_MAX, 50}},
        {"extendFrame", P::Expanding, P::Fixed, {167, 50}, {NO_MAX, 50}},
        {"fixFrame", P::Expanding, P::Fixed, {167, 50}, {167, 50}},
        {"refreshPB", P::Fixed, P::Fixed, {24, 20}, {24, 20}},
        {"line_2", P::Fixed, P::Minimum, {0, 0}, {3, 20}}, // a vertical line's own policy
        {"scrollArea", P::Expanding, P::Expanding, {0, 0}, {NO_MAX, NO_MAX}},
    };
    // The two Advanced pages agree in these values, so one list is stored under both names.
    for (const char* page : {"GAdvancedW", "OAdvancedW"})
        sizes[page] = {
            {"tabF", P::Expanding, P::Fixed, {0, 50}, {NO_MAX, 50}},
            {"bannerLayout", P::Expanding, P::Fixed, {0, 40}, {NO_MAX, 40}},
            {"setmaxlbaPB", P::Expanding, P::Fixed, {0, 0}, {NO_MAX, NO_MAX}},
            {"scrollArea", P::Preferred, P::Preferred, {20, 20}, {NO_MAX, NO_MAX}},
        };
    sizes["GEraseW"] = {
        {"formatFrame", P::Fixed, P::Fixed, {167, 50}, {NO_MAX, NO_MAX}},
        {"shortPB", P::Expanding, P::Expanding, {0, 0}, {NO_MAX, NO_MAX}},
        {"scrollArea", P::Expanding, P::Expanding, {20, 20}, {NO_MAX, NO_MAX}},
    };
    sizes["OEraseW"] = {
        {"longFrame", P::Expanding, P::Fixed, {166, 50}, {NO_MAX, NO_MAX}},
        {"longPB", P::Expanding, P::Fixed, {0, 0}, {NO_MAX, NO_MAX}},
        {"selectedL", P::Expanding, P::Fixed, {0, 0}, {NO_MAX, NO_MAX}},
    };
    return sizes;
}

// Layouts: name, the widget they lay out, spacing (-2: not checked), margins.
struct LayoutRow
{
    const char* name;
    const char* widget;
    int spacing;
    // In QMargins' order of left, top, right, bottom: {10, 0, 10, 0} insets the sides only. Each
    // value passes through expected_Margin() before it is compared.
    QMargins margins;
};

// GAdvancedW has no entry, and a page may go without one: the test looks the name up with count()
// and then walks an empty list.
std::map<QString, std::vector<LayoutRow>> page_Layouts()
{
    std::map<QString, std::vector<LayoutRow>> layouts;
    layouts["GHealthW"] = {
        {"verticalLayout_2", "GHealthW", 0, {0, 0, 0, 0}},      {"verticalLayout", "backframe", 0, {0, 0, 0, 0}},
        {"horizontalLayout_7", "tabF", 0, {0, 0, 0, 0}},        {"horizontalLayout_4", "menuFrame", 0, {0, 0, 0, 0}},
        {"horizontalLayout_2", "bannerLayout", 0, {10, 0, 10, 0}}, {"horizontalLayout", "bannerF", -2, {20, 0, 20, 0}},
    };
    layouts["OHealthW"] = {
        {"verticalLayout", "OHealthW", 0, {0, 0, 0, 0}},
        {"verticalLayout_2", "BackFrame", 0, {0, 0, 0, 0}},
        {"horizontalLayout_2", "menuFrame", -2, {0, 0, 0, 11}},
        {"horizontalLayout", "bannerF", -2, {20, 0, 20, 0}},
    };
    layouts["OAdvancedW"] = {{"horizontalLayout_4", "bannerF", 7, {20, 0, 20, 0}},
                             {"horizontalLayout_5", "bannerLayout", 0, {10, 0, 10, 0}}};
    // In formatFrame's row the -1 on the left and right leaves those two margins to the style,
    // while the top and bottom must still be 0.
    layouts["GEraseW"] = {{"horizontalLayout_2", "tabF", 0, {10, 0, 0, 0}},
                          {"horizontalLayout_7", "formatFrame", -2, {-1, 0, -1, 0}}};
    layouts["OEraseW"] = {{"horizontalLayout_7", "longFrame", -2, {0, 0, 0, 0}},
                          {"horizontalLayout_3", "bannerF_2", -2, {20, 0, 20, 0}}};
    return layouts;
}

// The order matters: buttonIdsReachThePageSlots_data() pairs these names by position with its
// lists of ids. Matching on part of the name serves both themes, and a name with neither "Health"
// nor "Advanced" gets the Erase buttons. Names ending in "Down" are arrows, which the translation
// test relies on.
QStringList operation_Buttons(const QString& page)
{
    if (page.contains(QLatin1String("Health")))
        return {"quickPB", "extendedPB", "fixPB", "quickDown", "extendedDown", "fixDown"};
    if (page.contains(QLatin1String("Advanced")))
        return {"setmaxlbaPB", "tunablePB", "spinPB", "firmwarePB"};
    return {"formatPB", "shortPB", "longPB", "shortDown", "longDown"};
}

// Builds the page without a parent, so the returned pointer is its sole owner, and neither adds it
// to `tabs` nor shows it: the tests see the form as constructed. Callers declare the tab widget
// first, so that it outlives the page. A name that matches no test yields OEraseW.
std::unique_ptr<OperationWidgetBase> make_Page(const QString& name, QTabWidget* tabs)
{
    if (name == QLatin1String("GHealthW"))
        return std::make_unique<GHealthW>(tabs, nullptr);
    if (name == QLatin1String("OHealthW"))
        return std::make_unique<OHealthW>(tabs, nullptr);
    if (name == QLatin1String("GAdvancedW"))
        return std::make_unique<GAdvancedW>(tabs, nullptr);
    if (name == QLatin1String("OAdvancedW"))
        return std::make_unique<OAdvancedW>(tabs, nullptr);
    if (name == QLatin1String("GEraseW"))
        return std::make_unique<GEraseW>(tabs, nullptr);
    return std::make_unique<OEraseW>(tabs, nullptr);
}

// A margin of -1 in a table stands for the style's default, which depends on where the layout sits:
// not compared.
int expected_Margin(int margin, int actual)
{
    // Returning the actual value makes the comparison succeed by itself: a margin of -1 against an
    // actual 9 gives 9 and passes, while 0 against 9 gives 0 and is reported.
    return margin < 0 ? actual : margin;
}
} // namespace

// Qt Test runs each slot whose name has a partner ending in _data once for every row the partner
// adds, and calls init() and cleanup() around each such run, so no row sees the core or work
// directory of another.
class PagesFormsTest : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void formsMatchTheirTables_data();
    void formsMatchTheirTables();
    void pagesStartWithTheirButtonsDisabled_data();
    void pagesStartWithTheirButtonsDisabled();
    void disabledArrowsShowTheThemeColour_data();
    void disabledArrowsShowTheThemeColour();
    void textsTranslateInTheirContexts();
    void buttonIdsReachThePageSlots_data();
    void buttonIdsReachThePageSlots();

  private:
    // A member and not a local, because it has to last from init() through the test function to
    // cleanup().
    std::unique_ptr<GuiWorkDir> work_;
};

// The work directory is made before the core starts, and cleanup() undoes the two in reverse, so
// the directory is there for as long as the core runs.
void PagesFormsTest::init()
{
    work_.reset(new GuiWorkDir());
    start_Core();
}

void PagesFormsTest::cleanup()
{
    stop_Core();
    work_.reset();
}

// Takes the rows from the tables' own keys, so a form added to page_Forms() is tested without a
// change here; make_Page() must know its name, though, or the row would build OEraseW.
void PagesFormsTest::formsMatchTheirTables_data()
{
    QTest::addColumn<QString>("page");
    for (const auto& form : page_Forms())
        QTest::newRow(qPrintable(form.first)) << form.first;
}

// Checks the tree against the form's table first, then the sizes, layouts and scroll area. These
// later differences are gathered in a list instead of stopping at the first, so one run reports
// them together.
void PagesFormsTest::formsMatchTheirTables()
{
    QFETCH(QString, page);
    QTabWidget tabs;
    std::unique_ptr<OperationWidgetBase> widget = make_Page(page, &tabs);
    CHECK_FORM(widget.get(), page_Forms()[page]);

    QStringList problems;
    const auto sizes = page_Sizes();
    const auto layouts = page_Layouts();
    // The map is const, which rules out operator[], and at() throws for an absent key, hence the
    // count() first. The conditional yields a copy of the vector, which the range-for keeps alive
    // for the loop.
    for (const SizeRow& row : sizes.count(page) ? sizes.at(page) : std::vector<SizeRow>{})
    {
        auto* w = widget->findChild<QWidget*>(QString::fromLatin1(row.name));
        if (w == nullptr)
        {
            // A missing widget is noted and skipped, since the checks below would dereference the
            // null pointer.
            problems << QStringLiteral("%1 missing").arg(row.name);
            continue;
        }
        if (w->sizePolicy().horizontalPolicy() != row.horizontal || w->sizePolicy().verticalPolicy() != row.vertical)
            problems << QStringLiteral("%1: policy %2/%3").arg(row.name).arg(int(w->sizePolicy().horizontalPolicy()))
                            .arg(int(w->sizePolicy().verticalPolicy()));
        if (w->minimumSize() != row.minimum || w->maximumSize() != row.maximum)
            problems << QStringLiteral("%1: minimum %2x%3 maximum %4x%5").arg(row.name).arg(w->minimumWidth())
                            .arg(w->minimumHeight()).arg(w->maximumWidth()).arg(w->maximumHeight());
    }
    for (const LayoutRow& row : layouts.count(page) ? layouts.at(page) : std::vector<LayoutRow>{})
    {
        auto* layout = widget->findChild<QLayout*>(QString::fromLatin1(row.name));
        if (layout == nullptr)
        {
            problems << QStringLiteral("layout %1 missing").arg(row.name);
            continue;
        }
        // The last condition is not redundant: a nested layout reports the same parentWidget() as
        // the layout around it, but only the outermost one is what the widget's layout() returns.
        if (layout->parentWidget() == nullptr || layout->parentWidget()->objectName() != QLatin1String(row.widget) ||
            layout->parentWidget()->layout() != layout)
            problems << QStringLiteral("layout %1 does not lay out %2").arg(row.name, row.widget);
        if (row.spacing != -2 && layout->spacing() != row.spacing)
            problems << QStringLiteral("layout %1: spacing %2").arg(row.name).arg(layout->spacing());
        const QMargins m = layout->contentsMargins();
        // For the row {-1, 0, -1, 0} and actual margins of 9, 0, 9, 0 this gives 9, 0, 9, 0, which
        // is equal; an actual top of 9 would still differ, as its 0 is compared.
        const QMargins want(expected_Margin(row.margins.left(), m.left()), expected_Margin(row.margins.top(), m.top()),
                            expected_Margin(row.margins.right(), m.right()),
                            expected_Margin(row.margins.bottom(), m.bottom()));
        if (m != want)
            problems << QStringLiteral("layout %1: margins %2,%3,%4,%5").arg(row.name).arg(m.left()).arg(m.top())
                            .arg(m.right()).arg(m.bottom());
    }
    // These settings are common to the six pages, so they are checked here once and have no place
    // in the tables.
    auto* area = widget->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
    if (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff || !area->widgetResizable() ||
        area->sizeAdjustPolicy() != QAbstractScrollArea::AdjustToContents || area->lineWidth() != 2)
        problems << QStringLiteral("scroll area settings");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void PagesFormsTest::pagesStartWithTheirButtonsDisabled_data()
{
    // Called as a plain function, it adds its column and rows to the test now being prepared, so
    // this test runs over the same pages.
    formsMatchTheirTables_data();
}

// A drive is put into the model before the page is built, so the disabled buttons and the empty
// scroll area are shown to be the start state even when there is a drive to list.
void PagesFormsTest::pagesStartWithTheirButtonsDisabled()
{
    QFETCH(QString, page);
    seed_Drives({fixture(SampleDrive::SataHdd)});
    QTabWidget tabs;
    std::unique_ptr<OperationWidgetBase> widget = make_Page(page, &tabs);
    for (const QString& name : operation_Buttons(page))
        QVERIFY2(!widget->findChild<QPushButton*>(name)->isEnabled(), qPrintable(name));
    QVERIFY(widget->findChild<QPushButton*>(QStringLiteral("refreshPB"))->isEnabled());
    // The tiles come with the first show, not with the form.
    QVERIFY(widget->findChild<QScrollArea*>(QStringLiteral("scrollArea"))->widget() == nullptr);
    QCOMPARE(widget->findChild<QLabel*>(QStringLiteral("selectedL"))->text(), SELECT);
}

// Only the Health and Erase pages have arrow buttons, so the Advanced pages have no row. The
// expected colours are those of disabled button text in SH3G and SH3O, which keeps an arrow in
// step with the label beside it.
void PagesFormsTest::disabledArrowsShowTheThemeColour_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("arrows");
    QTest::addColumn<QColor>("disabled");
    QTest::newRow("GHealthW") << "GHealthW" << QStringList{"quickDown", "extendedDown", "fixDown"} << QColor(70, 170, 70);
    QTest::newRow("OHealthW") << "OHealthW" << QStringList{"quickDown", "extendedDown", "fixDown"}
                              << QColor(220, 150, 150);
    QTest::newRow("GEraseW") << "GEraseW" << QStringList{"shortDown", "longDown"} << QColor(70, 170, 70);
    QTest::newRow("OEraseW") << "OEraseW" << QStringList{"shortDown", "longDown"} << QColor(220, 150, 150);
}

void PagesFormsTest::disabledArrowsShowTheThemeColour()
{
    QFETCH(QString, page);
    QFETCH(QStringList, arrows);
    QFETCH(QColor, disabled);
    QTabWidget tabs;
    std::unique_ptr<OperationWidgetBase> widget = make_Page(page, &tabs);
    // Finds the colour of the drawn shape: the most opaque pixel, as smoothed edges are partly
    // transparent and their colour is less exact. The comparison is strict, so of alphas 0, 120,
    // 255, 255 the first 255 wins; a fully transparent picture gives a colour with alpha 0.
    const auto strongest = [](const QImage& image) {
        QColor best(0, 0, 0, 0);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() > best.alpha())
                    best = image.pixelColor(x, y);
        return best;
    };
    for (const QString& name : arrows)
    {
        const QIcon icon = widget->findChild<QPushButton*>(name)->icon();
        const QColor off = strongest(icon.pixmap(QSize(17, 17), QIcon::Disabled, QIcon::On).toImage());
        const QColor on = strongest(icon.pixmap(QSize(17, 17), QIcon::Normal, QIcon::On).toImage());
        // Each channel may be off by up to 29, so small drawing differences pass. A white arrow
        // still fails in both themes: against the orange theme's red of 220 it is off by 35, and
        // more in the other channels.
        QVERIFY2(qAbs(off.red() - disabled.red()) < 30 && qAbs(off.green() - disabled.green()) < 30 &&
                     qAbs(off.blue() - disabled.blue()) < 30,
                 qPrintable(name + ": " + off.name()));
        // The enabled picture gets no tolerance, and as QColor's equality includes alpha, the
        // strongest pixel must be fully opaque white.
        QCOMPARE(on, QColor(Qt::white));
    }
}

void PagesFormsTest::textsTranslateInTheirContexts()
{
    // Stands before the pages because they take their texts while being constructed, and as a
    // local it lasts until the whole loop is done.
    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    // One drive of each sort, so that the shown page has both an SSD and an HDD group whose titles
    // can be read.
    seed_Drives({fixture(SampleDrive::SataSsd), fixture(SampleDrive::SataHdd)});
    for (const auto& form : page_Forms())
    {
        QTabWidget tabs;
        std::unique_ptr<OperationWidgetBase> widget = make_Page(form.first, &tabs);
        const QByteArray context = form.first.toLatin1();
        for (const QString& name : operation_Buttons(form.first))
        {
            auto* button = widget->findChild<QPushButton*>(name);
            // The arrows carry no text, so there is no marker to look for on them.
            if (!name.endsWith(QLatin1String("Down")))
                QVERIFY2(button->text().startsWith('[' + form.first + ']'), qPrintable(button->text()));
        }
        QCOMPARE(widget->findChild<QLabel*>(QStringLiteral("selectedL"))->text(), marker(context, SELECT));
        // The 2 is for the brackets: for GHealthW, 8 letters long, the first 10 characters must
        // read "[GHealthW]".
        QCOMPARE(widget->windowTitle().left(form.first.size() + 2), '[' + form.first + ']');
        // Shown on its tab, the page base writes the count and the group titles in its own context.
        const PageKind kind = form.first.contains(QLatin1String("Health"))     ? PageKind::Health
                              : form.first.contains(QLatin1String("Advanced")) ? PageKind::Advanced
                                                                                : PageKind::Erase;
        // A second page of the same kind and theme, this time in its tab and shown. The label that
        // carried the form's context above must now carry that of OperationWidgetBase.
        PageHost host(kind, form.first.startsWith('G') ? THEME_GREEN : THEME_ORANGE);
        QCOMPARE(host.child<QLabel>("selectedL")->text(), marker("OperationWidgetBase", SELECT));
        QCOMPARE(host.child<QLabel>("ssdTitleL")->text(), marker("OperationWidgetBase", "SSD"));
        QCOMPARE(host.child<QLabel>("hddTitleL")->text(), marker("OperationWidgetBase", "HDD"));
        UIModel::setSelectedDrive(sample_Drive_Path(SampleDrive::SataSsd), true);
        // The number stands outside the marker: the count is joined to the translated words and is
        // not part of the text looked up.
        QCOMPARE(host.child<QLabel>("selectedL")->text(),
                 QStringLiteral("1 ") + marker("OperationWidgetBase", "drive(s) selected"));
        // The drives are seeded once, before the loop, so a selection left here would carry over,
        // and the next page's label would show a count where the check expects the SELECT text.
        UIModel::setClearSelection();
    }
}

// The two id lists run parallel to operation_Buttons(), and each button has an id in exactly one
// of them. On Erase, for example, formatPB is direct with id 4, while shortPB, longPB and their
// arrows are menu buttons with ids 6 to 9. One theme stands for each kind of page.
void PagesFormsTest::buttonIdsReachThePageSlots_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QVector<int>>("operationIds"); // -1: a menu button
    QTest::addColumn<QVector<int>>("menuIds");      // -1: a direct button
    QTest::newRow("Health") << "GHealthW" << operation_Buttons("GHealthW") << QVector<int>{-1, -1, -1, -1, -1, -1}
                            << QVector<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("Advanced") << "OAdvancedW" << operation_Buttons("OAdvancedW") << QVector<int>{0, 1, 2, 3}
                              << QVector<int>{-1, -1, -1, -1};
    QTest::newRow("Erase") << "GEraseW" << operation_Buttons("GEraseW") << QVector<int>{4, -1, -1, -1, -1}
                           << QVector<int>{-1, 6, 7, 8, 9};
}

void PagesFormsTest::buttonIdsReachThePageSlots()
{
    QFETCH(QString, page);
    QFETCH(QStringList, buttons);
    QFETCH(QVector<int>, operationIds);
    QFETCH(QVector<int>, menuIds);
    QTabWidget tabs;
    std::unique_ptr<OperationWidgetBase> widget = make_Page(page, &tabs);
    for (int i = 0; i < buttons.size(); ++i)
    {
        auto* button = widget->findChild<QPushButton*>(buttons[i]);
        // Pages start with these buttons disabled, and click() does nothing on a disabled button.
        button->setEnabled(true);
        QButtonGroup* group = button->group();
        QVERIFY(group != nullptr);
        // The group's parent is what emits both signals. It is known here only as a QObject, so
        // the signals are named as strings. New spies for each button start the counts at zero.
        QSignalSpy direct(group->parent(), SIGNAL(operationButtonClicked(int)));
        QSignalSpy menu(group->parent(), SIGNAL(operationMenuClicked(int)));
        // Reaching the page's slots would open a menu or a request: caught by the id only.
        QObject::disconnect(group->parent(), nullptr, widget.get(), nullptr);
        // The spies still hear the signals, because the disconnection names the page as the
        // receiver and leaves other receivers alone.
        button->click();
        // Both counts are compared for each button, so one that sends the wrong signal, or both,
        // fails even if its id is right. For formatPB this means one direct signal with id 4 and
        // no menu signal.
        QCOMPARE(direct.size(), operationIds[i] < 0 ? 0 : 1);
        QCOMPARE(menu.size(), menuIds[i] < 0 ? 0 : 1);
        if (operationIds[i] >= 0)
            QCOMPARE(direct.front().front().toInt(), operationIds[i]);
        if (menuIds[i] >= 0)
            QCOMPARE(menu.front().front().toInt(), menuIds[i]);
    }
}

GUI_TEST_MAIN(PagesFormsTest)
#include "pages_forms_test.moc"
