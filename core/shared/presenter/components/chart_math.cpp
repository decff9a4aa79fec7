/*
 * Computes the numbers and SVG path strings that charts are drawn from: axis scales and ticks, pie
 * shares, bar positions, line, area, bar and ring outlines, shades and labels. The free functions
 * work on plain vectors and points. The ChartMath methods near the end turn QVariant lists into
 * those, call the free functions and convert the results back. Angles are in degrees, clockwise
 * from the top, and y grows downwards.
 */
#include "core/shared/presenter/components/chart_math.h"

#include <QLocale>
#include <QPointF>

#include <algorithm>
#include <cmath>

namespace velmar::presenter {

std::vector<double> AxisScale::ticks() const {
    std::vector<double> out;
    // A step of zero would never reach max in the loop below.
    if (step <= 0) return out;
    // Going half a step past max keeps rounding in the repeated additions from losing the last
    // tick. A sum that should be zero but came out as a tiny remainder is written as 0.
    for (double v = min; v <= max + step / 2; v += step) out.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    return out;
}

namespace {
// Splits the range into a power of ten and a fraction from 1 up to 10, then moves the fraction to
// 1, 2, 5 or 10. With 120 the fraction is 1.2: rounding gives 100, while the other mode goes up to
// 200. The range must be above zero for the logarithm, which niceScale ensures.
double niceNumber(double range, bool round) {
    const double exponent = std::floor(std::log10(range));
    const double fraction = range / std::pow(10.0, exponent);
    double nice;
    if (round) nice = fraction < 1.5 ? 1 : fraction < 3 ? 2 : fraction < 7 ? 5 : 10;
    else nice = fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10;
    return nice * std::pow(10.0, exponent);
}

std::vector<double> numbers(const QVariantList& values) {
    std::vector<double> out;
    out.reserve(values.size());
    for (const QVariant& v : values) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        // An entry that is no finite number becomes 0 instead of being skipped, so indexes still
        // match the caller's list.
        out.push_back(ok && std::isfinite(d) ? d : 0.0);
    }
    return out;
}

QVariantMap toMap(const AxisScale& s) {
    QVariantList ticks;
    for (double t : s.ticks()) ticks.append(t);
    return {{"min", s.min}, {"max", s.max}, {"step", s.step}, {"ticks", ticks}};
}
}  // namespace

// The tick count is a goal, not a limit. For 0 to 87 with 5 ticks the range becomes 100, then 100
// / 4 = 25 rounds to a step of 20, and the axis runs from 0 to 100 with six ticks.
AxisScale niceScale(double lo, double hi, int tickCount) {
    if (!std::isfinite(lo)) lo = 0;
    if (!std::isfinite(hi)) hi = 0;
    if (lo > hi) std::swap(lo, hi);
    lo = std::min(lo, 0.0);  // bars grow from zero
    hi = std::max(hi, 0.0);
    if (hi - lo < 1e-12) hi = lo + 1;  // all zero: an axis from 0 to 1
    // At least two, since one less than this divides the range below.
    tickCount = std::max(tickCount, 2);
    const double range = niceNumber(hi - lo, false);
    const double step = niceNumber(range / (tickCount - 1), true);
    return AxisScale{std::floor(lo / step) * step, std::ceil(hi / step) * step, step};
}

// Negative values count as 0 but keep their slice, so slices and values share indexes: 1, -2, 3
// gives sweeps of 90, 0 and 270. When nothing is positive there are no slices.
std::vector<Slice> pieSlices(const std::vector<double>& values) {
    double total = 0;
    for (double v : values) total += std::max(v, 0.0);
    std::vector<Slice> out;
    if (total <= 0) return out;
    double at = 0;
    for (double v : values) {
        const double share = std::max(v, 0.0) / total;
        out.push_back({at, share * 360.0, share * 100.0});
        at += share * 360.0;
    }
    return out;
}


