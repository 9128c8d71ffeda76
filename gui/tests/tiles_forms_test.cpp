// The eight tile forms as built by their setupUi, before the tile logic touches them: widget
// trees, geometry, fonts, sheets and texts (form checker), the sizes and policies of the two rows,
// their spacers, and the order in which the rows are created. One table for the Health forms and
// one for the Advanced forms, each with the differences of its forms as columns of a shape.
#include "form_checker.h"
#include "gui_test_main.h"

#include "tiles_classes.h" // the tile headers bring their form classes

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>

#include <functional>
#include <memory>

namespace
{
// Sheets of the forms.
const char FRAME[] = "color: rgb(255, 255, 255);\nbackground-color: rgb(0, 0, 0);";
// Same colours as FRAME; only the blanks inside rgb(0,0,0) differ. The forms spell it both ways,
// so each shape names the spelling its own form carries.
const char FRAME_TIGHT[] = "color: rgb(255, 255, 255);\nbackground-color: rgb(0,0,0);";
const char NUMBER[] = "color: rgb(255, 255, 255);\nborder: none;";
// Differs from NUMBER by one missing blank after "border:". The Health shapes use NUMBER for the
// disk number label, the Advanced shapes use this one for it, and the device name takes this one
// in both.
const char NAME[] = "color: rgb(255, 255, 255);\nborder:none;";
const char PICTURE[] = "background-color: rgba(0, 0, 0, 0);\nborder: none;";
const char VLINE[] = "color:  rgb( 70, 70, 70);\nbackground-color: rgb(70, 70, 70);";
const char SEPARATOR[] = "color:  rgb( 70, 70, 70);\nbackground-color: rgb(70, 70, 70);\nborder: none;";
const char FIGURE[] = "color: rgb(255, 255, 255);\nbackground-color: rgba(0, 0, 0, 0);\nborder: none;";
const char FIGURE_OPEN[] = "color: rgb(255, 255, 255);\nbackground-color: rgba(0, 0, 0, 0);\nborder: none";
const char ROW_LABEL[] = "border: none;\ncolor: rgb(255, 255, 255);\n";
const char TOP_LINE[] = "background-color: rgb(0, 0, 0);\ncolor: rgb(0, 0, 0);";

// greened() searches this text for its three rgb(...) literals, so their spacing matters. The
// doubled blank in "color:  rgb(215, 67, 0)" does no harm, because the search starts at "rgb(".
const char ORANGE_OUTLINED[] =
    "QPushButton{\nborder-radius: 5px;\n \nborder-style: solid;\nborder-width: 2px;\nborder-color: rgb(255, 80, 0);\n"
    "background-color: rgba(0, 0, 0, 0);\ncolor: rgb(255, 80, 0);\n}\n\nQPushButton:hover{\nborder-radius: 5px;\n \n"
    "border-style: solid;\nborder-width: 2px;\nborder-color: rgb(255, 107, 39);\nbackground-color: rgba(0, 0, 0, 0);\n"
    "color: rgb(255, 107, 39);\n}\n\nQPushButton:pressed {\nborder-radius: 5px;\nborder-style: solid;\n"
    "border-width: 2px;\nborder-color:  rgb(215, 67, 0);\nbackground-color: rgba(0, 0, 0, 0);\n"
    "color:  rgb(215, 67, 0);\n}\n\n";
const char ORANGE_LINK[] =
    "QPushButton{\nbackground-color: rgba(0, 0, 0, 0);\ncolor: rgb(255, 80, 0);\nborder: none;\n}\n\n"
    "QPushButton:hover{\nbackground-color: rgba(0, 0, 0, 0);\ncolor: rgb(255, 107, 39);\nborder: none;\n}\n\n"
    "QPushButton:pressed {\nbackground-color: rgba(0, 0, 0, 0);\n\tcolor: rgb(215, 67, 0);\nborder: none;\n}";
// Its orange, rgb(241, 86, 34), is not among the colours greened() knows, so the green row button
// is not derived from this sheet but from the link sheet.
const char ORANGE_ROW_BUTTON[] = "QPushButton{\nbackground-color: rgba(0, 0, 0, 0);\ncolor: rgb(241, 86, 34);\n"
                                 "border: none;\n}\n\nQPushButton:disabled {\ncolor: rgb(100, 100, 100);\n}";
const char ORANGE_BAR[] = "QProgressBar::chunk {background:  rgb(241, 86, 34) }\nQProgressBar {\n"
                          " background-color: rgb(0, 0, 0); \n border: 4px double rgb(241, 86, 34) ;\n"
                          " border-radius: 5px;\n text-align: center;\ncolor: rgb(255, 255, 255);\n"
                          " font: 10pt \"MS Shell Dlg 2\";\n}\n";
const char GREEN_BAR[] = "QProgressBar {\nheight:10px;\ncolor: rgb(255, 255, 255);\nbackground-color: rgb(70, 70, 70);\n"
                         "border: 1px transparent;\nborder-radius: 5px;\nborder-bottom-left-radius: 5px;\n}\n"
                         "QProgressBar::chunk {\nbackground-color: #69BF4A;\nborder: 1px transparent;\n"
                         "border-radius: 5px;\nborder-bottom-left-radius: 5px;\n}\n";

// The green button sheets are the orange ones with the three greens in place of the oranges.
QString greened(const char* orange)
{
    // Replacement is by exact text: a colour written with other spacing would stay orange without
    // any error. The order of the three calls is free, since no green produced here matches a
    // later search.
    QString sheet = QString::fromLatin1(orange);
    sheet.replace(QLatin1String("rgb(255, 80, 0)"), QLatin1String("rgb(24, 194, 0)"));
    sheet.replace(QLatin1String("rgb(255, 107, 39)"), QLatin1String("rgb(30, 246, 0)"));
    sheet.replace(QLatin1String("rgb(215, 67, 0)"), QLatin1String("rgb(20, 161, 0)"));
    return sheet;
}

// The sheets that depend on the colour theme alone; whatever differs from form to form within one
// theme is a column of Shape or HealthShape instead.
struct ThemeSheets
{
    QString outlined, link, rowButton, bar;
};

ThemeSheets theme_Sheets(bool orange)
{
    if (orange)
        return {ORANGE_OUTLINED, ORANGE_LINK, ORANGE_ROW_BUTTON, ORANGE_BAR};
    // The green row button is the green link sheet plus a disabled rule, so the link is built once
    // and used twice. The link sheet ends at its closing brace without a line break, hence the two
    // that start the added text.
    const QString link = greened(ORANGE_LINK);
    return {greened(ORANGE_OUTLINED), link, link + QStringLiteral("\n\nQPushButton:disabled {\ncolor: rgb(100, 100, 100);\n}"),
            GREEN_BAR};
}

// Sets identity only: name, class and the parent's object name. Other fields keep the defaults of
// FormRow until styled(), placed() or shell() fills them, each taking the row by value and
// returning the changed copy so that calls can nest.
FormRow row(const QString& name, const char* className, const QString& parent)
{
    FormRow r;
    r.objectName = name;
    r.className = QLatin1String(className);
    r.parent = parent;
    return r;
}

// Overwrites sheet and point size on each call, so a size set earlier is lost; callers that set a
// size by hand do it afterwards. A null text leaves the row's text as it was, while any non-null
// one, even an empty one, is assigned.
FormRow styled(FormRow r, const QString& sheet, int pointSize = -1, const char* text = nullptr)
{
    r.styleSheet = sheet;
    r.pointSize = pointSize;
    if (text != nullptr)
        r.text = QString::fromUtf8(text);
    return r;
}

// Used for the widgets whose position the form fixes by hand. Rows for labels, buttons and layouts
// inside the top box and the two rows go without it. The rectangle is x, y, width, height.
FormRow placed(FormRow r, QRect geometry)
{
    r.geometry = geometry;
    return r;
}

// Adds an expected font family and weight. It touches neither sheet nor point size, so it can wrap
// styled() without undoing it.
FormRow shell(FormRow r, int weight = 50)
{
    r.fontFamily = QStringLiteral("MS Shell Dlg 2");
    r.weight = weight;
    return r;
}

// What every form shares: the device name, the model line, the separator and the two rows.
struct Shape
{
    // The object name of the root widget and also the key: the test rows carry it, and
    // builder_Of(), shape_Of() and table_Of() look it up. It has to be unique across both shape
    // arrays.
    const char* form;
    // Chooses the sheets, and with them the progress bar's expected font: 10 points with family
    // and weight for orange, 12 points alone for green.
    bool orange;
    // Decides only the tile frame's object name, through frame_Name().
    bool ssd;
    // Size of the root widget alone. The tile frame is expected at 960x211 in each form, even
    // where the root is 960x210 or 961x211.
    QSize formSize;
    const char* title;
    int frameFont; // -1: none of its own
    const char* frameSheet;
    const char* numberSheet;
    QRect number;
    int nameWidth;
    QRect layoutWidget;
    // Left edge shared by both rows; their y positions, 130 and 170, are the same in all forms and
    // stand in shared_Rows().
    int rowX;
    // Minimum width of the pastStatus label. It varies by form, so formTree() checks it and
    // ROW_SIZES leaves that label out.
    int pastStatusMinimum;
    // Size hint of the last item in the history row, which formTree() reads from the layout, as
    // spacers are not widgets and have no row in the table.
    QSize closingSpacer;
    // True when frame_2 was created before frame. The table lists frame first for every shape, so
    // this order is checked separately in formTree().
    bool runningRowFirst;
};

QString frame_Name(const Shape& shape)
{
    return shape.ssd ? QStringLiteral("ssdWF") : QStringLiteral("hddWF");
}

// Builds the part of the table common to both families; health_Table() and advance_Table() append
// the contents of layoutWidget to it. Each parent stands before its children, and children refer
// to it by object name, so a renamed container must be renamed in their rows too.
FormTable shared_Rows(const Shape& shape, const QString& separatorParent, QRect separator)
{
    const QString form = QLatin1String(shape.form);
    const QString frame = frame_Name(shape);
    const ThemeSheets sheets = theme_Sheets(shape.orange);
    // The null parent marks the root of the tree.
    FormRow root = row(form, "QWidget", QString());
    root.size = shape.formSize;
    root.styleSheet = QString();
    root.text = QLatin1String(shape.title);
    FormRow tileFrame = placed(row(frame, "QFrame", form), QRect(0, 0, 960, 211));
    tileFrame.styleSheet = QLatin1String(shape.frameSheet);
    tileFrame.pointSize = shape.frameFont;
    // ORANGE_BAR sets its own font, 10pt "MS Shell Dlg 2", and the orange row expects that same
    // size and family. GREEN_BAR names no font, so only the 12 points are expected there.
    FormRow bar = styled(row("activeProgressBar", "QProgressBar", "frame_2"), sheets.bar, shape.orange ? 10 : 12);
    if (shape.orange)
        bar = shell(bar);
    return {root,
            tileFrame,
            placed(styled(row("diskNumberVAL", "QLabel", frame), shape.numberSheet, 12, "Disk 0"), shape.number),
            placed(styled(row("nameDiskL", "QLabel", frame), NAME, 12, "Disk Name"), QRect(165, 13, shape.nameWidth, 20)),
            placed(row("layoutWidget", "QWidget", frame), shape.layoutWidget),
            placed(styled(row("botLine", "QFrame", separatorParent), SEPARATOR), separator),
            placed(styled(row("frame", "QFrame", frame), QString()), QRect(shape.rowX, 130, 960, 41)),
            row("horizontalLayout_2", "QHBoxLayout", "frame"),
            styled(row("pastTest", "QLabel", "frame"), ROW_LABEL, 12, "Short Generic Test Finished"),
            styled(row("pastStatus", "QLabel", "frame"), ROW_LABEL, 12, "Pass 1 minute ago"),
            styled(row("pastResultsPB", "QPushButton", "frame"), sheets.rowButton, 12, "Results"),
            styled(row("pastRetestPB", "QPushButton", "frame"), sheets.rowButton, 12, "Retest"),
            styled(row("pastClearPB", "QPushButton", "frame"), sheets.rowButton, 12, "Clear"),
            placed(styled(row("frame_2", "QFrame", frame), QString()), QRect(shape.rowX, 170, 960, 38)),
            row("horizontalLayout_3", "QHBoxLayout", "frame_2"),
            styled(row("activeTest", "QLabel", "frame_2"), ROW_LABEL, 12, "Short Generic Test Running"),
            bar,
            styled(row("cancelPB", "QPushButton", "frame_2"), sheets.rowButton, 12, "Cancel")};
}

// Adds to Shape what varies only among the Health forms: the usage caption with its sample value,
// the spelling of the usage sheet, and the sheet of the status value.
struct HealthShape
{
    Shape shape;
    QString usageCaption;
    const char* usageSample;
    bool usageSheetOpen; // the SSD forms' usage sheets end without a semicolon
    // FIGURE for three of the forms. The orange HDD form has PICTURE here, which sets no text
    // colour.
    const char* statusSheet;
};

FormTable health_Table(const HealthShape& health)
{
    const Shape& shape = health.shape;
    const ThemeSheets sheets = theme_Sheets(shape.orange);
    const QString box = QStringLiteral("layoutWidget");
    const QString usageSheet = QLatin1String(health.usageSheetOpen ? FIGURE_OPEN : FIGURE);
    FormTable table = shared_Rows(shape, frame_Name(shape), QRect(10, 120, 930, 2));
    // qPrintable() yields a buffer that lives only until the end of this statement. That is long
    // enough, because styled() copies the text into the row at once; a pointer kept for later
    // would dangle.
    table << styled(row("typeIconL", "QLabel", box), PICTURE, -1, "")
          << styled(row("freeL", "QLabel", box), FIGURE, 12, "Free")
          << styled(row("freeLVal", "QLabel", box), FIGURE, 12, "100.43GB")
          << styled(row("lifeDiskL", "QLabel", box), FIGURE, 12, "Life")
          << styled(row("lifetimeLVal", "QLabel", box), FIGURE, 12, "89%")
          << styled(row("usageTXT", "QLabel", box), usageSheet, 12, qPrintable(health.usageCaption))
          << styled(row("usageVAL", "QLabel", box), usageSheet, 12, health.usageSample)
          << shell(styled(row("statusDiskL_2", "QLabel", box), FIGURE, 12, "Status"))
          << shell(styled(row("statusValDiskL", "QLabel", box), health.statusSheet, 16, ""))
          << styled(row("selfTestPB", "QPushButton", box), sheets.outlined, 12, "Quick Test")
          << shell(styled(row("detailDiskPB", "QPushButton", box), sheets.link, 12, "Drive Details"))
          << row("horizontalLayout", "QHBoxLayout", box);
    for (const char* line : {"line_1", "line_2", "line_3", "line_4", "line_5"})
        table << styled(row(line, "QFrame", box), VLINE);
    return table;
}

// Holds nothing beyond Shape, yet being a type of its own it keeps the Advanced forms apart from
// the Health forms, and gives later Advanced-only columns a place.
struct AdvanceShape
{
    Shape shape;
};

FormTable advance_Table(const AdvanceShape& advance)
{
    const Shape& shape = advance.shape;
    const ThemeSheets sheets = theme_Sheets(shape.orange);
    const QString box = QStringLiteral("layoutWidget");
    const QString frame = frame_Name(shape);
    FormTable table = shared_Rows(shape, frame, QRect(10, 120, 960, 2));
    // Built apart from the chain because this caption expects a weight but no font family; shell()
    // would set both.
    FormRow firmwareCaption = styled(row("FIrmwareL", "QLabel", box), FIGURE, 12, "Firmware");
    firmwareCaption.weight = 50;
    // The two value labels, serialNumVal and FirmwareLVal, are 13 points against 12 for their
    // captions. They pass no text, so the row keeps the text default of FormRow.
    table << placed(styled(row("lineTop", "QFrame", frame), TOP_LINE), QRect(0, 0, 960, 2))
          << styled(row("typeIconL", "QLabel", box), PICTURE, -1, "")
          << styled(row("serialNumL", "QLabel", box), FIGURE, 12, "Serial Number")
          << styled(row("serialNumVal", "QLabel", box), FIGURE, 13) << firmwareCaption
          << styled(row("FirmwareLVal", "QLabel", box), FIGURE, 13)
          << styled(row("testResultPB", "QPushButton", box), sheets.outlined, 12, "Test Results")
          << shell(styled(row("detailDiskPB", "QPushButton", box), sheets.link, 12, "Drive Details"))
          << row("horizontalLayout", "QHBoxLayout", box);
    for (const char* line : {"line_1", "line_2", "line_3"})
        table << styled(row(line, "QFrame", box), VLINE);
    return table;
}

// Wraps each generated form class in one common function type, so that builder_Of() can return any
// of them. Every call makes a new parentless widget that the caller owns; both tests put it in a
// unique_ptr.
template <typename Form>
std::function<QWidget*()> form_Builder()
{
    return [] {
        auto* widget = new QWidget;
        // The form object holds just pointers to what setupUi() creates. Those objects belong to
        // the widget's tree, so they outlive this local variable.
        Form form;
        form.setupUi(widget);
        return widget;
    };
}

const QSize NO_SPACER(-1, -1);

// Values are matched to fields by position, so a field inserted in Shape shifts all that follow.
// In the first entry, after the name width 1200: layoutWidget is {10, 40, 921, 90}, rowX 10,
// pastStatusMinimum 120, closingSpacer 10x13 and runningRowFirst false. The outer values are the
// caption, the sample, usageSheetOpen and statusSheet.
const HealthShape HEALTH_SHAPES[] = {
    {{"GHealthHddDiskW", false, false, {960, 211}, "Disks", 12, FRAME_TIGHT, NUMBER, {25, 10, 120, 20}, 1200,
      {10, 40, 921, 90}, 10, 120, {10, 13}, false},
     QStringLiteral("Used Space"), "942 TB/Y", false, FIGURE},
    {{"GHealthSsdDiskW", false, true, {960, 211}, "SSD", -1, FRAME, NUMBER, {25, 13, 120, 20}, 1200, {7, 40, 941, 75}, 0, 120,
      {10, 14}, false},
     QStringLiteral("TBW"), "490.65 GiB", true, FIGURE},
    {{"OHealthHddDiskW", true, false, {960, 211}, "Disks", -1, FRAME_TIGHT, NUMBER, {25, 13, 120, 20}, 1200,
      {10, 40, 921, 75}, 0, 120, {5, 14}, false},
     QStringLiteral("Used Space"), "942 TB/Y", false, PICTURE},
    {{"OHealthSsdDiskW", true, true, {960, 211}, "SSD", 10, FRAME, NUMBER, {25, 13, 120, 20}, 1200, {7, 40, 951, 75}, 0, 120,
      {5, 14}, false},
     QStringLiteral("TBW"), "490.65 GiB", true, FIGURE},
};

// Both HDD forms expect 180 for pastStatusMinimum and both SSD forms 120. GAdvanceSsdDiskW is the
// one form whose running row is created first, and GAdvanceHddDiskW the one with a name width of
// 800.
const AdvanceShape ADVANCE_SHAPES[] = {
    {{"GAdvanceHddDiskW", false, false, {960, 211}, "Disks", 12, FRAME, NAME, {25, 13, 120, 20}, 800, {10, 40, 931, 76}, 0,
      180, {5, 14}, false}},
    {{"GAdvanceSsdDiskW", false, true, {960, 210}, "Disks", 12, FRAME, NAME, {25, 13, 120, 20}, 1200, {10, 40, 931, 76}, 0,
      120, {5, 14}, true}},
    {{"OAdvanceHddDiskW", true, false, {960, 211}, "Disks", -1, FRAME_TIGHT, NAME, {25, 13, 120, 20}, 1200,
      {10, 40, 931, 76}, 0, 180, {5, 14}, false}},
    {{"OAdvanceSsdDiskW", true, true, {961, 211}, "Disks", -1, FRAME, NAME, {25, 13, 120, 20}, 1200, {10, 40, 931, 75}, 0,
      120, {5, 14}, false}},
};

std::function<QWidget*()> builder_Of(const QString& form)
{
    if (form == QLatin1String("GHealthHddDiskW"))
        return form_Builder<Ui::GHealthHddDiskW>();
    if (form == QLatin1String("GHealthSsdDiskW"))
        return form_Builder<Ui::GHealthSsdDiskW>();
    if (form == QLatin1String("OHealthHddDiskW"))
        return form_Builder<Ui::OHealthHddDiskW>();
    if (form == QLatin1String("OHealthSsdDiskW"))
        return form_Builder<Ui::OHealthSsdDiskW>();
    if (form == QLatin1String("GAdvanceHddDiskW"))
        return form_Builder<Ui::GAdvanceHddDiskW>();
    if (form == QLatin1String("GAdvanceSsdDiskW"))
        return form_Builder<Ui::GAdvanceSsdDiskW>();
    if (form == QLatin1String("OAdvanceHddDiskW"))
        return form_Builder<Ui::OAdvanceHddDiskW>();
    // Any name not matched above ends here, so a new shape needs its own branch before this line;
    // otherwise its table would be compared with this form's widget.
    return form_Builder<Ui::OAdvanceSsdDiskW>();
}

// The pointer leads into the constant arrays above, so it stays valid for the whole run and must
// not be deleted. An unknown name gives nullptr.
const Shape* shape_Of(const QString& form)
{
    for (const HealthShape& health : HEALTH_SHAPES)
        if (form == QLatin1String(health.shape.form))
            return &health.shape;
    for (const AdvanceShape& advance : ADVANCE_SHAPES)
        if (form == QLatin1String(advance.shape.form))
            return &advance.shape;
    return nullptr;
}

// Builds the table afresh on each call; an unknown name gives an empty one.
FormTable table_Of(const QString& form)
{
    for (const HealthShape& health : HEALTH_SHAPES)
        if (form == QLatin1String(health.shape.form))
            return health_Table(health);
    for (const AdvanceShape& advance : ADVANCE_SHAPES)
        if (form == QLatin1String(advance.shape.form))
            return advance_Table(advance);
    return {};
}

// Width first: QSize(10, 13) becomes "10x13", the form in which spacer hints are compared and
// wrong sizes are reported.
QString size_Text(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The sizes and policies the rows and their widgets keep, whatever the form.
struct SizeRule
{
    const char* name;
    QSize minimum;
    QSize maximum; // invalid: not checked
    QSizePolicy::Policy horizontal;
    QSizePolicy::Policy vertical;
};

// An empty {} for the maximum is a default QSize, -1 by -1, which isValid() rejects; so maxima are
// checked for frame_2 and activeProgressBar alone. The bar may thus range from 380 to 450 wide at
// a constant height of 16. cancelPB is absent because its policy depends on the form.
const SizeRule ROW_SIZES[] = {
    {"frame", {960, 39}, {}, QSizePolicy::Fixed, QSizePolicy::Fixed},
    {"frame_2", {960, 38}, {960, 38}, QSizePolicy::Fixed, QSizePolicy::Fixed},
    {"pastTest", {380, 24}, {}, QSizePolicy::Expanding, QSizePolicy::Preferred},
    {"pastResultsPB", {85, 20}, {}, QSizePolicy::Expanding, QSizePolicy::Fixed},
    {"pastRetestPB", {85, 20}, {}, QSizePolicy::Expanding, QSizePolicy::Fixed},
    {"pastClearPB", {85, 20}, {}, QSizePolicy::Expanding, QSizePolicy::Fixed},
    {"activeTest", {300, 16}, {}, QSizePolicy::Expanding, QSizePolicy::Preferred},
    {"activeProgressBar", {380, 16}, {450, 16}, QSizePolicy::Fixed, QSizePolicy::Fixed},
};
} // namespace

class TilesFormsTest : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test pairs a slot with its data function by the _data suffix and runs the slot once per
    // row, so renaming one means renaming the other.
    void formTree_data();
    void formTree();
    void rowSizes_data();
    void rowSizes();
};

