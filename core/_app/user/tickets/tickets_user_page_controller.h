#pragma once

#include "core/_app/user/member/member_list_page.h"
#include "core/features/ticketDetail/domain/entities/ticket_detail.h"

#include <QDateTime>

namespace velmar::member {

// "Meus ingressos": the member's ticket orders, 30 a page. A row is the order's map plus
// "heading", "statusText", "paid", "startText", "registrationLine" ("place", "online" or ""),
// "placeText", "countText" and "churchName".
class TicketsUserPageController : public MemberListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TicketsUserPageController(QObject* parent = nullptr);

    static QVariant rowOf(const TicketDetail& order);
    static QVariantMap rowTexts(const TicketDetail& order, const QDateTime& now);
};

}  // namespace velmar::member
