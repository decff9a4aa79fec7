/*
 * Turns a location, with an optional record, into a page entry and keeps the stack of open pages.
 * A navigation first resolves in a coroutine that matches the route, runs the guards and then the
 * route's own redirect, and starts again at each new target until one settles. The entry is then
 * applied to the stack: the stack changes first, signals tell the view, and observers and the
 * history hear of it through notify. A push also leaves a PopWaiter under its entry's key, which
 * resumes the pusher when that page closes. Resolving takes time, so each navigation remembers
 * m_goSerial and gives up if a go or a reset has raised it meanwhile.
 */
#include "dashboard/settings/routers/router.h"

#include "core/shared/navigation/record_types.h"
#include "dashboard/settings/routers/route_guards.h"
#include "core/shared/configs/navigator_key.h"
#include "core/shared/presenter/state/modal_answer.h"
#include "embedding/startup_trace.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QCoro/QCoroQml>

#include <cmath>
#include <utility>

namespace velmar::routers {

namespace {
// RouteSnapshot::of leaves this query key out of its arguments.
const QString kExtra = QStringLiteral("extra");

QVariantMap toVariantMap(const QMap<QString, QString>& map) {
    QVariantMap out;
    for (auto it = map.cbegin(); it != map.cend(); ++it) out.insert(it.key(), it.value());
    return out;
}

// Records that QML hands over arrive wrapped in a QJSValue.
QVariant unwrap(const QVariant& value) { return presenter::plainAnswer(value); }

// Gives locations one spelling so they can be compared as text. One that does not parse comes back
// unchanged, and resolveLocation then turns it into a not-found page.
QString canonical(const QString& location) {
    const auto parsed = Location::parse(location);
    return parsed ? parsed->text() : location;
}

bool isMap(const QVariant& record) {
    const int id = record.metaType().id();
    return id == QMetaType::QVariantMap || id == QMetaType::QVariantHash;
}

// A double of 1500.0 passes, 1500.5 fails because its floor is 1500, and isfinite keeps out
// infinities and NaN. Booleans and numeric texts fall to the default and fail too.
bool isWholeNumber(const QVariant& record) {
    switch (record.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    case QMetaType::Double:
    case QMetaType::Float: {
        // Numbers from QML are doubles; 1500.0 cents is a whole number.
        const double value = record.toDouble();
        return std::isfinite(value) && std::floor(value) == value;
    }
    default:
        return false;
    }
}

bool passes(const RecordCheck& check, const QVariant& record) {
    switch (check.rule) {
    case RecordRule::None:
    case RecordRule::Logout:
        return true;
    case RecordRule::Type:
        // A missing record fails here without being looked up, while TypeOrNone below accepts it.
        return record.isValid() && RecordTypes::instance().nameOf(record) == check.type;
    case RecordRule::TypeOrNone:
        return !record.isValid() || RecordTypes::instance().nameOf(record) == check.type;
    case RecordRule::Text:
        return record.metaType().id() == QMetaType::QString;
    case RecordRule::Number:
        return isWholeNumber(record);
    case RecordRule::AnyMap:
        return isMap(record);
    case RecordRule::KeysMap: {
        if (!isMap(record)) return false;
        const QVariantMap map = record.toMap();
        for (const QString& key : check.keys)
            if (!map.contains(key)) return false;
        return true;
    }
    }
    // Reached only by a value outside the enumerators; it counts as a failed check.
    return false;
}

// Fills the redirect target of a route whose record check failed. Either id callback may be unset,
// which gives an empty id, and an id that isText refuses is not offered to fillPlaceholders.
QString targetOf(const RecordCheck& check, const NavigationState& state, const RouterServices& services) {
    PathParams ids;
    const QString churchId = services.churchId ? services.churchId() : QString();
    const QString userId = services.userId ? services.userId() : QString();
    if (isText(churchId)) ids.insert(QStringLiteral("churchId"), churchId);
    // Unlike the ids from the services, this one is inserted unchecked: a path without userId
    // inserts an empty text.
    if (check.ids == TargetIds::PathUserId) ids.insert(QStringLiteral("userId"), state.params.value(QStringLiteral("userId")));
    else if (check.ids == TargetIds::Stores && isText(userId)) ids.insert(QStringLiteral("userId"), userId);
    return fillPlaceholders(check.target, ids);
}

// The route's own redirect: nothing, or where a navigation without the right record goes.
QCoro::Task<std::optional<QString>> routeRedirect(const RouteDef* route, const NavigationState& state,
                                                  ServicesPtr services) {
    if (route->check.rule == RecordRule::Logout) {
        if (services->signOut) {
            auto signingOut = services->signOut();
            co_await std::move(signingOut);
        }
        // Answering with the navigation's own location tells resolveLocation to stay, so the page
        // is shown once signing out has ended.
        co_return state.location;
    }
    if (passes(route->check, state.record)) co_return std::nullopt;
    co_return targetOf(route->check, state, *services);
}

// Keeps the text as given for both location and path when it does not parse, so the page can still
// show what was asked for.
RouteEntry notFoundEntry(const QString& location) {
    RouteEntry entry;
    const auto parsed = Location::parse(location);
    entry.location = parsed ? parsed->text() : location;
    entry.path = parsed ? parsed->path : location;
    if (parsed) entry.query = parsed->query;
    entry.pageUrl = kNotFoundPageUrl;
    entry.notFound = true;
    return entry;
}

// The key stays unset here; applyPush, applyReplace or applyGo gives it when the entry reaches the
// stack.
RouteEntry entryOf(const RouteDef& route, const NavigationState& state) {
    RouteEntry entry;
    entry.name = route.pattern;
    entry.path = state.path;
    entry.location = state.location;
    entry.params = state.params;
    entry.query = state.query;
    entry.record = state.record;
    entry.page = route.page;
    entry.pageUrl = route.pageUrl();
    entry.placeholder = route.isPlaceholder();
    entry.fade = route.fade;
    entry.arguments = pageInputs(route, state.params, state.query, state.record);
    return entry;
}

// The parameters are taken by value so that the coroutine owns them: guards and services stay as
// they were at the start, even if the router gets new ones or is destroyed while this is
// suspended.
QCoro::Task<RouteEntry> resolveLocation(QList<Guard> guards, ServicesPtr services, QString location, QVariant record) {
    // Catches loops. With /a redirecting to /b and /b back to /a, the second pass holds both,
    // finds /a among them and ends on the not-found page for /b.
    QStringList visited;
    int redirects = 0;
    for (;;) {
        const auto parsed = Location::parse(location);
        if (!parsed) co_return notFoundEntry(location);
        const QString here = parsed->text();
        visited << here;
        const RouteMatch match = matchRoute(parsed->path);
        if (!match.route) co_return notFoundEntry(here);

        NavigationState state{here, parsed->path, match.route->pattern, match.params, parsed->query, record};
        std::optional<QString> next;
        try {
            auto guarding = runGuards(guards, state);
            next = co_await std::move(guarding);
            // A guard that answers with the current location counts as no redirect. A guard that
            // sends elsewhere skips the route's own redirect, so the record is not checked and a
            // Logout route does not sign out.
            if (!next || canonical(*next) == here) {
                auto redirecting = routeRedirect(match.route, state, services);
                next = co_await std::move(redirecting);
            }
        } catch (...) {
            // A guard or sign-out that throws ends on the not-found page, so the callers get an
            // entry rather than an exception.
            co_return notFoundEntry(here);
        }
        if (!next || canonical(*next) == here) co_return entryOf(*match.route, state);

        // A redirect never carries the record along.
        const QString target = canonical(*next);
        // Exactly kRedirectLimit redirects are followed; the next one ends on the not-found page
        // even if its target is new.
        if (++redirects > Router::kRedirectLimit || visited.contains(target)) co_return notFoundEntry(here);
        location = target;
        // The next route therefore sees no record: a Type rule fails and redirects again, while
        // TypeOrNone passes.
        record = QVariant();
    }
}
}  // namespace

// The map handed to QML by the signals, entries() and currentMap(). The inner calls are qualified
// because this method's name hides the free function that converts the text maps.
QVariantMap RouteEntry::toVariantMap() const {
    return {
        {QStringLiteral("key"), key},
        {QStringLiteral("name"), name},
        {QStringLiteral("path"), path},
        {QStringLiteral("location"), location},
        {QStringLiteral("params"), routers::toVariantMap(params)},
        {QStringLiteral("query"), routers::toVariantMap(query)},
        {QStringLiteral("record"), record},
        {QStringLiteral("page"), page},
        {QStringLiteral("pageUrl"), pageUrl},
        {QStringLiteral("placeholder"), placeholder},
        {QStringLiteral("notFound"), notFound},
        {QStringLiteral("fade"), fade},
        {QStringLiteral("routeless"), routeless},
        {QStringLiteral("arguments"), arguments},
    };
}

// Query values go in after the path's and win on a shared name: id 5 in the path with the query
// id=9&extra=x gives only id 9.
RouteSnapshot RouteSnapshot::of(const RouteEntry& entry) {
    QVariantMap arguments = toVariantMap(entry.params);
    for (auto it = entry.query.cbegin(); it != entry.query.cend(); ++it)
        if (it.key() != kExtra) arguments.insert(it.key(), it.value());
    return {entry.name, entry.path, arguments};
}

// Pop and Remove leave no trace. A go is recorded once, through the Push that ends it.
void NavigationHistory::record(const NavigationEvent& event) {
    if (event.kind == NavigationEvent::Push || event.kind == NavigationEvent::Replace)
        m_items.append({event.route, QDateTime::currentDateTime()});
}

QVariantList NavigationHistory::toMaps() const {
    QVariantList list;
    for (const Item& item : m_items)
        list << QVariantMap{{QStringLiteral("name"), item.route.name},
                            {QStringLiteral("arguments"), item.route.arguments},
                            {QStringLiteral("timestamp"), item.timestamp.toString(Qt::ISODateWithMs)}};
    return list;
}

namespace {
// The process's router answers the navigator key from the start, made when first asked.
[[maybe_unused]] const bool kLentToNavigatorKey = [] {
    // Only the function is handed over, since this runs during static initialization: a router
    // built before the application object exists would miss the aboutToQuit connection made in
    // instance().
    NavigatorKey::instance()->setDefaultNavigator([]() -> navigation::Navigator* { return Router::instance(); });
    return true;
}();
}  // namespace

Router::Router(QObject* parent)
    : QObject(parent), m_services(std::make_shared<RouterServices>()), m_fetcher(&AutoDataFetcher::instance()) {
    m_globalRedirect = globalRedirect(m_services, m_fetcher);
}

// Done here because the waiters are child objects, deleted only by the QObject destructor after
// the router's own members are gone.
Router::~Router() { finishAllWaiters(); }

void Router::finishAllWaiters() {
    // Now rather than queued: no event loop may run again to resume them (quit, teardown), and a
    // suspended pusher is never freed.
    const auto waiting = std::exchange(m_waiters, {});
    // Walks the map taken out of m_waiters, because finishing at once runs the pusher's code,
    // which may push again and change the member.
    for (const QPointer<detail::PopWaiter>& waiter : waiting)
        if (waiter) waiter->finish(QVariant(), true);
    // Closed pages whose pushers have not resumed yet.
    for (detail::PopWaiter* waiter : findChildren<detail::PopWaiter*>(Qt::FindDirectChildrenOnly))
        waiter->finish(QVariant(), true);
}

Router* Router::instance() {
    static Router* router = [] {
        auto* made = new Router(nullptr);
        // Quitting closes every page: their pushers end (and are freed) while QML can still
        // take their results.
        if (QCoreApplication* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, made, &Router::finishAllWaiters);
        // Pages bind the door's canPop and follow its pops, not the router's.
        QObject::connect(made, &Router::stackChanged, NavigatorKey::instance(), &NavigatorKey::stackChanged);
        QObject::connect(made, &Router::popped, NavigatorKey::instance(), &NavigatorKey::popped);
        return made;
    }();
    return router;
}

Router* Router::create(QQmlEngine* engine, QJSEngine*) {
    QCoro::Qml::registerTypes();
    instance()->m_engine = engine;
    // The router outlives any engine, so the engine must not delete it.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

// Null becomes an empty set, so m_services can be dereferenced unchecked. The default guards were
// built from the old services and must be rebuilt; guards set through setGlobalRedirect stay.
void Router::setServices(ServicesPtr services) {
    m_services = services ? std::move(services) : std::make_shared<RouterServices>();
    if (!m_customRedirect) m_globalRedirect = globalRedirect(m_services, m_fetcher);
}

void Router::setFetcher(const AutoDataFetcher* fetcher) {
    m_fetcher = fetcher ? fetcher : &AutoDataFetcher::instance();
    if (!m_customRedirect) m_globalRedirect = globalRedirect(m_services, m_fetcher);
}

// From here on setServices and setFetcher leave the guards alone, until reset() clears the flag.
void Router::setGlobalRedirect(QList<Guard> guards) {
    m_customRedirect = true;
    m_globalRedirect = std::move(guards);
}

// Leaves the stack untouched but can still have effects: resolving a Logout route signs the user
// out.
QCoro::Task<RouteEntry> Router::resolve(QString location, QVariant record) const {
    return resolveLocation(m_globalRedirect, m_services, std::move(location), std::move(record));
}

// Ends when the pushed page closes, with that page's result. It only reads m_goSerial, so pushes
// do not cancel one another and are applied in the order they resolve.
QCoro::Task<QVariant> Router::pushForResult(QString location, QVariant record) {
    QPointer<Router> self(this);
    const quint64 serial = m_goSerial;
    auto resolving = resolve(std::move(location), unwrap(record));
    RouteEntry entry = co_await std::move(resolving);
    // The router may be gone after the wait, so self is tested before any member is read. A
    // dropped push gives its caller an invalid QVariant.
    if (!self || serial != self->m_goSerial) co_return QVariant();
    QPointer<detail::PopWaiter> waiter = new detail::PopWaiter(this);
    applyPush(std::move(entry), waiter);
    co_return co_await waitFor(waiter);
}

// Opens a page by its file, with no route: nothing is resolved, so no guard or redirect runs. An
// unusable URL returns at once and leaves the stack as it is.
QCoro::Task<QVariant> Router::pushPageForResult(QUrl page, QVariantMap properties) {
    if (!page.isValid() || page.isEmpty()) co_return QVariant();
    RouteEntry entry;
    // It stands over the current location, so what reads the location (headers) stays put.
    if (!m_stack.isEmpty()) {
        const RouteEntry& below = m_stack.last();
        entry.path = below.path;
        entry.location = below.location;
        entry.params = below.params;
        entry.query = below.query;
    }
    // The file name up to its first dot: EditPage.ui.qml gives EditPage.
    entry.page = page.fileName().section(QLatin1Char('.'), 0, 0);
    entry.pageUrl = page.toString();
    entry.routeless = true;
    entry.arguments = std::move(properties);
    QPointer<detail::PopWaiter> waiter = new detail::PopWaiter(this);
    applyPush(std::move(entry), waiter);
    co_return co_await waitFor(waiter);
}

QCoro::Task<QVariant> Router::waitFor(QPointer<detail::PopWaiter> waiter) {
    // An observer may already have closed the page.
    if (!waiter) co_return QVariant();
    const QVariant result = co_await waiter->wait();
    co_return result;
}

QCoro::QmlTask Router::pushPage(const QUrl& page, const QVariantMap& properties) {
    return QCoro::QmlTask(pushPageForResult(page, properties));
}

namespace {
// Marks read like "navigation asked /orders"; the text is built only while startup is traced.
void markNavigation(const char* what, const QString& location) {
    if (embedding::startupTraced()) embedding::startupMark(QByteArray(what + (' ' + location.toUtf8())).constData());
}
}  // namespace

QCoro::Task<void> Router::goTo(QString location, QVariant record) {
    QPointer<Router> self(this);
    // Raised before resolving, so the newest go wins. If one go holds 5 and a later one 6, the
    // first finds 6 when it resolves and stops, as does a push or replace begun before either.
    const quint64 serial = ++m_goSerial;
    markNavigation("navigation asked", location);
    auto resolving = resolve(std::move(location), unwrap(record));
    RouteEntry entry = co_await std::move(resolving);
    if (!self || serial != self->m_goSerial) co_return;
    markNavigation("navigation resolved", entry.path);
    // Copied now because entry is moved away before the last mark needs it.
    const QString path = entry.path;
    applyGo(std::move(entry));
    markNavigation("page built", path);
}

// Reads the serial without raising it: a later go cancels this, but another replace does not.
QCoro::Task<void> Router::replaceTop(QString location, QVariant record) {
    QPointer<Router> self(this);
    const quint64 serial = m_goSerial;
    markNavigation("navigation asked", location);
    auto resolving = resolve(std::move(location), unwrap(record));
    RouteEntry entry = co_await std::move(resolving);
    if (!self || serial != self->m_goSerial) co_return;
    markNavigation("navigation resolved", entry.path);
    const QString path = entry.path;
    applyReplace(std::move(entry));
    markNavigation("page built", path);
}

QCoro::QmlTask Router::push(const QString& location, const QVariant& record) {
    return QCoro::QmlTask(pushForResult(location, unwrap(record)));
}

void Router::go(const QString& location, const QVariant& record) {
    goTo(location, unwrap(record));  // never throws: every failure ends on a page
}

void Router::replace(const QString& location, const QVariant& record) {
    replaceTop(location, unwrap(record));
}

void Router::pop() {
    popTop(QVariant());
}

void Router::popWithResult(const QVariant& result) {
    popTop(unwrap(result));
}

QVariantList Router::entries() const {
    QVariantList list;
    for (const RouteEntry& entry : m_stack) list << entry.toVariantMap();
    return list;
}

QVariantMap Router::currentMap() const {
    return m_stack.isEmpty() ? QVariantMap() : m_stack.last().toVariantMap();
}

void Router::addObserver(std::function<void(const NavigationEvent&)> observer) {
    m_observers << std::move(observer);
}

void Router::setEngine(QQmlEngine* engine) { m_engine = engine; }

// Starts compiling a page before it is opened. It matches the location as given, without guards or
// redirects, and gives null when there is no engine, no match or only a placeholder.
QQmlComponent* Router::prepare(const QString& location) {
    if (!m_engine) return nullptr;
    const auto parsed = Location::parse(location);
    if (!parsed) return nullptr;
    const RouteMatch match = matchRoute(parsed->path);
    if (!match.route || match.route->isPlaceholder()) return nullptr;
    const QString url = match.route->pageUrl();
    // The map holds QPointers, so a component deleted with its engine reads as null and is created
    // anew.
    if (QQmlComponent* prepared = m_prepared.value(url)) return prepared;
    auto* component = new QQmlComponent(m_engine, QUrl(url), QQmlComponent::Asynchronous, m_engine);
    m_prepared.insert(url, component);
    return component;
}

// Once the view has built the page, the engine's own cache keeps what was compiled.
void Router::dropPrepared(const QString& pageUrl) {
    if (QPointer<QQmlComponent> component = m_prepared.take(pageUrl)) component->deleteLater();
}

// Returns to the initial state, except that the engine and the key counter stay, so keys are not
// reused. The serial rises first, which makes navigations still resolving drop their entry.
void Router::reset() {
    for (const QPointer<QQmlComponent>& component : std::as_const(m_prepared))
        if (component) component->deleteLater();
    m_prepared.clear();
    ++m_goSerial;
    finishAllWaiters();
    m_stack.clear();
    m_history.clear();
    m_observers.clear();
    // This and the fetcher must be set before setServices, which rebuilds the default guards only
    // while the flag is false and builds them with the current fetcher.
    m_customRedirect = false;
    m_start.clear();
    m_fetcher = &AutoDataFetcher::instance();
    setServices(nullptr);
    emit stackChanged();
}

void Router::applyPush(RouteEntry entry, detail::PopWaiter* waiter) {
    entry.key = ++m_nextKey;
    // Registered before the signals, since a handler may pop the page at once and its waiter must
    // be found then.
    if (waiter) m_waiters.insert(entry.key, waiter);
    std::optional<RouteSnapshot> previous;
    // Read before the append, while last() is still the page below; a first page has no previous.
    if (!m_stack.isEmpty()) previous = RouteSnapshot::of(m_stack.last());
    m_stack.append(entry);
    emit pushed(entry.toVariantMap());
    emit stackChanged();
    dropPrepared(entry.pageUrl);
    notify({NavigationEvent::Push, RouteSnapshot::of(entry), previous});
}

void Router::applyReplace(RouteEntry entry) {
    if (m_stack.isEmpty()) {
        applyPush(std::move(entry));
        return;
    }
    entry.key = ++m_nextKey;
    const RouteEntry old = m_stack.last();
    m_stack.last() = entry;
    emit replaced(entry.toVariantMap());
    emit stackChanged();
    dropPrepared(entry.pageUrl);
    // The pusher of the replaced page gets an invalid QVariant.
    finishWaiter(old.key, QVariant());
    notify({NavigationEvent::Replace, RouteSnapshot::of(entry), RouteSnapshot::of(old)});
}

// The stack is swapped in one step, then the old pages are reported from the top down. Going to D
// from A, B, C gives Remove C, Remove B, Remove A, Push D.
void Router::applyGo(RouteEntry entry) {
    entry.key = ++m_nextKey;
    const QList<RouteEntry> old = m_stack;
    m_stack = {entry};
    emit cleared(entry.toVariantMap());
    emit stackChanged();
    dropPrepared(entry.pageUrl);
    for (auto it = old.crbegin(); it != old.crend(); ++it) {
        finishWaiter(it->key, QVariant());
        notify({NavigationEvent::Remove, RouteSnapshot::of(*it), std::nullopt});
    }
    notify({NavigationEvent::Push, RouteSnapshot::of(entry), std::nullopt});
}

void Router::popTop(const QVariant& result) {
    // The bottom page stays open: a pop there does nothing, and its result is dropped.
    if (m_stack.size() <= 1) return;
    const RouteEntry closed = m_stack.takeLast();
    emit popped();
    emit stackChanged();
    notify({NavigationEvent::Pop, RouteSnapshot::of(closed), RouteSnapshot::of(m_stack.last())});
    finishWaiter(closed.key, result);
}

// Taking the waiter out of the map means a page is finished once. Pages opened by go or replace
// have none, and the lookup then gives null.
void Router::finishWaiter(int key, const QVariant& result) {
    const QPointer<detail::PopWaiter> waiter = m_waiters.take(key);
    if (waiter) waiter->finish(result);
}

namespace detail {
// Resumes a pusher still suspended when the waiter is deleted, since its coroutine would otherwise
// never end.
PopWaiter::~PopWaiter() { resume(); }

// With the waiter gone or its page already closed, the pusher continues without suspending; in the
// first case its result is an invalid QVariant.
bool PopWaiter::Awaiter::await_ready() noexcept {
    if (!m_waiter) return true;
    // The page closed before its pusher came to wait (an observer popped it): take its result.
    if (m_waiter->m_result) m_result = *m_waiter->m_result;
    return m_waiter->m_result.has_value();
}

void PopWaiter::Awaiter::await_suspend(std::coroutine_handle<> awaiting) noexcept {
    m_waiter->m_awaiting = awaiting;
    // The awaiter lives in the suspended coroutine, so this pointer is good only until that
    // coroutine resumes. There is room for one pusher per waiter.
    m_waiter->m_awaiter = this;
}

// The first result stands. A later call with now set only hurries the pusher on, so a page popped
// just before quitting still delivers its own result.
void PopWaiter::finish(const QVariant& result, bool now) {
    if (!m_result) {
        m_result = result;
        // Queued, so that a pop made from inside an event (a tap) ends before its pusher goes on.
        if (!now) QMetaObject::invokeMethod(this, &PopWaiter::resume, Qt::QueuedConnection);
        // Posted after the queued resume, so the pusher is resumed before the waiter is deleted.
        deleteLater();
    }
    if (now) resume();
}

void PopWaiter::resume() {
    if (!m_awaiting) return;
    // Emptied before resuming, so the queued call, a forced finish and the destructor together
    // resume the coroutine only once.
    const std::coroutine_handle<> awaiting = std::exchange(m_awaiting, {});
    m_awaiter->m_result = m_result.value_or(QVariant());
    m_awaiter = nullptr;
    // Must stay last: the resumed code may destroy this waiter, and the awaiter too.
    awaiting.resume();
}
}  // namespace detail

void Router::notify(const NavigationEvent& event) {
    m_history.record(event);
    // A copy, because an observer may add another or call reset(), which clears the list during
    // the loop.
    const auto observers = m_observers;
    for (const auto& observer : observers) observer(event);
}

// The environment wins, but only with a leading slash: "orders" is ignored and m_start is used, or
// "/" when that is empty.
QString Router::startLocation() const {
    const QString configured = qEnvironmentVariable("VELMAR_START_ROUTE");
    if (configured.startsWith(QLatin1Char('/'))) return configured;
    return m_start.isEmpty() ? QStringLiteral("/") : m_start;
}

}  // namespace velmar::routers

#include "moc_router.cpp"
