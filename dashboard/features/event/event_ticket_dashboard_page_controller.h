#pragma once

#include "core/features/event/domain/entities/event.h"
#include "core/features/ticket/domain/entities/ticket.h"
#include "core/features/ticket/domain/entities/ticket_statistics.h"
#include "core/features/ticketDetail/domain/entities/ticket_detail.h"
#include "core/features/ticketDetailIndividual/domain/entities/ticket_detail_individual.h"
#include "core/shared/presenter/state/page_controller.h"

#include "core/shared/data/list_response.h"

#include <QDateTime>
#include <QSet>
#include <algorithm>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velmar::event {

// The orders paid by one method (exact code); all of them for none or "".
QList<TicketDetail> ordersPaidBy(const QList<TicketDetail>& orders, const QString& method);
// The admissions of those orders, in loaded order.
QList<TicketDetailIndividual> admissionsOf(const QList<TicketDetailIndividual>& admissions,
                                           const QList<TicketDetail>& orders);
// A ticket type whose sales window has closed while some are left.
bool salesClosed(const Ticket& type, qint64 remaining, const QDateTime& now);
// A share in percent with one decimal ("90.0%"); "–" when the whole is 0.
QString shareText(qint64 part, qint64 whole);

// An event's sales: the overview figures, the orders with a payment-method filter, and the
// participants. Everything loads once when the page opens; each tab retries on its own.
class EventTicketDashboardPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The Event whose sales are shown; only its id is used.
    Q_PROPERTY(QVariant event READ event WRITE setEvent NOTIFY eventChanged REQUIRED)
    Q_PROPERTY(bool loadingStatistics READ loadingStatistics NOTIFY statisticsChanged)
    Q_PROPERTY(bool loadingSales READ loadingSales NOTIFY salesChanged)
    Q_PROPERTY(bool loadingParticipants READ loadingParticipants NOTIFY participantsChanged)
    // The last load of a tab failed: it offers "Tentar novamente" instead of empty figures.
    Q_PROPERTY(bool statisticsFailed READ statisticsFailed NOTIFY statisticsChanged)
    Q_PROPERTY(bool salesFailed READ salesFailed NOTIFY salesChanged)
    Q_PROPERTY(bool participantsFailed READ participantsFailed NOTIFY participantsChanged)
    // The eight figures: {title, value, subtitle, icon, accent}.
    Q_PROPERTY(QVariantList statCards READ statCards NOTIFY statisticsChanged)
    // Per ticket type: {title, countText, shareText, progress (0..1), high, closed, closedText,
    // expanded, rows [{label, value}]}.
    Q_PROPERTY(QVariantList ticketCards READ ticketCards NOTIFY ticketCardsChanged)
    // Per payment method: {label, icon, countText, amountText, shareText}.
    Q_PROPERTY(QVariantList paymentCards READ paymentCards NOTIFY statisticsChanged)
    // The filter's entries: "Todos" (value ""), then each method code the figures name.
    Q_PROPERTY(QVariantList filterItems READ filterItems NOTIFY statisticsChanged)
    // The payment method code the sales and participants are filtered by; "" for all.
    Q_PROPERTY(QString selectedPaymentMethod READ selectedPaymentMethod WRITE setSelectedPaymentMethod NOTIFY filterChanged)
    // Per order shown: {title, buyer, boughtAt, method, amount, paid, statusText, validated}.
    Q_PROPERTY(QVariantList saleCards READ saleCards NOTIFY salesListChanged)
    // Per admission shown: {name, email, ticketText, boughtAt, amount, paid, statusText, validated}.
    Q_PROPERTY(QVariantList participantCards READ participantCards NOTIFY salesListChanged)

public:
    explicit EventTicketDashboardPageController(QObject* parent = nullptr);

    QVariant event() const { return QVariant::fromValue(m_event); }
    void setEvent(const QVariant& event);
    bool loadingStatistics() const { return m_loadingStatistics; }
    bool loadingSales() const { return m_loadingSales; }
    bool loadingParticipants() const { return m_loadingParticipants; }
    bool statisticsFailed() const { return m_statisticsFailed; }
    bool salesFailed() const { return m_salesFailed; }
    bool participantsFailed() const { return m_participantsFailed; }
    QVariantList statCards() const;
    QVariantList ticketCards() const;
    QVariantList paymentCards() const;
    QVariantList filterItems() const;
    QString selectedPaymentMethod() const { return m_selectedPaymentMethod; }
    void setSelectedPaymentMethod(const QString& method);
    QVariantList saleCards() const;
    QVariantList participantCards() const;

    QList<TicketDetail> filteredTicketDetails() const { return ordersPaidBy(m_orders, m_selectedPaymentMethod); }
    QList<TicketDetailIndividual> filteredTicketDetailIndividuals() const {
        return admissionsOf(m_admissions, filteredTicketDetails());
    }

    // The four loads side by side.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void fetchStatistics();
    Q_INVOKABLE void fetchTickets();
    Q_INVOKABLE void fetchTicketDetails();
    Q_INVOKABLE void fetchTicketDetailIndividuals();
    // A tap on a ticket type card opens or closes every card of that title.
    Q_INVOKABLE void toggleTicket(const QString& title);
    // A tap on a sale card (index among those shown): its details page with its admissions.
    Q_INVOKABLE void openSale(int index);
    Q_INVOKABLE void openScannerInfo();

signals:
    void eventChanged();
    void statisticsChanged();
    void ticketCardsChanged();
    void salesChanged();
    void participantsChanged();
    void salesListChanged();
    void filterChanged();

private:
    QString churchId() const;
    QString eventId() const { return m_event.id.value_or(QString()); }
    QVariantMap saleCard(const TicketDetail& order) const;
    template <typename T>
    void load(int lane, bool EventTicketDashboardPageController::*loading,
              bool EventTicketDashboardPageController::*failed, void (EventTicketDashboardPageController::*changed)(),
              std::function<QCoro::Task<T>()> fetch, std::function<void(T&&)> apply);

    Event m_event;
    std::optional<TicketStatistics> m_statistics;
    QList<TicketDetail> m_orders;
    QList<TicketDetailIndividual> m_admissions;
    QList<Ticket> m_tickets;
    bool m_loadingStatistics = true, m_loadingSales = true, m_loadingParticipants = true;
    bool m_statisticsFailed = false, m_salesFailed = false, m_participantsFailed = false;
    QString m_selectedPaymentMethod;
    QSet<QString> m_expandedTicketTitles;
};

}  // namespace velmar::event
