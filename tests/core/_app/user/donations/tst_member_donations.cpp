/*
 * Checks what the donation list and the details page hand to the view, using stored replies from a
 * sample service in place of a live one. Row tests call rowTexts directly with a parsed donation
 * and a fixed time, so they need no request. The paging test instead runs the whole path from
 * initState through the gateway to the list model, then passes results back as a closed details
 * page would. init() sets the list reply and the current user again before each test and each data
 * row, so replies set by one test do not carry over.
 */
#include "tests/support/test_support.h"
#include "tests/support/record_list_ids.h"
#include "tests/support/sample_service.h"

#include "core/_app/user/donations/donation_details_user_page_controller.h"
#include "core/_app/user/donations/donations_user_page_controller.h"

#include "core/shared/stores/user_sm_store.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::member;

// The member's donations: the rows' look by visual status, paging and fold-back, and the details
// page's cards, transaction rows and help line.
class TestMemberDonations : public QObject, private test::UsesSampleService {
    Q_OBJECT

    const QDateTime m_donationsNow = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);

    // Parses the fixture anew on each call, so a test can change the returned donation without
    // touching another's. The tests name items by position, so reordering page1 changes which case
    // each of them checks.
    DonationDetail sampleDonation(int index) {
        return DonationDetail::fromMap(m_fixtures.message("donation_detail/v1/list-by-user", "page1").at("items").at(index));
    }

