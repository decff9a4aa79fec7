#pragma once

#include "dashboard/features/finance/current_church_id.h"

#include "core/shared/navigation/navigator.h"

#include <QString>

namespace velmar::finance {

// The pages' navigation seam (tests replace it): push for a result, close with a result.
using navigation::Close;
using navigation::Navigate;

// "/igreja/<current church>/manager/finance" followed by `suffix`.
inline QString financeLocation(const QString& suffix = {}) {
    return QStringLiteral("/igreja/") + currentChurchId() + QStringLiteral("/manager/finance") + suffix;
}

}  // namespace velmar::finance
