#pragma once

#include "core/features/testimony/domain/entities/testimony.h"
#include "core/shared/presenter/state/record_list_page.h"

namespace velmar::dashboard {

// The church's testimonies, paged, with the chips "Todos", "Público" and "Privados". A row is
// the testimony's map plus what the cards show: "categoryLabel", "userName", "createdText"
// and "approved" (an approver with an id).
class TestimoniesListPageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TestimoniesListPageController(QObject* parent = nullptr);

    static QVariantMap rowOf(const Testimony& testimony);

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QVariantMap rowOfResult(const QVariant& result) const override;
};

}  // namespace velmar::dashboard
