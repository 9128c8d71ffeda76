// The transfer size of a pass over a drive: the preferred size unless the kernel's or the drive's
// limit is lower, whole blocks, never zero blocks on a drive with a block size.
#include "core/transfersize.h"

#include <QtTest>

#include <cstring>

// Feeds a block size, two limits and a preferred size in bytes to passTransferBlocks and compares
// the number of blocks it returns. Each data row is one such call on a zeroed device.
class TransferSizeTest : public QObject
{
    Q_OBJECT

  private slots:
    void blocksPerTransfer_data();
    void blocksPerTransfer();
};

void TransferSizeTest::blocksPerTransfer_data()
{
    QTest::addColumn<uint>("blockSize");
    QTest::addColumn<uint>("driveLimit");
    QTest::addColumn<uint>("kernelLimit");
    QTest::addColumn<uint>("preferred");
    QTest::addColumn<uint>("blocks");
    // A limit of 0 counts as unknown, not as a limit of nothing: 1048576 / 512 = 2048 blocks.
    QTest::newRow("no limit known") << 512u << 0u << 0u << 1048576u << 2048u;
    QTest::newRow("kernel limit lower") << 512u << 0u << 131072u << 1048576u << 256u;
    QTest::newRow("drive limit lower") << 4096u << 65536u << 0u << 1048576u << 16u;
    QTest::newRow("both limits, the lower holds") << 512u << 262144u << 131072u << 1048576u << 256u;
    QTest::newRow("limit above the preferred size") << 512u << 4194304u << 4194304u << 1048576u << 2048u;
    // 6000 / 4096 leaves one whole block; the other 1904 bytes are dropped.
    QTest::newRow("limit not a whole block") << 4096u << 6000u << 0u << 1048576u << 1u;
    // 512 bytes hold no block of 4096, so the result is raised from 0 to 1.
    QTest::newRow("limit below one block") << 4096u << 512u << 0u << 1048576u << 1u;
    QTest::newRow("no block size") << 0u << 0u << 0u << 1048576u << 0u;
}

void TransferSizeTest::blocksPerTransfer()
{
    QFETCH(uint, blockSize);
    QFETCH(uint, driveLimit);
    QFETCH(uint, kernelLimit);
    QFETCH(uint, preferred);
    QFETCH(uint, blocks);
    tDevice device;
    // Zeroed first, so that nothing but the fields set below can affect the result.
    memset(&device, 0, sizeof(device));
    device.driveInfo.logicalBlockSize = blockSize;
    device.driveInfo.passthroughHacks.scsiHacks.maxTransferLength = driveLimit;
    device.osInfo.osMaxTransferLength = kernelLimit;
    QCOMPARE(passTransferBlocks(&device, preferred), blocks);
}

QTEST_GUILESS_MAIN(TransferSizeTest)
#include "transfersize_test.moc"
