/*
 * Turns one ticket order into the label/value rows, payer lines and upper-case identifiers of a
 * receipt. Everything is computed on reading from the stored order, so setTicket() is the one
 * place where state changes and its signal refreshes all of it. Values pass through two helpers
 * that drop missing or blank ones, which is why the view gets no empty rows. Much of the content
 * comes from the order's last transaction, which may be absent.
 */
#include "dashboard/features/event/receipt_of_payment_ticket_page_controller.h"

#include "dashboard/features/event/sale_labels.h"
#include "core/features/payment/domain/rules/payment_status_rules.h"

#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"

namespace velmar::event {

namespace detail_receipt {
const QString kPattern = QStringLiteral("dd/MM/yyyy - HH:mm");
// Adds a label/value pair unless the value is absent, blank or "null".
void add(QVariantList& out, const QString& label, const std::optional<QString>& value) {
    if (!value || !Valid::text(*value)) return;
    out.append(QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), *value}});
}
// The order of the list is the order of preference; blank entries are passed over like absent
// ones.
std::optional<QString> firstOf(std::initializer_list<std::optional<QString>> values) {
    for (const auto& v : values)
        if (v && Valid::text(*v)) return v;
    return std::nullopt;
}
}  // namespace detail_receipt

// Only a variant holding exactly a TicketDetail is taken; anything else clears the order, so an
// earlier receipt does not linger. The signal is sent either way.
void ReceiptOfPaymentTicketPageController::setTicket(const QVariant& ticket) {
    if (ticket.metaType() == QMetaType::fromType<TicketDetail>()) m_ticket = ticket.value<TicketDetail>();
    else m_ticket.reset();
    emit ticketChanged();
}

QString ReceiptOfPaymentTicketPageController::dateText() const {
    return m_ticket && m_ticket->createdAt ? QzFormat::convertDate(*m_ticket->createdAt, detail_receipt::kPattern) : QString();
}

QVariantList ReceiptOfPaymentTicketPageController::rows() const {
    using detail_receipt::add;
    QVariantList out;
    if (!m_ticket) return out;
    const TicketDetail& o = *m_ticket;
    add(out, QStringLiteral("Valor"), QzFormat::toRealCurrency(QVariant::fromValue(o.amount), false, true));
    add(out, QStringLiteral("Moeda"), o.currency);
    // The code is tested before conversion because add() sees only the converted label.
    if (!o.paymentMethod.isEmpty()) add(out, QStringLiteral("Método de pagamento"), payment::convertEnums(o.paymentMethod));
    const auto& t = o.lastTransaction;
    // One instalment or no count gives no row; 3 gives "Crédito em 3 vezes". A value above 1 can't
    // come from the default, so the count is present when it is read.
    if (t && t->installments.value_or(1) > 1)
        add(out, QStringLiteral("Condição"), QStringLiteral("Crédito em %1 vezes").arg(*t->installments));
    add(out, QStringLiteral("Código do pagamento"), o.orderId);
    // The rows above need only the order; those below read the transaction.
    if (!t) return out;
    add(out, QStringLiteral("Tipo"), t->type);
    add(out, QStringLiteral("Banco emissor"), t->bank);
    // The due date wins over the expiry date; with neither, the row is left out.
    if (const auto due = detail_receipt::firstOf({t->dueAt, t->expiresAt}))
        add(out, QStringLiteral("Data de vencimento"), QzFormat::convertDate(*due, detail_receipt::kPattern));
    add(out, QStringLiteral("Código de barras"), t->line);
    return out;
}

// Tests presence, not content: a payer whose fields are all blank still gives true, while
// payerItems() comes back empty.
bool ReceiptOfPaymentTicketPageController::hasPayer() const {
    return m_ticket && m_ticket->lastTransaction && (m_ticket->lastTransaction->payer || m_ticket->lastTransaction->card);
}

QVariantList ReceiptOfPaymentTicketPageController::payerItems() const {
    using detail_receipt::add;
    QVariantList out;
    // Also guards the two dereferences below, so hasPayer() must keep checking both order and
    // transaction.
    if (!hasPayer()) return out;
    const TransactionPaymentEntity& t = *m_ticket->lastTransaction;
    if (t.payer) {
        add(out, QStringLiteral("Nome"), t.payer->name);
        add(out, QStringLiteral("Documento"), t.payer->document);
    }
    if (t.card) {
        add(out, QStringLiteral("Nome no cartão"), t.card->holderName);
        add(out, QStringLiteral("Bandeira"), t.card->brand);
        // Checked here because the dots would make even a blank number look filled to add().
        // Digits 1234 show as "•••• 1234".
        if (t.card->lastFourDigits && Valid::text(*t.card->lastFourDigits))
            add(out, QStringLiteral("Número"), QStringLiteral("•••• ") + *t.card->lastFourDigits);
    }
    return out;
}

// Takes the first filled of end-to-end id, document number and gateway id, so the same line can
// show a different kind of id from one order to the next.
QString ReceiptOfPaymentTicketPageController::transactionId() const {
    if (!m_ticket || !m_ticket->lastTransaction) return {};
    const auto& t = *m_ticket->lastTransaction;
    return detail_receipt::firstOf({t.endToEndId, t.documentNumber, t.gatewayId}).value_or(QString()).toUpper();
}

QString ReceiptOfPaymentTicketPageController::identifier() const {
    if (!m_ticket || !m_ticket->lastTransaction) return {};
    return detail_receipt::firstOf({m_ticket->lastTransaction->id}).value_or(QString()).toUpper();
}

// The coroutine captures nothing, so it holds no pointer to this controller, and the page's result
// is dropped.
void ReceiptOfPaymentTicketPageController::openSupport() {
    run([]() -> QCoro::Task<void> { co_await navigatorKey()->pushForResult(QStringLiteral("/suporte/home")); },
        RunOptions{.setsBusy = false});
}

}  // namespace velmar::event

#include "moc_receipt_of_payment_ticket_page_controller.cpp"