void TilesFormsTest::formTree_data()
{
    // Both tests run over the same eight forms. The column and rows go to whichever test is being
    // prepared, so the call fills this test's data.
    rowSizes_data();
}

void TilesFormsTest::formTree()
{
    QFETCH(QString, form);
    std::unique_ptr<QWidget> widget(builder_Of(form)());
    // The table covers what a FormRow can hold; the rest of the function checks what it leaves
    // out, such as line widths, creation order, alignments and layout items.
    CHECK_FORM(widget.get(), table_Of(form));

    // Dereferenced without a check: the name comes from the same arrays that shape_Of() searches,
    // so it is found.
    const Shape& shape = *shape_Of(form);
    auto* tileFrame = widget->findChild<QFrame*>(frame_Name(shape));
    QCOMPARE(tileFrame->lineWidth(), 6);
    QCOMPARE(tileFrame->midLineWidth(), 6);
    QVERIFY(tileFrame->hasMouseTracking());
    QVERIFY(widget->hasMouseTracking());
    // The rows are created in the form's order; a later sibling lies above an earlier one.
    const QObjectList children = tileFrame->children();
    // Both rows are direct children of the tile frame, and children() keeps the order of creation,
    // so the lower index was created first. Only for GAdvanceSsdDiskW must frame_2 have the lower
    // one.
    const int history = children.indexOf(widget->findChild<QFrame*>(QStringLiteral("frame")));
    const int running = children.indexOf(widget->findChild<QFrame*>(QStringLiteral("frame_2")));
    QCOMPARE(running < history, shape.runningRowFirst);
    auto* status = widget->findChild<QLabel*>(QStringLiteral("pastStatus"));
    QCOMPARE(status->minimumWidth(), shape.pastStatusMinimum);
    // AlignLeading and AlignLeft are the same flag in Qt, so this amounts to left and vertically
    // centred.
    QCOMPARE(status->alignment(), Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(widget->findChild<QProgressBar*>(QStringLiteral("activeProgressBar"))->alignment(), Qt::AlignCenter);
    // 24 is the value set by the form itself, before any operation reports progress.
    QCOMPARE(widget->findChild<QProgressBar*>(QStringLiteral("activeProgressBar"))->value(), 24);

    // The history row: label, spacer, label, spacer, three buttons between spacers, a closing spacer.
    auto* historyLayout = widget->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_2"));
    QCOMPARE(historyLayout->spacing(), 0);
    // Five widgets at the even positions 0 to 8 and five spacers at the odd ones 1 to 9. QCOMPARE
    // leaves the function on failure, so the itemAt() calls below are reached only when those
    // positions exist.
    QCOMPARE(historyLayout->count(), 10);
    // spacerItem() returns null for an item that is a widget or a layout, so this also proves that
    // the row ends in a spacer.
    QSpacerItem* closing = historyLayout->itemAt(9)->spacerItem();
    QVERIFY(closing != nullptr);
    QCOMPARE(size_Text(closing->sizeHint()), size_Text(shape.closingSpacer));
    // The closing spacer must not grow sideways: it is a margin of set width, unlike the last
    // spacer of the running row, which has to expand.
    QVERIFY(!(closing->expandingDirections() & Qt::Horizontal));
    for (int spacer : {1, 3, 5, 7})
        QCOMPARE(size_Text(historyLayout->itemAt(spacer)->spacerItem()->sizeHint()), QStringLiteral("3x13"));
    auto* runningLayout = widget->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout_3"));
    QCOMPARE(runningLayout->spacing(), 0);
    QCOMPARE(runningLayout->contentsMargins().top(), 0);
    QCOMPARE(runningLayout->count(), 6);
    QCOMPARE(size_Text(runningLayout->itemAt(5)->spacerItem()->sizeHint()), QStringLiteral("10x13"));
    // This spacer can take up spare width at the right end of the running row.
    QVERIFY(runningLayout->itemAt(5)->spacerItem()->expandingDirections() & Qt::Horizontal);

    // Every figure and caption of the top row is centred.
    for (const QLabel* label : widget->findChild<QWidget*>(QStringLiteral("layoutWidget"))->findChildren<QLabel*>())
        QVERIFY2(label->alignment() == Qt::AlignCenter, qPrintable(label->objectName()));
}

void TilesFormsTest::rowSizes_data()
{
    QTest::addColumn<QString>("form");
    // The form name serves twice: as the row's tag in the test output and as the value that QFETCH
    // reads.
    for (const HealthShape& health : HEALTH_SHAPES)
        QTest::newRow(health.shape.form) << QString::fromLatin1(health.shape.form);
    for (const AdvanceShape& advance : ADVANCE_SHAPES)
        QTest::newRow(advance.shape.form) << QString::fromLatin1(advance.shape.form);
}

// Collects each deviation and fails once at the end, so a single run shows everything wrong with a
// form instead of only the first mismatch.
void TilesFormsTest::rowSizes()
{
    QFETCH(QString, form);
    std::unique_ptr<QWidget> widget(builder_Of(form)());
    QStringList problems;
    for (const SizeRule& rule : ROW_SIZES)
    {
        // findChild() searches the whole tree by object name, so a rule needs no parent. The type
        // must fit as well, and QWidget covers frames, labels, buttons and the bar.
        const auto* item = widget->findChild<QWidget*>(QLatin1String(rule.name));
        if (item == nullptr)
        {
            problems << QStringLiteral("%1 missing").arg(QLatin1String(rule.name));
            continue;
        }
        if (item->minimumSize() != rule.minimum)
            problems << QStringLiteral("%1 minimum %2").arg(QLatin1String(rule.name), size_Text(item->minimumSize()));
        if (rule.maximum.isValid() && item->maximumSize() != rule.maximum)
            problems << QStringLiteral("%1 maximum %2").arg(QLatin1String(rule.name), size_Text(item->maximumSize()));
        if (item->sizePolicy().horizontalPolicy() != rule.horizontal ||
            item->sizePolicy().verticalPolicy() != rule.vertical)
            problems << QStringLiteral("%1 policy").arg(QLatin1String(rule.name));
    }
    // Only the orange Advanced forms leave Cancel at the default policy.
    const bool cancelDefault = form.startsWith(QLatin1String("OAdvance"));
    const QSizePolicy cancelPolicy = widget->findChild<QPushButton*>(QStringLiteral("cancelPB"))->sizePolicy();
    // The two sides must differ. For OHealthHddDiskW, cancelDefault is false, so an Expanding
    // button gives true == false and passes; for OAdvanceHddDiskW it is true, so an Expanding
    // button gives true == true and is reported. Only the horizontal policy counts.
    if ((cancelPolicy.horizontalPolicy() == QSizePolicy::Expanding) == cancelDefault)
        problems << QStringLiteral("cancelPB policy");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// The test class is declared in a .cpp with Q_OBJECT, so the moc output included below has to come
// after the class definition.
GUI_TEST_MAIN(TilesFormsTest)
#include "tiles_forms_test.moc"