private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() {
        m_service.reset();
        m_gw.reply("GET", "donation_detail/v1/list-by-user", m_fixtures.reply("donation_detail/v1/list-by-user", "page1"));
        User ana;
        ana.id = "user-ana";
        UserSMStore::instance()->setCurrentUser(ana);
    }

    // Glyph and strike-through are separate results: the canceled and expired rows share the
    // failure glyph, but only the canceled one is struck.
    void rowsByVisualStatus_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("method");  // "" keeps the sample's
        QTest::addColumn<QString>("glyph");
        QTest::addColumn<bool>("struck");
        QTest::addColumn<QString>("status");
        QTest::newRow("paid") << 0 << "" << "paid" << false << "Pago";
        QTest::newRow("pending pix in time") << 1 << "" << "pending" << false << "Pendente";
        QTest::newRow("pending pix expired") << 2 << "" << "failure" << false << "Expirado";
        // The same item as the row above with only the payment method replaced. As pix it reads
        // Expirado, as a card payment it stays Pendente, so the time limit is tied to the method.
        QTest::newRow("same by card") << 2 << "credit_card" << "pending" << false << "Pendente";
        QTest::newRow("canceled") << 4 << "" << "failure" << true << "Cancelado";
        QTest::newRow("boleto past its day") << 5 << "" << "failure" << false << "Expirado";
        QTest::newRow("refunded") << 3 << "" << "other" << false << "Transação estornada completamente";
    }
    void rowsByVisualStatus() {
        QFETCH(int, index);
        QFETCH(QString, method);
        QFETCH(QString, glyph);
        QFETCH(bool, struck);
        QFETCH(QString, status);
        DonationDetail d = sampleDonation(index);
        if (!method.isEmpty()) d.paymentMethod = method;
        // The time is passed in, so the expiry rows give the same answer whatever day the tests
        // run.
        const QVariantMap row = DonationsUserPageController::rowTexts(d, m_donationsNow);
        QCOMPARE(row.value("glyph").toString(), glyph);
        QCOMPARE(row.value("struck").toBool(), struck);
        QCOMPARE(row.value("statusText").toString(), status);
    }

    void rowTextsWithoutOption_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("church");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("churchLine");
        QTest::newRow("both") << "Dízimo" << "Igreja Central" << "R$\u00a050,00 para Dízimo" << "em Igreja Central";
        QTest::newRow("no option") << "" << "Igreja Central" << "R$\u00a050,00" << "em Igreja Central";
        // A church name of spaces counts as missing: the line becomes empty, not "em" followed by
        // blanks.
        QTest::newRow("no church") << "Dízimo" << "  " << "R$\u00a050,00 para Dízimo" << "";
    }
    // A missing option or church leaves no joining word hanging at the end of a line.
    void rowTextsWithoutOption() {
        QFETCH(QString, title);
        QFETCH(QString, church);
        QFETCH(QString, heading);
        QFETCH(QString, churchLine);
        DonationDetail d = sampleDonation(0);
        // Amounts are whole cents: 5000 reads as 50,00. The expected text has a no-break space
        // after R$, so a plain space there would fail the comparison.
        d.amount = 5000;
        d.donationSaved.title = title;
        d.churchSaved.name = church;
        const QVariantMap row = DonationsUserPageController::rowTexts(d, m_donationsNow);
        QCOMPARE(row.value("heading").toString(), heading);
        QCOMPARE(row.value("churchLine").toString(), churchLine);
    }

    void pagingAndFoldBack() {
        DonationsUserPageController page;
        // Watches the model through the load, the row change and the removal below, and fails the
        // test if its signals and contents disagree.
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spy is connected before initState, so the first page cannot arrive unseen.
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->model()->count(), 30);
        QVERIFY(page.list()->showsLoadMore());
        QCOMPARE(page.list()->model()->get(0).value("heading").toString(), QStringLiteral("R$\u00a050,00 para Dízimo"));
        // Item 1 is the pending pix at row 1. Folding back a donation under its id rewrites that
        // row in place, so its status text turns to Pago without a new request.
        DonationDetail paid = sampleDonation(1);
        paid.paymentStatus = QStringLiteral("paid");
        page.foldBackResult(QVariant::fromValue(paid), QStringLiteral("dd-u01"));
        QCOMPARE(page.list()->model()->get(1).value("statusText").toString(), QStringLiteral("Pago"));
        // A plain true instead of a donation means the record is gone, and the row is taken out.
        page.foldBackResult(true, QStringLiteral("dd-u01"));
        QVERIFY(!test::rowIds(page.list()->model()).contains("dd-u01"));
        page.list()->loadMore();
        QTRY_COMPARE(loaded.count(), 2);
        // The next page is asked for from 30, the number of items first loaded, even though one
        // row has since been removed.
        QCOMPARE(m_gw.requestsTo("donation_detail/v1/list-by-user").back().param("skip"), std::string("30"));
    }

    void detailsCards() {
        DonationDetailsUserPageController page;
        page.setRecord(QVariant::fromValue(sampleDonation(0)));
        QVERIFY(page.showsReceipt());
        QCOMPARE(page.statusLabel(), QStringLiteral("Pago"));
        QStringList titles;
        for (const QVariant& c : page.cards()) titles << c.toMap().value("title").toString();
        QCOMPARE(titles, (QStringList{"Contribuição", "Igreja", "Criado em", "Forma de pagamento"}));
        // The transaction rows stay empty until toggleMoreInfo is called.
        QVERIFY(page.paymentRows().isEmpty());
        page.toggleMoreInfo();
        QVariantMap rows;
        // Collecting by title makes the checks independent of row order, unlike the card titles
        // above, whose order is compared.
        for (const QVariant& r : page.paymentRows()) rows.insert(r.toMap().value("title").toString(), r.toMap().value("value"));
        QCOMPARE(rows.value("Parcelas").toString(), QStringLiteral("3 vezes"));
        QCOMPARE(rows.value("Últimos quatro dígitos do cartão").toString(), QStringLiteral("4242"));
        // A donation to the platform, charged back, and named by nothing.
        DonationDetail platform = sampleDonation(4);
        platform.paymentStatus = QStringLiteral("chargedback");
        // Both sources of a transaction id are cleared, which leaves the help line with its "-"
        // placeholder.
        platform.lastTransaction.reset();
        platform.lastTransactionId.reset();
        page.setRecord(QVariant::fromValue(platform));
        QVERIFY(page.struck());
        QVERIFY(!page.showsReceipt());
        QCOMPARE(page.cards().at(1).toMap().value("value").toString(), QStringLiteral("Doação para a plataforma"));
        QCOMPARE(page.helpTransactionId(), QStringLiteral("-"));
        // "expired" stored by the service is shown as it is here.
        platform.paymentStatus = QStringLiteral("expired");
        // The same controller takes a second record, so the label has to follow the new one. The
        // list's Expirado is worked out from method and time, while this label passes the stored
        // word through.
        page.setRecord(QVariant::fromValue(platform));
        QCOMPARE(page.statusLabel(), QStringLiteral("expired"));
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
VELMAR_TEST_MAIN(TestMemberDonations)
#include "tst_member_donations.moc"
