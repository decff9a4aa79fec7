/*
 * Drives the group list controller and the group form controller through the calls a page would
 * make, with replies set on the gateway m_gw. A test sets its replies, attaches its signal spies,
 * opens the page with initState or initLoading, acts on it, and then checks the model, the
 * dialogs, the loading overlay and the requests that were sent. Replies arrive asynchronously, so
 * results that depend on them are waited for with QTRY_COMPARE or QSignalSpy::wait. The church
 * store, the error sink and the overlay counter are shared instances, which is why init sets the
 * church again and spies are made inside the tests.
 */
#include "tests/support/test_support.h"
#include "tests/support/quiet_after_close.h"
#include "tests/support/recording_navigator.h"
#include "tests/support/record_list_ids.h"

#include "tests/support/sample_service.h"
#include "core/features/group/domain/entities/group.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/group/group_details_page_controller.h"
#include "dashboard/features/group/groups_dashboard_page_controller.h"
#include "core/features/people/domain/entities/people.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::group;
using velmar::test::GatewayReply;

namespace {
// Builds what a people picker hands back, a QVariant holding a QList<People>. The id "a" gives the
// name "Pessoa a", and the order of the ids is the order of the list.
QVariant picked(std::initializer_list<const char*> ids) {
    QList<People> people;
    for (const char* id : ids) {
        People p;
        p.user.id = QString::fromLatin1(id);
        p.user.name = QStringLiteral("Pessoa ") + QString::fromLatin1(id);
        people.append(p);
    }
    return QVariant::fromValue(people);
}
// Keeps the order of the chips, so comparing the result checks their places as well as which
// persons are there.
QStringList idsOf(const QVariantList& chips) {
    QStringList ids;
    for (const QVariant& c : chips) ids << c.toMap().value("id").toString();
    return ids;
}
}  // namespace

// The gateway, service and fixtures come from the private base, so they stay out of the interface
// of the QObject.
class TestGroupPages : public QObject, private test::UsesSampleService {
    Q_OBJECT

