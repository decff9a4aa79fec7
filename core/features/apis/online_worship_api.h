#pragma once

#include "core/features/media/domain/entities/online_broadcast.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// The church's online worship services.
class OnlineWorshipApi {
public:
    // visibility none: every record.
    QCoro::Task<ListResponse<OnlineWorship>> list(QString id, qint64 skip, std::optional<bool> visibility = std::nullopt);
    QCoro::Task<OnlineWorship> findById(QString id);
    QCoro::Task<OnlineWorship> insert(NewOnlineBroadcast record);
    // Sends the whole record.
    QCoro::Task<OnlineWorship> update(OnlineWorship record);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
