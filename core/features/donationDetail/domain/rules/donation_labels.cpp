/*
 * Turns payment codes into Portuguese labels and donation statuses into the kind of glyph to draw.
 * Both label functions keep a table of their own and share one lookup that falls back to the code
 * itself. For statuses, visualStatus settles which status to show, and that result can then go to
 * convertEnums, isFailure or statusGlyph. The withExpired flag of those three decides whether
 * "expired" gets special treatment, so callers should pass the same value to each of them for one
 * donation.
 */
#include "core/features/donationDetail/domain/rules/donation_labels.h"

#include "core/features/payment/domain/rules/payment_status_rules.h"

#include <QHash>

namespace velmar::donation {

namespace detail_donation_labels {
// Matching is exact, including case, so "PIX" misses the "pix" entry and comes back as it is. The
// iterator from the one search also supplies the value, so a hit costs no second lookup.
QString lookUp(const QHash<QString, QString>& table, const QString& code) {
    const auto found = table.constFind(code);
    return found == table.cend() ? code : *found;
}
}  // namespace detail_donation_labels

QString convertEnums(const QString& code, bool withExpired) {
    // Built once, on the first call, and only read afterwards. A code that occurs in two
    // spellings, such as "creditCard" and "credit_card", needs an entry for each.
    static const QHash<QString, QString> labels{
        {QStringLiteral("pix"), QStringLiteral("PIX")},
        {QStringLiteral("boleto"), QStringLiteral("Boleto bancário")},
        {QStringLiteral("creditCard"), QStringLiteral("Cartão de Crédito")},
        {QStringLiteral("credit_card"), QStringLiteral("Cartão de Crédito")},
        {QStringLiteral("debitCard"), QStringLiteral("Cartão de Débito")},
        {QStringLiteral("debit_card"), QStringLiteral("Cartão de Débito")},
        {QStringLiteral("free"), QStringLiteral("Cortesia")},
        {QStringLiteral("elo"), QStringLiteral("Elo")},
        {QStringLiteral("banescard"), QStringLiteral("Banescard")},
        {QStringLiteral("ticket"), QStringLiteral("Ticket")},
        {QStringLiteral("money"), QStringLiteral("Dinheiro")},
        {QStringLiteral("inPerson"), QStringLiteral("Pessoalmente")},
        {QStringLiteral("online"), QStringLiteral("Online")},
        {QStringLiteral("pending"), QStringLiteral("Pendente")},
        {QStringLiteral("paid"), QStringLiteral("Pago")},
        {QStringLiteral("canceled"), QStringLiteral("Cancelado")},
        {QStringLiteral("scheduled"), QStringLiteral("Agendado")},
        {QStringLiteral("overpaid"), QStringLiteral("Pagamento em excesso")},
        {QStringLiteral("underpaid"), QStringLiteral("Pagamento insuficiente")},
        {QStringLiteral("chargedback"), QStringLiteral("Estornado")},
        {QStringLiteral("failed"), QStringLiteral("Falha")},
        {QStringLiteral("expired"), QStringLiteral("Expirado")},
        {QStringLiteral("processing"), QStringLiteral("Transação está em processo de autorização")},
        {QStringLiteral("authorized"), QStringLiteral("Transação autorizada")},
        {QStringLiteral("captured"), QStringLiteral("Capturada")},
        {QStringLiteral("refunded"), QStringLiteral("Transação estornada completamente")},
        {QStringLiteral("waiting_payment"), QStringLiteral("Transação aguardando pagamento")},
        {QStringLiteral("pending_refund"), QStringLiteral("Transação aguardando confirmação do estorno solicitado")},
        {QStringLiteral("refused"), QStringLiteral("Transação recusada")},
        {QStringLiteral("analyzing"), QStringLiteral("Transação encaminhada para análise manual")},
        {QStringLiteral("pending_review"), QStringLiteral("Transação pendente de revisão manual")},
        {QStringLiteral("not_authorized"), QStringLiteral("Não autorizada")},
        {QStringLiteral("error_on_refunding"), QStringLiteral("Erro no estorno")},
        {QStringLiteral("with_error"), QStringLiteral("Com erro")},
    };
    // Has to come before the lookup, because the table does hold "expired": with the flag false
    // the code itself is returned, with it true the label "Expirado".
    if (!withExpired && code == QLatin1String("expired")) return code;
    return detail_donation_labels::lookUp(labels, code);
}

QString methodLabel(const QString& key) {
    // Kept apart from the table in convertEnums because the same code can read differently: "paid"
    // is "Concluído" here and "Pago" there, "overpaid" is "Pago a maior" here and "Pagamento em
    // excesso" there. Merging the two would change the wording on one side.
    static const QHash<QString, QString> labels{
        {QStringLiteral("generated"), QStringLiteral("Gerado")},
        {QStringLiteral("viewed"), QStringLiteral("Visualizado")},
        {QStringLiteral("underpaid"), QStringLiteral("Pago a menor")},
        {QStringLiteral("overpaid"), QStringLiteral("Pago a maior")},
        {QStringLiteral("voided"), QStringLiteral("Cancelado")},
        {QStringLiteral("processing"), QStringLiteral("Boleto ainda está em etapa de criação")},
        {QStringLiteral("failed"), QStringLiteral("Falha")},
        {QStringLiteral("paid"), QStringLiteral("Concluído")},
        {QStringLiteral("prepaid"), QStringLiteral("Aprovado")},
        {QStringLiteral("waiting_funds"), QStringLiteral("Aprovado")},
        {QStringLiteral("pix"), QStringLiteral("PIX")},
        {QStringLiteral("boleto"), QStringLiteral("Boleto bancário")},
        {QStringLiteral("creditCard"), QStringLiteral("Cartão de Crédito")},
        {QStringLiteral("credit_card"), QStringLiteral("Cartão de Crédito")},
        {QStringLiteral("free"), QStringLiteral("Cortesia")},
        {QStringLiteral("debitCard"), QStringLiteral("Cartão de Débito")},
        {QStringLiteral("elo"), QStringLiteral("Elo")},
        {QStringLiteral("banescard"), QStringLiteral("Banescard")},
        {QStringLiteral("ticket"), QStringLiteral("Ticket")},
        {QStringLiteral("money"), QStringLiteral("Dinheiro")},
    };
    return detail_donation_labels::lookUp(labels, key);
}

QString visualStatus(const DonationDetail& d, const QDateTime& now) {
    // Only a stored "pending" depends on the clock. A "paid" or "canceled" donation returns here
    // whatever its method, last transaction or the given time. When labelling a whole list,
    // passing one and the same time judges each row against the same moment.
    if (d.paymentStatus != QLatin1String("pending")) return d.paymentStatus;
    return payment::getVisualStatus(d.paymentStatus, d.paymentMethod, d.lastTransaction, now);
}

bool isFailure(const QString& status, bool withExpired) {
    // The flag affects "expired" alone: with it false, "canceled" still counts as a failure and
    // "expired" does not.
    return status == QLatin1String("canceled") || status == QLatin1String("chargedback") ||
           status == QLatin1String("failed") || (withExpired && status == QLatin1String("expired"));
}

QString statusGlyph(const QString& status, bool withExpired) {
    if (status == QLatin1String("paid")) return QStringLiteral("paid");
    // Passes the flag on, so "expired" gives "failure" when it is true and drops through to
    // "other" when it is false. Codes without a test here, such as "overpaid" or "refunded", also
    // end as "other". The tests exclude one another, so their order does not affect the result.
    if (isFailure(status, withExpired)) return QStringLiteral("failure");
    if (status == QLatin1String("pending")) return QStringLiteral("pending");
    if (status == QLatin1String("scheduled")) return QStringLiteral("scheduled");
    return QStringLiteral("other");
}

}  // namespace velmar::donation
