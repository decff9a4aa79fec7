/*
 * Checks the testimony details controller for new and stored records, from the form's completeness
 * rule to the request body and the result handed back to the opener. The save tests push a route
 * and keep a coroutine waiting on it, then drive a controller of their own, whose save closes that
 * route with the saved testimony. Current user, church and router location are shared singletons,
 * so init sets them before each test. The approval tests rely on the signed-in user, because
 * approving copies that user into the record.
 */
#include "tests/support/test_support.h"
#include "core/shared/presenter/ui_feedback.h"
#include "tests/support/recording_navigator.h"

#include "tests/support/sample_service.h"
#include "core/features/testimony/domain/entities/testimony.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "dashboard/features/testimony/testimony_details_page_controller.h"
#include "dashboard/settings/routers/router.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::dashboard;

namespace {
User testimonyUser(const QString& id, const QString& name) {
    User u;
    u.id = id;
    u.name = name;
    return u;
}

// Stands in for the page that opened the details. The optional stays empty until the route closes,
// so has_value tells a close from a wait. Location and record are taken by value because the
// coroutine outlives the call, while out is a reference and must outlive the task.
QCoro::Task<void> awaitTestimonyClose(QString location, QVariant record, std::optional<QVariant>& out) {
    out = co_await routers::Router::instance()->pushForResult(location, record);
}
}  // namespace

// The testimony page per mode: its checks, what the insert and the update send, what it
// closes with, and which sections show.
class TestTestimonyDetailsPage : public QObject, private test::UsesSampleService {
    Q_OBJECT

