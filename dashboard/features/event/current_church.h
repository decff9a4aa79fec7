#pragma once

#include "core/shared/stores/church_sm_store.h"

#include <QString>

namespace velmar::event {

// The id of the church whose area is open; "" when none is.
inline QString currentChurchId() {
    return ChurchSMStore::instance()->currentId();
}

}  // namespace velmar::event
