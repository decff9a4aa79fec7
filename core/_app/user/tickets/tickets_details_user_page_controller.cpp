/*
 * Presents one ticket order with its event and carries out the actions on it, from opening the map
 * to requesting a refund. setRecord supplies m_order, from which the text getters compute their
 * values on each call; the badge and refund getters also pass now() to the ticket rules. initState
 * needs the order's church and id, so the record must be set first. It fills m_tickets,
 * m_ticketsError and m_ticketsLoaded, which ticketsState turns into the state to show. Longer work
 * goes to run() as coroutines that capture copies of the values they need.
 */
#include "core/_app/user/tickets/tickets_details_user_page_controller.h"

#include "core/_app/user/member/member_list_page.h"
#include "core/_app/user/payments/member_links.h"
#include "core/_app/user/payments/member_payment_labels.h"
#include "core/_app/user/member/member_labels.h"
#include "core/features/apis/api.h"
#include "core/features/apis/ticket_detail_api.h"
#include "core/features/apis/ticket_detail_individual_api.h"
#include "core/shared/presenter/components/private_temp_file.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QFile>
#include <QUrl>

namespace velmar::member {

namespace detail_ticket_details {
// Treats an unset optional and a text refused by Valid::text alike, so callers may dereference
// after a true result.
bool hasValue(const std::optional<QString>& v) { return v && Valid::text(*v); }

void addRow(QVariantList& out, const QString& title, const QString& value) {
    out.append(QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("value"), value}});
}

// Exact, case-sensitive match on the payment statuses for which an empty ticket list is explained
// by the payment itself.
bool stoppedStatus(const QString& status) {
    return status == QLatin1String("canceled") || status == QLatin1String("refunded") ||
           status == QLatin1String("chargedback");
}

bool isWebLink(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}
}  // namespace detail_ticket_details

using detail_ticket_details::hasValue;

// A variant that yields no TicketDetail leaves the earlier order in place. Both signals are
// emitted regardless.
void TicketsDetailsUserPageController::setRecord(const QVariant& record) {
    if (const auto order = memberRecordOf<TicketDetail>(record)) m_order = *order;
    emit recordChanged();
    emit changed();
}

// Computed against now() at the moment of the call, so the text is only as fresh as the last read.
QVariantMap TicketsDetailsUserPageController::badge() const {
    const TimingBadge b = timingBadge(m_order.eventSaved.startDate, m_order.eventSaved.endDate, now());
    return {{QStringLiteral("text"), b.text}, {QStringLiteral("tone"), b.tone}};
}

QString TicketsDetailsUserPageController::countText() const { return ticketCountText(m_order.numberOfTickets); }

QString TicketsDetailsUserPageController::amountText() const { return memberMoney(m_order.amount); }

QString TicketsDetailsUserPageController::startText() const { return memberDate(m_order.eventSaved.startDate); }

QString TicketsDetailsUserPageController::endText() const { return memberDate(m_order.eventSaved.endDate); }

QString TicketsDetailsUserPageController::eventTypeText() const { return ticketOrderLabel(m_order.eventSaved.eventType); }

// An address can be present yet have nothing to show; such a text becomes "".
QString TicketsDetailsUserPageController::addressText() const {
    const auto& address = m_order.eventSaved.address;
    const QString full = address ? address->full() : QString();
    return Valid::text(full) ? full : QString();
}

QString TicketsDetailsUserPageController::onlineUrl() const {
    return hasValue(m_order.eventSaved.onlineEventUrl) ? *m_order.eventSaved.onlineEventUrl : QString();
}

QString TicketsDetailsUserPageController::mapLink() const { return ticketMapLink(m_order.eventSaved.address); }

QString TicketsDetailsUserPageController::organizerNotice() const {
    return hasValue(m_order.eventSaved.organizerDetail) ? *m_order.eventSaved.organizerDetail : QString();
}

// Returns a key, not a display text: "hybrid" shares "place" with "presencial", and an unknown
// type gives "".
QString TicketsDetailsUserPageController::registrationLine() const {
    const QString& type = m_order.eventSaved.registrationType;
    if (type == QLatin1String("presencial") || type == QLatin1String("hybrid")) return QStringLiteral("place");
    if (type == QLatin1String("online")) return QStringLiteral("online");
    return {};
}

// Unlike addressText, an order without an address gets a fallback sentence here instead of "".
QString TicketsDetailsUserPageController::placeText() const {
    const auto& address = m_order.eventSaved.address;
    return address ? address->toReadableString() : QStringLiteral("Local não informado");
}

