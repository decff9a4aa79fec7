/*
 * Drives PrayerDetailPageController against the sample service and the application's shared
 * stores. Each test builds a Prayer from the recorded dashboard list, passes it to a fresh
 * controller through setRecord, then reads the getters or calls updatedPrayer. The church and user
 * set in init feed the greeting and the update body, so they are put back before each test. The
 * pray test also needs a route on the shared Router, since the prayed record travels back through
 * pushForResult.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/features/prayer/domain/entities/prayer.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "dashboard/features/prayer/prayer_detail_page_controller.h"
#include "dashboard/settings/routers/router.h"

#include <QSignalSpy>
#include <QUrlQuery>

using namespace velmar;
using namespace velmar::dashboard;
using velmar::test::GatewayReply;

// The prayer detail: which actions show, "Orar" and what it closes with, the messaging link.
class TestPrayerDetailPage : public QObject, private test::UsesSampleService {
    Q_OBJECT

    Prayer prayerAt(int index) {
        // The position matters: 0 is already prayed, 1 is open with an empty validatedBy, 2
        // carries its user as a bare id. Reordering the recorded list breaks the tables and tests
        // below.
        return Prayer::fromMap(m_fixtures.message("prayer/v1/dashboard-list").at("items").at(index));
    }

private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "Central", std::nullopt));
        User staff;
        // This id is what the update must send as validatedBy, and the church name Central ends
        // the expected greeting.
        staff.id = "u-staff";
        staff.name = "Bia";
        UserSMStore::instance()->setCurrentUser(staff);
    }

    void actionsShown_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("pray");
        QTest::addColumn<bool>("whatsapp");
        QTest::addColumn<QString>("name");
        QTest::newRow("prayed, E.164 phone") << 0 << false << true << "Ana Souza";
        QTest::newRow("empty validatedBy counts as open") << 1 << true << true << "Pedro Lima";
        QTest::newRow("user by id only") << 2 << true << false << "Pessoa sem nome";
    }
    void actionsShown() {
        QFETCH(int, index);
        QFETCH(bool, pray);
        QFETCH(bool, whatsapp);
        QFETCH(QString, name);
        PrayerDetailPageController page;
        page.setRecord(QVariant::fromValue(prayerAt(index)));
        QCOMPARE(page.showsPray(), pray);
        QCOMPARE(page.showsWhatsapp(), whatsapp);
        QCOMPARE(page.userName(), name);
    }

    void whatsappLinkCarriesTheNumberAndTheGreeting_data() {
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("digits");
        // A national number gains the country code, 11977776666 becoming 5511977776666, while the
        // international one below already has its 55 and only loses its punctuation.
        QTest::newRow("national") << "11977776666" << "5511977776666";
        QTest::newRow("international") << "+55 (11) 98888-7777" << "5511988887777";
        // With no valid number to normalize, the digits are kept as they stand and no 55 is put in
        // front.
        QTest::newRow("refused by the parser: its digits") << "12-3" << "123";
        QTest::newRow("empty") << "" << "";
    }
    void whatsappLinkCarriesTheNumberAndTheGreeting() {
        QFETCH(QString, phone);
        QFETCH(QString, digits);
        Prayer prayer = prayerAt(1);
        prayer.user.name = "Ana Luísa";
        prayer.user.phone = phone;
        PrayerDetailPageController page;
        page.setRecord(QVariant::fromValue(prayer));
        const QString link = page.whatsappUrl();
        // A phone without a digit names nobody to chat with: no button then.
        QCOMPARE(page.showsWhatsapp(), !digits.isEmpty());
        QCOMPARE(link.isEmpty(), digits.isEmpty());
        if (digits.isEmpty()) return;
        // The query is taken still encoded so that an escaped character in the text cannot be
        // mistaken for a separator; queryItemValue decodes it afterwards.
        const QUrlQuery query(QUrl(link).query(QUrl::FullyEncoded));
        QCOMPARE(query.queryItemValue("phone"), digits);
        QCOMPARE(query.queryItemValue("text", QUrl::FullyDecoded), QStringLiteral("Olá, Ana Luísa. Somos da Central."));
    }

    void prayClosesWithTheOwnCopy() {
        // The list has to be on the stack first: the detail pushed over it makes depth 2.
        test::await(routers::Router::instance()->goTo(QStringLiteral("/igreja/ibe-001/prayers")));
        const Prayer open = prayerAt(1);
        std::optional<QVariant> result;
        // The prayer is a parameter, so the coroutine frame holds its own copy. The second one
        // refers to result, which stays empty until the pushed route closes.
        auto waiting = [](Prayer p, std::optional<QVariant>& out) -> QCoro::Task<void> {
            out = co_await routers::Router::instance()->pushForResult(QStringLiteral("/igreja/ibe-001/prayers/detalhes/pr-001"),
                                                                      QVariant::fromValue(p));
        }(open, result);
        QTRY_COMPARE(routers::Router::instance()->depth(), 2);
        // This controller is not tied to the pushed route; it reaches it through the shared
        // Router, so its close is what completes pushForResult.
        PrayerDetailPageController page;
        page.setRecord(QVariant::fromValue(open));
        page.updatedPrayer();
        QTRY_VERIFY(result.has_value());
        const auto body = m_gw.requestsTo("prayer/v1/update").back().json();
        QCOMPARE(body.at("id").get<std::string>(), std::string("pr-001"));
        QCOMPARE(body.at("validatedBy").get<std::string>(), std::string("u-staff"));
        const Prayer back = result->value<Prayer>();
        QCOMPARE(back.validatedBy, std::optional<QString>("u-staff"));
        QCOMPARE(back.user.name, open.user.name);
    }

    void aFailedPrayKeepsThePage() {
        m_gw.reply("PUT", "prayer/v1/update", GatewayReply::failure("Sem permissão"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        PrayerDetailPageController page;
        page.setRecord(QVariant::fromValue(prayerAt(1)));
        page.updatedPrayer();
        QTRY_COMPARE(dialogs.count(), 1);
        // The button still showing means that the record was not marked as prayed before the
        // service agreed.
        QVERIFY(page.showsPray());
    }
};

VELMAR_TEST_MAIN(TestPrayerDetailPage)
#include "tst_prayer_detail_page.moc"
