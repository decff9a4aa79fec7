/*
 * Turns one DonationDetail into the texts and label rows of its details sheet. Nothing is cached:
 * each getter works from `m_donation` when read, and the single `changed` signal makes bindings
 * read them again. `shownRows` joins the fixed rows with the payment rows while the extra section
 * is open. The `addPresent` helper defined here also serves the payment receipt.
 */
#include "dashboard/features/donation/donation_details_sheet_state.h"

#include "dashboard/features/donation/donation_rows.h"

#include "core/features/donationDetail/domain/rules/donation_labels.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

namespace velmar::dashboard {

using donation_rows::addPresent;
using donation_rows::row;

// Declared in donation_rows.h but defined only here, so receipt_of_payment_state.cpp needs this
// file linked in as well.
void donation_rows::addPresent(QVariantList& rows, const QString& label, const std::optional<QString>& value) {
    if (value && Valid::text(*value)) rows << row(label, *value);
}

namespace detail_donation_sheet {
const QString kDatePattern = QStringLiteral("dd/MM/yyyy - HH:mm");

// The receiving church as the row shows it. The service may send it by id alone; the sheet lists
// the open church's donations, so that church's own record fills in the name and logo.
Church shownChurch(const DonationDetail& d) {
    // A name is enough for the record's own church to win, even when its logo is absent.
    if (!d.churchSaved.name.isEmpty()) return d.churchSaved;
    const std::optional<Church>& open = ChurchSMStore::instance()->current();
    // The id inside the saved church comes first, then the donation's plain church field. With no
    // saved name or id and a church field of "c1", an open church "c1" supplies the whole record;
    // an open "c2" does not, and the nameless saved church is returned.
    const QString id = d.churchSaved.id.isEmpty() ? d.church : d.churchSaved.id;
    // The empty-id test keeps a donation without any church id from matching an open church whose
    // id is also empty.
    return open && !id.isEmpty() && open->id == id ? *open : d.churchSaved;
}

// "123456" gives "3456"; a text shorter than four characters comes back whole. Absent or blank
// digits give nullopt, which makes `addPresent` leave the row out.
std::optional<QString> lastFour(const std::optional<QString>& digits) {
    if (!digits || !Valid::text(*digits)) return std::nullopt;
    return digits->right(4);
}
}  // namespace detail_donation_sheet

void DonationDetailsSheetState::setDonation(const QVariant& value) {
    // A value of another type is ignored: the previous donation stays on the sheet and no signal
    // goes out.
    if (value.metaType() != QMetaType::fromType<DonationDetail>()) return;
    m_donation = value.value<DonationDetail>();
    emit changed();
}

QString DonationDetailsSheetState::statusLabel() const { return donation::convertEnums(m_donation.paymentStatus, false); }
QString DonationDetailsSheetState::statusGlyph() const { return donation::statusGlyph(m_donation.paymentStatus, false); }
bool DonationDetailsSheetState::failure() const { return donation::isFailure(m_donation.paymentStatus, false); }
QString DonationDetailsSheetState::gross() const { return centsText(wholeCents(m_donation.amount)); }
QString DonationDetailsSheetState::net() const { return centsText(m_donation.netCents()); }

QString DonationDetailsSheetState::observation() const {
    // A blank or "null" note becomes "", so the view has a single empty case to test.
    return m_donation.observation && Valid::text(*m_donation.observation) ? *m_donation.observation : QString();
}

// Six rows are listed whatever the record holds, with an empty value where a name is absent. A fee
// adds two more before the date, making eight.
QVariantList DonationDetailsSheetState::rows() const {
    const DonationDetail& d = m_donation;
    QVariantList out;
    const QString cover = d.donationSaved.cover.value_or(QString());
    // The thumbnail key is set even without a usable cover, as "", so the view can read it on this
    // row without checking that it exists.
    out << row(QStringLiteral("Contribuição"), d.donationSaved.title,
               {{QStringLiteral("glyph"), QStringLiteral("EvaIcons.flagOutline")},
                {QStringLiteral("thumbnail"), Valid::text(cover) ? cover : QString()}});
    // Taken once, so the name and the logo come from the same church record.
    const Church church = detail_donation_sheet::shownChurch(d);
    const QString logo = church.logo.value_or(QString());
    out << row(QStringLiteral("Igreja"), church.name,
               {{QStringLiteral("glyph"), QStringLiteral("EvaIcons.homeOutline")},
                {QStringLiteral("thumbnail"), Valid::text(logo) ? logo : QString()},
                {QStringLiteral("roundThumbnail"), true}});
    out << row(QStringLiteral("Pessoa"), d.userSaved.name, {{QStringLiteral("glyph"), QStringLiteral("EvaIcons.personOutline")}});
    // The method comes first and the type follows in parentheses. Only "pix" has a glyph of its
    // own; other methods share the money glyph.
    out << row(QStringLiteral("Forma de pagamento"),
               donation::convertEnums(d.paymentMethod, false) + QStringLiteral(" (") +
                   donation::convertEnums(d.paymentType, false) + QStringLiteral(")"),
               {{QStringLiteral("glyph"), d.paymentMethod == QLatin1String("pix") ? QStringLiteral("pix")
                                                                                  : QStringLiteral("Icons.attachMoneyOutline")}});
    out << row(QStringLiteral("Valor da Transação"), gross(), {{QStringLiteral("glyph"), QStringLiteral("Icons.attachMoneyOutline")}});
    // The fee and the final amount go together: without a fee both are left out, and the
    // transaction amount stands alone.
    if (d.feeAmount) {
        out << row(QStringLiteral("Valor da Taxa"), centsText(wholeCents(d.feeAmount)),
                   {{QStringLiteral("glyph"), QStringLiteral("EvaIcons.hashOutline")}});
        out << row(QStringLiteral("Valor Final"), net(), {{QStringLiteral("glyph"), QStringLiteral("Icons.wallet_outlined")}});
    }
    out << row(QStringLiteral("Realizado em"), QzFormat::convertDate(d.createdAt, detail_donation_sheet::kDatePattern),
               {{QStringLiteral("glyph"), QStringLiteral("EvaIcons.clockOutline")}});
    return out;
}

QVariantList DonationDetailsSheetState::shownRows() const {
    // `rows` returns a fresh list, so appending the payment rows here does not affect what the
    // `rows` property gives.
    QVariantList shown = rows();
    if (m_moreInformation) shown.append(paymentRows());
    return shown;
}

void DonationDetailsSheetState::setMoreInformation(bool open) {
    // Writing the same value emits nothing. The signal is shared by every property, so a needless
    // one would have the bindings rebuild all the rows.
    if (m_moreInformation == open) return;
    m_moreInformation = open;
    emit changed();
}

QVariantList DonationDetailsSheetState::paymentRows() const {
    using namespace detail_donation_sheet;
    QVariantList out;
    // No last transaction means no rows at all, not even the order code, although that one is
    // stored on the donation itself.
    if (!m_donation.lastTransaction) return out;
    const TransactionPaymentEntity& t = *m_donation.lastTransaction;
    // An absent code stays absent instead of being translated, so `addPresent` can drop its row.
    const auto label = [](const std::optional<QString>& code) {
        return code ? std::optional<QString>(donation::convertEnums(*code, false)) : std::nullopt;
    };
    addPresent(out, QStringLiteral("Código do pedido"), m_donation.orderCode);
    // The date is converted only when there is one, since the optional is dereferenced for the
    // call.
    if (t.expiresAt) addPresent(out, QStringLiteral("Data de Expiração"), QzFormat::convertDate(*t.expiresAt, kDatePattern));
    addPresent(out, QStringLiteral("Status da Transação"), label(t.status));
    addPresent(out, QStringLiteral("Tipo de Transação"), label(t.transactionType));
    // The name decides whether the row exists; a document alone does not add it. A payer "Ana"
    // without a document reads "Ana (Sem documento)".
    if (t.payer && t.payer->name && Valid::text(*t.payer->name))
        out << row(QStringLiteral("Pagador"), *t.payer->name + QStringLiteral(" (") +
                                                  t.payer->document.value_or(QStringLiteral("Sem documento")) + QStringLiteral(")"));
    addPresent(out, QStringLiteral("Descrição na Fatura"), t.statementDescriptor);
    // A count of 1 is a single payment and adds no row; 3 reads "3 vezes".
    if (t.installments && *t.installments > 1)
        out << row(QStringLiteral("Parcelas"), QString::number(*t.installments) + QStringLiteral(" vezes"));
    addPresent(out, QStringLiteral("Mensagem do Adquirente"), t.acquirerMessage);
    // The network token and the card are read independently under the same label, each adding its
    // own row when it has digits.
    if (t.networkToken) addPresent(out, QStringLiteral("Últimos quatro dígitos do cartão"), lastFour(t.networkToken->lastFourDigits));
    if (t.card) addPresent(out, QStringLiteral("Últimos quatro dígitos do cartão"), lastFour(t.card->lastFourDigits));
    addPresent(out, QStringLiteral("ID do Gateway"), t.gatewayId);
    addPresent(out, QStringLiteral("ID da Operação"), m_donation.lastTransactionId);
    return out;
}

// The end-to-end id is preferred. The fallback is stored on the donation, so it works even when
// the record has no last transaction.
QString DonationDetailsSheetState::transactionLine() const {
    std::optional<QString> id;
    if (m_donation.lastTransaction && m_donation.lastTransaction->endToEndId &&
        Valid::text(*m_donation.lastTransaction->endToEndId))
        id = m_donation.lastTransaction->endToEndId;
    else if (m_donation.lastTransactionId && Valid::text(*m_donation.lastTransactionId))
        id = m_donation.lastTransactionId;
    // No made-up number: without an identifier the line is left out.
    return id ? QStringLiteral("ID da transação: ") + *id : QString();
}

}  // namespace velmar::dashboard

#include "moc_donation_details_sheet_state.cpp"
