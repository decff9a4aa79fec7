#include "embedding/app_entry_api.h"
#include "embedding/startup_trace.h"
#include "embedding/view_controller.h"
#include "app/module_libraries.h"

#include "core/commons/icons/icon_adapter.h"
#include "core/shared/presenter/network_image_provider.h"
#include "dashboard/main/main_start.h"
#include "dashboard/settings/routers/router.h"

#include <QFileInfo>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>

#include <stdexcept>

namespace {
constexpr const char* kRootUrl = "qrc:/Velmar/Dashboard/Main/MyApp.qml";

// Creates MyApp inside the embedding's container from its compiled component; throws when it
// cannot. The component is done with afterwards.
void createRoot(QPointer<QQmlEngine> engine, QPointer<QQuickItem> container, QPointer<QQmlComponent> component) {
    if (!engine || !container || !component) throw std::runtime_error("no view to show the application in");
    component->deleteLater();
    if (component->isError()) {
        qCritical("velmar: %s", qPrintable(component->errorString()));
        throw std::runtime_error("root view failed to load");
    }
    // In the container before its bindings run: the root view, and the start page it makes as
    // it completes, are laid out once at the window's size. Made without a parent, they were
    // laid out at no size first (the narrow layout, its bars and all) and then again.
    QObject* created = component->beginCreate(engine->rootContext());
    auto* root = qobject_cast<QQuickItem*>(created);
    if (!root) {
        if (created) component->completeCreate();
        qCritical("velmar: %s", qPrintable(component->errorString()));
        delete created;
        throw std::runtime_error("root view failed to load");
    }
    root->setParentItem(container);
    root->setParent(container);
    component->completeCreate();
    root->forceActiveFocus();
    velmar::embedding::startupMark("root view created");
}

// The page the root view shows as it is created; compiled (prepared) from the first call on.
QQmlComponent* startPage() {
    auto* router = velmar::routers::Router::instance();
    return router->prepare(router->startLocation());
}

// The start's root step: MyApp once its component has compiled and then the start page, which
// MyApp creates on the spot: created while that still compiles, it would wait for the loading
// thread, and for whatever that thread does next. Only then, on a signed-in start, does the page
// the start page leads to compile: asked for earlier, it held up MyApp's creation behind it
// (about 15 ms), while now it compiles as the start page draws its first frame. A failure
// then is logged the way the start logs its own.
void runRoot(QPointer<QQmlEngine> engine, QPointer<QQuickItem> container, QPointer<QQmlComponent> component) {
    QPointer<QQmlComponent> pending = component;
    if (component && component->isReady()) pending = startPage();
    if (!pending || !pending->isLoading()) {
        createRoot(engine, container, component);
        velmar::shell::prepareSignedInDestination();
        return;
    }
    // Tied to the component: a view closed before it compiles takes the wait along. Its engine
    // then finishes the compile while it is destroyed: nothing more may be asked of it.
    QObject::connect(pending, &QQmlComponent::statusChanged, pending,
                     [engine, container, component](QQmlComponent::Status status) {
                         if (status == QQmlComponent::Loading || !container) return;
                         try {
                             runRoot(engine, container, component);
                         } catch (const std::exception&) {
                             qWarning("%s", velmar::shell::Main::kSystemLine);
                         }
                     });
}

QCoro::Task<void> startApplication(QPointer<QQmlEngine> engine, QPointer<QQuickItem> container) {
    // The root view compiles on the engine's loading thread while the preload reads the stored
    // session (the keyring's answer is the slowest step of a signed-in start); it is created
    // once both are done.
    QPointer<QQmlComponent> component =
        new QQmlComponent(engine, QUrl(QLatin1String(kRootUrl)), QQmlComponent::Asynchronous, engine);
    // Once the root view has compiled, the start page compiles, unless the preload has asked for
    // it already (a stored session's first page, see Main::preload); the page it leads to
    // follows once the root view is created, see runRoot. A view closed first takes the
    // plug-ins with it: the engine then finishes a pending compile while it is destroyed.
    auto prepareNext = [container](QQmlComponent::Status status) {
        velmar::embedding::startupMark("root view compiled");
        if (status != QQmlComponent::Ready || !container) return;
        QPointer<QQmlComponent> first = startPage();
        auto then = [] { velmar::embedding::startupMark("start page compiled"); };
        if (!first || !first->isLoading()) return then();
        QObject::connect(first, &QQmlComponent::statusChanged, container, [then](QQmlComponent::Status s) {
            if (s != QQmlComponent::Loading) then();
        });
    };
    if (component->isLoading()) QObject::connect(component, &QQmlComponent::statusChanged, component, prepareNext);
    else prepareNext(component->status());
    auto start = velmar::shell::Main::start(
        [engine, container, component] { runRoot(engine, container, component); },
        [] { return velmar::shell::Main::preload(); });
    co_await std::move(start);
}
}  // namespace

extern "C" Q_DECL_EXPORT int velmar_app_main(VelmarAppContext* context) {
    if (!context || context->abiVersion != VELMAR_APP_ABI_VERSION || !context->engine || !context->container)
        return 1;
    velmar::embedding::startupMark("app entry");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // Lives as long as the process: the engine consults it until it is destroyed. The modules'
    // libraries lie beside App.
    static velmar::app::ModuleLibraries modules(
        velmar::app::ModuleLibraries::programModules(),
        QFileInfo(velmar::embedding::ViewController::appLibraryPath()).absolutePath());
    context->engine->addUrlInterceptor(&modules);
    velmar::registerIconFonts();
    velmar::presenter::registerPresenterImageProvider(context->engine);
    velmar::shell::installRouterServices();
    velmar::routers::Router::instance()->setEngine(context->engine);

    QPointer<QQmlEngine> engine(context->engine);
    QPointer<QQuickItem> container(context->container);
    // Start-up runs on the event loop; the root view appears once the preload has finished.
    startApplication(engine, container);
    return 0;
}
