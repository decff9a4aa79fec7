#pragma once

#include "core/shared/utils/phone.h"

// What the phone library (core/shared/utils/phone_numbers) hands to phone.cpp when it is loaded:
// the operations of phone.h, carried out with libphonenumber.
namespace velmar::phone {

// Raised whenever a field or its meaning changes, so a stale library is refused.
inline constexpr int kBackendAbi = 1;
// The file the library is built as, and the C entry it exports.
inline constexpr const char* kBackendLibraryFile = "libvelmar_phone_numbers.so";
inline constexpr const char* kBackendEntrySymbol = "velmar_phone_numbers_backend";

struct Backend {
    int abi;
    std::optional<ParsedPhone> (*parse)(const QString& text, const QString& region);
    std::optional<ParsedPhone> (*parseStored)(const QString& text);
    QString (*formatTyping)(const QString& region, const QString& digits);
    bool (*tooLong)(const QString& region, const QString& digits);
    const QList<Region>& (*regions)();
    int (*callingCode)(const QString& region);
};

}  // namespace velmar::phone
