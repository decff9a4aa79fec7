#pragma once

#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// The readers every gateway transaction record shares: one key per field, strict kinds.
inline std::optional<QString> readTxText(const Json& map, const char* key) { return json::readOptText(map, {key}); }
inline std::optional<qint64> readTxWhole(const Json& map, const char* key) {
    return json::readOptTruncatedInt(map, {key});
}
inline QString readTxCreatedAt(const Json& map) {
    return json::readText(map, {"createdAt", "_createdAt", "_createdDate"});
}
inline QString readTxUpdatedAt(const Json& map) {
    return json::readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
}

}  // namespace velmar