    std::vector<std::string> asked() {
        // Puts one list request into one string, skip first and then the value of each chip row. A
        // first page for private, closed groups reads "0/private/closed".
        std::vector<std::string> out;
        for (const auto& r : m_gw.requestsTo("group/v1/dashboard-list"))
            out.push_back(r.param("skip") + "/" + r.param("visibilityStatus") + "/" + r.param("subscriptionStatus"));
        return out;
    }

private slots:
    void initTestCase() { m_service.start(); }
    // Tests replace the list reply with other variants, so the full one is put back before each
    // test. The church set here is the one whose id newGroupBody expects in the insert body.
    void init() {
        m_service.reset();
        m_gw.reply("GET", "group/v1/dashboard-list", m_fixtures.reply("group/v1/dashboard-list"));
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    // Both rows go to the service; a chip chosen while a page loads drops that page's reply.
    void chipRowsRestartAndDropStaleReplies() {
        // The 400 ms delay keeps the first page's reply open long enough for both chips to be
        // chosen before it arrives.
        m_gw.reply("GET", "group/v1/dashboard-list", GatewayReply::delayed(m_fixtures.reply("group/v1/dashboard-list"), 400));
        GroupsDashboardPageController page;
        presenter::ModuleListController* groups = page.groups();
        QAbstractItemModelTester tester(groups->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(groups, &presenter::PagedListController::pageLoaded);
        QSignalSpy overlays(presenter::UiFeedback::instance(), &presenter::UiFeedback::loadingChanged);
        page.initState();
        // The first request must have reached the gateway before the reply is swapped, or it could
        // be answered with the empty list and no stale reply would exist.
        QTRY_COMPARE(m_gw.requestsTo("group/v1/dashboard-list").size(), size_t(1));
        m_gw.reply("GET", "group/v1/dashboard-list", m_fixtures.reply("group/v1/dashboard-list", "empty"));
        // The first argument is the chip row and the second the chip in it: row 0 sets
        // visibilityStatus, row 1 sets subscriptionStatus.
        groups->selectChip(0, 1);  // "Privado"
        groups->selectChip(1, 2);  // "Fechado"
        QVERIFY(loaded.wait());
        // Waits past the 400 ms of the first reply. If that reply were still applied, its groups
        // would be in the model and the count below would not be 0.
        QTest::qWait(600);
        QCOMPARE(groups->model()->count(), 0);
        QVERIFY(groups->showsEmptyState());
        QCOMPARE(page.emptyText(), QStringLiteral("Ainda não há grupos com os status de visibilidade e inscrição "
                                                  "selecionados. Assim que houver, você verá todos aqui."));
        // Requests sent side by side may reach the gateway in either order.
        const std::vector<std::string> sent = asked();
        QVERIFY(std::find(sent.begin(), sent.end(), std::string("0/private/closed")) != sent.end());
        QCOMPARE(groups->filters().value("visibilityStatus").toString(), QStringLiteral("private"));
        QCOMPARE(groups->filters().value("subscriptionStatus").toString(), QStringLiteral("closed"));
        QVERIFY(overlays.count() >= 2);  // the overlay came up and went down
        // The dropped reply has to give its share of the overlay back too, otherwise the count
        // would stay above 0 and the overlay would remain up.
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    void savedGroupsFoldBack() {
        GroupsDashboardPageController page;
        presenter::ModuleListController* groups = page.groups();
        QSignalSpy loaded(groups, &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(test::rowIds(groups->model()), (QStringList{"gr-001", "gr-002", "gr-003", "gr-004"}));
        const Group created = Group::fromMap(Json{{"_id", "gr-new"}, {"title", "Intercessores"}, {"church", Json::object()},
                                                   {"moderators", Json::array()}, {"participants", Json::array()}});
        // A null second argument marks a record with no row yet, and the group list puts it at the
        // end.
        groups->foldBack(presenter::listRecord(created), QVariant());
        QCOMPARE(test::rowIds(groups->model()).last(), QStringLiteral("gr-new"));
        // Row 2 is gr-003. Going from the row's map back to a Group keeps its other fields, so the
        // title is the change that is folded back.
        Group renamed = Group::fromMap(json::fromVariant(groups->model()->get(2)));
        renamed.title = QStringLiteral("Casais Jovens");
        // The id names the row to replace, so the renamed group stays at index 2 instead of being
        // added again.
        groups->foldBack(presenter::listRecord(renamed), QStringLiteral("gr-003"));
        QCOMPARE(groups->model()->get(2).value("title").toString(), QStringLiteral("Casais Jovens"));
        QCOMPARE(page.visibilityLabel(""), QStringLiteral("Público"));
    }

    // A later page that fails ends with the dialog and then the page closes.
    void aFailedLoadClosesThePage() {
        // This variant of the reply makes the load fail, although the gateway itself answers.
        m_gw.reply("GET", "group/v1/dashboard-list", m_fixtures.reply("group/v1/dashboard-list", "no-moderators"));
        GroupsDashboardPageController page;
        QSignalSpy closing(page.groups(), &presenter::ModuleListController::closeRequested);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.initState();
        QTRY_COMPARE(closing.count(), 1);
        // Checked without a further wait, so the dialog has to be requested no later than the
        // close.
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    // Each picking adds those not yet in the list, in the picker's order; the lists are apart.
    void pickedPeopleMergeWithoutRepeats() {
        GroupDetailsPageController page;
        // The flag chooses the list: true for leaders, false for participants.
        page.takePicked(picked({"a", "b", "c"}), true);
        page.takePicked(picked({"b", "c"}), true);
        QCOMPARE(idsOf(page.leaders()), (QStringList{"a", "b", "c"}));
        // "a" is already a leader and is skipped, while "d" and "e" go to the end, which gives a,
        // b, c, d, e.
        page.takePicked(picked({"d", "a", "e"}), true);
        QCOMPARE(idsOf(page.leaders()), (QStringList{"a", "b", "c", "d", "e"}));
        // An invalid QVariant leaves the lists as they are. The leaders compared at the end show
        // that nothing was cleared.
        page.takePicked(QVariant(), true);  // left the picker
        page.takePicked(picked({"a"}), false);
        QCOMPARE(idsOf(page.participants()), QStringList{"a"});
        page.removeLeader(0);
        QCOMPARE(idsOf(page.leaders()), (QStringList{"b", "c", "d", "e"}));
    }

    void newGroupBody() {
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        GroupDetailsPageController page;
        page.initLoading();
        page.setProperty("description", "Oração");
        page.save();
        // The missing title is refused inside save itself, so the dialog can be read at once
        // without waiting.
        QCOMPARE(dialogs.last().at(1).toString(), QStringLiteral("Preencha todos os campos obrigatórios."));
        page.setProperty("title", " ");  // a blank counts as filled
        page.takePicked(picked({"user-ana"}), true);
        page.save();
        QTRY_COMPARE(m_gw.requestsTo("group/v1/insert").size(), size_t(1));
        // The whole text is compared, which fixes the order of the keys and the defaults of a new
        // group: private, open, and both switches off. Moderators go as bare ids here, while an
        // update sends them as objects.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().body),
                 QStringLiteral(R"({"church":"ibe-001","title":" ","description":"Oração","cover":"","type":"","groupContact":"",)"
                                R"("visibilityStatus":"private","subscriptionStatus":"open","moderators":["user-ana"],)"
                                R"("participants":[],"automaticApproval":false,"canMembersSendMessages":false})"));
    }

    // An edited group goes whole: its id and church, its persons, and "" for an absent cover.
    void editedGroupBody() {
        // Index 2 is gr-003, a stored group that has one participant, so removing participant 0
        // leaves that list empty.
        Group stored = Group::fromMap(m_fixtures.message("group/v1/dashboard-list")["items"][2]);
        GroupDetailsPageController page;
        page.setRecord(QVariant::fromValue(stored));
        page.initLoading();
        page.setProperty("visibilityStatus", "public");
        page.removeParticipant(0);
        page.save();
        QTRY_COMPARE(m_gw.requestsTo("group/v1/update").size(), size_t(1));
        const Json body = m_gw.lastRequest().json();
        QVERIFY(body["id"] == Json("gr-003"));
        QVERIFY(body["cover"] == Json(""));
        QVERIFY(body["groupContact"] == Json(""));
        QVERIFY(body["visibilityStatus"] == Json("public"));
        QVERIFY(body["church"].is_object());
        QVERIFY(body["participants"].empty());
        QVERIFY(body["moderators"][0]["name"] == Json("Pedro Lima"));
    }

    // The page closed while its insert waited: the reply neither toasts nor closes anything.
    void closedWhileSavingShowsNothing() {
        // The 300 ms delay leaves time to delete the page while its insert is still unanswered.
        m_gw.reply("POST", "group/v1/insert",
                   GatewayReply::delayed(GatewayReply::envelope(m_fixtures.message("group/v1/insert.post")), 300));
        // Made before the page, so the watch covers the page's whole life and the time after it.
        test::QuietAfterClose watch;
        auto* page = new GroupDetailsPageController;
        page->setProperty("title", "Casais");
        page->setProperty("description", "Oração");
        page->save();
        // Deleting sooner could destroy the page before the request went out, and then no late
        // reply would be tested.
        QTRY_COMPARE(m_gw.requestsTo("group/v1/insert").size(), size_t(1));
        delete page;
        watch.verifyQuiet();
    }
};

VELMAR_TEST_MAIN(TestGroupPages)
#include "tst_group_pages.moc"
