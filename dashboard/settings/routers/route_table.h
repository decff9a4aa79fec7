#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <vector>

namespace velmar::routers {

// A row whose page is not built yet opens the shared placeholder page.
inline const QString kPlaceholder = QStringLiteral("placeholder");

inline const QString kPlaceholderPageUrl = QStringLiteral("qrc:/Velmar/Dashboard/Routers/PlaceholderPage.qml");
// What a location that no route matches (or a redirect chain that loops) shows.
inline const QString kNotFoundPageUrl = QStringLiteral("qrc:/Velmar/Commons/Errors/Page/NotFoundPage.qml");
inline const QString kCustomRedirectPageUrl =
    QStringLiteral("qrc:/Velmar/Dashboard/Routers/CustomRedirectPage.qml");

// What a route's own redirect requires of the navigation record.
enum class RecordRule {
    None,
    Type,        // exactly the named record type
    TypeOrNone,  // the named type, or no record at all
    Text,
    Number,      // a whole number
    AnyMap,      // a map from texts to values
    KeysMap,     // a map holding every key of `keys` (values may be null)
    Logout,      // signs out, then shows the page
};

// How ":churchId" and ":userId" of a target are filled.
enum class TargetIds {
    Stores,           // the current church's id, the signed-in user's id
    PathUserId,       // the navigation's own userId
    KeepPlaceholder,  // ":userId" stays for the user guard to fill
};

struct RecordCheck {
    RecordRule rule = RecordRule::None;
    QString type;
    QString target;
    TargetIds ids = TargetIds::Stores;
    QStringList keys;
};

struct RouteDef {
    QString pattern;
    QString page;  // the page's type name
    QString url;   // the page's QML file, or kPlaceholder
    RecordCheck check;
    // What the page declares as its required properties, each filled from the navigation: "record"
    // (the record passed with it, or undefined), "query" (the whole decoded query), or a name the
    // pattern holds (":churchId") or else a query key (its text, "" when the location has none).
    QStringList inputs = {};
    QVariantMap arguments = {};  // fixed page properties the route passes
    bool fade = false;           // fade in and out (300 ms) instead of the default transition

    bool isPlaceholder() const { return url == kPlaceholder; }
    QString pageUrl() const { return isPlaceholder() ? kPlaceholderPageUrl : url; }
};

// Every route, in the router's order: the first pattern that matches wins.
const std::vector<RouteDef>& routeTable();
// Rows matched before the table: a test's own pages, so it does not depend on which of the
// program's routes still open the placeholder.
void setExtraRoutes(std::vector<RouteDef> routes);

// The page's initial properties for one navigation: the route's inputs and its fixed arguments.
QVariantMap pageInputs(const RouteDef& route, const QMap<QString, QString>& params,
                       const QMap<QString, QString>& query, const QVariant& record);

struct RouteMatch {
    const RouteDef* route = nullptr;
    QMap<QString, QString> params;
};
// The first route whose pattern matches the path; no route for none.
RouteMatch matchRoute(const QString& path);

}  // namespace velmar::routers
