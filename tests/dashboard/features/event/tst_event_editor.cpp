/*
 * Exercises the event editor at two levels: the free functions that build a form from a stored
 * event, check it and merge it back, and the page controller that adds saving, ticket cards,
 * account state and the public link. Gateway replies are set by the test before the action that
 * asks for them. The current church, router and error sink are shared singletons, so init() resets
 * them before every test function and data row. Tests that need a loaded page call setRecord(),
 * then initState(), then wait for the ticket load before they act.
 */
#include "tests/support/test_support.h"

#include "core/features/event/domain/entities/event.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/event/event_dates.h"
#include "dashboard/features/event/event_detail_dashboard_page_controller.h"
#include "core/shared/navigation/record_types.h"
#include "dashboard/settings/routers/router.h"
#include "tests/support/sample_service.h"

#include <QSignalSpy>
#include <QTimeZone>

using namespace velmar;
using velmar::event::EventDetailDashboardPageController;
using velmar::event::EventEditorForm;
using velmar::test::GatewayReply;

// Lets a QTest column and QFETCH carry a whole form. The macro specialises a Qt template, so it
// has to stay at global scope and name the type in full.
Q_DECLARE_METATYPE(velmar::event::EventEditorForm)

namespace {
// Recipient and status are the two values the account state is worked out from, so both are left
// to the caller. The link ends in a slash, and promotionLink() expects exactly one slash before
// "events".
Church editorChurch(std::optional<QString> recipient, std::optional<QString> status) {
    Church c("ibe-001", "ibe", "IBE", std::nullopt);
    c.recipientId = recipient;
    c.status = status;
    c.linkUrl = QStringLiteral("https://igrejas.example.org/ibe/");
    return c;
}
// The baseline record: published, paid by pix, with a 15-minute reservation. Its church has no
// recipient on purpose, so savedRecord() can tell the stored church from the current one. Changing
// a value here moves expectations in several tests below.
Event storedEvent() {
    Event e;
    e.id = QStringLiteral("ev-001");
    e.title = QStringLiteral("Conferência");
    e.startDate = QStringLiteral("2027-02-12T22:00:00.000Z");
    e.endDate = QStringLiteral("2027-02-15T01:00:00.000Z");
    e.registrationType = QStringLiteral("ticket");
    e.eventType = QStringLiteral("inPerson");
    e.paymentMethod = {QStringLiteral("pix")};
    e.reservationTimeInMinutes = 15;
    e.visibility = true;
    e.church = Church("ibe-001", "ibe", "IBE", std::nullopt);
    return e;
}
// A form that passes the checks, as the "stored" row proves. The failing rows start from it and
// spoil one thing, so a refusal can be traced to that change.
EventEditorForm valid() { return event::editorFormOf(storedEvent()); }
}  // namespace

