#pragma once

#include "core/features/media/domain/entities/speaker.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The church's speakers, read only (the sermon form picks them).
class SpeakerApi {
public:
    QCoro::Task<ListResponse<Speaker>> listByChurchDashboard(QString id, qint64 skip);
};

}  // namespace velmar
