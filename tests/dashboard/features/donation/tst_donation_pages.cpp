/*
 * Exercises the donation module from the church's gate to the reports, with a test gateway
 * standing in for the service. Pages take a record or load one, turn it into rows, labels and
 * amounts, and send changes whose recorded bodies are then compared. The church store, the router
 * and the error sink are shared singletons, so each test begins by putting them back into a known
 * state. Loading is asynchronous: spies are attached first, the page is started next, and results
 * are read after the signal. Amounts arrive in cents and are shown as Brazilian reais.
 */
#include "tests/support/test_support.h"
#include "tests/support/quiet_after_close.h"
#include "tests/support/recording_navigator.h"
#include "core/shared/presenter/ui_feedback.h"

#include "tests/support/gateway/fixture_store.h"
#include "tests/support/sample_service.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/donation/crud_donation_page_controller.h"
#include "dashboard/features/donation/donation_details_sheet_state.h"
#include "dashboard/features/donation/donations_dashboard_page_state.h"
#include "dashboard/features/donation/donations_list_page_controller.h"
#include "dashboard/features/donation/donations_made_list_page_controller.h"
#include "dashboard/features/donation/receipt_of_payment_state.h"
#include "dashboard/features/donation/reports_donation_page_state.h"
#include "core/shared/navigation/record_types.h"
#include "dashboard/settings/routers/router.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::dashboard;
using velmar::test::GatewayReply;

namespace {
// The two optionals keep "not given" apart from a blank or odd text, a difference the gate tests
// rely on.
Church churchWith(std::optional<QString> recipient, std::optional<QString> status = std::nullopt) {
    Church c("ibe-001", "ibe", "IBE", std::nullopt);
    c.recipientId = std::move(recipient);
    c.status = std::move(status);
    return c;
}
// The lookups use at(), which throws on an absent key or index, so a changed fixture stops the
// test instead of yielding an empty donation.
DonationDetail fixtureDonation(size_t i) {
    return DonationDetail::fromMap(test::FixtureStore().message("donation_detail/v1/dashboard-list").at("items").at(i));
}
// Order and repeats are kept, since callers compare the whole sequence and also count a label that
// occurs twice.
QStringList labelsOf(const QVariantList& rows) {
    QStringList out;
    for (const QVariant& r : rows) out << r.toMap().value("label").toString();
    return out;
}
QString valueOf(const QVariantList& rows, const QString& label) {
    for (const QVariant& r : rows)
        if (r.toMap().value("label") == label) return r.toMap().value("value").toString();
    return QStringLiteral("<none>");
}
}  // namespace

