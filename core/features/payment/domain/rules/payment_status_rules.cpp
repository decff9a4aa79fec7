/*
 * Turns stored payment codes into Portuguese labels and works out which status a payment is
 * displayed with. The two functions share no state and neither calls the other. The status
 * function returns a code, not a label, so its result, "expired" included, can be passed to the
 * label lookup, whose table has an entry for it.
 */
#include "core/features/payment/domain/rules/payment_status_rules.h"

#include <QHash>

namespace velmar::payment {

QString convertEnums(const QString& code) {
    // Built once, on the first call, then only read. Keys are case-sensitive, and several
    // spellings share one label: "creditCard" and "credit_card" both give "Cartão de Crédito",
    // "hybrid" and "hibrid" both give "Híbrido".
    static const QHash<QString, QString> labels{
        {QStringLiteral("paid"), QStringLiteral("Pago")},
        {QStringLiteral("waiting_funds"), QStringLiteral("Aprovado")},
        {QStringLiteral("waiting_block"), QStringLiteral("Aguardando bloqueio")},
        {QStringLiteral("blocked"), QStringLiteral("Bloqueado")},
        {QStringLiteral("externally_available"), QStringLiteral("Disponível externamente")},
        {QStringLiteral("pix"), QStringLiteral("PIX")},
        {QStringLiteral("boleto"), QStringLiteral("Boleto Bancário")},
        {QStringLiteral("creditCard"), QStringLiteral("Cartão de Crédito")},
        {QStringLiteral("credit_card"), QStringLiteral("Cartão de Crédito")},
        {QStringLiteral("debitCard"), QStringLiteral("Cartão de Débito")},
        {QStringLiteral("elo"), QStringLiteral("Elo")},
        {QStringLiteral("banescard"), QStringLiteral("Banescard")},
        {QStringLiteral("ticket"), QStringLiteral("Ticket")},
        {QStringLiteral("money"), QStringLiteral("Dinheiro")},
        {QStringLiteral("pending"), QStringLiteral("Pendente")},
        {QStringLiteral("canceled"), QStringLiteral("Cancelado")},
        {QStringLiteral("scheduled"), QStringLiteral("Agendado")},
        {QStringLiteral("overpaid"), QStringLiteral("Pagamento em excesso")},
        {QStringLiteral("underpaid"), QStringLiteral("Pagamento insuficiente")},
        {QStringLiteral("chargedback"), QStringLiteral("Estornado")},
        {QStringLiteral("failed"), QStringLiteral("Falha")},
        {QStringLiteral("expired"), QStringLiteral("Expirado")},
        {QStringLiteral("refunded"), QStringLiteral("Reembolsado")},
        {QStringLiteral("processing"), QStringLiteral("Processando")},
        {QStringLiteral("authorized"), QStringLiteral("Autorizado")},
        {QStringLiteral("captured"), QStringLiteral("Capturado")},
        {QStringLiteral("waiting_payment"), QStringLiteral("Aguardando pagamento")},
        {QStringLiteral("pending_refund"), QStringLiteral("Reembolso pendente")},
        {QStringLiteral("refused"), QStringLiteral("Recusado")},
        {QStringLiteral("analyzing"), QStringLiteral("Em análise")},
        {QStringLiteral("pending_review"), QStringLiteral("Pendente de revisão")},
        {QStringLiteral("not_authorized"), QStringLiteral("Não autorizado")},
        {QStringLiteral("error_on_refunding"), QStringLiteral("Erro no reembolso")},
        {QStringLiteral("with_error"), QStringLiteral("Com erro")},
        {QStringLiteral("online"), QStringLiteral("Online")},
        {QStringLiteral("inPerson"), QStringLiteral("Presencial")},
        {QStringLiteral("presencial"), QStringLiteral("Presencial")},
        {QStringLiteral("hybrid"), QStringLiteral("Híbrido")},
        {QStringLiteral("hibrid"), QStringLiteral("Híbrido")},
    };
    // Turns a null string into an empty, non-null one; the fallback below would hand the null
    // back.
    if (code.isNull()) return QStringLiteral("");
    // The code doubles as the default, so an unlisted "foo" shows as "foo".
    return labels.value(code, code);
}

QString getVisualStatus(const QString& paymentStatus, const QString& paymentMethod,
                        const std::optional<TransactionPaymentEntity>& lastTransaction, const QDateTime& now) {
    // Only a pending payment can be shown as expired; a paid or canceled one keeps its status
    // however old its deadline is.
    if (paymentStatus != QLatin1String("pending")) return paymentStatus;
    if (paymentMethod != QLatin1String("pix") && paymentMethod != QLatin1String("boleto")) return paymentStatus;
    if (!lastTransaction) return paymentStatus;
    // expiresAt wins whenever it is present, even if its text turns out unreadable; dueAt is not
    // tried after that.
    const std::optional<QString> deadline = lastTransaction->expiresAt ? lastTransaction->expiresAt : lastTransaction->dueAt;
    if (!deadline) return paymentStatus;
    // A date alone is due through the whole of that day (local time).
    const QDate day = QDate::fromString(*deadline, Qt::ISODate);
    // The length check separates a bare date such as "2030-03-10" from a longer text that begins
    // with a date. That bare date reads "expired" from 2030-03-11 00:00 local time on.
    if (day.isValid() && deadline->size() == 10)
        return now >= day.addDays(1).startOfDay() ? QStringLiteral("expired") : paymentStatus;
    // A deadline with an offset or "Z" is an instant; one without is local time.
    QDateTime when = QDateTime::fromString(*deadline, Qt::ISODateWithMs);
    // The second format is tried only when the first cannot read the text.
    if (!when.isValid()) when = QDateTime::fromString(*deadline, Qt::ISODate);
    if (!when.isValid()) return paymentStatus;
    // Strictly later, so at the exact deadline the payment is still pending. The date branch uses
    // >= because it compares with the first moment after the due day.
    return now > when ? QStringLiteral("expired") : paymentStatus;
}

}  // namespace velmar::payment
