#pragma once

#include "core/features/pastoralCare/domain/entities/report_pastoral_care_entity.h"

#include <QStringList>
#include <QVariantList>

#include <optional>

namespace velmar::dashboard::care_charts {

// A slice of a pie: its share in % ("37.5%" as its title), its colour; a share of 0 draws nothing.
struct Slice {
    QString label;
    double share = 0;
    QString title;
    QString color;
    bool operator==(const Slice&) const = default;
};

// A legend row ("Família: 3") and its colour.
struct LegendRow {
    QString text;
    QString color;
    bool operator==(const LegendRow&) const = default;
};

// A bar or line chart: labels and values by position, the top of the scale and the grid interval.
struct Series {
    QStringList labels;
    QList<double> values;
    double top = 1;
    double interval = 1;
    bool operator==(const Series&) const = default;
};

// The eleven reasons in pie order, with their legend labels ("Recuperação") and colours.
QList<Slice> reasonSlices(const std::optional<ReportPastoralCareEntity>& report);
QList<LegendRow> reasonLegend(const std::optional<ReportPastoralCareEntity>& report);
// "Masculino", "Feminino", "Não informado".
QList<Slice> genderSlices(const std::optional<ReportPastoralCareEntity>& report);
QList<LegendRow> genderLegend(const std::optional<ReportPastoralCareEntity>& report);

Series monthlyBars(const std::optional<ReportPastoralCareEntity>& report);
Series weekdayBars(const std::optional<ReportPastoralCareEntity>& report);
Series ageGroupBars(const std::optional<ReportPastoralCareEntity>& report);
bool hasAgeGroupData(const std::optional<ReportPastoralCareEntity>& report);
// The trend's top is the chart's own choice; only labels, values and interval are fixed.
Series trendLine(const std::optional<ReportPastoralCareEntity>& report);
bool hasTrendData(const std::optional<ReportPastoralCareEntity>& report);

// "1 atendimento", "0 atendimentos", "6 atendimentos".
QString careCount(qint64 count);
// "<label>\n<value cut to a whole number> atendimento(s)"; both lines empty for a position
// without a label.
QString tooltip(const Series& series, int index);

// The chart models as QML reads them.
QVariantList toVariant(const QList<Slice>& slices);
QVariantList toVariant(const QList<LegendRow>& rows);
QVariantMap toVariant(const Series& series);

}  // namespace velmar::dashboard::care_charts
