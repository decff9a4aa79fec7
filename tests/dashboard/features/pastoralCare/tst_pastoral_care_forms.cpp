/*
 * Tests the pastoral care form checks, the details page and the filters screen. Tests that need to
 * see a page close first push a route, which leaves a coroutine waiting at router depth 2; a
 * controller built in the test then saves or deletes, and the value the route closes with lands in
 * `result`. Requests are read back from the scripted gateway. Router, church, toasts and dialogs
 * are process-wide, so init returns to the module's route each time, and a test whose route is
 * still open pops it before `result` goes out of scope.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "dashboard/features/pastoralCare/filters_pastoral_care_screen_controller.h"
#include "dashboard/features/pastoralCare/pastoral_care_details_page_controller.h"
#include "dashboard/settings/routers/router.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::dashboard;
using velmar::test::GatewayReply;

namespace {
// The fixed "now" for the date rules. The dates in the check rows are chosen around it, so results
// do not depend on the day the tests run.
const QDateTime kCareNow(QDate(2026, 6, 15), QTime(12, 0));

// Only id and name are filled: request bodies carry the id, labels use the name. An empty name
// gives a person known only by id.
User careUser(const QString& id, const QString& name) {
    User u;
    u.id = id;
    u.name = name;
    return u;
}

// A form that passes every check, so a test can spoil one field at a time. The designated
// initializers must follow the order in which PastoralCareForm declares its members.
PastoralCareForm completeCareForm() {
    return {.dateText = "15/06/2026",
            .notes = "Conversa longa",
            .reason = QStringLiteral("grief"),
            .servedBy = careUser("u-pastor", "Pr. João"),
            .participants = {careUser("u-ana", "Ana")}};
}

// Opens `location` over the church's module and waits, in the background, for what it closes with.
QCoro::Task<void> awaitClose(QString location, QVariant record, std::optional<QVariant>& out) {
    // `location` and `record` are taken by value because the coroutine outlives the call. `out` is
    // a reference, so the caller's optional must live until the route closes. An empty optional
    // means the route is still open; one holding an invalid QVariant means it closed without a
    // result.
    out = co_await routers::Router::instance()->pushForResult(location, record);
}
}  // namespace

// The details form of a meeting (its checks in order, the insert, the update, the deletion)
// and the filters screen (copies in, the result map out).
class TestPastoralCareForms : public QObject, private test::UsesSampleService {
    Q_OBJECT

private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
        // Awaited, so the church's module route is in place before a test pushes its own and waits
        // for depth 2.
        test::await(routers::Router::instance()->goTo(QStringLiteral("/igreja/ibe-001/pastoral-care")));
    }

    void checksInOrder_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<bool>("reason");
        QTest::addColumn<bool>("people");
        QTest::addColumn<QString>("message");
        const QString bad = "Data do Atendimento inválida. Use o formato DD-MM-AAAA.";
        const QString future = "A data do atendimento não pode ser no futuro.";
        const QString old = "A data do atendimento não pode ser superior a 100 anos atrás.";
        // Every field is missing, yet only the date message comes back: checking stops at the
        // first failure, and the date goes first.
        QTest::newRow("all empty: only the date") << "" << "" << false << false << bad;
        QTest::newRow("31/02 is refused, not rolled over") << "31/02/2024" << "Conversa" << true << true << bad;
        // The current day itself is allowed; the next row, one day later, is the first refused.
        QTest::newRow("today passes") << "15/06/2026" << "Conversa" << true << true << "";
        QTest::newRow("tomorrow") << "16/06/2026" << "Conversa" << true << true << future;
        // With the clock at 15/06/2026 the limit falls on 15/06/1926, and this date lies seven
        // days before it.
        QTest::newRow("100 years and a week ago") << "08/06/1926" << "Conversa" << true << true << old;
        QTest::newRow("99 years ago") << "15/06/1927" << "Conversa" << true << true << "";
        QTest::newRow("no reason") << "01/06/2026" << "Conversa" << false << true << "Selecione o motivo do atendimento.";
        // Nine characters as typed, five after trimming, one short of the minimum.
        QTest::newRow("five letters in spaces") << "01/06/2026" << "  abcde  " << true << true
                                                << "Observações inválidas. Deve ter no mínimo 6 caracteres.";
        // Both the attendant and the participants are missing; the attendant is reported first.
        QTest::newRow("nobody") << "01/06/2026" << "Conversa" << true << false << "Selecione a pessoa que atendeu.";
    }
    void checksInOrder() {
        QFETCH(QString, date);
        QFETCH(QString, notes);
        QFETCH(bool, reason);
        QFETCH(bool, people);
        QFETCH(QString, message);
        PastoralCareForm form = completeCareForm();
        form.dateText = date;
        form.notes = notes;
        if (!reason) form.reason.reset();
        if (!people) {
            form.servedBy.reset();
            form.participants.clear();
        }
        // No problem comes back as an empty optional, which value_or turns into the empty message
        // of the passing rows.
        QCOMPARE(checkPastoralCareForm(form, kCareNow).value_or(QString()), message);
        // For rows that passed, taking away the participants must bring up their message. This
        // shows that the check exists, which the "nobody" row cannot, because it stops at the
        // attendant.
        form.participants.clear();
        if (message.isEmpty())
            QCOMPARE(checkPastoralCareForm(form, kCareNow).value_or(QString()),
                     QStringLiteral("Selecione ao menos um participante do atendimento."));
    }

    // The picker's people: served-by takes the first, participants join once each.
    void peopleFromThePicker() {
        PastoralCareDetailsPageController page;
        page.setRecord(QVariant());
        page.initLoading();
        // Two people are offered and only the first, Ana, is kept.
        page.takeServedBy(QList<User>{careUser("u1", "Ana"), careUser("u2", "Bia")});
        page.takeServedBy(std::nullopt);  // cancelled
        // An empty selection is treated like a cancelled picker: the earlier choice stays.
        page.takeServedBy(QList<User>{});
        QCOMPARE(page.servedByName(), QStringLiteral("Ana"));
        page.takeParticipants(QList<User>{careUser("u1", "Ana"), careUser("u3", "Caio")});
        // Caio (u3) is already in, so the two picks of two people give u1, u3 and u4. Ana may take
        // part although she is also the attendant.
        page.takeParticipants(QList<User>{careUser("u3", "Caio"), careUser("u4", "Davi")});
        QCOMPARE(page.participants().size(), 3);
        // Removal is by position: dropping u1 moves u3 to the front.
        page.removeParticipant(0);
        QCOMPARE(page.form().participants.first().id, QStringLiteral("u3"));
    }

    // The service may send the people of a meeting as bare ids: their chips still say something,
    // and a served-by person known only by id is not shown as "nobody chosen".
    void peopleSentByIdKeepALabel() {
        const auto items = m_fixtures.message("pastoral_care/v1/dashboard@sample.post").at("items");
        PastoralCareDetailsPageController mixed;
        mixed.setRecord(QVariant::fromValue(PastoralCare::fromMap(items.at(2))));  // "user-maria", then Ana whole
        mixed.initLoading();
        QStringList names;
        for (const QVariant& p : mixed.participants()) names << p.toMap().value("name").toString();
        QCOMPARE(names, (QStringList{"Pessoa sem nome", "Ana Souza"}));

        const PastoralCare care = PastoralCare::fromMap(items.at(1));
        PastoralCareDetailsPageController servedById;
        // Keeps the record's participants and swaps in an attendant with an id but no name.
        servedById.setRecord(QVariant::fromValue(care.copyWith(care.participants, careUser("user-pastor", ""))));
        servedById.initLoading();
        QCOMPARE(servedById.servedByName(), QStringLiteral("Pessoa sem nome"));
    }

    void editSendsTheChangedCopy() {
        const PastoralCare stored = PastoralCare::fromMap(m_fixtures.message("pastoral_care/v1/insert.post"));
        std::optional<QVariant> result;
        // The pushed route only stands in for the open page. The controller is built separately
        // below, and its save closes that route through the shared router.
        auto waiting = awaitClose(QStringLiteral("/igreja/ibe-001/pastoral-care/detalhes/pc-000"), QVariant::fromValue(stored), result);
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        PastoralCareDetailsPageController page;
        // The date check in save() reads this clock, so the stored date is judged against the
        // fixed day.
        page.setClock([] { return kCareNow; });
        page.setRecord(QVariant::fromValue(stored));
        page.initLoading();
        QVERIFY(!page.isNew());
        QCOMPARE(page.dateText(), QzFormat::convertDate(stored.dateOfService, "dd/MM/yyyy"));
        QCOMPARE(page.reason(), QStringLiteral("family"));
        // The one field changed. The body checks below expect the new reason beside the stored
        // date and attendant.
        page.setReason("work");
        page.save();
        // Once the route has closed the update has been sent, so the last recorded request can be
        // read directly.
        QTRY_VERIFY(result.has_value());
        const auto body = m_gw.requestsTo("pastoral_care/v1/update").back().json();
        QCOMPARE(body.at("reason").get<std::string>(), std::string("work"));
        QCOMPARE(body.at("dateOfService").get<std::string>(), page.dateText().toStdString());
        // The attendant travels as a bare id, not as a user object.
        QCOMPARE(body.at("servedBy").get<std::string>(), std::string("user-ana"));
    }

    void insertSendsTheFormAndClosesWithTheRecord() {
        std::optional<QVariant> result;
        auto waiting = awaitClose(QStringLiteral("/igreja/ibe-001/pastoral-care/new"), {}, result);
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        PastoralCareDetailsPageController page;
        page.setClock([] { return kCareNow; });
        page.setRecord(QVariant());
        page.initLoading();
        QVERIFY(page.isNew());
        page.setDateText("10/06/2026");
        page.setNotes("  Conversa  ");
        // A reason the page does not know leaves the field empty instead of being stored as given.
        page.setReason("bogus");
        QCOMPARE(page.reason(), QString());
        page.setReason("grief");
        page.takeServedBy(QList<User>{careUser("u-pastor", "Pr. João")});
        page.takeParticipants(QList<User>{careUser("u-ana", "Ana")});
        page.save();
        QTRY_VERIFY(result.has_value());
        const auto body = m_gw.requestsTo("pastoral_care/v1/insert").back().json();
        QCOMPARE(body.at("church").get<std::string>(), std::string("ibe-001"));
        QCOMPARE(body.at("dateOfService").get<std::string>(), std::string("10/06/2026"));
        // The notes go out under `content` with their spaces; trimming only decides whether they
        // are long enough.
        QCOMPARE(body.at("content").get<std::string>(), std::string("  Conversa  "));
        QCOMPARE(body.at("reason").get<std::string>(), std::string("grief"));
        QCOMPARE(body.at("servedBy").get<std::string>(), std::string("u-pastor"));
        QVERIFY(body.at("participants") == nlohmann::ordered_json::array({"u-ana"}));
        // The page's own people go back, not the reply's.
        const PastoralCare saved = result->value<PastoralCare>();
        QCOMPARE(saved.servedBy.name, QStringLiteral("Pr. João"));
        QCOMPARE(saved.participants.size(), 1);
    }

    // The page closed while its insert waited: the reply neither toasts nor closes anything.
    void closedWhileSavingShowsNothing() {
        m_gw.reply("POST", "pastoral_care/v1/insert",
                   GatewayReply::delayed(GatewayReply::envelope(m_fixtures.message("pastoral_care/v1/insert.post")), 300));
        std::optional<QVariant> result;
        auto waiting = awaitClose(QStringLiteral("/igreja/ibe-001/pastoral-care/new"), {}, result);
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        // Created after the route is open, so only toasts from the save onwards count.
        QSignalSpy toasts(presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged);
        auto* page = new PastoralCareDetailsPageController;
        page->setClock([] { return kCareNow; });
        page->setRecord(QVariant());
        page->initLoading();
        page->setDateText("10/06/2026");
        page->setNotes("Conversa longa");
        page->setReason("grief");
        page->takeServedBy(QList<User>{careUser("u-pastor", "Pr. João")});
        page->takeParticipants(QList<User>{careUser("u-ana", "Ana")});
        page->save();
        // The request must be on its way before the page is deleted, otherwise no reply would be
        // pending.
        QTRY_COMPARE(m_gw.requestsTo("pastoral_care/v1/insert").size(), size_t(1));
        delete page;
        // Twice the 300 ms delay, so the reply has come in by the time the checks run.
        QTest::qWait(600);
        QVERIFY(toasts.isEmpty());
        // The route is still open: the late reply did not pop it.
        QCOMPARE(routers::Router::instance()->depth(), 2);
        QVERIFY(!result.has_value());
        routers::Router::instance()->pop();  // the wait ends while `result` still exists
        QTRY_VERIFY(result.has_value());
    }

    // A deletion answered false is a failure: its dialog, then the page closes without a result.
    void deletion_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("true") << true;
        QTest::newRow("false") << false;
    }
    void deletion() {
        QFETCH(bool, answer);
        // Both rows get a regular reply whose payload is a bare boolean. In the false row the
        // failure therefore comes from how the page reads the answer, not from the gateway.
        m_gw.reply("DELETE", "pastoral_care/v1/delete", GatewayReply::envelope(nlohmann::ordered_json(answer)));
        const PastoralCare stored = PastoralCare::fromMap(m_fixtures.message("pastoral_care/v1/insert.post"));
        std::optional<QVariant> result;
        auto waiting = awaitClose(QStringLiteral("/igreja/ibe-001/pastoral-care/detalhes/pc-000"), QVariant::fromValue(stored), result);
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        PastoralCareDetailsPageController page;
        page.setRecord(QVariant::fromValue(stored));
        page.initLoading();
        page.remove();
        if (answer) {
            QTRY_VERIFY(result.has_value());
            QCOMPARE(result->toBool(), true);
            return;
        }
        QTRY_COMPARE(dialogs.count(), 1);
        // These spies must exist before the dialog is closed, since closing it is what makes the
        // page ask to leave.
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        QSignalSpy home(presenter::KitState::instance(), &presenter::KitState::navigateRequested);
        QVERIFY(!result.has_value());
        // The fourth argument of dialogRequested identifies the dialog. Passing it back plays the
        // user dismissing it; until then the route stays open, as the line above checks.
        presenter::ErrorSink::instance()->dialogClosed(dialogs.at(0).at(3).toInt());
        // The page is asked to leave, without a result; the shell's view carries the request out.
        QCOMPARE(back.count() + home.count(), 1);
        // The test does the shell's part here. The wait then ends with a value present but
        // invalid, which is how a close without a result looks.
        routers::Router::instance()->pop();
        QTRY_VERIFY(result.has_value());
        QVERIFY(!result->isValid());
    }

    void filtersStartFromTheValuesAndHandBackTheMap() {
        FiltersPastoralCareScreenController screen;
        screen.setValues({{"startDate", "2024-03-10"}, {"endDate", QVariant()}, {"search", QVariant()},
                          {"reason", QVariant()}, {"servedBy", QStringList{"u9"}}, {"participants", QVariant()}});
        QCOMPARE(screen.startText(), QStringLiteral("10/03/2024"));
        QCOMPARE(screen.attendantsText(), QStringLiteral("Selecionar usuários"));  // ids only, not listed
        // Applying without any change hands back what came in: the date returns to its ISO form,
        // unset entries stay null, and the id u9 survives although no name is known for it.
        QVariantMap out = screen.apply().toMap();
        QCOMPARE(out.value("startDate").toString(), QStringLiteral("2024-03-10"));
        QVERIFY(out.value("endDate").isNull());
        QVERIFY(out.value("search").isNull());
        QCOMPARE(out.value("servedBy").toStringList(), QStringList{"u9"});

        screen.toggleReason("grief");
        screen.toggleReason("family");
        // The second toggle takes "grief" out again, leaving only "family".
        screen.toggleReason("grief");
        screen.setSearchText("x");
        // Typing and then erasing leaves an empty string, not the null of an untouched search. A
        // null QVariant also converts to an empty string, so the isNull check below is what tells
        // the two apart.
        screen.setSearchText("");
        // With false the picked people go to the participants. The person without a name still
        // counts, giving two.
        screen.takePicked(false, QList<User>{careUser("p1", "Ana"), careUser("p2", "")});
        // Cancelling the picker keeps the two already chosen.
        screen.takePicked(false, std::nullopt);
        QCOMPARE(screen.participantsText(), QStringLiteral("2 usuário(s) selecionado(s)"));
        screen.removeParticipant(0);
        QCOMPARE(screen.participantsText(), QStringLiteral("1 usuário(s) selecionado(s)"));
        out = screen.apply().toMap();
        QCOMPARE(out.value("reason").toStringList(), QStringList{"family"});
        QCOMPARE(out.value("search").toString(), QString(""));
        QVERIFY(!out.value("search").isNull());
        QCOMPARE(out.value("participants").toStringList(), QStringList{"p2"});

        // Clearing puts the search back to null, not to the empty string it held before.
        screen.clear();
        out = screen.apply().toMap();
        QVERIFY(out.value("startDate").isNull());
        QVERIFY(out.value("search").isNull());
        QVERIFY(out.value("servedBy").toStringList().isEmpty());
    }

    void aStartAfterTheEndBlocksApply() {
        FiltersPastoralCareScreenController screen;
        screen.setValues({});
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        screen.pickDate("start", QDate(2024, 3, 5));
        // The earlier end date is accepted and only flagged. The single dialog counted below comes
        // from apply(), so picking raises none.
        screen.pickDate("end", QDate(2024, 3, 1));
        QCOMPARE(screen.dateError(), QStringLiteral("A data inicial não pode ser posterior à data final."));
        // An invalid QVariant means there is nothing to hand back, unlike a filter map whose
        // entries are null.
        QVERIFY(!screen.apply().isValid());
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Erro de Validação"));
        // Start and end on the same day form a valid range, so the error clears and apply() works
        // again.
        screen.pickDate("end", QDate(2024, 3, 5));
        QVERIFY(screen.dateError().isEmpty());
        QCOMPARE(screen.apply().toMap().value("endDate").toString(), QStringLiteral("2024-03-05"));
        QCOMPARE(screen.pickerDate("start"), QDate(2024, 3, 5));
    }
};

VELMAR_TEST_MAIN(TestPastoralCareForms)
#include "tst_pastoral_care_forms.moc"
