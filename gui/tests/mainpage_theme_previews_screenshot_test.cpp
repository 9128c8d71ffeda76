// Screenshots under a real X server of the theme previews as a user meets them: on the wizard's
// theme page, which the program's own start offers with a Harlune-family drive present, and on the
// Theme tab of the green and of the orange settings dialog. In each grab both previews must show
// their pictures whole and unscaled.
#include "gui_test_main.h"
#include "gui_work_dir.h"
#include "mainwin_program.h"
#include "screenshot.h"
#include "simulated_machine.h"
#include "theme_previews.h"

#include "settings/settingsd.h"

#include <QStackedWidget>
#include <QTabWidget>

#include <memory>

namespace
{
const QRgb GREEN = qRgb(24, 194, 0);
const QRgb ORANGE = qRgb(255, 80, 0);
const QRgb WIZARD_BUTTON = qRgb(110, 190, 73);
constexpr int THEME_TAB = 2;

// Both previews in the grab of `window`, at their buttons' places; empty when both are right.
QString previews_Problem(QWidget& window, const Screenshot& shot, bool wizard)
{
    for (const ThemePreview& preview : THEME_PREVIEWS)
    {
        auto* button = window.findChild<QPushButton*>(QLatin1String(preview.button));
        if (button == nullptr || !button->isVisible())
            return QStringLiteral("%1 is not shown").arg(QLatin1String(preview.button));
        const QRect place(button->mapTo(&window, QPoint(0, 0)), button->size());
        const QString problem = preview_Problem(*button, shot.image.copy(place),
                                                QLatin1String(wizard ? preview.wizardPicture : preview.settingsPicture),
                                                preview.green);
        if (!problem.isEmpty())
            return problem + QStringLiteral(" (") + shot.path + QLatin1Char(')');
    }
    return QString();
}
} // namespace

class MainPageThemePreviewsScreenshotTest : public QObject
{
    Q_OBJECT
  private slots:
    void wizardThemePage();
    void settingsThemeTab_data();
    void settingsThemeTab();
};

void MainPageThemePreviewsScreenshotTest::wizardThemePage()
{
    SimulatedMachine machine(THEME_NOTSET, false);
    machine.addHarluneDrive();
    Screenshot shot;
    QString problem = QStringLiteral("the wizard never came up");
    run_Program([&](DrevaneMainWindow& window) {
        if (!wait_For_Page<ConsumerMainNotSet>(window))
            return;
        QWidget* wizard = window.currentPage();
        QTest::mouseClick(wizard->findChild<QPushButton*>(QStringLiteral("languageNextPB")), Qt::LeftButton);
        if (wizard->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"))->currentIndex() != 1)
        {
            problem = QStringLiteral("the theme page is not offered with a Harlune-family drive");
            return;
        }
        shot = take_Screenshot(&window, QStringLiteral("theme_previews_wizard"));
        problem = previews_Problem(window, shot, true);
    });
    CHECK_SCREENSHOT(shot, WIZARD_BUTTON);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void MainPageThemePreviewsScreenshotTest::settingsThemeTab_data()
{
    QTest::addColumn<int>("theme");
    QTest::addColumn<QRgb>("colour");
    QTest::newRow("green") << int(THEME_GREEN) << GREEN;
    QTest::newRow("orange") << int(THEME_ORANGE) << ORANGE;
}

void MainPageThemePreviewsScreenshotTest::settingsThemeTab()
{
    QFETCH(int, theme);
    QFETCH(QRgb, colour);
    GuiWorkDir work(static_cast<ThemeType>(theme));
    std::unique_ptr<SettingsD> settings(new SettingsD(static_cast<ThemeType>(theme), nullptr));
    settings->findChild<QTabWidget*>(QStringLiteral("settingsTW"))->setCurrentIndex(THEME_TAB);
    const Screenshot shot = take_Screenshot(
        settings.get(), QStringLiteral("theme_previews_settings_%1").arg(theme == THEME_ORANGE ? "orange" : "green"));
    CHECK_SCREENSHOT(shot, colour);
    const QString problem = previews_Problem(*settings, shot, false);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

GUI_TEST_MAIN(MainPageThemePreviewsScreenshotTest)
#include "mainpage_theme_previews_screenshot_test.moc"
