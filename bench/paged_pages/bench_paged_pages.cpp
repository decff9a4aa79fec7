// Two paged pages over 3,000 loaded rows (100 pages of 30 from a local gateway): the
// permission pages' person picker and the member's donations list. For each, the most
// delegates alive while scrolling from top to bottom (only the rows on screen get one); for the
// picker also the mean time of one tick with nothing selected and with all 3,000 selected (a
// tick is a hash look-up; it does not scan the selection).
// Run: QT_QPA_PLATFORM=offscreen build/bin/bench_paged_pages
#include "dashboard/features/permission/permission_pickers.h"
#include "dashboard/settings/routers/route_table.h"

#include "core/shared/presenter/state/paged_list_controller.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "tests/support/sample_service.h"
#include "tests/support/test_support.h"

#include <QElapsedTimer>
#include <QGuiApplication>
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
using PagedJson = nlohmann::ordered_json;

namespace {
// Mounts two QML pages, one after the other, in a shown 480x860 window, with a local gateway
// answering their list requests from generated rows. The gateway handlers and the signed-in user
// and church are set up before a page opens. Opening a page yields its object, its list controller
// and its list view; measuring loads every row first and scrolls afterwards. The tick timing runs
// last, on the rows that measuring left loaded. The exit status depends on the row counts and the
// delegate limit, while the times are only printed.
constexpr int kPagedRows = 3000;
constexpr int kPagedPage = 30;
constexpr int kPagedTicks = 2000;

// The id "ppl-b" plus the index is rebuilt by the tick timing and by the select-all loop in main,
// so the three must stay in step. Every third person, from index 0, is a member.
PagedJson pickerPerson(int i) {
    const std::string n = std::to_string(i);
    return {{"_id", "ppl-b" + n},
            {"status", "accepted"},
            {"role", i % 3 == 0 ? "member" : "visitor"},
            {"user", {{"_id", "u-b" + n}, {"name", "Pessoa " + n}, {"email", nullptr}}},
            {"church", {{"_id", "ibe-001"}, {"name", "Igreja Batista Esperança"}}}};
}

// Serves `rows` generated rows by the request's skip, 30 a page.
void servePaged(test::TestGateway& gateway, const std::string& path, std::function<PagedJson(int)> row) {
    gateway.on("GET", path, [row](const test::GatewayRequest& r) {
        const auto skip = r.params.find("skip");
        const int from = skip == r.params.end() ? 0 : std::stoi(skip->second);
        PagedJson items = PagedJson::array();
        // The upper bound keeps the last page inside the data: skip 2970 gives rows 2970 to 2999,
        // and skip 3000 gives an empty page that still reports the full total.
        for (int i = from; i < std::min(from + kPagedPage, kPagedRows); ++i) items.push_back(row(i));
        return test::GatewayReply::envelope(
            {{"items", items}, {"totalCount", kPagedRows}, {"totalPages", kPagedRows / kPagedPage}});
    });
}

// The page's list view: its delegates alive (visible, sized) beside its header and footer.
int pagedLiveDelegates(QQuickItem* view) {
    auto* content = view->property("contentItem").value<QQuickItem*>();
    const auto* header = view->property("headerItem").value<QQuickItem*>();
    const auto* footer = view->property("footerItem").value<QQuickItem*>();
    int alive = 0;
    // The header and footer are children of the same content item as the rows, so they are left
    // out by pointer. Hidden or zero-height children do not count either.
    for (QQuickItem* child : content->childItems())
        if (child != header && child != footer && child->isVisible() && child->height() > 0) ++alive;
    return alive;
}

// The match is by class name, which also accepts types derived from the list view in QML. The
// first one found is used, and null means the page has none.
QQuickItem* pagedListView(QQuickItem* page) {
    for (QQuickItem* item : page->findChildren<QQuickItem*>())
        if (item->inherits("QQuickListView")) return item;
    return nullptr;
}

// Owns the page through item; list and view point at objects inside it and are valid only while
// item lives. Either stays null when it was not found.
struct PagedPage {
    std::unique_ptr<QObject> item;
    presenter::PagedListController* list = nullptr;
    QQuickItem* view = nullptr;
};

PagedPage openPagedPage(QQmlEngine& engine, QQuickWindow& window, const QString& url, const QVariant& record,
                        const char* controllerClass) {
    PagedPage out;
    QQmlComponent component(&engine, QUrl(url));
    // What the page's route would give it.
    QVariantMap inputs;
    // The route is found by its page address, so the page gets the inputs that its own route
    // builds from the record. With no matching route the inputs stay empty.
    for (const routers::RouteDef& route : routers::routeTable())
        if (route.pageUrl() == url) inputs = routers::pageInputs(route, {}, {}, record);
    out.item.reset(component.createWithInitialProperties(inputs));
    auto* page = qobject_cast<QQuickItem*>(out.item.get());
    // Creation failed or the root is not a visual item. The early return leaves list and view
    // null, which measurePaged reports as a failure.
    if (!page) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(url), qPrintable(component.errorString()));
        return out;
    }
    // This sets the visual parent only, so that the window draws the page; the unique_ptr still
    // owns it.
    page->setParentItem(window.contentItem());
    page->setSize(window.size());
    // The controller is matched by its class name as text, so one function serves both pages
    // without knowing their types.
    for (QObject* child : page->findChildren<QObject*>())
        if (child->inherits(controllerClass))
            out.list = child->property("list").value<presenter::PagedListController*>();
    out.view = pagedListView(page);
    return out;
}

