#pragma once

#include "core/features/media/domain/entities/channel.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

struct NewChannel {
    QString church, cover, description, title;
    bool visibility = true;
};

// The church's channels.
class ChannelApi {
public:
    // visibility none: public and private alike.
    QCoro::Task<ListResponse<Channel>> listByChurchDashboard(QString id, qint64 skip,
                                                             std::optional<bool> visibility = std::nullopt);
    QCoro::Task<Channel> findById(QString id);
    QCoro::Task<Channel> insert(NewChannel channel);
    // Sends the whole record.
    QCoro::Task<Channel> update(Channel channel);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
