/*
 * Tests the label tables, the countdown format, the page that waits for a pending payment and the
 * rows of a receipt. The pending page shows the record it is given, fetches it once itself and
 * then polls; the tests change the gateway's reply between those steps and call
 * checkPaymentStatus() instead of waiting for a timer. Most of them fix the page's clock at noon
 * UTC on 1 June 2026, so the remaining time follows from the deadline in the reply. Before
 * changing a reply they wait until the earlier request has been answered or has at least reached
 * the gateway, as it could otherwise pick up the new one.
 */
#include "tests/support/test_support.h"
#include "tests/support/sample_service.h"

#include "core/_app/user/payments/member_payment_labels.h"
#include "core/_app/user/payments/member_receipt_controller.h"
#include "core/_app/user/payments/payment_pending_page_controller.h"

#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/user_sm_store.h"
#include "dashboard/settings/routers/router.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::member;
using velmar::test::GatewayReply;

// The member's payment pieces: the label tables, the countdown text, the pending page's polling
// (its own fetch, a newer deadline, settling, nothing once expired, a late older answer) and the
// receipt's rows.
class TestMemberPayments : public QObject, private test::UsesSampleService {
    Q_OBJECT

    const QDateTime m_paymentsNow = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

    // Starts from the pending sample and changes just the status and the deadline, so the id and
    // the QR code stay those of the sample. Against the fixed noon clock a deadline of 12:20
    // leaves 20 minutes.
    Json pendingDonationJson(const QString& expiresAt, const QString& status = QStringLiteral("pending")) {
        Json d = m_fixtures.message("donation_detail/v1/find", "pending");
        d["paymentStatus"] = status.toStdString();
        d["lastTransaction"]["expiresAt"] = expiresAt.toStdString();
        return d;
    }

private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() {
        m_service.reset();
        User ana;
        ana.id = "user-ana";
        ana.name = "Ana Souza";
        UserSMStore::instance()->setCurrentUser(ana);
    }

