/*
 * Fills the ticket type form through the controller's setters, as a view would, and checks the
 * field messages, the price handling and what a save sends and does afterwards. The save tests
 * register a gateway reply first, then call initState, set the fields and call handleSave, and
 * read the last request body. Router and error sink are process-wide singletons, so init() clears
 * them before each test. Success is seen through the result of a pushed page, failure through a
 * dialog, and a page deleted in mid-save through the absence of both.
 */
#include "tests/support/test_support.h"
#include "tests/support/quiet_after_close.h"

#include "core/features/ticket/domain/entities/ticket.h"
#include "core/shared/presenter/masked_input.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/event/ticket_detail_dashboard_page_controller.h"
#include "dashboard/settings/routers/router.h"
#include "tests/support/sample_service.h"

#include <QSignalSpy>

using namespace velmar;
using velmar::event::TicketDetailDashboardPageController;
using velmar::event::TicketForm;
using velmar::test::GatewayReply;

// Lets a whole form be a column in the data table. The macro has to stand outside any namespace
// and before the first use of the type with QTest.
Q_DECLARE_METATYPE(velmar::event::TicketForm)

namespace {
// A form that passes each check; the rows below start from it and spoil one field, so that one
// message at most is expected. Description and checkout limit stay unset, which makes them
// optional.
TicketForm filled() {
    TicketForm f;
    f.title = QStringLiteral("Inteira");
    f.priceCents = 1999;
    f.capacity = QStringLiteral("50");
    f.salesStart = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
    // An end equal to the start is accepted, as the "filled" row shows; the first refused value is
    // a minute earlier.
    f.salesEnd = f.salesStart;
    return f;
}
// A ticket as the service stores it: the amount is in cents and the dates are UTC texts. It has no
// checkout limit, which the form must show as empty text.
Ticket storedTicket() {
    Ticket t;
    t.id = QStringLiteral("tk-001");
    t.title = QStringLiteral("Inteira");
    t.amount = 1500;
    t.capacity = 80;
    t.startDate = QStringLiteral("2026-03-01T13:00:00.000Z");
    t.endDate = QStringLiteral("2026-04-01T02:59:00.000Z");
    return t;
}
}  // namespace

