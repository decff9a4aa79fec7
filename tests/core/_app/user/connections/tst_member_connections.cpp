/*
 * Runs a member's connections list and details controllers against a sample service whose replies
 * each test sets, checking what the pages show and which requests arrived. Every test starts from
 * a reset service, a two-page list and a current user. List tests wait for the page-loaded signal
 * before they read the model. Decision tests push the details route in a coroutine, act on a
 * controller of their own, and read the link that the route hands back once it closes. Links are
 * picked by their position in the fixture, so reordering it changes what the tests mean.
 */
#include "tests/support/test_support.h"
#include "tests/support/sample_service.h"

#include "tests/core/_app/user/member/member_list_checks.h"
#include "core/_app/user/connections/connection_details_page_controller.h"
#include "core/_app/user/connections/connections_user_page_controller.h"

#include "core/shared/stores/user_sm_store.h"
#include "dashboard/settings/routers/router.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::member;
using velmar::test::GatewayReply;

// The member's church links: paging by 60, the status filter and its chips (which only rise),
// what the details page returns, and the details' decisions.
class TestMemberConnections : public QObject, private test::UsesSampleService {
    Q_OBJECT

    QStringList memberChipLabels(const ConnectionsUserPageController& page) {
        QStringList out;
        for (const QVariant& chip : page.chips()) out << chip.toMap().value("label").toString();
        return out;
    }
    // Goes through the filtered model by role name, as a view would, so it gives only the rows
    // under the current filter, in display order. The list's own model still holds everything
    // loaded.
    QStringList shownIds(const ConnectionsUserPageController& page) {
        QStringList ids;
        const auto* shown = page.shown();
        for (int i = 0; i < shown->rowCount(); ++i)
            ids << shown->data(shown->index(i, 0), shown->roleNames().key("id")).toString();
        return ids;
    }
    // The index counts in the fixture's order, before any filter. The tests rely on 0 being
    // system-owned, 1 pending with a code, 2 denied, 4 active and 5 an invitation without a code.
    People memberLinkAt(int index) {
        return People::fromMap(m_fixtures.message("peoples/v1/connections", "page1").at("items").at(index));
    }
    // The link is taken by value because the coroutine outlives the call, while the result is
    // written through a reference and so must live until the route closes. Going to the list first
    // makes the depth 2 once the details are pushed. The second await resumes only when that entry
    // is popped.
    static QCoro::Task<void> openMemberLink(People link, std::optional<QVariant>& result) {
        co_await routers::Router::instance()->goTo(QStringLiteral("/u/user-ana/profile/connections"));
        result = co_await routers::Router::instance()->pushForResult(
            QStringLiteral("/u/user-ana/profile/connections/detalhes/") + link.id, QVariant::fromValue(link));
    }

private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() {
        // Qt Test calls init before every data row too. The decisions test counts exactly one
        // request per row, which holds only if those of earlier rows are gone.
        m_service.reset();
        // Page by page, as the service pages them.
        m_gw.on("GET", "peoples/v1/connections", [this](const test::GatewayRequest& r) {
            return m_fixtures.reply("peoples/v1/connections", r.param("skip") == "60" ? "page2" : "page1");
        });
        User ana;
        ana.id = "user-ana";
        UserSMStore::instance()->setCurrentUser(ana);
    }