double axisTop(const std::vector<double>& values, const TopRule& rule) {
    if (values.empty()) return rule.whenEmpty.value_or(0.0);
    const double largest = *std::max_element(values.begin(), values.end());
    // Also taken when the largest value is negative.
    if (largest <= 0 && rule.whenZero) return *rule.whenZero;
    const double top = largest * rule.factor;
    // The small amount taken off keeps a product that lands a hair above a whole number from being
    // lifted to the next one.
    return rule.wholeNumber ? std::ceil(top - 1e-9) : top;
}

// The result is positive and finite whatever comes in: 100 in 4 divisions gives 25, while no
// divisions, or a top at or below the floor, gives 1.
double gridInterval(double top, int divisions, double floor) {
    const double interval = divisions > 0 ? top / divisions : 0;
    return top > floor && interval > 0 && std::isfinite(interval) ? interval : 1.0;
}

std::vector<double> wholeTicks(double min, double max, double every, int maxCount) {
    std::vector<double> out;
    if (!std::isfinite(min) || !std::isfinite(max) || max < min) return out;
    double step = every > 0 ? every : 1;
    const double span = max - min;
    // Too many for the room: the next round multiple (2, 5, 10, 20, ... times) that fits.
    if (maxCount > 0) {
        // Multiples are taken of the original step, not of the last one tried. For 0 to 100 by 1
        // with room for 6, the steps 2, 5 and 10 give 51, 21 and 11 ticks, then 20 gives 6 and
        // fits.
        const double base = step;
        // The cap on scale ends the search when no multiple fits, as can happen with room for a
        // single tick.
        for (double scale = 1; span / step + 1 > maxCount + 1e-9 && scale < 1e12; scale *= 10)
            for (double m : {2.0, 5.0, 10.0}) {
                step = base * scale * m;
                if (span / step + 1 <= maxCount + 1e-9) break;
            }
    }
    // Starts at the first multiple of the step at or above min, not at min itself: 3 to 20 by 5
    // gives 5, 10, 15, 20. The tolerances keep end ticks that miss a bound only by rounding.
    for (double v = std::ceil(min / step - 1e-9) * step; v <= max + step * 1e-9; v += step)
        out.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    return out;
}

std::vector<double> barCentres(int count, double width, double barWidth, const QString& spacing) {
    std::vector<double> out;
    if (count <= 0) return out;
    if (spacing == QLatin1String("between")) {
        // A single bar goes in the middle; the gap formula would divide by zero.
        if (count == 1) return {width / 2};
        const double gap = (width - barWidth) / (count - 1);
        // The outer bars touch the edges: three bars of 10 in a width of 100 have a gap of 45 and
        // centres 5, 50 and 95.
        for (int i = 0; i < count; ++i) out.push_back(barWidth / 2 + i * gap);
        return out;
    }
    // Any other spacing gives each bar an equal slot: four bars in 100 are centred at 12.5, 37.5,
    // 62.5 and 87.5.
    const double slot = width / count;
    for (int i = 0; i < count; ++i) out.push_back((i + 0.5) * slot);
    return out;
}

// Returns the index of the nearest entry, or -1 when none lies within the distance.
int pointNear(double x, const std::vector<double>& xs, double within) {
    int best = -1;
    double bestDistance = within;
    for (size_t i = 0; i < xs.size(); ++i) {
        const double d = std::abs(x - xs[i]);
        // Accepts an entry exactly at the limit, and on a tie the later one wins.
        if (d <= bestDistance) {
            best = int(i);
            bestDistance = d;
        }
    }
    return best;
}

int barAt(double x, const std::vector<double>& centres, double barWidth) { return pointNear(x, centres, barWidth / 2); }

