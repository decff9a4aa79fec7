#pragma once

#include "core/_app/user/tickets/ticket_rules.h"

#include "core/features/ticketDetail/domain/entities/ticket_detail.h"
#include "core/features/ticketDetailIndividual/domain/entities/ticket_detail_individual.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::member {

// One of the member's ticket orders: the event with its timing badge, the admissions (loaded
// once), the place, the organiser, the purchase and payment details, the refund policy and its
// request. A stored "pending" order is the pending payment page instead. Every time-based rule
// reads the clock when asked; refreshNow() makes the page ask again.
class TicketsDetailsUserPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The TicketDetail passed with the navigation.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    Q_PROPERTY(bool pending READ pending NOTIFY recordChanged)
    Q_PROPERTY(QString title READ title NOTIFY recordChanged)
    // {text, tone}: tone "primary", "amber", "green" or "error".
    Q_PROPERTY(QVariant badge READ badge NOTIFY changed)
    Q_PROPERTY(QString countText READ countText NOTIFY recordChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY recordChanged)
    Q_PROPERTY(QString startText READ startText NOTIFY recordChanged)
    Q_PROPERTY(QString endText READ endText NOTIFY recordChanged)
    Q_PROPERTY(QString eventTypeText READ eventTypeText NOTIFY recordChanged)
    // "" hides the item / the action.
    Q_PROPERTY(QString addressText READ addressText NOTIFY recordChanged)
    Q_PROPERTY(QString onlineUrl READ onlineUrl NOTIFY recordChanged)
    Q_PROPERTY(QString mapLink READ mapLink NOTIFY recordChanged)
    Q_PROPERTY(QString churchName READ churchName NOTIFY recordChanged)
    Q_PROPERTY(QString organizerNotice READ organizerNotice NOTIFY recordChanged)
    Q_PROPERTY(bool churchVisible READ churchVisible NOTIFY recordChanged)
    // "place", "online" or "" from the registration type; placeText for "place".
    Q_PROPERTY(QString registrationLine READ registrationLine NOTIFY recordChanged)
    Q_PROPERTY(QString placeText READ placeText NOTIFY recordChanged)
    Q_PROPERTY(QString cover READ cover NOTIFY recordChanged)
    // [{title, value}] of "Detalhes da compra".
    Q_PROPERTY(QVariantList purchaseRows READ purchaseRows NOTIFY recordChanged)
    Q_PROPERTY(bool showMoreInfo READ showMoreInfo NOTIFY changed)
    Q_PROPERTY(QVariantList paymentRows READ paymentRows NOTIFY changed)
    // "-" when nothing names the transaction.
    Q_PROPERTY(QString helpTransactionId READ helpTransactionId NOTIFY recordChanged)
    // The refund card: shown, eligible, message.
    Q_PROPERTY(bool showsRefundCard READ showsRefundCard NOTIFY changed)
    Q_PROPERTY(bool refundEligible READ refundEligible NOTIFY changed)
    Q_PROPERTY(QString refundMessage READ refundMessage NOTIFY changed)
    // The admissions: "loading", "failed", "list", "stopped" (a canceled, refunded or charged
    // back order without admissions) or "empty".
    Q_PROPERTY(QString ticketsState READ ticketsState NOTIFY ticketsChanged)
    Q_PROPERTY(QString ticketsError READ ticketsError NOTIFY ticketsChanged)
    // [{position, title, holder, amountText, used}].
    Q_PROPERTY(QVariantList tickets READ tickets NOTIFY ticketsChanged)
    Q_PROPERTY(QString stoppedTitle READ stoppedTitle NOTIFY recordChanged)
    Q_PROPERTY(QString stoppedText READ stoppedText NOTIFY recordChanged)
public:
    explicit TicketsDetailsUserPageController(QObject* parent = nullptr) : PageController(parent) {}

    QVariant record() const { return QVariant::fromValue(m_order); }
    void setRecord(const QVariant& record);
    bool pending() const { return m_order.paymentStatus == QLatin1String("pending"); }
    QString title() const { return m_order.eventSaved.title; }
    QVariantMap badge() const;
    QString countText() const;
    QString amountText() const;
    QString startText() const;
    QString endText() const;
    QString eventTypeText() const;
    QString addressText() const;
    QString onlineUrl() const;
    QString mapLink() const;
    QString churchName() const { return m_order.churchSaved.name; }
    QString organizerNotice() const;
    bool churchVisible() const { return m_order.churchSaved.visibility; }
    QString registrationLine() const;
    QString placeText() const;
    QString cover() const { return m_order.eventSaved.cover; }
    QVariantList purchaseRows() const;
    bool showMoreInfo() const { return m_showMoreInfo; }
    QVariantList paymentRows() const;
    QString helpTransactionId() const;
    bool showsRefundCard() const;
    bool refundEligible() const;
    QString refundMessage() const;
    QString ticketsState() const;
    QString ticketsError() const { return m_ticketsError; }
    QVariantList tickets() const;
    QString stoppedTitle() const;
    QString stoppedText() const;

    // Starts the admissions' one load.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void refreshNow() { emit changed(); }
    Q_INVOKABLE void toggleMoreInfo();
    // The admission at index as a record for its own page.
    Q_INVOKABLE QVariant ticketAt(int index) const;
    // The organising church, for its contact sheet.
    Q_INVOKABLE QVariant church() const { return QVariant::fromValue(m_order.churchSaved); }
    // "Ver no mapa" / "Acessar site": the web map or the event's site, http or https only.
    Q_INVOKABLE void openMap();
    Q_INVOKABLE void openSite();
    // "Adicionar ao calendário": an iCalendar file handed to the default application.
    Q_INVOKABLE void addToCalendar();
    // "Visualizar igreja": the church becomes the current one and its page opens.
    Q_INVOKABLE void openChurch();
    Q_INVOKABLE void openHelp();
    // "Solicitar Reembolso".
    Q_INVOKABLE void requestRefund();

    void setClock(std::function<QDateTime()> now) { m_now = std::move(now); }

signals:
    void recordChanged();
    void changed();
    void ticketsChanged();
    // The refund went through: the dialog shows these lines, and its "OK" leaves the page.
    void refunded(const QString& message, const QString& amountText, const QString& dateText, qint64 tickets);

private:
    QDateTime now() const { return m_now ? m_now() : QDateTime::currentDateTime(); }

    TicketDetail m_order;
    bool m_showMoreInfo = false;
    bool m_ticketsLoaded = false;
    QString m_ticketsError;
    QList<TicketDetailIndividual> m_tickets;
    std::function<QDateTime()> m_now;
};

}  // namespace velmar::member
