/*
 * Turns one held record, a ticket order or a donation, into the texts and label/value rows of its
 * receipt. setRecord fills the two optionals and signals; the getters then compute their answers
 * from them on each read, so no result is cached and the getters need no order among themselves.
 * What belongs to the payment attempt is reached through transaction(), and rows pass through
 * addRow, which drops blank values. Without a record the lists and texts are empty, the
 * identifiers read "-" and the status card is not shown.
 */
#include "core/_app/user/payments/member_receipt_controller.h"

#include "core/_app/user/payments/member_payment_labels.h"

#include "core/_app/user/member/member_list_page.h"
#include "core/features/donationDetail/domain/rules/donation_labels.h"
#include "core/features/payment/domain/rules/payment_status_rules.h"
#include "core/shared/utils/valid.h"

namespace velmar::member {

namespace detail_member_receipt {
// The presence test comes first, so Valid::text is reached only with a string to read.
bool hasValue(const std::optional<QString>& value) { return value && Valid::text(*value); }

// Rows keep the order of the calls, so moving a call moves the row on the page.
void addRow(QVariantList& out, const QString& label, const std::optional<QString>& value) {
    if (!hasValue(value)) return;
    out.append(QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), *value}});
}

// Blank candidates are passed over too, so an empty first value does not hide a usable second one.
// The result is a copy, because the list's elements do not outlive the call.
std::optional<QString> firstOf(std::initializer_list<std::optional<QString>> values) {
    for (const auto& v : values)
        if (hasValue(v)) return v;
    return std::nullopt;
}

// memberDate answers "" for a date it cannot read; turning that into nullopt lets callers hand the
// result straight to addRow, which then leaves the row out.
std::optional<QString> dated(const std::optional<QString>& text) {
    const QString shown = memberDate(text);
    return shown.isEmpty() ? std::nullopt : std::optional<QString>(shown);
}

std::optional<QString> upper(const std::optional<QString>& text) {
    return hasValue(text) ? std::optional<QString>(text->toUpper()) : std::nullopt;
}

QVariantMap section(const QString& title, const QString& icon, const QVariantList& rows) {
    return {{QStringLiteral("title"), title}, {QStringLiteral("icon"), icon}, {QStringLiteral("rows"), rows}};
}

// transaction() returns a reference, so the case without a record needs an empty optional that
// outlives the call; a local one would dangle.
const std::optional<TransactionPaymentEntity> kNoTransaction;
}  // namespace detail_member_receipt

using detail_member_receipt::addRow;
using detail_member_receipt::dated;

// An invalid QVariant when neither kind of record is held.
QVariant MemberReceiptController::record() const {
    if (m_ticket) return QVariant::fromValue(*m_ticket);
    if (m_donation) return QVariant::fromValue(*m_donation);
    return {};
}

// Both fields are overwritten before the signal goes out, so a binding that reacts to it does not
// read one new field beside one old one.
void MemberReceiptController::setRecord(const QVariant& record) {
    m_ticket = memberRecordOf<TicketDetail>(record);
    m_donation = memberRecordOf<DonationDetail>(record);
    emit recordChanged();
}

// The optional referred to may itself be empty, so callers test it before they dereference it. It
// lives inside the held record: do not keep the reference across a setRecord.
const std::optional<TransactionPaymentEntity>& MemberReceiptController::transaction() const {
    if (m_ticket) return m_ticket->lastTransaction;
    if (m_donation) return m_donation->lastTransaction;
    return detail_member_receipt::kNoTransaction;
}

QString MemberReceiptController::dateText() const {
    if (m_ticket) return memberDate(m_ticket->createdAt);
    if (m_donation) return memberDate(m_donation->createdAt);
    return {};
}

QString MemberReceiptController::visualStatus() const {
    // A clock given through setClock replaces the system time, which makes the deadline checks
    // repeatable.
    const QDateTime now = m_now ? m_now() : QDateTime::currentDateTime();
    if (m_ticket)
        return payment::getVisualStatus(m_ticket->paymentStatus, m_ticket->paymentMethod, m_ticket->lastTransaction, now);
    if (m_donation) return donation::visualStatus(*m_donation, now);
    return {};
}

