/*
 * Builds the start-up values and the signed-in user's notifier on first use and shares that one
 * instance with each later caller.
 */
#include "core/shared/configs/globals.h"

namespace velmar {

StartupValues& startup() {
    static StartupValues values;
    return values;
}

void resetStartupValues() { startup() = StartupValues{}; }

CheckUserNotifier* CheckUserNotifier::instance() {
    static CheckUserNotifier* notifier = [] {
        auto* n = new CheckUserNotifier();
        n->m_value = UserSMStore::instance()->current();
        return n;
    }();
    return notifier;
}

void CheckUserNotifier::setValue(const std::optional<User>& user) {
    if (user == m_value) return;
    m_value = user;
    emit valueChanged(m_value);
}

// Clears the value without emitting valueChanged, so listeners do not hear of it.
void CheckUserNotifier::reset() { m_value.reset(); }

}  // namespace velmar

#include "moc_globals.cpp"
