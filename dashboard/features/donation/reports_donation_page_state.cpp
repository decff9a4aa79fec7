/*
 * Turns one church's donation statistics into the cards, pie, legend, bars and line values that a
 * QML page draws. initState() asks for the statistics of the current church and passes the answer
 * to setStatistics(), which stores it and announces every group of properties. The chart getters
 * cache nothing: they work from m_statistics and the view choices m_typePercent, m_methodPercent
 * and m_metric, and return an empty list until the statistics are there. Changing a view choice
 * therefore needs no new request, just the new value and its signal.
 */
#include "dashboard/features/donation/reports_donation_page_state.h"

#include "core/features/apis/api.h"
#include "core/features/apis/donation_details_api.h"
#include "core/features/donationDetail/domain/rules/donation_labels.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"

#include <cmath>

namespace velmar::dashboard {

namespace detail_donation_reports {
QString money(qint64 cents) { return QzFormat::money(cents); }
// A share of the whole; 0 when the whole is below 1.
double shareOf(qint64 part, qint64 whole) { return whole < 1 ? 0.0 : double(part) / double(whole); }
}  // namespace detail_donation_reports

using namespace detail_donation_reports;

ReportsDonationPageState::ReportsDonationPageState(QObject* parent)
    : PageController(parent), m_ownRoute(QStringLiteral("ReportsDonationPage")) {}

void ReportsDonationPageState::initState() {
    // Read once here and captured by value, so a later change of the current church does not alter
    // which one this request asks for.
    const QString id = ChurchSMStore::instance()->currentId();
    run(
        [this, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::donationDetails().statistics(id);
            StatisticsDonationChurch statistics = co_await guard(std::move(call));
            setStatistics(statistics);
        },
        {.dialog = m_ownRoute.leavingDialog(this), .lane = 0});
}

void ReportsDonationPageState::setStatistics(const StatisticsDonationChurch& statistics) {
    m_statistics = statistics;
    // The properties are split over four signals: pieSlices follows typeChanged, bars
    // methodChanged and lineValues metricChanged. With loadedChanged alone, those three would stay
    // at the empty lists read before the load.
    emit loadedChanged();
    emit typeChanged();
    emit methodChanged();
    emit metricChanged();
}

QVariantList ReportsDonationPageState::countCards() const {
    if (!m_statistics) return {};
    // Values reach the page as finished text: the two amounts go through money(), the two counts
    // are printed as plain numbers.
    const auto card = [](const QString& label, const QString& value, const QString& icon) {
        return QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("icon"), icon}};
    };
    return {card(QStringLiteral("Total Arrecadado"), money(m_statistics->totalAmount), QStringLiteral("Icons.attachMoneyOutline")),
            card(QStringLiteral("Quantidade Total"), QString::number(m_statistics->totalDonations), QStringLiteral("EvaIcons.hashOutline")),
            card(QStringLiteral("Contribuintes"), QString::number(m_statistics->uniqueDonorsCount), QStringLiteral("EvaIcons.peopleOutline")),
            card(QStringLiteral("Doações este Mês"), money(m_statistics->amountThisMonth), QStringLiteral("EvaIcons.calendarOutline"))};
}

void ReportsDonationPageState::setTypeShowPercentage(bool on) {
    // Writing the value already held emits nothing, so the pie is not rebuilt for it.
    if (on == m_typePercent) return;
    m_typePercent = on;
    emit typeChanged();
}

// Takes a fraction, not a percentage: 1 of 3 comes in as 0.333… and gives "33.3%". Each share is
// rounded by itself, so three such slices read 99.9% together.
QString ReportsDonationPageState::percentText(double share) {
    return QString::number(share * 100.0, 'f', 1) + QStringLiteral("%");
}

QString ReportsDonationPageState::paletteColor(int i) {
    static const QStringList colors{"#2196F3", "#E91E63", "#4CAF50", "#FF9800", "#9C27B0",
                                    "#FFEB3B", "#00BCD4", "#009688", "#F44336", "#3F51B5"};
    // Colours repeat after the tenth row: i = 10 gives 10 % 10 = 0, the first colour again. i must
    // not be negative, because % keeps the sign and at() needs a valid index.
    return colors.at(i % colors.size());
}

