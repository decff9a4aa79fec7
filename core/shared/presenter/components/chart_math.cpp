#include "chart_math.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace velmar::presenter {

std::vector<double> AxisScale::ticks() const {
    std::vector<double> out;
    if (step <= 0) return out;
    for (double v = min; v <= max + step / 2; v += step) out.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    return out;
}

namespace {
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

AxisScale niceScale(double lo, double hi, int tickCount) {
    if (!std::isfinite(lo)) lo = 0;
    if (!std::isfinite(hi)) hi = 0;
    if (lo > hi) std::swap(lo, hi);
    lo = std::min(lo, 0.0);  // bars grow from zero
    hi = std::max(hi, 0.0);
    if (hi - lo < 1e-12) hi = lo + 1;  // all zero: an axis from 0 to 1
    tickCount = std::max(tickCount, 2);
    const double range = niceNumber(hi - lo, false);
    const double step = niceNumber(range / (tickCount - 1), true);
    return AxisScale{std::floor(lo / step) * step, std::ceil(hi / step) * step, step};
}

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

QVariantMap ChartMath::scale(const QVariantList& values, int tickCount) const {
    const std::vector<double> v = numbers(values);
    const auto [lo, hi] = v.empty() ? std::pair{0.0, 0.0} : std::pair{*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
    return toMap(niceScale(lo, hi, tickCount));
}

QVariantMap ChartMath::stackedScale(const QVariantList& series, int tickCount) const {
    std::vector<double> sums;
    for (const QVariant& s : series) {
        const std::vector<double> v = numbers(s.toList());
        if (sums.size() < v.size()) sums.resize(v.size(), 0.0);
        for (size_t i = 0; i < v.size(); ++i) sums[i] += std::max(v[i], 0.0);
    }
    const double hi = sums.empty() ? 0.0 : *std::max_element(sums.begin(), sums.end());
    return toMap(niceScale(0, hi, tickCount));
}

QVariantList ChartMath::slices(const QVariantList& values) const {
    QVariantList out;
    for (const Slice& s : pieSlices(numbers(values)))
        out.append(QVariantMap{{"start", s.start}, {"sweep", s.sweep}, {"percent", s.percent}, {"midAngle", s.start + s.sweep / 2}});
    return out;
}

double ChartMath::gaugeFraction(double value, double max) const {
    if (!(max > 0) || !std::isfinite(value)) return 0;
    return std::clamp(value / max, 0.0, 1.0);
}

QString ChartMath::tickLabel(double value) const {
    static const QLocale pt(QLocale::Portuguese, QLocale::Brazil);
    const double a = std::abs(value);
    if (a >= 1e6) return pt.toString(value / 1e6, 'f', a >= 1e7 ? 0 : 1) + QStringLiteral(" mi");
    if (a >= 1e4) return pt.toString(value / 1e3, 'f', a >= 1e5 ? 0 : 1) + QStringLiteral(" mil");
    if (std::abs(value - std::round(value)) < 1e-9) return pt.toString(static_cast<qlonglong>(std::llround(value)));
    return pt.toString(value, 'f', 2);
}

}  // namespace velmar::presenter
