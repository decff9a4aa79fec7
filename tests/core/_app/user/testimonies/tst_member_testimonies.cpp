/*
 * Checks the member's testimonies from the list's chips to saving and removing on the details
 * page, with gateway replies set by each test. init() restores the page1 list reply and signs in a
 * user who holds an access token. Tests that need the closing value run openMemberTestimony(),
 * wait for the Router to reach depth 2, and only then act on a details controller. That controller
 * is given its record with setRecord() and then initLoading() before it saves or removes.
 */
#include "tests/support/test_support.h"
#include "core/shared/presenter/ui_feedback.h"
#include "tests/support/recording_navigator.h"
#include "tests/support/record_list_ids.h"
#include "tests/support/sample_service.h"

#include "tests/core/_app/user/member/member_list_checks.h"
#include "core/_app/user/testimonies/testimony_user_details_page_controller.h"
#include "core/_app/user/testimonies/testimony_user_page_controller.h"

#include "core/shared/stores/user_sm_store.h"
#include "dashboard/settings/routers/router.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::member;
using velmar::test::GatewayReply;

// The member's testimonies: what each chip asks for, the rows' labels, and the details page's
// save (which keeps the church's approval) and removal.
class TestMemberTestimonies : public QObject, private test::UsesSampleService {
    Q_OBJECT

    Testimony memberTestimonyAt(int index) {
        // Taken from the fixture that init() serves as the list, so the records opened in these
        // tests are ones the list would show.
        return Testimony::fromMap(m_fixtures.message("testimony/v1/list-by-user", "page1").at("items").at(index));
    }
    // Opens the details route over the list and waits there for what it closes with.
    static QCoro::Task<void> openMemberTestimony(Testimony record, std::optional<QVariant>& result) {
        // Awaited before the push so that the list lies underneath: depth 1 for the list, 2 with
        // the details. Callers wait for that 2.
        co_await routers::Router::instance()->goTo(QStringLiteral("/u/user-ana/profile/testimonials"));
        // The record is a by-value parameter and lives in the coroutine's frame across this wait.
        // The result is a reference, so the caller's variable must still exist when the route
        // closes.
        result = co_await routers::Router::instance()->pushForResult(
            QStringLiteral("/u/user-ana/profile/testimonials/detalhes/") + record.id.value_or(QString()),
            QVariant::fromValue(record));
    }

private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() {
        m_service.reset();
        m_gw.reply("GET", "testimony/v1/list-by-user", m_fixtures.reply("testimony/v1/list-by-user", "page1"));
        User ana;
        ana.id = "user-ana";
        ana.name = "Ana Souza";
        ana.accessToken = test::validJwt();  // the result must not carry it
        // Giving the stored user a token is what makes the later check for its absence mean
        // something; without one it would pass whatever save() copied.
        UserSMStore::instance()->setCurrentUser(ana);
    }

    void chipsAskForTheirVisibility() {
        TestimonyUserPageController page;
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QVERIFY(page.list()->showsLoadMore());
        QCOMPARE(page.list()->model()->get(5).value("categoryLabel").toString(), QStringLiteral("Vida Financeira"));
        // A category with no label of its own shows its raw value, so the row is not left blank.
        QCOMPARE(page.list()->model()->get(8).value("categoryLabel").toString(), QStringLiteral("unknownThing"));
        page.list()->selectChip(0, 1);
        QTRY_COMPARE(loaded.count(), 2);
        page.list()->selectChip(0, 2);
        QTRY_COMPARE(loaded.count(), 3);
        std::vector<std::string> asked;
        for (const auto& r : m_gw.requestsTo("testimony/v1/list-by-user")) asked.push_back(r.param("skip") + "/" + r.param("visibility"));
        // Skip is 0 in each request because a chip starts the list over; visibility goes from null
        // to true to false.
        QCOMPARE(asked, (std::vector<std::string>{"0/null", "0/true", "0/false"}));
        // The wording follows the chosen chip, not the rows: page1 still fills the list here, yet
        // the text is already the one for private testimonies.
        QCOMPARE(page.emptyText(), QStringLiteral("Ainda não há testemunhos privados. Assim que houver, você verá todas aqui."));
    }

