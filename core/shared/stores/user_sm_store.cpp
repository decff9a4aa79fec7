/*
 * Keeps the signed-in user in one process-wide object. setCurrentUser stores it and announces the
 * change, currentMap hands its fields to QML, and reset goes through the same setter, so clearing
 * a user notifies too.
 */
#include "core/shared/stores/user_sm_store.h"

#include "core/shared/utils/json_readers.h"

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

QVariantMap UserSMStore::currentMap() const {
    if (!m_current) return {};
    Json map = m_current->toMap();
    // Erasing works on the map copy, so the stored user keeps its tokens.
    map.erase("accessToken");
    map.erase("refreshToken");
    return json::toVariant(map).toMap();
}

QString UserSMStore::toString() const {
    const auto text = [](const std::optional<User>& u) { return u ? u->toString() : QStringLiteral("null"); };
    return QStringLiteral("userSelected: ") + text(m_userSelected) + QStringLiteral("\ncurrent: ") + text(m_current) +
           QStringLiteral("\n    ");
}

void UserSMStore::reset() { setCurrentUser(std::nullopt); }

}  // namespace velmar

#include "moc_user_sm_store.cpp"
