#pragma once

#include "core/features/church/domain/entities/church.h"

namespace velmar {

// Older name of the church record, kept for code that only reads a church's identity.
using ChurchIdentity = Church;

}  // namespace velmar
