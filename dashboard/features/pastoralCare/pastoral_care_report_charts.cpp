/*
 * Turns an optional pastoral-care report into chart models (pie slices, legend rows, bar and line
 * series) and those models into the lists and maps QML reads. No builder keeps state, so a result
 * depends on the report alone. Labels, counts and colours travel as separate lists joined by
 * index, which makes their order the rule that holds the charts together. A missing report, or a
 * missing optional part of it, gives an empty model instead of an error.
 */
#include "dashboard/features/pastoralCare/pastoral_care_report_charts.h"

#include "core/features/pastoralCare/domain/entities/pastoral_care_reason.h"
#include "core/shared/utils/qz_format.h"
#include "dashboard/ui/shell/report_period.h"

#include <algorithm>
#include <cmath>

namespace velmar::dashboard::care_charts {

namespace {
using Report = std::optional<ReportPastoralCareEntity>;

const QString kCareGrey = QStringLiteral("#9E9E9E");  // Material grey

// This colour and the next are read with at(), so the palette must hold at least six entries.
const QString& careBlue() { return materialPalette().at(5); }
const QString& carePink() { return materialPalette().at(1); }
// The eleven reasons take the palette's first colours by position.
QStringList reasonColors() { return materialPalette().mid(0, 11); }

// The order must follow pastoralCareReasonValues(), which supplies the labels: a count moved here
// would be drawn under another reason's name and colour.
QList<qint64> reasonCounts(const AttendancesByReasonEntity& r) {
    return {r.family, r.work, r.marriage, r.spiritual, r.finances, r.health,
            r.ministerial, r.grief, r.counseling, r.addictionRecovery, r.others};
}

// Each share is count / total * 100, so 3 of 8 gives 37.5 and the title "37.5%". The total is the
// caller's figure, not the sum of the counts, so the shares add up to 100 only when the two agree.
// A list shorter than the labels does no harm: value() gives 0 or an empty colour.
QList<Slice> slicesOf(const QStringList& labels, const QList<qint64>& counts, const QStringList& colors, qint64 total) {
    QList<Slice> out;
    // Dividing by a total of 0 would give NaN or infinity, so the pie stays without slices.
    if (total == 0) return out;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const double share = double(counts.value(i)) / double(total) * 100.0;
        out.append({labels[i], share, QString::number(share, 'f', 1) + u'%', colors.value(i)});
    }
    return out;
}

QList<LegendRow> legendOf(const QStringList& labels, const QList<qint64>& counts, const QStringList& colors,
                          qint64 total) {
    QList<LegendRow> out;
    for (qsizetype i = 0; i < labels.size(); ++i)
        out.append({labels[i] + QStringLiteral(": ") + QString::number(counts.value(i)), colors.value(i)});
    // The closing row has no colour and is written even for a total of 0, when slicesOf() returns
    // nothing.
    out.append({QStringLiteral("Total: ") + QString::number(total), QString()});
    return out;
}

// For an empty list max_element returns the end iterator, which must not be dereferenced, hence
// the 0.
double largest(const QList<double>& values) {
    return values.isEmpty() ? 0.0 : *std::max_element(values.cbegin(), values.cend());
}

// 1.2 times the largest value over five grid steps; 1 when there is nothing above 0.
double gridInterval(double top) {
    const double interval = top / 5.0;
    return interval > 0 ? interval : 1.0;
}

// A largest count of 10 gives a top of 12, leaving room above the tallest bar, and an interval of
// 12 / 5 = 2.4. Without a map the series keeps its default scale of 1.
Series countBars(const std::optional<record::CountMap>& map) {
    Series s;
    if (!map) return s;
    for (const auto& [key, count] : map->entries) {
        s.labels << key;
        s.values << double(count);
    }
    // A chart of zeros keeps a scale of 1 rather than collapsing to 0.
    s.top = std::max(1.0, 1.2 * largest(s.values));
    s.interval = largest(s.values) > 0 ? gridInterval(1.2 * largest(s.values)) : 1.0;
    return s;
}

QStringList reasonLegendLabels() {
    QStringList out;
    for (PastoralCareReason r : pastoralCareReasonValues()) out << shortLabel(r);
    return out;
}

// Same order as the male, female, notInformed counts and the blue, pink, grey colours in the
// gender builders.
const QStringList kGenderLabels{QStringLiteral("Masculino"), QStringLiteral("Feminino"), QStringLiteral("Não informado")};
// Matched by position with ageCounts(), so a band added or moved here must change there too.
const QStringList kAgeLabels{"0-11", "12-17", "18-24", "25-34", "35-44", "45-54", "55-64", "65+", "Não informado"};

QList<qint64> ageCounts(const AttendancesByAgeGroupEntity& a) {
    return {a.age0_11, a.age12_17, a.age18_24, a.age25_34, a.age35_44, a.age45_54, a.age55_64, a.age65Plus, a.notInformed};
}
}  // namespace