QVariantMap MemberReceiptController::statusCard() const {
    // The text doubles as the flag: a status without a sentence below leaves it empty, and the
    // card stays hidden.
    const QString status = visualStatus();
    QString text;
    if (m_donation) {
        if (status == QLatin1String("canceled")) text = QStringLiteral("Esta doação foi cancelada.");
        else if (status == QLatin1String("refunded"))
            text = QStringLiteral("Esta doação foi reembolsada. O valor foi devolvido conforme solicitado.");
        else if (status == QLatin1String("chargedback"))
            text = QStringLiteral("Esta doação foi estornada. O valor foi devolvido ao doador.");
    } else {
        if (status == QLatin1String("canceled")) text = QStringLiteral("Este pagamento foi cancelado.");
        else if (status == QLatin1String("refunded"))
            text = QStringLiteral("Este pagamento foi reembolsado. O valor foi devolvido conforme solicitado.");
        else if (status == QLatin1String("chargedback"))
            text = QStringLiteral("Este pagamento foi estornado. O valor foi devolvido ao pagador.");
    }
    // The map has no other keys in this case, so "shown" has to be read before the rest.
    if (text.isEmpty()) return {{QStringLiteral("shown"), false}};
    // Only canceled, refunded and chargedback get this far, so whatever is not "canceled" returned
    // money and takes the "moneyOff" icon.
    return {{QStringLiteral("shown"), true},
            {QStringLiteral("icon"), status == QLatin1String("canceled") ? QStringLiteral("cancel") : QStringLiteral("moneyOff")},
            {QStringLiteral("title"), QStringLiteral("Pagamento ") + payment::convertEnums(status)},
            {QStringLiteral("text"), text}};
}

QVariantList MemberReceiptController::rows() const {
    QVariantList out;
    // The choices below read m_donation whenever there is no ticket, without testing it; this
    // return is what makes that valid.
    if (!m_ticket && !m_donation) return out;
    // A donation's amount goes through wholeCents and counts as 0 when that gives nothing; a
    // ticket's amount is used as cents directly.
    const qint64 cents = m_ticket ? m_ticket->amount : wholeCents(m_donation->amount).value_or(0);
    const QString method = m_ticket ? m_ticket->paymentMethod : m_donation->paymentMethod;
    const auto currency = m_ticket ? m_ticket->currency : m_donation->currency;
    const auto orderId = m_ticket ? m_ticket->orderId : m_donation->orderId;
    // "Valor" has to stay the first row, since cardAfterFirstRow places the status card relative
    // to it.
    addRow(out, QStringLiteral("Valor"), memberMoney(cents));
    // Shows the visual status rather than the stored one, so it agrees with the status card.
    addRow(out, QStringLiteral("Status do pagamento"), payment::convertEnums(visualStatus()));
    addRow(out, QStringLiteral("Moeda"), currency);
    addRow(out, QStringLiteral("Método de pagamento"), payment::convertEnums(method));
    const auto& t = transaction();
    // An absent count is taken as 1 and gives no row; 3 gives "Crédito em 3 vezes". A count above
    // 1 can only come from a present value, so the dereference holds.
    if (t && t->installments.value_or(1) > 1)
        addRow(out, QStringLiteral("Condição"), QStringLiteral("Crédito em %1 vezes").arg(*t->installments));
    addRow(out, QStringLiteral("Código do pagamento"), orderId);
    if (!t) return out;
    addRow(out, QStringLiteral("Tipo"), t->type);
    addRow(out, QStringLiteral("Banco emissor"), t->bank);
    // The choice looks only at whether a text is there: dueAt wins over expiresAt, and if the
    // chosen text does not read as a date the row is left out.
    if (const auto due = detail_member_receipt::firstOf({t->dueAt, t->expiresAt}))
        addRow(out, QStringLiteral("Data de vencimento"), dated(due));
    addRow(out, QStringLiteral("Código de barras"), t->line);
    return out;
}

