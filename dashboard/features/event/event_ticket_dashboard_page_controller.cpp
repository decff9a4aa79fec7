/*
 * Turns an event's ticket sales into ready-made cards for a dashboard. Four independent loads fill
 * m_statistics, m_tickets, m_orders and m_admissions, and the card builders compute their lists
 * from whatever has arrived so far. Some cards join two loads, which is why one load may signal a
 * list that mainly belongs to another. The event has to be set before initState(), because each
 * fetch reads the church and event ids as it starts. A sale page that closes with true starts all
 * four loads again.
 */
#include "dashboard/features/event/event_ticket_dashboard_page_controller.h"

#include "dashboard/features/event/current_church.h"
#include "dashboard/features/event/event_dates.h"
#include "dashboard/features/event/sale_labels.h"
#include "core/features/payment/domain/rules/payment_status_rules.h"

#include "core/features/apis/api.h"
#include "core/features/apis/ticket_api.h"
#include "core/features/apis/ticket_detail_api.h"
#include "core/features/apis/ticket_detail_individual_api.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"

namespace velmar::event {

namespace detail_sales_dashboard {
QString money(qint64 cents) { return QzFormat::money(cents); }
// Expects a value already in percent and keeps one decimal: 12.34 gives "12.3%".
QString percent(double value) { return QString::number(value, 'f', 1) + QLatin1Char('%'); }
QString boughtAt(const QString& createdAt) {
    // A date that converts to empty text is shown as "-", so the line keeps its label.
    const QString text = QzFormat::convertDate(createdAt, QStringLiteral("dd/MM/yyyy HH:mm"));
    return QStringLiteral("Comprado em: ") + (text.isEmpty() ? QStringLiteral("-") : text);
}
QString statusText(const QString& status) {
    // An empty status reads as pending. participantCards() relies on this when an admission's
    // order is not found.
    return status.isEmpty() ? QStringLiteral("Pendente") : payment::convertEnums(status);
}
QVariantMap stat(const QString& title, const QString& value, const QString& subtitle, const char* icon,
                 const char* accent) {
    return {{QStringLiteral("title"), title},
            {QStringLiteral("value"), value},
            {QStringLiteral("subtitle"), subtitle},
            {QStringLiteral("icon"), QString::fromLatin1(icon)},
            {QStringLiteral("accent"), QString::fromLatin1(accent)}};
}
QVariantMap row(const QString& label, const QString& value) {
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}
}  // namespace detail_sales_dashboard

QList<TicketDetail> ordersPaidBy(const QList<TicketDetail>& orders, const QString& method) {
    if (method.isEmpty()) return orders;
    QList<TicketDetail> out;
    for (const TicketDetail& o : orders)
        if (o.paymentMethod == method) out.append(o);
    return out;
}

QList<TicketDetailIndividual> admissionsOf(const QList<TicketDetailIndividual>& admissions,
                                           const QList<TicketDetail>& orders) {
    // Collecting the ids first makes each admission a single set lookup instead of a walk through
    // the orders. Orders without an id are left out, so they bring in no admissions, and the
    // result keeps the order of the admissions list.
    QSet<QString> ids;
    for (const TicketDetail& o : orders)
        if (o.id) ids.insert(*o.id);
    QList<TicketDetailIndividual> out;
    for (const TicketDetailIndividual& a : admissions)
        if (ids.contains(a.ticketDetail)) out.append(a);
    return out;
}

bool salesClosed(const Ticket& type, qint64 remaining, const QDateTime& now) {
    const QDateTime end = readServiceDateTime(type.endDate);
    // Closed means that time ran out with tickets left over. With the end date passed, 5 remaining
    // gives true and 0 gives false, so a sold-out type is not marked closed. An end date that
    // cannot be read counts as still open.
    return end.isValid() && now > end && remaining > 0;
}

QString shareText(qint64 part, qint64 whole) {
    // With a whole of zero there is no share to compute, so a dash stands in for the division.
    // Otherwise 2500 of 10000 gives "25.0%"; the casts to double keep the integer division from
    // cutting it to 0.
    if (whole == 0) return QStringLiteral("–");
    return detail_sales_dashboard::percent(double(part) / double(whole) * 100.0);
}

EventTicketDashboardPageController::EventTicketDashboardPageController(QObject* parent) : PageController(parent) {}

void EventTicketDashboardPageController::setEvent(const QVariant& event) {
    // Any other type leaves the current event in place. A new event is only stored and signalled;
    // its figures come with the next initState().
    if (event.metaType() != QMetaType::fromType<Event>()) return;
    m_event = event.value<Event>();
    emit eventChanged();
}

QString EventTicketDashboardPageController::churchId() const { return currentChurchId(); }

void EventTicketDashboardPageController::initState() {
    // The loads do not wait for one another and may finish in any order, so no builder may assume
    // that another list is already there. openSale() calls this again to refresh everything.
    fetchStatistics();
    fetchTickets();
    fetchTicketDetails();
    fetchTicketDetailIndividuals();
}

// Each load has its own lane, flag and failure mark; a failure is kept quiet and marks its tab.
template <typename T>
void EventTicketDashboardPageController::load(int lane, bool EventTicketDashboardPageController::*loading,
                                              bool EventTicketDashboardPageController::*failed,
                                              void (EventTicketDashboardPageController::*changed)(),
                                              std::function<QCoro::Task<T>()> fetch, std::function<void(T&&)> apply) {
    // Either flag pointer may be null, as in fetchTickets(), for a load that shows no progress and
    // marks no failure. The signal that follows lets the page show the loading state and drop an
    // earlier failure mark before the request is started.
    if (loading) this->*loading = true;
    if (failed) this->*failed = false;
    emit(this->*changed)();
    run(
        [this, loading, failed, changed, fetch, apply](presenter::RequestGuard guard) -> QCoro::Task<void> {
            bool ok = true;
            try {
                auto fetching = fetch();
                T value = co_await guard(std::move(fetching));
                // Runs inside the try, so an exception while storing the value counts as a failed
                // load too. When the fetch itself throws, this is skipped and the member keeps
                // what an earlier load put there.
                apply(std::move(value));
            } catch (const std::exception&) {
                ok = false;
            }
            // Reached after success and after a caught failure alike, so the loading flag does not
            // stay set. Both flags are settled before the signal, and its readers see them agree.
            if (loading) this->*loading = false;
            if (failed) this->*failed = !ok;
            emit(this->*changed)();
        },
        RunOptions{.presentation = Presentation::Silent, .setsBusy = false, .lane = lane});
}

void EventTicketDashboardPageController::fetchStatistics() {
    // Copied into the fetch lambda, so the request keeps the ids of the moment it was started even
    // if the event is changed afterwards.
    const QString church = churchId(), event = eventId();
    load<TicketStatistics>(
        0, &EventTicketDashboardPageController::m_loadingStatistics, &EventTicketDashboardPageController::m_statisticsFailed,
        &EventTicketDashboardPageController::statisticsChanged,
        [church, event]() { return Api::tickets().statistics(church, event); },
        [this](TicketStatistics&& s) {
            m_statistics = std::move(s);
            // ticketCards() is built from the statistics as well as from the ticket types, so its
            // signal is needed here besides statisticsChanged, which load() emits.
            emit ticketCardsChanged();
        });
}

void EventTicketDashboardPageController::fetchTickets() {
    const QString church = churchId(), event = eventId();
    load<ListResponse<Ticket>>(
        1, nullptr, nullptr, &EventTicketDashboardPageController::ticketCardsChanged,
        [church, event]() { return Api::tickets().listByEventDashboard(church, event); },
        [this](ListResponse<Ticket>&& page) { m_tickets = std::move(page.items); });
}

void EventTicketDashboardPageController::fetchTicketDetails() {
    const QString church = churchId(), event = eventId();
    load<ListResponse<TicketDetail>>(
        2, &EventTicketDashboardPageController::m_loadingSales, &EventTicketDashboardPageController::m_salesFailed,
        &EventTicketDashboardPageController::salesChanged,
        [church, event]() { return Api::ticketDetails().listByChurchDashboard(church, event); },
        [this](ListResponse<TicketDetail>&& page) {
            m_orders = std::move(page.items);
            // Emitted while the loading flag is still set; salesChanged follows once load() has
            // cleared it. A failed load does not get here, so the list is not signalled as new.
            emit salesListChanged();
        });
}

void EventTicketDashboardPageController::fetchTicketDetailIndividuals() {
    const QString church = churchId(), event = eventId();
    load<ListResponse<TicketDetailIndividual>>(
        3, &EventTicketDashboardPageController::m_loadingParticipants,
        &EventTicketDashboardPageController::m_participantsFailed, &EventTicketDashboardPageController::participantsChanged,
        [church, event]() { return Api::ticketDetailIndividual().listByChurchDashboard(church, event); },
        [this](ListResponse<TicketDetailIndividual>&& page) {
            m_admissions = std::move(page.items);
            // The same signal as for the orders, because the two lists are joined both ways: a
            // sale card takes its validated mark from the admissions, and a participant card takes
            // its payment status from the orders.
            emit salesListChanged();
        });
}

QVariantList EventTicketDashboardPageController::statCards() const {
    using detail_sales_dashboard::money;
    using detail_sales_dashboard::stat;
    // Until the statistics arrive the cards are built from a default TicketStatistics, so the page
    // has its full set of cards from the start. The other builders that need statistics return
    // without cards instead.
    const TicketStatistics s = m_statistics.value_or(TicketStatistics{});
    const TicketSummary& m = s.summary;
    const auto n = [](qint64 v) { return QString::number(v); };
    return {stat(QStringLiteral("Ingressos Vendidos"), n(m.totalTicketsSold),
                 QStringLiteral("de %1 disponíveis").arg(m.totalTicketsAvailable), "trendingUp", "green"),
            stat(QStringLiteral("Receita Total"), money(m.totalRevenue), QStringLiteral("Valor arrecadado"), "creditCard", "blue"),
            stat(QStringLiteral("Ingressos Pagos"), n(m.totalTicketsPaid), money(m.totalRevenuePaid), "checkmark", "green"),
            stat(QStringLiteral("Ingressos Pendentes"), n(m.totalTicketsPending), money(m.totalRevenuePending), "clock", "orange"),
            stat(QStringLiteral("Taxa de Ocupação"), detail_sales_dashboard::percent(m.overallOccupancyRate),
                 QStringLiteral("Evento preenchido"), "percent", "purple"),
            stat(QStringLiteral("Ingressos Validados"), n(m.totalTicketsValidated),
                 QStringLiteral("de %1 vendidos").arg(m.totalTicketsSold), "people", "blue"),
            stat(QStringLiteral("Total de Pedidos"), n(s.totalOrders), QStringLiteral("Compras realizadas"), "shoppingCart",
                 "indigo"),
            stat(QStringLiteral("Total de Participantes"), n(s.totalParticipants), QStringLiteral("Pessoas registradas"),
                 "person", "teal")};
}

QVariantList EventTicketDashboardPageController::ticketCards() const {
    using detail_sales_dashboard::money;
    using detail_sales_dashboard::row;
    QVariantList cards;
    if (!m_statistics) return cards;
    // Taken once, so that all cards are judged against the same moment.
    const QDateTime now = QDateTime::currentDateTime();
    for (const TicketStats& t : m_statistics->ticketsStats) {
        // Selling 45 of 50 gives 90.0, a progress of 0.9 and the high mark, which needs more than
        // 80. Selling 60 of 50 is shown as "120.0%" while the progress is clamped to 1. A capacity
        // of zero gives 0 instead of a division by zero.
        const double share = t.capacity > 0 ? double(t.sold) / double(t.capacity) * 100.0 : 0.0;
        Ticket type;
        // Finds the ticket type whose end date decides whether sales are closed. A type without an
        // id equals no ticketId, and with no match the default Ticket is used.
        for (const Ticket& one : m_tickets)
            if (one.id == std::optional<QString>(t.ticketId)) {
                type = one;
                break;
            }
        // Keyed by title, as toggleTicket() stores it, so an open card stays open when the figures
        // are loaded again. The detail rows are built only for open cards.
        const bool expanded = m_expandedTicketTitles.contains(t.ticketTitle);
        QVariantList rows;
        if (expanded)
            rows = {row(QStringLiteral("Valor do ingresso"), money(t.price)),
                    row(QStringLiteral("Ingressos pagos (%1)").arg(t.paid), money(t.paidAmount)),
                    row(QStringLiteral("Ingressos pendentes (%1)").arg(t.pending), money(t.pendingAmount)),
                    row(QStringLiteral("Ingressos validados (%1)").arg(t.validated), QString())};
        cards.append(QVariantMap{
            {QStringLiteral("title"), t.ticketTitle},
            {QStringLiteral("countText"), QStringLiteral("%1/%2 vendidos").arg(t.sold).arg(t.capacity)},
            {QStringLiteral("shareText"), detail_sales_dashboard::percent(share)},
            {QStringLiteral("progress"), std::clamp(share / 100.0, 0.0, 1.0)},
            {QStringLiteral("high"), share > 80.0},
            {QStringLiteral("closed"), salesClosed(type, t.remaining, now)},
            {QStringLiteral("closedText"), remainingTicketsText(t.remaining)},
            {QStringLiteral("expanded"), expanded},
            {QStringLiteral("rows"), rows}});
    }
    return cards;
}

QVariantList EventTicketDashboardPageController::paymentCards() const {
    QVariantList cards;
    if (!m_statistics) return cards;
    // Each share is the method's part of the total revenue in the same statistics, so it does not
    // depend on the orders load. With no revenue yet, shareText() gives a dash.
    for (const PaymentMethodStats& p : m_statistics->paymentMethodStats)
        cards.append(QVariantMap{{QStringLiteral("label"), paymentMethodLabel(p.method)},
                                 {QStringLiteral("icon"), paymentMethodIcon(p.method)},
                                 {QStringLiteral("countText"), QzFormat::count(p.count, QStringLiteral("pedido"), QStringLiteral("pedidos"))},
                                 {QStringLiteral("amountText"), detail_sales_dashboard::money(p.amount)},
                                 {QStringLiteral("shareText"), shareText(p.amount, m_statistics->summary.totalRevenue)}});
    return cards;
}

QVariantList EventTicketDashboardPageController::filterItems() const {
    QVariantList items{QVariantMap{{QStringLiteral("label"), QStringLiteral("Todos")}, {QStringLiteral("value"), QString()}}};
    if (!m_statistics) return items;
    for (const PaymentMethodStats& p : m_statistics->paymentMethodStats)
        if (p.method && !p.method->isEmpty())
            items.append(QVariantMap{{QStringLiteral("label"), *p.method}, {QStringLiteral("value"), *p.method}});
    return items;
}

void EventTicketDashboardPageController::setSelectedPaymentMethod(const QString& method) {
    if (m_selectedPaymentMethod == method) return;
    m_selectedPaymentMethod = method;
    // Two signals, as the choice itself and the lists that depend on it are announced separately.
    emit filterChanged();
    emit salesListChanged();
}

QVariantMap EventTicketDashboardPageController::saleCard(const TicketDetail& o) const {
    bool validated = false;
    // One validated admission is enough to mark the whole order: 1 of 4 gives true. An order
    // without an id matches no admission and stays unmarked.
    for (const TicketDetailIndividual& a : m_admissions)
        if (o.id && a.ticketDetail == *o.id && a.isValidated()) validated = true;
    // Without an order code the first eight characters of the id stand in: "a1b2c3d4e5f6" gives
    // "Pedido #a1b2c3d4". With neither, only the prefix is left.
    const QString code = o.orderCode.value_or(o.id.value_or(QString()).left(8));
    return {{QStringLiteral("title"), QStringLiteral("Pedido #") + code},
            {QStringLiteral("buyer"), o.userSaved.name},
            {QStringLiteral("boughtAt"), detail_sales_dashboard::boughtAt(o.createdAt.value_or(QString()))},
            {QStringLiteral("method"), QStringLiteral("Método: ") + paymentMethodLabel(o.paymentMethod)},
            {QStringLiteral("amount"), detail_sales_dashboard::money(o.amount)},
            {QStringLiteral("paid"), o.paymentStatus == u"paid"},
            {QStringLiteral("statusText"), detail_sales_dashboard::statusText(o.paymentStatus)},
            {QStringLiteral("validated"), validated}};
}

QVariantList EventTicketDashboardPageController::saleCards() const {
    QVariantList cards;
    for (const TicketDetail& o : filteredTicketDetails()) cards.append(saleCard(o));
    return cards;
}

QVariantList EventTicketDashboardPageController::participantCards() const {
    QVariantList cards;
    for (const TicketDetailIndividual& a : filteredTicketDetailIndividuals()) {
        // Points into m_orders, which this const method does not change, so it holds for the rest
        // of the iteration. It stays null when no order matches, for instance while the orders are
        // still loading.
        const TicketDetail* order = nullptr;
        for (const TicketDetail& o : m_orders)
            if (o.id == std::optional<QString>(a.ticketDetail)) {
                order = &o;
                break;
            }
        // Payment is known per order, not per admission, so all participants of one order share
        // its status. Without an order the card reads "Pendente" and is not marked paid.
        const QString status = order ? order->paymentStatus : QString();
        cards.append(QVariantMap{{QStringLiteral("name"), a.name},
                                 {QStringLiteral("email"), a.email},
                                 {QStringLiteral("ticketText"), QStringLiteral("Ingresso: ") + a.ticketSaved.title},
                                 {QStringLiteral("boughtAt"), detail_sales_dashboard::boughtAt(a.createdAt)},
                                 {QStringLiteral("amount"), detail_sales_dashboard::money(a.ticketSaved.amount)},
                                 {QStringLiteral("paid"), status == u"paid"},
                                 {QStringLiteral("statusText"), detail_sales_dashboard::statusText(status)},
                                 {QStringLiteral("validated"), a.isValidated()}});
    }
    return cards;
}

void EventTicketDashboardPageController::toggleTicket(const QString& title) {
    // remove() tells whether the title was there: if it was, the card is now closed; if not, it is
    // opened by the insert.
    if (!m_expandedTicketTitles.remove(title)) m_expandedTicketTitles.insert(title);
    emit ticketCardsChanged();
}

void EventTicketDashboardPageController::openSale(int index) {
    // The index counts in the filtered list, the same one saleCards() walks, so it fits the card
    // that was pressed. A position outside the list, as after the list has shrunk, opens nothing.
    const QList<TicketDetail> shown = filteredTicketDetails();
    if (index < 0 || index >= shown.size()) return;
    const TicketDetail order = shown.at(index);
    QVariantList admissions;
    // Searches all admissions rather than the filtered ones, so the sale page receives every
    // loaded admission of this order.
    for (const TicketDetailIndividual& a : m_admissions)
        if (order.id && a.ticketDetail == *order.id) admissions.append(QVariant::fromValue(a));
    const QVariantMap record{{QStringLiteral("ticketDetail"), QVariant::fromValue(order)},
                             {QStringLiteral("ticketDetailIndividuals"), admissions}};
    const QString location = QStringLiteral("/igreja/%1/events/%2/sales/%3")
                                 .arg(churchId(), eventId(), order.id.value_or(QString()));
    run(
        [this, location, record](presenter::RequestGuard guard) -> QCoro::Task<void> {
            // The task waits here until the sale page closes. Location and record were captured by
            // value, so a reload in the meantime does not alter what was handed over. A result
            // that does not convert to true leaves the figures as they are.
            auto opening = navigatorKey()->pushForResult(location, record);
            const QVariant result = co_await guard(std::move(opening));
            // A refund changed the figures: load them again.
            if (result.toBool()) initState();
        },
        RunOptions{.presentation = Presentation::Silent, .setsBusy = false});
}

void EventTicketDashboardPageController::openScannerInfo() {
    const QString location = QStringLiteral("/igreja/%1/events/qr-scanner-info").arg(churchId());
    // The page's result is dropped, so closing it reloads nothing. Unlike the other runs here,
    // this one leaves the presentation at its default.
    run([location]() -> QCoro::Task<void> { co_await navigatorKey()->pushForResult(location); },
        RunOptions{.setsBusy = false});
}

}  // namespace velmar::event

#include "moc_event_ticket_dashboard_page_controller.cpp"