    void labelTables_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("code");  // "<none>": absent
        QTest::addColumn<QString>("label");
        // The three tables differ on purpose, so the same code may need a different label in each:
        // inPerson reads Presencial for an order and Pessoalmente for a donation.
        QTest::newRow("order: in person") << "order" << "inPerson" << "Presencial";
        QTest::newRow("order: hybrid") << "order" << "hibrid" << "Online e presencial";
        // The order table translates this code, while the donation and pending tables hand it back
        // unchanged, as their own rows show.
        QTest::newRow("order: expired") << "order" << "expired" << "Expirado";
        QTest::newRow("order: refunded") << "order" << "refunded" << "Transação estornada completamente";
        // An absent code gets a label of its own; it is not treated like an unknown code, which is
        // shown as it came.
        QTest::newRow("order: absent") << "order" << "<none>" << "Inválido";
        QTest::newRow("order: unknown") << "order" << "Pix" << "Pix";
        QTest::newRow("donation: expired kept") << "donation" << "expired" << "expired";
        QTest::newRow("donation: in person") << "donation" << "inPerson" << "Pessoalmente";
        QTest::newRow("donation: absent") << "donation" << "<none>" << "Inválido";
        QTest::newRow("pending: expired kept") << "pending" << "expired" << "expired";
        QTest::newRow("pending: pix") << "pending" << "pix" << "PIX";
    }
    void labelTables() {
        QFETCH(QString, table);
        QFETCH(QString, code);
        QFETCH(QString, label);
        // The marker stands for a missing value and becomes nullopt here. The pending function is
        // given the plain string, so the rows with the marker belong to the order and donation
        // tables.
        const std::optional<QString> given = code == "<none>" ? std::nullopt : std::optional<QString>(code);
        if (table == "order") QCOMPARE(ticketOrderLabel(given), label);
        else if (table == "donation") QCOMPARE(donationDetailLabel(given), label);
        else QCOMPARE(pendingPaymentLabel(code), label);
    }

    void durations_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "00:00:00";
        QTest::newRow("ten minutes less one") << qint64(599) << "00:09:59";
        // This is 93909 seconds. The hours run on past 24 instead of turning into days: 26 hours,
        // 5 minutes and 9 seconds.
        QTest::newRow("past a day") << qint64(26 * 3600 + 5 * 60 + 9) << "26:05:09";
        // The LL suffix is needed: 631499 * 3600 is 2273396400, which is more than a 32-bit int
        // can hold.
        QTest::newRow("far date: hours not wrapped") << qint64(631499LL * 3600 + 58 * 60 + 39) << "631499:58:39";
        // A deadline that has passed gives a negative difference, and the text then stays at zero
        // instead of counting on below it.
        QTest::newRow("negative") << qint64(-5) << "00:00:00";
    }
    void durations() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(formatDuration(seconds), text);
    }

    // The carried payment shows at once; the page's own fetch then replaces it.
    void pendingShowsTheCarriedPaymentThenItsOwnFetch() {
        // The delay keeps the page's own fetch unanswered while the carried values are being
        // checked.
        m_gw.reply("GET", "donation_detail/v1/find",
                   GatewayReply::delayed(GatewayReply::envelope(pendingDonationJson("2026-06-01T12:20:00Z")), 300));
        DonationDetail carried = DonationDetail::fromMap(m_fixtures.message("donation_detail/v1/find", "pending"));
        // The carried codes and deadline are made different from those in the reply, so the checks
        // can tell which of the two the page is showing.
        carried.lastTransaction->qrCode = QStringLiteral("codigo-levado");
        carried.lastTransaction->qrCodeUrl = QStringLiteral("https://qr.example/levado.png");
        carried.lastTransaction->expiresAt = QStringLiteral("2026-06-01T12:10:00Z");
        PaymentPendingPageController page;
        // Set before the record and before initState(), so that the first countdown already uses
        // the fixed time: 12:10 less 12:00 gives 00:10:00.
        page.setClock([this] { return m_paymentsNow; });
        page.setDonationDetail(QVariant::fromValue(carried));
        page.initState();
        QCOMPARE(page.qrCode(), QStringLiteral("codigo-levado"));
        QCOMPARE(page.qrCodeUrl(), QStringLiteral("https://qr.example/levado.png"));
        QCOMPARE(page.remainingText(), QStringLiteral("00:10:00"));
        // The carried record alone does not count as confirmed; that takes an answer from the
        // service.
        QVERIFY(!page.confirmed());
        QTRY_VERIFY(page.confirmed());
        QVERIFY(page.qrCode().startsWith(QStringLiteral("00020126580014br.gov.bcb.pix")));
        // The deadline was replaced too, not just the code: the fetched 12:20 gives 20 minutes
        // where the carried one gave 10.
        QCOMPARE(page.remainingText(), QStringLiteral("00:20:00"));
        // The page looks the payment up by the id of the record it was handed.
        QCOMPARE(m_gw.requestsTo("donation_detail/v1/find").at(0).param("id"), std::string("dd-u01"));
    }

    void pendingPollExtendsThenSettles() {
        // Something to replace; without a session the router's guard decides where it lands.
        test::await(routers::Router::instance()->goTo(QStringLiteral("/u/user-ana/profile/tickets")));
        m_gw.reply("GET", "donation_detail/v1/find", GatewayReply::envelope(pendingDonationJson("2026-06-01T12:10:00Z")));
        PaymentPendingPageController page;
        page.setClock([this] { return m_paymentsNow; });
        page.setDonationDetail(QVariant::fromValue(DonationDetail::fromMap(m_fixtures.message("donation_detail/v1/find", "pending"))));
        page.initState();
        // The first fetch must be over before the reply is changed, or it could receive the later
        // deadline and the poll would have nothing to extend.
        QTRY_VERIFY(page.confirmed());
        m_gw.reply("GET", "donation_detail/v1/find", GatewayReply::envelope(pendingDonationJson("2026-06-01T13:00:00Z")));
        page.checkPaymentStatus();
        // The deadline moved from 12:10 to 13:00, so the countdown goes up from ten minutes to one
        // hour.
        QTRY_COMPARE(page.remainingText(), QStringLiteral("01:00:00"));
        // Created after the opening goTo(), so it counts just the replacement caused by the
        // settled payment.
        QSignalSpy replaced(routers::Router::instance(), &routers::Router::replaced);
        m_gw.reply("GET", "donation_detail/v1/find", GatewayReply::envelope(pendingDonationJson("2026-06-01T13:00:00Z", "paid")));
        page.checkPaymentStatus();
        QTRY_COMPARE(replaced.count(), 1);
        QCOMPARE(page.listPath(), QStringLiteral("/u/user-ana/profile/donations"));
        // Once the payment has settled the timers must stop, or the page would go on polling after
        // handing over to the list.
        QVERIFY(!page.timersActive());
    }

    void aTicketSettlesToTheTicketsList() {
        // Starts on the other list, so that moving to the tickets is a real change of route.
        test::await(routers::Router::instance()->goTo(QStringLiteral("/u/user-ana/profile/donations")));
        // The very first fetch already answers with a paid ticket, so the page settles without any
        // poll.
        m_gw.reply("GET", "ticket_details/v1/find", m_fixtures.reply("ticket_details/v1/find", "paid"));
        PaymentPendingPageController page;
        page.setTicketDetail(QVariant::fromValue(TicketDetail::fromMap(m_fixtures.message("ticket_details/v1/find", "pending"))));
        // The list to return to follows from the kind of record and is known as soon as the record
        // is set, before initState().
        QCOMPARE(page.listPath(), QStringLiteral("/u/user-ana/profile/tickets"));
        QSignalSpy replaced(routers::Router::instance(), &routers::Router::replaced);
        page.initState();
        QTRY_COMPARE(replaced.count(), 1);
        QVERIFY(!page.timersActive());
    }

    void nothingIsSentOnceExpired() {
        // The deadline lies one hour before the fixed noon, in the reply as well as in the carried
        // record, so the fetch does not bring the payment back to life.
        m_gw.reply("GET", "donation_detail/v1/find", GatewayReply::envelope(pendingDonationJson("2026-06-01T11:00:00Z")));
        PaymentPendingPageController page;
        page.setClock([this] { return m_paymentsNow; });
        DonationDetail old = DonationDetail::fromMap(pendingDonationJson("2026-06-01T11:00:00Z"));
        page.setDonationDetail(QVariant::fromValue(old));
        page.initState();
        QVERIFY(page.expired());
        // The page still makes its own first fetch for an expired payment; what stops is the
        // polling afterwards.
        QTRY_VERIFY(page.confirmed());
        // Taken after that first fetch, so that only requests made by the polls could raise the
        // number.
        const size_t asked = m_gw.requestsTo("donation_detail/v1/find").size();
        page.checkPaymentStatus();
        page.checkPaymentStatus();
        // Gives a request that was wrongly sent time to reach the gateway before the count is
        // compared.
        QTest::qWait(200);
        QCOMPARE(m_gw.requestsTo("donation_detail/v1/find").size(), asked);
    }

    void aLateOlderPollIsDropped() {
        m_gw.reply("GET", "donation_detail/v1/find", GatewayReply::envelope(pendingDonationJson("2026-06-01T12:10:00Z")));
        PaymentPendingPageController page;
        page.setClock([this] { return m_paymentsNow; });
        page.setDonationDetail(QVariant::fromValue(DonationDetail::fromMap(pendingDonationJson("2026-06-01T12:10:00Z"))));
        page.initState();
        QTRY_VERIFY(page.confirmed());
        // The first poll answers late with the old deadline; the second at once with a new one.
        m_gw.reply("GET", "donation_detail/v1/find",
                   GatewayReply::delayed(GatewayReply::envelope(pendingDonationJson("2026-06-01T12:20:00Z")), 400));
        page.checkPaymentStatus();
        // Waits for the slow poll to arrive; the two requests are the page's first fetch and this
        // poll. Changing the reply sooner could give the slow poll the new deadline.
        QTRY_COMPARE(m_gw.requestsTo("donation_detail/v1/find").size(), size_t(2));
        m_gw.reply("GET", "donation_detail/v1/find", GatewayReply::envelope(pendingDonationJson("2026-06-01T14:00:00Z")));
        page.checkPaymentStatus();
        // The second poll overtakes the first: its deadline of 14:00 gives two hours.
        QTRY_COMPARE(page.remainingText(), QStringLiteral("02:00:00"));
        // Longer than the 400 ms delay, so the older answer has come in by now. Had it been
        // applied, the text would read 00:20:00.
        QTest::qWait(600);
        QCOMPARE(page.remainingText(), QStringLiteral("02:00:00"));
    }

    void receiptRows() {
        // The first order of the sample is paid by card in 3 instalments.
        const Json orders = m_fixtures.message("ticket_details/v1/list-by-user", "page1").at("items");
        MemberReceiptController receipt;
        receipt.setRecord(QVariant::fromValue(TicketDetail::fromMap(orders.at(0))));
        // Rows are looked up by label, so these checks do not depend on their order; if a label
        // occurred twice, the later row would win.
        QVariantMap byLabel;
        for (const QVariant& r : receipt.rows()) byLabel.insert(r.toMap().value("label").toString(), r.toMap().value("value"));
        QCOMPARE(byLabel.value("Condição").toString(), QStringLiteral("Crédito em 3 vezes"));
        QCOMPARE(byLabel.value("Status do pagamento").toString(), QStringLiteral("Pago"));
        // The issuing bank has no row for this card payment, while the boleto further down does
        // have one.
        QVERIFY(!byLabel.contains("Banco emissor"));
        // A paid order needs no notice, so the status card stays hidden.
        QVERIFY(!receipt.statusCard().value("shown").toBool());
        QCOMPARE(receipt.payerItems().size(), qsizetype(5));
        // A pending boleto past its due day reads "Expirado" and shows the due date.
        TicketDetail boleto = TicketDetail::fromMap(orders.at(5));
        // Whether the boleto is past its due day depends on the current time, so the clock is
        // fixed before the record is set.
        receipt.setClock([this] { return m_paymentsNow; });
        receipt.setRecord(QVariant::fromValue(boleto));
        // Without this the rows of the card order would still be in the map and could satisfy the
        // checks on the boleto.
        byLabel.clear();
        for (const QVariant& r : receipt.rows()) byLabel.insert(r.toMap().value("label").toString(), r.toMap().value("value"));
        QCOMPARE(byLabel.value("Status do pagamento").toString(), QStringLiteral("Expirado"));
        QVERIFY(byLabel.contains("Data de vencimento"));
        QCOMPARE(byLabel.value("Banco emissor").toString(), QStringLiteral("Bradesco"));
        // The payer's document is never the transaction id of a shared image.
        boleto.lastTransaction->documentNumber = QStringLiteral("12345678909");
        // The receipt was given a copy earlier, so the changed boleto has to be set again to take
        // effect.
        receipt.setRecord(QVariant::fromValue(boleto));
        // With no transaction id to show the receipt falls back to a dash, even though the
        // document number is now filled in.
        QCOMPARE(receipt.transactionId(), QStringLiteral("-"));
    }

    void receiptStatusCards_data() {
        QTest::addColumn<bool>("donation");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // Orders and donations share the titles but not the sentences, so the same status is tried
        // for both kinds.
        QTest::newRow("order canceled") << false << "canceled" << "Pagamento Cancelado" << "Este pagamento foi cancelado.";
        QTest::newRow("order refunded") << false << "refunded" << "Pagamento Reembolsado"
                                        << "Este pagamento foi reembolsado. O valor foi devolvido conforme solicitado.";
        QTest::newRow("order chargedback") << false << "chargedback" << "Pagamento Estornado"
                                           << "Este pagamento foi estornado. O valor foi devolvido ao pagador.";
        QTest::newRow("donation canceled") << true << "canceled" << "Pagamento Cancelado" << "Esta doação foi cancelada.";
        QTest::newRow("donation chargedback") << true << "chargedback" << "Pagamento Estornado"
                                              << "Esta doação foi estornada. O valor foi devolvido ao doador.";
        // An empty title stands for no card at all.
        QTest::newRow("donation paid") << true << "paid" << "" << "";
    }
    void receiptStatusCards() {
        QFETCH(bool, donation);
        QFETCH(QString, status);
        QFETCH(QString, title);
        QFETCH(QString, text);
        MemberReceiptController receipt;
        // Both kinds start from a paid sample and get only their status changed, so the text shown
        // depends on the kind of record and that status.
        if (donation) {
            DonationDetail d = DonationDetail::fromMap(m_fixtures.message("donation_detail/v1/find", "paid"));
            d.paymentStatus = status;
            receipt.setRecord(QVariant::fromValue(d));
        } else {
            TicketDetail t = TicketDetail::fromMap(m_fixtures.message("ticket_details/v1/find", "paid"));
            t.paymentStatus = status;
            receipt.setRecord(QVariant::fromValue(t));
        }
        const QVariantMap card = receipt.statusCard();
        // The title column doubles as the expected visibility: the paid donation, with its empty
        // title, must have its card hidden and both texts empty.
        QCOMPARE(card.value("shown").toBool(), !title.isEmpty());
        QCOMPARE(card.value("title").toString(), title);
        QCOMPARE(card.value("text").toString(), text);
    }
};

VELMAR_TEST_MAIN(TestMemberPayments)
#include "tst_member_payments.moc"
