#pragma once

#include "core/features/media/domain/entities/online_broadcast.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// The church's online radios.
class OnlineRadioApi {
public:
    // visibility none: every record.
    QCoro::Task<ListResponse<OnlineRadio>> listDashboard(QString id, qint64 skip, std::optional<bool> visibility = std::nullopt);
    QCoro::Task<OnlineRadio> findById(QString id);
    QCoro::Task<OnlineRadio> insert(NewOnlineBroadcast record);
    // Sends the whole record.
    QCoro::Task<OnlineRadio> update(OnlineRadio record);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