QVariantList MemberReceiptController::sections() const {
    using detail_member_receipt::section;
    QVariantList out;
    const auto& t = transaction();
    if (m_ticket) {
        const Event& e = m_ticket->eventSaved;
        QVariantList rows;
        addRow(rows, QStringLiteral("Nome do evento"), e.title);
        addRow(rows, QStringLiteral("Data de início"), dated(e.startDate));
        addRow(rows, QStringLiteral("Data de término"), dated(e.endDate));
        addRow(rows, QStringLiteral("Tipo do evento"), payment::convertEnums(e.eventType));
        addRow(rows, QStringLiteral("Quantidade de ingressos"), QString::number(m_ticket->numberOfTickets));
        if (e.address) addRow(rows, QStringLiteral("Local"), e.address->full());
        addRow(rows, QStringLiteral("Link online"), e.onlineEventUrl);
        out.append(section(QStringLiteral("Informações do Evento"), QStringLiteral("event"), rows));
    } else if (m_donation && detail_member_receipt::hasValue(m_donation->churchSaved.email)) {
        // The e-mail decides whether this section exists: a church with a name and a phone but no
        // e-mail gets none.
        const Church& c = m_donation->churchSaved;
        QVariantList rows;
        addRow(rows, QStringLiteral("Nome da igreja"), c.name);
        if (const auto address = churchAddress(c)) addRow(rows, QStringLiteral("Endereço"), address->full());
        addRow(rows, QStringLiteral("Telefone"), c.phone);
        addRow(rows, QStringLiteral("E-mail"), c.email);
        out.append(section(QStringLiteral("Informações da Igreja"), QStringLiteral("church"), rows));
    }
    // Stands after both branches so that a donation without a church section still gets its
    // payment details.
    if (!m_ticket && !m_donation) return out;
    QVariantList details;
    addRow(details, QStringLiteral("Data de criação"), dated(m_ticket ? m_ticket->createdAt : m_donation->createdAt));
    addRow(details, QStringLiteral("Tipo de pagamento"),
           payment::convertEnums(m_ticket ? m_ticket->paymentType : m_donation->paymentType));
    if (t) {
        addRow(details, QStringLiteral("ID do gateway"), t->gatewayId);
        addRow(details, QStringLiteral("End-to-End ID"), detail_member_receipt::upper(t->endToEndId));
    }
    out.append(section(QStringLiteral("Detalhes do Pagamento"), QStringLiteral("creditCard"), details));
    return out;
}

// Tells that a payer or a card is present, not that its fields are filled: payerItems can still
// come back empty when this is true.
bool MemberReceiptController::hasPayer() const {
    const auto& t = transaction();
    return t && (t->payer || t->card);
}

QVariantList MemberReceiptController::payerItems() const {
    QVariantList out;
    // hasPayer also proves that there is a transaction, which the dereference below relies on.
    if (!hasPayer()) return out;
    const TransactionPaymentEntity& t = *transaction();
    if (t.payer) {
        addRow(out, QStringLiteral("Nome"), t.payer->name);
        addRow(out, QStringLiteral("Documento"), t.payer->document);
    }
    if (t.card) {
        addRow(out, QStringLiteral("Nome no cartão"), t.card->holderName);
        addRow(out, QStringLiteral("Bandeira"), t.card->brand);
        // Tested before the mask is put in front: "•••• " joined to a blank would no longer look
        // blank to addRow. Digits 4242 give "•••• 4242".
        if (detail_member_receipt::hasValue(t.card->lastFourDigits))
            addRow(out, QStringLiteral("Número"), QStringLiteral("•••• ") + *t.card->lastFourDigits);
    }
    return out;
}

QString MemberReceiptController::transactionId() const {
    const auto& t = transaction();
    // The payer's document number is no transaction id: it stays out of a shared image.
    if (!t) return QStringLiteral("-");
    // The end-to-end id comes before the gateway's; "e12ab" reads "E12AB", and the "-" fallback is
    // unchanged by toUpper.
    return detail_member_receipt::firstOf({t->endToEndId, t->gatewayId}).value_or(QStringLiteral("-")).toUpper();
}

QString MemberReceiptController::identifier() const {
    const auto& t = transaction();
    if (!t) return QStringLiteral("-");
    // firstOf with a single candidate serves as the blank test, so a blank id also falls back to
    // "-".
    return detail_member_receipt::firstOf({t->id}).value_or(QStringLiteral("-")).toUpper();
}

void MemberReceiptController::openHelp() { pushHelpCentre(this); }

}  // namespace velmar::member

#include "moc_member_receipt_controller.cpp"
