/*
 * Exercises the sales side of an event: the helpers for labels, filters, shares and the refund
 * rule, then the dashboard, the sale details page and the receipt. The fixtures supply tickets,
 * orders and admissions, and the tests lean on their contents and order, so editing a fixture can
 * break counts and indexes here. The dashboard gets its event before initState() starts the loads,
 * whereas the details page and the receipt work on a record handed to them. Tests of those two
 * change copies of fixture orders to reach one case at a time.
 */
#include "tests/support/test_support.h"

#include "core/features/event/domain/entities/event.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/event/event_ticket_dashboard_page_controller.h"
#include "dashboard/features/event/receipt_of_payment_ticket_page_controller.h"
#include "dashboard/features/event/sale_details_page_controller.h"
#include "dashboard/features/event/sale_labels.h"
#include "dashboard/settings/routers/router.h"
#include "tests/support/sample_service.h"
#include "core/shared/utils/qz_format.h"

#include <QSignalSpy>
#include <QTimeZone>

using namespace velmar;
using velmar::test::GatewayReply;

namespace {
// The id is enough for the dashboard, whose figures, orders and admissions come from the gateway.
Event theEvent() {
    Event e;
    e.id = QStringLiteral("ev-001");
    return e;
}
// A missing key gives an empty string, not an error, so a comparison with an empty text would not
// notice a misspelt key. The index has to be within the list.
QString textOf(const QVariantList& list, int i, const char* key) { return list.at(i).toMap().value(key).toString(); }
// Packs an order the way the details page takes it: two fixed keys, with the admissions wrapped
// one by one in QVariants.
QVariantMap saleRecord(const TicketDetail& order, const QList<TicketDetailIndividual>& admissions) {
    QVariantList list;
    for (const auto& a : admissions) list.append(QVariant::fromValue(a));
    return {{"ticketDetail", QVariant::fromValue(order)}, {"ticketDetailIndividuals", list}};
}
}  // namespace

class TestEventSales : public QObject, private test::UsesSampleService {
    Q_OBJECT

    QList<TicketDetail> orders() const {
        // Parses the fixture afresh on each call, so a test may change what it gets without
        // touching another test. Positions matter: receipt() takes the order at index 2 as its
        // boleto, and the one at index 4 reads as refunded.
        QList<TicketDetail> out;
        // Kept in a named variable because the loop runs over a part of it; a temporary could be
        // destroyed before the first pass.
        const Json reply = m_fixtures.message("ticket_details/v1/dashboard-list");
        for (const auto& item : reply["items"]) out.append(TicketDetail::fromMap(item));
        return out;
    }
    QList<TicketDetailIndividual> admissions() const {
        QList<TicketDetailIndividual> out;
        const Json reply = m_fixtures.message("ticket_detail_individual/v1/dashboard-list");
        for (const auto& item : reply["items"]) out.append(TicketDetailIndividual::fromMap(item));
        return out;
    }
    // Sets replies for the four requests the dashboard makes on opening. A test may set one of
    // them again afterwards to replace it, as failedLoadMarksItsTab() does.
    void serveAll() {
        m_gw.reply("POST", "ticket/v1/statistics", GatewayReply::envelope(m_fixtures.message("ticket/v1/statistics")));
        m_gw.reply("GET", "ticket/v1/dashboard-list", GatewayReply::envelope(m_fixtures.message("ticket/v1/dashboard-list")));
        m_gw.reply("GET", "ticket_details/v1/dashboard-list",
                   GatewayReply::envelope(m_fixtures.message("ticket_details/v1/dashboard-list")));
        m_gw.reply("GET", "ticket_detail_individual/v1/dashboard-list",
                   GatewayReply::envelope(m_fixtures.message("ticket_detail_individual/v1/dashboard-list")));
    }

private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() {
        m_service.reset();
        // The refund test relies on this church: its id goes into the request, and the fixture
        // order is accepted for it.
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
        routers::Router::instance()->reset();
        routers::Router::instance()->setGlobalRedirect({});
        presenter::ErrorSink::instance()->resetForTests();
    }

