// The theme previews fill their buttons in the first-run wizard and on the settings dialog's Theme
// tab (opened from either main page): each button shows its picture at the button's own size,
// neither scaled nor cut, the green page's picture in green and the orange one's in orange.
#include "gui_test_main.h"
#include "gui_work_dir.h"
#include "theme_previews.h"

#include "mainpage/consumermainnotset.h"
#include "settings/settingsd.h"

#include <QtTest>

#include <memory>

class MainPageThemePreviewsTest : public QObject
{
    Q_OBJECT
  private slots:
    void previewShownWhole_data();
    void previewShownWhole();
};

void MainPageThemePreviewsTest::previewShownWhole_data()
{
    QTest::addColumn<int>("form"); // THEME_NOTSET: the wizard; else the settings dialog of that theme
    QTest::addColumn<int>("preview");
    for (int preview = 0; preview < 2; ++preview)
    {
        const char* name = THEME_PREVIEWS[preview].green ? "green" : "orange";
        QTest::addRow("wizard, %s preview", name) << int(THEME_NOTSET) << preview;
        QTest::addRow("green settings, %s preview", name) << int(THEME_GREEN) << preview;
        QTest::addRow("orange settings, %s preview", name) << int(THEME_ORANGE) << preview;
    }
}

void MainPageThemePreviewsTest::previewShownWhole()
{
    QFETCH(int, form);
    QFETCH(int, preview);
    const ThemePreview& expected = THEME_PREVIEWS[preview];
    GuiWorkDir work(form == THEME_ORANGE ? THEME_ORANGE : THEME_GREEN);
    QVERIFY(work.isValid());
    std::unique_ptr<QWidget> window;
    if (form == THEME_NOTSET)
        window.reset(new ConsumerMainNotSet(nullptr));
    else
        window.reset(new SettingsD(static_cast<ThemeType>(form), nullptr));
    auto* button = window->findChild<QPushButton*>(QLatin1String(expected.button));
    QVERIFY(button != nullptr);
    const QString picture =
        QLatin1String(form == THEME_NOTSET ? expected.wizardPicture : expected.settingsPicture);
    // Drawn at the button's size, the icon is never scaled.
    QCOMPARE(button->icon().availableSizes(), QList<QSize>{button->size()});
    const QString problem = preview_Problem(*button, button->grab().toImage(), picture, expected.green);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

GUI_TEST_MAIN(MainPageThemePreviewsTest)
#include "mainpage_theme_previews_test.moc"