// Loads every page through the list's own "Carregar mais", then scrolls from top to bottom.
bool measurePaged(const char* name, PagedPage& page, QQuickWindow& window) {
    if (!page.list || !page.view) {
        std::fprintf(stderr, "%s: no list controller or list view\n", name);
        return false;
    }
    QElapsedTimer loading;
    loading.start();
    // Asks for the next page only when no load is running, and the short wait lets replies be
    // handled. After 180 seconds the loop gives up, and the short row count then fails the check
    // at the end.
    while (page.list->model()->count() < kPagedRows && loading.elapsed() < 180000) {
        if (!page.list->loadingMore() && !page.list->refreshing() && page.list->canLoadMore()) page.list->fetchMore();
        QTest::qWait(5);
    }
    QTest::qWait(50);
    int most = 0;
    int frames = 0;
    QElapsedTimer scrolling;
    scrolling.start();
    const double end = page.view->property("contentHeight").toDouble();
    // Each step moves two window heights, 1720 pixels here, so successive positions share no rows
    // and the view has to replace its delegates each time.
    for (double y = 0; y < end; y += window.height() * 2, ++frames) {
        page.view->setProperty("contentY", y);
        QCoreApplication::processEvents();
        // Grabbing renders a frame at once, so the delegates are counted after the view has laid
        // out the new position.
        window.grabWindow();
        most = std::max(most, pagedLiveDelegates(page.view));
    }
    const int rows = page.list->model()->count();
    std::printf("%-14s rows=%d frames=%d most delegates alive=%d (at most 30: %s) mean frame=%.2f ms\n", name, rows,
                frames, most, most <= 30 ? "yes" : "NO", double(scrolling.elapsed()) / std::max(frames, 1));
    return rows == kPagedRows && most <= 30;
}

double pickerMeanTickMicros(permission::SelectUserPageController& picker, int rows) {
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < kPagedTicks; ++i) {
        // 7 and 3000 share no factor, so with all rows loaded the 2000 steps touch 2000 different
        // rows, spread over the list: step 429 gives 3003 % 3000 = 3.
        const int row = (i * 7) % rows;
        picker.toggle(row, QStringLiteral("ppl-b%1").arg(row));
        picker.toggle(row, QStringLiteral("ppl-b%1").arg(row));  // and back
    }
    // Two toggles a step make 4000 in all. The figure includes building each id string.
    return double(clock.nsecsElapsed()) / 1000.0 / (2.0 * kPagedTicks);
}
}  // namespace

int main(int argc, char** argv) {
    // Qt needs the graphics API chosen before the first window is created.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    test::initTestEnvironment();
    test::SampleService service;
    service.start(test::SampleService::Replies::SetByTest);
    service.gateway.setRecording(false);
    servePaged(service.gateway, "peoples/v1/list-by-church-without-permissions", pickerPerson);
    const PagedJson donation = service.fixtures.message("donation_detail/v1/list-by-user", "page1")["items"][0];
    // Each row is a copy of one sample donation with its own id and amount: row 5 becomes "dd-b5"
    // with 1005.
    servePaged(service.gateway, "donation_detail/v1/list-by-user", [donation](int i) {
        PagedJson d = donation;
        d["_id"] = "dd-b" + std::to_string(i);
        d["amount"] = 1000 + i;
        return d;
    });
    User ana;
    ana.id = QStringLiteral("user-ana");
    ana.name = QStringLiteral("Ana Souza");
    ana.accessToken = test::validJwt();
    UserSMStore::instance()->setCurrentUser(ana);
    Church church;
    church.id = QStringLiteral("ibe-001");
    church.name = QStringLiteral("Igreja Batista Esperança");
    ChurchSMStore::instance()->setCurrentChurch(church);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQuickWindow window;
    window.resize(480, 860);
    window.show();

    bool ok = true;
    {
        // The block destroys this page before the donations page opens, and before the window and
        // engine go.
        PagedPage picker = openPagedPage(engine, window, QStringLiteral("qrc:/Velmar/Dashboard/Permission/SelectUserPage.qml"),
                                         QStringLiteral("mod-events"), "velmar::permission::SelectUserPageController");
        ok = measurePaged("person picker", picker, window) && ok;
        if (auto* ctrl = picker.item ? picker.item->findChild<permission::SelectUserPageController*>() : nullptr) {
            const int rows = ctrl->list()->model()->count();
            const double empty = pickerMeanTickMicros(*ctrl, rows);
            // Fills the selection between the two timings. Each step toggles a row and back, so
            // the first timing leaves nothing selected.
            for (int row = 0; row < rows; ++row) ctrl->setSelected(row, QStringLiteral("ppl-b%1").arg(row), true);
            const double full = pickerMeanTickMicros(*ctrl, rows);
            std::printf("person picker  tick with 0 selected=%.1f us, with %d selected=%.1f us\n", empty,
                        ctrl->selectedCount(), full);
        }
    }
    {
        PagedPage donations = openPagedPage(engine, window, QStringLiteral("qrc:/Velmar/App/User/Donations/DonationsUserPage.qml"),
                                            QVariant(), "velmar::member::DonationsUserPageController");
        // The measurement stands left of the && so that it runs even when the picker has failed.
        ok = measurePaged("donations list", donations, window) && ok;
    }
    return ok ? 0 : 1;
}
