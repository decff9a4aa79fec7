#pragma once

#include "core/features/donation/domain/entities/donation.h"
#include "core/shared/presenter/state/record_list_page.h"

namespace velmar::dashboard {

// The church's donation options, 30 a page, with the chips "Todos", "Ativos" and "Inativos".
// A row is the option's map plus "hasCover" (a cover worth showing).
class DonationsListPageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit DonationsListPageController(QObject* parent = nullptr);

    static QVariantMap rowOf(const Donation& donation);

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QVariantMap rowOfResult(const QVariant& result) const override;
};

}  // namespace velmar::dashboard