QVariantList ReportsDonationPageState::pieSlices() const {
    QVariantList out;
    if (!m_statistics) return out;
    const auto& rows = m_statistics->donationsByType;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // The slice is a share in both modes; the toggle picks which one. A type with 2 of 8
        // donations and 5000 of 10000 in amount is 0.25 by count and 0.5 by amount, and its title
        // is then "25.0%" or the amount as money.
        const double value = m_typePercent ? shareOf(rows[i].count, m_statistics->totalDonations)
                                           : shareOf(rows[i].total, m_statistics->totalAmount);
        out << QVariantMap{{QStringLiteral("label"), rows[i].type},
                           {QStringLiteral("value"), value},
                           {QStringLiteral("color"), paletteColor(int(i))},
                           {QStringLiteral("title"), m_typePercent ? percentText(value) : money(rows[i].total)}};
    }
    return out;
}

QVariantList ReportsDonationPageState::legend() const {
    QVariantList out;
    if (!m_statistics) return out;
    const auto& rows = m_statistics->donationsByType;
    // Goes through the same rows in the same order as pieSlices(), so entry i gets the colour of
    // slice i. The count in brackets does not depend on the toggle, which is why the legend need
    // not follow typeChanged.
    for (qsizetype i = 0; i < rows.size(); ++i)
        out << QVariantMap{{QStringLiteral("label"), rows[i].type + QStringLiteral(" (") + QString::number(rows[i].count) + QStringLiteral(")")},
                           {QStringLiteral("color"), paletteColor(int(i))}};
    return out;
}

void ReportsDonationPageState::flipMethodPercentage() {
    m_methodPercent = !m_methodPercent;
    emit methodChanged();
}

// Same choice as in pieSlices(), but steered by m_methodPercent, so the two panels switch
// independently. The bar's length is a share in either mode; only the text changes from a
// percentage to an amount.
QVariantList ReportsDonationPageState::bars() const {
    QVariantList out;
    if (!m_statistics) return out;
    for (const DonationByPaymentMethod& row : m_statistics->donationsByPaymentMethod) {
        const double value = m_methodPercent ? shareOf(row.count, m_statistics->totalDonations)
                                             : shareOf(row.total, m_statistics->totalAmount);
        out << QVariantMap{{QStringLiteral("label"), donation::methodLabel(row.method) + QStringLiteral(" (") +
                                                         QString::number(row.count) + QStringLiteral(")")},
                           {QStringLiteral("value"), value},
                           {QStringLiteral("text"), m_methodPercent ? percentText(value) : money(row.total)}};
    }
    return out;
}

void ReportsDonationPageState::setMetric(int metric) {
    // Keeps m_metric within 0 to 2, which lineValues() and valueLabel() count on: both treat
    // whatever is not one of their tested values as the number of donations.
    if (metric < 0 || metric > 2 || metric == m_metric) return;
    m_metric = metric;
    emit metricChanged();
}

QStringList ReportsDonationPageState::metricLabels() const {
    return {QStringLiteral("Valor Transacionado"), QStringLiteral("Valor Médio"), QStringLiteral("Número de Doações")};
}

QStringList ReportsDonationPageState::months() const {
    QStringList out;
    if (m_statistics)
        for (const DonationPerMonth& row : m_statistics->donationsPerMonth) out << row.month;
    return out;
}

QVariantList ReportsDonationPageState::lineValues() const {
    QVariantList out;
    if (!m_statistics) return out;
    // One value per row, in the order months() uses, so value i belongs to month label i.
    for (const DonationPerMonth& row : m_statistics->donationsPerMonth)
        out << (m_metric == 0 ? row.totalAmount : m_metric == 1 ? row.averageAmount : row.count);
    return out;
}

QString ReportsDonationPageState::valueLabel(double value) const {
    // A chart can ask for a point between whole values. The fraction is cut off, not rounded:
    // 1234.9 becomes 1234, and -0.5 becomes 0.
    const qint64 whole = qint64(std::trunc(value));
    return m_metric == 2 ? QString::number(whole) : money(whole);
}

}  // namespace velmar::dashboard

#include "moc_reports_donation_page_state.cpp"
