#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace velmar {

// A route as the router reports it: its declared name (path with placeholders) and arguments.
struct RouteRef {
    QString name;
    QVariant arguments;
};

struct RouteInfo {
    RouteRef route;
    QDateTime timestamp;  // local time of the navigation
};

// Keeps the visited routes (sent with feedback reports) and keeps the theme's seed in step
// with the area: a church's colour inside its area, the user's own colour elsewhere.
class MyNavigatorObserver {
public:
    static MyNavigatorObserver* instance();

    void didPush(const RouteRef& route, const std::optional<RouteRef>& previous);
    void didReplace(const RouteRef& newRoute, const std::optional<RouteRef>& oldRoute);
    void didPop(const RouteRef& route, const std::optional<RouteRef>& previous);
    void didRemove(const RouteRef& route, const std::optional<RouteRef>& previous);

    void checkRouteConditions(const RouteRef& route);

    // Never trimmed: it lives as long as the process.
    const QList<RouteInfo>& navigationHistory() const { return m_history; }
    void reset() { m_history.clear(); }

private:
    QList<RouteInfo> m_history;
};

}  // namespace velmar
