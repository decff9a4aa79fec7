/*
 * Offers the three process-wide stores to QML as singletons. Each struct below stands in for one
 * store type, and its create() hands the store's instance() through detail::shared, so QML and C++
 * work on the same object and see each other's changes.
 */
#pragma once

#include "core/shared/stores/settings_sm_store.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

namespace velmar::shell {

namespace detail {
template <typename T>
T* shared(T* store, QJSEngine* engine) {
    // The process owns the store; the engine only reads it.
    QJSEngine::setObjectOwnership(store, QJSEngine::CppOwnership);
    // Ownership is set by a static call that needs no engine; the parameter is unused.
    Q_UNUSED(engine);
    return store;
}
}  // namespace detail

// The three stores as QML singletons: import Velmar.Dashboard.Main; SettingsSMStore.themeMode.
struct UserSMStoreForeign {
    Q_GADGET
    QML_FOREIGN(velmar::UserSMStore)
    QML_NAMED_ELEMENT(UserSMStore)
    QML_SINGLETON
public:
    // The engine calls this instead of constructing a store of its own, so a second engine would
    // also receive the same object.
    static velmar::UserSMStore* create(QQmlEngine*, QJSEngine* engine) {
        return detail::shared(velmar::UserSMStore::instance(), engine);
    }
};

struct ChurchSMStoreForeign {
    Q_GADGET
    QML_FOREIGN(velmar::ChurchSMStore)
    QML_NAMED_ELEMENT(ChurchSMStore)
    QML_SINGLETON
public:
    static velmar::ChurchSMStore* create(QQmlEngine*, QJSEngine* engine) {
        return detail::shared(velmar::ChurchSMStore::instance(), engine);
    }
};

struct SettingsSMStoreForeign {
    Q_GADGET
    QML_FOREIGN(velmar::SettingsSMStore)
    QML_NAMED_ELEMENT(SettingsSMStore)
    QML_SINGLETON
public:
    static velmar::SettingsSMStore* create(QQmlEngine*, QJSEngine* engine) {
        return detail::shared(velmar::SettingsSMStore::instance(), engine);
    }
};

}  // namespace velmar::shell
