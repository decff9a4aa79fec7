#pragma once

#include "dashboard/settings/routers/route_location.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

namespace velmar::routers {

// One navigation as the guards and route redirects see it. `params` is shared with the page
// the navigation opens: a placeholder a guard replaces here is the value the page receives.
struct NavigationState {
    QString location;  // path and query, canonical
    QString path;      // the matched location: the path without the query
    QString pattern;   // the matched route's full pattern
    PathParams params;
    QueryParams query;
    QVariant record;
};

// A church as the church guard needs it; `record` is what the church store keeps.
struct ChurchIdentity {
    QString id;
    QString username;
    QVariant record;
};

// What the guards and route redirects need of the stores and the service. Unset functions
// read as "nothing there" (no user, no church, no sections) and do nothing.
struct RouterServices {
    std::function<bool()> hasUser;                    // the user store holds a user
    std::function<QCoro::Task<void>()> restoreUser;   // fills the user store from the stored user; may throw
    std::function<QString()> userId;
    std::function<QString()> userUsername;

    std::function<QString()> churchId;  // of the church store's current church
    std::function<QString()> churchUsername;
    // The church whose id or username is the value; nothing when the service has none. May throw.
    std::function<QCoro::Task<std::optional<ChurchIdentity>>(QString)> fetchChurch;
    std::function<void(const ChurchIdentity&)> setCurrentChurch;

    std::function<bool()> hasDashboardSections;
    // Empties the dashboard sections, so they follow a church the guard made current.
    std::function<void()> clearDashboardSections;
    // Loads the church's dashboard sections (by its id) into the settings store; may throw.
    std::function<QCoro::Task<void>(QString)> loadDashboardSections;

    std::function<void()> showLoading;
    std::function<void()> closeAllLoading;

    // Clears the user store, resets the selected tab and removes the stored user and preferences.
    std::function<QCoro::Task<void>()> signOut;
};

using ServicesPtr = std::shared_ptr<const RouterServices>;

// A guard lets a navigation pass (nothing) or names the location to go to instead.
using Guard = std::function<QCoro::Task<std::optional<QString>>(NavigationState&)>;

}  // namespace velmar::routers
