#pragma once

#include "core/features/address/domain/entities/address.h"
#include "core/features/church/domain/entities/church.h"
#include "core/features/event/domain/entities/event.h"
#include "core/features/ticket/domain/entities/ticket.h"
#include "core/shared/presenter/state/record_form_page.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::event {

// Whether the church can take payments online: "ready", "refused" or "incomplete".
QString paymentAccountState(const std::optional<Church>& church);

// What the editor holds, as the user left it.
struct EventEditorForm {
    QString title, description, cover, onlineEventUrl, externalRegistrationUrl, reservationTime, organizerDetail,
        organizerEmail;
    QDateTime start, end;
    bool publish = true, showSubscribers = true, pausedEvent = false, guestAssignedTickets = false;
    QString eventType = QStringLiteral("inPerson");
    QString registrationType = QStringLiteral("ticket");
    bool creditCard = true, pix = true, boleto = true;
    std::optional<Address> address;
    QString phone;  // international form, or the dialling code and digits while invalid; "" untouched
    bool phoneValid = true;
};

// The form filled from an event as stored.
EventEditorForm editorFormOf(const Event& event);
// The first refusal of a save: {title, message}; none when the event may be sent.
std::optional<std::pair<QString, QString>> checkEventEditor(const EventEditorForm& form);
// The record a save sends: the opened one with the form's values and the current church.
Event savedEventOf(const Event& opened, const EventEditorForm& form, const Church& church);

// The editor of one event in six tabs; "Salvar" sends the whole record and closes with what the
// service stored. Ticket types are saved by their own editor, at once.
class EventDetailDashboardPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY formChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY formChanged)
    // The cover's address; "" without one (also while a new one uploads).
    Q_PROPERTY(QString cover READ cover WRITE setCover NOTIFY formChanged)
    Q_PROPERTY(QString onlineEventUrl READ onlineEventUrl WRITE setOnlineEventUrl NOTIFY formChanged)
    Q_PROPERTY(QString externalRegistrationUrl READ externalRegistrationUrl WRITE setExternalRegistrationUrl NOTIFY formChanged)
    // Minutes as typed (digits only); not a number keeps the stored value on save.
    Q_PROPERTY(QString reservationTime READ reservationTime WRITE setReservationTime NOTIFY formChanged)
    Q_PROPERTY(QString organizerDetail READ organizerDetail WRITE setOrganizerDetail NOTIFY formChanged)
    Q_PROPERTY(QString organizerEmail READ organizerEmail WRITE setOrganizerEmail NOTIFY formChanged)
    // "dd/MM/yyyy HH:mm" in local time; "" while unset.
    Q_PROPERTY(QString startText READ startText NOTIFY formChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY formChanged)
    // Start: 365 days back to 1825 ahead; the end starts at the start's day.
    Q_PROPERTY(QDate startFirstDate READ startFirstDate CONSTANT)
    Q_PROPERTY(QDate endFirstDate READ endFirstDate NOTIFY formChanged)
    Q_PROPERTY(QDate lastDate READ lastDate CONSTANT)
    Q_PROPERTY(bool publish READ publish WRITE setPublish NOTIFY formChanged)
    Q_PROPERTY(bool showSubscribers READ showSubscribers WRITE setShowSubscribers NOTIFY formChanged)
    Q_PROPERTY(bool pausedEvent READ pausedEvent WRITE setPausedEvent NOTIFY formChanged)
    Q_PROPERTY(bool guestAssignedTickets READ guestAssignedTickets WRITE setGuestAssignedTickets NOTIFY formChanged)
    // "inPerson", "online" or "hibrid".
    Q_PROPERTY(QString eventType READ eventType WRITE setEventType NOTIFY formChanged)
    // "ticket", "none" or "external".
    Q_PROPERTY(QString registrationType READ registrationType WRITE setRegistrationType NOTIFY formChanged)
    Q_PROPERTY(bool acceptsCreditCard READ acceptsCreditCard WRITE setAcceptsCreditCard NOTIFY formChanged)
    Q_PROPERTY(bool acceptsPix READ acceptsPix WRITE setAcceptsPix NOTIFY formChanged)
    Q_PROPERTY(bool acceptsBoleto READ acceptsBoleto WRITE setAcceptsBoleto NOTIFY formChanged)
    // The address card's line: the address's basic form, or the prompt to choose one.
    Q_PROPERTY(QString addressText READ addressText NOTIFY formChanged)
    // The stored phone handed to the phone field ("+" in front); "" without one.
    Q_PROPERTY(QString initialPhone READ initialPhone NOTIFY recordChanged)
    Q_PROPERTY(bool phoneValid READ phoneValid NOTIFY formChanged)
    // {title, capacityText "sold/capacity", priceText, untilText} per ticket type, in list order.
    Q_PROPERTY(QVariantList ticketCards READ ticketCards NOTIFY ticketsChanged)
    Q_PROPERTY(bool loadingTickets READ loadingTickets NOTIFY ticketsChanged)
    // "ready", "refused" or "incomplete", from the current church.
    Q_PROPERTY(QString accountState READ accountState NOTIFY accountChanged)
    // The warning of a church that cannot take payments: {title, text, financialTitle, financialText}.
    Q_PROPERTY(QVariant accountNotice READ accountNotice NOTIFY accountChanged)
    // The end is set and already past: no ticket type may be added or changed.
    Q_PROPERTY(bool eventFinished READ isEventFinished NOTIFY formChanged)
    // The saved record accepts a payment method (the switches count once saved).
    Q_PROPERTY(bool canAddTickets READ canAddTickets NOTIFY recordChanged)
    // The opened record has an id (it was saved).
    Q_PROPERTY(bool saved READ saved NOTIFY recordChanged)
    // The promotion tab shows the link: saved and the publish switch on.
    Q_PROPERTY(bool promoted READ promoted NOTIFY formChanged)
    // The church's public address + "/events/" + id; "" when the church has no http(s) address.
    Q_PROPERTY(QString promotionLink READ promotionLink NOTIFY accountChanged)

