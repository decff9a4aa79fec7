/*
 * Turns a prayer report for a period into the cards, chart lines, axis labels and tooltips that
 * QML shows. fetch() requests the report and hands back a closure that stores it in m_report, the
 * one optional the getters read. Until a report is stored, they return empty results. The chart
 * getters walk the same timeline in the same order, so one index addresses a month, its three
 * values and its tooltip.
 */
#include "dashboard/features/prayer/reports_prayer_page_controller.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/prayer_api.h"

#include <cmath>

namespace velmar::dashboard {

namespace {
// The standard palette's primary shades.
const QString kPrayerBlue = QStringLiteral("#2196F3");
const QString kPrayerGreen = QStringLiteral("#4CAF50");
const QString kPrayerOrange = QStringLiteral("#FF9800");
}  // namespace

ReportsPrayerPageController::ReportsPrayerPageController(QObject* parent) : ChurchReportPage(QStringLiteral("ReportsPrayerPage"), parent) {}

QVariantList ReportsPrayerPageController::cards() const {
    if (!m_report) return {};
    const ReportPrayerSummaryEntity& s = m_report->summary;
    return {countCard("Total de Orações", QString::number(s.totalPrayers), "EvaIcons.bookOpenOutline", "plain"),
            countCard("Orações concluídas", QString::number(s.totalPrayed), "EvaIcons.checkmarkCircleOutline", "green"),
            countCard("Orações em aberto", QString::number(s.totalNotPrayed), "EvaIcons.clockOutline", "orange"),
            countCard("Pessoas", QString::number(s.uniqueUsers), "EvaIcons.peopleOutline", "plain")};
}

QStringList ReportsPrayerPageController::months() const {
    QStringList out;
    if (m_report)
        for (const auto& entry : m_report->timeline) out << entry.month;
    return out;
}

QVariantList ReportsPrayerPageController::series() const {
    if (!m_report) return {};
    // The three lists grow together, one value per entry, so position i means the same month in
    // each of them and in months().
    QVariantList total, prayed, open;
    for (const auto& entry : m_report->timeline) {
        total << double(entry.total);
        prayed << double(entry.prayed);
        open << double(entry.notPrayed);
    }
    const auto line = [](const char* name, const QVariantList& values, const QString& color) {
        return QVariantMap{{QStringLiteral("name"), QString::fromUtf8(name)},
                           {QStringLiteral("values"), values},
                           {QStringLiteral("color"), color}};
    };
    return {line("Total", total, kPrayerBlue), line("Oradas", prayed, kPrayerGreen),
            line("Não Oradas", open, kPrayerOrange)};
}

QString ReportsPrayerPageController::tooltipAt(int index) const {
    if (!m_report || index < 0 || index >= m_report->timeline.size()) return {};
    const auto& entry = m_report->timeline.at(index);
    QStringList lines;
    // The 'f' format with one decimal turns counts of 12, 9 and 3 into "12.0", "9.0" and "3.0".
    for (qint64 v : {entry.total, entry.prayed, entry.notPrayed}) lines << QString::number(double(v), 'f', 1);
    return lines.join(u'\n');
}

QString ReportsPrayerPageController::monthLabel(double x) const {
    if (!m_report || x < 0) return {};
    // Positions between two entries take the earlier one: 1.7 gives entry 1. The check above keeps
    // -0.3 from becoming index -1.
    const auto i = qsizetype(std::floor(x));
    return i < m_report->timeline.size() ? m_report->timeline.at(i).month : QString();
}

QCoro::Task<ChurchReportPage::Apply> ReportsPrayerPageController::fetch(QDateTime start, QDateTime end) {
    ReportPrayerEntity report = co_await Api::prayer().getReport(
        start.toString(QStringLiteral("yyyy-MM-dd")), end.toString(QStringLiteral("yyyy-MM-dd")), ChurchSMStore::instance()->currentId());
    // The request itself leaves m_report untouched; the new report replaces it only when this
    // closure is invoked.
    co_return [this, report = std::move(report)] { m_report = report; };
}

}  // namespace velmar::dashboard

#include "moc_reports_prayer_page_controller.cpp"
