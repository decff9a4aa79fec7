// Opens every route of the table in the program's root view, signed in against the sample
// gateway, twice (every route cold, then every route again warm), and times each from the
// navigation to the first frame that draws the new page with its data: on top, not wholly
// transparent, no controller of it busy, and showing something (a page empty by design: the
// first three). Prints the median, the 95th percentile and the slowest ten, with each page's cold
// time beside its warm time and the process's resident memory once it has settled.
//   velmar-bench-pages            (offscreen when there is no display)
// A page not shown within five seconds is listed apart and left out of the figures; the
// benchmark then ends with status 1.
#include "tests/support/route_samples.h"

#include "tests/support/sample_pictures.h"
#include "tests/support/sample_service.h"
#include "tests/support/test_support.h"

#include "core/commons/icons/icon_adapter.h"
#include "core/shared/presenter/state/page_controller.h"
#include "dashboard/main/main_start.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

using namespace velmar;

namespace {

constexpr int kShownTimeoutMs = 5000;

struct Opening {
    double ms = -1;  // -1: not shown in time
    double rssMb = 0;
};

struct Route {
    QString pattern;
    QString location;
    QVariant record;
    Opening cold, warm;
};

double residentMb() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

// Drawn in the frame: visible with all its parents and not wholly transparent.
bool drawn(const QQuickItem* item) {
    qreal opacity = 1;
    for (; item; item = item->parentItem()) {
        if (!item->isVisible()) return false;
        opacity *= item->opacity();
    }
    return opacity > 0;
}

bool shownWithData(const test::PageDriver& driver, const QQuickItem* before, bool blank) {
    QQuickItem* page = driver.top();
    if (!page || page == before || !drawn(page)) return false;
    const auto controllers = page->findChildren<presenter::PageController*>();
    if (std::any_of(controllers.begin(), controllers.end(), [](auto* c) { return c->busy(); })) return false;
    return blank || test::route_pages::showsSomething(page);
}

// From the navigation to the frame after which the new page was shown, as the start-up
// benchmark's mark: checked as each frame is prepared, timed when that frame is swapped.
Opening open(QQuickWindow* window, const test::TestGateway& gateway, const Route& route) {
    const test::PageDriver driver(window);
    const QQuickItem* before = driver.top();
    const bool blank = test::route_pages::blankByDesign().contains(route.pattern);
    QEventLoop loop;
    QElapsedTimer clock;
    bool ready = false;
    qint64 shownNs = -1;
    const auto check = QObject::connect(window, &QQuickWindow::afterAnimating, &loop, [&] {
        if (!ready) ready = shownWithData(driver, before, blank);
    });
    const auto swapped = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (ready && shownNs < 0) {
            shownNs = clock.nsecsElapsed();
            loop.quit();
        }
    });
    // A page whose data arrives without a visual change still gets a frame to be seen in.
    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, window, &QQuickWindow::update);
    frames.start(16);
    QTimer::singleShot(kShownTimeoutMs, &loop, &QEventLoop::quit);

    clock.start();
    routers::Router::instance()->go(route.location, route.record);
    if (shownNs < 0) loop.exec();
    frames.stop();
    QObject::disconnect(check);
    QObject::disconnect(swapped);

    test::route_pages::waitUntilSettled(window, gateway);
    return {shownNs < 0 ? -1.0 : double(shownNs) / 1e6, residentMb()};
}

// Nearest rank; q in (0, 1].
double percentile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t rank = size_t(std::ceil(q * double(values.size())));
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

std::vector<double> timesOf(const std::vector<Route>& routes, Opening Route::*which) {
    std::vector<double> out;
    for (const Route& r : routes)
        if ((r.*which).ms >= 0) out.push_back((r.*which).ms);
    return out;
}

