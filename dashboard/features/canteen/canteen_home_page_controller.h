#pragma once

#include "core/features/canteen/domain/entities/canteen.h"
#include "core/shared/presenter/state/record_list_page.h"

namespace velmar::canteen {

// "Cantinas": the church's canteens, 30 a page, with the chips "Todos", "Ativos" (shown) and
// "Inativos" (hidden), the loading overlay on every load. A row is the canteen's map plus
// "hasLogo".
class CanteenHomePageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CanteenHomePageController(QObject* parent = nullptr);

    static QVariantMap rowOf(const Canteen& canteen);

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QVariantMap rowOfResult(const QVariant& result) const override;
};

}  // namespace velmar::canteen
