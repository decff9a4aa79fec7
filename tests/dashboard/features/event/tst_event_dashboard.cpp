#include "tests/support/test_support.h"

#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/event/event_dashboard_page_controller.h"
#include "core/shared/navigation/record_types.h"
#include "dashboard/settings/routers/router.h"
#include "tests/support/sample_service.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using velmar::event::EventDashboardPageController;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

namespace {
Json eventRow(int i, bool published) {
    return Json{{"id", "ev-" + std::to_string(i)}, {"title", "Evento " + std::to_string(i)},
                {"church", "ibe-001"}, {"visibility", published}, {"status", published ? "published" : "draft"}};
}
// A page of `count` events (every third a draft) that says it is one of `pages`.
GatewayReply eventsPage(int from, int count, int pages) {
    Json items = Json::array();
    for (int i = from; i < from + count; ++i) items.push_back(eventRow(i, i % 3 != 0));
    return GatewayReply::envelope({{"items", items}, {"totalCount", count}, {"totalPages", pages}});
}
std::string query(const GatewayRequest& r) { return r.query; }
}  // namespace

class TestEventDashboard : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() {
        m_service.start(test::SampleService::Replies::SetByTest);
        navigation::RecordTypes::instance().registerType<Event>(QStringLiteral("Event"));
    }
    void init() {
        m_service.reset();
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
        routers::Router::instance()->reset();
        routers::Router::instance()->setGlobalRedirect({});
        // the list itself at the bottom of the stack, so the editor can close over it
        test::await(routers::Router::instance()->goTo(QStringLiteral("/igreja/ibe-001/events")));
        presenter::ErrorSink::instance()->resetForTests();
    }

    // Short page, a full last page, or a full page of more: only the last keeps "Carregar mais".
    void listEndsAtAShortOrLastPage_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("more");
        QTest::newRow("short page") << 3 << 1 << false;
        QTest::newRow("30 on the last page") << 30 << 1 << false;
        QTest::newRow("30 of three pages") << 30 << 3 << true;
    }
    void listEndsAtAShortOrLastPage() {
        QFETCH(int, count);
        QFETCH(int, pages);
        QFETCH(bool, more);
        m_gw.reply("GET", "event/v1/dashboard-list", eventsPage(0, count, pages));
        EventDashboardPageController page;
        QAbstractItemModelTester tester(page.events()->model());
        page.initState();
        QTRY_VERIFY(page.events()->loaded());
        QCOMPARE(page.events()->model()->count(), count);
        QCOMPARE(page.events()->showsLoadMore(), more);
        QCOMPARE(query(m_gw.lastRequest()), std::string("origin=app&id=ibe-001&skip=0&limit=30&visibility=null&status=null"));
        if (!more) return;
        m_gw.reply("GET", "event/v1/dashboard-list", eventsPage(30, 0, 3));
        page.events()->loadMore();
        QTRY_VERIFY(!page.events()->model()->loading());
        QCOMPARE(query(m_gw.lastRequest()), std::string("origin=app&id=ibe-001&skip=30&limit=30&visibility=null&status=null"));
        QVERIFY(!page.events()->showsLoadMore());
    }

    // A chip restarts paging with its visibility; the empty state follows the chip. It asks the
    // service instead of filtering what is loaded: a draft beyond the loaded pages would stay
    // hidden, and "Rascunhos" would say there are no drafts when there are.
    void chipReloadsWithItsVisibility() {
        m_gw.reply("GET", "event/v1/dashboard-list", eventsPage(0, 30, 3));
        EventDashboardPageController page;
        page.initState();
        QTRY_COMPARE(page.events()->model()->count(), 30);
        m_gw.reply("GET", "event/v1/dashboard-list", eventsPage(0, 0, 0));
        QSignalSpy texts(&page, &EventDashboardPageController::emptyTextChanged);
        page.events()->selectChip(0, 2);
        QTRY_VERIFY(page.events()->showsEmptyState());
        QCOMPARE(query(m_gw.lastRequest()), std::string("origin=app&id=ibe-001&skip=0&limit=30&visibility=false&status=null"));
        QCOMPARE(texts.count(), 1);
        QVERIFY(page.emptyText().contains("em rascunhos"));
        page.events()->selectChip(0, 1);
        QTRY_COMPARE(query(m_gw.lastRequest()), std::string("origin=app&id=ibe-001&skip=0&limit=30&visibility=true&status=null"));
    }

    // What the editor returns is folded in without a request: a draft leaves "Publicados", true
    // drops the event, a new event joins the end when it passes the chip.
    void editorResultsFoldBack() {
        Json items = Json::array();
        for (int i = 1; i <= 3; ++i) items.push_back(eventRow(i, true));
        m_gw.reply("GET", "event/v1/dashboard-list", GatewayReply::envelope({{"items", items}, {"totalCount", 3}, {"totalPages", 1}}));
        EventDashboardPageController page;
        page.events()->selectChip(0, 1);
        page.initState();
        QTRY_COMPARE(page.events()->model()->count(), 3);
        const size_t requests = m_gw.requestCount();
        routers::Router* router = routers::Router::instance();

        page.openEvent(0, QStringLiteral("ev-1"));
        QTRY_COMPARE(router->stack().size(), qsizetype(2));
        QCOMPARE(router->stack().last().path, QStringLiteral("/igreja/ibe-001/events/detalhes/ev-1"));
        QCOMPARE(router->stack().last().record.value<Event>().title, QStringLiteral("Evento 1"));
        const Event draft = Event::fromMap(eventRow(1, false));
        router->popWithResult(QVariant::fromValue(draft));
        QTRY_COMPARE(page.events()->model()->count(), 2);
        QCOMPARE(page.events()->model()->get(0).value("id").toString(), QStringLiteral("ev-2"));

        page.openEvent(1, QStringLiteral("ev-3"));
        QTRY_COMPARE(router->stack().size(), qsizetype(2));
        router->popWithResult(true);
        QTRY_COMPARE(page.events()->model()->count(), 1);

        page.newEvent();
        QTRY_COMPARE(router->stack().size(), qsizetype(2));
        QCOMPARE(router->stack().last().path, QStringLiteral("/igreja/ibe-001/events/new"));
        router->popWithResult(QVariant::fromValue(Event::fromMap(eventRow(9, true))));
        QTRY_COMPARE(page.events()->model()->count(), 2);
        QCOMPARE(page.events()->model()->get(1).value("id").toString(), QStringLiteral("ev-9"));

        // an event folded back opens again as the record it came back as
        page.openEvent(0, QStringLiteral("ev-2"));
        QTRY_COMPARE(router->stack().size(), qsizetype(2));
        Event renamed = Event::fromMap(eventRow(2, true));
        renamed.title = QStringLiteral("Evento renomeado");
        router->popWithResult(QVariant::fromValue(renamed));
        QTRY_COMPARE(page.events()->model()->get(0).value("title").toString(), QStringLiteral("Evento renomeado"));
        page.openEvent(0, QStringLiteral("ev-2"));
        QTRY_COMPARE(router->stack().size(), qsizetype(2));
        QCOMPARE(router->stack().last().record.value<Event>().title, QStringLiteral("Evento renomeado"));
        router->pop();
        QTRY_COMPARE(router->stack().size(), qsizetype(1));

        // a tap that no longer matches its row opens nothing
        page.openEvent(0, QStringLiteral("ev-1"));
        QTest::qWait(50);
        QCOMPARE(router->stack().size(), qsizetype(1));
        QCOMPARE(m_gw.requestCount(), requests);
    }

    // The reply to a load that a chip change superseded is never shown.
    void staleReplyIsDropped() {
        m_gw.on("GET", "event/v1/dashboard-list", [](const GatewayRequest& r) {
            if (r.param("visibility") == "null") return GatewayReply::delayed(eventsPage(0, 5, 1), 400);
            return eventsPage(100, 2, 1);
        });
        EventDashboardPageController page;
        page.initState();
        QTest::qWait(50);
        page.events()->selectChip(0, 1);
        QTRY_COMPARE(page.events()->model()->count(), 2);
        QTest::qWait(600);
        QCOMPARE(page.events()->model()->count(), 2);
        QCOMPARE(page.events()->model()->get(0).value("id").toString(), QStringLiteral("ev-100"));
    }

    // A failed load shows "Ocorreu um erro" with the message and the page asks to close.
    void failedLoadClosesThePage() {
        m_gw.reply("GET", "event/v1/dashboard-list", GatewayReply::failure("Igreja sem eventos"));
        EventDashboardPageController page;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        QSignalSpy closing(page.events(), &presenter::ModuleListController::closeRequested);
        page.initState();
        QTRY_COMPARE(closing.count(), 1);
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Ocorreu um erro"));
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Igreja sem eventos"));

        // a later page that fails closes it too
        m_gw.reply("GET", "event/v1/dashboard-list", eventsPage(0, 30, 3));
        EventDashboardPageController more;
        QSignalSpy closingMore(more.events(), &presenter::ModuleListController::closeRequested);
        more.initState();
        QTRY_COMPARE(more.events()->model()->count(), 30);
        m_gw.reply("GET", "event/v1/dashboard-list", GatewayReply::failure("Tempo esgotado"));
        more.events()->loadMore();
        QTRY_COMPARE(closingMore.count(), 1);
        QCOMPARE(more.events()->model()->count(), 30);
    }

    void updatedLineInLocalTime() {
        const QDateTime local = QDateTime::fromString("2026-11-02T15:30:00.000Z", Qt::ISODateWithMs).toLocalTime();
        QCOMPARE(EventDashboardPageController::updatedText("2026-11-02T15:30:00.000Z"),
                 "Atualizado em " + local.toString("dd/MM/yyyy - HH:mm"));
        QCOMPARE(EventDashboardPageController::updatedText("ontem"), QStringLiteral("Atualizado em "));
        QVERIFY(!EventDashboardPageController::hasCover(QString()));
        QVERIFY(EventDashboardPageController::hasCover(QStringLiteral("https://covers.example.org/a.jpg")));
    }
};

VELMAR_TEST_MAIN(TestEventDashboard)
#include "tst_event_dashboard.moc"
