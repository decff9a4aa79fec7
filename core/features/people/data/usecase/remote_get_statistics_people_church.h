#pragma once

#include "core/features/people/domain/entities/statistics_people_church.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// "message" is the church's people statistics.
using RemoteGetStatisticsPeopleChurch = RemoteRecord<StatisticsPeopleChurch>;

}  // namespace velmar
