// The people reports page against the sample statistics, offscreen: switches "%"/"#" on the
// marital and growth cards and touches slices of both pies. For each change it prints the frames
// rendered until the change shows (1 is the goal), the frames until the picture is still (the
// pies grow a touched slice over 150 ms), their times, and how many chart items and slice, bar,
// line or dot delegates were built again (0 is the goal: the series change in place).
// Run: QT_QPA_PLATFORM=offscreen build/bin/bench_people_charts   (exit 1 when a goal is missed)
#include "dashboard/features/people/report_people_page_controller.h"

#include "core/shared/configs/globals.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "tests/support/sample_service.h"
#include "tests/support/test_support.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

using namespace velmar;

namespace {
constexpr int kChartsMaxFrames = 120;
constexpr int kChartsStillFrames = 5;  // this many equal frames in a row: the change has ended

// Every item under `root` in the visual tree (Repeater delegates are parented there, not as
// QObject children).
void chartsWalk(QQuickItem* root, const std::function<void(QQuickItem*)>& visit) {
    for (QQuickItem* child : root->childItems()) {
        visit(child);
        chartsWalk(child, visit);
    }
}

// A kit chart, or a page's own component built on one.
bool chartsIsChart(const QQuickItem* item) {
    for (const QMetaObject* m = item->metaObject(); m; m = m->superClass()) {
        const QByteArray name = m->className();
        if (name.startsWith("PieChart") || name.startsWith("BarChart") || name.startsWith("LineChart")) return true;
    }
    return false;
}

// The chart items and their per-slice, per-bar, per-line and per-point delegates, by identity.
struct ChartsObjects {
    QList<QPointer<QQuickItem>> items;
    int charts = 0;
    int delegates = 0;
};

ChartsObjects chartsCollect(QQuickItem* page) {
    static const QStringList delegateNames{QStringLiteral("slice"), QStringLiteral("bar"), QStringLiteral("series"),
                                           QStringLiteral("dot")};
    ChartsObjects out;
    chartsWalk(page, [&](QQuickItem* item) {
        if (chartsIsChart(item)) {
            out.items.append(item);
            ++out.charts;
        } else if (delegateNames.contains(item->objectName())) {
            out.items.append(item);
            ++out.delegates;
        }
    });
    return out;
}

// How many of `before` are gone or not in `after` (built again or dropped).
int chartsRebuilt(const ChartsObjects& before, const ChartsObjects& after) {
    int rebuilt = 0;
    for (const QPointer<QQuickItem>& p : before.items)
        if (!p || !after.items.contains(p)) ++rebuilt;
    return rebuilt + std::max<qsizetype>(0, after.items.size() - before.items.size());
}

struct ChartsChange {
    const char* name;
    std::function<void()> apply;
};

struct ChartsFigures {
    int shownAt = -1;    // the frame that first differs from the one before the change
    int stillAt = -1;    // the last frame that differed from the one before it
    double shownMs = 0;  // from the change to the end of that frame
    double stillMs = 0;
    int rebuilt = 0;
};

// The part of the window the charts cover (the rest of the page may animate on its own).
QRect chartsArea(const ChartsObjects& objects) {
    QRectF area;
    for (const QPointer<QQuickItem>& p : objects.items)
        if (p && chartsIsChart(p)) area |= p->mapRectToScene(QRectF(0, 0, p->width(), p->height()));
    return area.toAlignedRect();
}

ChartsFigures chartsMeasure(QQuickWindow& window, QQuickItem* page, const ChartsChange& change) {
    ChartsFigures f;
    const ChartsObjects before = chartsCollect(page);
    const QRect area = chartsArea(before);
    const auto render = [&] { return window.grabWindow().copy(area); };  // one rendered frame
    QImage last = render();
    QElapsedTimer clock;
    clock.start();
    change.apply();
    int unchanged = 0;
    double lastChangeMs = 0;
    for (int frame = 1; frame <= kChartsMaxFrames; ++frame) {
        QCoreApplication::processEvents();
        const QImage now = render();
        const double ms = clock.nsecsElapsed() / 1e6;
        if (now != last) {
            if (f.shownAt < 0) {
                f.shownAt = frame;
                f.shownMs = ms;
            }
            f.stillAt = frame;
            lastChangeMs = ms;
            unchanged = 0;
        } else if (f.shownAt >= 0 && ++unchanged == kChartsStillFrames) {
            f.stillMs = lastChangeMs;
            break;
        }
        last = now;
        QTest::qWait(16);  // a frame's interval at 60 Hz, so animations advance as on screen
    }
    if (unchanged < kChartsStillFrames) f.stillAt = -1;
    f.rebuilt = chartsRebuilt(before, chartsCollect(page));
    return f;
}

bool chartsInvoke(QObject* ctrl, const char* method, QGenericArgument arg = QGenericArgument()) {
    return QMetaObject::invokeMethod(ctrl, method, arg);
}
}  // namespace