    // The result is put together from two sources. The reply gives the new visibility and creation
    // date but has no approval and names the church by id, so the approval and the church's name
    // must survive from the opened record.
    void savingKeepsTheApprovalAndTheChurch() {
        const Testimony open = memberTestimonyAt(0);  // approved by user-pastor, public
        // Guards the comparison further down: with no approver in the fixture, two empty values
        // would match and prove nothing.
        QVERIFY(open.validatedBy);
        m_gw.reply("PUT", "testimony/v1/update",
                   GatewayReply::envelope({{"_id", "tt-001"}, {"category", "spiritualArea"}, {"description", "x"},
                                           {"visibility", false}, {"church", "ipr-002"}, {"user", "user-ana"},
                                           {"_createdDate", "2026-12-01T10:00:00Z"}}));
        std::optional<QVariant> result;
        auto waiting = openMemberTestimony(open, result);
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        TestimonyUserDetailsPageController page;
        page.setRecord(QVariant::fromValue(open));
        page.initLoading();
        // The form's value carries the type's name as a prefix, while the request below sends the
        // bare "spiritualArea". The two forms must not be mixed up.
        QCOMPARE(page.categoryValue(), QStringLiteral("TestimonyCategory.spiritualArea"));
        page.setPublic(false);
        page.save();
        QTRY_VERIFY(result.has_value());
        const Json body = m_gw.requestsTo("testimony/v1/update").back().json();
        // The whole body is compared, so a missing or added field fails. validatedBy is sent back
        // although the member changed nothing but the visibility.
        QCOMPARE(body.dump(), Json({{"id", "tt-001"}, {"validatedBy", "user-pastor"}, {"visibility", false},
                                    {"category", "spiritualArea"}, {"description", open.description.toStdString()}}).dump());
        const Testimony back = result->value<Testimony>();
        QCOMPARE(back.church.name, open.church.name);
        QCOMPARE(back.validatedBy, open.validatedBy);
        QCOMPARE(back.visibility, false);
        QCOMPARE(back.user.name, QStringLiteral("Ana Souza"));
        QVERIFY(!back.user.accessToken);
        // Comes from the reply's _createdDate field, under a different name in the record.
        QCOMPARE(back.createdAt, QStringLiteral("2026-12-01T10:00:00Z"));
    }

    void savingNeedsACategoryAndSixCharacters_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("sent");
        // The text is long enough, so the unknown category alone must stop the save.
        QTest::newRow("no such category") << "unknownThing" << "Sou grato a Deus." << false;
        // Counted after trimming: the raw text has 9 characters and "grato" has 5, one short of
        // the six needed.
        QTest::newRow("five characters after trimming") << "family" << "  grato  " << false;
        // "gratos" is exactly 6 once trimmed, which is enough, so the limit is inclusive.
        QTest::newRow("exactly six") << "family" << " gratos " << true;
    }
    void savingNeedsACategoryAndSixCharacters() {
        QFETCH(QString, category);
        QFETCH(QString, description);
        QFETCH(bool, sent);
        m_gw.reply("PUT", "testimony/v1/update", m_fixtures.reply("testimony/v1/update", "", "PUT"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        // The rest of the record stays as the fixture has it, so the two fields set below decide
        // the outcome.
        Testimony t = memberTestimonyAt(2);
        t.category = category;
        t.description = description;
        TestimonyUserDetailsPageController page;
        page.setRecord(QVariant::fromValue(t));
        page.initLoading();
        page.save();
        if (sent) {
            QTRY_COMPARE(m_gw.requestsTo("testimony/v1/update").size(), size_t(1));
            // The text goes as it is held, not trimmed.
            QCOMPARE(m_gw.requestsTo("testimony/v1/update").back().json().at("description").get<std::string>(),
                     description.toStdString());
            return;
        }
        // Compared without waiting: the check runs inside save() before a request is made, so the
        // dialog is already there when the call returns.
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Verifique todas as informações"));
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Preencha todos os campos obrigatórios."));
        QVERIFY(m_gw.requestsTo("testimony/v1/update").empty());
    }

    // The service answers but declines. The page must treat that as a failure: a dialog, and no
    // value that the list could take as a removal.
    void aRefusedRemovalKeepsTheTestimony() {
        m_gw.reply("DELETE", "testimony/v1/delete", m_fixtures.reply("testimony/v1/delete", "refused", "DELETE"));
        std::optional<QVariant> result;
        auto waiting = openMemberTestimony(memberTestimonyAt(1), result);
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        TestimonyUserDetailsPageController page;
        page.setRecord(QVariant::fromValue(memberTestimonyAt(1)));
        page.initLoading();
        page.remove();
        QTRY_COMPARE(dialogs.count(), 1);
        // Still no value at all, so the route has not been closed by the refusal.
        QVERIFY(!result.has_value());
        QVERIFY(test::memberPageLeavesAfterDialog(dialogs));
        // Ends the wait opened above, so the coroutine writes its result while the variable
        // exists. Popping gives no value, hence the invalid QVariant checked next.
        routers::Router::instance()->pop();
        QTRY_VERIFY(result.has_value());
        QVERIFY(!result->isValid());
    }

    // The page closed while its update waited: the reply neither toasts nor closes anything.
    void closedWhileSavingShowsNothing() {
        m_gw.reply("PUT", "testimony/v1/update",
                   GatewayReply::delayed(m_fixtures.reply("testimony/v1/update", "", "PUT"), 300));
        test::RecordingNavigator nav;
        QSignalSpy toasts(presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged);
        // Allocated by hand because it has to die in the middle of the test, between the request
        // and its reply.
        auto* page = new TestimonyUserDetailsPageController;
        page->setRecord(QVariant::fromValue(memberTestimonyAt(0)));
        page->initLoading();
        // Nothing was edited, and the save still sends a request, which is what the test needs in
        // flight.
        page->save();
        // Makes sure the update is on its way before the page is deleted.
        QTRY_COMPARE(m_gw.requestsTo("testimony/v1/update").size(), size_t(1));
        delete page;
        // Twice the 300 ms delay, so a toast or a navigation caused by the late reply would have
        // shown up by now.
        QTest::qWait(600);
        QVERIFY(toasts.isEmpty());
        QVERIFY(nav.calls.isEmpty());
    }
};

VELMAR_TEST_MAIN(TestMemberTestimonies)
#include "tst_member_testimonies.moc"