QVariantList TicketsDetailsUserPageController::purchaseRows() const {
    using detail_ticket_details::addRow;
    QVariantList out;
    // A date that memberDate renders as empty is shown as "-", so the row keeps its place.
    const auto dated = [](const std::optional<QString>& t) {
        const QString shown = memberDate(t);
        return shown.isEmpty() ? QStringLiteral("-") : shown;
    };
    addRow(out, QStringLiteral("Status do pagamento"), ticketOrderLabel(m_order.paymentStatus));
    addRow(out, QStringLiteral("Data do pedido"), dated(m_order.createdAt));
    addRow(out, QStringLiteral("Última atualização"), dated(m_order.updatedAt));
    // A missing payment type leaves its brackets empty.
    addRow(out, QStringLiteral("Forma de pagamento"),
           ticketOrderLabel(m_order.paymentMethod) + QStringLiteral(" (") +
               (m_order.paymentType.isEmpty() ? QString() : ticketOrderLabel(m_order.paymentType)) + u')');
    // The order code, transaction id and currency rows appear only when set; the observation must
    // also be non-empty.
    if (m_order.orderCode) addRow(out, QStringLiteral("Código do pedido"), *m_order.orderCode);
    if (m_order.transactionId) addRow(out, QStringLiteral("ID da transação"), *m_order.transactionId);
    if (m_order.currency) addRow(out, QStringLiteral("Moeda"), *m_order.currency);
    if (m_order.observation && !m_order.observation->isEmpty())
        addRow(out, QStringLiteral("Observação"), *m_order.observation);
    return out;
}

// Empty until toggleMoreInfo switches the details on, and also when the order has no last
// transaction.
QVariantList TicketsDetailsUserPageController::paymentRows() const {
    if (!m_showMoreInfo || !m_order.lastTransaction) return {};
    return transactionDetailRows(*m_order.lastTransaction, &ticketOrderLabel, false);
}

// Prefers the last transaction's endToEndId, then the order's own lastTransactionId.
QString TicketsDetailsUserPageController::helpTransactionId() const {
    // A missing id reads "-": an invented number would look like a real one.
    if (m_order.lastTransaction && hasValue(m_order.lastTransaction->endToEndId)) return *m_order.lastTransaction->endToEndId;
    if (hasValue(m_order.lastTransactionId)) return *m_order.lastTransactionId;
    return QStringLiteral("-");
}

bool TicketsDetailsUserPageController::showsRefundCard() const {
    // The member:: qualifier is needed: inside the class the plain name finds this method, not the
    // free function.
    return member::showsRefundCard(m_order.eventSaved.startDate, now());
}

// Must pass the same arguments as refundMessage, so that the flag and the text come from the same
// rule.
bool TicketsDetailsUserPageController::refundEligible() const {
    return refundPolicy(m_order.createdAt, m_order.eventSaved.startDate, now()).eligible;
}

QString TicketsDetailsUserPageController::refundMessage() const {
    return refundPolicy(m_order.createdAt, m_order.eventSaved.startDate, now()).message;
}

// The order of the checks matters: before the first load ends the list is empty too, and so it is
// after a failure, so both must be ruled out before an empty list means anything. With no tickets,
// the payment status chooses between "stopped" and "empty".
QString TicketsDetailsUserPageController::ticketsState() const {
    if (!m_ticketsLoaded) return QStringLiteral("loading");
    if (!m_ticketsError.isEmpty()) return QStringLiteral("failed");
    if (!m_tickets.isEmpty()) return QStringLiteral("list");
    return detail_ticket_details::stoppedStatus(m_order.paymentStatus) ? QStringLiteral("stopped") : QStringLiteral("empty");
}

// Positions count from 1 while ticketAt takes an index from 0, so the row with position 1 is
// ticketAt(0).
QVariantList TicketsDetailsUserPageController::tickets() const {
    QVariantList out;
    int position = 0;
    for (const TicketDetailIndividual& t : m_tickets)
        out.append(QVariantMap{{QStringLiteral("position"), ++position},
                               {QStringLiteral("title"), t.ticketSaved.title},
                               {QStringLiteral("holder"), ledValue(QStringLiteral("de "), t.name)},
                               {QStringLiteral("amountText"), memberMoney(t.ticketSaved.amount)},
                               {QStringLiteral("used"), hasValue(t.validatedBy)}});
    return out;
}

QString TicketsDetailsUserPageController::stoppedTitle() const {
    return QStringLiteral("Pagamento ") + ticketOrderLabel(m_order.paymentStatus);
}

// The label is lowered because it lands in mid-sentence here; stoppedTitle keeps its case.
QString TicketsDetailsUserPageController::stoppedText() const {
    return QStringLiteral("Os ingressos individuais não estão disponíveis porque o pagamento foi ") +
           ticketOrderLabel(m_order.paymentStatus).toLower() +
           QStringLiteral(". Entre em contato com o suporte caso tenha dúvidas.");
}

