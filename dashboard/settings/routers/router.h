#pragma once

#include "dashboard/settings/routers/auto_data_fetcher.h"
#include "dashboard/settings/routers/navigation_state.h"
#include "dashboard/settings/routers/route_table.h"

#include "core/shared/navigation/navigator.h"

#include <QCoro/QCoroQmlTask>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <coroutine>
#include <optional>

class QQmlEngine;
class QQmlComponent;
class QJSEngine;

namespace velmar::routers {

// One page of the router's stack.
//
// RouterView creates the entry's page with `arguments`: its route's inputs, each a required
// property the page declares (the record, the query, a path parameter or query key by name; see
// RouteDef::inputs), and the fixed arguments of its route row. A page pushed by its file gets
// what it was pushed with. A page closes itself with Router.pop() or Router.popWithResult(value);
// the pusher receives that value.
struct RouteEntry {
    int key = 0;       // unique for the run
    QString name;      // the route's pattern; "" for the not-found page
    QString path;      // the matched location
    QString location;  // path and query
    PathParams params;
    QueryParams query;
    QVariant record;
    QString page;  // the page's type name
    QString pageUrl;
    bool placeholder = false;
    bool notFound = false;
    bool fade = false;
    bool routeless = false;  // a page pushed by its file (Router::pushPage), not by a location
    QVariantMap arguments;

    QVariantMap toVariantMap() const;
};

// A route as observers (history, theme) see it: never the record, nor the "extra" query value
// that carries one.
struct RouteSnapshot {
    QString name;
    QString path;
    QVariantMap arguments;  // path parameters and query
    static RouteSnapshot of(const RouteEntry& entry);
};

struct NavigationEvent {
    enum Kind { Push, Replace, Pop, Remove };
    Kind kind;
    RouteSnapshot route;
    std::optional<RouteSnapshot> previous;
};

// The visited routes (one entry per push and per replacement), for bug reports.
class NavigationHistory {
public:
    struct Item {
        RouteSnapshot route;
        QDateTime timestamp;
    };
    void record(const NavigationEvent& event);
    const QList<Item>& items() const { return m_items; }
    // {"name", "arguments", "timestamp" (ISO-8601)} per visit, oldest first.
    QVariantList toMaps() const;
    void clear() { m_items.clear(); }

private:
    QList<Item> m_items;
};

namespace detail {
// What a pusher waits on: the result of its page, handed over once. The pusher resumes from the
// event loop (after the pop that closed the page has finished); a waiter destroyed before that
// resumes it there and then, so a pusher is never left suspended with its frames unfreed.
class PopWaiter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~PopWaiter() override;

    class Awaiter {
    public:
        explicit Awaiter(PopWaiter* waiter) : m_waiter(waiter) {}
        bool await_ready() noexcept;
        void await_suspend(std::coroutine_handle<> awaiting) noexcept;
        QVariant await_resume() const { return m_result; }

    private:
        friend class PopWaiter;
        QPointer<PopWaiter> m_waiter;
        QVariant m_result;
    };
    // Ends with the result, or an empty QVariant when the waiter goes without one.
    Awaiter wait() { return Awaiter(this); }

    // The page closed: its pusher resumes from the event loop, or before this returns when
    // `now` (no event loop may run again: quit, teardown).
    void finish(const QVariant& result, bool now = false);

private:
    void resume();

    std::optional<QVariant> m_result;
    std::coroutine_handle<> m_awaiting;
    Awaiter* m_awaiter = nullptr;
};
}  // namespace detail

// The application's router: one ordered route table (first match wins), the global redirect
// (guards, record fetcher), each route's own record check, the not-found page, and the stack
// of pages that RouterView shows. Pages navigate through the navigator key, to which the
// process's router lends itself; the shell and the route table's own code reach it here.
class Router : public QObject, public navigation::Navigator {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY stackChanged)
    Q_PROPERTY(bool canPop READ canPop NOTIFY stackChanged)
    // The top entry (RouteEntry::toVariantMap), empty before the first navigation.
    Q_PROPERTY(QVariant current READ currentMap NOTIFY stackChanged)