namespace detail_chart_math {
// Numbers that would round to zero are written as 0.00, so a path never holds "-0.00".
QString num(double v) { return QString::number(std::abs(v) < 0.005 ? 0.0 : v, 'f', 2); }
QString pt(double x, double y) { return num(x) + QLatin1Char(' ') + num(y); }

// Fritsch-Carlson tangents: a cubic through the points that stays monotone between them.
std::vector<double> monotoneTangents(const std::vector<ChartPoint>& p) {
    // Needs at least two points, or n - 1 and the end tangents go out of range; steps asks only
    // with three or more.
    const size_t n = p.size();
    std::vector<double> slope(n - 1), m(n);
    for (size_t k = 0; k + 1 < n; ++k) {
        const double dx = p[k + 1].x - p[k].x;
        // Two points with the same x count as flat, which avoids dividing by zero.
        slope[k] = dx != 0 ? (p[k + 1].y - p[k].y) / dx : 0;
    }
    m[0] = slope[0];
    m[n - 1] = slope[n - 2];
    // Where the line turns or runs flat the tangent is 0, so a peak stays at its point and the
    // curve does not overshoot it.
    for (size_t k = 1; k + 1 < n; ++k) m[k] = slope[k - 1] * slope[k] <= 0 ? 0 : (slope[k - 1] + slope[k]) / 2;
    for (size_t k = 0; k + 1 < n; ++k) {
        if (slope[k] == 0) {
            m[k] = m[k + 1] = 0;
            continue;
        }
        const double a = m[k] / slope[k], b = m[k + 1] / slope[k];
        const double h = a * a + b * b;
        // Tangents too steep for the segment are scaled back onto a circle of radius 3: a = 4 and
        // b = 3 give h = 25 and t = 0.6, hence 2.4 and 1.8.
        if (h > 9) {
            const double t = 3 / std::sqrt(h);
            m[k] = t * a * slope[k];
            m[k + 1] = t * b * slope[k];
        }
    }
    return m;
}

// The path commands after the start point, one per segment.
std::vector<QString> steps(const std::vector<ChartPoint>& p, bool curved) {
    std::vector<QString> out;
    if (!curved || p.size() < 3) {
        for (size_t i = 1; i < p.size(); ++i) out.push_back(QStringLiteral(" L ") + pt(p[i].x, p[i].y));
        return out;
    }
    const std::vector<double> m = monotoneTangents(p);
    for (size_t k = 0; k + 1 < p.size(); ++k) {
        // Control points sit a third of the way in from each end, moved along the tangent there;
        // this turns point and tangent pairs into a cubic Bézier segment.
        const double h = (p[k + 1].x - p[k].x) / 3;
        out.push_back(QStringLiteral(" C ") + pt(p[k].x + h, p[k].y + m[k] * h) + QLatin1Char(' ') +
                      pt(p[k + 1].x - h, p[k + 1].y - m[k + 1] * h) + QLatin1Char(' ') + pt(p[k + 1].x, p[k + 1].y));
    }
    return out;
}

QString segments(const std::vector<ChartPoint>& p, bool curved) {
    // Reads the first point unchecked, so callers must rule out an empty list.
    QString d = QStringLiteral("M ") + pt(p[0].x, p[0].y);
    for (const QString& step : steps(p, curved)) d += step;
    return d;
}

ChartPoint onCircle(double cx, double cy, double r, double deg) {
    const double a = deg * M_PI / 180.0;
    // Sine for x and minus cosine for y put 0 degrees at the top and 90 at the right.
    return {cx + r * std::sin(a), cy - r * std::cos(a)};
}

// The last two flags are SVG's large-arc and sweep flags. Without the first, an arc beyond 180
// degrees would take the short way round.
QString arc(double r, double sweepDeg, const ChartPoint& to, bool clockwise) {
    return QStringLiteral(" A ") + num(r) + QLatin1Char(' ') + num(r) + QStringLiteral(" 0 ") +
           (sweepDeg > 180 ? QStringLiteral("1 ") : QStringLiteral("0 ")) +
           (clockwise ? QStringLiteral("1 ") : QStringLiteral("0 ")) + pt(to.x, to.y);
}

// Drawn as two half circles, because SVG draws nothing for an arc that ends where it starts.
QString circle(double cx, double cy, double r, bool clockwise) {
    const ChartPoint top = onCircle(cx, cy, r, 0), bottom = onCircle(cx, cy, r, 180);
    return QStringLiteral("M ") + pt(top.x, top.y) + arc(r, 180, bottom, clockwise) + arc(r, 180, top, clockwise) +
           QStringLiteral(" Z");
}

std::vector<ChartPoint> pointsOf(const QVariantList& list) {
    std::vector<ChartPoint> out;
    for (const QVariant& v : list) {
        // Maps are kept out of the point conversion and read by their x and y keys, where a
        // missing key gives 0.
        if (v.canConvert<QPointF>() && v.typeId() != QMetaType::QVariantMap) {
            const QPointF p = v.toPointF();
            out.push_back({p.x(), p.y()});
        } else {
            const QVariantMap m = v.toMap();
            out.push_back({m.value(QStringLiteral("x")).toDouble(), m.value(QStringLiteral("y")).toDouble()});
        }
    }
    return out;
}
}  // namespace detail_chart_math

