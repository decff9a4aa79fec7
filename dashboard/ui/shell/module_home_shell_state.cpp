/*
 * Holds the selected menu entry and derives the embedded flag from two sources, the router's stack
 * and the current church. The constructor connects refresh to both and then calls it once itself,
 * since the signals tell only of later changes.
 */
#include "dashboard/ui/shell/module_home_shell_state.h"

#include "core/shared/stores/church_sm_store.h"
#include "dashboard/settings/routers/router.h"

namespace velmar::dashboard {

ModuleHomeShellState::ModuleHomeShellState(QObject* parent) : PageController(parent) {
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this, &ModuleHomeShellState::refresh);
    connect(routers::Router::instance(), &routers::Router::stackChanged, this, &ModuleHomeShellState::refresh);
    refresh();
}

void ModuleHomeShellState::setSelectedIndex(int index) {
    // The upper end is not checked here, so the caller must keep the index within its menu.
    if (index < 0 || index == m_selectedIndex) return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

bool ModuleHomeShellState::requestBack() {
    if (m_selectedIndex == 0) return true;
    setSelectedIndex(0);
    return false;
}

bool ModuleHomeShellState::isEmbedded(const QString& routePath, const QString& churchId) {
    // The match is exact: for church 12, /igreja/12 counts and /igreja/12/prayers does not. The
    // empty check keeps a bare /igreja/ from matching when no church is open.
    return !churchId.isEmpty() && routePath == QStringLiteral("/igreja/") + churchId;
}

bool ModuleHomeShellState::showsHeader(qreal windowWidth, bool embedded) {
    return !embedded && windowWidth >= kHeaderMinWidth;
}

void ModuleHomeShellState::refresh() {
    const auto& stack = routers::Router::instance()->stack();
    const bool now = isEmbedded(stack.isEmpty() ? QString() : stack.last().path, ChurchSMStore::instance()->currentId());
    if (now == m_embedded) return;
    m_embedded = now;
    emit embeddedChanged();
}

}  // namespace velmar::dashboard

#include "moc_module_home_shell_state.cpp"
