#pragma once

#include "core/features/prayer/domain/entities/prayer.h"
#include "core/shared/presenter/state/record_list_page.h"

namespace velmar::dashboard {

// The church's prayer requests, paged, with the chips "Todos", "Orados" and "Não orados".
// A row is the request's map plus what the cards show: "prayed", "userName", "updatedText",
// "createdText" and "status" (the chip value the request passes).
class PrayerListPageController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PrayerListPageController(QObject* parent = nullptr);

    // Prayed: validatedBy present and not empty.
    static bool isPrayed(const Prayer& prayer);
    static QVariantMap rowOf(const Prayer& prayer);

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QVariantMap rowOfResult(const QVariant& result) const override;
};

}  // namespace velmar::dashboard
