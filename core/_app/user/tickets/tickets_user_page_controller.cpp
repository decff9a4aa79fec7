/*
 * Builds the rows of a member's ticket order list. A page of orders is requested from the API at
 * the given offset, and rowOf turns an order into a row by joining its map with the display texts
 * from rowTexts. The texts depend on the clock, so a row shows the state at the moment it was
 * built.
 */
#include "core/_app/user/tickets/tickets_user_page_controller.h"

#include "core/_app/user/tickets/ticket_rules.h"

#include "core/_app/user/payments/member_payment_labels.h"
#include "core/features/apis/api.h"
#include "core/features/apis/ticket_detail_api.h"
#include "core/features/donationDetail/domain/rules/donation_labels.h"
#include "core/features/payment/domain/rules/payment_status_rules.h"

namespace velmar::member {

namespace {
// The user id is read when the fetch runs, not when the controller is built.
QCoro::Task<presenter::PageResult> fetchMemberTickets(presenter::PageRequest request) {
    auto call = Api::ticketDetails().listByUser(request.offset, MemberListPage::userId());
    const ListResponse<TicketDetail> page = co_await std::move(call);
    co_return memberPage(page, &TicketsUserPageController::rowOf);
}
}  // namespace

TicketsUserPageController::TicketsUserPageController(QObject* parent)
    : MemberListPage({.moduleSegment = QStringLiteral("tickets"),
                      .emptyTexts = {QStringLiteral("Ainda não há ingressos comprados ou recebidos. Assim que você "
                                                    "adquirir algum, eles aparecerão aqui.")},
                      .fetch = fetchMemberTickets},
                     memberRowsOf<TicketDetail>(&rowOf), parent) {}

QVariantMap TicketsUserPageController::rowTexts(const TicketDetail& o, const QDateTime& now) {
    // The status is derived from the payment data and the clock, so it can differ from the stored
    // paymentStatus. Both "statusText" and "paid" follow this derived value.
    const QString visual = payment::getVisualStatus(o.paymentStatus, o.paymentMethod, o.lastTransaction, now);
    const Event& e = o.eventSaved;
    QString line;
    // A hybrid event counts as a place here, and an unknown registration type leaves the line
    // empty. "placeText" is filled in either case, so an online event without an address still
    // carries "Local não informado".
    if (e.registrationType == QLatin1String("presencial") || e.registrationType == QLatin1String("hybrid"))
        line = QStringLiteral("place");
    else if (e.registrationType == QLatin1String("online"))
        line = QStringLiteral("online");
    return {{QStringLiteral("heading"), e.title},
            {QStringLiteral("statusText"), donation::convertEnums(visual, true)},
            {QStringLiteral("paid"), visual == QLatin1String("paid")},
            {QStringLiteral("startText"), memberDate(e.startDate)},
            {QStringLiteral("registrationLine"), line},
            {QStringLiteral("placeText"), e.address ? e.address->toReadableString() : QStringLiteral("Local não informado")},
            {QStringLiteral("countText"), ticketCountText(o.numberOfTickets)},
            {QStringLiteral("churchName"), o.churchSaved.name}};
}

QVariant TicketsUserPageController::rowOf(const TicketDetail& order) {
    return memberRow(order, rowTexts(order, QDateTime::currentDateTime()));
}

}  // namespace velmar::member

#include "moc_tickets_user_page_controller.cpp"