QString linePath(const std::vector<ChartPoint>& points, bool curved) {
    if (points.empty()) return {};
    return detail_chart_math::segments(points, curved);
}

std::vector<QString> linePieces(const std::vector<ChartPoint>& points, bool curved) {
    using namespace detail_chart_math;
    std::vector<QString> out;
    const std::vector<QString> each = steps(points, curved);
    // Command i runs from point i to point i + 1, so each piece gets its own start and can be
    // drawn alone. The tangents come from the whole line, so neighbouring curves still join
    // smoothly.
    for (size_t i = 0; i < each.size(); ++i) out.push_back(QStringLiteral("M ") + pt(points[i].x, points[i].y) + each[i]);
    return out;
}

std::vector<QString> areaPieces(const std::vector<ChartPoint>& points, bool curved, double baselineY) {
    using namespace detail_chart_math;
    std::vector<QString> out = linePieces(points, curved);
    // Each piece ends at point i + 1, so it drops to the baseline there, returns below point i and
    // closes.
    for (size_t i = 0; i < out.size(); ++i)
        out[i] += QStringLiteral(" L ") + pt(points[i + 1].x, baselineY) + QStringLiteral(" L ") + pt(points[i].x, baselineY) +
                  QStringLiteral(" Z");
    return out;
}

QString barPath(double x, double y, double w, double h, double radius, const QString& rounded) {
    using namespace detail_chart_math;
    // Written as negations so that NaN is turned away too.
    if (!(w > 0) || !(h > 0)) return {};
    // The radius fits both half the width and the full height: 8 on a bar 10 wide and 3 high
    // becomes 3.
    const double r = std::clamp(radius, 0.0, std::min(w / 2, h));
    const double right = x + w, bottom = y + h;
    if (r <= 0 || (rounded != QLatin1String("top") && rounded != QLatin1String("bottom")))
        return QStringLiteral("M ") + pt(x, y) + QStringLiteral(" L ") + pt(right, y) + QStringLiteral(" L ") +
               pt(right, bottom) + QStringLiteral(" L ") + pt(x, bottom) + QStringLiteral(" Z");
    // Both rounded shapes are walked clockwise, so the same arc command bends outwards at all
    // their corners.
    const QString corner = QStringLiteral(" A ") + num(r) + QLatin1Char(' ') + num(r) + QStringLiteral(" 0 0 1 ");
    if (rounded == QLatin1String("top"))
        return QStringLiteral("M ") + pt(x, bottom) + QStringLiteral(" L ") + pt(x, y + r) + corner + pt(x + r, y) +
               QStringLiteral(" L ") + pt(right - r, y) + corner + pt(right, y + r) + QStringLiteral(" L ") +
               pt(right, bottom) + QStringLiteral(" Z");
    return QStringLiteral("M ") + pt(right, y) + QStringLiteral(" L ") + pt(right, bottom - r) + corner +
           pt(right - r, bottom) + QStringLiteral(" L ") + pt(x + r, bottom) + corner + pt(x, bottom - r) +
           QStringLiteral(" L ") + pt(x, y) + QStringLiteral(" Z");
}

QString areaPath(const std::vector<ChartPoint>& points, bool curved, double baselineY) {
    using namespace detail_chart_math;
    if (points.empty()) return {};
    return segments(points, curved) + QStringLiteral(" L ") + pt(points.back().x, baselineY) + QStringLiteral(" L ") +
           pt(points.front().x, baselineY) + QStringLiteral(" Z");
}

