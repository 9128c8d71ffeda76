// Screenshot under a real X server of the Erase page over the simulated machine whose NVMe controller has two
// namespaces: the two tiles, beside the SATA disk on sg0, read apart ("(namespace 1)", "(namespace 2)").
#include "gui_test_main.h"
#include "pages_fixture.h"
#include "screenshot.h"
#include "simulated_machine.h"

#include "tiles/diskwidgetbase.h"

#include <QLabel>

class NamesScreenshotTest : public QObject
{
    Q_OBJECT

  private slots:
    void erasePageWithTwoNamespaces();
};

void NamesScreenshotTest::erasePageWithTwoNamespaces()
{
    SimulatedMachine machine(THEME_GREEN, true, sim_Two_Namespace_Controller());
    QVERIFY(machine.discover());
    PageHost host(PageKind::Erase, THEME_GREEN);
    host.tabs().resize(1040, 1000);
    QStringList modelLines;
    for (const char* drive : {"/dev/nvme0n1", "/dev/nvme0n2"})
    {
        const auto found = host.page()->tiles().find(drive);
        QVERIFY2(found != host.page()->tiles().end(), drive);
        modelLines << found->second->findChild<QLabel*>(QStringLiteral("nameDiskL"))->text();
    }
    QVERIFY(modelLines[0].contains(QLatin1String("(namespace 1)")));
    QVERIFY(modelLines[1].contains(QLatin1String("(namespace 2)")));
    const Screenshot shot = take_Screenshot(&host.tabs(), QStringLiteral("names_green_erase_two_namespaces"));
    CHECK_SCREENSHOT(shot, qRgb(9, 79, 0));
}

GUI_TEST_MAIN(NamesScreenshotTest)
#include "names_screenshot_test.moc"
