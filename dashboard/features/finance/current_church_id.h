#pragma once

#include "core/shared/stores/church_sm_store.h"

#include <QString>

namespace velmar::finance {

// The id of the church whose finance module is open; "" when none is.
inline QString currentChurchId() {
    return ChurchSMStore::instance()->currentId();
}

}  // namespace velmar::finance
