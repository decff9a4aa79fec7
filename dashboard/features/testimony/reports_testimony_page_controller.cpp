/*
 * Loads the testimony statistics of one church for a period and derives from them the values that
 * the cards, the category pie and the monthly line bind to. fetch returns a function that stores
 * the report in m_report, and the getters compute their values from that member on each call, with
 * empty or zero results while there is none. The monthly getters share totals(), whose entries
 * stand in the order of months(), so one index serves the values and the labels.
 */
#include "dashboard/features/testimony/reports_testimony_page_controller.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/testimony_api.h"
#include "core/features/testimony/domain/entities/testimony_category.h"
#include "core/shared/utils/qz_format.h"
#include "dashboard/ui/shell/report_period.h"

#include <cmath>

namespace velmar::dashboard {

namespace {
// Wall-clock time with milliseconds and no zone offset, such as "2025-03-01T00:00:00.000".
const QString kTestimonyIso = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
}  // namespace

// For 15 March 2025 the month is 2025-03-01, so the period runs from 2024-09-01 to 2025-03-31.
// Going one month on and one day back finds the last day whatever the month's length.
std::pair<QDateTime, QDateTime> defaultTestimonyPeriod(const QDateTime& now) {
    const QDate month(now.date().year(), now.date().month(), 1);
    return {month.addMonths(-6).startOfDay(), month.addMonths(1).addDays(-1).startOfDay()};
}

ReportsTestimonyPageController::ReportsTestimonyPageController(QObject* parent) : ChurchReportPage(QStringLiteral("ReportsTestimonyPage"), parent) {}

QVariantList ReportsTestimonyPageController::cards() const {
    if (!m_report) return {};
    return {countCard("Total", QString::number(m_report->total), "EvaIcons.bookOpenOutline", "plain"),
            countCard("Validados", QString::number(m_report->validated), "EvaIcons.checkmarkCircle2Outline", "green"),
            countCard("Não Validados", QString::number(m_report->notValidated), "EvaIcons.clockOutline", "amber")};
}

// Needs two passes, since a share depends on the sum of all counts. Counts of 1 and 2 give shares
// titled "33.3%" and "66.7%"; a sum of 0 gives 0.0 instead of a division by zero. Colours are
// taken in order and start again when there are more categories than palette entries.
QVariantList ReportsTestimonyPageController::categories() const {
    if (!m_report) return {};
    qint64 sum = 0;
    for (const auto& [key, count] : m_report->byCategory.entries) sum += count;
    QVariantList out;
    qsizetype i = 0;
    for (const auto& [key, count] : m_report->byCategory.entries) {
        const double share = sum > 0 ? double(count) / double(sum) * 100.0 : 0.0;
        out.append(QVariantMap{{QStringLiteral("key"), key},
                               {QStringLiteral("label"), testimonyCategoryLabel(key)},
                               {QStringLiteral("count"), QString::number(count)},
                               {QStringLiteral("share"), share},
                               {QStringLiteral("title"), QString::number(share, 'f', 1) + u'%'},
                               {QStringLiteral("color"), materialPalette().at(i++ % materialPalette().size())}});
    }
    return out;
}

bool ReportsTestimonyPageController::pieEmpty() const {
    if (!m_report) return true;
    for (const auto& [key, count] : m_report->byCategory.entries)
        if (count != 0) return false;
    return true;
}

// A month without data still adds its 0, which keeps the positions in step with months().
QList<qint64> ReportsTestimonyPageController::totals() const {
    QList<qint64> out;
    if (!m_report) return out;
    for (const QString& month : m_report->byCategoryAndPeriod.periods) {
        qint64 sum = 0;
        if (const auto counts = m_report->byCategoryAndPeriod.data.value(month))
            for (const auto& [key, count] : counts->entries) sum += count;
        out << sum;
    }
    return out;
}

QVariantList ReportsTestimonyPageController::monthTotals() const {
    QVariantList out;
    for (qint64 v : totals()) out << double(v);
    return out;
}

// Monthly totals of 20 and 50 give about 55. Starting from 0 makes a missing report return 0,
// which lineEmpty() relies on.
double ReportsTestimonyPageController::monthTop() const {
    qint64 top = 0;
    for (qint64 v : totals()) top = std::max(top, v);
    return double(top) * 1.1;
}

// With two months, x = 1.7 gives the second one's label and x = 2 gives "". The key has no day, so
// "-01" is added to make "2025-10" a full ISO date.
QString ReportsTestimonyPageController::monthLabel(double x) const {
    const QStringList keys = months();
    if (x < 0 || std::floor(x) >= keys.size()) return {};
    const QDate first = QDate::fromString(keys.at(qsizetype(std::floor(x))) + QStringLiteral("-01"), Qt::ISODate);
    if (!first.isValid()) return keys.at(qsizetype(std::floor(x)));  // not a year-month key: shown as sent
    return QzFormat::formatDate(first.startOfDay(), u"MMM/yy");
}

std::pair<QDateTime, QDateTime> ReportsTestimonyPageController::defaultPeriod(const QDateTime& now) const {
    return defaultTestimonyPeriod(now);
}

// The answer is not stored here: m_report keeps the previous period's report until the returned
// function is run.
QCoro::Task<ChurchReportPage::Apply> ReportsTestimonyPageController::fetch(QDateTime start, QDateTime end) {
    TestimonyStatistics report =
        co_await Api::testimony().report(ChurchSMStore::instance()->currentId(), start.toString(kTestimonyIso), end.toString(kTestimonyIso));
    co_return [this, report = std::move(report)] { m_report = report; };
}

}  // namespace velmar::dashboard

#include "moc_reports_testimony_page_controller.cpp"