QList<Slice> reasonSlices(const Report& report) {
    if (!report) return {};
    return slicesOf(reasonLegendLabels(), reasonCounts(report->attendancesByReason), reasonColors(), report->totalAttendances);
}

QList<LegendRow> reasonLegend(const Report& report) {
    if (!report) return {};
    return legendOf(reasonLegendLabels(), reasonCounts(report->attendancesByReason), reasonColors(), report->totalAttendances);
}

QList<Slice> genderSlices(const Report& report) {
    if (!report || !report->attendancesByGender) return {};
    const auto& g = *report->attendancesByGender;
    return slicesOf(kGenderLabels, {g.male, g.female, g.notInformed}, {careBlue(), carePink(), kCareGrey}, g.total);
}

QList<LegendRow> genderLegend(const Report& report) {
    if (!report || !report->attendancesByGender) return {};
    const auto& g = *report->attendancesByGender;
    return legendOf(kGenderLabels, {g.male, g.female, g.notInformed}, {careBlue(), carePink(), kCareGrey}, g.total);
}

Series monthlyBars(const Report& report) {
    return report ? countBars(report->attendancesByMonth) : Series{};
}

Series weekdayBars(const Report& report) {
    return report ? countBars(report->attendancesByDayOfWeek) : Series{};
}

// A largest count of 5 gives a top of 6 and an interval of 1.2. With all counts at 0 the nine
// labels remain, on a scale of 1.
Series ageGroupBars(const Report& report) {
    Series s;
    if (!report || !report->attendancesByAgeGroup) return s;
    s.labels = kAgeLabels;
    for (qint64 c : ageCounts(*report->attendancesByAgeGroup)) s.values << double(c);
    const double max = largest(s.values);
    s.top = max > 0 ? 1.2 * max : 1.0;
    s.interval = s.top > 1 ? s.top / 5.0 : 1.0;
    return s;
}

bool hasAgeGroupData(const Report& report) {
    if (!report || !report->attendancesByAgeGroup) return false;
    const auto counts = ageCounts(*report->attendancesByAgeGroup);
    return std::any_of(counts.cbegin(), counts.cend(), [](qint64 c) { return c > 0; });
}

// Unlike the bars, the line's top is the largest value itself, while the interval still comes from
// 1.2 times it: a peak of 10 gives a top of 10 and an interval of 2.4.
Series trendLine(const Report& report) {
    Series s;
    if (!report || !report->trendAnalysis) return s;
    for (const TrendAnalysisEntity& e : *report->trendAnalysis) {
        s.labels << e.month;
        s.values << double(e.count);
    }
    const double max = largest(s.values);
    s.top = std::max(1.0, max);
    s.interval = max > 0 ? gridInterval(1.2 * max) : 1.0;
    return s;
}

bool hasTrendData(const Report& report) {
    if (!report || !report->trendAnalysis) return false;
    return std::any_of(report->trendAnalysis->cbegin(), report->trendAnalysis->cend(),
                       [](const TrendAnalysisEntity& e) { return e.count > 0; });
}

QString careCount(qint64 count) {
    return QzFormat::count(count, QStringLiteral("atendimento"), QStringLiteral("atendimentos"));
}

// One highlighted index serves charts of different lengths, so an index of -1 or past the end is
// normal input here.
QString tooltip(const Series& series, int index) {
    if (index < 0 || index >= series.labels.size()) return QStringLiteral("\n");
    return series.labels.at(index) + u'\n' + careCount(qint64(std::trunc(series.values.value(index))));
}

QVariantList toVariant(const QList<Slice>& slices) {
    QVariantList out;
    for (const Slice& s : slices)
        out.append(QVariantMap{{QStringLiteral("label"), s.label},
                               {QStringLiteral("value"), s.share},
                               {QStringLiteral("title"), s.title},
                               {QStringLiteral("color"), s.color}});
    return out;
}

QVariantList toVariant(const QList<LegendRow>& rows) {
    QVariantList out;
    for (const LegendRow& r : rows)
        out.append(QVariantMap{{QStringLiteral("text"), r.text}, {QStringLiteral("color"), r.color}});
    return out;
}

QVariantMap toVariant(const Series& series) {
    QVariantList values;
    for (double v : series.values) values << v;
    return {{QStringLiteral("labels"), series.labels},
            {QStringLiteral("values"), values},
            {QStringLiteral("top"), series.top},
            {QStringLiteral("interval"), series.interval}};
}

}  // namespace velmar::dashboard::care_charts