QString sectorPath(double cx, double cy, double outer, double inner, double startDeg, double sweepDeg, double gap) {
    using namespace detail_chart_math;
    if (!(outer > 0) || !(sweepDeg > 0)) return {};
    inner = std::clamp(inner, 0.0, outer);
    if (sweepDeg >= 360 - 1e-6) {  // a whole ring: two circles, the inner one cut out
        // The inner circle runs the opposite way, which leaves the hole open under a nonzero fill
        // rule too.
        QString d = circle(cx, cy, outer, true);
        if (inner > 0) d += QLatin1Char(' ') + circle(cx, cy, inner, false);
        return d;
    }
    const double half = std::max(gap, 0.0) / 2;
    // Half the gap, a length, becomes an angle at the outer edge: 1 on a radius of 100 is about
    // 0.57 degrees. The inner edge needs a larger angle for the same length, so it gets its own
    // trim below.
    const double outerTrim = half / outer * 180 / M_PI;
    // A slice no wider than its gap is not drawn.
    if (2 * outerTrim >= sweepDeg) return {};
    const ChartPoint a = onCircle(cx, cy, outer, startDeg + outerTrim);
    const ChartPoint b = onCircle(cx, cy, outer, startDeg + sweepDeg - outerTrim);
    QString d = QStringLiteral("M ") + pt(a.x, a.y) + arc(outer, sweepDeg - 2 * outerTrim, b, true);
    // When the gap would use up the whole inner arc, the slice ends in a point instead.
    if (inner > 0 && 2 * half / inner * 180 / M_PI < sweepDeg) {
        const double innerTrim = half / inner * 180 / M_PI;
        const ChartPoint c = onCircle(cx, cy, inner, startDeg + sweepDeg - innerTrim);
        const ChartPoint e = onCircle(cx, cy, inner, startDeg + innerTrim);
        d += QStringLiteral(" L ") + pt(c.x, c.y) + arc(inner, sweepDeg - 2 * innerTrim, e, false);
    } else {
        // The apex moves out along the bisector so both sides keep the gap.
        const double s = std::sin(sweepDeg / 2 * M_PI / 180);
        // With half a gap of 1 and a sweep of 60 degrees the apex moves out 1 / 0.5 = 2. Half the
        // outer radius is the limit, and without a gap it stays at the centre.
        const double along = half > 0 && s > 1e-6 ? std::min(half / s, outer / 2) : 0;
        const ChartPoint apex = onCircle(cx, cy, along, startDeg + sweepDeg / 2);
        d += QStringLiteral(" L ") + pt(apex.x, apex.y);
    }
    return d + QStringLiteral(" Z");
}

std::vector<double> gradientStops(int count) {
    // A single colour still gets both ends of the gradient, and count - 1 never divides by zero.
    if (count <= 1) return {0.0, 1.0};
    std::vector<double> out;
    for (int i = 0; i < count; ++i) out.push_back(double(i) / (count - 1));
    return out;
}

QColor shadeAt(const std::vector<QColor>& stops, double f) {
    if (stops.empty()) return QColor(Qt::transparent);
    // The negated test sends NaN to the first colour as well.
    if (stops.size() == 1 || !(f > 0)) return stops.front();
    if (f >= 1) return stops.back();
    const double at = f * double(stops.size() - 1);
    // The limit keeps i + 1 inside the list. With three stops, 0.75 gives at = 1.5, so the result
    // lies halfway between the second and third.
    const size_t i = std::min(size_t(at), stops.size() - 2);
    const double t = at - double(i);
    const QColor a = stops[i].toRgb(), b = stops[i + 1].toRgb();
    const auto mix = [t](float x, float y) { return x + (y - x) * float(t); };
    return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                            mix(a.alphaF(), b.alphaF()));
}

// Tapping the selected item again, or tapping outside with a negative index, clears the selection
// to -1.
int nextSelection(int current, int tapped) { return tapped == current || tapped < 0 ? -1 : tapped; }