public:
    // Redirects one navigation may take before it ends on the not-found page.
    static constexpr int kRedirectLimit = 5;

    // No default constructor, so QML takes the process's router from create().
    explicit Router(QObject* parent);
    ~Router() override;

    static Router* instance();
    static Router* create(QQmlEngine*, QJSEngine*);

    // The stores and service the guards and route redirects read; rebuilds the global redirect.
    void setServices(ServicesPtr services);
    ServicesPtr services() const { return m_services; }
    void setFetcher(const AutoDataFetcher* fetcher);
    // Replaces the global redirect (the default is globalRedirect(services, fetcher)).
    void setGlobalRedirect(QList<Guard> guards);

    // What a location opens, after every redirect; the not-found page for no route or a
    // redirect chain that loops or exceeds kRedirectLimit.
    QCoro::Task<RouteEntry> resolve(QString location, QVariant record = {}) const;

    // Pushes and waits until that page is closed: its result, or an empty QVariant when it is
    // closed without one, removed, or the navigation was superseded by a later go.
    QCoro::Task<QVariant> pushForResult(QString location, QVariant record = {}) override;
    // Pushes a page that has no route (a picker, a sub-form) over the current location and
    // waits for its result like pushForResult. The page gets `properties` as its initial
    // properties and none of the route's (params, record, query).
    QCoro::Task<QVariant> pushPageForResult(QUrl page, QVariantMap properties = {}) override;
    QCoro::Task<void> goTo(QString location, QVariant record = {}) override;
    QCoro::Task<void> replaceTop(QString location, QVariant record = {}) override;

    // From QML: Router.push("/x", record).then(result => ...).
    Q_INVOKABLE QCoro::QmlTask push(const QString& location, const QVariant& record = QVariant());
    // From QML: Router.pushPage(Qt.resolvedUrl("Picker.qml"), {...}).then(result => ...).
    Q_INVOKABLE QCoro::QmlTask pushPage(const QUrl& page, const QVariantMap& properties = QVariantMap());
    // Replaces the whole stack.
    Q_INVOKABLE void go(const QString& location, const QVariant& record = QVariant());
    Q_INVOKABLE void replace(const QString& location, const QVariant& record = QVariant());
    Q_INVOKABLE void pop();
    Q_INVOKABLE void popWithResult(const QVariant& result) override;
    Q_INVOKABLE QVariantList entries() const;
    // Where the view starts: "/" unless the start chose another (a stored session that opens
    // its first page straight); VELMAR_START_ROUTE opens another location, to look at one page.
    Q_INVOKABLE QString startLocation() const;
    // Empty: back to "/".
    void setStartLocation(const QString& location) { m_start = location; }
    Q_INVOKABLE QVariantList navigationHistory() const { return m_history.toMaps(); }

    const QList<RouteEntry>& stack() const { return m_stack; }
    int depth() const { return int(m_stack.size()); }
    bool canPop() const override { return m_stack.size() > 1; }
    bool hasRoute(const QString& path) const override { return matchRoute(path).route != nullptr; }
    QVariantMap currentMap() const;
    const NavigationHistory& history() const { return m_history; }

    void addObserver(std::function<void(const NavigationEvent&)> observer);

    // Compiles the page a location opens on the engine's loading thread, so opening it later
    // does not wait for that. Runs no guards; a location without a page of its own is ignored,
    // and so is every location while the router knows no engine. Returns the compiling (or
    // compiled) page, or null when nothing was prepared.
    QQmlComponent* prepare(const QString& location);
    // The engine pages are compiled in. QML hands it over when it first reads the router; the
    // start gives it earlier, so that pages can be prepared before the root view exists.
    void setEngine(QQmlEngine* engine);

    // Back to a fresh router: empty stack and history, no services or observers (tests).
    void reset();
    // Every pusher still waiting resumes before this returns: those of open pages with an empty
    // result, those of closed pages with the result their page gave.
    void finishAllWaiters();

signals:
    void stackChanged();
    void pushed(const QVariantMap& entry);
    void replaced(const QVariantMap& entry);
    void popped();
    // After go: the stack holds only this entry.
    void cleared(const QVariantMap& entry);

private:
    void applyPush(RouteEntry entry, detail::PopWaiter* waiter = nullptr);
    QCoro::Task<QVariant> waitFor(QPointer<detail::PopWaiter> waiter);
    void applyReplace(RouteEntry entry);
    void applyGo(RouteEntry entry);
    void popTop(const QVariant& result);
    void finishWaiter(int key, const QVariant& result);
    void notify(const NavigationEvent& event);
    void dropPrepared(const QString& pageUrl);

    ServicesPtr m_services;
    const AutoDataFetcher* m_fetcher;
    QList<Guard> m_globalRedirect;
    bool m_customRedirect = false;
    QList<RouteEntry> m_stack;
    QHash<int, QPointer<detail::PopWaiter>> m_waiters;
    QList<std::function<void(const NavigationEvent&)>> m_observers;
    NavigationHistory m_history;
    int m_nextKey = 0;
    quint64 m_goSerial = 0;
    QPointer<QQmlEngine> m_engine;
    // Prepared pages by address, until the page is shown; owned by the engine.
    QHash<QString, QPointer<QQmlComponent>> m_prepared;
    QString m_start;
};

}  // namespace velmar::routers
