#pragma once

#include "core/features/people/domain/entities/statistics_people_church.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace velmar::people::report_charts {

// The four charts of the people reports page, computed from the statistics. Shares are written
// "62.5%" (one decimal, a point); colours are the Material primary shades as "#rrggbb".

// A pie slice: the value is its share in %, the title what the slice shows.
struct PieSlice {
    double value = 0;
    QString title;
    QString color;
    QString badgeIcon;  // empty for none
    QString badgeColor;
    bool operator==(const PieSlice&) const = default;
};

// A legend row: the square's colour ("" for the scheme's neutral colour) and its text.
struct LegendRow {
    QString color;
    QString text;
    bool operator==(const LegendRow&) const = default;
};

// Male then female, shares of their sum. With no one counted, one grey "0%" slice.
QList<PieSlice> genderSlices(const GendersStatisticsPeopleChurch& genders);
// "Feminino: ", "Masculino: ", "Total: " (the sum of the two, not the service's total).
QList<LegendRow> genderLegend(const GendersStatisticsPeopleChurch& genders);

// One slice per group in the service's order, shares of `totalCount` (so they need not add up
// to 100); a total of 0 gives one grey "0%" slice.
QList<PieSlice> ageSlices(const AgeGroupsStatisticsPeopleChurch& ages);
// One row per group ("18-29: 14") in palette colours, then "Total: " with `totalCount`.
QList<LegendRow> ageLegend(const AgeGroupsStatisticsPeopleChurch& ages);
// The age palette colour at a position (18 colours, then again from the first).
QString agePaletteAt(int position);

// The marital-status bars: one per status in the service's order.
struct MaritalBars {
    QStringList labels;  // "Solteiro", ...; an unknown key as it came
    QList<double> values;
    QStringList tooltips;  // share of `totalCount` or the whole count
    double top = 1;        // the largest count plus 20 %; at least 1
    bool operator==(const MaritalBars&) const = default;
};
MaritalBars maritalBars(const MaritalStatusPeopleChurch& marital, bool showPercent);
QString maritalLabel(const QString& key);

// The growth lines: each series' points as plotted (shares of the month's total in percentage
// view, counts otherwise or when the month adds up to 0).
struct GrowthSeries {
    QString label;
    QString color;
    QList<double> values;
    bool operator==(const GrowthSeries&) const = default;
};
struct GrowthChart {
    bool hasData = false;  // series and month labels; otherwise "Sem dados disponíveis"
    QStringList labels;
    QList<GrowthSeries> series;
    double top = 1;       // the smallest whole number not below 1.2 x the largest point; at least 1
    double interval = 1;  // a fifth of the top
    bool operator==(const GrowthChart&) const = default;
};
GrowthChart growthChart(const MonthlyGrowth& growth, bool showPercent);
QString seriesColor(const QString& label);
// The shared tooltip at month m: the month label and an empty line (when m is a label's
// position), then "<series>: <value or share>" per series; "" for no month.
QString growthTooltip(const MonthlyGrowth& growth, int month, bool showPercent);
// The left axis label: the value cut to a whole number, with "%" in percentage view.
QString growthAxisLabel(double value, bool showPercent);

QVariantList toVariant(const QList<PieSlice>& slices);
QVariantList toVariant(const QList<LegendRow>& rows);
QVariantMap toVariant(const MaritalBars& bars);
QVariantMap toVariant(const GrowthChart& chart);

}  // namespace velmar::people::report_charts
