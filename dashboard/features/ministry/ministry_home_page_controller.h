#pragma once

#include "core/features/ministry/domain/entities/ministry.h"
#include "core/shared/presenter/state/record_list_page.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::ministry {

// The church's ministries, 30 a page, filtered by publication with "Todos", "Ativos" and
// "Inativos". A failed load shows its dialog and the page stays; a failed first page offers
// "Tentar novamente".
class MinistryHomePageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::ModuleListController* ministries READ ministries CONSTANT)

public:
    static constexpr int kPageSize = 30;

    explicit MinistryHomePageController(QObject* parent = nullptr);

    presenter::ModuleListController* ministries() const { return list(); }

    // A row that no longer holds the ministry with that id is ignored.
    Q_INVOKABLE void openMinistry(int row, const QString& id);
    Q_INVOKABLE void newMinistry() { create(); }
    // Whether a card shows the ministry's cover ("null" and blanks do not count).
    Q_INVOKABLE static bool hasImage(const QVariant& image);

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QVariantMap rowOfResult(const QVariant& result) const override;
};

}  // namespace velmar::ministry
