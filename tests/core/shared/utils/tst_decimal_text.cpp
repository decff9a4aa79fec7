/*
 * Checks the text written for doubles, one table row for each value, and that the text reads back
 * as that value. Values that are not finite have their own slot with fixed names.
 */
#include "tests/support/test_support.h"

#include "core/shared/utils/decimal_text.h"

#include <limits>

using namespace velmar;

// The shortest text that reads back as the same double, always with a decimal point.
class TestDecimalText : public QObject {
    Q_OBJECT
private slots:
    void writesTheShortestRoundTrip_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 100.0 << "100.0";
        QTest::newRow("five") << 5.0 << "5.0";
        // The sum is done in doubles, and sixteen digits are enough to get this very double back.
        QTest::newRow("third of 100") << 100.0 / 300 * 100 << "33.33333333333333";
        QTest::newRow("a tenth") << 1.0 / 1000 * 100 << "0.1";
        QTest::newRow("cents") << 123.45 << "123.45";
        QTest::newRow("negative") << -20.5 << "-20.5";
        QTest::newRow("zero") << 0.0 << "0.0";
        QTest::newRow("small but plain") << 0.000001 << "0.000001";
        QTest::newRow("below a millionth") << 1e-7 << "1e-7";
        QTest::newRow("small with digits") << 1.5e-7 << "1.5e-7";
        QTest::newRow("large but plain") << 1e20 << "100000000000000000000.0";
        // Plain digits still serve at 1e20 and 0.000001; from 1e21 up and at 1e-7 the exponent
        // form takes over.
        QTest::newRow("huge") << 1e21 << "1e+21";
        QTest::newRow("noise kept") << 0.1 + 0.2 << "0.30000000000000004";
    }
    void writesTheShortestRoundTrip() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(shortestDecimal(value), text);
        // The line above proved both texts equal, so reading the expected one back shows that no
        // needed digit was dropped.
        QCOMPARE(text.toDouble(), value);
    }
    void notANumber() {
        QCOMPARE(shortestDecimal(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NaN"));
        QCOMPARE(shortestDecimal(-std::numeric_limits<double>::infinity()), QStringLiteral("-Infinity"));
    }
};

VELMAR_TEST_MAIN(TestDecimalText)
#include "tst_decimal_text.moc"
