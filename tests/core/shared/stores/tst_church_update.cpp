/*
 * Follows one church edit from the call to the stores. updateChurch() fills the keys the caller
 * leaves out from the church held in the church store, sends the PUT, and on success writes the
 * service's reply to that store and, while other churches are shown, to the matching entry of the
 * settings list. Both stores are shared instances, so init() puts the held church back before each
 * test, and each test sets the list and its switch itself.
 */
#include "tests/support/test_support.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/church_update.h"
#include "core/shared/stores/settings_sm_store.h"
#include "tests/support/sample_service.h"

using namespace velmar;

namespace {
Church churchUpdateEntry(const QString& id, const QString& name) {
    Church c;
    c.id = id;
    c.name = name;
    return c;
}
QVariant churchUpdateMap(const QString& id, const QString& name) {
    return json::toVariant(churchUpdateEntry(id, name).toMap());
}
}  // namespace

// The one road of a church edit: what it sends for the keys it does not change, and what the
// stores hold afterwards.
class TestChurchUpdate : public QObject, private test::UsesSampleService {
    Q_OBJECT
    Church stored;

private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        stored = Church::fromMap(m_fixtures.message("church/v1/consult"));
        stored.id = QStringLiteral("ibe-001");
        // This name differs from the one in the update reply, so a test can tell the held value,
        // which must be sent, from the served one, which must be stored.
        stored.name = QStringLiteral("Nome antes da edição");
        ChurchSMStore::instance()->setCurrent(stored);
        m_gw.on("PUT", "church/v1/update", [this](const test::GatewayRequest&) {
            return m_fixtures.reply("church/v1/update", {}, "PUT");
        });
    }

    void updateSendsHeldValuesAndRefreshesBothStores() {
        SettingsSMStore* settings = SettingsSMStore::instance();
        settings->setShowOtherChurches(true);
        const QVariant first = churchUpdateMap("ibe-000", "Primeira");
        // Held as a Church while its neighbours are maps: the list may mix both forms, and the
        // update must cope with either.
        const QVariant last = QVariant::fromValue(churchUpdateEntry("ibe-002", "Última"));
        settings->setChurches({first, churchUpdateMap("ibe-001", "Antiga"), last});

        const Church updated = test::await(church_update::updateChurch("ibe-001", {.creditCardFee = 12.0}));

        const Json body = Json::parse(m_gw.lastRequest().body);
        QCOMPARE(body["id"].dump(), Json("ibe-001").dump());
        // The dumped text is compared, so the number's form counts as well: 12.0 matches, an
        // integer 12 would not.
        QCOMPARE(body["creditCardFee"].dump(), Json(12.0).dump());
        QCOMPARE(body["name"].dump(), Json("Nome antes da edição").dump());  // held, not null
        QCOMPARE(updated.name, QStringLiteral("Igreja Batista Esperança"));  // the service's reply
        // The reply says 3.99 although 12.0 was sent, so the result comes from the service and not
        // from the request.
        QCOMPARE(updated.creditCardFee.value_or(0), 3.99);
        QCOMPARE(*ChurchSMStore::instance()->current(), updated);

        const QVariantList churches = settings->churches();
        QCOMPARE(churches.size(), 3);
        QCOMPARE(churches[0], first);
        // The entry is found by its id and replaced in its place, in map form; its neighbours keep
        // their positions and contents.
        QCOMPARE(churches[1], json::toVariant(updated.toMap()));
        QCOMPARE(churches[2].value<Church>(), last.value<Church>());
    }

    void listIsLeftAloneWhileOtherChurchesAreHidden() {
        SettingsSMStore* settings = SettingsSMStore::instance();
        settings->setShowOtherChurches(false);
        const QVariantList before{churchUpdateMap("ibe-001", "Antiga")};
        settings->setChurches(before);
        test::await(church_update::updateChurch("ibe-001", {.creditCardFee = 8.0}));
        QCOMPARE(settings->churches(), before);
        // The switch holds back the list alone; the current church is still refreshed.
        QCOMPARE(ChurchSMStore::instance()->current()->name, QStringLiteral("Igreja Batista Esperança"));
    }

    void failedUpdateChangesNoStore() {
        SettingsSMStore* settings = SettingsSMStore::instance();
        settings->setShowOtherChurches(true);
        const QVariantList before{churchUpdateMap("ibe-001", "Antiga")};
        settings->setChurches(before);
        // Replaces the successful reply from init() for this test.
        m_gw.reply("PUT", "church/v1/update", test::GatewayReply::failure("Sem permissão"));
        QCOMPARE(test::failureOf(church_update::updateChurch("ibe-001", {.creditCardFee = 8.0})),
                 QStringLiteral("Sem permissão"));
        // The caller gets the service's message, and neither the current church nor the list shows
        // the fee of 8.0.
        QCOMPARE(*ChurchSMStore::instance()->current(), stored);
        QCOMPARE(settings->churches(), before);
    }
};

VELMAR_TEST_MAIN(TestChurchUpdate)
#include "tst_church_update.moc"
