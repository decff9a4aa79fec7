/*
 * Holds the display rules of the payment account: codes become Portuguese labels, icon names and
 * explanations, and lists of records become totals, hourly counts and rows. The label functions
 * each keep their own static table, built on the first call, because the same code reads
 * differently from one screen to another. Most pass through exactLabel, which is case-sensitive
 * and shows an unknown code as it is, while operationLabel and operationIcon lower the case first
 * and have a fixed fallback. The remaining functions are pure calculations on their arguments,
 * apart from those that depend on the system time zone.
 */
#include "core/features/payment/domain/rules/account_rules.h"

#include "core/shared/utils/decimal_text.h"
#include "core/shared/utils/valid.h"

#include <QHash>
#include <QMap>
#include <QTimeZone>

#include <cmath>
#include <initializer_list>
#include <utility>

namespace velmar::account {

namespace {
using Table = QHash<QString, QString>;
// Both columns are decoded as UTF-8, which the accented labels need. insert replaces an existing
// key, so if a code is listed twice the later row wins.
Table tableOf(std::initializer_list<std::pair<const char*, const char*>> rows) {
    Table out;
    for (const auto& [code, label] : rows) out.insert(QString::fromUtf8(code), QString::fromUtf8(label));
    return out;
}
// Exact lookup: the code itself when it is not in the table, "" when absent.
QString exactLabel(const Table& table, const std::optional<QString>& code) {
    // The second argument of value() is the fallback, so a new gateway code shows up raw instead
    // of vanishing. Case counts: with a row for "paid", the code "Paid" comes back as "Paid".
    if (!code) return {};
    return table.value(*code, *code);
}

// The methods every account table names the same way (the receipts spell boleto in capitals).
const std::initializer_list<std::pair<const char*, const char*>> kMethodsTail = {
    {"creditCard", "Cartão de Crédito"}, {"credit_card", "Cartão de Crédito"}, {"free", "Cortesia"},
    {"debitCard", "Cartão de Débito"},   {"elo", "Elo"},                        {"banescard", "Banescard"},
    {"ticket", "Ticket"},                {"money", "Dinheiro"}};
// The given rows go in first and the payment methods after them, so a row reusing a method code
// such as "pix" would be overwritten. Only the boleto label is a parameter, since its spelling
// differs between tables.
Table withMethods(std::initializer_list<std::pair<const char*, const char*>> rows, const char* boleto) {
    Table out = tableOf(rows);
    out.insert(QStringLiteral("pix"), QStringLiteral("PIX"));
    out.insert(QStringLiteral("boleto"), QString::fromUtf8(boleto));
    for (const auto& [code, label] : kMethodsTail) out.insert(QString::fromUtf8(code), QString::fromUtf8(label));
    return out;
}
}  // namespace

// Statuses and payment methods share one table, so "pix" gives "PIX" through the same call. Here
// "paid" reads "Concluído", while the details and receipt tables say "Pago"; the tables cannot be
// merged without changing texts. The static local is initialised once, even with several threads
// calling.
QString payableLabel(const std::optional<QString>& code) {
    static const Table table = withMethods({{"generated", "Gerado"},
                                            {"viewed", "Visualizado"},
                                            {"underpaid", "Pago a menor"},
                                            {"overpaid", "Pago a maior"},
                                            {"voided", "Cancelado"},
                                            // A settlement state the service sends, labelled as on the details page.
                                            {"canceled", "Cancelado"},
                                            {"processing", "Boleto ainda está em etapa de criação"},
                                            {"failed", "Falha"},
                                            {"paid", "Concluído"},
                                            {"prepaid", "Aprovado"},
                                            {"waiting_funds", "Aprovado"}},
                                           "Boleto bancário");
    return exactLabel(table, code);
}

// Built without the payment methods, so a method code such as "pix" comes back unchanged. The
// wording is its own too: "refund" is "Reembolsado" here and "Reembolso" in the details table.
QString payableTypeLabel(const std::optional<QString>& code) {
    static const Table table = tableOf({{"paid", "Pago"},
                                        {"waiting_funds", "Pagamento aprovado"},
                                        {"credit", "Pagamento recebido"},
                                        {"refund", "Reembolsado"},
                                        {"refund_reversal", "Reembolso cancelado"},
                                        {"chargeback", "Chargeback"},
                                        {"chargeback_refund", "Chargeback cancelado"}});
    return exactLabel(table, code);
}

// "prepaid" and "waiting_funds" both read "Aprovado", so the label alone cannot be turned back
// into the code.
QString payableDetailsLabel(const std::optional<QString>& code) {
    static const Table table = withMethods({{"paid", "Pago"},
                                            {"prepaid", "Aprovado"},
                                            {"waiting_funds", "Aprovado"},
                                            {"refund", "Reembolso"},
                                            {"credit", "Crédito"},
                                            {"canceled", "Cancelado"},
                                            {"failed", "Falha"},
                                            {"expired", "Expirado"},
                                            {"processing", "Processando"},
                                            {"authorized", "Autorizado"},
                                            {"captured", "Capturado"},
                                            {"waiting_payment", "Aguardando pagamento"},
                                            {"pending_refund", "Reembolso pendente"},
                                            {"refused", "Recusado"},
                                            {"analyzing", "Em análise"},
                                            {"pending_review", "Pendente de revisão"},
                                            {"not_authorized", "Não autorizado"},
                                            {"error_on_refunding", "Erro no reembolso"},
                                            {"with_error", "Com erro"}},
                                           "Boleto bancário");
    return exactLabel(table, code);
}

// Close to the details table but not equal: it adds the blocking states and "refunded", has no
// "prepaid" row, and writes "Boleto Bancário" with a capital B. A "prepaid" code therefore appears
// raw here.
QString paymentReceiptLabel(const std::optional<QString>& code) {
    static const Table table = withMethods({{"paid", "Pago"},
                                            {"waiting_funds", "Aprovado"},
                                            {"waiting_block", "Aguardando bloqueio"},
                                            {"blocked", "Bloqueado"},
                                            {"externally_available", "Disponível externamente"},
                                            {"expired", "Expirado"},
                                            {"refunded", "Reembolsado"},
                                            {"processing", "Processando"},
                                            {"authorized", "Autorizado"},
                                            {"captured", "Capturado"},
                                            {"waiting_payment", "Aguardando pagamento"},
                                            {"pending_refund", "Reembolso pendente"},
                                            {"refused", "Recusado"},
                                            {"analyzing", "Em análise"},
                                            {"pending_review", "Pendente de revisão"},
                                            {"not_authorized", "Não autorizado"},
                                            {"error_on_refunding", "Erro no reembolso"},
                                            {"with_error", "Com erro"},
                                            {"refund", "Reembolso"},
                                            {"credit", "Crédito"},
                                            {"canceled", "Cancelado"},
                                            {"failed", "Falha"}},
                                           "Boleto Bancário");
    return exactLabel(table, code);
}

// Mixes balance states, movement types and methods in one table, so a receipt can pass any of
// these codes. "waiting_funds" reads "Em processamento" here, against "Aprovado" on the payment
// receipt, and "chargeback" reads "Estorno".
QString operationReceiptLabel(const std::optional<QString>& code) {
    static const Table table = withMethods({{"waiting_funds", "Em processamento"},
                                            {"available", "Concluído"},
                                            {"transferred", "Transferido"},
                                            {"waiting_block", "Aguardando bloqueio"},
                                            {"blocked", "Bloqueado"},
                                            {"externally_available", "Disponível externamente"},
                                            {"fee_collection", "Coleta de Taxas"},
                                            {"payable", "Pagamento realizado"},
                                            {"transfer", "Transferência"},
                                            {"failed", "Falha"},
                                            {"canceled", "Cancelado"},
                                            {"processing", "Processando"},
                                            {"pending", "Pendente"},
                                            {"created", "Criado"},
                                            {"refund", "Reembolso"},
                                            {"refund_reversal", "Reembolso cancelado"},
                                            {"external_settlement", "Liquidação Externa"},
                                            {"settlement", "Liquidação"},
                                            {"paid", "Pago"},
                                            {"ted", "TED"},
                                            {"billing", "Cobrança"},
                                            {"credit", "Crédito"},
                                            {"debit", "Débito"},
                                            {"chargeback", "Estorno"},
                                            {"chargeback_refund", "Estorno cancelado"}},
                                           "Boleto Bancário");
    return exactLabel(table, code);
}

// Leaves out the payment methods; "ted" is translated because it has a row of its own, while "pix"
// is returned unchanged.
QString movementTypeLabel(const std::optional<QString>& code) {
    static const Table table = tableOf({{"payable", "Pagamento"},
                                        {"billing", "Cobrança"},
                                        {"credit", "Crédito"},
                                        {"debit", "Débito"},
                                        {"refund", "Reembolso"},
                                        {"refund_reversal", "Reembolso cancelado"},
                                        {"chargeback", "Estorno"},
                                        {"chargeback_refund", "Estorno cancelado"},
                                        {"waiting_block", "Aguardando bloqueio"},
                                        {"blocked", "Bloqueado"},
                                        {"ted", "TED"},
                                        {"failed", "Falha"},
                                        {"canceled", "Cancelado"},
                                        {"processing", "Processando"},
                                        {"pending", "Pendente"},
                                        {"created", "Criado"},
                                        {"externally_available", "Disponível externamente"}});
    return exactLabel(table, code);
}

// Differs from the exactLabel functions in two ways: case is ignored, and an unknown or empty code
// gives "Status Desconhecido" instead of the code.
QString operationLabel(const QString& code, OperationWording wording) {
    static const Table table = tableOf({{"transfer", "Transferência"},
                                        {"refund", "Reembolso"},
                                        {"fee_collection", "Coleta de Taxas"},
                                        {"external_settlement", "Liquidação Externa"},
                                        {"settlement", "Liquidação"},
                                        {"waiting_funds", "Em processamento"},
                                        {"available", "Concluído"},
                                        {"transferred", "Transferido"},
                                        {"waiting_block", "Aguardando bloqueio"},
                                        {"blocked", "Bloqueado"},
                                        {"externally_available", "Disponível externamente"}});
    const QString lower = code.toLower();
    // Kept out of the static table because its label depends on the wording argument, which can
    // change from call to call. It is tested on the lowered text, so "PAYABLE" matches too.
    if (lower == QLatin1String("payable"))
        return wording == OperationWording::received ? QStringLiteral("Pagamento recebido")
                                                     : QStringLiteral("Pagamento realizado");
    return table.value(lower, QStringLiteral("Status Desconhecido"));
}

// No rows of its own: the table holds just the shared methods and the boleto label.
QString operationMethodLabel(const std::optional<QString>& code) {
    static const Table table = withMethods({}, "Boleto Bancário");
    return exactLabel(table, code);
}

// The comparison ignores case. For an unknown status the explanation is the text as received, with
// its original case, so the reader can still see what came.
StatusExplanation balanceStatusExplanation(const QString& status) {
    const QString lower = status.toLower();
    if (lower == QLatin1String("waiting_funds"))
        return {QStringLiteral("Saldo a receber"), QStringLiteral("Recebíveis com esse status não podem ser sacados.")};
    if (lower == QLatin1String("available"))
        return {QStringLiteral("Saldo disponível"),
                QStringLiteral("Significa que o valor da transação atrelada a esse recebível foi paga e, portanto, "
                               "esse valor está disponível para saque.")};
    if (lower == QLatin1String("transferred"))
        return {QStringLiteral("Saldo transferido"), QStringLiteral("Significa que esse valor já foi sacado.")};
    return {QStringLiteral("Status Desconhecido"), status};
}

QString payableIcon(const QString& type, const QString& status) {
    // Status decides before type: a refund in "waiting_funds" shows the clock, not the refund
    // icon. Matching is case-sensitive here, unlike in operationIcon.
    if (status == QLatin1String("waiting_funds")) return QStringLiteral("EvaIcons.clockOutline");
    const QString help = QStringLiteral("EvaIcons.questionMarkCircleOutline");
    // From here on only settled payables get an icon by type. For example, "credit" with "paid"
    // gives the money icon, while "credit" with "failed" gives the question mark.
    if (status != QLatin1String("paid") && status != QLatin1String("prepaid")) return help;
    if (type == QLatin1String("credit")) return QStringLiteral("Icons.attachMoney");
    if (type == QLatin1String("refund")) return QStringLiteral("EvaIcons.slashOutline");
    if (type == QLatin1String("refund_reversal") || type == QLatin1String("chargeback_refund"))
        return QStringLiteral("EvaIcons.undoOutline");
    if (type == QLatin1String("chargeback")) return QStringLiteral("EvaIcons.alertTriangleOutline");
    return help;
}

QString operationIcon(const QString& type) {
    static const Table table = tableOf({{"payable", "EvaIcons.creditCardOutline"},
                                        {"transfer", "EvaIcons.swapOutline"},
                                        {"refund", "EvaIcons.arrowCircleDownOutline"},
                                        {"fee_collection", "EvaIcons.fileTextOutline"},
                                        {"external_settlement", "EvaIcons.briefcaseOutline"}});
    // Lowering the case first lets "Transfer" find the "transfer" row; any type without a row gets
    // the question mark.
    return table.value(type.toLower(), QStringLiteral("EvaIcons.questionMarkCircleOutline"));
}

qint64 payablesPage(qint64 loaded) {
    // Gives the next page to ask for, counted from 1, with 200 items to a page. 0 loaded gives 1,
    // 200 gives 2 and 201 gives 3. A partly filled page counts as loaded, so 199 also gives 2; the
    // division must be done in doubles, since whole-number division would drop that part before
    // ceil sees it.
    return static_cast<qint64>(std::ceil(static_cast<double>(loaded) / 200.0)) + 1;
}

qint64 netAmount(std::optional<qint64> amount, std::optional<qint64> fee) {
    // A missing side counts as 0: 10000 with a fee of 250 gives 9750, and without a fee stays
    // 10000. The result is not clamped, so a fee above the amount gives a negative net.
    return amount.value_or(0) - fee.value_or(0);
}

std::optional<StatusCard> statusCardOf(const PayablePaymentEntity& p) {
    // The first match wins, so the order is part of the rule. A refund with a negative amount gets
    // the refund card, not the one for negative values. The last member is true on these first two
    // cards and false on the canceled and failed ones.
    if (p.paymentType == QStringLiteral("refund"))
        return StatusCard{QStringLiteral("Reembolso Processado"),
                          QStringLiteral("Este é um reembolso. O valor foi devolvido ao pagador conforme solicitado."),
                          true};
    // A missing amount counts as 0 and so does not trigger this card. A canceled payment with a
    // negative amount stops here and never reaches the canceled card.
    if (p.amount.value_or(0) < 0)
        return StatusCard{QStringLiteral("Valor Negativo"),
                          QStringLiteral("Este pagamento possui valor negativo, indicando uma devolução ou ajuste."),
                          true};
    if (p.status == QStringLiteral("canceled"))
        return StatusCard{QStringLiteral("Pagamento Cancelado"),
                          QStringLiteral("Este pagamento foi cancelado e não será processado."), false};
    if (p.status == QStringLiteral("failed"))
        return StatusCard{QStringLiteral("Pagamento Falhou"),
                          QStringLiteral("Este pagamento falhou durante o processamento."), false};
    // No card for any other payment, such as a paid one with a positive amount.
    return std::nullopt;
}

std::optional<Discount> discountOf(qint64 chargeAmount, qint64 receivableAmount) {
    const qint64 cents = chargeAmount - receivableAmount;
    // An equal or larger receivable means no discount. The zero test is still needed: a charge of
    // 0 with a receivable of -5 gives 5 cents and would then divide by zero.
    if (cents <= 0 || chargeAmount == 0) return std::nullopt;
    // In this order, as real numbers: another order rounds some shares differently.
    const double percent = static_cast<double>(cents) / static_cast<double>(chargeAmount) * 100.0;
    // With a charge of 10000 and a receivable of 9500, cents is 500 and the percentage is 5.
    return Discount{cents, shortestDecimal(percent)};
}

DayBounds dayBounds(QDate first, QDate last) {
    // The bounds are built as local wall-clock times and converted to UTC only afterwards, so they
    // follow the user's day. In a UTC-3 zone, one day runs from 03:00:00 UTC to 02:59:59 UTC on
    // the next date. Passing the same date twice covers that single day.
    const QDateTime start(first, QTime(0, 0, 0), QTimeZone::systemTimeZone());
    const QDateTime end(last, QTime(23, 59, 59), QTimeZone::systemTimeZone());
    return {start.toUTC(), end.toUTC()};
}

PeriodTotals totalsOf(const QList<OperationDayEntity>& days) {
    PeriodTotals t;
    for (const OperationDayEntity& d : days) {
        t.income += d.income;
        t.outcome += d.outcome;
        t.fee += d.fee;
    }
    // Worked out once after the loop, from the finished sums. Incomes of 1000 and 500 with an
    // outcome of 300 and a fee of 50 give 1150. Outcome and fee are expected as positive amounts,
    // because both are subtracted.
    t.net = t.income - t.outcome - t.fee;
    return t;
}

qint64 previousDayBalance(const QList<OperationDayEntity>& days, std::optional<int> selected) {
    // selected is a zero-based position in days. Position 0 has no day before it and gives 0, as
    // does no selection. A position equal to the size is allowed, since the entry read is one
    // lower: with three days, 3 reads the last day and 4 gives 0.
    if (!selected || *selected < 1 || *selected > days.size()) return 0;
    return days.at(*selected - 1).balanceInAccount;
}

QList<QPair<int, int>> operationsPerHour(const QList<OperationPaymentEntity>& operations) {
    // A QMap keeps its keys sorted, so the pairs come out by ascending hour. Hours without
    // operations have no entry; a caller that needs all 24 has to fill the gaps.
    QMap<int, int> counts;
    for (const OperationPaymentEntity& op : operations) {
        const QDateTime at = QDateTime::fromString(op.createdAt, Qt::ISODateWithMs);
        // An operation whose time cannot be parsed is left out, so the counts may add up to less
        // than the list size.
        if (!at.isValid()) continue;
        // The hour is taken in local time: 13:20 UTC counts under 10 in a UTC-3 zone. Indexing a
        // new key starts it at 0, so the first operation makes it 1.
        ++counts[at.toLocalTime().time().hour()];
    }
    QList<QPair<int, int>> out;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) out.append({it.key(), it.value()});
    return out;
}

