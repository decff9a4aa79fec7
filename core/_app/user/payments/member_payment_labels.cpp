/*
 * Turns payment data into the texts and rows that pages show. The code labels go through
 * donation::convertEnums, with missing codes handled first where the code is optional.
 * transactionDetailRows builds on the money and date helpers here and takes its label function
 * from the caller, so one row builder can serve pages that name codes differently.
 */
#include "core/_app/user/payments/member_payment_labels.h"

#include "core/features/donationDetail/domain/rules/donation_labels.h"
#include "core/shared/utils/qz_format.h"

#include <QVariant>
#include <QVariantMap>

namespace velmar::member {

namespace detail_member_payment_labels {
// Only an absent value is left out; a present but empty text still makes a row.
void addPresent(QVariantList& out, const QString& title, const std::optional<QString>& value) {
    if (value) out.append(QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("value"), *value}});
}
}  // namespace detail_member_payment_labels


QString ticketOrderLabel(const std::optional<QString>& code) {
    if (!code || code->isEmpty()) return QStringLiteral("Inválido");
    // The order page names event types apart from the donation pages.
    if (*code == QLatin1String("inPerson")) return QStringLiteral("Presencial");
    // The code is matched exactly as spelled here; another spelling goes on to convertEnums.
    if (*code == QLatin1String("hibrid")) return QStringLiteral("Online e presencial");
    return donation::convertEnums(*code, true);
}

QString donationDetailLabel(const std::optional<QString>& code) {
    if (!code || code->isEmpty()) return QStringLiteral("Inválido");
    return donation::convertEnums(*code, false);
}

QString pendingPaymentLabel(const QString& code) { return donation::convertEnums(code, false); }

QString memberMoney(qint64 cents) { return QzFormat::money(cents); }

QString memberDate(const std::optional<QString>& text) {
    return text ? QzFormat::convertDate(*text, QStringLiteral("dd/MM/yyyy - HH:mm")) : QString();
}

std::optional<Address> churchAddress(const Church& church) {
    // The type is checked first because the church carries its address as raw JSON.
    if (!church.address || !church.address->is_object()) return std::nullopt;
    try {
        return Address::fromMap(*church.address);
    } catch (const std::exception&) {
        return std::nullopt;  // an address of the wrong shape is shown as none
    }
}

// Hours are not wrapped into days and may take more than two digits: 3725 gives "01:02:05" and
// 360000 gives "100:00:00". Negative input counts as 0.
QString formatDuration(qint64 seconds) {
    if (seconds < 0) seconds = 0;
    const auto two = [](qint64 v) { return QString::number(v).rightJustified(2, u'0'); };
    return two(seconds / 3600) + u':' + two(seconds / 60 % 60) + u':' + two(seconds % 60);
}

// The order of the calls is the order of the rows. label is called only for codes that are
// present.
QVariantList transactionDetailRows(const TransactionPaymentEntity& t, QString (*label)(const std::optional<QString>&),
                                   bool withCardDigits) {
    using detail_member_payment_labels::addPresent;
    QVariantList out;
    addPresent(out, QStringLiteral("ID do Gateway"), t.gatewayId);
    if (t.amount) addPresent(out, QStringLiteral("Valor da Transação"), memberMoney(*t.amount));
    // The check is needed because memberDate turns a missing date into "", which addPresent would
    // add as an empty row.
    if (t.expiresAt) addPresent(out, QStringLiteral("Data de Expiração"), memberDate(t.expiresAt));
    if (t.status) addPresent(out, QStringLiteral("Status da Transação"), label(t.status));
    if (t.transactionType) addPresent(out, QStringLiteral("Tipo de Transação"), label(t.transactionType));
    addPresent(out, QStringLiteral("Descrição na Fatura"), t.statementDescriptor);
    // A single instalment gets no row; 3 reads "3 vezes".
    if (t.installments && *t.installments > 1)
        addPresent(out, QStringLiteral("Parcelas"), QString::number(*t.installments) + QStringLiteral(" vezes"));
    addPresent(out, QStringLiteral("Mensagem do Adquirente"), t.acquirerMessage);
    if (withCardDigits) {
        if (t.networkToken) addPresent(out, QStringLiteral("Últimos quatro dígitos do cartão"), t.networkToken->lastFourDigits);
        if (t.card) addPresent(out, QStringLiteral("Últimos quatro dígitos do cartão"), t.card->lastFourDigits);
    }
    return out;
}

}  // namespace velmar::member
