/*
 * Decides whether a navigation passes or which location it goes to instead. globalRedirect builds
 * the guards and runGuards awaits them in turn, stopping at the first that names a location. They
 * share the navigation state, where they fill in placeholders, and the services, through which
 * they restore the user or switch the church, so a later guard sees what an earlier one changed.
 * Errors thrown by the services in the user and church checks end in a fallback location.
 */
#include "dashboard/settings/routers/route_guards.h"

namespace velmar::routers {

namespace {
const QString kSplash = QStringLiteral("/");
const QString kChurchNotFound = QStringLiteral("/church-not-found");
// The literal parameter names, as they stand in a location built without real ids.
const QString kUserPlaceholder = QStringLiteral(":userId");
const QString kChurchPlaceholder = QStringLiteral(":churchId");

// An unset function gives the default of its return type: false, an empty string or nothing.
// Functions that return a task are tested by their callers instead, as an empty task is not one to
// await.
template <typename F, typename... A>
auto call(const F& f, A&&... args) {
    using R = decltype(f(std::forward<A>(args)...));
    if (!f) return R();  // R() rather than R{}: clang refuses void{}
    return f(std::forward<A>(args)...);
}

void showLoading(const RouterServices& s) { call(s.showLoading); }
void closeAllLoading(const RouterServices& s) { call(s.closeAllLoading); }

// Fills the user store from the stored user when it is empty.
QCoro::Task<std::optional<QString>> pass() {
    // Lets a plain lambda answer "nothing" as a task without being a coroutine itself.
    co_return std::nullopt;
}

// The shared pointer is taken by value so that the services outlive the suspension.
QCoro::Task<void> ensureUser(ServicesPtr s) {
    if (call(s->hasUser) || !s->restoreUser) co_return;
    auto restoring = s->restoreUser();
    co_await std::move(restoring);
}
}  // namespace

// A missing id can arrive as the word "null"; that, like blank text, counts as no value.
bool isText(const QString& value) {
    const QString trimmed = value.trimmed();
    return !trimmed.isEmpty() && trimmed != QLatin1String("null");
}

const QStringList& protectedPrefixes() {
    static const QStringList prefixes = {QStringLiteral("/home"),        QStringLiteral("/u/"),
                                         QStringLiteral("/igreja/"),     QStringLiteral("/app/"),
                                         QStringLiteral("/suporte/ai/"), QStringLiteral("/suporte/search")};
    return prefixes;
}

// A plain prefix test: "/igreja/12" is protected, and so is whatever begins with "/home", but "/u"
// without its slash is not.
bool isProtected(const QString& path) {
    for (const QString& prefix : protectedPrefixes())
        if (path.startsWith(prefix)) return true;
    return false;
}

// Passes when a user id is present after the restore; a missing id or a failed restore leads to
// the splash.
QCoro::Task<std::optional<QString>> checkAuth(ServicesPtr s) {
    try {
        showLoading(*s);
        auto restoring = ensureUser(s);
        co_await std::move(restoring);
        closeAllLoading(*s);
        if (isText(call(s->userId))) co_return std::nullopt;
        co_return kSplash;
    } catch (...) {
    }
    closeAllLoading(*s);
    co_return kSplash;
}

// Lets only the user's own id or username through. With id "42", a ":userId" parameter becomes
// "42" and passes, while "43" goes to the splash unless it is the username. The state is a
// reference, so the caller must keep it alive until the task ends.
QCoro::Task<std::optional<QString>> checkUser(ServicesPtr s, NavigationState& state) {
    try {
        showLoading(*s);
        auto restoring = ensureUser(s);
        co_await std::move(restoring);
        closeAllLoading(*s);
        const QString id = call(s->userId);
        if (state.params.value(QStringLiteral("userId")) == kUserPlaceholder && isText(id))
            state.params.insert(QStringLiteral("userId"), id);
        const QString param = state.params.value(QStringLiteral("userId"));
        const QString username = call(s->userUsername);
        // The isText tests keep an empty stored id from matching an empty parameter.
        if (call(s->hasUser) && ((isText(id) && param == id) || (isText(username) && param == username)))
            co_return std::nullopt;
        co_return kSplash;
    } catch (...) {
    }
    closeAllLoading(*s);
    co_return kSplash;
}

QCoro::Task<std::optional<QString>> checkChurch(ServicesPtr s, NavigationState& state) {
    // Copied before anything changes: setCurrentChurch may replace the church, and the end of the
    // guard must still know which one was current.
    const QString previousId = call(s->churchId);
    const QString previousUsername = call(s->churchUsername);
    const auto isPrevious = [&](const QString& value) {
        return (isText(previousId) && value == previousId) || (isText(previousUsername) && value == previousUsername);
    };
    try {
        showLoading(*s);
        // A placeholder stands for the current church, so the test below matches and nothing is
        // fetched.
        if (state.params.value(QStringLiteral("churchId")) == kChurchPlaceholder && isText(previousId))
            state.params.insert(QStringLiteral("churchId"), previousId);
        const QString param = state.params.value(QStringLiteral("churchId"));
        if (!isPrevious(param)) {
            std::optional<ChurchIdentity> church;
            if (s->fetchChurch) {
                auto fetching = s->fetchChurch(param);
                church = co_await std::move(fetching);
            }
            // Only a church that answers to the asked id or username becomes current, so a
            // wrong answer leaves the previous church in place.
            if (!church || (church->id != param && church->username != param)) {
                closeAllLoading(*s);
                co_return kChurchNotFound;
            }
            call(s->setCurrentChurch, *church);
            // The previous church's sections would link its modules under this church's id.
            if (church->id != previousId) call(s->clearDashboardSections);
        }
        // The store is read again, because the check is on what it now holds: if the new church
        // did not take, the navigation must not go on under the old one.
        const QString currentId = call(s->churchId);
        if (!isText(currentId) || (param != currentId && param != call(s->churchUsername))) {
            closeAllLoading(*s);
            co_return kChurchNotFound;
        }
        // The church home loads its own sections.
        if (state.pattern != QLatin1String("/igreja/:churchId") && !call(s->hasDashboardSections) &&
            s->loadDashboardSections) {
            // Reached only with no sections held, as after a switch has cleared them.
            auto loading = s->loadDashboardSections(currentId);
            co_await std::move(loading);
        }
        closeAllLoading(*s);
        // Passes when there was no church before or it is the same one. After a switch from "A" to
        // "B" the same path is sent round through a redirect location; on its return "B" is the
        // current church, so the guard passes and does not loop.
        if (!isText(previousId) || isPrevious(param)) co_return std::nullopt;
        co_return redirectLocation(state.path);
    } catch (...) {
    }
    closeAllLoading(*s);
    co_return kChurchNotFound;
}

// The list is taken by value, so the guards live in this coroutine while it is suspended.
QCoro::Task<std::optional<QString>> runGuards(QList<Guard> guards, NavigationState& state) {
    for (const Guard& guard : guards) {
        auto running = guard(state);
        if (auto location = co_await std::move(running)) co_return location;
    }
    co_return std::nullopt;
}

// The order matters: the user is restored and checked before the church, and a record is fetched
// only once access is settled. The fetcher is captured as a bare pointer, so it must be non-null
// and outlive the returned guards.
QList<Guard> globalRedirect(ServicesPtr services, const AutoDataFetcher* fetcher) {
    using Result = QCoro::Task<std::optional<QString>>;
    // The lambdas only start the coroutines; everything those need is passed by value.
    return {
        [services](NavigationState& state) -> Result {
            if (!isProtected(state.path)) return pass();
            return checkAuth(services);
        },
        [services](NavigationState& state) -> Result {
            if (!state.params.contains(QStringLiteral("userId"))) return pass();
            return checkUser(services, state);
        },
        [services](NavigationState& state) -> Result {
            if (!state.params.contains(QStringLiteral("churchId"))) return pass();
            return checkChurch(services, state);
        },
        [fetcher](NavigationState& state) -> Result { return fetcher->checkAndFetchData(state); },
    };
}

}  // namespace velmar::routers
