#pragma once

#include "dashboard/settings/routers/auto_data_fetcher.h"
#include "dashboard/settings/routers/navigation_state.h"

#include <QList>
#include <QStringList>

namespace velmar::routers {

// The signed-in areas, in the order they are tested.
const QStringList& protectedPrefixes();
bool isProtected(const QString& path);

// "/" unless a user is signed in (restored from the stored user when the store is empty).
QCoro::Task<std::optional<QString>> checkAuth(ServicesPtr services);
// "/" unless the route's userId is the signed-in user's id or username; ":userId" is filled in.
QCoro::Task<std::optional<QString>> checkUser(ServicesPtr services, NavigationState& state);
// Makes the route's church the current one: "/church-not-found" when there is no such church,
// "/redirect?r=<path>" when the navigation switched churches; ":churchId" is filled in.
QCoro::Task<std::optional<QString>> checkChurch(ServicesPtr services, NavigationState& state);

// Guards run in order; the first that names a location ends the chain with it.
QCoro::Task<std::optional<QString>> runGuards(QList<Guard> guards, NavigationState& state);

// The global redirect: checkAuth on the protected prefixes, checkUser when the route has a
// userId, checkChurch when it has a churchId, then the record fetcher.
QList<Guard> globalRedirect(ServicesPtr services, const AutoDataFetcher* fetcher);

// Not empty after trimming and not the text "null".
bool isText(const QString& value);

}  // namespace velmar::routers
