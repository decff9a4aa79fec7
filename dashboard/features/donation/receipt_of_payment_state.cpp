/*
 * Prepares the texts of a donation's payment receipt from one DonationDetail. `setDonation` is the
 * only way in; every getter then works from the stored record when it is read. `rows` covers the
 * amounts and the payment, `payerRows` covers who paid, and two separate lines give the
 * identifiers. Rows are skipped where an optional value is missing, mostly through the shared
 * `addPresent`.
 */
#include "dashboard/features/donation/receipt_of_payment_state.h"

#include "dashboard/features/donation/donation_rows.h"

#include "core/features/donationDetail/domain/rules/donation_labels.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

namespace velmar::dashboard {

using donation_rows::addPresent;
using donation_rows::row;

namespace detail_receipt {
const QString kReceiptDate = QStringLiteral("dd/MM/yyyy - HH:mm");

// The order of the list is the order of preference. Blank and "null" texts are passed over like
// absent ones, so a later usable value still wins.
std::optional<QString> firstPresent(std::initializer_list<std::optional<QString>> values) {
    for (const auto& v : values)
        if (v && Valid::text(*v)) return v;
    return std::nullopt;
}
}  // namespace detail_receipt

void ReceiptOfPaymentState::setDonation(const QVariant& value) {
    // Another type leaves the current receipt as it is and sends no signal.
    if (value.metaType() != QMetaType::fromType<DonationDetail>()) return;
    m_donation = value.value<DonationDetail>();
    emit changed();
}

QString ReceiptOfPaymentState::dateText() const { return QzFormat::convertDate(m_donation.createdAt, detail_receipt::kReceiptDate); }

// The three amounts are listed for every donation, the fee included, whereas the details sheet
// shows the fee only when there is one.
QVariantList ReceiptOfPaymentState::rows() const {
    const DonationDetail& d = m_donation;
    QVariantList out;
    out << row(QStringLiteral("Valor"), centsText(wholeCents(d.amount)));
    out << row(QStringLiteral("Taxa"), centsText(wholeCents(d.feeAmount)));
    out << row(QStringLiteral("Valor final"), centsText(d.netCents()));
    addPresent(out, QStringLiteral("Moeda"), d.currency);
    // Method and type are plain strings, so here an empty one means absent and its row is left
    // out.
    if (!d.paymentMethod.isEmpty()) out << row(QStringLiteral("Método de pagamento"), donation::convertEnums(d.paymentMethod));
    if (!d.paymentType.isEmpty()) out << row(QStringLiteral("Tipo de pagamento"), donation::convertEnums(d.paymentType));
    const auto& t = d.lastTransaction;
    // This runs before the early return below to keep its place above the payment code, so it has
    // to test the transaction itself. A count of 12 reads "Crédito em 12 vezes"; 1 adds nothing.
    if (t && t->installments && *t->installments > 1)
        out << row(QStringLiteral("Condição"), QStringLiteral("Crédito em ") + QString::number(*t->installments) + QStringLiteral(" vezes"));
    addPresent(out, QStringLiteral("Código do pagamento"), d.orderId);
    // What follows reads the transaction. The payment code above belongs to the donation and is
    // listed even without one.
    if (!t) return out;
    addPresent(out, QStringLiteral("Tipo"), t->type);
    addPresent(out, QStringLiteral("Banco emissor"), t->bank);
    // The due date wins; the expiry date stands in when the due date is absent or blank.
    if (const auto due = detail_receipt::firstPresent({t->dueAt, t->expiresAt}))
        out << row(QStringLiteral("Data de vencimento"), QzFormat::convertDate(*due, detail_receipt::kReceiptDate));
    addPresent(out, QStringLiteral("Código de barras"), t->line);
    return out;
}

// Tests that a payer or card exists, not that it has content: one with only blank fields still
// gives true while `payerRows` may be empty.
bool ReceiptOfPaymentState::showsPayer() const {
    const auto& t = m_donation.lastTransaction;
    return t && (t->payer || t->card);
}

QVariantList ReceiptOfPaymentState::payerRows() const {
    QVariantList out;
    // This check also guarantees the transaction that the next line dereferences.
    if (!showsPayer()) return out;
    const TransactionPaymentEntity& t = *m_donation.lastTransaction;
    if (t.payer) {
        addPresent(out, QStringLiteral("Nome"), t.payer->name);
        addPresent(out, QStringLiteral("Documento"), t.payer->document);
        // A bank account always gets a row; only an absent bank name is replaced by "Sem nome".
        if (t.payer->bankAccount)
            out << row(QStringLiteral("Banco"), t.payer->bankAccount->bankName.value_or(QStringLiteral("Sem nome")));
    }
    if (t.card) {
        addPresent(out, QStringLiteral("Nome no cartão"), t.card->holderName);
        addPresent(out, QStringLiteral("Bandeira"), t.card->brand);
        // Checked by hand rather than through `addPresent`, because the mask would make even a
        // blank number look present. "1234" reads "•••• 1234".
        if (t.card->lastFourDigits && Valid::text(*t.card->lastFourDigits))
            out << row(QStringLiteral("Número"), QStringLiteral("•••• ") + *t.card->lastFourDigits);
    }
    return out;
}

// Only the transaction's own fields are tried: the end-to-end id, then the document number, then
// the gateway id. The result is upper-cased, so "e12ab" shows as "E12AB".
QString ReceiptOfPaymentState::transactionLine() const {
    const auto& t = m_donation.lastTransaction;
    if (!t) return {};
    const auto id = detail_receipt::firstPresent({t->endToEndId, t->documentNumber, t->gatewayId});
    return id ? QStringLiteral("ID da transação: ") + id->toUpper() : QString();
}

QString ReceiptOfPaymentState::identifierLine() const {
    const auto& t = m_donation.lastTransaction;
    // This is the transaction's own id, independent of the line above, so either line can be empty
    // without the other.
    if (!t || !t->id || !Valid::text(*t->id)) return {};
    return QStringLiteral("Identificador: ") + t->id->toUpper();
}

}  // namespace velmar::dashboard

#include "moc_receipt_of_payment_state.cpp"
