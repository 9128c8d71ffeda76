// The Utilities page's form: its widgets (names, classes, parents, sheets, fonts, texts), their
// sizes, policies and frame settings, every layout with its items in order, the pictures, the
// button ids, and the translation context of every text. The page carries no absolute geometry,
// so the tables give what the layouts are told, never where the widgets land.
#include "form_checker.h"
#include "gui_test_main.h"

#include "utility/utilityw.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <memory>

namespace
{
// B_SHEET and T_SHEET differ in nothing but the newline at the end, and T2_SHEET adds a black
// background, so they stay separate constants. Line breaks and the space in "rgb( 70" are part of
// the expected text.
const char K_SHEET[] = "background-color: rgb(0, 0, 0);\n";
const char C_SHEET[] = "border: 1px solid rgb( 70, 70, 70);\nborder-radius: 4px;";
const char N_SHEET[] = "border:none;";
const char B_SHEET[] = "color: rgb(255, 255, 255);\nborder: none;\n";
const char T_SHEET[] = "color: rgb(255, 255, 255);\nborder: none;";
const char T2_SHEET[] = "color: rgb(255, 255, 255);\nbackground-color: rgb(0, 0, 0);\nborder: none;";

// Source texts before translation. textsAreTheUtilityPagesOwn() passes them on to marker() as
// well, so a change of wording here reaches both text checks.
const char TOOL_UPDATE_TEXT[] = "A link to upgrades to this tool.";
const char BOOTABLE_TEXT[] = "Create Bootable creates a bootable USB drive which runs a Linux version of Drevane.";
const char ORRINDALE_TEXT[] =
    "A link to Orrindale software that creates and formats partition, allows cloning data to a new drive and "
    "backing up your data. This feature is only available on Windows.";
const char MANAGE_LOGS_TEXT[] = "The operation manages the event and SMART attribute history data for audit purposes.";

// Ends in a slash because pictures() appends the bare file name to it.
const char PICTURES[] = ":/images/images/operationtabicon/";

// Builds one expected row. A null sheet or text leaves that field of the FormRow untouched, while
// an empty string is stored: the picture labels pass "" to expect an empty text, the frames pass
// nothing. A point size of -1 marks the rows whose font size the form does not decide.
FormRow row(const char* name, const char* className, const char* parent, const char* sheet, int pointSize,
            const char* text = nullptr)
{
    FormRow r;
    r.objectName = QLatin1String(name);
    r.className = QLatin1String(className);
    r.parent = QLatin1String(parent);
    if (sheet)
    {
        r.styleSheet = QString::fromUtf8(sheet);
    }
    r.pointSize = pointSize;
    if (text)
    {
        r.text = QString::fromUtf8(text);
    }
    return r;
}

// Frames and pictures show no text; under a sheet of their own inside a sheeted parent Qt gives
// them the application's font rather than the page's, so their size is not what the form decides.
FormTable utility_Table()
{
    // The page is the root of the table, so its parent name is empty. Size and sheet are set by
    // hand because row() takes no size and stores nothing for a null sheet; here an empty sheet is
    // the expected value.
    FormRow page = row("UtilityW", "UtilityW", "", nullptr, 14, "UtilityW");
    page.size = QSize(980, 530);
    page.styleSheet = QString();
    return {
        page,
        row("backFrame", "QFrame", "UtilityW", K_SHEET, 14),
        row("updateF", "QFrame", "backFrame", C_SHEET, -1),
        row("updateI", "QLabel", "updateF", N_SHEET, -1, ""),
        row("UpdateVF", "QFrame", "updateF", N_SHEET, -1),
        row("updatePB", "QPushButton", "UpdateVF", B_SHEET, 14, "Tool Update"),
        row("UpdateT", "QLabel", "UpdateVF", T_SHEET, 12, TOOL_UPDATE_TEXT),
        row("bootF", "QFrame", "backFrame", C_SHEET, -1),
        row("bootI", "QLabel", "bootF", N_SHEET, -1, ""),
        row("bootVF", "QFrame", "bootF", N_SHEET, -1),
        row("bootPB", "QPushButton", "bootVF", B_SHEET, 14, "Create Bootable"),
        row("bootT", "QLabel", "bootVF", T2_SHEET, 12, BOOTABLE_TEXT),
        row("orrinF", "QFrame", "backFrame", C_SHEET, -1),
        row("orrinI", "QLabel", "orrinF", N_SHEET, -1, ""),
        row("orrinVF", "QFrame", "orrinF", N_SHEET, -1),
        row("orrinPB", "QPushButton", "orrinVF", B_SHEET, 14, "Orrindale"),
        row("orrinT", "QLabel", "orrinVF", T_SHEET, 12, ORRINDALE_TEXT),
        row("manageF", "QFrame", "backFrame", C_SHEET, -1),
        row("orrinL_2", "QLabel", "manageF", N_SHEET, -1, ""),
        row("manageVL", "QFrame", "manageF", N_SHEET, -1),
        row("managePB", "QPushButton", "manageVL", B_SHEET, 14, "Manage Logs"),
        row("manageT", "QLabel", "manageVL", T_SHEET, 12, MANAGE_LOGS_TEXT),
    };
}

// Qt's QWIDGETSIZE_MAX, (1 << 24) - 1, which a widget reports as its maximum when no limit was
// set.
constexpr int NO_MAX = 16777215;

// What the layouts are told about one widget: its size policy, limits and frame or label settings.
struct SizeRow
{
    const char* name;
    QSizePolicy::Policy horizontal;
    QSizePolicy::Policy vertical;
    // The stretch held in the widget's own size policy, not the one a box layout keeps per item;
    // layoutsAndTheirItems() expects that other one to be 0.
    int horizontalStretch;
    int verticalStretch;
    QSize minimum;
    QSize maximum;
    // A value above 0 also makes sizesAndPolicies() demand a raised styled panel; with -1 the
    // frame settings are not looked at.
    int frameLineWidth; // frames: 1 by default; -1 for labels and buttons
};

const QSizePolicy::Policy EXP = QSizePolicy::Expanding;
const QSizePolicy::Policy FIX = QSizePolicy::Fixed;
const QSizePolicy::Policy PREF = QSizePolicy::Preferred;
const QSizePolicy::Policy MINP = QSizePolicy::Minimum;

// The four cards carry the same vertical stretch of 121, so none is favoured when the page grows.
// Three picture labels are pinned by equal minimum and maximum sizes; orrinL_2 has a maximum
// alone, and its 81s also stand in the stretch columns. Names are looked up with exact case, hence
// "UpdateVF" and "UpdateT" beside "updateF".
const SizeRow SIZE_ROWS[] = {
    {"UtilityW", EXP, EXP, 0, 0, {980, 470}, {NO_MAX, NO_MAX}, -1},
    {"backFrame", EXP, EXP, 0, 0, {980, 470}, {NO_MAX, NO_MAX}, 1},
    {"updateF", EXP, EXP, 0, 121, {0, 100}, {NO_MAX, NO_MAX}, 1},
    {"bootF", EXP, EXP, 0, 121, {0, 100}, {NO_MAX, NO_MAX}, 2},
    {"orrinF", EXP, EXP, 0, 121, {0, 100}, {NO_MAX, NO_MAX}, 1},
    {"manageF", EXP, EXP, 0, 121, {0, 100}, {NO_MAX, NO_MAX}, 1},
    {"updateI", FIX, FIX, 0, 0, {81, 81}, {81, 81}, -1},
    {"bootI", FIX, FIX, 0, 0, {81, 81}, {81, 81}, -1},
    {"orrinI", FIX, FIX, 0, 0, {81, 81}, {81, 81}, -1},
    {"orrinL_2", FIX, FIX, 81, 81, {0, 0}, {81, 81}, -1},
    {"UpdateVF", EXP, FIX, 0, 0, {750, 80}, {NO_MAX, NO_MAX}, 1},
    {"bootVF", EXP, FIX, 0, 0, {750, 70}, {NO_MAX, NO_MAX}, 1},
    {"orrinVF", EXP, FIX, 0, 0, {750, 70}, {NO_MAX, NO_MAX}, 1},
    {"manageVL", EXP, FIX, 0, 0, {750, 70}, {NO_MAX, NO_MAX}, 1},
    {"updatePB", FIX, FIX, 0, 0, {0, 0}, {NO_MAX, NO_MAX}, -1},
    {"bootPB", FIX, FIX, 0, 0, {0, 0}, {NO_MAX, NO_MAX}, -1},
    {"orrinPB", MINP, FIX, 0, 0, {0, 0}, {NO_MAX, NO_MAX}, -1}, // a push button's own policy
    {"managePB", MINP, FIX, 0, 0, {0, 0}, {NO_MAX, NO_MAX}, -1},
    {"UpdateT", EXP, EXP, 0, 0, {700, 40}, {NO_MAX, NO_MAX}, -1},
    {"bootT", EXP, EXP, 0, 0, {700, 45}, {NO_MAX, NO_MAX}, -1},
    {"orrinT", EXP, EXP, 0, 0, {720, 45}, {NO_MAX, NO_MAX}, -1},
    {"manageT", EXP, EXP, 0, 0, {700, 40}, {NO_MAX, NO_MAX}, -1},
};

// One item of a layout, in order: a widget, a nested layout or a spacer (size hint and policies).
struct Item
{
    // Decides which other fields count: item_Problem() reads the name for a widget or a layout,
    // and the hint and policies for a spacer.
    enum Kind
    {
        Widget,
        Layout,
        Spacer
    } kind;
    const char* name = "";
    QSize hint;
    QSizePolicy::Policy horizontal = PREF;
    QSizePolicy::Policy vertical = PREF;
};

// The hint and policies are fillers here, since item_Problem() ignores them for a widget. layout()
// below does the same.
Item widget(const char* name)
{
    return {Item::Widget, name, {}, PREF, PREF};
}
Item layout(const char* name)
{
    return {Item::Layout, name, {}, PREF, PREF};
}
// The name stays empty because a spacer item is not a QObject and has no object name to compare.
Item spacer(int width, int height, QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    return {Item::Spacer, "", QSize(width, height), horizontal, vertical};
}
// The Expanding direction is the one that takes up slack: V_SPACER shares out the height above,
// between and below the cards, and H_SPACER fills the row to the right of a button, which keeps
// the button at the left.
const Item V_SPACER = spacer(20, 40, MINP, EXP);
const Item H_SPACER = spacer(40, 20, EXP, MINP);

// -1: the default, which is what a layout that is told nothing has in the same place.
struct LayoutRow
{
    const char* name;
    const char* className;
    const char* owner; // the widget whose layout it is, or the layout it is nested in
    // In pixels; 0 is a real value that the form sets, so the test for "not told" is below 0, not
    // equal to 0.
    int spacing;
    // Each side is judged separately, so one row can mix set sides with default ones.
    QMargins margins;
    QVector<Item> items;
};

// The rows may stand in any order, as they are looked up by name, but the items inside a row must
// follow the layout's own order. A nested layout appears twice: as an item of its outer layout and
// as a row whose owner is that layout. A layout added to the form needs both entries.
QVector<LayoutRow> layout_Rows()
{
    const QMargins none(-1, -1, -1, -1);
    // QMargins takes left, top, right, bottom: the sides keep their default while top and bottom
    // are 0. With a default of 9 all round this expects 9,0,9,0.
    const QMargins flush(-1, 0, -1, 0);
    return {
        {"verticalLayout_2", "QVBoxLayout", "UtilityW", 0, QMargins(0, 0, 0, 0), {widget("backFrame")}},
        {"verticalLayout",
         "QVBoxLayout",
         "backFrame",
         0,
         none,
         {V_SPACER, widget("updateF"), V_SPACER, widget("bootF"), V_SPACER, widget("orrinF"), V_SPACER,
          widget("manageF"), V_SPACER}},
        {"horizontalLayout", "QHBoxLayout", "updateF", -1, flush, {widget("updateI"), widget("UpdateVF")}},
        {"horizontalLayout_2", "QHBoxLayout", "bootF", -1, flush, {widget("bootI"), widget("bootVF")}},
        {"horizontalLayout_3", "QHBoxLayout", "orrinF", -1, flush, {widget("orrinI"), widget("orrinVF")}},
        {"horizontalLayout_4", "QHBoxLayout", "manageF", -1, flush, {widget("orrinL_2"), widget("manageVL")}},
        {"verticalLayout_3", "QVBoxLayout", "UpdateVF", -1, flush, {layout("horizontalLayout_5"), widget("UpdateT")}},
        {"verticalLayout_4", "QVBoxLayout", "bootVF", -1, flush, {layout("horizontalLayout_6"), widget("bootT")}},
        {"verticalLayout_5", "QVBoxLayout", "orrinVF", -1, none, {layout("horizontalLayout_7"), widget("orrinT")}},
        {"verticalLayout_6", "QVBoxLayout", "manageVL", -1, flush, {layout("horizontalLayout_8"), widget("manageT")}},
        {"horizontalLayout_5", "QHBoxLayout", "verticalLayout_3", -1, none, {widget("updatePB"), H_SPACER}},
        {"horizontalLayout_6", "QHBoxLayout", "verticalLayout_4", -1, none, {widget("bootPB"), H_SPACER}},
        {"horizontalLayout_7",
         "QHBoxLayout",
         "verticalLayout_5",
         0,
         none,
         {widget("orrinPB"), spacer(1, 20, FIX, MINP), H_SPACER}},
        {"horizontalLayout_8", "QHBoxLayout", "verticalLayout_6", -1, none, {widget("managePB"), H_SPACER}},
    };
}

// The defaults a layout gets where the form tells it nothing: as a widget's own layout, or nested.
struct LayoutDefaults
{
    // Margins of a layout set on a child widget. The spacing below is measured on the same layout
    // and also serves for nested ones.
    QMargins widgetMargins;
    int widgetSpacing;
    QMargins nestedMargins;

