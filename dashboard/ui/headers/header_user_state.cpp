/*
 * Reads the user store afresh in each getter and keeps no copy, so passing the store's change
 * signal on as userChanged is what makes QML bindings read again.
 */
#include "dashboard/ui/headers/header_user_state.h"

#include "core/shared/configs/globals.h"
#include "core/shared/utils/valid.h"

namespace velmar::headers {

HeaderUserState::HeaderUserState(QObject* parent) : QObject(parent) {
    connect(userSM(), &UserSMStore::currentChanged, this, &HeaderUserState::userChanged);
}

QString HeaderUserState::avatar() const {
    const auto& user = userSM()->current();
    if (!user || !user->avatar || !Valid::text(*user->avatar)) return QString();
    return *user->avatar;
}

bool HeaderUserState::hasUserId() const {
    const auto& user = userSM()->current();
    return user && Valid::text(user->id);
}

QString HeaderUserState::profileTarget() const {
    const auto& user = userSM()->current();
    // Without a user the literal :userId stays in the path, giving /u/:userId/profile/my;
    // homeProfileTarget checks hasUserId first and so does not return that form.
    return QStringLiteral("/u/%1/profile/my").arg(user ? user->id : QStringLiteral(":userId"));
}

QString HeaderUserState::homeProfileTarget() const {
    return hasUserId() ? profileTarget() : QStringLiteral("/auth/user/onboarding");
}

}  // namespace velmar::headers

#include "moc_header_user_state.cpp"
