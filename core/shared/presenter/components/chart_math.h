#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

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
};

}  // namespace velmar::presenter