    // Rebuilds the page's nesting in miniature, a window with a frame, its layout and a layout
    // inside that, and reads back what Qt reports. The numbers thus follow the running style
    // instead of being fixed here. It creates widgets, so it needs a running QApplication and must
    // not become a global.
    LayoutDefaults()
    {
        QWidget window; // a window's own layout has wider margins than a child's
        auto* frame = new QFrame(&window);
        auto* own = new QVBoxLayout(frame);
        // Created without a parent; addLayout() hands it to the outer layout. The window owns the
        // whole tree and frees it when the constructor ends, and the fields keep plain copies.
        auto* nested = new QHBoxLayout;
        own->addLayout(nested);
        widgetMargins = own->contentsMargins();
        widgetSpacing = own->spacing();
        nestedMargins = nested->contentsMargins();
    }
};

QString margins_Text(const QMargins& m)
{
    return QStringLiteral("%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
}

QString size_Text(const QSize& s)
{
    return QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
}

// Returns an empty string for a match, otherwise a text for the first difference found. The item
// must not be null, so the caller compares the item counts before it asks.
QString item_Problem(QLayoutItem* item, const Item& expected)
{
    switch (expected.kind)
    {
    case Item::Widget:
        // widget() is null for a layout or spacer item, so that test has to come before the name
        // is read.
        if (!item->widget() || item->widget()->objectName() != QLatin1String(expected.name))
        {
            return QStringLiteral("not the widget %1").arg(QLatin1String(expected.name));
        }
        return QString();
    case Item::Layout:
        if (!item->layout() || item->layout()->objectName() != QLatin1String(expected.name))
        {
            return QStringLiteral("not the layout %1").arg(QLatin1String(expected.name));
        }
        return QString();
    case Item::Spacer:
        // Spacers are handled after the switch; the other two kinds have returned by then.
        break;
    }
    QSpacerItem* spacerItem = item->spacerItem();
    if (!spacerItem)
    {
        return QStringLiteral("not a spacer");
    }
    const QSizePolicy policy = spacerItem->sizePolicy();
    if (spacerItem->sizeHint() != expected.hint || policy.horizontalPolicy() != expected.horizontal ||
        policy.verticalPolicy() != expected.vertical)
    {
        return QStringLiteral("spacer %1 policies %2/%3, expected %4 %5/%6")
            .arg(size_Text(spacerItem->sizeHint()))
            .arg(policy.horizontalPolicy())
            .arg(policy.verticalPolicy())
            .arg(size_Text(expected.hint))
            .arg(expected.horizontal)
            .arg(expected.vertical);
    }
    return QString();
}

// A nested layout has its outer layout as QObject parent, a widget's own layout has the widget.
// The layout must be tried first, because parentWidget() climbs through outer layouts: for
// horizontalLayout_5 it would give UpdateVF instead of verticalLayout_3. A layout with no parent
// widget gives an empty name.
QString owner_Name(const QLayout* layout)
{
    if (const QLayout* outer = qobject_cast<const QLayout*>(layout->parent()))
    {
        return outer->objectName();
    }
    return layout->parentWidget() ? layout->parentWidget()->objectName() : QString();
}
} // namespace

// Each test builds its own page, so the tests share no state and can run alone or in any order.
class UtilityFormTest : public QObject
{
    Q_OBJECT

