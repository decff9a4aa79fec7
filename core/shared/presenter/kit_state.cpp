/*
 * Keeps the one state object the QML controls bind to and turns the window size into layout
 * answers. Setters store and signal only a real change. The size getters cache nothing: they ask
 * the rules again on each read, so windowChanged has to follow every stored size.
 */
#include "core/shared/presenter/kit_state.h"

#include "core/shared/presenter/kit_rules.h"

#include <QQmlEngine>

namespace velmar::presenter {

KitState* KitState::instance() {
    static KitState* state = new KitState();
    return state;
}

KitState* KitState::create(QQmlEngine*, QJSEngine*) {
    // Without CppOwnership the engine would delete the singleton it got here, while instance()
    // still hands out the pointer.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

void KitState::setHideAmounts(bool on) {
    if (on == m_hideAmounts) return;
    m_hideAmounts = on;
    emit hideAmountsChanged();
}

void KitState::setWindowWidth(qreal w) {
    // qFuzzyCompare does not work against 0, the starting width, so both sides are shifted by 1.
    if (qFuzzyCompare(w + 1, m_width + 1)) return;
    m_width = w;
    emit windowChanged();
}

void KitState::setWindowHeight(qreal h) {
    if (qFuzzyCompare(h + 1, m_height + 1)) return;
    m_height = h;
    emit windowChanged();
}

void KitState::setCanGoBack(bool on) {
    if (on == m_canGoBack) return;
    m_canGoBack = on;
    emit canGoBackChanged();
}

void KitState::goBack() {
    if (m_canGoBack) emit backRequested();
    else emit navigateRequested(QStringLiteral("/"));
}

QString KitState::widthClass() const {
    switch (rules::widthClass(m_width, m_height)) {
    case WidthClass::Watch: return QStringLiteral("watch");
    case WidthClass::Wide: return QStringLiteral("wide");
    case WidthClass::Narrow: break;
    }
    return QStringLiteral("narrow");
}

bool KitState::wide() const { return rules::isWide(m_width); }
bool KitState::watch() const { return rules::isWatch(m_width, m_height); }
bool KitState::dialogWidth() const { return rules::opensDialog(m_width); }
bool KitState::scrollbarWidth() const { return rules::showsScrollbar(m_width, true, true); }

}  // namespace velmar::presenter

#include "moc_kit_state.cpp"