    void pagesBySixtyAndFiltersByStatus() {
        ConnectionsUserPageController page;
        // Both testers are attached before loading, so they watch the inserts and filter changes
        // as they happen and report a broken model as a test failure.
        QAbstractItemModelTester all(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester shown(page.shown(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spy has to exist before initState, or the first signal could be missed.
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->model()->count(), 60);
        QCOMPARE(page.filter(), QStringLiteral("Aprovados"));
        QCOMPARE(memberChipLabels(page), (QStringList{"Aprovados", "Pendentes", "Negados", "Cancelados"}));
        QCOMPARE(page.shown()->rowCount(), 15);
        QCOMPARE(shownIds(page).first(), QStringLiteral("lnk-001"));
        page.filterPeople(QStringLiteral("Negados"));
        QCOMPARE(page.shown()->rowCount(), 15);
        QCOMPARE(shownIds(page).first(), QStringLiteral("lnk-003"));
        QVERIFY(page.list()->showsLoadMore());
        page.list()->loadMore();
        // The spy keeps counting from the first load, hence 2 here. The second page adds 5 links
        // to the 60.
        QTRY_COMPARE(loaded.count(), 2);
        QCOMPARE(page.list()->model()->count(), 65);
        QVERIFY(!page.list()->showsLoadMore());
        const auto& requests = m_gw.requestsTo("peoples/v1/connections");
        QCOMPARE(requests.at(0).param("skip") + "/" + requests.at(0).param("limit"), std::string("0/60"));
        // The second request being the one for skip 60 also proves that changing the filter asked
        // the service for nothing: it works on the links already loaded.
        QCOMPARE(requests.at(1).param("skip") + "/" + requests.at(1).param("limit"), std::string("60/60"));
        const QVariantMap first = page.list()->model()->get(0);
        QCOMPARE(first.value("churchDisplayName").toString(), QStringLiteral("Igreja Batista Esperança"));
        QCOMPARE(first.value("showsLogo").toBool(), true);
        QCOMPARE(page.list()->model()->get(1).value("showsLogo").toBool(), false);
    }

    // A first page of 60 pending links of more: no "Aprovados" chip and its empty text, and
    // still "Carregar mais", since links of that status may come on the next page.
    void anEmptyFilterStillLoadsMore() {
        Json items = Json::array();
        const Json pending = m_fixtures.message("peoples/v1/connections", "pending").at("items").at(1);
        for (int i = 0; i < 60; ++i) {
            Json link = pending;
            // Each copy gets its own id, so the 60 links stay distinct.
            link["_id"] = "pend-" + std::to_string(i);
            items.push_back(link);
        }
        // Replaces the paged reply from init. With 90 in total and 60 loaded, 30 remain, which is
        // why more can be loaded.
        m_gw.reply("GET", "peoples/v1/connections",
                   GatewayReply::envelope({{"items", items}, {"totalCount", 90}, {"totalPages", 2}}));
        ConnectionsUserPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(memberChipLabels(page), QStringList{"Pendentes"});
        // The filter is still the default one for approved links, though it has no chip, so
        // nothing is shown while 60 links are loaded.
        QVERIFY(page.showsEmpty());
        QCOMPARE(page.filterEmptyText(),
                 QStringLiteral("Ainda não há conexões aprovadas entre você e uma igreja. Assim que houver, você verá todas aqui."));
        QVERIFY(page.list()->showsLoadMore());
    }

    void anApprovedInvitationLeavesThePendingFilter() {
        ConnectionsUserPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        m_gw.reply("GET", "peoples/v1/connections", m_fixtures.reply("peoples/v1/connections", "pending"));
        page.initState();
        QVERIFY(loaded.wait());
        page.filterPeople(QStringLiteral("Pendentes"));
        const People invitation = People::fromMap(m_fixtures.message("peoples/v1/connections", "pending").at("items").at(1));
        QCOMPARE(invitation.id, QStringLiteral("lnk-006"));
        // Plays the details page's answer without opening it: a copy with only the status changed,
        // plus the id of the link it belongs to. The row must leave the shown list, yet the filter
        // stays on pending and doesn't follow the link.
        page.foldBackResult(QVariant::fromValue(invitation.copyWith({.status = QStringLiteral("accepted")})), invitation.id);
        QVERIFY(!shownIds(page).contains(QStringLiteral("lnk-006")));
        QCOMPARE(memberChipLabels(page), (QStringList{"Aprovados", "Pendentes"}));
        QCOMPARE(page.filter(), QStringLiteral("Pendentes"));
    }

    void decisionsSendTheirCallAndReturnTheLink_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("approve");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("status");
        // Denying and cancelling share an endpoint; what differs is the link's state beforehand,
        // and so the status returned. The approve flag plays no part in choosing the call for the
        // cancel row, which branches on its status.
        QTest::newRow("approve an invitation") << 5 << true << "peoples/v1/link" << "accepted";
        QTest::newRow("deny an invitation") << 5 << false << "peoples/v1/unlink" << "denied";
        QTest::newRow("cancel an active link") << 4 << false << "peoples/v1/unlink" << "cancelled";
    }
    void decisionsSendTheirCallAndReturnTheLink() {
        QFETCH(int, index);
        QFETCH(bool, approve);
        QFETCH(QString, endpoint);
        QFETCH(QString, status);
        const People link = memberLinkAt(index);
        m_gw.reply("POST", "peoples/v1/link",
                   GatewayReply::envelope({{"_id", link.id.toStdString()}, {"status", "accepted"}, {"user", "user-ana"}, {"church", "ibe-001"}}));
        m_gw.reply("DELETE", "peoples/v1/unlink", m_fixtures.reply("peoples/v1/unlink", "", "DELETE"));
        std::optional<QVariant> result;
        auto waiting = openMemberLink(link, result);
        // The details entry must be on the stack before the decision, since closing it is what
        // ends the await and fills the result.
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        ConnectionDetailsPageController page;
        page.setRecord(QVariant::fromValue(link));
        if (status == QStringLiteral("cancelled")) {
            QVERIFY(page.canCancel());
            page.cancellConnection();
        } else {
            QVERIFY(!page.awaitsChurch());
            page.updateConnection(approve);
        }
        QTRY_VERIFY(result.has_value());
        const auto& requests = m_gw.requestsTo(endpoint.toStdString());
        QCOMPARE(requests.size(), size_t(1));
        // The approval body is compared as exact text, so key order and the explicit null count.
        // Unlinking carries the id as a request parameter instead.
        if (approve) QCOMPARE(QString::fromStdString(requests.back().body), QStringLiteral(R"({"id":"%1","approvalCode":null})").arg(link.id));
        else QCOMPARE(requests.back().param("id"), link.id.toStdString());
        const People back = result->value<People>();
        QCOMPARE(back.status, status);
        // The approval reply names the church only by id, so the name has to survive from the
        // record the page was given.
        QCOMPARE(back.church.name, link.church.name);
    }

    void aRefusedUnlinkKeepsThePageAndTheStatus() {
        const People link = memberLinkAt(4);
        m_gw.reply("DELETE", "peoples/v1/unlink", m_fixtures.reply("peoples/v1/unlink", "refused", "DELETE"));
        std::optional<QVariant> result;
        auto waiting = openMemberLink(link, result);
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        ConnectionDetailsPageController page;
        page.setRecord(QVariant::fromValue(link));
        page.cancellConnection();
        QTRY_COMPARE(dialogs.count(), 1);
        QVERIFY(!test::memberPageLeavesAfterDialog(dialogs));
        // An empty result shows that the route is still open after the refusal.
        QVERIFY(!result.has_value());
        QCOMPARE(page.status(), QStringLiteral("accepted"));
        // Closes the route by hand so that the coroutine finishes while the local result it writes
        // to still exists.
        routers::Router::instance()->pop();
        QTRY_VERIFY(result.has_value());
    }

    void whatTheDetailsShow_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("canCancel");
        QTest::addColumn<QString>("churchLabel");
        QTest::newRow("active, owned by system") << 0 << "" << false << "Enviando dados para";
        QTest::newRow("pending with a code") << 1 << "482913" << false << "Igreja a ser associada";
        // Same link as the invitation in the decisions test: its 5-character code isn't shown, so
        // the member decides instead of waiting for the church.
        QTest::newRow("pending, 5-character code") << 5 << "" << false << "Igreja a ser associada";
        QTest::newRow("denied") << 2 << "" << false << "Desconectado dessa conexão";
        QTest::newRow("active") << 4 << "" << true << "Enviando dados para";
    }
    void whatTheDetailsShow() {
        QFETCH(int, index);
        QFETCH(QString, code);
        QFETCH(bool, canCancel);
        QFETCH(QString, churchLabel);
        ConnectionDetailsPageController page;
        page.setRecord(QVariant::fromValue(memberLinkAt(index)));
        QCOMPARE(page.securityCode(), code);
        // Needs no column of its own: a link waits for the church exactly when a code is shown, so
        // "482913" expects true and an empty code false.
        QCOMPARE(page.awaitsChurch(), !code.isEmpty());
        QCOMPARE(page.canCancel(), canCancel);
        QCOMPARE(page.churchSectionLabel(), churchLabel);
    }
};

VELMAR_TEST_MAIN(TestMemberConnections)
#include "tst_member_connections.moc"
