#pragma once

#include "core/features/prayer/domain/entities/prayer.h"
#include "core/_app/user/member/member_list_page.h"

namespace velmar::member {

// The member's prayer requests across churches, 30 a page, with the chips "Todos", "Público"
// and "Privado" (a choice asks again from the first page with its visibility). A row is the
// request's map plus "prayed", "churchName", "churchLogo" and "createdText".
class PrayersUserPageController : public MemberListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PrayersUserPageController(QObject* parent = nullptr);

    static QVariant rowOf(const Prayer& prayer);
};

}  // namespace velmar::member