public:
    explicit EventDetailDashboardPageController(QObject* parent = nullptr);

    // The Event opened is taken as it arrives, so that the tabs lay out with it from the start.
    void setRecord(const QVariant& record) override;
    const Event& event() const { return m_event; }
    const EventEditorForm& form() const { return m_form; }

    QString title() const { return m_form.title; }
    void setTitle(const QString& v) { set(m_form.title, v); }
    QString description() const { return m_form.description; }
    void setDescription(const QString& v) { set(m_form.description, v); }
    QString cover() const { return m_form.cover; }
    void setCover(const QString& v) { set(m_form.cover, v); }
    QString onlineEventUrl() const { return m_form.onlineEventUrl; }
    void setOnlineEventUrl(const QString& v) { set(m_form.onlineEventUrl, v); }
    QString externalRegistrationUrl() const { return m_form.externalRegistrationUrl; }
    void setExternalRegistrationUrl(const QString& v) { set(m_form.externalRegistrationUrl, v); }
    QString reservationTime() const { return m_form.reservationTime; }
    void setReservationTime(const QString& v) { set(m_form.reservationTime, v); }
    QString organizerDetail() const { return m_form.organizerDetail; }
    void setOrganizerDetail(const QString& v) { set(m_form.organizerDetail, v); }
    QString organizerEmail() const { return m_form.organizerEmail; }
    void setOrganizerEmail(const QString& v) { set(m_form.organizerEmail, v); }
    QString startText() const;
    QString endText() const;
    QDate startFirstDate() const { return QDate::currentDate().addDays(-365); }
    QDate endFirstDate() const;
    QDate lastDate() const { return QDate::currentDate().addDays(1825); }
    bool publish() const { return m_form.publish; }
    void setPublish(bool v) { setFlag(m_form.publish, v); }
    bool showSubscribers() const { return m_form.showSubscribers; }
    void setShowSubscribers(bool v) { setFlag(m_form.showSubscribers, v); }
    bool pausedEvent() const { return m_form.pausedEvent; }
    void setPausedEvent(bool v) { setFlag(m_form.pausedEvent, v); }
    bool guestAssignedTickets() const { return m_form.guestAssignedTickets; }
    void setGuestAssignedTickets(bool v) { setFlag(m_form.guestAssignedTickets, v); }
    QString eventType() const { return m_form.eventType; }
    void setEventType(const QString& v);
    QString registrationType() const { return m_form.registrationType; }
    void setRegistrationType(const QString& v);
    bool acceptsCreditCard() const { return m_form.creditCard; }
    void setAcceptsCreditCard(bool v) { setFlag(m_form.creditCard, v); }
    bool acceptsPix() const { return m_form.pix; }
    void setAcceptsPix(bool v) { setFlag(m_form.pix, v); }
    bool acceptsBoleto() const { return m_form.boleto; }
    void setAcceptsBoleto(bool v) { setFlag(m_form.boleto, v); }
    QString addressText() const;
    QString initialPhone() const;
    bool phoneValid() const { return m_form.phoneValid; }
    QVariantList ticketCards() const;
    const QList<Ticket>& tickets() const { return m_tickets; }
    bool loadingTickets() const { return m_loadingTickets; }
    QString accountState() const;
    QVariantMap accountNotice() const;
    bool isEventFinished() const;
    bool canAddTickets() const;
    bool saved() const { return m_event.id.has_value() && !m_event.id->isEmpty(); }
    bool promoted() const { return saved() && m_form.publish; }
    QString promotionLink() const;

    // Fills the form from the Event opened and starts loading its ticket types.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void fetchTickets();
    // Where the pickers of "start" or "end" open (a local instant).
    Q_INVOKABLE QDateTime pickerStart(const QString& which) const;
    Q_INVOKABLE void pick(const QString& which, const QDate& day, int hour, int minute);
    // The address sheet closed with this (an Address); anything else changes nothing.
    Q_INVOKABLE void chooseAddress(const QVariant& address);
    // What the phone field reports: its number in international form when valid, and what it
    // holds (dialling code and typed digits) when not.
    Q_INVOKABLE void reportPhone(const QString& international, bool valid, const QString& typed, const QString& callingCode);
    // "Adicionar" and a tap on a card (its index): the ticket type editor, folded back here.
    Q_INVOKABLE void addTicket();
    Q_INVOKABLE void openTicket(int index);
    // "Resolver": support for a refused account, the tax details otherwise.
    Q_INVOKABLE void resolveAccount();
    Q_INVOKABLE void openTicketDashboard();
    Q_INVOKABLE void shareEvent();
    Q_INVOKABLE void copyLink();
    // "Salvar": the checks, then the update; the page closes with the stored event.
    Q_INVOKABLE void handleSave() { save(); }

    std::optional<Problem> firstProblem() const override;

signals:
    void ticketsChanged();
    void accountChanged();

protected:
    // Takes the Event; the form is filled from it by initState.
    bool load(const QVariant& record) override;
    QCoro::Task<QVariant> submit() const override;
    // A refusal shows its own title; an update needs the event's church open.
    bool accepts() override;
    bool removable() const override { return false; }
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool) const override { return QStringLiteral("Evento atualizado com sucesso!"); }
    presenter::ErrorSink::DialogOptions saveFailureDialog() const override {
        return {.title = QStringLiteral("Erro ao salvar evento")};
    }

private:
    void set(QString& field, const QString& value);
    void setFlag(bool& field, bool value);
    void editTicket(std::optional<int> index);

    Event m_event;
    EventEditorForm m_form;
    QList<Ticket> m_tickets;
    bool m_loadingTickets = true;
};

}  // namespace velmar::event