class TestTicketEditor : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() {
        m_service.reset();
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
        // newTypeIsInsertedAndReturned compares the router's depth with a fixed number, so pages
        // left over from another test would break it.
        routers::Router::instance()->reset();
        routers::Router::instance()->setGlobalRedirect({});
        presenter::ErrorSink::instance()->resetForTests();
    }

    // One message per failing field; a field that passes has none.
    void checks_data() {
        QTest::addColumn<TicketForm>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        TicketForm f = filled();
        QTest::newRow("filled") << f << "" << "";
        // One letter above the upper bound of 100.
        f.title = QString(101, u'a');
        QTest::newRow("101 letters") << f << "title" << "Título inválido. Deve conter entre 3 e 100 caracteres.";
        // Four characters would satisfy the minimum of 3, so this row fails only if the blanks
        // around the text are not counted.
        f.title = "   a";
        QTest::newRow("blanks and a letter") << f << "title" << "Título inválido. Deve conter entre 3 e 100 caracteres.";
        f = filled();
        // An empty description passes in filled(), but one blank does not: once something is
        // entered, the minimum length applies.
        f.description = " ";
        QTest::newRow("blank description") << f << "description" << "Descrição inválida. Deve conter no mínimo 6 caracteres.";
        f = filled();
        f.priceCents = 0;
        QTest::newRow("free") << f << "price" << "Preço deve ser maior que zero.";
        f = filled();
        // An invalid date makes checks() skip the pick, so the page sees a start that was not
        // chosen. The end is still set and must get no message of its own.
        f.salesStart = {};
        QTest::newRow("no start") << f << "salesStart" << "Data de início é obrigatória.";
        f = filled();
        // A minute is the smallest step that pick() can express: the end becomes 09:59 against a
        // start of 10:00.
        f.salesEnd = f.salesStart.addSecs(-60);
        QTest::newRow("end a minute early") << f << "salesEnd" << "Data de fim deve ser posterior à data de início.";
        f = filled();
        // A missing stock has its own message, different from the one for a number that is not
        // accepted.
        f.capacity = "";
        QTest::newRow("no stock") << f << "capacity" << "Quantidade disponível é obrigatória.";
        // Zero, a negative number and a fraction share one message; "10,5" shows that the stock
        // must be a whole number and is not cut down to 10.
        for (const char* stock : {"0", "-2", "10,5"}) {
            f.capacity = stock;
            QTest::newRow(qPrintable(QStringLiteral("stock %1").arg(stock)))
                << f << "capacity" << "Quantidade disponível deve ser um número positivo.";
        }
        f = filled();
        f.limitPerCheckout = "0";
        QTest::newRow("limit 0") << f << "limitPerCheckout" << "Limite por compra deve ser um número positivo.";
    }
    void checks() {
        QFETCH(TicketForm, form);
        QFETCH(QString, field);
        QFETCH(QString, message);
        TicketDetailDashboardPageController page;
        page.initState();
        page.setTitle(form.title);
        page.setDescription(form.description);
        // The price goes in as masked text, so 1999 cents are formatted here and read back by the
        // controller before the check runs.
        page.setPriceText(presenter::masked::money(form.priceCents));
        page.setCapacity(form.capacity);
        page.setLimitPerCheckout(form.limitPerCheckout);
        if (form.salesStart.isValid())
            page.pick("start", form.salesStart.date(), form.salesStart.time().hour(), form.salesStart.time().minute());
        if (form.salesEnd.isValid())
            page.pick("end", form.salesEnd.date(), form.salesEnd.time().hour(), form.salesEnd.time().minute());
        // An empty field name marks the row as valid, so the expected result follows from it.
        QCOMPARE(page.validateFields(), field.isEmpty());
        const QVariantMap errors = page.errors();
        // The failing field must hold its message and the other entries must be empty, so one
        // mistake cannot spill over to another field.
        for (auto it = errors.cbegin(); it != errors.cend(); ++it)
            QCOMPARE(it.value().toString(), it.key() == field ? message : QString());
        // Typing in a field clears only its own message.
        if (!field.isEmpty() && field != "salesStart" && field != "salesEnd") {
            // Changing the title must leave the message of another field in place. For the title
            // rows there is nothing further to compare.
            page.setTitle(page.title() + "x");
            if (field != "title") QCOMPARE(page.errors().value(field).toString(), message);
        }
    }

    // Typed digits enter as cents; a stored 1500 shows as R$ 15,00.
    void priceAsCents() {
        TicketDetailDashboardPageController page;
        page.initState();
        QCOMPARE(page.priceCents(), 0);
        page.setPriceText(QStringLiteral("R$ 19,99"));
        QCOMPARE(page.priceCents(), 1999);
        // setTicket only hands the record over before initState runs again to load the form from
        // it; the stored 1500 then replaces the 1999 typed above.
        page.setTicket(QVariant::fromValue(storedTicket()));
        page.initState();
        QCOMPARE(page.priceText(), presenter::masked::money(1500));
        QCOMPARE(page.priceCents(), 1500);
    }

    // A new type: insert with the event, the church, cents, UTC texts and no limit; closes with it.
    void newTypeIsInsertedAndReturned() {
        m_gw.reply("POST", "ticket/v1/insert", GatewayReply::envelope(m_fixtures.message("ticket/v1/insert.post")));
        test::await(routers::Router::instance()->goTo(QStringLiteral("/igreja/ibe-001/events")));
        std::optional<QVariant> result;
        // The coroutine outlives the call that starts it, so it takes the target as a reference
        // parameter and captures nothing: captures would sit in the temporary lambda, which is
        // gone after this statement. The variable result lives until the test ends.
        auto waiting = [](std::optional<QVariant>& out) -> QCoro::Task<void> {
            out = co_await routers::Router::instance()->pushPageForResult(QUrl(QStringLiteral("about:blank")));
        }(result);
        // Depth 2 is the events route plus the pushed page. The save must not start earlier, as
        // closing the page is what completes the waiting push.
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);

        TicketDetailDashboardPageController page;
        page.setEventId("ev-001");
        page.initState();
        QVERIFY(page.isNew());
        page.setTitle("Lote especial");
        page.setPriceText("R$ 25,00");
        page.setCapacity("50");
        page.pick("start", QDate(2026, 11, 1), 0, 0);
        page.pick("end", QDate(2027, 2, 11), 23, 59);
        page.handleSave();
        QTRY_VERIFY(result.has_value());
        // The id comes from the gateway's reply and not from the form, which proves that the
        // stored ticket is handed back.
        QCOMPARE(result->value<Ticket>().id, std::optional<QString>("tk-004"));

        const Json body = Json::parse(m_gw.lastRequest().body);
        // "R$ 25,00" is sent as 2500 cents, and the typed "50" as a JSON number, not as text.
        QVERIFY(body["amount"] == Json(2500));
        QVERIFY(body["capacity"] == Json(50));
        QVERIFY(body["limitPerCheckout"].is_null());
        QVERIFY(body["event"] == Json("ev-001"));
        QVERIFY(body["church"] == Json("ibe-001"));
        // Local midnight is converted here as well, so the test holds in any time zone; three
        // hours behind UTC it gives 2026-11-01 03:00:00.000Z.
        const QString start = QDateTime(QDate(2026, 11, 1), QTime(0, 0)).toUTC().toString("yyyy-MM-dd HH:mm:ss.zzz") + "Z";
        QCOMPARE(QString::fromStdString(body["startDate"].get<std::string>()), start);
    }

    // An edited type saved unchanged sends what it had, by id; a refusal keeps the form.
    void editedTypeFailureKeepsTheForm() {
        m_gw.reply("PUT", "ticket/v1/update", GatewayReply::failure("Ingresso com vendas"));
        TicketDetailDashboardPageController page;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.setEventId("ev-001");
        page.setTicket(QVariant::fromValue(storedTicket()));
        page.initState();
        QCOMPARE(page.capacity(), QStringLiteral("80"));
        QCOMPARE(page.limitPerCheckout(), QString());
        page.handleSave();
        QTRY_COMPARE(dialogs.count(), 1);
        // The dialog carries a fixed title and, as its second argument, the text of the service's
        // refusal.
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Erro ao salvar ingresso"));
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Ingresso com vendas"));
        const Json body = Json::parse(m_gw.lastRequest().body);
        QVERIFY(body["id"] == Json("tk-001"));
        QVERIFY(body["amount"] == Json(1500));
        // The stored instant is unchanged in any time zone; just the layout differs, with a blank
        // in place of the T.
        QVERIFY(body["startDate"] == Json("2026-03-01 13:00:00.000Z"));
        QCOMPARE(page.title(), QStringLiteral("Inteira"));
    }

    // The page closed while its save waited: the reply neither toasts nor closes anything.
    void closedWhileSavingShowsNothing() {
        m_gw.reply("POST", "ticket/v1/insert",
                   GatewayReply::delayed(GatewayReply::envelope(m_fixtures.message("ticket/v1/insert.post")), 300));
        test::QuietAfterClose watch;
        // Created on the heap so that it can be deleted while its request is still open.
        auto* page = new TicketDetailDashboardPageController;
        page->setEventId("ev-001");
        page->initState();
        page->setTitle("Lote especial");
        page->setPriceText("R$ 25,00");
        page->setCapacity("50");
        page->pick("start", QDate(2026, 11, 1), 0, 0);
        page->pick("end", QDate(2027, 2, 11), 23, 59);
        page->handleSave();
        // The request must have reached the gateway before the page goes, otherwise the late reply
        // this test is about would not exist. The delay keeps that reply back until after the
        // delete.
        QTRY_COMPARE(m_gw.requestsTo("ticket/v1/insert").size(), size_t(1));
        delete page;
        watch.verifyQuiet();
    }
};

VELMAR_TEST_MAIN(TestTicketEditor)
#include "tst_ticket_editor.moc"
