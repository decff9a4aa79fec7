/*
 * Exercises the creation of an event, from the ordered checks on a form to the page controller
 * that fills the form, sends the insert and closes with the new event. The check tests call
 * checkNewEvent() on forms built by hand, while the page tests go through setters, pick() and
 * chooseAddress() before create(). A refused or failed create leaves the form as it was. The
 * gateway, church store, router and error sink are shared by the tests and reset in init().
 */
#include "tests/support/test_support.h"
#include "tests/support/quiet_after_close.h"
#include "tests/support/recording_navigator.h"
#include "core/shared/presenter/ui_feedback.h"

#include "core/features/event/domain/entities/event.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/event/event_new_dashboard_page_controller.h"
#include "core/shared/navigation/record_types.h"
#include "dashboard/settings/routers/router.h"
#include "tests/support/sample_service.h"

#include <QSignalSpy>

using namespace velmar;
using velmar::event::EventNewDashboardPageController;
using velmar::event::NewEventForm;
using velmar::test::GatewayReply;

// QTest columns store their values as QVariant, so the form type has to be known to the meta-type
// system before checks_data() uses it.
Q_DECLARE_METATYPE(velmar::event::NewEventForm)

namespace {
Address venue() {
    Address a;
    a.road = QStringLiteral("Avenida Paulista");
    a.city = QStringLiteral("São Paulo");
    a.type = QStringLiteral("event");
    return a;
}
// Passes the checks without an event type being set, so the default type is one that needs an
// address and no url. The times run over New Year: compared as text, "01/01/2027" would sort
// before "31/12/2026", so the order check has to work on real dates.
NewEventForm complete() {
    NewEventForm f;
    f.title = QStringLiteral("Culto de Ceia");
    f.description = QStringLiteral("Celebração da Ceia");
    f.startText = QStringLiteral("31/12/2026 22:00");
    f.endText = QStringLiteral("01/01/2027 00:30");
    f.address = venue();
    return f;
}
}  // namespace

