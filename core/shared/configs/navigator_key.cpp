/*
 * Passes navigation requests on to whoever can carry them out. The go and toast calls become
 * signals and are dropped while there is no context; the page operations ignore the context and
 * call the navigator found by navigator(). When there is none, the awaitable operations return an
 * already finished task, so callers can await them without a check of their own.
 */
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
    // With no awaitable navigation lent, this falls back to the signal and ends once it is
    // emitted, without knowing whether the route is shown.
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

namespace {
QCoro::Task<QVariant> noResult() { co_return QVariant(); }
QCoro::Task<void> nothing() { co_return; }
}  // namespace

navigation::Navigator* NavigatorKey::navigator() const {
    // The lent navigator wins. Otherwise the default's function is called at each lookup, since
    // its result is not kept here.
    if (m_navigator) return m_navigator;
    return m_defaultNavigator ? m_defaultNavigator() : nullptr;
}

QCoro::Task<QVariant> NavigatorKey::pushForResult(QString location, QVariant record) {
    navigation::Navigator* to = navigator();
    return to ? to->pushForResult(std::move(location), std::move(record)) : noResult();
}

void NavigatorKey::push(const QString& location, const QVariant& record) {
    // Never throws: every failure of a navigation ends on a page.
    pushForResult(location, record);
}

QCoro::Task<QVariant> NavigatorKey::pushPageForResult(QUrl page, QVariantMap properties) {
    navigation::Navigator* to = navigator();
    return to ? to->pushPageForResult(std::move(page), std::move(properties)) : noResult();
}

QCoro::Task<void> NavigatorKey::goTo(QString location, QVariant record) {
    navigation::Navigator* to = navigator();
    return to ? to->goTo(std::move(location), std::move(record)) : nothing();
}

// The task is dropped on purpose: a QCoro task starts when it is called and runs on without its
// handle.
void NavigatorKey::replaceAll(const QString& location, const QVariant& record) { goTo(location, record); }

QCoro::Task<void> NavigatorKey::replaceTop(QString location, QVariant record) {
    navigation::Navigator* to = navigator();
    return to ? to->replaceTop(std::move(location), std::move(record)) : nothing();
}

void NavigatorKey::replace(const QString& location, const QVariant& record) { replaceTop(location, record); }

void NavigatorKey::popWithResult(const QVariant& result) {
    if (navigation::Navigator* to = navigator()) to->popWithResult(result);
}

bool NavigatorKey::canPop() const {
    const navigation::Navigator* to = navigator();
    return to && to->canPop();
}

bool NavigatorKey::hasRoute(const QString& path) const {
    const navigation::Navigator* to = navigator();
    return to && to->hasRoute(path);
}

// The lent awaitable navigation and the default navigator's function survive a reset.
void NavigatorKey::reset() {
    m_hasContext = false;
    m_theme = {};
    m_navigator = nullptr;
}

}  // namespace velmar

#include "moc_navigator_key.cpp"
