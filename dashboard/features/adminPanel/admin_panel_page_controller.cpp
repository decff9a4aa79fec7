/*
 * Loads the platform's statistics for a fixed range and shapes them into the map that the
 * dashboard's sections draw. The constructor fixes the range from the clock; loadDashboardData
 * sends it, and a good reply is turned by buildSections into titled figures, comparison cards and
 * chart data, with the chart and badge rules taken from admin_panel_rules. The reply and its
 * sections are stored together and replaced only by a newer good reply, so a reload or a failure
 * leaves the earlier figures in place. feedbackAt reads the stored reply again for the details
 * page.
 */
#include "dashboard/features/adminPanel/admin_panel_page_controller.h"

#include "dashboard/features/adminPanel/admin_panel_rules.h"
#include "core/features/apis/admin_panel_api.h"
#include "core/features/apis/api.h"

namespace velmar::adminpanel {

namespace detail_admin_panel {
constexpr qint64 kRangeSeconds = 2592000;  // 30 days of 24 hours

QString text(qint64 n) { return QString::number(n); }

// Builds a growth card from the same key in two periods. With 12 now and 8 before it shows "12",
// "Anterior: 8", trend "up" and badge "50.0%". A previous count of 0 leaves the "Anterior" line
// empty.
QVariantMap comparison(const QString& title, const IntMap& now, const IntMap& before, const char* key) {
    const QString current = text(admin_stats::valueOf(now, QString::fromLatin1(key)));
    const QString previous = text(admin_stats::valueOf(before, QString::fromLatin1(key)));
    QVariantMap card{{QStringLiteral("title"), title},
                     {QStringLiteral("value"), current},
                     {QStringLiteral("previousLine"), previous == QLatin1String("0") ? QString() : QStringLiteral("Anterior: ") + previous}};
    // growthBadge gives nothing when the previous count is below 1; the card then has no "trend"
    // or "badge" key at all, and the view has to cope with their absence.
    if (const std::optional<GrowthBadge> badge = growthBadge(current, previous)) {
        card[QStringLiteral("trend")] = badge->trend;
        card[QStringLiteral("badge")] = badge->text;
    }
    return card;
}

QVariantMap metric(const QString& title, const QString& value) {
    return {{QStringLiteral("title"), title}, {QStringLiteral("value"), value}};
}
}  // namespace detail_admin_panel

AdminPanelPageController::AdminPanelPageController(QObject* parent)
    : AdminPanelPageController([] { return QDateTime::currentDateTime(); }, parent) {}

AdminPanelPageController::AdminPanelPageController(Clock clock, QObject* parent)
    : PageController(parent), m_clock(std::move(clock)) {
    // Reads m_clock and not the parameter, which has been moved from. The clock is read once here
    // and the start is derived from the end, so the two are exactly the range apart.
    m_endDate = m_clock();
    m_startDate = m_endDate.addSecs(-detail_admin_panel::kRangeSeconds);
}

// Raises the loading flag and drops the old error before the request, so the view reacts at once.
// m_data and m_sections are left alone and the earlier figures can stay on show.
void AdminPanelPageController::loadDashboardData() {
    m_loading = true;
    m_error.clear();
    emit stateChanged();
    // Read afresh on every load, unlike the range, which stays as the constructor set it.
    const QString local = m_clock().toString(Qt::ISODateWithMs);
    // Only the calendar day is sent: a page opened on 31 July at 10:00 asks for 1 July to 31 July,
    // and the time of day is dropped.
    const QString start = m_startDate.toString(QStringLiteral("yyyy-MM-dd"));
    const QString end = m_endDate.toString(QStringLiteral("yyyy-MM-dd"));
    // A newer load ends this one at its await, its failure included.
    run([this, local, start, end](presenter::RequestGuard guard) -> QCoro::Task<void> {
        // The end goes before the start. The arguments are all strings, so swapping them would
        // still compile.
        auto call = Api::adminPanel().dashboard(end, start, local);
        AdminDashboardEntity data = co_await guard(std::move(call));
        // The sections must be built before the reply is moved into m_data, since the move leaves
        // data without its contents. No signal goes out until both and the flag are set, so the
        // view does not see a new map with an old state.
        m_sections = buildSections(data);
        m_data = std::move(data);
        m_loading = false;
        emit stateChanged();
    }, {.presentation = Presentation::Silent, .onError = [this](const QString& message) {
            // The load is silent, so this text is the way the failure reaches the page. The last
            // good sections are not touched.
            m_error = message;
            m_loading = false;
            emit stateChanged();
        }, .lane = 0});
}

// The index counts in the full list of the reply. The overview shows that list's first items in
// the same order, so a position there can be passed here unchanged. No reply, no feedback part or
// an index outside the list gives an empty map.
QVariantMap AdminPanelPageController::feedbackAt(int index) const {
    if (!m_data || !m_data->feedback || index < 0 || index >= m_data->feedback->recentFeedbacks.size()) return {};
    return feedbackView(m_data->feedback->recentFeedbacks.at(index));
}

// Depends on the reply alone, so it can be called without a controller. Each part of the reply is
// optional, and an absent one leaves its keys out of the map without disturbing the others.
QVariantMap AdminPanelPageController::buildSections(const AdminDashboardEntity& data) {
    using detail_admin_panel::comparison;
    using detail_admin_panel::metric;
    using detail_admin_panel::text;
    QVariantMap s;
    if (data.general) {
        const GeneralStatsEntity& g = *data.general;
        s[QStringLiteral("overview")] = QVariantList{metric(QStringLiteral("Total de Igrejas"), text(g.totalChurches)),
                                                     metric(QStringLiteral("Total de Usuários"), text(g.totalUsers)),
                                                     metric(QStringLiteral("Total de Pessoas"), text(g.totalPeople)),
                                                     metric(QStringLiteral("Assinaturas Ativas"), text(g.totalActiveSubscriptions))};
        s[QStringLiteral("growth")] = QVariantList{
            comparison(QStringLiteral("Igrejas Hoje"), g.todayStats, g.yesterdayStats, "churches"),
            comparison(QStringLiteral("Usuários Hoje"), g.todayStats, g.yesterdayStats, "users"),
            comparison(QStringLiteral("Igrejas (7 dias)"), g.last7DaysStats, g.previous7DaysStats, "churches"),
            comparison(QStringLiteral("Usuários (7 dias)"), g.last7DaysStats, g.previous7DaysStats, "users")};
        // The number is the palette size: with 2, a third slice takes colour 0 again.
        s[QStringLiteral("churchesByDocumentType")] = pieChartData(g.churchesByDocumentType, 2);
        s[QStringLiteral("churchesByStatus")] = statusBarChartData(BarVariant::ChurchStatus, g.churchesByStatus);
    }
    if (data.byPeriod) {
        const PeriodStatsEntity& p = *data.byPeriod;
        s[QStringLiteral("churchesByDay")] = lineChartData(p.churchesByDay, QStringLiteral("Igrejas"), true);
        s[QStringLiteral("usersByDay")] = lineChartData(p.usersByDay, QStringLiteral("Usuários"), true);
        // An absent activeUsersByDay becomes an empty map, so the chart data still exists and says
        // "empty" rather than the key missing. The axis is not fixed here, unlike in the two
        // charts above.
        s[QStringLiteral("activeUsersByDay")] =
            lineChartData(p.activeUsersByDay ? p.activeUsersByDay->uniqueUsers : IntMap{}, QStringLiteral("usuários ativos"), false);
    }
    if (data.demographic) {
        s[QStringLiteral("gender")] = pieChartData(data.demographic->gender, 3);
        s[QStringLiteral("ageRanges")] = barChartData(BarVariant::Age, data.demographic->ageRanges);
    }
    if (data.recipientId) {
        const RecipientIdStatsEntity& r = *data.recipientId;
        // These figures are shown as the service counted them; nothing here adds the PF and PJ
        // counts up or compares them with the totals.
        s[QStringLiteral("payments")] = QVariantList{metric(QStringLiteral("Com RecipientId"), text(r.withRecipientId)),
                                                     metric(QStringLiteral("Sem RecipientId"), text(r.withoutRecipientId)),
                                                     metric(QStringLiteral("Com RecipientId (PF)"), text(r.withRecipientIdPF)),
                                                     metric(QStringLiteral("Com RecipientId (PJ)"), text(r.withRecipientIdPJ)),
                                                     metric(QStringLiteral("Sem RecipientId (PF)"), text(r.withoutRecipientIdPF)),
                                                     metric(QStringLiteral("Sem RecipientId (PJ)"), text(r.withoutRecipientIdPJ))};
        s[QStringLiteral("paymentStatus")] = statusBarChartData(BarVariant::PaymentStatus, r.byStatus);
    }
    if (data.subscriptions) {
        const SubscriptionStatsEntity& sub = *data.subscriptions;
        s[QStringLiteral("subscriptionTotal")] = metric(QStringLiteral("Total de Assinaturas"), text(sub.totalSubscriptions));
        s[QStringLiteral("subscriptionStatus")] = pieChartData(sub.byStatus, 4);
        s[QStringLiteral("subscriptionValue")] = barChartData(BarVariant::SubscriptionValue, sub.byValueRange);
    }
    if (data.feedback) {
        s[QStringLiteral("feedbackTotal")] = metric(QStringLiteral("Total de Feedbacks"), text(data.feedback->totalFeedbacks));
        QVariantList recent;
        // At most five items, fewer when the list is shorter. The type is spelled out because
        // std::min needs both arguments alike, and 5 is an int while size() is a qsizetype.
        for (qsizetype i = 0; i < std::min<qsizetype>(5, data.feedback->recentFeedbacks.size()); ++i)
            recent << feedbackView(data.feedback->recentFeedbacks.at(i));
        s[QStringLiteral("recentFeedbacks")] = recent;
    }
    if (data.ai) {
        const AIStatsEntity& a = *data.ai;
        s[QStringLiteral("ai")] = QVariantList{metric(QStringLiteral("Total de Interações"), text(a.totalInteractions)),
                                               metric(QStringLiteral("Usuários Únicos"), text(a.totalUniqueUsers)),
                                               metric(QStringLiteral("Igrejas Únicas"), text(a.totalUniqueChurches)),
                                               metric(QStringLiteral("Média por Usuário"), oneDecimal(a.averagePerUser))};
        // Agents with a count of 0 or less get no bar, so byAgent may show its "no data" text
        // while the figures above are filled.
        s[QStringLiteral("byAgent")] = barChartData(BarVariant::Agent, a.byAgent);
    }
    return s;
}

}  // namespace velmar::adminpanel

#include "moc_admin_panel_page_controller.cpp"
