/*
 * Keeps the current user in one shared object and stores a changed value before signalling, so
 * slots already read the new user.
 */
#include "core/features/user/controller/user_sm_store.h"

namespace velmar {

UserSMStore* UserSMStore::instance() {
    static UserSMStore* store = new UserSMStore();
    return store;
}

void UserSMStore::setCurrentUser(const std::optional<User>& user) {
    if (user == m_current) return;
    m_current = user;
    emit currentChanged();
}

void UserSMStore::reset() { setCurrentUser(std::nullopt); }

}  // namespace velmar
