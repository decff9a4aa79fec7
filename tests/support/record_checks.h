#pragma once
// Checks every record table uses.
#include "core/shared/utils/json_readers.h"

#include <QHash>

namespace velmar::test {

// Reads a map as one record kind, writes it back, reads that again; false when the second read
// differs (equality, hash or text form).
template <typename T>
bool roundTrips(const Json& map) {
    const T first = T::fromMap(map);
    const T second = T::fromMap(first.toMap());
    return first == second && qHash(first) == qHash(second) && first.toString() == second.toString();
}

}  // namespace velmar::test