// Does nothing while pending() is true or when the order has no id to ask with.
void TicketsDetailsUserPageController::initState() {
    if (pending() || !m_order.id) return;
    // Church and id are copied before the request starts, so a later setRecord cannot change what
    // is being asked for.
    const QString church = m_order.church;
    const QString id = *m_order.id;
    run(
        [this, church, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            QString error;
            QList<TicketDetailIndividual> items;
            // The failure is kept as text for ticketsState instead of leaving the coroutine, so it
            // shows in the ticket section.
            try {
                auto call = Api::ticketDetailIndividual().listByTicket(church, id);
                items = (co_await guard(std::move(call))).items;
            } catch (const std::exception& e) {
                error = QString::fromUtf8(e.what());
            }
            // All three fields are set before the signal, so a reader never sees a half-updated
            // state. After a failure items is empty, which drops tickets from an earlier load.
            m_tickets = items;
            m_ticketsError = error;
            m_ticketsLoaded = true;
            emit ticketsChanged();
        },
        {.setsBusy = false});
}

void TicketsDetailsUserPageController::toggleMoreInfo() {
    m_showMoreInfo = !m_showMoreInfo;
    emit changed();
}

// An index outside the list gives an invalid QVariant.
QVariant TicketsDetailsUserPageController::ticketAt(int index) const {
    if (index < 0 || index >= m_tickets.size()) return {};
    return QVariant::fromValue(m_tickets.at(index));
}

// An empty link means the address or its coordinates did not read, or the map base is not a valid
// URL; then nothing opens.
void TicketsDetailsUserPageController::openMap() {
    const QString link = mapLink();
    if (!link.isEmpty()) launchOutside(this, link);
}

// A missing link is "" and fails the same test as a malformed one, so both end in the toast.
void TicketsDetailsUserPageController::openSite() {
    const QString link = onlineUrl();
    if (!detail_ticket_details::isWebLink(link)) {
        presenter::UiFeedback::instance()->showToast(QStringLiteral("Link inválido. Contate o administrador do evento"));
        return;
    }
    launchOutside(this, link);
}

// The entry is built before any file is created, so unreadable dates end here with a toast and
// leave nothing on disk.
void TicketsDetailsUserPageController::addToCalendar() {
    const QByteArray entry = eventCalendarEntry(m_order.eventSaved);
    if (entry.isEmpty()) {
        presenter::UiFeedback::instance()->showToast(QStringLiteral("As datas do evento não puderam ser lidas."));
        return;
    }
    run(
        [entry]() -> QCoro::Task<void> {
            const QString path = presenter::PrivateTempFiles::create(QStringLiteral(".ics"));
            QFile file(path);
            // A short write counts as a failure too, so a truncated calendar file is not shared.
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(entry) != entry.size())
                throw std::runtime_error("Não foi possível criar o arquivo do calendário.");
            // Closing flushes the buffered bytes, which must be on disk before the share sheet is
            // given the path.
            file.close();
            auto call = embedding::channel(QString::fromLatin1(plugins::names::kShareSheet))
                            ->invokeMethod(QStringLiteral("shareFiles"),
                                           QVariantMap{{QStringLiteral("paths"), QStringList{path}},
                                                       {QStringLiteral("mimeType"), QStringLiteral("text/calendar")}});
            co_await std::move(call);
        },
        {.presentation = Presentation::Toast, .setsBusy = false});
}

// A church whose visibility is off is not opened, and no message is shown.
void TicketsDetailsUserPageController::openChurch() {
    const Church church = m_order.churchSaved;
    if (!church.visibility) return;
    // The store is set before the navigation, so the current church is already this one when the
    // page is pushed.
    ChurchSMStore::instance()->setCurrentChurch(church);
    run(
        [church]() -> QCoro::Task<void> {
            // The church goes along as the route's record, while its id forms the path: id "7"
            // opens "/igreja/7".
            auto opening = navigatorKey()->pushForResult(QStringLiteral("/igreja/") + church.id,
                                                                       QVariant::fromValue(church));
            co_await std::move(opening);
        },
        {.presentation = Presentation::Silent, .setsBusy = false});
}

void TicketsDetailsUserPageController::openHelp() { pushHelpCentre(this); }

// Needs only the order's id. A reply is passed on through refunded() with amount and date already
// formatted; m_order itself is not changed here.
void TicketsDetailsUserPageController::requestRefund() {
    if (!m_order.id) return;
    const QString id = *m_order.id;
    run(
        [this, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::ticketDetails().refund(id);
            const RefundResponse reply = co_await guard(std::move(call));
            emit refunded(reply.message, memberMoney(reply.refundAmount), memberDate(reply.refundDate), reply.ticketsRefunded);
        },
        {.overlay = true, .dialog = {.title = QStringLiteral("Erro ao Solicitar Reembolso"), .closeText = QStringLiteral("OK")}});
}

}  // namespace velmar::member

#include "moc_tickets_details_user_page_controller.cpp"
