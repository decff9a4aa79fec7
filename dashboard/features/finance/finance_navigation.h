#pragma once

#include "dashboard/features/finance/current_church_id.h"

#include <QString>

namespace velmar::finance {

// "/igreja/<current church>/manager/finance" followed by `suffix`.
inline QString financeLocation(const QString& suffix = {}) {
    return QStringLiteral("/igreja/") + currentChurchId() + QStringLiteral("/manager/finance") + suffix;
}

}  // namespace velmar::finance