QList<LabelValue> payerRows(const TransactionPaymentEntity& t) {
    QList<LabelValue> out;
    // Drops a row whose value is absent or not accepted by Valid::text, so callers can pass
    // optional fields without testing them. Rows appear in the order of the calls, payer first and
    // card after.
    const auto add = [&out](const char* label, const std::optional<QString>& value) {
        if (value && Valid::text(*value)) out.append({QString::fromUtf8(label), *value});
    };
    if (t.payer) {
        add("Nome", t.payer->name);
        add("Documento", t.payer->document);
        if (t.payer->bankAccount) {
            const auto& bank = t.payer->bankAccount->bankName;
            // Once there is a bank account, an unusable bank name is replaced by "Sem nome" rather
            // than dropped like the other fields.
            add("Banco", bank && Valid::text(*bank) ? bank : std::optional<QString>(QStringLiteral("Sem nome")));
        }
    }
    if (t.card) {
        add("Nome no cartão", t.card->holderName);
        add("Bandeira", t.card->brand);
        // Checked here instead of through add, because the mask is put in front of the digits: add
        // would see the masked text, and missing digits would still leave a row of bare dots.
        // "1234" is shown as "•••• 1234".
        if (t.card->lastFourDigits && Valid::text(*t.card->lastFourDigits))
            out.append({QStringLiteral("Número"), QStringLiteral("•••• ") + *t.card->lastFourDigits});
    }
    return out;
}

QString shareTitle(qint64 part, qint64 total) {
    // Avoids dividing by zero and matches the one-decimal form of the normal result.
    if (total == 0) return QStringLiteral("0.0%");
    // 1 of 3 gives "33.3%". Each share is rounded on its own, so three equal parts add up to 99.9,
    // not 100. QString::number writes a decimal point whatever the user's locale.
    return QString::number(static_cast<double>(part) / static_cast<double>(total) * 100.0, 'f', 1) + QLatin1Char('%');
}

}  // namespace velmar::account