QString timeText(double ms) { return ms < 0 ? QStringLiteral("-") : QString::number(ms, 'f', 1); }

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && !qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    test::SampleService service;
    service.start();
    test::PlatformFakes::resetGlobals();
    test::SamplePictures pictures;
    User user = User::fromMap(service.fixtures.message("users/v1/find"));
    user.accessToken = test::validJwt();
    const test::RouteSamples samples(service.fixtures, user);
    samples.signIn();
    registerIconFonts();
    shell::installRouterServices();
    qputenv("VELMAR_START_ROUTE", "/home");

    auto engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/"));
    pictures.install(engine.get());
    routers::Router::instance()->setEngine(engine.get());
    auto window = std::make_unique<QQuickWindow>();
    window->resize(1280, 800);
    QQmlComponent component(engine.get(), QUrl(QStringLiteral("qrc:/Velmar/Dashboard/Main/MyApp.qml")));
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 2;
    }
    root->setParentItem(window->contentItem());
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        std::fprintf(stderr, "the window is not exposed\n");
        return 2;
    }
    test::route_pages::waitUntilSettled(window.get(), service.gateway);
    const double startMb = residentMb();

    std::vector<Route> routes;
    for (const routers::RouteDef& def : routers::routeTable()) {
        try {
            routes.push_back({def.pattern, samples.location(def.pattern), samples.recordFor(def), {}, {}});
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: the samples do not read: %s\n", qPrintable(def.pattern), e.what());
        }
    }
    for (Opening Route::*pass : {&Route::cold, &Route::warm}) {
        for (Route& route : routes) {
            samples.signIn();
            route.*pass = open(window.get(), service.gateway, route);
        }
    }

    const std::vector<double> cold = timesOf(routes, &Route::cold), warm = timesOf(routes, &Route::warm);
    std::printf("pages (%s): %zu routes, each opened cold then warm (ms from the navigation to the frame that shows it)\n",
                qPrintable(QGuiApplication::platformName()), routes.size());
    std::printf("cold: median %.1f  p95 %.1f  (%zu shown)\n", percentile(cold, 0.5), percentile(cold, 0.95), cold.size());
    std::printf("warm: median %.1f  p95 %.1f  (%zu shown)\n", percentile(warm, 0.5), percentile(warm, 0.95), warm.size());
    double mostMb = startMb;
    for (const Route& r : routes) mostMb = std::max({mostMb, r.cold.rssMb, r.warm.rssMb});
    std::printf("memory (RSS): %.1f MB at \"/home\", %.1f MB after the last page, %.1f MB at most\n", startMb,
                routes.empty() ? startMb : routes.back().warm.rssMb, mostMb);

    std::vector<const Route*> slowest;
    for (const Route& r : routes) slowest.push_back(&r);
    std::sort(slowest.begin(), slowest.end(), [](const Route* a, const Route* b) { return a->cold.ms > b->cold.ms; });
    std::printf("slowest ten (cold):\n  %8s %8s %8s  %s\n", "cold", "warm", "RSS MB", "route");
    int listed = 0;
    for (const Route* r : slowest) {
        if (r->cold.ms < 0) continue;
        if (listed++ == 10) break;
        std::printf("  %8s %8s %8.1f  %s\n", qPrintable(timeText(r->cold.ms)), qPrintable(timeText(r->warm.ms)),
                    r->cold.rssMb, qPrintable(r->pattern));
    }

    int notShown = 0;
    for (const Route& r : routes) {
        if (r.cold.ms >= 0 && r.warm.ms >= 0) continue;
        if (notShown++ == 0) std::printf("not shown within %d ms (cold / warm):\n", kShownTimeoutMs);
        std::printf("  %8s %8s  %s -> %s\n", qPrintable(timeText(r.cold.ms)), qPrintable(timeText(r.warm.ms)),
                    qPrintable(r.pattern), qPrintable(r.location));
    }

    root.reset();
    window.reset();
    routers::Router::instance()->reset();
    engine.reset();
    return notShown == 0 ? 0 : 1;
}
