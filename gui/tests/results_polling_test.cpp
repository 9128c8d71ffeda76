// Polling end to end: Apply on the Events tab stores "10 seconds" and "1 hour", and the core's
// own polling thread, on the virtual clock, then polls every 10 seconds and records the next
// SMART audits after 60 minutes. Nothing but the store carries the change.
#include "gui_test_main.h"
#include "modal_driver.h"
#include "simulated_machine.h"

#include "datamodel.h"
#include "registerevent.h"
#include "settings/settingsd.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include <atomic>
#include <mutex>
#include <vector>

namespace
{
constexpr uint64_t SECOND_NS = 1000000000ULL;
constexpr size_t SECONDS_OBSERVED = 3610; // one hour of cycles and the cycle after it

size_t audit_Count()
{
    std::vector<_tSMARTAuditInfo> audits;
    RegisterEvent::readSMARTFile(audits);
    return audits.size();
}
} // namespace

class ResultsPollingTest : public QObject
{
    Q_OBJECT
  private slots:
    void appliedPollingReachesThePollingThread();
};

void ResultsPollingTest::appliedPollingReachesThePollingThread()
{
    SimulatedMachine machine;
    QVERIFY(DrevConfig::setPollingSettings(1, 1, 5, 30));

    auto* dialog = new SettingsD(THEME_GREEN, nullptr);
    dialog->findChild<QTabWidget*>(QStringLiteral("settingsTW"))->setCurrentIndex(1);
    dialog->findChild<QComboBox*>(QStringLiteral("eventPollVAL"))->setCurrentIndex(2); // 10 seconds
    dialog->findChild<QComboBox*>(QStringLiteral("smartPollVAL"))->setCurrentIndex(2); // 1 hour
    dialog->findChild<QPushButton*>(QStringLiteral("applyPB"))->click();
    run_Deferred_Deletions();
    QCOMPARE(DrevConfig::getEventPollingInterval(), uint8_t(10));
    QCOMPARE(DrevConfig::getSMARTPollingInterval(), uint8_t(60));

    // Per second slept by the polling thread: the drives opened and the audits recorded so far.
    std::mutex mutex;
    std::vector<size_t> opens;
    std::vector<size_t> audits;
    std::atomic<bool> done{false};
    machine.clock().on_Wait([&](uint64_t ns) {
        if (ns != SECOND_NS || done.load())
        {
            return; // a drive command's own wait, or all seen
        }
        std::lock_guard<std::mutex> lock(mutex);
        opens.push_back(machine.sim().opens().size());
        audits.push_back(audit_Count());
        done.store(opens.size() >= SECONDS_OBSERVED);
    });
    DataModel::setBackgroundThreadsEnabled(true); // the first discovery starts the polling thread
    QVERIFY(machine.discover());
    QTRY_VERIFY_WITH_TIMEOUT(done.load(), 120000);
    machine.clock().on_Wait(nullptr);

    std::lock_guard<std::mutex> lock(mutex);
    // A pass opens the drives between two sleeps of 10 seconds, never inside one.
    size_t passes = 0;
    for (size_t second = 1; second < SECONDS_OBSERVED; ++second)
    {
        if (opens[second] != opens[second - 1])
        {
            QVERIFY2(second % 10 == 0, qPrintable(QStringLiteral("drives opened after second %1").arg(second)));
            ++passes;
        }
    }
    QCOMPARE(passes, (SECONDS_OBSERVED - 1) / 10); // the first pass came before the first second
    // The first pass records audits, the next ones only when 60 minutes have run down.
    const size_t first = audits[0];
    QVERIFY(first > 0);
    QCOMPARE(audits[3599], first);
    QCOMPARE(audits[3609], 2 * first);
}

GUI_TEST_MAIN(ResultsPollingTest)
#include "results_polling_test.moc"