class TestEventEditor : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    // Runs once for the whole class. The type registration sits in a process-wide instance, so
    // unlike the state in init() it needs no repeating.
    void initTestCase() {
        m_service.start(test::SampleService::Replies::SetByTest);
        navigation::RecordTypes::instance().registerType<Event>(QStringLiteral("Event"));
    }
    void init() {
        m_service.reset();
        // A recipient plus "active" is the "ready" case of accountStates(), so a test that says
        // nothing about the account starts with one that blocks nothing.
        ChurchSMStore::instance()->setCurrent(editorChurch("re_123", "active"));
        routers::Router::instance()->reset();
        // An empty redirect leaves the router without a rule that could send a test's path
        // elsewhere.
        routers::Router::instance()->setGlobalRedirect({});
        presenter::ErrorSink::instance()->resetForTests();
    }

    // The stored record as the form shows it: fallbacks, switches by membership, the "+".
    void formFromRecord() {
        Event e = storedEvent();
        // Both types are emptied to reach the fallbacks: a record without them opens as an
        // in-person event with ticket registration.
        e.eventType.clear();
        e.registrationType.clear();
        e.organizerPhone = QStringLiteral("5511988887777");
        const EventEditorForm f = event::editorFormOf(e);
        QCOMPARE(f.eventType, QStringLiteral("inPerson"));
        QCOMPARE(f.registrationType, QStringLiteral("ticket"));
        // The stored list holds just "pix", so one switch of the three is on.
        QCOMPARE(std::tuple(f.creditCard, f.pix, f.boleto), std::tuple(false, true, false));
        QCOMPARE(f.phone, QStringLiteral("+5511988887777"));
        QCOMPARE(f.reservationTime, QStringLiteral("15"));
        // A "Z" time is an instant; untouched, it goes back as the same instant with "Z".
        QCOMPARE(f.start, QDateTime(QDate(2027, 2, 12), QTime(22, 0), QTimeZone::utc()));
        QCOMPARE(event::isoDateTime(f.start), QStringLiteral("2027-02-12T22:00:00.000Z"));
    }

    void checks_data() {
        QTest::addColumn<EventEditorForm>("form");
        // The expected title of the refusal, where an empty text means the form is accepted. The
        // form variable carries over from row to row until valid() resets it, so the order of
        // these lines matters.
        QTest::addColumn<QString>("title");
        EventEditorForm f = valid();
        QTest::newRow("stored") << f << "";
        f.organizerEmail = "jovens@esperanca";
        QTest::newRow("mail without a dot in its domain") << f << "E-mail inválido";
        f = valid();
        f.phone = "+55119";
        f.phoneValid = false;
        QTest::newRow("typed invalid phone") << f << "Telefone inválido";
        // phoneValid is still false from the row above. What is left is the bare country prefix,
        // which counts as a typed number and is refused.
        f.phone = "+55";
        QTest::newRow("emptied phone") << f << "Telefone inválido";
        f = valid();
        // With no text at all the phone counts as not given, so phoneValid being false does not
        // matter.
        f.phone.clear();
        f.phoneValid = false;
        QTest::newRow("untouched empty phone") << f << "";
        f = valid();
        // Pix was the one method switched on, so this leaves a ticket event with no way to pay.
        f.pix = false;
        QTest::newRow("ticket without a method") << f << "Selecione uma forma de pagamento";
        // The methods are still off from the row above; without registration they are not
        // required.
        f.registrationType = "none";
        QTest::newRow("no registration without a method") << f << "";
        f = valid();
        // One minute early: the start is 22:00 UTC, so the end becomes 21:59 on the same day.
        f.end = f.start.addSecs(-60);
        QTest::newRow("end before start") << f << "Verifique todas as informações";
    }
    void checks() {
        QFETCH(EventEditorForm, form);
        QFETCH(QString, title);
        const auto refusal = event::checkEventEditor(form);
        // The first member of the refusal is its title. No refusal turns into an empty string,
        // which matches the empty title of the accepted rows.
        QCOMPARE(refusal ? refusal->first : QString(), title);
    }

    // What a save sends: the form over the stored record, the current church, status by switch.
    void savedRecord() {
        EventEditorForm f = valid();
        // Emptied fields are not treated alike: an emptied reservation time keeps the stored 15,
        // an emptied title is saved as empty, and an emptied phone, further down, becomes no
        // value.
        f.reservationTime.clear();
        f.publish = false;
        f.creditCard = f.boleto = true;
        f.title.clear();
        const Church current = editorChurch("re_123", "active");
        Event e = event::savedEventOf(storedEvent(), f, current);
        QCOMPARE(e.reservationTimeInMinutes, std::optional<qint64>(15));
        QCOMPARE(e.visibility, false);
        QCOMPARE(e.status, QStringLiteral("draft"));
        // The list comes out in the fixed order card, pix, boleto, although pix was stored first
        // and the other two were switched on later.
        QCOMPARE(e.paymentMethod, QStringList({"creditCard", "pix", "boleto"}));
        QCOMPARE(e.title, QString());
        // The stored church has no recipient, so "re_123" can only have come from the current
        // church.
        QCOMPARE(e.church.recipientId, std::optional<QString>("re_123"));
        // The merge starts again from a fresh stored event, so 45 replaces 15 here and nothing is
        // left over from the first save.
        f.reservationTime = "45";
        f.phone.clear();
        e = event::savedEventOf(storedEvent(), f, current);
        QCOMPARE(e.reservationTimeInMinutes, std::optional<qint64>(45));
        QCOMPARE(e.organizerPhone, std::nullopt);
    }

    // A new venue goes whole and the page closes with the stored event carrying it.
    void saveSendsAndCloses() {
        m_gw.reply("GET", "ticket/v1/dashboard-list", GatewayReply::envelope(m_fixtures.message("ticket/v1/dashboard-list")));
        m_gw.reply("PUT", "event/v1/update", GatewayReply::envelope(m_fixtures.message("event/v1/update.put")));
        // The event list goes in first, so that the editor pushed on top of it has a page to close
        // back to.
        test::await(routers::Router::instance()->goTo(QStringLiteral("/igreja/ibe-001/events")));
        std::optional<QVariant> result;
        // The result comes in as a reference parameter, not a capture: the lambda object is a
        // temporary, and its captures would be gone when the coroutine resumes after co_await. The
        // variable itself outlives the wait.
        auto waiting = [](std::optional<QVariant>& out) -> QCoro::Task<void> {
            out = co_await routers::Router::instance()->pushForResult(QStringLiteral("/igreja/ibe-001/events/detalhes/ev-001"),
                                                                      QVariant::fromValue(storedEvent()));
        }(result);
        // Two levels are the list and the editor. The push must be in place before the save,
        // because closing the page is what delivers the result.
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);

        EventDetailDashboardPageController page;
        page.setRecord(QVariant::fromValue(storedEvent()));
        page.initState();
        // The ticket request has to finish first, since the body check below reads the last
        // request and expects the update.
        QTRY_VERIFY(!page.loadingTickets());
        Address venue;
        venue.road = QStringLiteral("Rua Nova");
        venue.city = QStringLiteral("Campinas");
        page.chooseAddress(QVariant::fromValue(venue));
        page.handleSave();
        QTRY_VERIFY(result.has_value());
        QCOMPARE(result->value<Event>().address->road, QStringLiteral("Rua Nova"));

        const Json body = Json::parse(m_gw.lastRequest().body);
        // The church travels as its id alone, whereas the address goes as an object.
        QVERIFY(body["church"] == Json("ibe-001"));
        QVERIFY(body["address"].is_object());
        QVERIFY(body["startDate"] == Json("2027-02-12T22:00:00.000Z"));
        // The stored event sets no status, so "published" comes from the publish switch, the
        // opposite of the "draft" in savedRecord().
        QVERIFY(body["status"] == Json("published"));
    }

    void accountStates_data() {
        QTest::addColumn<std::optional<QString>>("recipient");
        QTest::addColumn<std::optional<QString>>("status");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("ready") << std::optional<QString>("re_1") << std::optional<QString>("active") << "ready" << "";
        QTest::newRow("refused") << std::optional<QString>("re_1") << std::optional<QString>("refused") << "refused" << "Conta negada";
        QTest::newRow("no account") << std::optional<QString>() << std::optional<QString>() << "incomplete" << "Cadastro incompleto";
        // A recipient of blanks counts as missing, and that is decided before the status:
        // "refused" here still gives "incomplete".
        QTest::newRow("blank account") << std::optional<QString>("  ") << std::optional<QString>("refused") << "incomplete"
                                       << "Cadastro incompleto";
    }
    // The account decides the state and what "Adicionar" says.
    void accountStates() {
        QFETCH(std::optional<QString>, recipient);
        QFETCH(std::optional<QString>, status);
        QFETCH(QString, state);
        QFETCH(QString, dialog);
        ChurchSMStore::instance()->setCurrent(editorChurch(recipient, status));
        EventDetailDashboardPageController page;
        Event e = storedEvent();
        // A saved method keeps the payment-method dialog of addTicketRules() from coming up in
        // place of the account dialog.
        e.paymentMethod = {"creditCard"};
        page.setRecord(QVariant::fromValue(e));
        QCOMPARE(page.accountState(), state);
        // A ready account has no dialog to check, so that row ends with its state.
        if (dialog.isEmpty()) return;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.addTicket();
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), dialog);
        QCOMPARE(dialogs.at(0).at(2).toString(), QStringLiteral("Entendi"));
    }

    // Methods switched on but not saved do not count; a finished event adds nothing.
    void addTicketRules() {
        // The load fails on purpose: loadingTickets() must still go back to false, and the card
        // list stays empty.
        m_gw.reply("GET", "ticket/v1/dashboard-list", GatewayReply::failure("fora do ar"));
        EventDetailDashboardPageController page;
        Event e = storedEvent();
        e.paymentMethod.clear();
        page.setRecord(QVariant::fromValue(e));
        page.initState();
        QTRY_VERIFY(!page.loadingTickets());
        QCOMPARE(page.ticketCards().size(), 0);
        page.setAcceptsPix(true);
        // The spy starts after the load, so a dialog raised by the failed request would not shift
        // the indexes below.
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.addTicket();
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Formas de pagamento necessárias"));
        // Yesterday at 10:00 ends the event through the form alone, without a save. The dialog
        // count then stays at 1, which shows that addTicket() returns without a message.
        page.pick("end", QDate::currentDate().addDays(-1), 10, 0);
        QVERIFY(page.isEventFinished());
        page.addTicket();
        QCOMPARE(dialogs.count(), 1);
        page.pick("end", QDate::currentDate().addDays(2), 10, 0);
        QVERIFY(!page.isEventFinished());
    }

    // Cards read sold/capacity, 0 for none.
    void ticketCards() {
        m_gw.reply("GET", "ticket/v1/dashboard-list", GatewayReply::envelope(m_fixtures.message("ticket/v1/dashboard-list")));
        EventDetailDashboardPageController page;
        page.setRecord(QVariant::fromValue(storedEvent()));
        page.initState();
        QTRY_COMPARE(page.ticketCards().size(), 3);
        QCOMPARE(page.ticketCards().at(0).toMap().value("capacityText").toString(), QStringLiteral("37/100"));
        // The reply is set by path, so the query is checked separately to prove that the list was
        // asked for this event.
        QVERIFY(m_gw.lastRequest().query.find("event=ev-001") != std::string::npos);
    }

    // "Resolver": a refused account gets the 4-second notice, an incomplete one the tax page.
    void resolveAccount() {
        ChurchSMStore::instance()->setCurrent(editorChurch("re_1", "refused"));
        EventDetailDashboardPageController page;
        // init() does not reset the toasts, so it is done here before they are counted.
        presenter::UiFeedback::instance()->resetForTests();
        QSignalSpy pushed(routers::Router::instance(), &routers::Router::pushed);
        page.resolveAccount();
        const QVariantList toasts = presenter::UiFeedback::instance()->toasts();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts.at(0).toMap().value("text").toString(),
                 QStringLiteral("Entre em contato com o suporte para resolver esta situação."));
        QCOMPARE(pushed.count(), 0);
        // The same page object is kept: the account is read from the store at the time of the
        // call, not when the page is built.
        ChurchSMStore::instance()->setCurrent(editorChurch(std::nullopt, std::nullopt));
        page.resolveAccount();
        QTRY_COMPARE(pushed.count(), 1);
        QCOMPARE(pushed.at(0).at(0).toMap().value("location").toString(), QStringLiteral("/igreja/ibe-001/financial/tax-details"));
    }

    // The link is the church's public address and the id; without an http(s) address, none.
    void promotionLink() {
        EventDetailDashboardPageController page;
        page.setRecord(QVariant::fromValue(storedEvent()));
        page.initState();
        QVERIFY(page.promoted());
        QCOMPARE(page.promotionLink(), QStringLiteral("https://igrejas.example.org/ibe/events/ev-001"));
        // Promotion follows the switch at once, before any save.
        page.setPublish(false);
        QVERIFY(!page.promoted());
        Church noLink = editorChurch("re_1", "active");
        // A scheme other than http or https gives an empty link, even though the event id is
        // known.
        noLink.linkUrl = QStringLiteral("javascript:alert(1)");
        ChurchSMStore::instance()->setCurrent(noLink);
        QCOMPARE(page.promotionLink(), QString());
    }
};

// The Q_OBJECT class lives in a .cpp, so its .moc has to be included after the class definition.
VELMAR_TEST_MAIN(TestEventEditor)
#include "tst_event_editor.moc"
