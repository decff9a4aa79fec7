/*
 * Forwards each phone operation to a table of functions that the phone library provides. backend()
 * loads the library on first use; if that fails, calls go to kUnavailable, a table of the same
 * shape with neutral answers, so callers need no check of their own.
 */
#include "core/shared/utils/phone.h"

#include "core/shared/utils/on_demand_library.h"
#include "core/shared/utils/phone_backend.h"

namespace velmar::phone {

namespace detail_phone {

// Without the library no phone is valid and nothing is laid out: forms refuse the number
// instead of storing one that was never checked.
const QList<Region>& noRegions() {
    // regions() hands out a reference, so the empty list has to outlive the call.
    static const QList<Region> none;
    return none;
}
// Initialisation is positional, so the entries must follow the order of Backend's fields. The
// lambdas capture nothing, which is what lets them convert to plain function pointers.
const Backend kUnavailable{
    kBackendAbi,
    [](const QString&, const QString&) -> std::optional<ParsedPhone> { return std::nullopt; },
    [](const QString&) -> std::optional<ParsedPhone> { return std::nullopt; },
    [](const QString&, const QString& digits) { return digits; },
    [](const QString&, const QString&) { return false; },
    noRegions,
    [](const QString&) { return 0; },
};

const Backend& backend() {
    // The first call settles which table is used for the rest of the process.
    static const Backend* loaded = openOnDemandTable<Backend>(kBackendLibraryFile, kBackendEntrySymbol, kBackendAbi);
    return loaded ? *loaded : kUnavailable;
}
}  // namespace detail_phone

std::optional<ParsedPhone> parse(const QString& text, const QString& region) {
    return detail_phone::backend().parse(text, region);
}

std::optional<ParsedPhone> parseStored(const QString& text) { return detail_phone::backend().parseStored(text); }

QString formatTyping(const QString& region, const QString& digits) {
    return detail_phone::backend().formatTyping(region, digits);
}

bool tooLong(const QString& region, const QString& digits) { return detail_phone::backend().tooLong(region, digits); }

const QList<Region>& regions() { return detail_phone::backend().regions(); }

int callingCode(const QString& region) { return detail_phone::backend().callingCode(region); }

}  // namespace velmar::phone
