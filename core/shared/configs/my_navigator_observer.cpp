/*
 * Turns each navigation into a check of the theme's colour. A push or replacement is first
 * appended to the history and then checked by its new route; a pop or removal leaves the history
 * as it is and checks the route underneath. The check compares the primary colour in force with
 * the one a seed would give, then sets or clears the church colour in the settings store.
 */
#include "core/shared/configs/my_navigator_observer.h"

#include "core/shared/configs/globals.h"

namespace velmar {

namespace {
constexpr Argb kAmber = 0xFFFFC107;

// Plain prefix match on the declared name: "/app/x" is inside, "/app" alone is not.
bool inChurchColourArea(const QString& name) {
    static const char* const prefixes[] = {"/igreja/:churchId", "/bible", "/biblia", "/app/", "/suporte", "/u/:userId"};
    for (const char* p : prefixes) {
        if (name.startsWith(QLatin1String(p))) return true;
    }
    return false;
}

// The service's colour texts: "#RRGGBB", "RRGGBB" or "#AARRGGBB".
std::optional<Argb> colourFromText(const QString& text) {
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('#'))) t.remove(0, 1);
    if (t.size() != 6 && t.size() != 8) return std::nullopt;
    bool ok = false;
    const Argb value = t.toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    // Six digits carry no alpha, so full opacity is added: "#FFC107" gives 0xFFFFC107. Eight
    // digits keep their own.
    return t.size() == 6 ? (0xFF000000u | value) : value;
}
}  // namespace

MyNavigatorObserver* MyNavigatorObserver::instance() {
    static MyNavigatorObserver observer;
    return &observer;
}

void MyNavigatorObserver::didPush(const RouteRef& route, const std::optional<RouteRef>&) {
    m_history.append({route, QDateTime::currentDateTime()});
    checkRouteConditions(route);
}

void MyNavigatorObserver::didReplace(const RouteRef& newRoute, const std::optional<RouteRef>&) {
    m_history.append({newRoute, QDateTime::currentDateTime()});
    checkRouteConditions(newRoute);
}

void MyNavigatorObserver::didPop(const RouteRef& route, const std::optional<RouteRef>& previous) {
    // The page below is the one now showing; the popped route stands in only when there is none.
    checkRouteConditions(previous ? *previous : route);
}

void MyNavigatorObserver::didRemove(const RouteRef& route, const std::optional<RouteRef>& previous) {
    checkRouteConditions(previous ? *previous : route);
}

void MyNavigatorObserver::checkRouteConditions(const RouteRef& route) {
    SettingsSMStore* settings = settingsSM();
    if (route.name.isEmpty() || !settings->dynamicColor()) return;
    NavigatorKey* key = navigatorKey();
    // An empty theme function would throw when called, so all three must be set before the reads
    // below.
    if (!key->hasContext() || !key->hasTheme()) return;
    const bool dark = key->theme().dark();
    const Argb currentPrimary = key->theme().primary();

    if (inChurchColourArea(route.name)) {
        // Already painted in the church's colour: nothing to do. Without a church colour yet the
        // theme shows the user's seed, which must not stop the church's colour from applying.
        if (const auto church = settings->churchColor(); church && key->theme().primaryForSeed(*church, dark) == currentPrimary)
            return;
        const auto& church = churchSM()->current();
        if (!church || !church->color) return;
        const QString text = church->color->trimmed();
        if (text.size() < 3 || text == QLatin1String("null")) return;
        if (const auto colour = colourFromText(text)) settings->setChurchColor(colour);
        return;
    }
    // Outside the area the church colour goes only if the theme differs from the user's seed,
    // amber when none is chosen.
    const Argb seed = settings->color().value_or(kAmber);
    if (key->theme().primaryForSeed(seed, dark) != currentPrimary) settings->setChurchColor(std::nullopt);
}

}  // namespace velmar
