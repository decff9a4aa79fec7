/*
 * Holds one process-wide object that joins the settings store, the theme, the router and the QML
 * kit. Its constructor follows the settings signals and sets the theme once; the routing side is
 * wired later, on the first attach(true). From then on requests from the navigator key and the kit
 * run into the router, while stack changes and navigation events run back out to the kit and the
 * observer. The connections outlast attach(false), which changes just the key's context flag.
 */
#include "dashboard/main/shell_bindings.h"

#include "core/commons/theme/theme.h"
#include "core/shared/configs/globals.h"
#include "core/shared/configs/my_navigator_observer.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/settings/routers/router.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>

namespace velmar::shell {

namespace {
using routers::Router;

RouteRef refOf(const routers::RouteSnapshot& snapshot) { return {snapshot.name, snapshot.arguments}; }
// A missing previous route stays nullopt instead of turning into a route with an empty name.
std::optional<RouteRef> refOf(const std::optional<routers::RouteSnapshot>& snapshot) {
    if (!snapshot) return std::nullopt;
    return refOf(*snapshot);
}
}  // namespace

Shell::Shell(QObject* parent) : QObject(parent) {
    SettingsSMStore* settings = settingsSM();
    connect(settings, &SettingsSMStore::seedChanged, this, &Shell::applyTheme);
    // The theme is updated before the signal goes out, so QML that reads dark again finds the
    // Theme singleton already in step. The signal follows each mode change, even one from system
    // to dark on a platform that is already dark.
    connect(settings, &SettingsSMStore::themeModeChanged, this, [this] {
        applyTheme();
        emit darkChanged();
    });
    connect(settings, &SettingsSMStore::fontSizeOptionChanged, this, &Shell::applyTheme);
    // Carries later changes only; attach copies the value that holds at wiring time.
    connect(settings, &SettingsSMStore::hideAmountChanged, this,
            [] { presenter::KitState::instance()->setHideAmounts(settingsSM()->hideAmount()); });
    // The signals above report changes, so the values already in the store have to be applied once
    // by hand.
    applyTheme();
}

Shell* Shell::instance() {
    static Shell* shell = new Shell();
    return shell;
}

Shell* Shell::create(QQmlEngine*, QJSEngine*) {
    // Without C++ ownership the engine could delete the static object that instance() and the
    // connections still use.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    return instance();
}

// Judges by contrast: a window lightness of 30 under text of 240 is dark, the reverse is light,
// and equal values count as light.
bool Shell::systemDark() const {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool Shell::dark() const {
    switch (settingsSM()->themeMode()) {
    case SettingsSMStore::ThemeMode::dark: return true;
    case SettingsSMStore::ThemeMode::light: return false;
    case SettingsSMStore::ThemeMode::system: break;
    }
    return systemDark();
}

void Shell::applyTheme() {
    Theme* theme = Theme::instance();
    theme->setSeed(QColor::fromRgba(settingsSM()->seedColor()));
    theme->setDark(dark());
    theme->setFontScale(settingsSM()->fontScale());
}

void Shell::attach(bool shown) {
    NavigatorKey* key = navigatorKey();
    key->setHasContext(shown);
    // The flag keeps the wiring to one run. A second set of connections would make one navigate
    // request push its page twice. The context flag above is set on every call, before this exit.
    if (!shown || m_connected) return;
    m_connected = true;
    Router* router = Router::instance();
    connect(key, &NavigatorKey::navigate, router, [router](const QString& path, NavigatorKey::Mode mode) {
        switch (mode) {
        case NavigatorKey::Mode::Push: router->push(path); break;
        case NavigatorKey::Mode::Replace: router->replace(path); break;
        case NavigatorKey::Mode::ClearStack: router->go(path); break;
        }
    });
    // The awaitable twin of the connection above: Replace and ClearStack finish when the router's
    // task does, while Push completes without waiting. The path comes by value, so the coroutine
    // owns it while suspended.
    key->setAwaitableGo([router](QString path, NavigatorKey::Mode mode) -> QCoro::Task<void> {
        switch (mode) {
        case NavigatorKey::Mode::Push: router->push(path); break;
        case NavigatorKey::Mode::Replace: {
            auto replacing = router->replaceTop(std::move(path));
            co_await std::move(replacing);
            break;
        }
        case NavigatorKey::Mode::ClearStack: {
            auto going = router->goTo(std::move(path));
            co_await std::move(going);
            break;
        }
        }
    });
    connect(key, &NavigatorKey::toast, presenter::UiFeedback::instance(),
            [](const QString& text, int ms) { presenter::UiFeedback::instance()->showToast(text, ms); });
    // The theme is read at each call, so the key gets the colours of that moment and not those at
    // wiring time.
    key->setThemeAccess({
        [] { return Argb(Theme::instance()->primary().rgba()); },
        [] { return Theme::instance()->dark(); },
        [](Argb seed, bool dark) { return Argb(Theme::schemeFor(QColor::fromRgba(seed), dark).primary.rgba()); },
    });

    presenter::KitState* kit = presenter::KitState::instance();
    // Both values are copied once here because their signals fire on later changes only.
    kit->setHideAmounts(settingsSM()->hideAmount());
    kit->setCanGoBack(router->canPop());
    connect(router, &Router::stackChanged, kit, [kit, router] { kit->setCanGoBack(router->canPop()); });
    connect(kit, &presenter::KitState::backRequested, router, [router] { router->pop(); });
    connect(kit, &presenter::KitState::navigateRequested, router, [router](const QString& path) { router->go(path); });

    router->addObserver([](const routers::NavigationEvent& event) {
        MyNavigatorObserver* observer = MyNavigatorObserver::instance();
        const RouteRef route = refOf(event.route);
        const std::optional<RouteRef> previous = refOf(event.previous);
        switch (event.kind) {
        case routers::NavigationEvent::Push: observer->didPush(route, previous); break;
        case routers::NavigationEvent::Replace: observer->didReplace(route, previous); break;
        case routers::NavigationEvent::Pop: observer->didPop(route, previous); break;
        case routers::NavigationEvent::Remove: observer->didRemove(route, previous); break;
        }
    });
}

}  // namespace velmar::shell

#include "moc_shell_bindings.cpp"
