#pragma once

#include "core/_app/user/member/member_list_page.h"
#include "core/features/donationDetail/domain/entities/donation_detail.h"

#include <QDateTime>

namespace velmar::member {

// "Minhas contribuições": the member's donations, 30 a page. A row is the donation's map plus
// "visualStatus", "glyph" (paid, failure, pending, scheduled, other), "paid", "struck",
// "heading", "churchLine", "createdText" and "statusText".
class DonationsUserPageController : public MemberListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DonationsUserPageController(QObject* parent = nullptr);

    static QVariant rowOf(const DonationDetail& donation);
    static QVariantMap rowTexts(const DonationDetail& donation, const QDateTime& now);
};

}  // namespace velmar::member
