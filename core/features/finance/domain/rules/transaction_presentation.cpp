/*
 * Turns a transaction's type and status strings into the amount, label, tone and icon shown for
 * it. Direction comes from one test, isIncome, which the sign, label, tone and icon rules share,
 * so a change there moves all of them together. The rules keep no state between calls. The choice
 * lists are built once and handed out by reference, and labelIn looks a value up in one of them.
 */
#include "core/features/finance/domain/rules/transaction_presentation.h"

#include <cstdlib>

namespace velmar::finance {

namespace {
// Exact match, so "expense", "transfer", an empty string and an unknown type all count as money
// out.
bool isIncome(const QString& type) { return type == QLatin1String("income"); }
}  // namespace

qint64 signedAmount(const TransactionFinanceEntity& t) {
    const bool open = t.status == QLatin1String("open");
    // The paid amount is ignored while the status is open, even if it is already set.
    const qint64 base = open ? t.amount : t.transactionAmount.value_or(t.amount);
    // A stored sign is dropped here, so that type and status alone decide the sign.
    const qint64 magnitude = std::llabs(base);
    // Example: a reversal of an expense with transactionAmount -3000 has magnitude 3000 and gives
    // 3000; the same reversal of an income gives -3000.
    const bool positive = t.status == QLatin1String("reversal") ? !isIncome(t.type) : isIncome(t.type);
    return positive ? magnitude : -magnitude;
}

QString statusLabel(const QString& type, const QString& status) {
    if (status == QLatin1String("open")) return isIncome(type) ? QStringLiteral("A receber") : QStringLiteral("A pagar");
    if (status == QLatin1String("paid")) return QStringLiteral("Pago");
    if (status == QLatin1String("canceled")) return QStringLiteral("Cancelado");
    if (status == QLatin1String("reversal")) return QStringLiteral("Estorno");
    if (status == QLatin1String("adjustedPaid")) return QStringLiteral("Pagamento Estornado");
    if (status == QLatin1String("adjusted")) return QStringLiteral("Estornado");
    return status;
}

Tone toneOf(const QString& type, const QString& status) {
    // Status is tested before type, so an open income is warning, not success. A paid transfer
    // ends as error, since it is not income.
    if (status != QLatin1String("paid")) return Tone::warning;
    return isIncome(type) ? Tone::success : Tone::error;
}

QString toneName(Tone tone) {
    switch (tone) {
    case Tone::success: return QStringLiteral("success");
    case Tone::error: return QStringLiteral("error");
    // Leaves the switch for the final return, which also covers a value outside the enumerators.
    case Tone::warning: break;
    }
    return QStringLiteral("warning");
}

QString iconOf(const QString& type, const QString& status) {
    if (status != QLatin1String("paid") && status != QLatin1String("open")) return QStringLiteral("pending");
    return isIncome(type) ? QStringLiteral("income") : QStringLiteral("expense");
}

const QList<Choice>& transactionTypes() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the other three lists work the same way.
    static const QList<Choice> list{{"income", "Receita"}, {"expense", "Despesa"}, {"transfer", "Transferência"}};
    return list;
}

const QList<Choice>& transactionStatuses() {
    static const QList<Choice> list{{"open", "Em aberto"},  {"paid", "Pago"},       {"canceled", "Cancelado"},
                                    {"failed", "Falha"},    {"reversal", "Estorno"}, {"adjusted", "Estornado"},
                                    {"adjustedPaid", "Pagamento Estornado"}};
    return list;
}

const QList<Choice>& paymentMethods() {
    static const QList<Choice> list{{"cash", "Dinheiro"},           {"creditCard", "Cartão de Crédito"},
                                    {"bankSlip", "Boleto Bancário"}, {"debitCard", "Cartão de Débito"},
                                    {"automaticDebit", "Débito automático"}, {"transfer", "Transferência"},
                                    {"pix", "Pix"},                  {"check", "Cheque"},
                                    {"other", "Outro"}};
    return list;
}

const QList<Choice>& recurrenceTypes() {
    static const QList<Choice> list{{"monthly", "Mensal"}, {"weekly", "Semanal"}, {"yearly", "Anual"}};
    return list;
}

QString labelIn(const QList<Choice>& choices, const QString& value) {
    // The first match wins, and the comparison is case-sensitive.
    for (const Choice& c : choices)
        if (c.value == value) return c.label;
    return value;
}

}  // namespace velmar::finance
