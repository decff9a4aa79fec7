#pragma once

#include "core/features/apis/church_api.h"

#include <QCoro/QCoroTask>

namespace velmar::church_update {

// Every edit of a church goes through here: the update sends the current church's values for
// the keys it leaves alone, and the reply becomes the church the stores hold (the current
// church, and the same church in the list of other churches while that list is shown).
// Failures are thrown and leave both stores as they were.
QCoro::Task<Church> updateChurch(QString id, ChurchApi::UpdateValues values);

// The stores after a successful update, for callers that got `updated` another way.
void publishUpdatedChurch(const Church& updated);

}  // namespace velmar::church_update
