#pragma once

#include "core/shared/utils/json_readers.h"

#include <QVariant>

namespace velmar::church_home {

// The stores hand records to QML as variant maps; the rules read them as the core's JSON.
Json toJson(const QVariant& value);
QVariant toVariant(const Json& value);

}  // namespace velmar::church_home
