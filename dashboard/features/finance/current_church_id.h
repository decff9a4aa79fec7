#pragma once

#include "core/shared/stores/church_sm_store.h"

#include <QString>

namespace velmar::finance {

// The id of the church whose finance module is open; "" when none is.
inline QString currentChurchId() {
    const auto& church = ChurchSMStore::instance()->current();
    return church ? church->id : QString();
}

}  // namespace velmar::finance
