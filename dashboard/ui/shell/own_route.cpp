/*
 * Remembers the key of the stack entry a page was opened on, so that closing its error dialog goes
 * back only while that same entry is on top.
 */
#include "dashboard/ui/shell/own_route.h"

#include "core/shared/presenter/kit_state.h"
#include "dashboard/settings/routers/router.h"

namespace velmar::dashboard {

namespace {
std::optional<int> topKey() {
    const auto& stack = routers::Router::instance()->stack();
    if (stack.isEmpty()) return std::nullopt;
    return stack.last().key;
}
}  // namespace

OwnRoute::OwnRoute(const QString& pageType) {
    const auto& stack = routers::Router::instance()->stack();
    if (!stack.isEmpty() && stack.last().page == pageType) m_key = stack.last().key;
}

// m_key is tested first because two empty optionals compare equal: with an empty stack, a page
// without its own route would otherwise count as on top.
bool OwnRoute::onTop() const { return m_key && topKey() == m_key; }

presenter::ErrorDialogOptions OwnRoute::leavingDialog(QObject* owner, presenter::ErrorDialogOptions dialog) const {
    dialog.owner = owner;
    dialog.closesPage = false;
    dialog.onClosed = [route = *this, then = std::move(dialog.onClosed)] {
        // The caller's callback runs first and may navigate, so onTop is asked after it.
        if (then) then();
        if (route.onTop()) presenter::KitState::instance()->goBack();
    };
    return dialog;
}

}  // namespace velmar::dashboard
