#pragma once

#include "core/features/ticketDetail/domain/entities/ticket_detail.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::event {

// The receipt of one ticket order: its rows, the payer and the identifiers, each left out when
// it has no value. It calls no endpoint.
class ReceiptOfPaymentTicketPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The order (a TicketDetail).
    Q_PROPERTY(QVariant ticket READ ticket WRITE setTicket NOTIFY ticketChanged REQUIRED)
    // The order's time in local time; "" when it does not read.
    Q_PROPERTY(QString dateText READ dateText NOTIFY ticketChanged)
    // {label, value}, only rows with a value.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY ticketChanged)
    // The payer section shows when the last transaction has a payer or a card.
    Q_PROPERTY(bool hasPayer READ hasPayer NOTIFY ticketChanged)
    Q_PROPERTY(QVariantList payerItems READ payerItems NOTIFY ticketChanged)
    // Upper case; "" hides its line.
    Q_PROPERTY(QString transactionId READ transactionId NOTIFY ticketChanged)
    Q_PROPERTY(QString identifier READ identifier NOTIFY ticketChanged)

public:
    explicit ReceiptOfPaymentTicketPageController(QObject* parent = nullptr) : PageController(parent) {}

    QVariant ticket() const { return m_ticket ? QVariant::fromValue(*m_ticket) : QVariant(); }
    void setTicket(const QVariant& ticket);
    QString dateText() const;
    QVariantList rows() const;
    bool hasPayer() const;
    QVariantList payerItems() const;
    QString transactionId() const;
    QString identifier() const;

    // "Me ajuda": the support home.
    Q_INVOKABLE void openSupport();

signals:
    void ticketChanged();

private:
    std::optional<TicketDetail> m_ticket;
};

}  // namespace velmar::event
