/*
 * Drives NotificationsPageController against a sample gateway whose list reply is set by the
 * tests, then checks the query sent, the rows built from the reply and where opening a row leads.
 * init() resets the service and puts a member and a church in the two shared stores, which is
 * where the ids in the expected queries come from. A test picks the audience if it needs one,
 * calls initState() and waits for the load before it reads the model. The link test also works on
 * the shared router and on the link opener's channel, so it sets its own starting route and takes
 * its handler off again.
 */
#include "tests/support/test_support.h"
#include "tests/support/sample_service.h"

#include "tests/core/_app/user/member/member_list_checks.h"
#include "core/_app/user/notifications/notifications_page_controller.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "dashboard/settings/routers/router.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::member;
using velmar::test::GatewayReply;

// The notifications page: whose list it asks for, paging, a reply it cannot read, and what a
// tap on a row does with its link.
class TestMemberNotifications : public QObject, private test::UsesSampleService {
    Q_OBJECT

    int rowWithLink(const NotificationsPageController& page, const QString& link) {
        // Returns the first row whose link matches. A null QString equals an empty one in Qt, so
        // searching for QString() finds the first row with an empty or absent link.
        for (int i = 0; i < page.list()->model()->count(); ++i)
            if (page.list()->model()->get(i).value("link").toString() == link) return i;
        return -1;
    }

private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() {
        m_service.reset();
        // Default reply; a test that needs another one sets it for the same method and path before
        // initState().
        m_gw.reply("GET", "notification/v1/list", m_fixtures.reply("notification/v1/list"));
        User ana;
        ana.id = "user-ana";
        UserSMStore::instance()->setCurrentUser(ana);
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    void eachAudienceAsksForItsOwn_data() {
        QTest::addColumn<QString>("audience");
        QTest::addColumn<QString>("query");
        // The query is compared as one whole string, so the order of the parameters counts as much
        // as their values.
        QTest::newRow("user") << "user" << "origin=app&userId=user-ana&skip=0&limit=30";
        QTest::newRow("church") << "church" << "origin=app&churchId=ibe-001&skip=0&limit=30";
    }
    void eachAudienceAsksForItsOwn() {
        QFETCH(QString, audience);
        QFETCH(QString, query);
        NotificationsPageController page;
        // Attached before the load so that it watches the rows going in; in QtTest mode a broken
        // model rule is reported as a failure of this test.
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.setAudience(audience);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(QString::fromStdString(m_gw.requestsTo("notification/v1/list").back().query), query);
        QCOMPARE(page.list()->model()->count(), 30);
        // The 30 rows fill the limit of 30 in the query, and after such a full page the list still
        // offers more.
        QVERIFY(page.list()->showsLoadMore());
        const QVariantMap first = page.list()->model()->get(0);
        QCOMPARE(first.value("avatarKind").toString(), QStringLiteral("image"));
        QCOMPARE(first.value("createdText").toString(), QStringLiteral("01/12/2026 - 12:00"));
        // Rows 3 and 4 are picked by their place in the sample reply, so reordering that sample
        // breaks these two checks.
        QCOMPARE(page.list()->model()->get(4).value("hasTitle").toBool(), false);
        QCOMPARE(page.list()->model()->get(3).value("avatarKind").toString(), QStringLiteral("logo"));
    }

    void aReplyWithAUserIdFailsAndLeaves() {
        m_gw.reply("GET", "notification/v1/list", m_fixtures.reply("notification/v1/list", "bad-user"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        NotificationsPageController page;
        page.initState();
        QTRY_COMPARE(dialogs.count(), 1);
        // A reply that fails to parse must leave no rows behind, not even the ones that could be
        // read.
        QVERIFY(page.list()->model()->count() == 0);
        QVERIFY(test::memberPageLeavesAfterDialog(dialogs));
    }

    void tapsFollowOnlySafeLinks() {
        // Gives the router a known route; the depth of 1 checked further down is counted from
        // here.
        test::await(routers::Router::instance()->goTo(QStringLiteral("/u/user-ana/profile/notifications")));
        NotificationsPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        auto* opener = embedding::channel(QString::fromLatin1(plugins::names::kLinkOpener));
        QStringList launched;
        opener->setMethodCallHandler([&](QString method, QVariant args) -> QCoro::Task<QVariant> {
            launched << method + QLatin1Char(' ') + args.toMap().value("url").toString();
            co_return true;
        });
        // These four links must neither reach the opener nor move the router; both are checked
        // after the loop, through the launched list and the depth.
        for (const QString& link : {QStringLiteral("/auth/user/logout"), QStringLiteral("javascript:alert(1)"),
                                    QStringLiteral("/redirect"), QString()}) {
            page.openLink(rowWithLink(page, link));
        }
        page.openLink(rowWithLink(page, QStringLiteral("https://velmar.example.org/novidades")));
        // Comparing the whole list covers the earlier taps too: one extra launch from the loop
        // would make it longer than one entry.
        QTRY_COMPARE(launched, QStringList{QStringLiteral("launch https://velmar.example.org/novidades")});
        // The handler writes to a local list by reference, so it is taken off the channel once
        // that list has been checked.
        opener->setMethodCallHandler({});
        QCOMPARE(routers::Router::instance()->depth(), 1);
        // An in-app path goes to the router instead of the opener, which takes the depth from 1 to
        // 2.
        page.openLink(rowWithLink(page, QStringLiteral("/u/user-ana/profile/prayers")));
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        QCOMPARE(m_gw.requestsTo("prayer/v1/list-by-user").size(), size_t(0));  // the router opens it; no page here
    }
};

VELMAR_TEST_MAIN(TestMemberNotifications)
#include "tst_member_notifications.moc"
