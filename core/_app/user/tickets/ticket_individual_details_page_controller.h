#pragma once

#include "core/features/ticketDetailIndividual/domain/entities/ticket_detail_individual.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::member {

// One admission of an order, as the order page loaded it: the QR the church's scanner reads
// and the holder's rows. It loads nothing.
class TicketIndividualDetailsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The TicketDetailIndividual shown.
    Q_PROPERTY(QVariant ticket READ ticket WRITE setTicket NOTIFY ticketChanged REQUIRED)
    Q_PROPERTY(QString typeTitle READ typeTitle NOTIFY ticketChanged)
    // "ticket_velmar_" followed by the admission's id.
    Q_PROPERTY(QString qrText READ qrText NOTIFY ticketChanged)
    // [{label, value, icon}].
    Q_PROPERTY(QVariantList rows READ rows NOTIFY ticketChanged)
public:
    explicit TicketIndividualDetailsPageController(QObject* parent = nullptr) : PageController(parent) {}

    QVariant ticket() const { return QVariant::fromValue(m_ticket); }
    void setTicket(const QVariant& ticket);
    QString typeTitle() const { return m_ticket.ticketSaved.title; }
    QString qrText() const;
    QVariantList rows() const;

    Q_INVOKABLE void openHelp();

signals:
    void ticketChanged();

private:
    TicketDetailIndividual m_ticket;
};

}  // namespace velmar::member
