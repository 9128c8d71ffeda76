// The road the passes' data takes on the simulated machine: every read, overwrite, write-same and
// repair command that carries LBA data goes out on the drive's block node (whose SG_IO maps the
// page-aligned buffer) and none on the sg node, which would copy every byte.
#include "core_test_support.h"
#include "read_test_drives.h"

#include "core/fix.h"
#include "core/generic.h"
#include "core/overwriteerasefull.h"
#include "core/writesameerase.h"

#include "ata_names.h"
#include "scsi_names.h"

#include <QtTest>

#include <functional>
#include <set>

namespace
{
constexpr uint64_t MAX_LBA = 20000;
constexpr uint64_t UNREADABLE_LBA = 12345;
constexpr uint32_t SAT_16_COMMAND_BYTE = 14;

// A command that moves LBA data, as the block node takes them.
bool carries_Lba_Data(const SimCommandRecord& record)
{
    if (record.dxferLen == 0)
        return false;
    static const std::set<uint8_t> scsi = {SCSI_OP_READ_10,       SCSI_OP_WRITE_10, SCSI_OP_READ_16,
                                           SCSI_OP_WRITE_16,      SCSI_OP_WRITE_SAME_10,
                                           SCSI_OP_WRITE_SAME_16};
    static const std::set<uint8_t> ata = {ATA_READ_DMA_EXT, ATA_WRITE_DMA_EXT, ATA_READ_SECTORS_EXT,
                                          ATA_WRITE_SECTORS_EXT};
    if (record.opcode() == ATA_PASS_THROUGH_16)
        return record.cdb.size() > SAT_16_COMMAND_BYTE && ata.count(record.cdb[SAT_16_COMMAND_BYTE]) != 0;
    return scsi.count(record.opcode()) != 0;
}

using PassMaker = std::function<DriveOperation*(DataModel*, const std::string&)>;
} // namespace

Q_DECLARE_METATYPE(PassMaker)

class PassRouteTest : public QObject
{
    Q_OBJECT

  private slots:
    void lbaDataGoesByTheBlockNode_data();
    void lbaDataGoesByTheBlockNode();
};

void PassRouteTest::lbaDataGoesByTheBlockNode_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<PassMaker>("pass");
    QTest::addColumn<bool>("unreadable");
    const PassMaker longRead = [](DataModel* model, const std::string& name) {
        return new Generic(model, name, GENERIC_LONG);
    };
    const PassMaker overwrite = [](DataModel* model, const std::string& name) {
        return new OverwriteEraseFull(model, name);
    };
    const PassMaker writeSame = [](DataModel* model, const std::string& name) {
        return new WriteSameErase(model, name, {0, MAX_LBA + 1});
    };
    const PassMaker longFix = [](DataModel* model, const std::string& name) {
        return new Fix(model, name, FIX_LONG);
    };
    for (TestDriveKind kind : {TestDriveKind::ata, TestDriveKind::sas})
    {
        const QByteArray drive = test_Drive_Kind_Name(kind);
        QTest::newRow(drive + ", long generic read") << int(kind) << longRead << false;
        QTest::newRow(drive + ", simple overwrite") << int(kind) << overwrite << false;
        // The repair reads and writes the unreadable sector through a buffer of its own.
        QTest::newRow(drive + ", long fix") << int(kind) << longFix << true;
    }
    QTest::newRow("SAS, write same") << int(TestDriveKind::sas) << writeSame << false;
}

void PassRouteTest::lbaDataGoesByTheBlockNode()
{
    QFETCH(int, kind);
    QFETCH(PassMaker, pass);
    QFETCH(bool, unreadable);
    CoreTestScope scope;
    TestDrive drive = add_Test_Drive(scope, TestDriveKind(kind), MAX_LBA);
    QVERIFY(!drive.name.empty());
    if (unreadable)
        drive.medium->add_Unreadable(UNREADABLE_LBA);
    scope.sim().log().clear();

    auto recorded = run_Operation(scope, pass(scope.model(), drive.name));
    QCOMPARE(recorded->statuses().back(), int(OP_STATUS_PASSED));
    size_t onBlockNode = 0;
    for (const SimCommandRecord& record : scope.sim().log().sg_Io())
    {
        if (!carries_Lba_Data(record))
            continue;
        if (record.node != "/dev/sda")
            QFAIL(qPrintable(QString::fromStdString("on the sg node: " + record.text())));
        ++onBlockNode;
    }
    QVERIFY(onBlockNode > 0);
    if (unreadable)
        QVERIFY(drive.medium->unreadable().empty());
}

QTEST_GUILESS_MAIN(PassRouteTest)
#include "passroute_test.moc"
