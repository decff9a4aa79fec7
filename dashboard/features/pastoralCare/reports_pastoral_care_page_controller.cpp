/*
 * Serves the report page from one stored value, m_report, which stays empty until a fetched report
 * is applied. fetch() asks the service for the current church and period and hands back a closure
 * that stores the reply. The getters then derive cards, indicators, section keys and chart maps
 * from m_report through care_charts, and return empty results while there is no report. Nothing
 * derived is cached, so a getter, a tooltip and a label read after the same fetch agree with each
 * other.
 */
#include "dashboard/features/pastoralCare/reports_pastoral_care_page_controller.h"

#include "dashboard/features/pastoralCare/pastoral_care_report_charts.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/pastoral_care_api.h"
#include "core/features/pastoralCare/domain/entities/pastoral_care_reason.h"

#include <cmath>

namespace velmar::dashboard {

namespace {
// The labels are UTF-8 literals with accents, such as "Mês Mais Movimentado", so they need
// fromUtf8 rather than fromLatin1.
QVariantMap careDetail(const char* label, const QString& value, const QString& caption) {
    return {{QStringLiteral("label"), QString::fromUtf8(label)},
            {QStringLiteral("value"), value},
            {QStringLiteral("caption"), caption}};
}

}  // namespace

ReportsPastoralCarePageController::ReportsPastoralCarePageController(QObject* parent) : ChurchReportPage(QStringLiteral("ReportsPastoralCarePage"), parent) {}

// Anything below -1 becomes -1 before the comparison, so -5 after -1 emits nothing. There is no
// upper limit, because the charts differ in length; tooltip() copes with an index past the end.
void ReportsPastoralCarePageController::setTouchedIndex(int index) {
    if (index < -1) index = -1;
    if (m_touched == index) return;
    m_touched = index;
    emit touchedIndexChanged();
}

// The total needs only a report and the other cards need growthStats, so the list holds 0, 1 or 4
// cards. The average is rounded to one decimal: 2.36 shows as "2.4".
QVariantList ReportsPastoralCarePageController::metrics() const {
    if (!m_report) return {};
    QVariantList out{countCard("Total de Atendimentos", QString::number(m_report->totalAttendances),
                                "EvaIcons.peopleOutline", "primary")};
    if (const auto& g = m_report->growthStats) {
        out << countCard("Média por Dia", QString::number(g->averageAttendancesPerDay, 'f', 1),
                          "EvaIcons.trendingUpOutline", "secondary")
            << countCard("Atendentes Únicos", QString::number(g->uniqueAttendants), "EvaIcons.personOutline", "tertiary")
            << countCard("Participantes Únicos", QString::number(g->uniqueParticipants), "EvaIcons.peopleOutline", "error");
    }
    return out;
}

// A missing reason, day or month shows "N/A", while its caption is still built from the count
// beside it.
QVariantList ReportsPastoralCarePageController::details() const {
    if (!m_report || !m_report->growthStats) return {};
    const GrowthStatsEntity& g = *m_report->growthStats;
    const QString na = QStringLiteral("N/A");
    using care_charts::careCount;
    // The indicator names the reason in full ("Recuperação de Dependência").
    return {careDetail("Motivo Mais Comum", g.mostCommonReason ? pastoralCareReasonLabel(*g.mostCommonReason) : na,
                       careCount(g.mostCommonReasonCount)),
            careDetail("Dia Mais Movimentado", g.busiestDayOfWeek.value_or(na), careCount(g.busiestDayCount)),
            careDetail("Mês Mais Movimentado", g.busiestMonth.value_or(na), careCount(g.busiestMonthCount)),
            careDetail("Total de Dias", QString::number(g.totalDays), QStringLiteral("Período analisado"))};
}

// Keys are appended in screen order, so moving a line moves a section. The pie of reasons and the
// monthly bars appear together, decided by the month map alone. Exactly one of "trend" and
// "trendEmpty" is added, and at most one of "ageEmpty" and "age", which sit on either side of
// "gender".
QStringList ReportsPastoralCarePageController::sections() const {
    QStringList out;
    if (!m_report) return out;
    if (!m_report->attendancesByMonth.isEmpty()) out << QStringLiteral("reasons") << QStringLiteral("monthly");
    if (m_report->attendancesByDayOfWeek && !m_report->attendancesByDayOfWeek->isEmpty()) out << QStringLiteral("weekday");
    out << (care_charts::hasTrendData(m_report) ? QStringLiteral("trend") : QStringLiteral("trendEmpty"));
    const bool ages = care_charts::hasAgeGroupData(m_report);
    if (m_report->attendancesByAgeGroup && !ages) out << QStringLiteral("ageEmpty");
    if (m_report->attendancesByGender) out << QStringLiteral("gender");
    if (ages) out << QStringLiteral("age");
    return out;
}

QVariantList ReportsPastoralCarePageController::reasonSlices() const {
    return care_charts::toVariant(care_charts::reasonSlices(m_report));
}
QVariantList ReportsPastoralCarePageController::reasonLegend() const {
    return care_charts::toVariant(care_charts::reasonLegend(m_report));
}
QVariantList ReportsPastoralCarePageController::genderSlices() const {
    return care_charts::toVariant(care_charts::genderSlices(m_report));
}
QVariantList ReportsPastoralCarePageController::genderLegend() const {
    return care_charts::toVariant(care_charts::genderLegend(m_report));
}
QVariantMap ReportsPastoralCarePageController::monthly() const { return care_charts::toVariant(care_charts::monthlyBars(m_report)); }
QVariantMap ReportsPastoralCarePageController::weekday() const { return care_charts::toVariant(care_charts::weekdayBars(m_report)); }
QVariantMap ReportsPastoralCarePageController::ageGroups() const { return care_charts::toVariant(care_charts::ageGroupBars(m_report)); }
QVariantMap ReportsPastoralCarePageController::trend() const { return care_charts::toVariant(care_charts::trendLine(m_report)); }

// A name other than the three tested falls through to the trend chart, as in labelsOf(), so a new
// chart needs a branch in both.
QString ReportsPastoralCarePageController::tooltipAt(const QString& chart, int index) const {
    if (chart == QLatin1String("monthly")) return care_charts::tooltip(care_charts::monthlyBars(m_report), index);
    if (chart == QLatin1String("weekday")) return care_charts::tooltip(care_charts::weekdayBars(m_report), index);
    if (chart == QLatin1String("age")) return care_charts::tooltip(care_charts::ageGroupBars(m_report), index);
    return care_charts::tooltip(care_charts::trendLine(m_report), index);
}

QStringList ReportsPastoralCarePageController::labelsOf(const QString& chart) const {
    if (chart == QLatin1String("monthly")) return care_charts::monthlyBars(m_report).labels;
    if (chart == QLatin1String("weekday")) return care_charts::weekdayBars(m_report).labels;
    if (chart == QLatin1String("age")) return care_charts::ageGroupBars(m_report).labels;
    return care_charts::trendLine(m_report).labels;
}

QString ReportsPastoralCarePageController::labelAt(const QString& chart, double x) const {
    const QStringList labels = labelsOf(chart);
    // The sign is tested before the cut, as a cast alone would turn -0.3 into index 0. With three
    // labels 2.7 gives index 2, and 3.0 gives "".
    if (x < 0 || std::floor(x) >= labels.size()) return {};
    return labels.at(qsizetype(std::floor(x)));
}

QCoro::Task<ChurchReportPage::Apply> ReportsPastoralCarePageController::fetch(QDateTime start, QDateTime end) {
    // Both ends of the period are sent as dates, so their time of day is dropped.
    ReportPastoralCareEntity report = co_await Api::pastoralCare().report(
        ChurchSMStore::instance()->currentId(), start.toString(QStringLiteral("yyyy-MM-dd")), end.toString(QStringLiteral("yyyy-MM-dd")));
    // Fetching leaves the page untouched: m_report changes when the caller runs this closure. It
    // holds a raw this, so it must not run after the page is gone.
    co_return [this, report = std::move(report)] { m_report = report; };
}

}  // namespace velmar::dashboard

#include "moc_reports_pastoral_care_page_controller.cpp"
