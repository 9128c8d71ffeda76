// The forms of the green and orange main pages and of the first-run wizard: widget trees, sheets,
// sizes and layouts as the forms give them, before the page's own code adds the tabs.
#include "form_checker.h"
#include "gui_test_main.h"
#include "results_form_rows.h"

#include "mainpage/consumermainnotset.h"
#include "mainpage/consumermaingreen.h"
#include "mainpage/consumermainorange.h"

#include <QLayout>
#include <QPointer>
#include <QSizePolicy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace
{
const char GREEN_HEADER[] = "rgba(15, 126, 0, 255)";
const char ORANGE_HEADER[] = "rgba(241, 86, 34, 255)";

QString gradient_Sheet(const char* colour)
{
    // The gradient runs from left to right, since only x changes between its two points, and fades
    // from the given colour into fully transparent white.
    return QStringLiteral("QFrame{\nbackground-color: qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 %1, "
                          "stop:1 rgba(255, 255, 255, 0));\nborder:none;\n}")
        .arg(QLatin1String(colour));
}

// The sheet of a title bar button: the picture in its normal state and the same name with "_hover"
// under the mouse. For ("themegreen", "exit", "border-image") these are themegreen/exit.png as the
// background image and themegreen/exit_hover.png as the border image. The hover property is a
// parameter because the orange close button uses background-image there.
QString title_Button_Sheet(const char* folder, const char* picture, const char* hoverProperty)
{
    return QStringLiteral("QPushButton{\nbackground-image: url(:/images/images/consumericon/%1/%2.png);\nborder:none;\n}\n"
                          "QPushButton:hover{\n%3: url(:/images/images/consumericon/%1/%2_hover.png);\nborder:none;\n}")
        .arg(QLatin1String(folder), QLatin1String(picture), QLatin1String(hoverProperty));
}

QString tab_Sheet(const char* selected, bool leftAligned)
{
    // Left alignment adds the position line to the pane and to the three tab rules, and the
    // alignment property to the pane alone. Without it both pieces are empty strings and the rest
    // of the sheet stays the same. The .arg() call belongs only to the literal of the selected
    // tab, because a member call binds tighter than +.
    const QString left = leftAligned ? QStringLiteral("background-position:left;\n") : QString();
    return QStringLiteral("QTabWidget::pane {\nbackground-color: rgb(0, 0, 0);\nborder: none;\n") + left +
           (leftAligned ? QStringLiteral("qproperty-alignment: AlignLeft;\n") : QString()) +
           QStringLiteral("}\nQTabBar {\nfont: bold 12pt;\n}\nQTabBar::tab {\nheight: 40px;\nmin-width: 155px;\npadding: 4px;\n") +
           left + QStringLiteral("}\nQTabBar::tab:!selected {\nbackground-color: rgba(0,0,0,0);\ncolor: rgb(255,255,255);\n") +
           left +
           QStringLiteral("}\nQTabBar::tab:selected {\nbackground-color: %1;\ncolor: rgb(255,255,255);\n")
               .arg(QLatin1String(selected)) +
           left + QStringLiteral("}");
}

// Takes the row by value and returns the changed copy, so it can be wrapped around form_Row() in a
// single expression.
FormRow sized(FormRow row, QSize size)
{
    row.size = size;
    return row;
}

// What both main pages should look like, as one row per widget. The forms share most of their
// widgets, so one function builds both tables and the colour picks the values that differ; a
// change to a shared row therefore applies to both forms.
FormTable main_Page_Table(bool green)
{
    const char* root = green ? "ConsumerMainGreen" : "ConsumerMainOrange";
    const char* folder = green ? "themegreen" : "themeorange";
    FormRow page = form_Row(root, "QWidget", "");
    page.size = green ? QSize(1040, 650) : QSize(1040, 670);
    page.text = QLatin1String(root);
    if (!green)
    {
        page.styleSheet = QString();
    }
    FormRow header = form_Row("headerF", "QFrame", root);
    header.styleSheet = gradient_Sheet(green ? GREEN_HEADER : ORANGE_HEADER);
    FormRow logo = sized(form_Row("logoName", "QLabel", "headerF"), QSize(180, 80));
    logo.styleSheet = QStringLiteral("background-color: transparent");
    FormRow name = form_Row("toolName", "QLabel", "headerF");
    name.fontFamily = QStringLiteral("HelveticaNeueLT Std");
    name.pointSize = 22;
    // 50 is the normal weight on the 0 to 99 scale that Qt 5 uses for fonts; the wizard's
    // question, at 75, is bold.
    name.weight = 50;
    name.text = QStringLiteral("Drevane");
    name.styleSheet = green ? QStringLiteral("color: rgb(255, 255, 255);\nbackground-color: rgba(0, 0, 0, 0);")
                            : QStringLiteral("color: rgb(255, 255, 255);\nbackground-color: transparent");
    FormRow minimise = sized(form_Row("minPB", "QPushButton", "headerF"), QSize(29, 20));
    minimise.styleSheet = title_Button_Sheet(folder, "minimize", "border-image");
    minimise.text = QString();
    FormRow close = sized(form_Row("diePB", "QPushButton", "headerF"), QSize(29, 20));
    close.styleSheet = title_Button_Sheet(folder, "exit", green ? "border-image" : "background-image");
    close.text = QString();
    FormRow menu = form_Row("etcPB", "QPushButton", "headerF");
    // Only the green form is expected to name a font family for this button; size, text and sheet
    // are the same in both.
    if (green)
    {
        menu.fontFamily = QStringLiteral("Segoe UI Semibold");
    }
    menu.pointSize = 18;
    menu.text = QStringLiteral("...");
    menu.styleSheet = QStringLiteral("background-color: rgba(0, 0, 0, 0);\ncolor: rgb(255, 255, 255);\nborder: none;\n");
    FormRow frame = form_Row("menuFrame", "QFrame", root);
    // Copied from the header's row, so it has to come after the header's sheet was set. Header and
    // menu frame are expected to have the same gradient.
    frame.styleSheet = header.styleSheet;
    FormRow tabs = form_Row("menuTW", "QTabWidget", "menuFrame");
    tabs.styleSheet = tab_Sheet(green ? "rgb(9, 79, 0)" : "rgb(151, 41, 4)", green);
    FormTable table{page, header, logo, name, minimise, close, menu, frame, tabs};
    // The separator exists in the green form alone. Its absence from the orange one is checked
    // separately in mainPageTree().
    if (green)
    {
        FormRow line = sized(form_Row("line", "QFrame", "headerF"), QSize(3, 35));
        line.styleSheet = QStringLiteral("color: rgb(0, 255, 0);");
        table << line;
    }
    return table;
}

// Builds the bare form on a plain QWidget, so none of the page class's own code runs and the tabs
// stay empty. The Ui object may go at the end of its block: setupUi() makes the widgets children
// of the page, which owns them, and the tests find them by object name.
std::unique_ptr<QWidget> built_Form(bool green)
{
    std::unique_ptr<QWidget> page(new QWidget());
    if (green)
    {
        Ui::ConsumerMainGreen form;
        form.setupUi(page.get());
    }
    else
    {
        Ui::ConsumerMainOrange form;
        form.setupUi(page.get());
    }
    return page;
}

// The policies are written as the numbers of Qt's enum: Fixed is 0, Minimum 1, Preferred 5 and
// Expanding 7. Expanding by Fixed becomes "7,0".
QString policy_Text(const QSizePolicy& policy)
{
    return QStringLiteral("%1,%2").arg(policy.horizontalPolicy()).arg(policy.verticalPolicy());
}

// Goes through a QSizePolicy and the other overload, so that expected and actual values are
// formatted by the same code.
QString policy_Text(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    return policy_Text(QSizePolicy(horizontal, vertical));
}

QString size_Text(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// Left, top, right, bottom, then the spacing after the slash: "0 0 0 40 / 0" is a layout with 40
// pixels free at the bottom and no gap between its items.
QString margins_Text(const QLayout* layout)
{
    const QMargins m = layout->contentsMargins();
    return QStringLiteral("%1 %2 %3 %4 / %5").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom()).arg(layout->spacing());
}

// Everything a widget's size hangs on, as one text per widget: policy, minimum, maximum.
QString sizing_Text(const QWidget* widget)
{
    // For the header of the main pages this gives "7,0 980x70 16777215x70". Comparing one text
    // instead of five values shows the whole difference in a single failure message.
    return policy_Text(widget->sizePolicy()) + QLatin1Char(' ') + size_Text(widget->minimumSize()) + QLatin1Char(' ') +
           size_Text(widget->maximumSize());
}

// Short names, so that a row of the sizing tables fits on a line.
const QSizePolicy::Policy F = QSizePolicy::Fixed;
const QSizePolicy::Policy E = QSizePolicy::Expanding;
const QSizePolicy::Policy P = QSizePolicy::Preferred;
const QSizePolicy::Policy M = QSizePolicy::Minimum;
// The largest size Qt lets a widget have, which is also its default maximum; in a table it means
// that the form sets no upper limit.
const QString MAX = QStringLiteral("16777215x16777215");

// The expected counterpart of sizing_Text(). Both must keep the same order and separators: policy,
// minimum, maximum, with single spaces between them. sizing(F, F, "3x35", "3x35") gives "0,0 3x35
// 3x35".
QString sizing(QSizePolicy::Policy h, QSizePolicy::Policy v, const char* minimum, const QString& maximum)
{
    return policy_Text(h, v) + QLatin1Char(' ') + QLatin1String(minimum) + QLatin1Char(' ') + maximum;
}

FormTable wizard_Table()
{
    const QString navigation = QStringLiteral(
        "QPushButton{\ncolor: rgb(255, 255, 255);\nbackground-color: rgb(110, 190, 73);\nborder-radius: 4px;\n}\n"
        "QPushButton:hover{\ncolor: rgb(255, 255, 255);\nbackground-color: rgb(95, 167, 64);\nborder-radius: 4px;\n}\n"
        "QPushButton:pressed{\ncolor: rgb(255, 255, 255);\nbackground-color: rgb(95, 167, 64);\nborder-radius: 4px;\n}\n"
        "QPushButton:disabled{\ncolor: rgb(209, 209, 209);\nbackground-color: rgb(95, 167, 64);\nborder-radius: 4px;\n}");
    // Makes the rows of the five navigation buttons, which differ only in name, parent and text.
    // The sheet is captured by reference, which is fine because the lambda is used only inside
    // this function.
    auto navigation_Row = [&navigation](const char* name, const char* parent, const char* text) {
        FormRow row = form_Row(name, "QPushButton", parent);
        row.fontFamily = QStringLiteral("MS Shell Dlg 2");
        row.pointSize = 9;
        row.weight = 50;
        row.styleSheet = navigation;
        row.text = QLatin1String(text);
        return row;
    };
    // The class here is the wizard's own, because the tests create the real ConsumerMainNotSet,
    // whereas the main pages are forms set up on a plain QWidget.
    FormRow page = form_Row("ConsumerMainNotSet", "ConsumerMainNotSet", "");
    page.size = QSize(1040, 650);
    page.styleSheet = QStringLiteral("background-color: rgba(0, 0, 0, 0);");
    page.text = QStringLiteral("ConsumerMainNotSet");
    // Many wizard rows carry a rectangle, unlike those of the main pages: these widgets have a
    // given position and size in their parent, so moving one in the form means changing its
    // numbers here.
    FormRow minimise = form_Row("minPB", "QPushButton", "ConsumerMainNotSet", QRect(967, 0, 29, 20));
    minimise.styleSheet = title_Button_Sheet("themegreen", "minimize", "border-image");
    FormRow close = form_Row("diePB", "QPushButton", "ConsumerMainNotSet", QRect(1000, 0, 29, 20));
    close.styleSheet = title_Button_Sheet("themegreen", "exit", "border-image");
    FormRow stack = form_Row("stackedWidget", "QStackedWidget", "ConsumerMainNotSet", QRect(8, 70, 1024, 471));
    stack.styleSheet = QString();
    // The object names do not follow the order of the steps: page_2 holds the languages, page the
    // themes and page_3 the license.
    FormRow languagePage = form_Row("page_2", "QWidget", "stackedWidget");
    languagePage.styleSheet = QString();
    FormRow languages = form_Row("languageListTW", "QTableWidget", "page_2");
    languages.fontFamily = QStringLiteral("MS Shell Dlg 2");
    languages.pointSize = 12;
    languages.styleSheet = QStringLiteral("background-color: rgb(255, 255, 255);\ntext-align: left;");
    FormRow themePage = form_Row("page", "QWidget", "stackedWidget");
    themePage.styleSheet = QString();
    FormRow themeFrame = form_Row("frame", "QFrame", "page", QRect(0, 0, 1040, 471));
    themeFrame.styleSheet = QStringLiteral("background-color: rgb(255, 255, 255);");
    FormRow question = form_Row("question", "QLabel", "frame", QRect(160, 50, 641, 30));
    question.pointSize = 9;
    question.weight = 75;
    question.text = QStringLiteral("Please select a theme from the options below.");
    FormRow greenPreview = form_Row("GthemePB", "QPushButton", "frame", QRect(116, 120, 250, 150));
    greenPreview.text = QString();
    FormRow orangePreview = form_Row("OthemePB", "QPushButton", "frame", QRect(605, 120, 250, 150));
    orangePreview.text = QString();
    // The two radio buttons do not stand at the same height, 320 against 310, nor at the same
    // offset from their previews: 180 - 116 = 64 and 690 - 605 = 85. The numbers are those
    // expected of the form and should not be evened out here alone.
    FormRow greenRadio = form_Row("greenRB", "QRadioButton", "frame", QRect(180, 320, 95, 20));
    greenRadio.text = QStringLiteral("Selected");
    FormRow orangeRadio = form_Row("orangeRB", "QRadioButton", "frame", QRect(690, 310, 95, 20));
    orangeRadio.text = QStringLiteral("Selected");
    FormRow licensePage = form_Row("page_3", "QWidget", "stackedWidget");
    licensePage.styleSheet = QStringLiteral("\nbackground-color: rgb(0, 0, 0);");
    FormRow accept = form_Row("acceptCB", "QCheckBox", "page_3", QRect(36, 390, 381, 31));
    accept.pointSize = 11;
    accept.weight = 50;
    accept.text = QStringLiteral("Accept license");
    accept.styleSheet = QStringLiteral(
        "QCheckBox{\ncolor: rgb(255, 255, 255);\nborder: 2px;\nborder-radius: 10px;\n}\n"
        "QCheckBox::indicator{\nwidth: 13px;\nheight: 13px;\nbackground-color: rgb(255, 255, 255);\n"
        "border-color: rgb(255, 255, 255);\n}\n"
        "QCheckBox::indicator:checked{\nwidth: 13px;\nheight: 13px;\nborder: 3px solid #FFFFFF;\n"
        "background-color: rgb(110, 190, 73);\nborder-color: rgb(255, 255, 255);\nborder-width: thick;\n"
        "qproperty-icon: url(:/trolltech/styles/commonstyle/images/standardbutton-apply-16.png);\n}");
    FormRow licenseText = form_Row("textEdit", "QTextEdit", "page_3", QRect(0, 0, 1025, 381));
    licenseText.styleSheet = QStringLiteral("background-color: rgb(0, 0, 0);\ncolor: rgb(255, 255, 255);");
    // Each parent is listed before its children: frame_2 comes before its Next button, frame
    // before frame_3, and page_3 before frame_4. Rows that need nothing beyond name, class, parent
    // and rectangle are written in place.
    return {page,
            minimise,
            close,
            stack,
            languagePage,
            languages,
            form_Row("frame_2", "QFrame", "page_2", QRect(20, 410, 956, 55)),
            navigation_Row("languageNextPB", "frame_2", "Next"),
            themePage,
            themeFrame,
            question,
            greenPreview,
            orangePreview,
            greenRadio,
            orangeRadio,
            form_Row("frame_3", "QFrame", "frame", QRect(470, 410, 481, 55)),
            navigation_Row("themeBackPB", "frame_3", "Back"),
            navigation_Row("themeNextPB", "frame_3", "Next"),
            licensePage,
            accept,
            licenseText,
            form_Row("frame_4", "QFrame", "page_3", QRect(620, 410, 381, 55)),
            navigation_Row("licenseBackPB", "frame_4", "Back"),
            navigation_Row("submitPB", "frame_4", "Submit")};
}
} // namespace