class TestEventNew : public QObject, private test::UsesSampleService {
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
        presenter::ErrorSink::instance()->resetForTests();
    }

    // The checks in their order: the first that fails names its message and field.
    void checks_data() {
        QTest::addColumn<NewEventForm>("form");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("field");
        NewEventForm f = complete();
        QTest::newRow("complete") << f << "" << "";
        // Two characters, one below the minimum of three.
        f.title = "Oi";
        QTest::newRow("short title") << f << "Título inválido. Deve ter entre 3 e 100 caracteres." << "title";
        f = complete();
        // Eight characters as typed but four without the blanks, below the minimum of six, so the
        // length is taken after trimming.
        f.description = "  Ceia  ";
        QTest::newRow("short description") << f << "Descrição inválida. Deve ter no mínimo 6 caracteres." << "description";
        f = complete();
        f.endText.clear();
        QTest::newRow("no end") << f << "Por favor, selecione a data e hora de início e término do evento." << "";
        f = complete();
        // The value is spelled "hibrid" in the code. This type needs both an address and a url,
        // and neither is set here, so the row fixes which of the two is reported first.
        f.eventType = "hibrid";
        f.address.reset();
        QTest::newRow("hybrid without address before its url")
            << f << "Por favor, selecione um endereço para o evento presencial." << "";
        f = complete();
        // The address from complete() is still there; it does not make up for the missing url.
        f.eventType = "online";
        QTest::newRow("online without url") << f << "Por favor, informe a URL do evento online." << "";
        f.eventUrl = "live.example.org/culto";
        QTest::newRow("url without scheme") << f << "URL do evento inválida. Verifique se a URL é válida." << "eventUrl";
        // The type is still "online" from the rows above, so the scheme is the one thing that
        // turns the refusal into a pass.
        f.eventUrl = "https://live.example.org/culto";
        QTest::newRow("url with scheme") << f << "" << "";
        f = complete();
        // Start and end may be equal; the refusal begins one minute earlier, at 21:59 against
        // 22:00 in the next row.
        f.endText = f.startText;
        QTest::newRow("same minute") << f << "" << "";
        f.endText = "31/12/2026 21:59";
        QTest::newRow("end before start") << f << "A data e hora de término deve ser posterior à data e hora de início." << "";
    }
    void checks() {
        QFETCH(NewEventForm, form);
        QFETCH(QString, message);
        QFETCH(QString, field);
        const auto problem = event::checkNewEvent(form);
        QCOMPARE(problem ? problem->message : QString(), message);
        // The field is empty for problems that are not tied to one text input, such as the dates,
        // the address or a missing url.
        QCOMPARE(problem ? problem->field : QString(), field);
    }

    // A refused form shows its dialog, keeps what was typed and sends nothing.
    void refusedFormSendsNothing() {
        EventNewDashboardPageController page;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        QSignalSpy focus(&page, &EventNewDashboardPageController::focusRequested);
        // Description, dates and address are empty as well, yet the title is the one reported,
        // because it is checked first.
        page.setTitle("Oi");
        page.create();
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Verifique todas as informações"));
        QCOMPARE(focus.at(0).at(0).toString(), QStringLiteral("title"));
        QCOMPARE(page.title(), QStringLiteral("Oi"));
        // The count is read straight after create(), with no event loop turn in between. The
        // size_t is needed because QCOMPARE wants the same type on both sides.
        QCOMPARE(m_gw.requestCount(), size_t(0));
    }

    // Address and url both go when set, the dates as UTC text, and the page closes with the event.
    void createSendsTheBodyAndClosesWithTheEvent() {
        m_gw.reply("POST", "event/v1/insert", GatewayReply::envelope(m_fixtures.message("event/v1/insert.post")));
        // Closing the form needs a page underneath, so the list is opened before the push.
        test::await(routers::Router::instance()->goTo(QStringLiteral("/igreja/ibe-001/events")));
        std::optional<QVariant> result;
        auto waiting = [](std::optional<QVariant>& out) -> QCoro::Task<void> {
            out = co_await routers::Router::instance()->pushForResult(QStringLiteral("/igreja/ibe-001/events/new"));
        }(result);
        // The push runs in a coroutine, so the test waits for both levels before it fills in the
        // form.
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);

        EventNewDashboardPageController page;
        page.setTitle("Culto de Ceia");
        page.setDescription("Celebração da Ceia");
        page.pick("start", QDate(2026, 12, 31), 22, 0);
        page.pick("end", QDate(2027, 1, 1), 0, 30);
        // pick() writes the same "dd/MM/yyyy HH:mm" text that the checks read.
        QCOMPARE(page.startText(), QStringLiteral("31/12/2026 22:00"));
        page.chooseAddress(QVariant::fromValue(venue()));
        page.setEventType("online");
        page.setEventUrl("https://live.example.org/ceia");
        page.setEventType("bogus");  // never none of the three
        QCOMPARE(page.eventType(), QStringLiteral("online"));
        page.create();
        QTRY_VERIFY(result.has_value());
        // The form has no id, so "ev-900" shows that the result was built from the reply.
        QCOMPARE(result->value<Event>().id, std::optional<QString>("ev-900"));

        const Json body = Json::parse(m_gw.lastRequest().body);
        // The picked time is local, and the expected text is derived from it in the same way, so
        // the test holds in whatever zone it runs. At UTC-3, for example, 31/12 22:00 goes out as
        // "2027-01-01 01:00:00.000Z", with a blank instead of a "T".
        const QDateTime start = QDateTime(QDate(2026, 12, 31), QTime(22, 0)).toUTC();
        QCOMPARE(QString::fromStdString(body["startDate"].get<std::string>()),
                 start.toString("yyyy-MM-dd HH:mm:ss.zzz") + "Z");
        QVERIFY(body["address"].is_object());
        QVERIFY(body["onlineEventUrl"] == Json("https://live.example.org/ceia"));
        QVERIFY(body["eventType"] == Json("online"));
        // An event without a cover sends the key with an empty string instead of leaving it out.
        QVERIFY(body["cover"] == Json(""));
        QVERIFY(body["church"] == Json("ibe-001"));
        // "address" would come first in alphabetical order, so this also proves that the body
        // keeps the order in which it was written.
        QCOMPARE(body.begin().key(), std::string("church"));
    }

    // The service's own message becomes the text of the dialog under a general title, and the
    // typed values stay so that the user can try again.
    void failedCreateKeepsTheForm() {
        m_gw.reply("POST", "event/v1/insert", GatewayReply::failure("Igreja sem permissão"));
        EventNewDashboardPageController page;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.setTitle("Culto de Ceia");
        page.setDescription("Celebração da Ceia");
        page.pick("start", QDate(2026, 12, 31), 22, 0);
        page.pick("end", QDate(2026, 12, 31), 23, 0);
        page.chooseAddress(QVariant::fromValue(venue()));
        page.create();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Ocorreu um erro"));
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Igreja sem permissão"));
        QCOMPARE(page.title(), QStringLiteral("Culto de Ceia"));
        QVERIFY(page.addressText().contains("Avenida Paulista"));
    }

    // The page closed while its insert waited: the reply neither toasts nor closes anything.
    void closedWhileSavingShowsNothing() {
        // The 300 ms leave time to delete the page while the insert is still open.
        m_gw.reply("POST", "event/v1/insert",
                   GatewayReply::delayed(GatewayReply::envelope(m_fixtures.message("event/v1/insert.post")), 300));
        test::QuietAfterClose watch;
        // Made on the heap so that the test can destroy it in the middle of the request instead of
        // at the end of the scope.
        auto* page = new EventNewDashboardPageController;
        page->setTitle("Culto de Ceia");
        page->setDescription("Celebração da Ceia");
        page->pick("start", QDate(2026, 12, 31), 22, 0);
        page->pick("end", QDate(2026, 12, 31), 23, 0);
        page->chooseAddress(QVariant::fromValue(venue()));
        page->create();
        // Deleting before the gateway has the request would not test a late reply, so the arrival
        // is awaited first.
        QTRY_COMPARE(m_gw.requestsTo("event/v1/insert").size(), size_t(1));
        delete page;
        watch.verifyQuiet();
    }
};

VELMAR_TEST_MAIN(TestEventNew)
#include "tst_event_new.moc"
