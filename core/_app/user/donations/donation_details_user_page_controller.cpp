/*
 * Turns one DonationDetail into the texts, cards and rows that a page binds to. setRecord replaces
 * the held donation, and the getters compute from it on each read, so no derived value is cached
 * and recordChanged is what makes bindings read again. The transaction rows also depend on a
 * toggle with its own signal. Only opening the help page goes beyond the held record.
 */
#include "core/_app/user/donations/donation_details_user_page_controller.h"

#include "core/_app/user/member/member_list_page.h"
#include "core/_app/user/payments/member_payment_labels.h"
#include "core/features/donationDetail/domain/rules/donation_labels.h"
#include "core/shared/utils/valid.h"

namespace velmar::member {

namespace detail_donation_details {
// The optional is tested first because Valid::text is given the dereferenced value; absent and
// rejected text both count as no value.
bool hasValue(const std::optional<QString>& v) { return v && Valid::text(*v); }

QVariantMap card(const QString& title, const QString& value, const QString& icon, const QString& image = {},
                 bool round = false) {
    return {{QStringLiteral("title"), title}, {QStringLiteral("value"), value}, {QStringLiteral("icon"), icon},
            {QStringLiteral("image"), image}, {QStringLiteral("round"), round}};
}
}  // namespace detail_donation_details

void DonationDetailsUserPageController::setRecord(const QVariant& record) {
    // When memberRecordOf yields nothing, the previous donation stays in place; recordChanged goes
    // out in both cases.
    if (const auto d = memberRecordOf<DonationDetail>(record)) m_donation = *d;
    emit recordChanged();
}

QString DonationDetailsUserPageController::statusLabel() const { return donationDetailLabel(m_donation.paymentStatus); }

// Works from the stored status, whereas the list rows first derive a visual status from the
// donation and the current time.
QString DonationDetailsUserPageController::glyph() const { return donation::statusGlyph(m_donation.paymentStatus, false); }

bool DonationDetailsUserPageController::struck() const { return donation::isFailure(m_donation.paymentStatus, false); }

QString DonationDetailsUserPageController::amountText() const {
    // An amount for which wholeCents gives no value is formatted as 0.
    return memberMoney(wholeCents(m_donation.amount).value_or(0));
}

QString DonationDetailsUserPageController::observation() const {
    return detail_donation_details::hasValue(m_donation.observation) ? *m_donation.observation : QString();
}

// Builds three or four cards in display order: the giving option appears only when it has an id,
// while the second slot is filled either by the church or, without a church id, by the platform
// card.
QVariantList DonationDetailsUserPageController::cards() const {
    using detail_donation_details::card;
    using detail_donation_details::hasValue;
    QVariantList out;
    const Donation& option = m_donation.donationSaved;
    if (hasValue(option.id))
        out.append(card(QStringLiteral("Contribuição"), option.title, QStringLiteral("EvaIcons.flagOutline"),
                        hasValue(option.cover) ? *option.cover : QString()));
    const Church& church = m_donation.churchSaved;
    if (Valid::text(church.id))
        out.append(card(QStringLiteral("Igreja"), church.name, QStringLiteral("EvaIcons.homeOutline"),
                        hasValue(church.logo) ? *church.logo : QString(), true));
    else
        out.append(card(QStringLiteral("Tipo de Apoio"), QStringLiteral("Doação para a plataforma"),
                        QStringLiteral("EvaIcons.smartphoneOutline")));
    out.append(card(QStringLiteral("Criado em"), memberDate(m_donation.createdAt), QStringLiteral("EvaIcons.clockOutline")));
    // The type follows the method in parentheses, both translated by the same label function.
    out.append(card(QStringLiteral("Forma de pagamento"),
                    donationDetailLabel(m_donation.paymentMethod) + QStringLiteral(" (") +
                        donationDetailLabel(m_donation.paymentType) + u')',
                    QStringLiteral("EvaIcons.pricetagsOutline")));
    return out;
}

QVariantList DonationDetailsUserPageController::paymentRows() const {
    // Besides hiding the rows while collapsed, this return guards the dereference below, since a
    // donation may have no transaction yet.
    if (!m_showMoreInfo || !m_donation.lastTransaction) return {};
    return transactionDetailRows(*m_donation.lastTransaction, &donationDetailLabel, true);
}

QString DonationDetailsUserPageController::helpTransactionId() const {
    using detail_donation_details::hasValue;
    // A missing id reads "-": an invented number would look like a real one.
    if (m_donation.lastTransaction && hasValue(m_donation.lastTransaction->endToEndId))
        return *m_donation.lastTransaction->endToEndId;
    // Second choice, reached when there is no transaction or its endToEndId has no usable text.
    if (hasValue(m_donation.lastTransactionId)) return *m_donation.lastTransactionId;
    return QStringLiteral("-");
}

void DonationDetailsUserPageController::toggleMoreInfo() {
    m_showMoreInfo = !m_showMoreInfo;
    emit showMoreInfoChanged();
}

// The help page is opened through a task that runs on this controller.
void DonationDetailsUserPageController::openHelp() { pushHelpCentre(this); }

}  // namespace velmar::member

#include "moc_donation_details_user_page_controller.cpp"
