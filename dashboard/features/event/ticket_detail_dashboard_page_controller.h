#pragma once

#include "core/features/ticket/domain/entities/ticket.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::event {

// What the ticket form holds, as typed.
struct TicketForm {
    QString title, description, capacity, limitPerCheckout;
    qint64 priceCents = 0;
    QDateTime salesStart, salesEnd;
};

// The messages under the fields; empty: no message.
struct TicketFormErrors {
    QString title, description, price, salesStart, salesEnd, capacity, limitPerCheckout;
    bool any() const;
};

// Every check of the form at once, each field with its own message.
TicketFormErrors checkTicketForm(const TicketForm& form);

// Creates a ticket type of an event or changes one; closes with the Ticket the service stored.
class TicketDetailDashboardPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The event's id; a new type belongs to it.
    Q_PROPERTY(QString eventId READ eventId WRITE setEventId NOTIFY openedChanged REQUIRED)
    // The Ticket to change; none (null) for a new type.
    Q_PROPERTY(QVariant ticket READ ticket WRITE setTicket NOTIFY openedChanged REQUIRED)
    Q_PROPERTY(bool isNew READ isNew NOTIFY openedChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY formChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    // The money field's text ("R$ 15,00"); the price is its cents.
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY formChanged)
    Q_PROPERTY(QString capacity READ capacity WRITE setCapacity NOTIFY formChanged)
    Q_PROPERTY(QString limitPerCheckout READ limitPerCheckout WRITE setLimitPerCheckout NOTIFY formChanged)
    // "dd/MM/yyyy HH:mm" in local time; "" while unset.
    Q_PROPERTY(QString salesStartText READ salesStartText NOTIFY formChanged)
    Q_PROPERTY(QString salesEndText READ salesEndText NOTIFY formChanged)
    // {title, description, price, salesStart, salesEnd, capacity, limitPerCheckout}: "" or the message.
    Q_PROPERTY(QVariant errors READ errors NOTIFY errorsChanged)
    // The pickers offer 1 January 2020 to 1 January 2030.
    Q_PROPERTY(QDate firstDate READ firstDate CONSTANT)
    Q_PROPERTY(QDate lastDate READ lastDate CONSTANT)

public:
    explicit TicketDetailDashboardPageController(QObject* parent = nullptr);

    QString eventId() const { return m_eventId; }
    void setEventId(const QString& id);
    QVariant ticket() const;
    void setTicket(const QVariant& ticket);
    bool isNew() const { return !m_ticket.has_value(); }
    QString title() const { return m_form.title; }
    void setTitle(const QString& v);
    QString description() const { return m_form.description; }
    void setDescription(const QString& v);
    QString priceText() const { return m_priceText; }
    void setPriceText(const QString& v);
    QString capacity() const { return m_form.capacity; }
    void setCapacity(const QString& v);
    QString limitPerCheckout() const { return m_form.limitPerCheckout; }
    void setLimitPerCheckout(const QString& v);
    QString salesStartText() const;
    QString salesEndText() const;
    QVariantMap errors() const;
    QDate firstDate() const { return QDate(2020, 1, 1); }
    QDate lastDate() const { return QDate(2030, 1, 1); }
    const TicketForm& form() const { return m_form; }
    qint64 priceCents() const { return m_form.priceCents; }

    // Fills the form from the opened ticket type (or empty for a new one).
    Q_INVOKABLE void initState();
    // Where the pickers of "start" or "end" open: the field's value, the start for the end, now.
    Q_INVOKABLE QDateTime pickerStart(const QString& which) const;
    Q_INVOKABLE void pick(const QString& which, const QDate& day, int hour, int minute);
    // All checks; true when none failed. Every failing field shows its message.
    Q_INVOKABLE bool validateFields();
    // "Salvar": checks, then insert or update; the page closes with the stored Ticket.
    Q_INVOKABLE void handleSave();

signals:
    void openedChanged();
    void formChanged();
    void errorsChanged();

private:
    void edit(QString& field, const QString& value, QString& error);
    void clearError(QString& error);

    QString m_eventId;
    std::optional<Ticket> m_ticket;
    TicketForm m_form;
    QString m_priceText;
    TicketFormErrors m_errors;
};

}  // namespace velmar::event
