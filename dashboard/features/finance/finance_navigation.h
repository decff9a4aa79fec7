#pragma once

#include "current_church_id.h"

#include "dashboard/settings/routers/router.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>

#include <functional>

namespace velmar::finance {

// Opens a location with a record and waits for what the page closes with; tests replace it.
using Navigate = std::function<QCoro::Task<QVariant>(QString, QVariant)>;

inline Navigate pushForResult() {
    return [](QString location, QVariant record) { return routers::Router::instance()->pushForResult(location, record); };
}

// "/igreja/<current church>/manager/finance" followed by `suffix`.
inline QString financeLocation(const QString& suffix = {}) {
    return QStringLiteral("/igreja/") + currentChurchId() + QStringLiteral("/manager/finance") + suffix;
}

}  // namespace velmar::finance
