#pragma once

#include "core/features/testimony/domain/entities/testimony.h"
#include "core/_app/user/member/member_list_page.h"

namespace velmar::member {

// The member's testimonies, 30 a page, with the chips "Todos", "Público" and "Privado" (a
// choice asks again from the first page with its visibility). A row is the testimony's map
// plus "categoryLabel", "churchName" and "createdText".
class TestimonyUserPageController : public MemberListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TestimonyUserPageController(QObject* parent = nullptr);

    static QVariant rowOf(const Testimony& testimony);
};

}  // namespace velmar::member
