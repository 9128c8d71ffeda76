// The operation requests: the PSID kept to 32 characters, and the format request handed to the
// drive library's two format routines field by field.
#include "operationparams.h"

#include <QtTest>

#include <cstring>

class OperationParamsTest : public QObject
{
    Q_OBJECT

  private slots:
    void psidIsTruncatedAndTerminated_data();
    void psidIsTruncatedAndTerminated();
    void scsiFormatRequest();
    void nvmeFormatRequest_data();
    void nvmeFormatRequest();
};

// The three inputs lie below, at and above the limit. The row with exactly 32 characters catches a
// copy that gives up the last character to make room for the terminator.
void OperationParamsTest::psidIsTruncatedAndTerminated_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("kept");
    QTest::newRow("short") << QByteArray("ABC123") << QByteArray("ABC123");
    QTest::newRow("exactly 32") << QByteArray(32, 'P') << QByteArray(32, 'P');
    QTest::newRow("longer than 32") << QByteArray(40, 'Q') << QByteArray(32, 'Q');
}

void OperationParamsTest::psidIsTruncatedAndTerminated()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, kept);
    _tInstantSecureEraseParam param;
    // The fill makes each byte non-zero, so a byte that set_Psid leaves alone shows up in the
    // checks below instead of passing because the stack happened to hold zeros.
    memset(&param, 0x55, sizeof(param));
    set_Psid(param, text.constData());
    // This constructor reads up to the first zero byte. For the row of 40 characters the result
    // equals 32 Qs only if a terminator follows the 32nd.
    QCOMPARE(QByteArray(param.psid), kept);
    // The rest of the field has to be cleared as well: for "ABC123" that means index 6 up to the
    // end, with none of the 0x55 fill left.
    for (size_t i = static_cast<size_t>(kept.size()); i < sizeof(param.psid); ++i)
        QCOMPARE(int(param.psid[i]), 0);

    // The field still holds the text from above, so a null source has to wipe it. Passing the size
    // to QByteArray compares the whole field rather than stopping at the first zero.
    set_Psid(param, nullptr);
    QCOMPARE(QByteArray(param.psid, sizeof(param.psid)), QByteArray(sizeof(param.psid), '\0'));
}

void OperationParamsTest::scsiFormatRequest()
{
    uint8_t list[8] = {};
    uint8_t pattern[4] = {};
    _tFormatParam param;
    memset(&param, 0, sizeof(param));
    // The values are matched by position, so reordering or inserting a member in the record shifts
    // what follows it. Different numbers and mixed flags make a swapped field visible.
    param.scsi = {2,     false,   false,           4096, 12345, list,  sizeof(list), true, true,
                  false, pattern, sizeof(pattern), true, true,  false, true,         2,    3};
    const formatUnitParameters sent = to_Format_Unit_Parameters(param.scsi);
    QCOMPARE(sent.formatType, 2u);
    QVERIFY(!sent.defaultFormat && !sent.currentBlockSize);
    QCOMPARE(int(sent.newBlockSize), 4096);
    QCOMPARE(quint64(sent.newMaxLBA), quint64(12345));
    // This compares addresses: the caller's buffer is handed on, not copied, so it has to outlive
    // the converted request. The same goes for the pattern.
    QCOMPARE(sent.gList, list);
    QCOMPARE(sent.glistSize, 8u);
    QVERIFY(sent.completeList && sent.disablePrimaryList && !sent.disableCertification);
    QCOMPARE(sent.pattern, pattern);
    QCOMPARE(sent.patternLength, 4u);
    QVERIFY(sent.securityInitialize && sent.stopOnListError && !sent.disableImmediate);
    QVERIFY(sent.changeProtectionType);
    QCOMPARE(int(sent.protectionType), 2);
    QCOMPARE(int(sent.protectionIntervalExponent), 3);
}

void OperationParamsTest::nvmeFormatRequest_data()
{
    // The second column has two meanings: an LBA format index when the first is true, otherwise a
    // flag for keeping the block size. Keeping it is expected to give format number 1, choosing
    // one 0, and index 3 stays 3.
    QTest::addColumn<bool>("indexGiven");
    QTest::addColumn<int>("indexOrKeep");
    QTest::addColumn<int>("formatNumber");
    QTest::newRow("current sector size") << false << 1 << 1;
    QTest::newRow("a chosen sector size") << false << 0 << 0;
    QTest::newRow("an LBA format index") << true << 3 << 3;
}

void OperationParamsTest::nvmeFormatRequest()
{
    QFETCH(bool, indexGiven);
    QFETCH(int, indexOrKeep);
    QFETCH(int, formatNumber);
    _tFormatParam param;
    memset(&param, 0, sizeof(param));
    param.nvme.formatIndexGiven = indexGiven;
    if (indexGiven)
        param.nvme.formatIndex = static_cast<uint8_t>(indexOrKeep);
    else
        param.nvme.keepBlockSize = indexOrKeep != 0;
    param.nvme.blockSize = 4096;
    param.nvme.secureErase = 2;
    param.nvme.setPILocation = true;
    param.nvme.piFirst = true;
    param.nvme.setPIType = true;
    param.nvme.piType = 1;
    param.nvme.setMetadataMode = true;
    param.nvme.extendedLBA = true;

    const nvmeFormatParameters sent = to_Nvme_Format_Parameters(param.nvme);
    QVERIFY(!sent.currentNamespaceOnly); // all namespaces
    QCOMPARE(sent.formatNumberProvided, indexGiven);
    QCOMPARE(int(sent.formatNumber), formatNumber);
    QCOMPARE(sent.newSize, 4096u);
    QVERIFY(!sent.currentMetadataSize);
    // No field set above gives a metadata size, so 0 goes out together with a cleared
    // currentMetadataSize.
    QCOMPARE(int(sent.metadataSize), 0);
    QCOMPARE(sent.secureEraseSettings, 2u);
    QVERIFY(sent.changeProtectionLocation && sent.changeProtectionType && sent.changeMetadataSettings);
    // The flags piFirst and extendedLBA arrive as the number 1 in protectionLocation and
    // metadataSettings.
    QCOMPARE(int(sent.protectionLocation), 1);
    QCOMPARE(int(sent.protectionType), 1);
    QCOMPARE(int(sent.metadataSettings), 1);
}

QTEST_GUILESS_MAIN(OperationParamsTest)
#include "operationparams_test.moc"
