#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace velmar::presenter {

// A value axis: from min to max in steps of step, with round tick values. Data that is all zero
// (or all one value) still gets a range, so bars and lines sit on a drawn axis.
struct AxisScale {
    double min = 0;
    double max = 1;
    double step = 0.25;
    std::vector<double> ticks() const;
};
AxisScale niceScale(double lo, double hi, int tickCount = 5);

// Pie slices: start and sweep angles in degrees (clockwise from 12 o'clock) and the share in %.
// Negative values count as 0; when everything is 0 there is no slice.
struct Slice {
    double start = 0;
    double sweep = 0;
    double percent = 0;
};
std::vector<Slice> pieSlices(const std::vector<double>& values);

// The top of a value axis with headroom over the data (1.2 x the largest value for most charts).
struct TopRule {
    double factor = 1.2;
    std::optional<double> whenEmpty;  // no value at all
    std::optional<double> whenZero;   // the largest value is 0 (or below)
    bool wholeNumber = false;         // rounded up to a whole number
};
double axisTop(const std::vector<double>& values, const TopRule& rule);
// Grid lines every top / divisions; 1 when that does not come out above `floor`.
double gridInterval(double top, int divisions = 5, double floor = 0);
// Values at every `every` units from min to max; thinned to at most maxCount by whole multiples.
std::vector<double> wholeTicks(double min, double max, double every = 1, int maxCount = 0);

// Where bars stand across a plot width: their centres. "around": equal space around each bar;
// "between": the first and last touching the edges, equal space between.
std::vector<double> barCentres(int count, double width, double barWidth, const QString& spacing);
// The bar under x (within half a bar width of its centre), or -1.
int barAt(double x, const std::vector<double>& centres, double barWidth);
// The point nearest x along the horizontal axis, within `within`; -1 when none is that close.
int pointNear(double x, const std::vector<double>& xs, double within);

struct ChartPoint {
    double x = 0;
    double y = 0;
};
// SVG path data through the points: straight segments, or a smooth curve that never overshoots
// a point's height between two points (monotone cubic).
QString linePath(const std::vector<ChartPoint>& points, bool curved);
// The same line closed down to baselineY, for the area under it.
QString areaPath(const std::vector<ChartPoint>& points, bool curved, double baselineY);
// One piece per segment of linePath (the same curve), so each can take its own colour.
std::vector<QString> linePieces(const std::vector<ChartPoint>& points, bool curved);
// The area under each piece of linePieces, down to baselineY.
std::vector<QString> areaPieces(const std::vector<ChartPoint>& points, bool curved, double baselineY);
// A bar from (x, y) of size w x h whose far end (`rounded`: "top" or "bottom") has its two
// corners rounded by radius (at most half the width or the height); the base stays square.
QString barPath(double x, double y, double w, double h, double radius, const QString& rounded);
// A ring or pie slice (inner 0) from startDeg over sweepDeg, clockwise from 12 o'clock, with
// `gap` pixels kept free on each side towards its neighbours.
QString sectorPath(double cx, double cy, double outer, double inner, double startDeg, double sweepDeg, double gap);

// Gradient stop positions for n colours, spread evenly (i / (n - 1)); one colour gives two stops.
std::vector<double> gradientStops(int count);
// The colour at `f` (0 to 1) along stops spread evenly: each channel, alpha included, goes
// straight from one stop to the next. Transparent without stops.
QColor shadeAt(const std::vector<QColor>& stops, double f);
// Which bar a tap selects: the tapped one, or none when it was already selected or no bar was hit.
int nextSelection(int current, int tapped);
// One label every this many points, for about `wanted` labels (31 points, 5 wanted: 7).
int labelStep(int count, int wanted = 5);
// "37.5%": one decimal, a point as separator.
QString percentText(double value);
// The shortest decimal text with a point and at least one decimal: 100.0, 123.45, -20.5.
QString decimalText(double value);

// What the chart controls ask from QML.
class ChartMath : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // {min, max, step, ticks: [..]} for the values (stack: the sums per category of several series).
    Q_INVOKABLE QVariantMap scale(const QVariantList& values, int tickCount = 5) const;
    Q_INVOKABLE QVariantMap stackedScale(const QVariantList& series, int tickCount = 5) const;
    // [{start, sweep, percent, midAngle}] as pieSlices.
    Q_INVOKABLE QVariantList slices(const QVariantList& values) const;
    // The share of a gauge from 0 to 1 (0 when max is not positive).
    Q_INVOKABLE double gaugeFraction(double value, double max) const;
    // The tick label in pt_BR ("1.234", "2,5", "1,2 mil").
    Q_INVOKABLE QString tickLabel(double value) const;

    // rule: {factor, whenEmpty, whenZero, wholeNumber}, each optional.
    Q_INVOKABLE double axisTop(const QVariantList& values, const QVariantMap& rule = {}) const;
    Q_INVOKABLE double gridInterval(double top, int divisions = 5, double floor = 0) const {
        return presenter::gridInterval(top, divisions, floor);
    }
    Q_INVOKABLE QVariantList wholeTicks(double min, double max, double every = 1, int maxCount = 0) const;
    // {min, max, ticks} for fixed bounds (NaN: from the data, as scale()), ticks every `every`
    // units (0: round ticks), at most maxCount of them.
    Q_INVOKABLE QVariantMap axis(const QVariantList& values, double fixedMin, double fixedMax, double every,
                                 int maxCount) const;
    Q_INVOKABLE QVariantList barCentres(int count, double width, double barWidth, const QString& spacing) const;
    Q_INVOKABLE int barAt(double x, const QVariantList& centres, double barWidth) const;
    Q_INVOKABLE int pointNear(double x, const QVariantList& xs, double within) const;
    // points: [{x, y}] or [Qt.point(...)]
    Q_INVOKABLE QString linePath(const QVariantList& points, bool curved) const;
    Q_INVOKABLE QString areaPath(const QVariantList& points, bool curved, double baselineY) const;
    Q_INVOKABLE QStringList linePieces(const QVariantList& points, bool curved) const;
    Q_INVOKABLE QStringList areaPieces(const QVariantList& points, bool curved, double baselineY) const;
    Q_INVOKABLE QString barPath(double x, double y, double w, double h, double radius, const QString& rounded) const {
        return presenter::barPath(x, y, w, h, radius, rounded);
    }
    Q_INVOKABLE QString sectorPath(double cx, double cy, double outer, double inner, double startDeg,
                                   double sweepDeg, double gap) const {
        return presenter::sectorPath(cx, cy, outer, inner, startDeg, sweepDeg, gap);
    }
    Q_INVOKABLE QVariantList gradientStops(int count) const;
    Q_INVOKABLE QColor shadeAt(const QVariantList& stops, double f) const;
    Q_INVOKABLE int nextSelection(int current, int tapped) const { return presenter::nextSelection(current, tapped); }
    Q_INVOKABLE int labelStep(int count, int wanted = 5) const { return presenter::labelStep(count, wanted); }
    Q_INVOKABLE QString percentText(double value) const { return presenter::percentText(value); }
    Q_INVOKABLE QString decimalText(double value) const { return presenter::decimalText(value); }
};

}  // namespace velmar::presenter
