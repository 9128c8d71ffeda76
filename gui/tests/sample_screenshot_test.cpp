// A screenshot under a real X server: a small window in the green theme's colours with its OK
// button in the green OK-button style, grabbed from the screen and kept as a PNG. A grab that is
// blank, or in which the button's green is missing, fails.
#include "gui_test_main.h"
#include "guistyles.h"
#include "screenshot.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

class SampleScreenshotTest : public QObject
{
    Q_OBJECT

  private slots:
    void greenWindowIsDrawn();
    void blankGrabIsRefused();
};

void SampleScreenshotTest::greenWindowIsDrawn()
{
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint);
    window.setObjectName(QStringLiteral("SampleScreenshotW"));
    window.setStyleSheet(QString::fromUtf8(GREY_BAR_STYLE));
    window.resize(420, 180);
    auto* layout = new QVBoxLayout(&window);
    auto* title = new QLabel(QStringLiteral("Short Self Test"), &window);
    title->setFont(dialog_Title_Font());
    layout->addWidget(title);
    auto* page = new QLabel(QStringLiteral("Disk 0 - DREVSIM SATA HDD"), &window);
    page->setStyleSheet(QString::fromUtf8(WHITE_PAGE_STYLE));
    layout->addWidget(page);
    auto* buttons = new QHBoxLayout;
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &window);
    cancel->setMinimumSize(100, 40);
    cancel->setStyleSheet(QString::fromUtf8(GREEN_CANCEL_BUTTON_STYLE));
    auto* ok = new QPushButton(QStringLiteral("OK"), &window);
    ok->setMinimumSize(100, 40);
    ok->setStyleSheet(QString::fromUtf8(GREEN_OK_BUTTON_STYLE));
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    const Screenshot shot = take_Screenshot(&window, QStringLiteral("sample_green_window"));
    CHECK_SCREENSHOT(shot, COLOUR_GREEN);
    QVERIFY(!shot.path.isEmpty());
    QCOMPARE(shot.image.size(), window.size());
    QVERIFY(shot.contains(COLOUR_GREY_STRIP));
}

// The check itself: a window of one flat colour has too few colours and lacks the theme's.
void SampleScreenshotTest::blankGrabIsRefused()
{
    QWidget window;
    window.setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    window.resize(200, 100);
    const Screenshot shot = take_Screenshot(&window, QStringLiteral("sample_blank_window"));
    QVERIFY2(shot.problem.isEmpty(), qPrintable(shot.problem));
    QCOMPARE(blank_Problem(shot, COLOUR_GREEN), QStringLiteral("only 1 colours, at least 8 expected"));
    QCOMPARE(blank_Problem(shot, COLOUR_GREEN, 1), QStringLiteral("no pixel of the theme colour rgb(24, 194, 0)"));
}

GUI_TEST_MAIN(SampleScreenshotTest)
#include "sample_screenshot_test.moc"