  private slots:
    void widgets_data();
    void widgets();
    void sizesAndPolicies();
    void layoutsAndTheirItems();
    void buttonAndLabelSettings();
    void pictures();
    void buttonIds();
    void textsAreTheUtilityPagesOwn();
};

// The theme travels as an int and is cast back to ThemeType in widgets(), which runs once per row.
void UtilityFormTest::widgets_data()
{
    QTest::addColumn<int>("theme");
    QTest::newRow("green") << int(THEME_GREEN);
    QTest::newRow("orange") << int(THEME_ORANGE);
}

// One form in both themes.
void UtilityFormTest::widgets()
{
    QFETCH(int, theme);
    UtilityW page(static_cast<ThemeType>(theme), nullptr);
    CHECK_FORM(&page, utility_Table());
    // Compared with a plain widget without a parent, which shows that the form adds no window
    // flags of its own.
    QCOMPARE(page.windowFlags(), QWidget(nullptr).windowFlags());
}

void UtilityFormTest::sizesAndPolicies()
{
    UtilityW page(THEME_GREEN, nullptr);
    // Differences are gathered and reported together at the end, so one run lists every row that
    // is off instead of stopping at the first.
    QStringList problems;
    for (const SizeRow& expected : SIZE_ROWS)
    {
        const QString name = QLatin1String(expected.name);
        // findChild() searches descendants and would not find the page itself, so its row is
        // matched by name.
        const QWidget* w = name == QLatin1String("UtilityW") ? &page : page.findChild<QWidget*>(name);
        if (!w)
        {
            problems << name + QStringLiteral(": missing");
            continue;
        }
        const QSizePolicy p = w->sizePolicy();
        if (p.horizontalPolicy() != expected.horizontal || p.verticalPolicy() != expected.vertical ||
            p.horizontalStretch() != expected.horizontalStretch || p.verticalStretch() != expected.verticalStretch)
        {
            problems << name + QStringLiteral(": policy %1/%2 stretch %3/%4")
                                   .arg(p.horizontalPolicy())
                                   .arg(p.verticalPolicy())
                                   .arg(p.horizontalStretch())
                                   .arg(p.verticalStretch());
        }
        if (w->minimumSize() != expected.minimum || w->maximumSize() != expected.maximum)
        {
            problems << name + QStringLiteral(": minimum %1 maximum %2, expected %3 and %4")
                                   .arg(size_Text(w->minimumSize()), size_Text(w->maximumSize()),
                                        size_Text(expected.minimum), size_Text(expected.maximum));
        }
        // A QLabel is a QFrame too, so this cast also succeeds for labels; the line width of -1 in
        // their rows is what keeps them out of the panel check.
        const QFrame* frame = qobject_cast<const QFrame*>(w);
        if (expected.frameLineWidth > 0)
        {
            if (!frame || frame->frameShape() != QFrame::StyledPanel || frame->frameShadow() != QFrame::Raised ||
                frame->lineWidth() != expected.frameLineWidth)
            {
                problems << name + QStringLiteral(": not a raised styled panel of line width %1").arg(expected.frameLineWidth);
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void UtilityFormTest::layoutsAndTheirItems()
{
    UtilityW page(THEME_GREEN, nullptr);
    // Measured in the same application as the page, so both sides of the comparison come from the
    // same style.
    const LayoutDefaults defaults;
    QStringList problems;
    const QVector<LayoutRow> rows = layout_Rows();
    for (const LayoutRow& expected : rows)
    {
        const QString name = QLatin1String(expected.name);
        // The search is recursive and nested layouts are QObject children of their outer layout,
        // so it reaches them too. Exactly one hit is required: 0 means missing, 2 means a name
        // used twice, and the check could then look at the wrong one.
        const QList<QLayout*> found = page.findChildren<QLayout*>(name);
        if (found.size() != 1)
        {
            problems << name + QStringLiteral(": %1 layouts of that name").arg(found.size());
            continue;
        }
        QBoxLayout* box = qobject_cast<QBoxLayout*>(found.first());
        // The cast gives access to stretch(); the class name is compared as well, because the cast
        // would accept a QHBoxLayout where a QVBoxLayout is expected.
        if (!box || QLatin1String(box->metaObject()->className()) != QLatin1String(expected.className))
        {
            problems << name + QStringLiteral(": class %1").arg(QLatin1String(found.first()->metaObject()->className()));
            continue;
        }
        // No continue here: a layout in the wrong place still has its margins, spacing and items
        // checked.
        if (owner_Name(box) != QLatin1String(expected.owner))
        {
            problems << name + QStringLiteral(": in %1, expected %2").arg(owner_Name(box), QLatin1String(expected.owner));
        }
        // Taken from the real parent rather than from the expected owner, so the fallback margins
        // fit the place where the layout actually sits.
        const bool nested = qobject_cast<QLayout*>(box->parent()) != nullptr;
        const QMargins fallback = nested ? defaults.nestedMargins : defaults.widgetMargins;
        // Fills in the sides given as -1 one by one. With widget defaults of 9, "flush" on
        // horizontalLayout becomes 9,0,9,0; for a nested layout, whose default margins in Qt are
        // 0, "none" becomes 0,0,0,0.
        const QMargins want(expected.margins.left() < 0 ? fallback.left() : expected.margins.left(),
                            expected.margins.top() < 0 ? fallback.top() : expected.margins.top(),
                            expected.margins.right() < 0 ? fallback.right() : expected.margins.right(),
                            expected.margins.bottom() < 0 ? fallback.bottom() : expected.margins.bottom());
        if (box->contentsMargins() != want)
        {
            problems << name + QStringLiteral(": margins %1, expected %2")
                                   .arg(margins_Text(box->contentsMargins()), margins_Text(want));
        }
        // A nested layout without its own spacing takes its outer layout's.
        const int wantSpacing = expected.spacing >= 0 ? expected.spacing : defaults.widgetSpacing;
        // The default fits nested rows because none of their outer layouts sets a spacing; a row
        // nested in one that does would need that number in the table. The value was measured on a
        // vertical layout and is used for horizontal ones as well, so the style has to give both
        // directions the same spacing.
        if (box->spacing() != wantSpacing)
        {
            problems << name + QStringLiteral(": spacing %1, expected %2").arg(box->spacing()).arg(wantSpacing);
        }
        // The loop below indexes the expected items by the layout's count, so a different count
        // has to end the row here or at() would run past the list.
        if (box->count() != expected.items.size())
        {
            problems << name + QStringLiteral(": %1 items, expected %2").arg(box->count()).arg(expected.items.size());
            continue;
        }
        for (int i = 0; i < box->count(); ++i)
        {
            const QString problem = item_Problem(box->itemAt(i), expected.items.at(i));
            if (!problem.isEmpty())
            {
                problems << name + QStringLiteral(" item %1: ").arg(i) + problem;
            }
            // This is the layout's own stretch per item, apart from the 121 in the cards' size
            // policies. Were one set here, it would take precedence over the policy's.
            if (box->stretch(i) != 0 || box->itemAt(i)->alignment() != Qt::Alignment())
            {
                problems << name + QStringLiteral(" item %1: stretch or alignment set").arg(i);
            }
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void UtilityFormTest::buttonAndLabelSettings()
{
    UtilityW page(THEME_ORANGE, nullptr);
    for (const char* name : {"updatePB", "bootPB", "orrinPB", "managePB"})
    {
        const QPushButton* button = page.findChild<QPushButton*>(QLatin1String(name));
        // Returns from the test when the button is missing, before the pointer is used.
        QVERIFY2(button, name);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY2(button->testAttribute(Qt::WA_SetFont), name); // its own 14 points, not only the page's
    }
    // Left to right is also the usual default, so the direction alone would not show that the form
    // sets it; the attribute does. The loop above has already proved that the button exists.
    QVERIFY(page.findChild<QPushButton*>(QStringLiteral("updatePB"))->testAttribute(Qt::WA_SetLayoutDirection));
    QCOMPARE(page.findChild<QPushButton*>(QStringLiteral("updatePB"))->layoutDirection(), Qt::LeftToRight);
    for (const char* name : {"UpdateT", "bootT", "orrinT", "manageT"})
    {
        const QLabel* label = page.findChild<QLabel*>(QLatin1String(name));
        QVERIFY2(label, name);
        // AlignLeading has the same value as AlignLeft in Qt, so this amounts to left and top.
        QCOMPARE(label->alignment(), Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        QVERIFY2(label->wordWrap(), name);
        QVERIFY2(!label->hasScaledContents(), name);
    }
    // The opposite of the text labels: a picture of up to 330x330 has to shrink into a label of at
    // most 81x81, which needs scaled contents.
    for (const char* name : {"updateI", "bootI", "orrinI", "orrinL_2"})
    {
        const QLabel* label = page.findChild<QLabel*>(QLatin1String(name));
        QVERIFY2(label, name);
        QVERIFY2(label->hasScaledContents(), name);
        QVERIFY2(!label->wordWrap(), name);
    }
}

void UtilityFormTest::pictures()
{
    const struct
    {
        const char* label;
        const char* file;
        // Size of the picture file itself, not of the label that shows it.
        QSize size;
    } rows[] = {
        {"updateI", "toolsupdate.png", {256, 256}},
        {"bootI", "boot.png", {330, 330}},
        {"orrinI", "orrindale.png", {330, 330}},
        {"orrinL_2", "managelogs.png", {200, 200}},
    };
    UtilityW page(THEME_GREEN, nullptr);
    for (const auto& r : rows)
    {
        const QLabel* label = page.findChild<QLabel*>(QLatin1String(r.label));
        // The label is tested first, so a missing one fails with its name instead of being
        // dereferenced.
        QVERIFY2(label && !label->pixmap(Qt::ReturnByValue).isNull(), r.label);
        const QImage source(QLatin1String(PICTURES) + QLatin1String(r.file));
        QVERIFY2(!source.isNull(), r.file);
        QCOMPARE(source.size(), r.size);
        // QImage counts images of different formats as unequal, so both are brought to one format
        // and the pixels decide. Sizes must agree too: the label has to hold the picture at full
        // size and leave the shrinking to painting.
        QVERIFY2(label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32) ==
                     source.convertToFormat(QImage::Format_ARGB32),
                 r.label);
    }
}

void UtilityFormTest::buttonIds()
{
    UtilityW page(THEME_GREEN, nullptr);
    // A null name matches groups of whatever name, and the search stays with the page's direct
    // children, so a group inside a child widget would not count.
    const QList<QButtonGroup*> groups = page.findChildren<QButtonGroup*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(groups.size(), 1);
    const QButtonGroup* group = groups.first();
    QCOMPARE(group->buttons().size(), 4);
    // The position in this list is the id expected in the group: updatePB is 0 and managePB is 3.
    // The page's operationButtonClickedSlot() takes such an id, and utility_page_test.cpp uses -1,
    // 4 and 7 as unknown ones, so a new button has to be added in both places.
    const char* const order[] = {"updatePB", "bootPB", "orrinPB", "managePB"};
    for (int id = 0; id < 4; ++id)
    {
        QCOMPARE(group->button(id), page.findChild<QAbstractButton*>(QLatin1String(order[id])));
    }
}

// Under the marker catalogue every text reads "[context]text": the form's texts are the page's.
void UtilityFormTest::textsAreTheUtilityPagesOwn()
{
    // Stands before the page because a translation is looked up at the moment tr() runs; a page
    // built earlier would already hold its plain texts.
    MarkerTranslations markers;
    QVERIFY(markers.isLoaded());
    UtilityW page(THEME_GREEN, nullptr);
    FormTable rows;
    // A copy on purpose, since the text is replaced below.
    for (FormRow r : utility_Table())
    {
        // Frames have no text set and picture labels have an empty one; neither has anything to
        // translate, so both are left out.
        if (r.text && !r.text->isEmpty())
        {
            r.text = marker("UtilityW", *r.text);
            rows << r;
        }
    }
    // The page's own row, four buttons and four descriptions: 1 + 4 + 4 = 9. This keeps the form
    // check from passing on a table that the filter has emptied, and it changes with each text
    // added to or taken from utility_Table().
    QCOMPARE(rows.size(), 9);
    CHECK_FORM(&page, rows);
}

GUI_TEST_MAIN(UtilityFormTest)
#include "utility_form_test.moc"
