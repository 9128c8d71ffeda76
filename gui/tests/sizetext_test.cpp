// The size text and the free space: every unit step, the rounding at a unit's edge, the last unit
// holding more than 1000, and used bytes above the capacity.
#include "gui_test_main.h"
#include "sizetext.h"

// Checks size_Text, which turns a byte count into two decimals and a unit, and free_Space_Bytes,
// which subtracts used from capacity and stops at zero. Each test function runs once for every row
// of its _data function, and the columns are fetched by name and type. The free space rows also
// pass the result on to size_Text, so the number and the text shown for it are checked together.
// The steps are powers of 1000, not of 1024.
class SizeTextTest : public QObject
{
    Q_OBJECT

  private slots:
    void sizeText_data();
    void sizeText();
    void freeSpace_data();
    void freeSpace();
};

void SizeTextTest::sizeText_data()
{
    QTest::addColumn<double>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << 0.0 << "0.00 B";
    // The last whole count before the first step: the division starts at 1000, as the next row
    // shows.
    QTest::newRow("below a kilobyte") << 999.0 << "999.00 B";
    QTest::newRow("one kilobyte") << 1000.0 << "1.00 KB";
    QTest::newRow("a kilobyte and a half") << 1500.0 << "1.50 KB";
    // 999999 / 1000 is 999.999, which is below 1000, so the unit stays KB; only the print with two
    // decimals makes it 1000.00. The unit is chosen before the rounding.
    QTest::newRow("rounds up in print only") << 999999.0 << "1000.00 KB";
    QTest::newRow("megabytes") << 12345678.0 << "12.35 MB";
    QTest::newRow("gigabytes") << 500107862016.0 << "500.11 GB";
    QTest::newRow("terabytes") << 1.5e12 << "1.50 TB";
    QTest::newRow("petabytes") << 2e15 << "2.00 PB";
    QTest::newRow("exabytes") << 3e18 << "3.00 EB";
    QTest::newRow("zettabytes") << 1e21 << "1.00 ZB";
    // 1e24 divided seven times by 1000 is still 1000, but ZB is the last unit, so the number is
    // left large.
    QTest::newRow("seven divisions at most") << 1e24 << "1000.00 ZB";
    // 18446744073709551615 is about 1.845e19, and six divisions give 18.45. As a double the count
    // is rounded, which two decimals do not show.
    QTest::newRow("largest 64-bit count") << double(UINT64_MAX) << "18.45 EB";
}

void SizeTextTest::sizeText()
{
    QFETCH(double, bytes);
    QFETCH(QString, text);
    QCOMPARE(size_Text(bytes), text);
}

void SizeTextTest::freeSpace_data()
{
    QTest::addColumn<quint64>("capacity");
    QTest::addColumn<quint64>("used");
    QTest::addColumn<double>("free");
    QTest::addColumn<QString>("text");
    // The quint64 casts are needed: a value's type must match its column's exactly, and a bare
    // literal would be an int or a long.
    QTest::newRow("nothing used") << quint64(2000000000000) << quint64(0) << 2e12 << "2.00 TB";
    QTest::newRow("partly used") << quint64(250000000000) << quint64(40000000000) << 210e9 << "210.00 GB";
    QTest::newRow("all used") << quint64(1000) << quint64(1000) << 0.0 << "0.00 B";
    // In unsigned arithmetic 1000 - 5000 would wrap to a huge number; the result has to be 0
    // instead.
    QTest::newRow("more used than the drive holds") << quint64(1000) << quint64(5000) << 0.0 << "0.00 B";
    QTest::newRow("no capacity known") << quint64(0) << quint64(4096) << 0.0 << "0.00 B";
}

void SizeTextTest::freeSpace()
{
    QFETCH(quint64, capacity);
    QFETCH(quint64, used);
    QFETCH(double, free);
    QFETCH(QString, text);
    QCOMPARE(free_Space_Bytes(capacity, used), free);
    QCOMPARE(size_Text(free_Space_Bytes(capacity, used)), text);
}

GUI_TEST_MAIN(SizeTextTest)
#include "sizetext_test.moc"