int labelStep(int count, int wanted) {
    if (count <= 0 || wanted <= 0) return 1;
    // Division rounded up: 12 labels with 5 wanted gives 16 / 5 = 3, so showing every third leaves
    // 4.
    return std::max(1, (count + wanted - 1) / wanted);
}

QString percentText(double value) {
    // Small negatives end here too, so "-0.0%" never appears.
    if (!std::isfinite(value) || std::abs(value) < 0.05) return QStringLiteral("0.0%");
    return QString::number(value, 'f', 1) + QLatin1Char('%');
}

QString decimalText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0.0");
    // Ten decimals are written and the trailing zeros removed, but one digit stays after the
    // point: 2.5 gives "2.5" and 3 gives "3.0".
    QString text = QString::number(value, 'f', 10);
    while (text.endsWith(QLatin1Char('0'))) text.chop(1);
    if (text.endsWith(QLatin1Char('.'))) text += QLatin1Char('0');
    // A tiny negative such as -1e-12 rounds to zero but keeps its sign until here.
    if (text == QLatin1String("-0.0")) text = QStringLiteral("0.0");
    return text;
}

QVariantMap ChartMath::scale(const QVariantList& values, int tickCount) const {
    const std::vector<double> v = numbers(values);
    const auto [lo, hi] = v.empty() ? std::pair{0.0, 0.0} : std::pair{*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
    return toMap(niceScale(lo, hi, tickCount));
}

QVariantMap ChartMath::stackedScale(const QVariantList& series, int tickCount) const {
    // Positive values stack up from zero, negative ones down from it.
    std::vector<double> ups, downs;
    for (const QVariant& s : series) {
        const std::vector<double> v = numbers(s.toList());
        // Series may differ in length; both sums grow together, so one size check covers them.
        if (ups.size() < v.size()) {
            ups.resize(v.size(), 0.0);
            downs.resize(v.size(), 0.0);
        }
        // Series 3, -1 and 2, -4 add up to 5, 0 above zero and 0, -5 below, so the scale is asked
        // for -5 to 5.
        for (size_t i = 0; i < v.size(); ++i) (v[i] >= 0 ? ups[i] : downs[i]) += v[i];
    }
    const double hi = ups.empty() ? 0.0 : *std::max_element(ups.begin(), ups.end());
    const double lo = downs.empty() ? 0.0 : *std::min_element(downs.begin(), downs.end());
    return toMap(niceScale(lo, hi, tickCount));
}

QVariantList ChartMath::slices(const QVariantList& values) const {
    QVariantList out;
    for (const Slice& s : pieSlices(numbers(values)))
        out.append(QVariantMap{{"start", s.start}, {"sweep", s.sweep}, {"percent", s.percent}, {"midAngle", s.start + s.sweep / 2}});
    return out;
}

double ChartMath::gaugeFraction(double value, double max) const {
    // A maximum that is zero, negative or NaN gives an empty gauge, as does a value that is not
    // finite.
    if (!(max > 0) || !std::isfinite(value)) return 0;
    return std::clamp(value / max, 0.0, 1.0);
}

QString ChartMath::tickLabel(double value) const {
    static const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    const double a = std::abs(value);
    // Larger numbers lose their decimal place: 1500000 reads "1,5 mi", 25000 "25,0 mil" and 250000
    // "250 mil".
    if (a >= 1e6) return pt.toString(value / 1e6, 'f', a >= 1e7 ? 0 : 1) + QStringLiteral(" mi");
    if (a >= 1e4) return pt.toString(value / 1e3, 'f', a >= 1e5 ? 0 : 1) + QStringLiteral(" mil");
    if (std::abs(value - std::round(value)) < 1e-9) return pt.toString(static_cast<qlonglong>(std::llround(value)));
    return pt.toString(value, 'f', 2);
}

namespace detail_chart_math {
QVariantList toList(const std::vector<double>& values) {
    QVariantList out;
    for (double v : values) out.append(v);
    return out;
}
}  // namespace detail_chart_math

double ChartMath::axisTop(const QVariantList& values, const QVariantMap& rule) const {
    TopRule r;
    if (rule.contains(QStringLiteral("factor"))) r.factor = rule.value(QStringLiteral("factor")).toDouble();
    const QVariant empty = rule.value(QStringLiteral("whenEmpty")), zero = rule.value(QStringLiteral("whenZero"));
    // A null entry is left unset, since converting it would turn it into a real 0.
    if (empty.isValid() && !empty.isNull()) r.whenEmpty = empty.toDouble();
    if (zero.isValid() && !zero.isNull()) r.whenZero = zero.toDouble();
    r.wholeNumber = rule.value(QStringLiteral("wholeNumber")).toBool();
    return presenter::axisTop(numbers(values), r);
}

QVariantList ChartMath::wholeTicks(double min, double max, double every, int maxCount) const {
    return detail_chart_math::toList(presenter::wholeTicks(min, max, every, maxCount));
}

QVariantMap ChartMath::axis(const QVariantList& values, double fixedMin, double fixedMax, double every, int maxCount) const {
    const std::vector<double> v = numbers(values);
    double lo = v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
    double hi = v.empty() ? 0.0 : *std::max_element(v.begin(), v.end());
    // A fixed bound that is not finite means unset. Set bounds take part here too, so the step
    // suits the axis they make.
    const AxisScale nice = niceScale(std::isfinite(fixedMin) ? fixedMin : lo, std::isfinite(fixedMax) ? fixedMax : hi);
    // A fixed bound is used exactly as given, without rounding to a step.
    lo = std::isfinite(fixedMin) ? fixedMin : nice.min;
    hi = std::isfinite(fixedMax) ? fixedMax : nice.max;
    if (hi <= lo) hi = lo + 1;  // a flat top still draws an axis
    std::vector<double> ticks;
    if (every > 0) {
        ticks = presenter::wholeTicks(lo, hi, every, maxCount);
    } else {
        for (double t : presenter::wholeTicks(lo, hi, nice.step, maxCount)) ticks.push_back(t);
    }
    return {{"min", lo}, {"max", hi}, {"ticks", detail_chart_math::toList(ticks)}};
}

QVariantList ChartMath::barCentres(int count, double width, double barWidth, const QString& spacing) const {
    return detail_chart_math::toList(presenter::barCentres(count, width, barWidth, spacing));
}

int ChartMath::barAt(double x, const QVariantList& centres, double barWidth) const {
    return presenter::barAt(x, numbers(centres), barWidth);
}

int ChartMath::pointNear(double x, const QVariantList& xs, double within) const {
    // An entry that is no number is read as 0 and keeps its place, so the returned index fits the
    // caller's list.
    return presenter::pointNear(x, numbers(xs), within);
}

QString ChartMath::linePath(const QVariantList& points, bool curved) const {
    return presenter::linePath(detail_chart_math::pointsOf(points), curved);
}

QString ChartMath::areaPath(const QVariantList& points, bool curved, double baselineY) const {
    return presenter::areaPath(detail_chart_math::pointsOf(points), curved, baselineY);
}

QStringList ChartMath::linePieces(const QVariantList& points, bool curved) const {
    QStringList out;
    for (const QString& piece : presenter::linePieces(detail_chart_math::pointsOf(points), curved)) out << piece;
    return out;
}

QStringList ChartMath::areaPieces(const QVariantList& points, bool curved, double baselineY) const {
    QStringList out;
    for (const QString& piece : presenter::areaPieces(detail_chart_math::pointsOf(points), curved, baselineY)) out << piece;
    return out;
}

QColor ChartMath::shadeAt(const QVariantList& stops, double f) const {
    std::vector<QColor> colours;
    // A stop may be a QColor or a colour name in a string, as QVariant converts both.
    for (const QVariant& stop : stops) colours.push_back(stop.value<QColor>());
    return presenter::shadeAt(colours, f);
}

QVariantList ChartMath::gradientStops(int count) const {
    return detail_chart_math::toList(presenter::gradientStops(count));
}

}  // namespace velmar::presenter

#include "moc_chart_math.cpp"
