#pragma once

#include "core/shared/utils/json_readers.h"

#include <QVariant>

namespace velmar::headers {

// Records cross to QML as plain maps and come back from the stores the same way.
QVariant toVariant(const Json& value);
// A map or list from QML or a store as JSON; null for anything else.
Json toJson(const QVariant& value);

}  // namespace velmar::headers
