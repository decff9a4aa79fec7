/*
 * Gives QML one process-wide object that reads the current user and start-up values afresh each
 * time and passes the user store's changes on as its own signal.
 */
#include "core/shared/presenter/containers/kit_session.h"

#include "core/shared/configs/globals.h"
#include "core/shared/utils/valid.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace velmar::presenter {

KitSession::KitSession(QObject* parent) : QObject(parent) {
    connect(UserSMStore::instance(), &UserSMStore::currentChanged, this, &KitSession::signedInChanged);
}

KitSession* KitSession::instance() {
    static KitSession* session = new KitSession;
    return session;
}

KitSession* KitSession::create(QQmlEngine*, QJSEngine*) {
    // Without this the QML engine could delete the shared object and leave instance() dangling.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

bool KitSession::signedIn() const {
    const auto& user = UserSMStore::instance()->current();
    return user && Valid::text(user->id);
}

bool KitSession::devGateway() const { return startup().devGateway; }

}  // namespace velmar::presenter

#include "moc_kit_session.cpp"
