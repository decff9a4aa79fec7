#pragma once

#include "core/features/media/domain/entities/speaker.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The service's topics, shared by every church (no church id is sent).
class TopicApi {
public:
    QCoro::Task<ListResponse<Topic>> list(qint64 skip);
};

}  // namespace velmar