    void labels() {
        QCOMPARE(event::paymentMethodLabel(QStringLiteral("credit_card")), QStringLiteral("Cartão de Crédito"));
        // A code without a label is shown as it stands, while a missing one reads "Inválido". The
        // icon has no such text to show and falls back to the card outline.
        QCOMPARE(event::paymentMethodLabel(QStringLiteral("crypto")), QStringLiteral("crypto"));
        QCOMPARE(event::paymentMethodLabel(std::nullopt), QStringLiteral("Inválido"));
        QCOMPARE(event::paymentMethodIcon(QStringLiteral("crypto")), QStringLiteral("creditCardOutline"));
        QCOMPARE(event::paymentTypeLabel(QStringLiteral("inPerson")), QStringLiteral("Pessoalmente"));
    }

    // Counts read in the singular for exactly one.
    void countedTexts_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("orders");
        QTest::addColumn<QString>("remaining");
        // Zero takes the plural. Noun, adjective and both verbs change together, so the whole
        // sentence is compared.
        QTest::newRow("none") << 0 << "0 pedidos" << "0 ingressos ainda disponíveis, mas não podem mais ser comprados";
        QTest::newRow("one") << 1 << "1 pedido" << "1 ingresso ainda disponível, mas não pode mais ser comprado";
        QTest::newRow("three") << 3 << "3 pedidos" << "3 ingressos ainda disponíveis, mas não podem mais ser comprados";
    }
    void countedTexts() {
        QFETCH(int, n);
        QFETCH(QString, orders);
        QFETCH(QString, remaining);
        QCOMPARE(QzFormat::count(n, QStringLiteral("pedido"), QStringLiteral("pedidos")), orders);
        QCOMPARE(event::remainingTicketsText(n), remaining);
    }

    // The filter keeps exact codes; admissions follow their orders, never an unloaded one.
    void filters() {
        const auto all = orders();
        // An empty method means no filter, so the list comes back in full.
        QCOMPARE(event::ordersPaidBy(all, QString()).size(), all.size());
        const auto pix = event::ordersPaidBy(all, QStringLiteral("pix"));
        QCOMPARE(pix.size(), 2);
        // The comparison is case-sensitive: "PIX" finds nothing where "pix" finds two orders.
        QCOMPARE(event::ordersPaidBy(all, QStringLiteral("PIX")).size(), 0);
        // Two orders but one admission: the match goes through the order, so an order without a
        // loaded admission adds nothing.
        QCOMPARE(event::admissionsOf(admissions(), pix).size(), 1);
        QCOMPARE(event::admissionsOf(admissions(), {}).size(), 0);
    }

    void salesClosed_data() {
        QTest::addColumn<QString>("endDate");
        QTest::addColumn<qint64>("remaining");
        QTest::addColumn<bool>("closed");
        // Taken in UTC, so the text ends in "Z" and reads as the same instant in whatever zone the
        // test runs.
        const QString yesterday = QDateTime::currentDateTimeUtc().addDays(-1).toString(Qt::ISODateWithMs);
        QTest::newRow("ended, 3 left") << yesterday << qint64(3) << true;
        // Closed means ended with tickets left over. Sold out is not "closed", because there is
        // nothing left that could no longer be bought.
        QTest::newRow("ended, none left") << yesterday << qint64(0) << false;
        // A date that cannot be parsed does not count as past.
        QTest::newRow("unreadable end") << QStringLiteral("logo") << qint64(3) << false;
        QTest::newRow("still selling") << QDateTime::currentDateTimeUtc().addDays(1).toString(Qt::ISODateWithMs) << qint64(3) << false;
    }
    void salesClosed() {
        QFETCH(QString, endDate);
        QFETCH(qint64, remaining);
        QFETCH(bool, closed);
        // The remaining count is passed beside the ticket, so the end date is the one field the
        // rule needs from it.
        Ticket t;
        t.endDate = endDate;
        QCOMPARE(event::salesClosed(t, remaining, QDateTime::currentDateTime()), closed);
    }

    // The four loads fill the tabs; figures, shares, the filter's entries and the order labels.
    void dashboardLoads() {
        serveAll();
        event::EventTicketDashboardPageController page;
        page.setEvent(QVariant::fromValue(theEvent()));
        page.initState();
        QTRY_VERIFY(!page.loadingStatistics() && !page.loadingSales() && !page.loadingParticipants());
        // Three loading flags cover four requests, so the count is checked once the flags have
        // gone down.
        QCOMPARE(m_gw.requestCount(), size_t(4));
        QCOMPARE(textOf(page.statCards(), 1, "value"), QzFormatMoney(150000));
        QCOMPARE(textOf(page.statCards(), 4, "value"), QStringLiteral("45.0%"));
        const QVariantList types = page.ticketCards();
        // Count and share come from the same pair of numbers: 37 of 100 gives 37.0%.
        QCOMPARE(textOf(types, 0, "countText"), QStringLiteral("37/100 vendidos"));
        QCOMPARE(textOf(types, 0, "shareText"), QStringLiteral("37.0%"));
        QCOMPARE(types.at(1).toMap().value("high").toBool(), true);
        // A card starts folded, without rows. The cards are keyed by ticket name, and the list
        // held here is a snapshot, so the page is asked again after the toggle.
        QCOMPARE(types.at(0).toMap().value("rows").toList().size(), 0);
        page.toggleTicket(QStringLiteral("Primeiro lote"));
        QCOMPARE(page.ticketCards().at(0).toMap().value("rows").toList().size(), 4);
        // The method-less figure is a card ("Inválido") but no filter entry.
        QCOMPARE(textOf(page.paymentCards(), 2, "label"), QStringLiteral("Inválido"));
        QCOMPARE(page.filterItems().size(), 3);
        QCOMPARE(textOf(page.paymentCards(), 1, "shareText"), QStringLiteral("30.0%"));

        const QVariantList sales = page.saleCards();
        QCOMPARE(sales.size(), 5);
        QCOMPARE(textOf(sales, 0, "title"), QStringLiteral("Pedido #PED-0001"));
        QCOMPARE(sales.at(0).toMap().value("validated").toBool(), true);
        QCOMPARE(textOf(sales, 4, "statusText"), QStringLiteral("Reembolsado"));
        // A refunded order no longer counts as paid, so status text and flag have to agree.
        QCOMPARE(sales.at(4).toMap().value("paid").toBool(), false);
        // The filter acts on both lists: the sales drop from five to two, and the participants
        // from four to the one whose order was paid by pix. The numbers match those in filters().
        page.setSelectedPaymentMethod(QStringLiteral("pix"));
        QCOMPARE(page.saleCards().size(), 2);
        QCOMPARE(page.participantCards().size(), 1);
        // An empty selection takes the filter off again without a new load.
        page.setSelectedPaymentMethod(QString());
        QCOMPARE(page.participantCards().size(), 4);
    }

    // The sample figures and orders name the payment methods alike: each entry of the filter
    // finds the sales paid that way.
    void everyFilterEntryFindsItsSales() {
        serveAll();
        event::EventTicketDashboardPageController page;
        page.setEvent(QVariant::fromValue(theEvent()));
        page.initState();
        // Participants are not waited for, since just the filter entries and the sales are read.
        QTRY_VERIFY(!page.loadingStatistics() && !page.loadingSales());
        const QVariantList items = page.filterItems();
        // The loop skips the first entry, so with a single one it would check nothing and still
        // pass.
        QVERIFY(items.size() > 1);
        for (const QVariant& item : items.mid(1)) {
            const QString method = item.toMap().value(QStringLiteral("value")).toString();
            page.setSelectedPaymentMethod(method);
            // The message names the method, because a plain failure would not say which entry came
            // up empty.
            QVERIFY2(!page.saleCards().isEmpty(), qPrintable(method));
        }
    }

    // A failed load marks its own tab only, and a retry clears it.
    void failedLoadMarksItsTab() {
        serveAll();
        // Replaces the good reply set by serveAll(), which leaves the other three loads working.
        m_gw.reply("POST", "ticket/v1/statistics", GatewayReply::failure("indisponível"));
        event::EventTicketDashboardPageController page;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.setEvent(QVariant::fromValue(theEvent()));
        page.initState();
        QTRY_VERIFY(!page.loadingStatistics() && !page.loadingSales());
        QVERIFY(page.statisticsFailed());
        QVERIFY(!page.salesFailed());
        // A failed load is shown in its tab, so no dialog may come up for it.
        QCOMPARE(dialogs.count(), 0);
        m_gw.reply("POST", "ticket/v1/statistics", GatewayReply::envelope(m_fixtures.message("ticket/v1/statistics")));
        // The retry repeats this one request; the reply has to be replaced before the call.
        page.fetchStatistics();
        QTRY_VERIFY(!page.loadingStatistics());
        QVERIFY(!page.statisticsFailed());
    }

    void shareOfNothing() {
        // A total of zero gives a dash instead of a division by zero. Other shares keep one
        // decimal, so 1 of 3 reads 33.3%.
        QCOMPARE(event::shareText(10, 0), QStringLiteral("–"));
        QCOMPARE(event::shareText(1, 3), QStringLiteral("33.3%"));
    }

    void refundRule_data() {
        QTest::addColumn<qint64>("ageSeconds");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("offered");
        // A qint64 makes the products below match the type of the column, which QTest checks when
        // a row is filled.
        const qint64 day = 86400;
        // The age counts in full days: 30 days and 23 hours are 2,674,800 seconds and still 30
        // days, while 31 days are 2,678,400 and too old.
        QTest::newRow("30 days 23 hours") << 30 * day + 23 * 3600 << "paid" << true;
        QTest::newRow("31 days") << 31 * day << "paid" << false;
        QTest::newRow("pending") << day << "pending" << false;
        // A negative age stands for an order without a creation date; its age cannot be known, so
        // no refund is offered.
        QTest::newRow("no date") << qint64(-1) << "paid" << false;
    }
    void refundRule() {
        QFETCH(qint64, ageSeconds);
        QFETCH(QString, status);
        QFETCH(bool, offered);
        // One clock reading serves both the creation date and the check, so the time the test
        // takes cannot push a row over the limit.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        TicketDetail o;
        o.paymentStatus = status;
        if (ageSeconds >= 0) o.createdAt = now.addSecs(-ageSeconds).toString(Qt::ISODateWithMs);
        QCOMPARE(event::canRequestRefund(o, now), offered);
    }

    // The page shows what it was handed: the title, the count, the labels, rows only with values.
    void saleDetails() {
        TicketDetail o = orders().at(0);
        o.paymentType = QStringLiteral("inPerson");
        // An empty observation must not produce a row, which the loop below checks.
        o.observation = QString();
        o.orderCode.reset();
        // Without an order code the title falls back to the first eight characters of the id, so
        // "65f0c3a1e9" becomes "65f0c3a1".
        o.id = QStringLiteral("65f0c3a1e9");
        // The transaction id can come from either of these fields, so both are cleared to get an
        // empty one.
        o.lastTransaction.reset();
        o.lastTransactionId.reset();
        event::SaleDetailsPageController page;
        page.setRecord(saleRecord(o, admissions().mid(0, 2)));
        QVERIFY(page.hasOrder());
        QCOMPARE(page.title(), QStringLiteral("Pedido #65f0c3a1"));
        // The quantity is the number of admissions handed over, two here, and not a figure taken
        // from the order.
        QCOMPARE(page.summary().value("quantity").toString(), QStringLiteral("2 ingressos"));
        QCOMPARE(page.participants().size(), 2);
        QCOMPARE(page.transactionId(), QString());
        // The comparison sits inside the loop, so without this flag a missing row would pass
        // unnoticed.
        bool sawMethod = false;
        for (const QVariant& row : page.dataRows()) {
            const QVariantMap r = row.toMap();
            QVERIFY(r.value("label") != "Observação");
            if (r.value("label") == "Forma de pagamento") {
                sawMethod = true;
                QCOMPARE(r.value("value").toString(), QStringLiteral("Cartão de Crédito (Pessoalmente)"));
            }
        }
        QVERIFY(sawMethod);
        o.paymentStatus = QStringLiteral("refunded");
        // The same page takes a second record: the status and the quantity must follow it and keep
        // nothing of the first.
        page.setRecord(saleRecord(o, {}));
        QCOMPARE(page.statusText(), QStringLiteral("Reembolsado"));
        QCOMPARE(page.summary().value("quantity").toString(), QStringLiteral("0 ingresso"));
        // An empty record clears the order, so the page does not go on showing the last one.
        page.setRecord(QVariant());
        QVERIFY(!page.hasOrder());
    }

    // The refund goes for the current church; another church's order is refused unsent.
    void refund() {
        m_gw.reply("POST", "ticket_details/v1/refund-by-church",
                   GatewayReply::envelope(m_fixtures.message("ticket_details/v1/refund-by-church.post")));
        TicketDetail o = orders().at(0);
        // The fixture date is fixed and would grow too old for the refund rule, so the order is
        // made two days old.
        o.createdAt = QDateTime::currentDateTimeUtc().addDays(-2).toString(Qt::ISODateWithMs);
        event::SaleDetailsPageController page;
        QSignalSpy refunded(&page, &event::SaleDetailsPageController::refunded);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.setRecord(saleRecord(o, {}));
        QVERIFY(page.canRefund());
        page.requestRefund();
        // The signal comes after the reply, so its arrival marks the end of the first refund.
        QTRY_COMPARE(refunded.count(), 1);
        const QVariantMap result = refunded.at(0).at(0).toMap();
        QCOMPARE(result.value("tickets").toString(), QStringLiteral("Ingressos reembolsados: 3"));
        const Json body = Json::parse(m_gw.lastRequest().body);
        QVERIFY(body["church"] == Json("ibe-001"));

        ChurchSMStore::instance()->setCurrent(Church("outra", "outra", "Outra", std::nullopt));
        // Taken just before the second attempt, so an equal count afterwards proves that nothing
        // was sent.
        const size_t sent = m_gw.requestCount();
        page.requestRefund();
        // One dialog in total also shows that the successful refund raised none.
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Erro ao Processar Reembolso"));
        QCOMPARE(m_gw.requestCount(), sent);
    }

    // Receipt rows appear only with a value; identifiers fall back in order and read in capitals.
    void receipt() {
        event::ReceiptOfPaymentTicketPageController page;
        TicketDetail card = orders().at(0);
        // With the currency gone its row must disappear, while the rows that have a value stay.
        card.currency.reset();
        page.setTicket(QVariant::fromValue(card));
        QStringList labels;
        for (const QVariant& r : page.rows()) labels << r.toMap().value("label").toString();
        QVERIFY(labels.contains("Condição"));
        QVERIFY(!labels.contains("Moeda"));
        bool saw = false;
        for (const QVariant& r : page.rows())
            if (r.toMap().value("label") == "Condição") {
                saw = true;
                // The number is read from the fixture order, which therefore needs a last
                // transaction with more than one instalment.
                QCOMPARE(r.toMap().value("value").toString(),
                         QStringLiteral("Crédito em %1 vezes").arg(*card.lastTransaction->installments));
            }
        QVERIFY(saw);

        TicketDetail pix = card;
        // A single instalment is no payment condition worth a row, so "Condição" has to go.
        pix.lastTransaction->installments = 1;
        pix.lastTransaction->payer.reset();
        pix.lastTransaction->card.reset();
        // The end-to-end id is used first and the document number after it; both are stored in
        // small letters here to show that the page turns them into capitals.
        pix.lastTransaction->endToEndId = QStringLiteral("e2e-abc");
        page.setTicket(QVariant::fromValue(pix));
        QVERIFY(!page.hasPayer());
        QCOMPARE(page.transactionId(), QStringLiteral("E2E-ABC"));
        for (const QVariant& r : page.rows()) QVERIFY(r.toMap().value("label") != "Condição");
        // With the first identifier gone, the next one in order has to take its place.
        pix.lastTransaction->endToEndId.reset();
        pix.lastTransaction->documentNumber = QStringLiteral("doc-1");
        page.setTicket(QVariant::fromValue(pix));
        QCOMPARE(page.transactionId(), QStringLiteral("DOC-1"));

        TicketDetail boleto = orders().at(2);
        // Without a due date the expiry date fills the same row.
        boleto.lastTransaction->dueAt.reset();
        boleto.lastTransaction->expiresAt = QStringLiteral("2026-12-01T12:00:00.000Z");
        page.setTicket(QVariant::fromValue(boleto));
        QString due;
        for (const QVariant& r : page.rows())
            if (r.toMap().value("label") == "Data de vencimento") due = r.toMap().value("value").toString();
        // The expected text goes through the same formatter, so the test fixes which date is used
        // and not the time zone it is shown in.
        QCOMPARE(due, QzFormat::convertDate(QStringLiteral("2026-12-01T12:00:00.000Z"), QStringLiteral("dd/MM/yyyy - HH:mm")));
    }

private:
    // Builds the expected amount with the app's own formatter, so the dashboard test fixes the
    // value and the flags but not the look of the currency text.
    static QString QzFormatMoney(qint64 cents) { return QzFormat::toRealCurrency(QVariant::fromValue(cents), false, true); }
};

VELMAR_TEST_MAIN(TestEventSales)
#include "tst_event_sales.moc"
