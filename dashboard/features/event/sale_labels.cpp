/*
 * Turns payment codes and ticket counts into the Portuguese texts and icon names that the pages
 * show. The functions do not depend on each other and share no state; one constant label table is
 * built on first use. Matching is exact and case-sensitive, so "PIX" is not the code "pix" and
 * falls to the unknown case.
 */
#include "dashboard/features/event/sale_labels.h"

#include <QHash>

namespace velmar::event {

namespace detail_sale_labels {
bool isCard(const QString& c) {
    // Both spellings of the credit and debit codes count, as in the label table. A new card code
    // belongs in both places, or it gets a label but only the outline icon.
    for (const char* one : {"creditCard", "credit_card", "debitCard", "debit_card", "elo", "banescard", "ticket"})
        if (c == QLatin1String(one)) return true;
    return false;
}
}  // namespace detail_sale_labels

QString paymentMethodLabel(const std::optional<QString>& code) {
    if (!code) return QStringLiteral("Inválido");
    static const QHash<QString, QString> labels{
        {QStringLiteral("pix"), QStringLiteral("PIX")},
        {QStringLiteral("boleto"), QStringLiteral("Boleto bancário")},
        {QStringLiteral("creditCard"), QStringLiteral("Cartão de Crédito")},
        {QStringLiteral("credit_card"), QStringLiteral("Cartão de Crédito")},
        {QStringLiteral("debitCard"), QStringLiteral("Cartão de Débito")},
        {QStringLiteral("debit_card"), QStringLiteral("Cartão de Débito")},
        {QStringLiteral("elo"), QStringLiteral("Elo")},
        {QStringLiteral("banescard"), QStringLiteral("Banescard")},
        {QStringLiteral("ticket"), QStringLiteral("Ticket")},
        {QStringLiteral("money"), QStringLiteral("Dinheiro")}};
    // The second argument is the fallback: "pix" gives "PIX", while a code without an entry, such
    // as "voucher", comes back unchanged.
    return labels.value(*code, *code);
}

QString paymentMethodIcon(const std::optional<QString>& code) {
    if (!code) return QStringLiteral("creditCardOutline");
    if (*code == u"pix") return QStringLiteral("Icons.currency_exchange_outlined");
    if (*code == u"boleto") return QStringLiteral("fileText");
    if (*code == u"money") return QStringLiteral("Icons.attachMoney");
    if (detail_sale_labels::isCard(*code)) return QStringLiteral("creditCard");
    return QStringLiteral("creditCardOutline");
}

QString paymentTypeLabel(const QString& code) {
    if (code == u"inPerson") return QStringLiteral("Pessoalmente");
    if (code == u"online") return QStringLiteral("Online");
    return code;
}

QString remainingTicketsText(qint64 remaining) {
    // Exactly 1 takes the singular; 0 goes to the plural text.
    return remaining == 1 ? QStringLiteral("1 ingresso ainda disponível, mas não pode mais ser comprado")
                          : QStringLiteral("%1 ingressos ainda disponíveis, mas não podem mais ser comprados").arg(remaining);
}

}  // namespace velmar::event
