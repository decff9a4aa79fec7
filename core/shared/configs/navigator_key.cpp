#include "core/shared/configs/navigator_key.h"

namespace velmar {

NavigatorKey* NavigatorKey::instance() {
    static NavigatorKey* key = new NavigatorKey();
    return key;
}

void NavigatorKey::go(const QString& path, Mode mode) {
    if (m_hasContext) emit navigate(path, mode);
}

void NavigatorKey::showToast(const QString& text, int durationMs) {
    if (m_hasContext) emit toast(text, durationMs);
}

void NavigatorKey::reset() {
    m_hasContext = false;
    m_theme = {};
}

}  // namespace velmar