    Testimony testimonyAt(int index) {
        // Reads one record of the list fixture. The approval tests choose their case by index, so
        // the order of the fixture's items matters to them.
        return Testimony::fromMap(m_fixtures.message("testimony/v1/dashboard-list").at("items").at(index));
    }

private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
        UserSMStore::instance()->setCurrentUser(testimonyUser("u-staff", "Bia"));
        // Returns the router to the list location, so the push in a test brings the depth to 2
        // whatever the test before it left open.
        test::await(routers::Router::instance()->goTo(QStringLiteral("/igreja/ibe-001/testimonials")));
    }

    // Five letters are too few for a new testimony and six are enough, and owner and category are
    // each required. The last row passes with "ab" because the text rule applies to new
    // testimonies only.
    void checks_data() {
        QTest::addColumn<bool>("isNew");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("category");
        QTest::addColumn<bool>("owner");
        QTest::addColumn<bool>("complete");
        QTest::newRow("five letters") << true << "abcde" << true << true << false;
        QTest::newRow("six in spaces") << true << "  abcdef " << true << true << true;
        QTest::newRow("no owner") << true << "abcdef" << true << false << false;
        QTest::newRow("no category") << true << "abcdef" << false << true << false;
        QTest::newRow("an edit is not held to the text") << false << "ab" << true << true << true;
    }
    void checks() {
        QFETCH(bool, isNew);
        QFETCH(QString, text);
        QFETCH(bool, category);
        QFETCH(bool, owner);
        QFETCH(bool, complete);
        // Category and owner stay unset when their column is false, which is how the form
        // represents a missing choice.
        TestimonyForm form{.text = text};
        if (category) form.category = QStringLiteral("family");
        if (owner) form.owner = testimonyUser("u1", "Ana");
        QCOMPARE(testimonyFormComplete(form, isNew), complete);
    }

    void newModeInsertsAndClosesWithChurchAndOwner() {
        std::optional<QVariant> result;
        auto waiting = awaitTestimonyClose(QStringLiteral("/igreja/ibe-001/testimonials/new"), {}, result);
        // The route must be open before the page saves, since the save closes the route on top and
        // that has to be the details one.
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        TestimonyDetailsPageController page;
        page.setRecord(QVariant());
        page.initLoading();
        QVERIFY(page.showsPublic());
        QVERIFY(!page.showsApproval());
        QVERIFY(page.isPublic());
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        // Saved with nothing filled in: the dialog comes up within the call, before any request,
        // and the form stays usable for the second save.
        page.save();
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Preencha todos os campos obrigatórios."));
        // The value is taken from the page's own category items, so the test does not depend on
        // how a category is spelt.
        page.setCategory(page.categoryItems().at(2).toMap().value("value").toString());
        page.setText(" Sou grato ");
        page.takeOwner(QList<User>{testimonyUser("u-ana", "Ana")});
        page.save();
        QTRY_VERIFY(result.has_value());
        const auto body = m_gw.requestsTo("testimony/v1/insert").back().json();
        // The text is sent as typed, with its surrounding spaces.
        QCOMPARE(body.at("description").get<std::string>(), std::string(" Sou grato "));
        QCOMPARE(body.at("user").get<std::string>(), std::string("u-ana"));
        QCOMPARE(body.at("church").get<std::string>(), std::string("ibe-001"));
        QCOMPARE(body.at("visibility").get<bool>(), true);
        const Testimony saved = result->value<Testimony>();
        // The request carries user and church as bare ids, yet the result must hold the owner's
        // name, or the list row folded back from it would have no one to show.
        QCOMPARE(saved.user.name, QStringLiteral("Ana"));
        QCOMPARE(saved.church.id, QStringLiteral("ibe-001"));
    }

    // The index selects a stored record in the state the action needs. A record without an
    // approver sends the text "undefined", an untouched one sends the approver it already had, and
    // only the last row shows the public switch.
    void editSendsTheApproval_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("action");
        QTest::addColumn<std::string>("validatedBy");
        QTest::addColumn<bool>("showsSwitch");
        QTest::newRow("approve") << 0 << "approve" << std::string("u-staff") << false;
        QTest::newRow("remove the approval") << 1 << "remove" << std::string("undefined") << false;
        QTest::newRow("untouched keeps the approver") << 2 << "" << std::string("user-pastor") << false;
        QTest::newRow("system owner sends its switch") << 3 << "" << std::string("undefined") << true;
    }
    void editSendsTheApproval() {
        QFETCH(int, index);
        QFETCH(QString, action);
        QFETCH(std::string, validatedBy);
        QFETCH(bool, showsSwitch);
        const Testimony stored = testimonyAt(index);
        std::optional<QVariant> result;
        auto waiting = awaitTestimonyClose(QStringLiteral("/igreja/ibe-001/testimonials/detalhes/") + *stored.id,
                                           QVariant::fromValue(stored), result);
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        TestimonyDetailsPageController page;
        page.setRecord(QVariant::fromValue(stored));
        page.initLoading();
        QVERIFY(page.showsApproval());
        QCOMPARE(page.showsPublic(), showsSwitch);
        // Flipped from the stored value, so the visibility checked below can come only from the
        // switch.
        if (showsSwitch) page.setPublic(!stored.visibility);
        if (action == "approve") {
            // The signed-in user carries a session; the approver copied into the record never does.
            User signedIn = testimonyUser("u-staff", "Bia");
            signedIn.accessToken = "secret-access";
            UserSMStore::instance()->setCurrentUser(signedIn);
            page.approve();
            // The plain user is put back before saving, so the approver in the result comes from
            // the copy made by approve.
            UserSMStore::instance()->setCurrentUser(testimonyUser("u-staff", "Bia"));
        }
        if (action == "remove") page.removeApproval();
        page.save();
        QTRY_VERIFY(result.has_value());
        const auto body = m_gw.requestsTo("testimony/v1/update").back().json();
        QCOMPARE(body.at("validatedBy").get<std::string>(), validatedBy);
        // What the page does not change travels as stored, never as a null over it.
        QCOMPARE(body.at("visibility").get<bool>(), showsSwitch ? !stored.visibility : stored.visibility);
        QCOMPARE(body.at("description").get<std::string>(), stored.description.toStdString());
        QCOMPARE(body.at("category").get<std::string>(), stored.category.toStdString());
        const Testimony saved = result->value<Testimony>();
        if (action == "approve") {
            // The name shows that the approver was copied into the record, and the missing token
            // shows that the session was left out of the copy.
            QCOMPARE(saved.validatedBy->name, QStringLiteral("Bia"));
            QVERIFY(!saved.validatedBy->accessToken);
        }
    }

    // The page closed while its insert waited: the reply neither toasts nor closes anything.
    void closedWhileSavingShowsNothing() {
        m_gw.reply("POST", "testimony/v1/insert",
                   GatewayReply::delayed(GatewayReply::envelope(m_fixtures.message("testimony/v1/insert.post")), 300));
        // Takes the place of real navigation for this test and records the calls, so an attempt to
        // close the page would appear in nav.calls.
        test::RecordingNavigator nav;
        QSignalSpy toasts(presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged);
        // Held by pointer because the test has to destroy the page halfway through its save.
        auto* page = new TestimonyDetailsPageController;
        page->setRecord(QVariant());
        page->initLoading();
        page->setCategory(page->categoryItems().at(2).toMap().value("value").toString());
        page->setText(" Sou grato ");
        page->takeOwner(QList<User>{testimonyUser("u-ana", "Ana")});
        page->save();
        // The insert must be on its way before the deletion, so that its reply finds no page.
        QTRY_COMPARE(m_gw.requestsTo("testimony/v1/insert").size(), size_t(1));
        delete page;
        // Twice the 300 ms delay, so the reply has arrived by the time the empty spies are read.
        // Both watch objects that outlive the page and would still notice a late toast or
        // navigation.
        QTest::qWait(600);
        QVERIFY(toasts.isEmpty());
        QVERIFY(nav.calls.isEmpty());
    }
};

VELMAR_TEST_MAIN(TestTestimonyDetailsPage)
#include "tst_testimony_details_page.moc"