int main(int argc, char** argv) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    test::initTestEnvironment();
    test::SampleService service;
    service.start(test::SampleService::Replies::Sample);
    service.gateway.setRecording(false);
    User ana;
    ana.id = QStringLiteral("user-ana");
    ana.name = QStringLiteral("Ana Souza");
    ana.accessToken = test::validJwt();
    userSM()->setCurrentUser(ana);
    churchSM()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(1280, 2000);  // every chart on screen at once, two a row
    window.show();

    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Velmar/Dashboard/People/ReportPeoplePage.qml")));
    std::unique_ptr<QObject> object(component.create());
    auto* page = qobject_cast<QQuickItem*>(object.get());
    if (!page) {
        std::fprintf(stderr, "reports page: %s\n", qPrintable(component.errorString()));
        return 1;
    }
    page->setParentItem(window.contentItem());
    page->setSize(window.size());
    auto* ctrl = page->findChild<people::ReportPeoplePageController*>();
    QElapsedTimer loading;
    loading.start();
    while (ctrl && !ctrl->loaded() && loading.elapsed() < 30000) QTest::qWait(10);
    if (!ctrl || !ctrl->loaded()) {
        std::fprintf(stderr, "reports page: the statistics did not arrive\n");
        return 1;
    }
    QTest::qWait(300);  // the slices' first growth and the layout settle
    window.grabWindow();

    const ChartsObjects first = chartsCollect(page);
    std::printf("charts=%d delegates (slices, bars, lines, dots)=%d\n", first.charts, first.delegates);
    if (first.charts != 4 || first.delegates == 0) {
        std::fprintf(stderr, "expected the four charts with their delegates\n");
        return 1;
    }

    // What one frame costs with nothing changed (the window is large and drawn in software).
    const QRect area = chartsArea(first);
    QElapsedTimer idle;
    idle.start();
    for (int i = 0; i < 10; ++i) window.grabWindow().copy(area);
    std::printf("an unchanged frame: %.2f ms\n", idle.nsecsElapsed() / 1e6 / 10);

    const QList<ChartsChange> changes{
        {"marital #", [&] { chartsInvoke(ctrl, "chooseMaritalPercent", Q_ARG(bool, false)); }},
        {"marital %", [&] { chartsInvoke(ctrl, "chooseMaritalPercent", Q_ARG(bool, true)); }},
        {"growth #", [&] { chartsInvoke(ctrl, "flipGrowthPercent"); }},
        {"growth %", [&] { chartsInvoke(ctrl, "flipGrowthPercent"); }},
        {"gender touch 0", [&] { ctrl->setGenderTouched(0); }},
        {"gender touch 1", [&] { ctrl->setGenderTouched(1); }},
        {"gender release", [&] { ctrl->setGenderTouched(-1); }},
        {"age touch 2", [&] { ctrl->setAgeTouched(2); }},
        {"age release", [&] { ctrl->setAgeTouched(-1); }},
    };
    bool ok = true;
    std::printf("%-16s %12s %10s %12s %10s %8s\n", "change", "shown frame", "shown ms", "still frame", "still ms", "rebuilt");
    for (const ChartsChange& change : changes) {
        const ChartsFigures f = chartsMeasure(window, page, change);
        std::printf("%-16s %12d %10.2f %12d %10.2f %8d\n", change.name, f.shownAt, f.shownMs, f.stillAt, f.stillMs,
                    f.rebuilt);
        ok = ok && f.shownAt == 1 && f.stillAt > 0 && f.rebuilt == 0;
    }
    std::printf("goals (shown in 1 frame, nothing rebuilt): %s\n", ok ? "met" : "MISSED");
    return ok ? 0 : 1;
}
