/*
 * Shows one order with its admissions and lets the church refund it. setRecord() unpacks the
 * navigation map into a typed order and a list of admissions, and the getters derive their texts
 * from these on each read. A refund goes through requestRefund(), which checks the order again,
 * sends the request and reports through refunded(); finishRefund() then leaves the page with a
 * result of true. The stored order is not changed by a refund.
 */
#include "dashboard/features/event/sale_details_page_controller.h"

#include "dashboard/features/event/current_church.h"
#include "dashboard/features/event/event_dates.h"
#include "dashboard/features/event/sale_labels.h"
#include "core/features/payment/domain/rules/payment_status_rules.h"

#include "core/features/apis/api.h"
#include "core/features/apis/ticket_detail_api.h"
#include "core/shared/domain/failure.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/configs/globals.h"

namespace velmar::event {

namespace detail_sale_details {
QString money(qint64 cents) { return QzFormat::money(cents); }
// A missing and an unreadable date both show as "-", so the rows using it keep their place.
QString dateOr(const std::optional<QString>& text, const QString& pattern) {
    const QString shown = text ? QzFormat::convertDate(*text, pattern) : QString();
    return shown.isEmpty() ? QStringLiteral("-") : shown;
}
QVariantMap row(const char* icon, const QString& label, const QString& value) {
    return {{QStringLiteral("icon"), QString::fromLatin1(icon)},
            {QStringLiteral("label"), label},
            {QStringLiteral("value"), value}};
}
}  // namespace detail_sale_details

// An order without a readable creation time is refused, since its age can't be told. The current
// time is a parameter, so the rule depends on nothing but its arguments.
bool canRequestRefund(const TicketDetail& order, const QDateTime& now) {
    if (!order.createdAt) return false;
    const QDateTime created = readServiceDateTime(*order.createdAt);
    if (!created.isValid()) return false;
    // Part days are cut off: 30 days and 23 hours are 2,674,800 seconds, which gives 30 and still
    // passes; a full 31 days gives 31 and is refused.
    const qint64 wholeDays = created.secsTo(now) / 86400;  // towards zero
    if (wholeDays > 30) return false;
    return order.paymentStatus == u"paid";
}

// An empty code counts as none. An id shorter than eight characters is used whole, and without an
// id only "Pedido #" remains.
QString orderTitle(const TicketDetail& order) {
    if (order.orderCode && !order.orderCode->isEmpty()) return QStringLiteral("Pedido #") + *order.orderCode;
    return QStringLiteral("Pedido #") + order.id.value_or(QString()).left(8);
}

SaleDetailsPageController::SaleDetailsPageController(QObject* parent) : PageController(parent) {}

// The old order and admissions are cleared first, so nothing of an earlier record survives one
// that lacks them. Entries of another type are skipped without notice, and a record that is no map
// leaves the page without an order. The raw record is kept as given for the getter.
void SaleDetailsPageController::setRecord(const QVariant& record) {
    m_record = record;
    m_order.reset();
    m_admissions.clear();
    const QVariantMap map = record.toMap();
    const QVariant order = map.value(QStringLiteral("ticketDetail"));
    if (order.metaType() == QMetaType::fromType<TicketDetail>()) m_order = order.value<TicketDetail>();
    for (const QVariant& one : map.value(QStringLiteral("ticketDetailIndividuals")).toList())
        if (one.metaType() == QMetaType::fromType<TicketDetailIndividual>()) m_admissions.append(one.value<TicketDetailIndividual>());
    emit orderChanged();
}

QString SaleDetailsPageController::title() const { return m_order ? orderTitle(*m_order) : QString(); }

// A missing order and an empty status both read as pending; the conversion is called only with a
// real code.
QString SaleDetailsPageController::statusText() const {
    if (!m_order || m_order->paymentStatus.isEmpty()) return QStringLiteral("Pendente");
    return payment::convertEnums(m_order->paymentStatus);
}

// The quantity counts the admissions handed over, not a figure in the order. The plural starts at
// two: 1 gives "1 ingresso", 2 gives "2 ingressos", 0 gives "0 ingresso".
QVariantMap SaleDetailsPageController::summary() const {
    if (!m_order) return {};
    const qsizetype n = m_admissions.size();
    return {{QStringLiteral("purchaseDate"),
             detail_sale_details::dateOr(m_order->createdAt, QStringLiteral("dd/MM/yyyy HH:mm"))},
            {QStringLiteral("quantity"), QStringLiteral("%1 ingresso%2").arg(n).arg(n >= 2 ? QStringLiteral("s") : QString())},
            {QStringLiteral("amount"), detail_sale_details::money(m_order->amount)},
            {QStringLiteral("method"), paymentMethodLabel(m_order->paymentMethod)},
            {QStringLiteral("methodIcon"), paymentMethodIcon(m_order->paymentMethod)}};
}

// Title and amount come from the ticket saved with the admission. The list doesn't depend on the
// order being present.
QVariantList SaleDetailsPageController::participants() const {
    QVariantList out;
    for (const TicketDetailIndividual& a : m_admissions)
        out.append(QVariantMap{{QStringLiteral("name"), a.name},
                               {QStringLiteral("email"), a.email},
                               {QStringLiteral("ticketText"), QStringLiteral("Ingresso: ") + a.ticketSaved.title},
                               {QStringLiteral("valueText"), QStringLiteral("Valor: ") + detail_sale_details::money(a.ticketSaved.amount)},
                               {QStringLiteral("validated"), a.isValidated()}});
    return out;
}

QVariantList SaleDetailsPageController::dataRows() const {
    using detail_sale_details::dateOr;
    using detail_sale_details::row;
    if (!m_order) return {};
    const TicketDetail& o = *m_order;
    const QString pattern = QStringLiteral("dd/MM/yyyy - HH:mm");
    // These four rows appear for every order, with "-" for a date that is missing; the rows after
    // them depend on optional fields.
    QVariantList rows{row("checkmarkCircle2", QStringLiteral("Status do pagamento"), statusText()),
                      row("calendar", QStringLiteral("Data do pedido"), dateOr(o.createdAt, pattern)),
                      row("clock", QStringLiteral("Última atualização"), dateOr(o.updatedAt, pattern)),
                      row("creditCard", QStringLiteral("Forma de pagamento"),
                          QStringLiteral("%1 (%2)").arg(paymentMethodLabel(o.paymentMethod), paymentTypeLabel(o.paymentType)))};
    if (o.orderCode) rows.append(row("hash", QStringLiteral("Código do pedido"), *o.orderCode));
    if (o.transactionId) rows.append(row("hash", QStringLiteral("ID da transação"), *o.transactionId));
    if (o.currency) rows.append(row("globe", QStringLiteral("Moeda"), *o.currency));
    if (o.observation && !o.observation->isEmpty())
        rows.append(row("messageSquare", QStringLiteral("Observação"), *o.observation));
    return rows;
}

// An empty end-to-end id falls through to the order's own field. The text keeps its case here,
// whereas the receipt puts its ids in upper case.
QString SaleDetailsPageController::transactionId() const {
    if (!m_order) return {};
    if (m_order->lastTransaction && m_order->lastTransaction->endToEndId && !m_order->lastTransaction->endToEndId->isEmpty())
        return *m_order->lastTransaction->endToEndId;
    return m_order->lastTransactionId.value_or(QString());
}

void SaleDetailsPageController::requestRefund() {
    // canRefund() reads the clock anew, so an order that passed the limit while the page stood
    // open is refused here even if the button still shows.
    if (!m_order || !canRefund()) return;
    // The coroutine works on copies of the order and church, so a record set while the request
    // runs can't change what is refunded.
    const TicketDetail order = *m_order;
    const QString church = currentChurchId();
    run(
        [this, order, church](presenter::RequestGuard guard) -> QCoro::Task<void> {
            // The checks throw inside the coroutine so that their texts reach run() just as a
            // failed request does, under the dialog title given below. Each of them stops the
            // refund before anything is sent.
            if (church.isEmpty()) throw Failure(QStringLiteral("Nenhuma igreja está aberta. Abra a igreja do evento e tente novamente."));
            // The refund is sent under the open church, so the order has to belong to that same
            // one.
            if (order.church != church)
                throw Failure(QStringLiteral("Esta venda pertence a outra igreja; abra a igreja do evento para reembolsá-la."));
            if (!order.id || order.id->isEmpty()) throw Failure(QStringLiteral("Venda sem identificador."));
            auto pending = Api::ticketDetails().refundByChurch(church, *order.id);
            const RefundResponse result = co_await guard(std::move(pending));
            // Reached only when the request returned without throwing. The texts are built
            // complete here, so the dialog needs no formatting of its own.
            emit refunded(
                {{QStringLiteral("message"), result.message},
                 {QStringLiteral("amount"), QStringLiteral("Valor reembolsado: ") + detail_sale_details::money(result.refundAmount)},
                 {QStringLiteral("date"),
                  QStringLiteral("Data: ") + QzFormat::convertDate(result.refundDate, QStringLiteral("dd/MM/yyyy - HH:mm"))},
                 {QStringLiteral("tickets"), QStringLiteral("Ingressos reembolsados: %1").arg(result.ticketsRefunded)}});
        },
        RunOptions{.overlay = true,
                   .dialog = {.title = QStringLiteral("Erro ao Processar Reembolso"), .closeText = QStringLiteral("OK")}});
}

// The true result tells the page below that a refund took place.
void SaleDetailsPageController::finishRefund() { navigatorKey()->popWithResult(true); }

}  // namespace velmar::event

#include "moc_sale_details_page_controller.cpp"