// The donation module's controllers against the test gateway: the gate, both lists, the form,
// the two sheets and the reports.
class TestDonationPages : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() {
        m_service.start();
        navigation::RecordTypes::instance().registerType<Donation>(QStringLiteral("Donation"));
    }
    // Navigation is awaited so that a test starts on the donations page and not halfway there. The
    // redirect is cleared before it, otherwise an earlier one could lead the navigation elsewhere.
    void init() {
        m_service.reset();
        ChurchSMStore::instance()->setCurrent(churchWith(QStringLiteral("re_123")));
        routers::Router::instance()->reset();
        routers::Router::instance()->setGlobalRedirect({});
        test::await(routers::Router::instance()->goTo(QStringLiteral("/igreja/ibe-001/donations")));
        presenter::ErrorSink::instance()->resetForTests();
    }

    void gateFollowsTheChurchAccount_data() {
        QTest::addColumn<QVariant>("recipient");  // invalid: none
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<QString>("gate");
        QTest::newRow("no recipient") << QVariant() << QVariant() << "incomplete";
        // The text "null" and a blank text count as no recipient, just like an absent one.
        QTest::newRow("recipient \"null\"") << QVariant("null") << QVariant() << "incomplete";
        QTest::newRow("blank recipient") << QVariant("   ") << QVariant() << "incomplete";
        // The recipient is examined before the status, so a church with neither a recipient nor an
        // accepted status is reported as incomplete and not as refused.
        QTest::newRow("missing wins over refused") << QVariant() << QVariant("refused") << "incomplete";
        QTest::newRow("refused") << QVariant("re_1") << QVariant("refused") << "refused";
        QTest::newRow("ready") << QVariant("re_1") << QVariant("active") << "menu";
        // A status is not needed to pass: with a valid recipient, an absent status opens the menu
        // just as "active" does.
        QTest::newRow("ready without status") << QVariant("re_1") << QVariant() << "menu";
    }
    void gateFollowsTheChurchAccount() {
        QFETCH(QVariant, recipient);
        QFETCH(QVariant, status);
        QFETCH(QString, gate);
        // An invalid QVariant becomes an empty optional, while "   " stays a present value, so
        // absent and blank reach the gate as different inputs.
        const auto opt = [](const QVariant& v) { return v.isValid() ? std::optional<QString>(v.toString()) : std::nullopt; };
        QCOMPARE(DonationsDashboardPageState::gateOf(churchWith(opt(recipient), opt(status))), gate);
        // Having no church at all is handled like a church without a recipient.
        QCOMPARE(DonationsDashboardPageState::gateOf(std::nullopt), QStringLiteral("incomplete"));
    }

    // Without a receiving account the tax details take the module's place, once.
    void gateReplacesTheModuleOnce() {
        ChurchSMStore::instance()->setCurrent(churchWith(std::nullopt));
        routers::Router* router = routers::Router::instance();
        // The depth taken here shows that the tax details replaced the current page: a push would
        // make it one greater.
        const int depth = router->depth();
        DonationsDashboardPageState shell;
        QSignalSpy gate(&shell, &DonationsDashboardPageState::gateChanged);
        shell.initState();
        // The repeated call must not navigate a second time. The wait below gives a late
        // navigation time to show in the depth.
        shell.initState();
        QTRY_COMPARE(router->currentMap().value("path").toString(), QStringLiteral("/igreja/ibe-001/financial/tax-details"));
        QCOMPARE(router->depth(), depth);
        QTest::qWait(50);
        QCOMPARE(router->depth(), depth);
        // A church completed elsewhere opens the menu at the next build.
        ChurchSMStore::instance()->setCurrent(churchWith(QStringLiteral("re_9")));
        // One signal is allowed for the whole test, in spite of two initState calls and the change
        // of church.
        QCOMPARE(gate.count(), 1);
        QCOMPARE(shell.gate(), QStringLiteral("menu"));
    }

    void optionsPageAndChips() {
        DonationsListPageController page;
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Every option, slowly; the unpublished ones at once.
        m_gw.on("GET", "donation/v1/dashboard-list", [this](const test::GatewayRequest& r) {
            // A visibility of "null" in the query means no chip is chosen. Holding this reply back
            // 300 ms lets the chip's reply overtake it.
            if (r.param("visibility") == "null")
                return GatewayReply::delayed(m_fixtures.reply("donation/v1/dashboard-list", "three"), 300);
            return m_fixtures.reply("donation/v1/dashboard-list");
        });
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        // A chip chosen while the first page is on its way: that reply is dropped. The chip asks
        // the service, not the loaded pages: an inactive option past them would stay hidden, and
        // "Inativos" would say there are none when there are.
        page.list()->selectChip(0, 2);
        QVERIFY(loaded.wait());
        // Waiting 400 ms outlasts the 300 ms delay, so the overtaken reply has had time to arrive.
        // Had the list accepted it, there would be a second pageLoaded and other rows than these
        // four.
        QTest::qWait(400);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(page.list()->model()->count(), 4);
        // The empty text follows the chosen chip and can be read even while the list has rows.
        QCOMPARE(page.emptyText(), QStringLiteral("Ainda não há doações inativas. Assim que houver, você verá todas aqui."));
        std::vector<std::string> sent;
        // Both requests start at skip 0: the chip begins its own first page and does not continue
        // the unfiltered one.
        for (const auto& r : m_gw.requestsTo("donation/v1/dashboard-list")) sent.push_back(r.param("skip") + "/" + r.param("visibility"));
        std::sort(sent.begin(), sent.end());  // the gateway may see the two side by side in either order
        QCOMPARE(sent, (std::vector<std::string>{"0/false", "0/null"}));
        QVERIFY(page.list()->model()->get(0).value("hasCover").toBool());
        QVERIFY(!page.list()->model()->get(1).value("hasCover").toBool());  // cover "null"
    }

    void optionsPagingEnds_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("more");
        // A full page of 30 with pages to come offers more. One row fewer ends the list even if
        // the reply claims further pages, so a short page is taken as the last.
        QTest::newRow("30 of three pages") << "three" << true;
        QTest::newRow("29 ends whatever the pages") << "short" << false;
        QTest::newRow("4 on one page") << "" << false;
        QTest::newRow("empty") << "empty" << false;
    }
    void optionsPagingEnds() {
        // An empty fixture name selects the route's default reply, which here has four rows.
        QFETCH(QString, fixture);
        QFETCH(bool, more);
        m_gw.reply("GET", "donation/v1/dashboard-list", m_fixtures.reply("donation/v1/dashboard-list", fixture.toStdString()));
        DonationsListPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->showsLoadMore(), more);
        QCOMPARE(page.list()->showsEmptyState(), fixture == QLatin1String("empty"));
        if (!more) return;
        page.list()->loadMore();
        QVERIFY(loaded.wait());
        // The next page is requested by the number of rows already loaded, so after 30 rows skip
        // is 30 and not a page number.
        QCOMPARE(m_gw.lastRequest().param("skip"), std::string("30"));
    }

    void optionsFoldBack() {
        m_gw.reply("GET", "donation/v1/dashboard-list", m_fixtures.reply("donation/v1/dashboard-list"));
        DonationsListPageController page;
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        page.list()->selectChip(0, 1);  // "Ativos"
        QVERIFY(loaded.wait());
        const int shown = page.list()->model()->count();
        // The shown row is turned back into a Donation, which gives the test an edited record with
        // the same id as the row it should match.
        Donation edited = Donation::fromMap(json::fromVariant(page.list()->model()->get(0)));
        edited.visibility = false;  // unpublished: leaves "Ativos"
        // The list checks the edited record against the active chip. It no longer fits, so the row
        // is removed instead of updated.
        page.foldBackResult(QVariant::fromValue(edited), QVariant(*edited.id));
        QCOMPARE(page.list()->model()->count(), shown - 1);
        // After that removal the former second row is first. A result of true then deletes it by
        // id, leaving two fewer than at the start.
        const QString second = page.list()->model()->get(0).value("id").toString();
        page.foldBackResult(true, second);
        QCOMPARE(page.list()->model()->count(), shown - 2);
        // An invalid result stands for a page closed without a change, and the rows stay as they
        // are.
        page.foldBackResult(QVariant(), QVariant());
        QCOMPARE(page.list()->model()->count(), shown - 2);
    }

    void aFailedFirstPageOffersRetry() {
        m_gw.reply("GET", "donation_detail/v1/dashboard-list", GatewayReply::failure("Sem conexão"));
        DonationsMadeListPageController page;
        page.initState();
        QTRY_VERIFY(page.list()->firstPageFailed());
        // A failed first page does not count as loaded. The retry below succeeds because the route
        // is given a good reply before it is called.
        QVERIFY(!page.list()->loaded());
        m_gw.reply("GET", "donation_detail/v1/dashboard-list", m_fixtures.reply("donation_detail/v1/dashboard-list"));
        page.list()->retry();
        QTRY_VERIFY(page.list()->loaded());
        QCOMPARE(page.list()->model()->count(), 8);
    }

    void receivedRowsShowTheirState() {
        DonationsMadeListPageController page;
        // The clock is fixed because the state of a row depends on its deadline compared with now.
        // With the real time these labels would change as days pass.
        page.setClock([] { return QDateTime::fromString(QStringLiteral("2026-12-15T12:00:00Z"), Qt::ISODate); });
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        const auto row = [&](int i) { return page.list()->model()->get(i); };
        QCOMPARE(row(0).value("tableDate").toString(), QStringLiteral("01/12/2026 14:30"));
        QCOMPARE(row(0).value("cardDate").toString(), QStringLiteral("01/12/2026 - 14:30"));
        // The character between the symbol and the number is a no-break space, U+00A0. An ordinary
        // space looks the same but fails the comparison.
        QCOMPARE(row(0).value("net").toString(), QStringLiteral("R$\u00a098,01"));
        // The list reports the donation as expired, whereas the details sheet tested further down
        // keeps to the stored status and says "Pendente".
        QCOMPARE(row(1).value("statusLabel").toString(), QStringLiteral("Expirado"));
        QVERIFY(row(1).value("failure").toBool());
        // Without a fee the column reads a bare "0" with no currency sign, and the net amount
        // equals the gross one.
        QCOMPARE(row(1).value("fee").toString(), QStringLiteral("0"));
        QCOMPARE(row(1).value("net").toString(), row(1).value("gross").toString());
        QCOMPARE(row(2).value("statusLabel").toString(), QStringLiteral("Pendente"));
        QCOMPARE(row(3).value("statusGlyph").toString(), QStringLiteral("pending"));  // boleto due on a later day
        QCOMPARE(row(5).value("statusGlyph").toString(), QStringLiteral("scheduled"));
        // The amount may come as a floating number: 1000.0 cents are ten reais.
        QCOMPARE(row(7).value("gross").toString(), QStringLiteral("R$\u00a010,00"));  // 1000.0
        QCOMPARE(page.recordAt(1).value<DonationDetail>().id, std::optional<QString>("dd-001"));
        QVERIFY(!page.list()->showsLoadMore());
    }

    void cardLinesLeaveOutWhatIsMissing_data() {
        QTest::addColumn<QVariantMap>("record");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("giver");
        const QVariantMap option{{"title", "Missões"}};
        const QVariantMap giver{{"name", "Ana Souza"}};
        QTest::newRow("both") << QVariantMap{{"amount", 5000}, {"donationSaved", option}, {"userSaved", giver}}
                              << "R$\u00a050,00 para Missões" << "por Ana Souza";
        // A missing part takes its linking word with it, so neither "para" nor "por" is left
        // hanging. A missing amount, in the next row, is not left out but shown as zero.
        QTest::newRow("no option, no giver") << QVariantMap{{"amount", 5000}} << "R$\u00a050,00" << "";
        QTest::newRow("no amount") << QVariantMap{{"donationSaved", option}} << "R$\u00a00,00 para Missões" << "";
    }
    void cardLinesLeaveOutWhatIsMissing() {
        QFETCH(QVariantMap, record);
        // rowOf takes the current time as an argument and needs no page or request. The real time
        // will do here, as just the title and the giver are compared.
        const QVariantMap row =
            DonationsMadeListPageController::rowOf(DonationDetail::fromMap(json::fromVariant(record)), QDateTime::currentDateTime());
        QFETCH(QString, title);
        QFETCH(QString, giver);
        QCOMPARE(row.value("cardTitle").toString(), title);
        QCOMPARE(row.value("giverLine").toString(), giver);
    }

    void formValidatesInOrder_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("anyMethod");
        QTest::addColumn<bool>("publish");
        QTest::addColumn<QString>("error");  // "" passes
        QTest::newRow("short title") << "Diz" << "Descrição" << true << true << "O título deve ter no mínimo 4 caracteres.";
        // The title is measured as typed: three spaces and one letter make the four characters
        // required. Trimming first would turn this row into an error.
        QTest::newRow("spaces count") << "   a" << "Descrição" << true << true << "";
        QTest::newRow("short description") << "Dízimo" << "Curta" << true << true << "A descrição deve ter no mínimo 6 caracteres.";
        // Payment methods are required for publishing alone. The same empty selection passes in
        // the next row, where publish is false.
        QTest::newRow("published without methods") << "Dízimo" << "Devolva" << false << true
                                                    << "A doação só pode ser visível se tiver alguma forma de pagamento.";
        QTest::newRow("a draft needs no method") << "Dízimo" << "Devolva" << false << false << "";
    }
    void formValidatesInOrder() {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(bool, anyMethod);
        QFETCH(bool, publish);
        QFETCH(QString, error);
        CrudDonationPageController form;
        form.setProperty("title", title);
        form.setProperty("description", description);
        // The three methods are switched together, so each row tests either all of them or none.
        for (const char* m : {"creditCard", "pix", "boleto"}) form.setProperty(m, anyMethod);
        form.setProperty("publish", publish);
        QCOMPARE(form.validationError().value_or(QString()), error);
        if (!error.isEmpty()) {
            // Saving an invalid form must send nothing. The wait lets a wrongly started request
            // reach the gateway before it is counted.
            form.save();
            QTest::qWait(50);
            QCOMPARE(m_gw.requestsTo("donation/v1/insert").size(), size_t(0));
            QCOMPARE(form.property("title").toString(), title);  // nothing lost
        }
    }

    void formSavesMethodsInOrderAndKeepsOthers() {
        CrudDonationPageController form;
        form.setRecord(QVariant::fromValue(Donation::fromMap(
            Json{{"_id", "don-002"}, {"title", "Construção"}, {"description", "Campanha"}, {"church", "ibe-001"},
                 {"paymentMethods", {"boleto", "cash", "creditCard"}}, {"visibility", true}})));
        form.initLoading();
        QVERIFY(form.editing());
        // Methods the form knows come first and in its own order, whatever order was stored.
        // "cash", which has no switch here, is kept and moved to the end, so saving does not lose
        // it.
        QCOMPARE(form.paymentMethods(), QStringList({"creditCard", "boleto", "cash"}));
        form.save();
        QTRY_COMPARE(m_gw.requestsTo("donation/v1/update").size(), size_t(1));
        const Json body = Json::parse(m_gw.requestsTo("donation/v1/update").front().body);
        QVERIFY(body.at("paymentMethods") == Json({"creditCard", "boleto", "cash"}));
        // The record was read from "_id", but the update names the same value "id".
        QCOMPARE(QString::fromStdString(body.at("id").get<std::string>()), QStringLiteral("don-002"));

        // A new form starts with all three methods on. The cover is sent as an empty text and the
        // church is taken from the store, though the test sets neither.
        CrudDonationPageController fresh;
        fresh.setProperty("title", QStringLiteral("Oferta"));
        fresh.setProperty("description", QStringLiteral("Oferta voluntária."));
        fresh.save();
        QTRY_COMPARE(m_gw.requestsTo("donation/v1/insert").size(), size_t(1));
        const Json inserted = Json::parse(m_gw.requestsTo("donation/v1/insert").front().body);
        QVERIFY(inserted.at("paymentMethods") == Json({"creditCard", "pix", "boleto"}));
        QVERIFY(inserted.at("cover") == Json(""));
        QVERIFY(inserted.at("church") == Json("ibe-001"));
    }

    void deleteAnsweredFalseIsAFailure() {
        // The service answers normally here, but its answer is false. The page must treat that as
        // a failed deletion and show a dialog, just as it would for an error.
        m_gw.reply("DELETE", "donation/v1/delete", m_fixtures.reply("donation/v1/delete", "false", "DELETE"));
        QSignalSpy shown(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        test::await(routers::Router::instance()->goTo(QStringLiteral("/igreja/ibe-001/donations")));
        CrudDonationPageController form;
        form.setRecord(QVariant::fromValue(Donation::fromMap(Json{{"_id", "don-001"}, {"title", "Missões"}})));
        form.initLoading();
        form.remove();
        QVERIFY(shown.wait());
    }

    void detailsSheetRows() {
        DonationDetailsSheetState paid;
        paid.setDonation(QVariant::fromValue(fixtureDonation(0)));
        QVERIFY(paid.paid());
        QCOMPARE(paid.observation(), QStringLiteral("Com gratidão"));
        QCOMPARE(labelsOf(paid.rows()), QStringList({"Contribuição", "Igreja", "Pessoa", "Forma de pagamento", "Valor da Transação",
                                                     "Valor da Taxa", "Valor Final", "Realizado em"}));
        QCOMPARE(valueOf(paid.rows(), "Forma de pagamento"), QStringLiteral("PIX (Online)"));
        // Its church came as an id alone: the open church it names gives the row its name.
        QCOMPARE(valueOf(paid.rows(), "Igreja"), QStringLiteral("IBE"));
        ChurchSMStore::instance()->setCurrent(Church("other", "other", "Outra", std::nullopt));
        QCOMPARE(valueOf(paid.rows(), "Igreja"), QString());
        QCOMPARE(valueOf(paid.paymentRows(), "Pagador"), QStringLiteral("Ana Souza (123.456.789-09)"));
        QCOMPARE(paid.transactionLine(), QStringLiteral("ID da transação: e2e0001abc"));

        DonationDetailsSheetState expired;  // past its deadline, yet the stored status shows
        expired.setDonation(QVariant::fromValue(fixtureDonation(1)));
        QCOMPARE(expired.statusLabel(), QStringLiteral("Pendente"));
        QCOMPARE(expired.statusGlyph(), QStringLiteral("pending"));
        // Six rows are the eight of the paid donation without the fee and the final amount.
        QCOMPARE(labelsOf(expired.rows()).size(), 6);  // no fee: no fee and net rows

        DonationDetailsSheetState card;
        card.setDonation(QVariant::fromValue(fixtureDonation(6)));
        QCOMPARE(valueOf(card.paymentRows(), "Parcelas"), QStringLiteral("3 vezes"));
        QCOMPARE(valueOf(card.paymentRows(), "Pagador"), QStringLiteral("Pedro Lima (Sem documento)"));
        // Two rows share this label, so they are counted here; valueOf would see just the first
        // one.
        QCOMPARE(labelsOf(card.paymentRows()).count("Últimos quatro dígitos do cartão"), 2);

        DonationDetailsSheetState failed;
        failed.setDonation(QVariant::fromValue(fixtureDonation(4)));
        QVERIFY(failed.failure());
        QVERIFY(!failed.paid());
        // A donation without instalments has no such row at all, instead of one with an empty
        // value.
        QCOMPARE(valueOf(failed.paymentRows(), "Parcelas"), QStringLiteral("<none>"));

        DonationDetailsSheetState bare;  // no transaction, no ids: no rows and no invented id
        bare.setDonation(QVariant::fromValue(fixtureDonation(5)));
        QVERIFY(bare.paymentRows().isEmpty());
        QCOMPARE(bare.transactionLine(), QString());
        // The record is changed through its map form and read back. The same sheet then takes it,
        // which also shows that setDonation replaces what was displayed before.
        Json expiredByService = fixtureDonation(5).toMap();
        expiredByService["paymentStatus"] = "expired";
        bare.setDonation(QVariant::fromValue(DonationDetail::fromMap(expiredByService)));
        // A status the sheet has no label for is shown as it arrived, with the glyph "other", and
        // is not passed off as one of the known states.
        QCOMPARE(bare.statusLabel(), QStringLiteral("expired"));
        QCOMPARE(bare.statusGlyph(), QStringLiteral("other"));
    }

    void receiptRows() {
        ReceiptOfPaymentState pix;
        pix.setDonation(QVariant::fromValue(fixtureDonation(1)));  // no fee
        // Unlike the details sheet, the receipt keeps its fee row when there is no fee and shows
        // "0", with the value and the final value equal.
        QCOMPARE(valueOf(pix.rows(), "Taxa"), QStringLiteral("0"));
        QCOMPARE(valueOf(pix.rows(), "Valor"), valueOf(pix.rows(), "Valor final"));
        QCOMPARE(valueOf(pix.rows(), "Condição"), QStringLiteral("<none>"));

        ReceiptOfPaymentState card;
        card.setDonation(QVariant::fromValue(fixtureDonation(6)));
        QCOMPARE(valueOf(card.rows(), "Condição"), QStringLiteral("Crédito em 3 vezes"));
        // The card number is masked down to its last four digits. A bank row appears for the
        // transfer payer tested below but not for a card.
        QCOMPARE(valueOf(card.payerRows(), "Número"), QStringLiteral("•••• 1234"));
        QCOMPARE(valueOf(card.payerRows(), "Banco"), QStringLiteral("<none>"));
        QCOMPARE(card.transactionLine(), QStringLiteral("ID da transação: GW_6"));
        QCOMPARE(card.identifierLine(), QStringLiteral("Identificador: TRAN_CC6"));

        ReceiptOfPaymentState boleto;
        boleto.setDonation(QVariant::fromValue(fixtureDonation(3)));
        // The identifier on this line depends on how the donation was paid: a boleto shows its
        // document number, while the card above shows its gateway id.
        QCOMPARE(boleto.transactionLine(), QStringLiteral("ID da transação: DOC123"));
        QCOMPARE(valueOf(boleto.rows(), "Banco emissor"), QStringLiteral("Itaú"));
        QVERIFY(!boleto.showsPayer());

        ReceiptOfPaymentState bank;
        bank.setDonation(QVariant::fromValue(fixtureDonation(0)));
        QCOMPARE(valueOf(bank.payerRows(), "Banco"), QStringLiteral("Banco Esperança"));
    }

    void reportsPanels() {
        ReportsDonationPageState page;
        QSignalSpy loaded(&page, &ReportsDonationPageState::loadedChanged);
        page.initState();
        QVERIFY(loaded.wait());
        // The request carries the church id and nothing else; grouping and display choices are
        // made on the page without asking again.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().body), QStringLiteral(R"({"church":"ibe-001"})"));
        QCOMPARE(page.countCards().at(0).toMap().value("value").toString(), QStringLiteral("R$\u00a07.260,00"));
        QCOMPARE(page.countCards().at(1).toMap().value("value").toString(), QStringLiteral("40"));
        // Counts 24, 12, 4 of 40: shares, then amounts.
        QCOMPARE(page.pieSlices().at(0).toMap().value("title").toString(), QStringLiteral("60.0%"));
        QCOMPARE(page.pieSlices().at(2).toMap().value("title").toString(), QStringLiteral("10.0%"));
        page.setTypeShowPercentage(true);  // the selected segment keeps it
        QCOMPARE(page.pieSlices().at(0).toMap().value("title").toString(), QStringLiteral("60.0%"));
        page.setTypeShowPercentage(false);
        // The same slice changes from its share of the count to its amount, 480000 cents. The
        // number in the legend's brackets remains the count.
        QCOMPARE(page.pieSlices().at(0).toMap().value("title").toString(), QStringLiteral("R$\u00a04.800,00"));
        QCOMPARE(page.legend().at(1).toMap().value("label").toString(), QStringLiteral("Oferta de Missões (12)"));
        QCOMPARE(page.bars().at(1).toMap().value("label").toString(), QStringLiteral("Cartão de Crédito (10)"));
        // Ten of 40 donations are 25.0%. The bars still show shares although the pie was just
        // switched to amounts, so the two settings are independent.
        QCOMPARE(page.bars().at(1).toMap().value("text").toString(), QStringLiteral("25.0%"));
        page.flipMethodPercentage();
        QCOMPARE(page.bars().at(1).toMap().value("text").toString(), QStringLiteral("R$\u00a02.500,00"));
        QCOMPARE(page.months().size(), 12);
        QCOMPARE(page.lineValues().at(1).toLongLong(), 45000);
        // Chart positions between whole values are cut, not rounded: 45000.7 becomes 45000 cents,
        // where rounding would add a cent. With the count metric, 4.9 likewise reads 4.
        QCOMPARE(page.valueLabel(45000.7), QStringLiteral("R$\u00a0450,00"));
        // This metric plots the number of donations, so the same month changes from 45000 cents to
        // 4 and the labels lose their currency.
        page.setMetric(2);
        QCOMPARE(page.lineValues().at(1).toLongLong(), 4);
        QCOMPARE(page.valueLabel(4.9), QStringLiteral("4"));
        // Colours repeat, so an index of 10 gives the first colour again and does not run past the
        // palette.
        QCOMPARE(ReportsDonationPageState::paletteColor(10), ReportsDonationPageState::paletteColor(0));
    }

    void reportsWithNothingCounted() {
        m_gw.reply("POST", "donation_detail/v1/statistics", m_fixtures.reply("donation_detail/v1/statistics", "empty", "POST"));
        ReportsDonationPageState page;
        QSignalSpy loaded(&page, &ReportsDonationPageState::loadedChanged);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.countCards().at(0).toMap().value("value").toString(), QStringLiteral("R$\u00a00,00"));
        QCOMPARE(page.countCards().at(2).toMap().value("value").toString(), QStringLiteral("0"));
        // With a total of zero no shares can be computed. The charts get empty lists, not slices
        // of zero, while the cards above still show zeros.
        QVERIFY(page.pieSlices().isEmpty());
        QVERIFY(page.bars().isEmpty());
        QVERIFY(page.months().isEmpty());
    }

    void reportsFailureLeavesThePage() {
        m_gw.reply("POST", "donation_detail/v1/statistics", GatewayReply::failure("Igreja sem estatísticas"));
        QSignalSpy shown(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        ReportsDonationPageState page;
        page.initState();
        QVERIFY(shown.wait());
        // The signal's second argument carries the service's own message unchanged.
        QCOMPARE(shown.at(0).at(1).toString(), QStringLiteral("Igreja sem estatísticas"));
        QVERIFY(!page.loaded());
    }

    // The page closed while its insert waited: the reply neither toasts nor closes anything.
    void closedWhileSavingShowsNothing() {
        // The 300 ms delay leaves room to destroy the form after its request has reached the
        // gateway and before the reply comes back.
        m_gw.reply("POST", "donation/v1/insert",
                   GatewayReply::delayed(GatewayReply::envelope(m_fixtures.message("donation/v1/insert.post")), 300));
        // The watch begins before the form exists, so anything shown or closed from here on is
        // noticed.
        test::QuietAfterClose watch;
        auto* form = new CrudDonationPageController;
        form->setProperty("title", QStringLiteral("Oferta"));
        form->setProperty("description", QStringLiteral("Oferta voluntária."));
        form->save();
        // Deleting before the request has arrived would test a different case, one in which there
        // may be no reply to handle at all.
        QTRY_COMPARE(m_gw.requestsTo("donation/v1/insert").size(), size_t(1));
        // The form is created on the heap so that it can be destroyed at this exact point. The
        // reply then finds its receiver gone and must not touch it.
        delete form;
        watch.verifyQuiet();
    }
};

VELMAR_TEST_MAIN(TestDonationPages)
#include "tst_donation_pages.moc"
