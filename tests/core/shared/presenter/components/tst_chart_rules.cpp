/*
 * Pins the arithmetic of the charts as plain numbers and SVG path texts, without drawing a chart.
 * Scales go from values to an axis top, then to a grid step and ticks; bars go from their centres
 * to hits and on to a selection. Paths are printed with two decimals, which lets whole texts be
 * compared; where only a range matters, numbersIn reads the coordinates back. The tests share no
 * state, so their order does not matter.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/components/chart_math.h"

#include <QRegularExpression>

using namespace velmar::presenter;

namespace {
// Returns the numbers of a path in order and skips the command letters. With M, L and C they
// alternate x and y, so odd indexes are y values. The radii and flags of an arc break that
// pairing, so only the leading number is used from a slice's path.
std::vector<double> numbersIn(const QString& path) {
    std::vector<double> out;
    static const QRegularExpression number(QStringLiteral("-?\\d+(\\.\\d+)?"));
    for (auto it = number.globalMatch(path); it.hasNext();) out.push_back(it.next().captured(0).toDouble());
    return out;
}
}  // namespace

// The numbers the charts are drawn by: scale tops, grid steps, ticks, where bars stand, what a
// tap selects, the label texts, and the shapes of lines and slices.
class TstChartRules : public QObject {
    Q_OBJECT
private slots:
    void axisTop_data() {
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QVariantMap>("rule");
        QTest::addColumn<double>("top");
        // The keys cover separate cases: whenEmpty applies only when there are no values, while
        // whenZero replaces a top of zero. That is why all-zero months stay at 0 and all-zero age
        // groups get 1.
        const QVariantMap monthly{{"whenEmpty", 1}};
        const QVariantMap age{{"whenEmpty", 1}, {"whenZero", 1}};
        const QVariantMap growth{{"wholeNumber", true}};
        // The top is the largest value plus a fifth: 10 gives 12, 5 gives 6 and 30 gives 36.
        QTest::newRow("months 4 and 10") << QVariantList{4, 10} << monthly << 12.0;
        QTest::newRow("months all zero: no floor") << QVariantList{0, 0} << monthly << 0.0;
        QTest::newRow("no months") << QVariantList{} << monthly << 1.0;
        QTest::newRow("age groups all zero") << QVariantList{0, 0, 0} << age << 1.0;
        QTest::newRow("one age group of 5") << QVariantList{5, 0, 0} << age << 6.0;
        QTest::newRow("marital 10 and 30") << QVariantList{10, 30} << QVariantMap{} << 36.0;
        // 3.3 × 1.2 is 3.96, rounded up to 4. In the next row 75 × 1.2 is already 90 and must not
        // move on to 91.
        QTest::newRow("growth rounds up") << QVariantList{3.3, 1} << growth << 4.0;
        QTest::newRow("growth already whole") << QVariantList{75, 25} << growth << 90.0;
    }
    void axisTop() {
        QFETCH(QVariantList, values);
        QFETCH(QVariantMap, rule);
        QFETCH(double, top);
        QCOMPARE(ChartMath().axisTop(values, rule), top);
    }

    void gridInterval_data() {
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("floor");
        QTest::addColumn<double>("interval");
        // The step is a fifth of the top, as 12 / 5 = 2.4, and never less than the floor: a top of
        // 1 would give 0.2 and is raised to 1. A top of 0 gives 1, so the step does not become
        // zero.
        QTest::newRow("top 12") << 12.0 << 0.0 << 2.4;
        QTest::newRow("top 0") << 0.0 << 0.0 << 1.0;
        QTest::newRow("age top 6") << 6.0 << 1.0 << 1.2;
        QTest::newRow("age top 1") << 1.0 << 1.0 << 1.0;
    }
    void gridInterval() {
        QFETCH(double, top);
        QFETCH(double, floor);
        QFETCH(double, interval);
        // The qualified name is needed because the plain one would find this test's own slot
        // instead of the free function.
        QCOMPARE(velmar::presenter::gridInterval(top, 5, floor), interval);
    }

    void ticks() {
        const std::vector<double> every = wholeTicks(0, 12, 1);
        // Both ends are included, so 0 to 12 in ones makes 13 ticks.
        QCOMPARE(every.size(), size_t(13));
        QCOMPARE(every.back(), 12.0);
        // Too many whole units for the height: whole multiples only.
        QCOMPARE(wholeTicks(0, 1000, 1, 11), (std::vector<double>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
        // Ticks stand on whole numbers inside the range, so they begin at -2 and not at the bound
        // of -2.5.
        QCOMPARE(wholeTicks(-2.5, 2.5, 1), (std::vector<double>{-2, -1, 0, 1, 2}));
        // A fixed axis keeps its bounds; a flat one still has a height.
        const QVariantMap fixed = ChartMath().axis({3, 9}, 0, 12, 1, 0);
        // The values reach only 9, but the given maximum of 12 is kept.
        QCOMPARE(fixed.value("max").toDouble(), 12.0);
        QCOMPARE(fixed.value("ticks").toList().size(), 13);
        const QVariantMap flat = ChartMath().axis({0, 0}, 0, 0, 1, 0);
        QCOMPARE(flat.value("max").toDouble(), 1.0);
        // Diverging stacks: ins above zero, outs below it.
        const QVariantMap stacked = ChartMath().stackedScale({QVariantList{30, 10}, QVariantList{-45, -5}});
        // Only a lower and an upper limit are checked, which leaves the scale free to extend past
        // the largest stacks.
        QVERIFY(stacked.value("min").toDouble() <= -45);
        QVERIFY(stacked.value("max").toDouble() >= 30);
    }

    void barsStandAndAreHit() {
        // "around" gives each bar an equal slot and centres it there: 400 / 4 is 100, so the first
        // centre is 50.
        QCOMPARE(barCentres(4, 400, 20, "around"), (std::vector<double>{50, 150, 250, 350}));
        // "between" sets the outer bars against the edges, half a bar width in: 8 and 216 - 8 =
        // 208. A single bar has no gaps to share and goes to the middle, 108.
        QCOMPARE(barCentres(3, 216, 16, "between"), (std::vector<double>{8, 108, 208}));
        QCOMPARE(barCentres(1, 216, 16, "between"), (std::vector<double>{108}));
        QVERIFY(barCentres(0, 216, 16, "around").empty());
        const std::vector<double> centres{50, 150, 250};
        // A bar 20 wide centred on 150 covers 140 to 160, so 158 hits it; 100 lies outside that
        // and outside 40 to 60.
        QCOMPARE(barAt(158, centres, 20), 1);
        QCOMPARE(barAt(100, centres, 20), -1);  // between two bars
        // The last argument is a distance here, not a width: 57 is 7 away from 50 and counts, 65
        // is 15 away and does not.
        QCOMPARE(pointNear(57, centres, 10), 0);
        QCOMPARE(pointNear(65, centres, 10), -1);
    }

    // -1 means no bar, both as the selection and as the tap, and is also what barAt returns for a
    // miss. A tap beside the bars therefore clears the selection.
    void tapSelection_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("tapped");
        QTest::addColumn<int>("selected");
        QTest::newRow("first tap") << -1 << 2 << 2;
        QTest::newRow("same bar again") << 2 << 2 << -1;
        QTest::newRow("beside the bars") << 2 << -1 << -1;
        QTest::newRow("another bar") << 2 << 3 << 3;
        QTest::newRow("beside, nothing selected") << -1 << -1 << -1;
    }
    void tapSelection() {
        QFETCH(int, current);
        QFETCH(int, tapped);
        QFETCH(int, selected);
        QCOMPARE(nextSelection(current, tapped), selected);
    }

    void texts_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Percentages are printed with exactly one decimal. The decimal form keeps at least one
        // and adds more when the value has them, as in 100.0 and 123.45.
        QTest::newRow("share") << "percent" << 37.5 << "37.5%";
        QTest::newRow("third") << "percent" << 100.0 / 3 << "33.3%";
        QTest::newRow("no share") << "percent" << 0.0 << "0.0%";
        QTest::newRow("whole reais") << "decimal" << 100.0 << "100.0";
        QTest::newRow("cents") << "decimal" << 123.45 << "123.45";
        QTest::newRow("negative") << "decimal" << -20.5 << "-20.5";
        // As doubles, 0.1 + 0.2 is slightly more than 0.3, so the value has to be rounded before
        // it is printed.
        QTest::newRow("float noise") << "decimal" << 0.1 + 0.2 << "0.3";
    }
    void texts() {
        QFETCH(QString, kind);
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(kind == "percent" ? percentText(value) : decimalText(value), text);
    }

    void labelsAndStops() {
        // 31 / 5 is 6.2, rounded up to 7 so that no more than five labels appear. No items still
        // gives 1, which keeps the step usable as a divisor.
        QCOMPARE(labelStep(31, 5), 7);  // labels at 0, 7, 14, 21, 28
        QCOMPARE(labelStep(5, 5), 1);
        QCOMPARE(labelStep(0, 5), 1);
        // Stops are spread evenly from 0 to 1. One colour still gets two stops, as even spacing
        // would otherwise divide by zero.
        QCOMPARE(gradientStops(1), (std::vector<double>{0, 1}));
        QCOMPARE(gradientStops(3), (std::vector<double>{0, 0.5, 1}));
    }

    void curvesKeepToThePoints() {
        const std::vector<ChartPoint> peak{{0, 10}, {10, 0}, {20, 10}, {30, 8}};
        QCOMPARE(linePath(peak, false), QStringLiteral("M 0.00 10.00 L 10.00 0.00 L 20.00 10.00 L 30.00 8.00"));
        const QString curve = linePath(peak, true);
        QVERIFY(curve.contains(QLatin1String(" C ")));
        const std::vector<double> n = numbersIn(curve);
        // The control points are checked along with the end points. A Bézier curve stays within
        // the hull of its control points, so keeping their y values between 0 and 10 keeps the
        // drawn line there too.
        for (size_t i = 1; i < n.size(); i += 2) QVERIFY2(n[i] >= 0 && n[i] <= 10, qPrintable(curve));  // no overshoot
        // The area drops from the last point to the base at 50, runs back under the first point
        // and closes.
        QVERIFY(areaPath(peak, true, 50).endsWith(QLatin1String("L 30.00 50.00 L 0.00 50.00 Z")));
        QVERIFY(linePath({}, true).isEmpty());
        // One piece per segment, each starting where the last ended.
        const std::vector<QString> pieces = linePieces(peak, true);
        QCOMPARE(pieces.size(), size_t(3));
        QVERIFY(pieces[1].startsWith(QLatin1String("M 10.00 0.00 C ")));
        // The curve part of a piece must appear unchanged in the whole line, so pieces drawn one
        // by one follow the same track.
        QVERIFY(curve.contains(pieces[2].mid(pieces[2].indexOf(QLatin1String(" C ")))));
    }

    void barEnds() {
        QCOMPARE(barPath(0, 0, 20, 50, 0, "top"), QStringLiteral("M 0.00 0.00 L 20.00 0.00 L 20.00 50.00 L 0.00 50.00 Z"));
        const QString top = barPath(0, 0, 20, 50, 4, "top");
        QVERIFY(top.startsWith(QLatin1String("M 0.00 50.00 L 0.00 4.00 A 4.00 4.00")));  // square base, round top
        const QString down = barPath(0, 0, 20, 50, 4, "bottom");
        // The straight side ends at 50 - 4 = 46, where the rounding begins.
        QVERIFY(down.startsWith(QLatin1String("M 20.00 0.00 L 20.00 46.00 A")));  // a negative bar rounds its far end
        // A short bar cannot take more radius than its height.
        QVERIFY(barPath(0, 0, 20, 2, 4, "top").contains(QLatin1String("A 2.00 2.00")));
        QVERIFY(barPath(0, 0, 20, 0, 4, "top").isEmpty());
    }

    void slices() {
        // A quarter pie slice from 12 o'clock: centre, top, right.
        QCOMPARE(sectorPath(100, 100, 100, 0, 0, 90, 0),
                 QStringLiteral("M 100.00 0.00 A 100.00 100.00 0 0 1 200.00 100.00 L 100.00 100.00 Z"));
        // A donut slice has two arcs; a whole ring is two circles.
        QCOMPARE(sectorPath(100, 100, 100, 40, 0, 90, 0).count(QLatin1String(" A ")), 2);
        // An SVG arc that ends where it starts draws nothing, so a full turn cannot be written as
        // one arc per edge and gets separate outlines.
        QCOMPARE(sectorPath(100, 100, 100, 40, 0, 360, 0).count(QLatin1Char('M')), 2);
        // A gap narrows the slice at both ends; one wider than the slice leaves nothing.
        const std::vector<double> gapped = numbersIn(sectorPath(100, 100, 100, 40, 0, 90, 2));
        // Without a gap the outline would start at x = 100, straight above the centre; the gap
        // pushes that start to the right.
        QVERIFY(gapped[0] > 100.5);
        QVERIFY(sectorPath(100, 100, 100, 40, 0, 0.5, 4).isEmpty());
        QVERIFY(sectorPath(100, 100, 100, 0, 0, 0, 0).isEmpty());
    }
};

VELMAR_TEST_MAIN(TstChartRules)
#include "tst_chart_rules.moc"
