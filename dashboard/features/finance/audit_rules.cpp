/*
 * Holds the rules that present a transaction for auditing, as a table row or as the full details
 * page. Both views share auditStatusLabel, so a reversal or an adjustment reads the same in each.
 * The details combine the direction, the headline amount, an explanation for corrected entries,
 * the numbered log and a list of labelled fields. The functions keep no state and work only from
 * the transaction passed in.
 */
#include "dashboard/features/finance/audit_rules.h"

#include "dashboard/features/finance/finance_transaction_pages.h"
#include "dashboard/features/finance/transactions_finance_home_controller.h"

#include "core/features/finance/domain/rules/transaction_presentation.h"

#include "core/shared/domain/free_map.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

namespace velmar::finance {

namespace detail_audit_rules {
QString auditMoney(const QVariant& cents) { return QzFormat::toRealCurrency(cents, false, true); }
// An absent amount becomes an invalid QVariant rather than 0, so the formatter can tell the two
// apart.
QVariant centsOrNone(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(); }
QString day(const std::optional<QString>& text) {
    return QzFormat::convertDate(text.value_or(QString()), QStringLiteral("dd/MM/yyyy"));
}
// A log entry's value in plain text; an absent one prints as "null".
QString logText(const Json& entry, const char* key) {
    // An entry that is not an object skips the lookup and ends as "null", like one without the
    // key.
    const Json* v = entry.is_object() ? json::find(entry, {key}) : nullptr;
    return v ? record::FreeMap::valueText(*v) : QStringLiteral("null");
}
// Labels hold accented text such as "Conta Bancária" and are decoded as UTF-8; icon names are
// plain ASCII, for which Latin-1 is enough.
QVariantMap field(const char* label, const QString& value, const char* icon) {
    return {{QStringLiteral("label"), QString::fromUtf8(label)},
            {QStringLiteral("value"), value},
            {QStringLiteral("icon"), QString::fromLatin1(icon)}};
}
// Any status other than these three gives an empty explanation.
QString explanationOf(const QString& status) {
    if (status == QLatin1String("adjusted") || status == QLatin1String("adjustedPaid"))
        return QStringLiteral("Esta é a transação original. Quando atualizamos essa transação, o sistema criou duas "
                              "novas: uma para cancelar a transação original e outra com as alterações que foram feitas.");
    if (status == QLatin1String("reversal"))
        return QStringLiteral("Esta transação é um estorno da transação original. Ela foi criada para anular a "
                              "transação original, garantindo que os registros financeiros estejam corretos. Após o "
                              "estorno, uma nova transação foi gerada com as modificações necessárias.");
    return {};
}
}  // namespace detail_audit_rules

QString auditStatusLabel(const QString& type, const QString& status) {
    // The correction statuses are settled first; whatever is left takes the ledger's own label,
    // which also depends on the type.
    if (status == QLatin1String("reversal")) return QStringLiteral("Estorno contábil");
    if (status == QLatin1String("adjustedPaid") || status == QLatin1String("adjusted")) return QStringLiteral("Ajuste contábil");
    return statusLabel(type, status);
}

QString auditDirection(const QString& type, const QString& status) {
    const bool in = type == QLatin1String("income");
    const bool flipped = status == QLatin1String("reversal");
    // The inequality acts as an exclusive or: a paid income is "in", a reversed income "out", a
    // reversed expense "in" and a paid expense "out".
    return in != flipped ? QStringLiteral("in") : QStringLiteral("out");
}

qint64 auditHeadlineAmount(const TransactionFinanceEntity& t) {
    // With amount 10000 and transactionAmount 9500, an open transaction shows 10000 and one with
    // any other status 9500.
    return t.status == QLatin1String("open") ? t.amount : t.transactionAmount.value_or(t.amount);
}

QVariantMap auditRow(const TransactionFinanceEntity& t) {
    QVariantMap row = transactionRow(t);
    // insert() replaces a key already present, so these values win over those of the ledger row
    // and must come after it.
    row.insert(QStringLiteral("statusLabel"), auditStatusLabel(t.type, t.status));
    row.insert(QStringLiteral("installment"), installmentAsSent(t));
    return row;
}

QVariantMap auditDetailsOf(const TransactionFinanceEntity& t) {
    using namespace detail_audit_rules;
    const QString direction = auditDirection(t.type, t.status);
    QVariantList logs;
    // Raised before use, so the first log entry is number 1; the order is the one the transaction
    // holds.
    int position = 0;
    for (const record::FreeMap& log : t.auditLogs.value_or(QList<record::FreeMap>{})) {
        // Only a string is parsed as a date; a missing or non-string value leaves the time empty,
        // unlike the other log values, which fall back to "null".
        const Json* performedAt = json::find(log.value, {"performedAt"});
        const QString when = performedAt && performedAt->is_string()
                                 ? QzFormat::convertDate(json::toQString(performedAt->get<std::string>()),
                                                         QStringLiteral("dd/MM/yyyy - HH:mm"))
                                 : QString();
        logs.append(QVariantMap{{QStringLiteral("position"), ++position},
                                {QStringLiteral("action"), logText(log.value, "action")},
                                {QStringLiteral("performedAt"), when},
                                {QStringLiteral("performedBy"), logText(log.value, "performedBy")},
                                {QStringLiteral("details"), logText(log.value, "details")}});
    }
    // The page shows the fields in the order they are appended. These three are present for every
    // transaction, while the cost center and the dates below are left out when they hold no text.
    QVariantList fields{field("Status do lançamento", auditStatusLabel(t.type, t.status), "EvaIcons.flagOutline"),
                        field("Conta Bancária", t.account.nickname, "Icons.wallet_outlined"),
                        field("Categoria", t.category.name, "EvaIcons.gridOutline")};
    if (Valid::text(t.costCenter.title)) fields.append(field("Centro de Custos", t.costCenter.title, "EvaIcons.listOutline"));
    if (Valid::text(t.competenceDate)) fields.append(field("Data de competência", day(t.competenceDate), "EvaIcons.calendarOutline"));
    if (Valid::text(t.dueDate)) fields.append(field("Data de vencimento", day(t.dueDate), "EvaIcons.calendarOutline"));
    // The optional is tested before it is read, as an unpaid transaction may have no payment date.
    if (t.paymentDate && Valid::text(*t.paymentDate))
        fields.append(field("Data do pagamento", day(t.paymentDate), "EvaIcons.calendarOutline"));
    // Fines, interest and discount keep their lines even when absent, so the amounts block has the
    // same five lines for every transaction.
    fields.append(field("Multas", auditMoney(centsOrNone(t.fines)), "EvaIcons.hashOutline"));
    fields.append(field("Juros", auditMoney(centsOrNone(t.interest)), "EvaIcons.hashOutline"));
    fields.append(field("Desconto", auditMoney(centsOrNone(t.discount)), "EvaIcons.hashOutline"));
    fields.append(field("Valor da transação", auditMoney(t.amount), "EvaIcons.hashOutline"));
    // This line does not look at the status: an open transaction with amount 10000 and
    // transactionAmount 9500 shows 9500 here but 10000 in the headline.
    fields.append(field("Valor final da transação", auditMoney(t.transactionAmount.value_or(t.amount)), "EvaIcons.hashOutline"));
    return {{QStringLiteral("direction"), direction},
            {QStringLiteral("directionLabel"), direction == QLatin1String("in") ? QStringLiteral("Entrada") : QStringLiteral("Saída")},
            {QStringLiteral("amountText"), auditMoney(auditHeadlineAmount(t))},
            {QStringLiteral("nickname"), t.account.nickname},
            {QStringLiteral("explanation"), explanationOf(t.status)},
            {QStringLiteral("logs"), logs},
            {QStringLiteral("fields"), fields}};
}

}  // namespace velmar::finance