// The main page tests work on the bare forms from built_Form() and run once per row, so a failure
// names the colour and the widget. The wizard tests create the real class without a parent. No
// test shows its window, so the checks concern what is set and not what is painted.
class MainPageFormsTest : public QObject
{
    Q_OBJECT
  private slots:
    void mainPageTree_data();
    void mainPageTree();
    void mainPageSizing_data();
    void mainPageSizing();
    void mainPageLayouts_data();
    void mainPageLayouts();
    void mainPageLeavesTheTabsToTheCode();
    void wizardTree();
    void wizardSizingAndTable();
    void wizardLayouts();
};

void MainPageFormsTest::mainPageTree_data()
{
    QTest::addColumn<bool>("green");
    QTest::newRow("green") << true;
    QTest::newRow("orange") << false;
}

void MainPageFormsTest::mainPageTree()
{
    QFETCH(bool, green);
    std::unique_ptr<QWidget> page = built_Form(green);
    CHECK_FORM(page.get(), main_Page_Table(green));
    // A label whose picture was not found in the resources has a null pixmap, so this catches a
    // missing resource, which the widget tree alone would not show.
    QVERIFY(!page->findChild<QLabel*>(QStringLiteral("logoName"))->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(page->findChild<QFrame*>(QStringLiteral("line")) != nullptr, green);
    if (green)
    {
        QFrame* line = page->findChild<QFrame*>(QStringLiteral("line"));
        QCOMPARE(line->frameShape(), QFrame::VLine);
        QCOMPARE(line->frameShadow(), QFrame::Sunken);
    }
    // The green header is raised over the menu frame; the orange form keeps its order.
    const QObjectList children = page->children();
    // Among siblings the later child is painted on top, and raise() moves a widget to the end of
    // its parent's list. Comparing the two positions therefore shows which one covers the other:
    // the header has the higher index only in the green form.
    const int header = children.indexOf(page->findChild<QFrame*>(QStringLiteral("headerF")));
    const int frame = children.indexOf(page->findChild<QFrame*>(QStringLiteral("menuFrame")));
    QCOMPARE(header > frame, green);
    // -1 is Qt's default and lets it work out the time from the length of the tool tip.
    QCOMPARE(page->toolTipDuration(), -1);
}

void MainPageFormsTest::mainPageSizing_data()
{
    QTest::addColumn<bool>("green");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("expected");
    // Both headers are expected to be sized alike: free to grow in width but fixed at a height of
    // 70. Kept once so that the two rows cannot drift apart.
    const QString header = sizing(E, F, "980x70", QStringLiteral("16777215x70"));
    QTest::newRow("green page") << true << "ConsumerMainGreen" << sizing(F, E, "980x600", QStringLiteral("1040x1200"));
    // Both pages, with their header and tabs, fit the window's smallest height (600), so no page is cut off there.
    QTest::newRow("orange page") << false << "ConsumerMainOrange" << sizing(E, P, "980x600", QStringLiteral("1040x1200"));
    QTest::newRow("green header") << true << "headerF" << header;
    QTest::newRow("orange header") << false << "headerF" << header;
    QTest::newRow("green logo") << true << "logoName" << sizing(E, F, "180x80", QStringLiteral("180x80"));
    QTest::newRow("orange logo") << false << "logoName" << sizing(F, F, "180x80", QStringLiteral("180x80"));
    QTest::newRow("green separator") << true << "line" << sizing(F, F, "3x35", QStringLiteral("3x35"));
    QTest::newRow("green name") << true << "toolName" << sizing(E, F, "190x80", QStringLiteral("16777215x80"));
    QTest::newRow("orange name") << false << "toolName" << sizing(E, F, "190x80", MAX);
    // In the green form the title buttons are fixed in both directions; in the orange one their
    // horizontal policy is Minimum. As minimum and maximum are equal in both, the buttons still
    // come out at 29x20.
    QTest::newRow("green minimise") << true << "minPB" << sizing(F, F, "29x20", QStringLiteral("29x20"));
    QTest::newRow("orange minimise") << false << "minPB" << sizing(M, F, "29x20", QStringLiteral("29x20"));
    QTest::newRow("green close") << true << "diePB" << sizing(F, F, "29x20", QStringLiteral("29x20"));
    QTest::newRow("orange close") << false << "diePB" << sizing(M, F, "29x20", QStringLiteral("29x20"));
    QTest::newRow("green menu button") << true << "etcPB" << sizing(F, F, "60x35", QStringLiteral("35x35"));
    QTest::newRow("orange menu button") << false << "etcPB" << sizing(F, F, "60x35", QStringLiteral("35x35"));
    // The green menu frame asks for a height of at least 530, while the orange one sets no minimum
    // and leaves that to its contents.
    QTest::newRow("green menu frame") << true << "menuFrame" << sizing(E, E, "0x530", MAX);
    QTest::newRow("orange menu frame") << false << "menuFrame" << sizing(E, E, "0x0", MAX);
    QTest::newRow("green tabs") << true << "menuTW" << sizing(E, E, "1040x530", MAX);
    QTest::newRow("orange tabs") << false << "menuTW" << sizing(E, E, "500x200", MAX);
}

void MainPageFormsTest::mainPageSizing()
{
    QFETCH(bool, green);
    QFETCH(QString, object);
    QFETCH(QString, expected);
    std::unique_ptr<QWidget> page = built_Form(green);
    // findChild() searches the descendants and not the widget it is called on, so the rows about
    // the page itself need this comparison with its own name.
    const QWidget* widget = page->objectName() == object ? page.get() : page->findChild<QWidget*>(object);
    QVERIFY(widget != nullptr);
    QCOMPARE(sizing_Text(widget), expected);
}

void MainPageFormsTest::mainPageLayouts_data()
{
    QTest::addColumn<bool>("green");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("marginsAndSpacing");
    QTest::addColumn<QString>("items"); // object names of the widgets and layouts, "|" for a spacer
    QTest::newRow("green root") << true << "verticalLayout_2" << "0 0 0 40 / 0" << "headerF menuFrame";
    QTest::newRow("green header") << true << "horizontalLayout_2" << "0 0 0 0 / 0"
                                  << "logoVLayout line nameVLayout | buttonVLayout";
    QTest::newRow("green logo box") << true << "logoVLayout" << "0 0 0 0 / 0" << "logoName |";
    QTest::newRow("green name box") << true << "nameVLayout" << "0 0 0 0 / 0" << "toolName |";
    QTest::newRow("green button box") << true << "buttonVLayout" << "0 0 0 0 / 0" << "horizontalLayout etcPB |";
    QTest::newRow("green button row") << true << "horizontalLayout" << "0 0 0 0 / 0" << "minPB diePB";
    QTest::newRow("green menu frame") << true << "verticalLayout" << "0 0 0 0 / 0" << "menuTW";
    // The same layout name means different things in the two forms: verticalLayout holds the tab
    // widget in the green form and the button box in the orange one, and horizontalLayout is a
    // button row in one and the header in the other. A row is read correctly only together with
    // its colour.
    QTest::newRow("orange root") << false << "verticalLayout_5" << "0 0 0 40 / 0" << "headerF menuFrame";
    QTest::newRow("orange header") << false << "horizontalLayout" << "0 0 0 0 / 0"
                                   << "verticalLayout_4 verticalLayout_3 | verticalLayout";
    QTest::newRow("orange logo box") << false << "verticalLayout_4" << "0 0 0 0 / 6" << "logoName";
    QTest::newRow("orange name box") << false << "verticalLayout_3" << "0 0 0 0 / 6" << "toolName";
    QTest::newRow("orange button box") << false << "verticalLayout" << "0 0 0 0 / 6" << "horizontalLayout_3 etcPB";
    QTest::newRow("orange button row") << false << "horizontalLayout_3" << "0 0 0 0 / 6" << "minPB diePB";
    QTest::newRow("orange menu frame") << false << "verticalLayout_2" << "0 0 0 0 / 0" << "menuTW";
}

void MainPageFormsTest::mainPageLayouts()
{
    QFETCH(bool, green);
    QFETCH(QString, layout);
    QFETCH(QString, marginsAndSpacing);
    QFETCH(QString, items);
    std::unique_ptr<QWidget> page = built_Form(green);
    // Nested layouts are children of the layout that contains them, and findChild() searches
    // recursively, so the inner boxes are found from the page as well.
    const QLayout* found = page->findChild<QLayout*>(layout);
    QVERIFY2(found != nullptr, qPrintable(layout));
    QCOMPARE(margins_Text(found), marginsAndSpacing);
    QStringList names;
    for (int i = 0; i < found->count(); ++i)
    {
        // An item is a widget, a nested layout or a spacer. The first two are listed by name and
        // what remains becomes "|", so the green header reads "logoVLayout line nameVLayout |
        // buttonVLayout" and a missing or misplaced spacer fails the comparison.
        QLayoutItem* item = found->itemAt(i);
        if (item->widget() != nullptr)
            names << item->widget()->objectName();
        else if (item->layout() != nullptr)
            names << item->layout()->objectName();
        else
            names << QStringLiteral("|");
    }
    QCOMPARE(names.join(QLatin1Char(' ')), items);
    // The colour has to be tested too, since the green form has a verticalLayout of its own to
    // which this constraint does not apply.
    if (!green && layout == QLatin1String("verticalLayout"))
    {
        QCOMPARE(found->sizeConstraint(), QLayout::SetFixedSize);
    }
}

void MainPageFormsTest::mainPageLeavesTheTabsToTheCode()
{
    for (bool green : {true, false})
    {
        std::unique_ptr<QWidget> page = built_Form(green);
        QTabWidget* tabs = page->findChild<QTabWidget*>(QStringLiteral("menuTW"));
        QCOMPARE(tabs->count(), 0);
        // An empty tab widget has no current page, which Qt reports as -1. A tab left in the form
        // would make the count and the index fail, and would stand in front of those the page
        // adds.
        QCOMPARE(tabs->currentIndex(), -1);
    }
}

void MainPageFormsTest::wizardTree()
{
    std::unique_ptr<ConsumerMainNotSet> wizard(new ConsumerMainNotSet(nullptr));
    CHECK_FORM(wizard.get(), wizard_Table());
    // The wizard has to open on its first step, whatever page was last selected while the form was
    // edited.
    QCOMPARE(wizard->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex(), 0);
    for (const char* name : {"GthemePB", "OthemePB"})
    {
        QPushButton* preview = wizard->findChild<QPushButton*>(QLatin1String(name));
        // The icon is as large as the button in the table (250 by 150), so the preview picture has
        // the whole button to fill.
        QCOMPARE(preview->iconSize(), QSize(250, 150));
    }
    QCOMPARE(wizard->findChild<QLabel*>(QStringLiteral("question"))->alignment(), Qt::AlignCenter);
}

void MainPageFormsTest::wizardSizingAndTable()
{
    std::unique_ptr<ConsumerMainNotSet> wizard(new ConsumerMainNotSet(nullptr));
    QCOMPARE(sizing_Text(wizard.get()), sizing(F, E, "980x600", QStringLiteral("1040x1200")));
    for (const char* name : {"minPB", "diePB"})
    {
        QCOMPARE(sizing_Text(wizard->findChild<QWidget*>(QLatin1String(name))),
                 sizing(M, F, "29x20", QStringLiteral("29x20")));
    }
    QCOMPARE(sizing_Text(wizard->findChild<QWidget*>(QStringLiteral("languageNextPB"))),
             sizing(E, F, "150x31", MAX));
    // Only the smallest size is checked for these four; their policies and maximums are left open,
    // unlike those of languageNextPB above.
    for (const char* name : {"themeBackPB", "themeNextPB", "licenseBackPB", "submitPB"})
    {
        QCOMPARE(wizard->findChild<QWidget*>(QLatin1String(name))->minimumSize(), QSize(150, 31));
    }
    // The first three characters are the policy part, here "5,1". This works because both numbers
    // have a single digit; a policy such as Ignored, which is 13, would need more.
    QCOMPARE(sizing_Text(wizard->findChild<QWidget*>(QStringLiteral("frame_2"))).left(3), policy_Text(P, M));
    QTableWidget* table = wizard->findChild<QTableWidget*>(QStringLiteral("languageListTW"));
    // Only the position is pinned, not the size of the table.
    QCOMPARE(table->geometry().topLeft(), QPoint(120, 0));
    QCOMPARE(table->columnCount(), 1);
    // A lower bound rather than an exact width, so a wider column is accepted too.
    QVERIFY(table->columnWidth(0) >= 80);
    QCOMPARE(table->frameShape(), QFrame::NoFrame);
    QCOMPARE(table->lineWidth(), 0);
    QVERIFY(!table->hasAutoScroll());
    QVERIFY(!table->tabKeyNavigation());
    QVERIFY(!table->showDropIndicator());
    QVERIFY(!table->dragDropOverwriteMode());
    QVERIFY(!table->showGrid());
    QCOMPARE(table->gridStyle(), Qt::NoPen);
    QVERIFY(!table->wordWrap());
    QVERIFY(!table->isCornerButtonEnabled());
    // isHidden() and not isVisible(): the wizard is never shown in this test, so isVisible() would
    // be false for each of its widgets and would prove nothing. isHidden() is true here only if
    // the header was hidden explicitly.
    QVERIFY(table->horizontalHeader()->isHidden());
    QVERIFY(table->verticalHeader()->isHidden());
    QVERIFY(!table->horizontalHeader()->highlightSections());
    QVERIFY(!table->verticalHeader()->highlightSections());
}

void MainPageFormsTest::wizardLayouts()
{
    std::unique_ptr<ConsumerMainNotSet> wizard(new ConsumerMainNotSet(nullptr));
    // The three button rows of the wizard. The spacers' widths decide where the buttons stand, so
    // they are compared one by one and in their order.
    const struct
    {
        const char* layout;
        const char* spacers; // the spacers' size hints, in order
    } rows[] = {
        {"horizontalLayout", "722x20 40x20"},
        {"horizontalLayout_2", "50x20 20x20 50x20"},
        {"horizontalLayout_3", "40x20"},
    };
    for (const auto& row : rows)
    {
        const QLayout* layout = wizard->findChild<QLayout*>(QLatin1String(row.layout));
        QVERIFY2(layout != nullptr, row.layout);
        QCOMPARE(margins_Text(layout), QStringLiteral("11 11 11 11 / 6"));
        QStringList spacers;
        for (int i = 0; i < layout->count(); ++i)
        {
            // spacerItem() is null for widgets and nested layouts, so these are passed over.
            // horizontalLayout, with its two spacers, gives "722x20 40x20". The size hint is the
            // one the spacer was created with and can be read without showing the window.
            if (QSpacerItem* spacer = layout->itemAt(i)->spacerItem())
                spacers << size_Text(spacer->sizeHint());
        }
        QCOMPARE(spacers.join(QLatin1Char(' ')), QLatin1String(row.spacers));
    }
}

GUI_TEST_MAIN(MainPageFormsTest)
#include "mainpage_forms_test.moc"
