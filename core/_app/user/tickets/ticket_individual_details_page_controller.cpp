/*
 * Shows one admission from the record it is given, turning it into the QR text and a list of
 * labelled rows. setTicket stores the record in m_ticket and emits ticketChanged; the getters then
 * build their values from it on each call, so nothing derived is cached.
 */
#include "core/_app/user/tickets/ticket_individual_details_page_controller.h"

#include "core/_app/user/member/member_list_page.h"
#include "core/_app/user/payments/member_payment_labels.h"
#include "core/shared/utils/valid.h"

namespace velmar::member {

// A variant that yields no TicketDetailIndividual keeps the previous ticket, though the signal is
// still emitted.
void TicketIndividualDetailsPageController::setTicket(const QVariant& ticket) {
    if (const auto t = memberRecordOf<TicketDetailIndividual>(ticket)) m_ticket = *t;
    emit ticketChanged();
}

// An id of "a1" gives "ticket_velmar_a1"; without an id only the prefix remains.
QString TicketIndividualDetailsPageController::qrText() const {
    return QStringLiteral("ticket_velmar_") + m_ticket.id.value_or(QString());
}

QVariantList TicketIndividualDetailsPageController::rows() const {
    const auto row = [](const QString& label, const QString& value, const QString& icon) {
        return QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("icon"), icon}};
    };
    // An admission counts as used once validatedBy holds text that Valid::text accepts; being set
    // is not enough. The last row's label and value both follow this flag.
    const bool used = m_ticket.validatedBy && Valid::text(*m_ticket.validatedBy);
    return {row(QStringLiteral("Nome"), m_ticket.name, QStringLiteral("EvaIcons.personOutline")),
            row(QStringLiteral("E-mail"), m_ticket.email, QStringLiteral("EvaIcons.emailOutline")),
            row(QStringLiteral("Telefone"), m_ticket.phone, QStringLiteral("EvaIcons.phoneCallOutline")),
            row(QStringLiteral("Valor do ingresso"), memberMoney(m_ticket.ticketSaved.amount), QStringLiteral("EvaIcons.pricetagsOutline")),
            row(QStringLiteral("Adquirido em"), memberDate(m_ticket.createdAt), QStringLiteral("EvaIcons.calendarOutline")),
            row(used ? QStringLiteral("Ingresso já validado") : QStringLiteral("Ingresso não usado"),
                used ? QStringLiteral("Este ingresso já foi utilizado e confirmado.") : QStringLiteral("Este ingresso ainda não foi usado."),
                QStringLiteral("EvaIcons.smartphoneOutline"))};
}

void TicketIndividualDetailsPageController::openHelp() { pushHelpCentre(this); }

}  // namespace velmar::member

#include "moc_ticket_individual_details_page_controller.cpp"
