#pragma once

#include "core/features/canteen/domain/entities/canteen.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// What a new canteen is sent with; logo is "" when no image was chosen.
struct NewCanteen {
    bool acceptingOrder = false;
    QString church, description, logo, title;
    bool visibility = false;
};

// The church's canteens.
class CanteenApi {
public:
    // 30 a page; visibility none: shown and hidden alike (sent as "null").
    QCoro::Task<ListResponse<Canteen>> list(QString id, qint64 skip, std::optional<bool> visibility = std::nullopt);
    QCoro::Task<Canteen> insert(NewCanteen canteen);
    // The whole record, id included, names the canteen and is stored as sent.
    QCoro::Task<Canteen> update(Canteen canteen);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
