/*
 * Computes the slices, legends, bars and lines of the people reports from the statistics, and
 * flattens them into variant maps for the page. The functions depend on their arguments alone and
 * share only constant colours and labels, so they can be called in any order. Chart and legend are
 * built by separate calls and agree because both walk the data the same way and take colours from
 * the same place. The growth tooltip likewise recomputes its figures from the raw statistics
 * instead of reading the plotted points, so a change to the share rule in growthChart has to be
 * repeated in growthTooltip.
 */
#include "dashboard/features/people/people_report_charts.h"

#include "core/shared/presenter/components/chart_math.h"

#include <algorithm>
#include <QHash>

#include <array>
#include <cmath>

namespace velmar::people::report_charts {

namespace detail_people_report_charts {
// Used by both the gender pie and its legend, which is what ties a legend row to its slice;
// changing a shade here changes both.
const QString kBlue = QStringLiteral("#2196F3");
const QString kPink = QStringLiteral("#E91E63");
const QString kGrey = QStringLiteral("#9E9E9E");

// The slice of a pie with nothing to share out.
PieSlice emptySlice() { return {100, QStringLiteral("0%"), kGrey, {}, {}}; }

// A total of 0 gives a share of 0 instead of a division by zero; 5 out of 8 gives 62.5.
double shareOf(double part, double total) { return total > 0 ? part / total * 100 : 0; }

// Whole numbers as they are, others with the chart's own decimal text.
QString countText(double value) {
    // The cast picks the integer overload of QString::number; the double one keeps six significant
    // digits by default and would write 1234567 as "1.23457e+06".
    return value == std::trunc(value) ? QString::number(static_cast<qint64>(value)) : presenter::decimalText(value);
}

// The value of a series at a month; a series shorter than the labels counts 0 there.
double valueAt(const MonthlyGrowthData& series, int month) {
    // The bounds are tested before the cast to size_t, which would turn a negative month into a
    // huge index.
    if (month < 0 || month >= static_cast<int>(series.values.size())) return 0;
    return static_cast<double>(series.values[static_cast<size_t>(month)].get<qint64>());
}

// Series that are too short add 0, so with values 6, 10 and a missing point the month's total is
// 16.
double monthTotal(const MonthlyGrowth& growth, int month) {
    double total = 0;
    for (const MonthlyGrowthData& s : growth.data) total += valueAt(s, month);
    return total;
}
}  // namespace detail_people_report_charts

using namespace detail_people_report_charts;

QList<PieSlice> genderSlices(const GendersStatisticsPeopleChurch& g) {
    // The total is the sum of the two counts, so the two shares fill the pie: 5 men and 3 women
    // give 62.5 and 37.5.
    const double total = static_cast<double>(g.maleCount + g.femaleCount);
    // Returning one full grey slice keeps a pie on screen; two shares of 0 would leave nothing to
    // draw.
    if (total <= 0) return {emptySlice()};
    const double male = shareOf(static_cast<double>(g.maleCount), total);
    const double female = shareOf(static_cast<double>(g.femaleCount), total);
    return {{male, presenter::percentText(male), kBlue, QStringLiteral("image://picture/Velmar/Dashboard/People/images/gender_man.svg"), QStringLiteral("#1976D2")},
            {female, presenter::percentText(female), kPink, QStringLiteral("image://picture/Velmar/Dashboard/People/images/gender_woman.svg"), QStringLiteral("#C2185B")}};
}

QList<LegendRow> genderLegend(const GendersStatisticsPeopleChurch& g) {
    // The legend starts with the women while the pie starts with the men, so rows and slices are
    // matched by colour and not by position. The total has no slice and therefore no colour.
    return {{kPink, QStringLiteral("Feminino: ") + QString::number(g.femaleCount)},
            {kBlue, QStringLiteral("Masculino: ") + QString::number(g.maleCount)},
            {QString(), QStringLiteral("Total: ") + QString::number(g.femaleCount + g.maleCount)}};
}

QString agePaletteAt(int position) {
    static const std::array<const char*, 18> palette{
        "#F44336", "#E91E63", "#9C27B0", "#673AB7", "#3F51B5", "#2196F3", "#03A9F4", "#00BCD4", "#009688",
        "#4CAF50", "#8BC34A", "#CDDC39", "#FFEB3B", "#FFC107", "#FF9800", "#FF5722", "#795548", "#607D8B"};
    const int n = static_cast<int>(palette.size());
    // The second modulo keeps the index in range for a negative position too, since % keeps the
    // sign in C++: -1 becomes 17, the last colour, and 18 becomes 0, the first.
    return QString::fromLatin1(palette[static_cast<size_t>(((position % n) + n) % n)]);
}

QList<PieSlice> ageSlices(const AgeGroupsStatisticsPeopleChurch& ages) {
    if (ages.totalCount == 0) return {emptySlice()};
    QList<PieSlice> out;
    int position = 0;
    // The position moves with the iterator even for a group of 0 people, so the n-th group has the
    // n-th colour here and in ageLegend. Skipping groups in one of the two would shift the colours
    // apart.
    for (auto it = ages.groups.begin(); it != ages.groups.end(); ++it, ++position) {
        // A group of 14 in a total of 40 gives 35, whatever the other groups add up to.
        const double share = shareOf(static_cast<double>(it.value().get<qint64>()), static_cast<double>(ages.totalCount));
        out.append({share, presenter::percentText(share), agePaletteAt(position), {}, {}});
    }
    return out;
}

// The groups are listed even when the total is 0 and the pie shows its single grey slice.
QList<LegendRow> ageLegend(const AgeGroupsStatisticsPeopleChurch& ages) {
    QList<LegendRow> out;
    int position = 0;
    for (auto it = ages.groups.begin(); it != ages.groups.end(); ++it, ++position)
        out.append({agePaletteAt(position),
                    QString::fromStdString(it.key()) + QStringLiteral(": ") + QString::number(it.value().get<qint64>())});
    out.append({QString(), QStringLiteral("Total: ") + QString::number(ages.totalCount)});
    return out;
}

// These labels are separate from the filter options, which show the same keys with "(a)", as in
// "Solteiro(a)"; a new status needs an entry in both tables.
QString maritalLabel(const QString& key) {
    static const QHash<QString, QString> labels{{QStringLiteral("single"), QStringLiteral("Solteiro")},
                                                {QStringLiteral("married"), QStringLiteral("Casado")},
                                                {QStringLiteral("divorced"), QStringLiteral("Divorciado")},
                                                {QStringLiteral("widower"), QStringLiteral("Viúvo")},
                                                {QStringLiteral("separated"), QStringLiteral("Separado")}};
    return labels.value(key, key);
}

// The bars stand for counts in both views; showPercent changes only the tooltips, so switching the
// view leaves the heights and the axis alone.
MaritalBars maritalBars(const MaritalStatusPeopleChurch& marital, bool showPercent) {
    MaritalBars bars;
    std::vector<double> counts;
    for (auto it = marital.statuses.begin(); it != marital.statuses.end(); ++it) {
        const double count = static_cast<double>(it.value().get<qint64>());
        // The counts are gathered a second time as a std::vector because that is what axisTop is
        // given below.
        counts.push_back(count);
        bars.labels.append(maritalLabel(QString::fromStdString(it.key())));
        bars.values.append(count);
        // A total below 1 yields 0 instead of dividing by it; 3 out of a total of 12 reads as 25
        // percent.
        bars.tooltips.append(showPercent ? presenter::percentText(marital.totalCount >= 1
                                                                      ? count / static_cast<double>(marital.totalCount) * 100
                                                                      : 0)
                                         : countText(std::round(count)));
    }
    // No status, or none above 0, still gets an axis to stand on.
    bars.top = presenter::axisTop(counts, {.factor = 1.2, .whenEmpty = 1.0, .whenZero = 1.0});
    return bars;
}

// The colour follows the exact label and not the position, so a series keeps it when others are
// missing. Labels outside the four share the grey.
QString seriesColor(const QString& label) {
    if (label == QLatin1String("Visitantes")) return kBlue;
    if (label == QLatin1String("Membros")) return QStringLiteral("#4CAF50");
    if (label == QLatin1String("Outros")) return QStringLiteral("#FF9800");
    if (label == QLatin1String("Frequentadores")) return QStringLiteral("#9C27B0");
    return kGrey;
}

GrowthChart growthChart(const MonthlyGrowth& growth, bool showPercent) {
    GrowthChart chart;
    chart.hasData = !growth.data.isEmpty() && !growth.labels.isEmpty();
    // Returning here leaves top and interval at their default of 1, so the axis values remain
    // usable without data.
    if (!chart.hasData) return chart;
    chart.labels = growth.labels;
    const int months = static_cast<int>(growth.labels.size());
    std::vector<double> points;
    for (const MonthlyGrowthData& s : growth.data) {
        GrowthSeries line{s.label, seriesColor(s.label), {}};
        // The loop runs over the series' own points, so a line shorter than the labels ends early
        // instead of dropping to 0.
        for (int i = 0; i < static_cast<int>(s.values.size()); ++i) {
            const double v = valueAt(s, i);
            const double total = i < months ? monthTotal(growth, i) : 0;
            // With 6 in this series and 16 in the whole month the point is 37.5 in percentage view
            // and 6 otherwise. The test of the total prevents a division by zero.
            const double y = showPercent && total > 0 ? v / total * 100 : v;
            line.values.append(y);
            // Points of the different series go into one list, so the axis is made to fit the
            // highest line.
            points.push_back(y);
        }
        chart.series.append(line);
    }
    // Every point at 0 would give a top (and grid step) of 0.
    chart.top = presenter::axisTop(points, {.factor = 1.2, .whenEmpty = 1.0, .whenZero = 1.0, .wholeNumber = true});
    // Depends on the top computed just above: a largest point of 12 gives 14.4, rounded up to a
    // top of 15, and so a grid step of 3.
    chart.interval = presenter::gridInterval(chart.top, 5);
    return chart;
}

QString growthTooltip(const MonthlyGrowth& growth, int month, bool showPercent) {
    if (month < 0) return {};
    QStringList lines;
    // The empty string becomes the blank line under the month once the lines are joined. A month
    // past the labels loses this heading but still lists its series.
    if (month < growth.labels.size()) lines << growth.labels[month] << QString();
    const double total = monthTotal(growth, month);
    for (const MonthlyGrowthData& s : growth.data) {
        const double v = valueAt(s, month);
        // Follows the rule of growthChart: with 6 out of 16, "Membros: 37.5%" in percentage view
        // and "Membros: 6" otherwise.
        lines << s.label + QStringLiteral(": ") + (showPercent && total > 0 ? presenter::percentText(v / total * 100) : countText(v));
    }
    return lines.join(QLatin1Char('\n'));
}

QString growthAxisLabel(double value, bool showPercent) {
    // The cast cuts towards zero and does not round, so grid lines at 2.4 and 4.8 are labelled "2"
    // and "4".
    return QString::number(static_cast<qint64>(value)) + (showPercent ? QStringLiteral("%") : QString());
}

QVariantList toVariant(const QList<PieSlice>& slices) {
    QVariantList out;
    for (const PieSlice& s : slices) {
        QVariantMap m{{QStringLiteral("value"), s.value}, {QStringLiteral("title"), s.title}, {QStringLiteral("color"), s.color}};
        // The badge key is left out when there is no icon, so its presence tells the page whether
        // to draw one; only the gender slices set it.
        if (!s.badgeIcon.isEmpty())
            m.insert(QStringLiteral("badge"), QVariantMap{{QStringLiteral("icon"), s.badgeIcon}, {QStringLiteral("color"), s.badgeColor}});
        out.append(m);
    }
    return out;
}

QVariantList toVariant(const QList<LegendRow>& rows) {
    QVariantList out;
    for (const LegendRow& r : rows) out.append(QVariantMap{{QStringLiteral("color"), r.color}, {QStringLiteral("text"), r.text}});
    return out;
}

QVariantMap toVariant(const MaritalBars& bars) {
    QVariantList values;
    // The numbers are wrapped one by one, as a QVariantList holds variants and does not take a
    // QList<double> as it is.
    for (double v : bars.values) values.append(v);
    return {{QStringLiteral("labels"), bars.labels},
            {QStringLiteral("values"), values},
            {QStringLiteral("tooltips"), bars.tooltips},
            {QStringLiteral("top"), bars.top}};
}

// The same keys are written with or without data; when hasData is false the lists are empty and
// top and interval are 1.
QVariantMap toVariant(const GrowthChart& chart) {
    QVariantList series;
    for (const GrowthSeries& s : chart.series) {
        QVariantList values;
        for (double v : s.values) values.append(v);
        series.append(QVariantMap{{QStringLiteral("name"), s.label}, {QStringLiteral("color"), s.color}, {QStringLiteral("values"), values}});
    }
    return {{QStringLiteral("hasData"), chart.hasData},
            {QStringLiteral("labels"), chart.labels},
            {QStringLiteral("series"), series},
            {QStringLiteral("top"), chart.top},
            {QStringLiteral("interval"), chart.interval}};
}

}  // namespace velmar::people::report_charts
