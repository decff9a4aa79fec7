/*
 * Wraps two calls on the navigator key as callables; the key's instance is looked up at each call,
 * not when the callable is made.
 */
#include "core/shared/navigation/navigator.h"

#include "core/shared/configs/navigator_key.h"

namespace velmar::navigation {

Navigate pushForResult() {
    return [](QString location, QVariant record) {
        return NavigatorKey::instance()->pushForResult(std::move(location), std::move(record));
    };
}

Close popWithResult() {
    return [](QVariant result) { NavigatorKey::instance()->popWithResult(result); };
}

}  // namespace velmar::navigation
