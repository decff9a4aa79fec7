#pragma once

#include "core/features/_explore/domain/entities/explore_entity.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

namespace velmar {

// The explore feed.
class ExploreEntityApi {
public:
    // The first 100 items, in the service's order.
    QCoro::Task<ListResponse<ExploreEntity>> list();
};

}  // namespace velmar
