#include "core/shared/configs/navigator_key.h"

namespace velmar {

NavigatorKey* NavigatorKey::instance() {
    static NavigatorKey* key = new NavigatorKey();
    return key;
}

void NavigatorKey::go(const QString& path, Mode mode) {
    if (m_hasContext) emit navigate(path, mode);
}

QCoro::Task<void> NavigatorKey::goAndWait(QString path, Mode mode) {
    if (!m_hasContext) co_return;
    if (!m_awaitableGo) {
        go(path, mode);
        co_return;
    }
    auto going = m_awaitableGo(std::move(path), mode);
    co_await std::move(going);
}

void NavigatorKey::showToast(const QString& text, int durationMs) {
    if (m_hasContext) emit toast(text, durationMs);
}

void NavigatorKey::reset() {
    m_hasContext = false;
    m_theme = {};
}

}  // namespace velmar

#include "moc_navigator_key.cpp"
