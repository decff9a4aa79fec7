#include "core/features/apis/address_api.h"
#include "core/features/apis/api.h"
#include "core/features/apis/auth_api.h"
#include "core/features/apis/church_api.h"
#include "core/features/apis/donation_details_api.h"
#include "core/features/apis/sermon_api.h"
#include "core/features/apis/user_api.h"
#include "core/shared/utils/password_encryption.h"
#include "support/platform_fakes.h"
#include "support/gateway/fixture_store.h"
#include "sample_records.h"
#include "sim_handlers.h"
#include "support/test_support.h"

#include <QSet>
#include <QUrlQuery>

using namespace velmar;
using Json = nlohmann::ordered_json;

namespace {
QStringList idsOf(const Json& items) {
    QStringList out;
    for (const Json& r : items) out << QString::fromStdString(r.value("_id", std::string()));
    return out;
}
}  // namespace

// The sample gateway's own answers: lists page by page, and what is saved through it kept for
// the run, so the program can be tried by hand end to end.
class TestSampleGateway : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        qputenv("VELMAR_CONNECTIVITY_HOST", "127.0.0.1");
        m_records = sim::serveSampleData(m_gw, m_fixtures);
        sim::registerSimHandlers(m_gw, m_fixtures, m_records);
        m_gw.useForThisProcess();
        m_platform.install();
    }
    void init() { test::PlatformFakes::resetGlobals(); }

    void pages_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("bare");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<int>("totalPages");
        QTest::newRow("first page") << "skip=0&limit=2" << false << QStringList{"a", "b"} << 3;
        QTest::newRow("short last page") << "skip=4&limit=2" << false << QStringList{"e"} << 3;
        QTest::newRow("past the end") << "skip=10&limit=2" << false << QStringList{} << 3;
        QTest::newRow("page and size") << "page=2&size=2" << false << QStringList{"c", "d"} << 3;
        QTest::newRow("page and count") << "page=3&count=2" << false << QStringList{"e"} << 3;
        QTest::newRow("values sent as null") << "skip=null&limit=null" << false << QStringList{"a", "b", "c", "d", "e"} << 1;
        QTest::newRow("bare list") << "skip=1&limit=3" << true << QStringList{"b", "c", "d"} << 0;
    }
    void pages() {
        QFETCH(QString, query);
        QFETCH(bool, bare);
        QFETCH(QStringList, ids);
        QFETCH(int, totalPages);
        Json items = Json::array();
        for (const char* id : {"a", "b", "c", "d", "e"}) items.push_back(Json{{"_id", id}});
        test::GatewayRequest r;
        r.method = "GET";
        for (const auto& [k, v] : QUrlQuery(query).queryItems()) r.params.emplace(k.toStdString(), v.toStdString());
        const Json page = sim::pageOf(bare ? items : Json{{"items", items}, {"totalCount", 5}, {"totalPages", 1}}, r);
        QCOMPARE(idsOf(bare ? page : page["items"]), ids);
        QCOMPARE(page.is_array(), bare);
        if (!bare) {
            QCOMPARE(page["totalPages"].get<int>(), totalPages);
            QCOMPARE(page["totalCount"].get<int>(), 5);
        }
    }

    // Picture and document addresses of the fixtures become the gateway's own; what only looks
    // like one is left as it stands.
    void localPictures_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("expected");
        const QString pic = "http://sim:1/_sim/picture?name=";
        QTest::newRow("picture") << "[https://img.example.org/churches/ibe.png]"
                                 << "[" + pic + "churches-ibe.png]";
        QTest::newRow("document") << "https://files.example.org/doc/term.pdf"
                                  << "http://sim:1/_sim/document?name=doc-term.pdf";
        QTest::newRow("jpeg and jpg, side by side")
            << "https://a.example.org/x.jpeg,https://a.example.org/y.jpg"
            << pic + "x.jpeg," + pic + "y.jpg";
        QTest::newRow("longest start with an extension") << "https://a.b/p.png.v2.jpg?x=1" << pic + "p.png.v2.jpg?x=1";
        QTest::newRow("extension inside the path") << "https://a.b/p.png.txt," << pic + "p.png.txt,";
        QTest::newRow("host of one label") << "https://localhost/p.png" << "https://localhost/p.png";
        QTest::newRow("upper-case host") << "https://Img.example.org/p.png" << "https://Img.example.org/p.png";
        QTest::newRow("empty label") << "https://a..b/p.png" << "https://a..b/p.png";
        QTest::newRow("no extension") << "https://a.b/page" << "https://a.b/page";
        QTest::newRow("nothing before the extension") << "https://a.b/.png" << "https://a.b/.png";
        QTest::newRow("plain http") << "http://a.b/p.png" << "http://a.b/p.png";
        QTest::newRow("cut short") << "https://a.b" << "https://a.b";
    }
    void localPictures() {
        QFETCH(QString, body);
        QFETCH(QString, expected);
        test::GatewayReply reply = test::GatewayReply::json(Json::object());
        reply.body = body.toStdString();
        QCOMPARE(QString::fromStdString(sim::withLocalPictures(reply, "sim:1").body), expected);
    }

    // The "/home" church list holds three pages of its page size.
    void homeChurchesInThreePages() {
        const qint64 size = ChurchApi::kDashboardPageSize;
        QSet<QString> seen;
        QList<int> sizes;
        for (qint64 skip = 0;; skip += size) {
            const QList<Church> page = test::await(Api::church().dashboard(skip));
            if (page.isEmpty()) break;
            sizes << int(page.size());
            for (const Church& c : page) seen.insert(c.id);
        }
        QCOMPARE(sizes.size(), 3);
        QCOMPARE(sizes.at(0), int(size));
        QCOMPARE(sizes.at(1), int(size));
        QCOMPARE(int(seen.size()), sizes.at(0) + sizes.at(1) + sizes.at(2));
        // A church of a later page opens by its own id, not as the fixture's one example.
        QCOMPARE(test::await(Api::church().findByUsernameOrId("smp-050")).id, "smp-050");
        // An answer asked by the church's id but with no id of its own stays the fixture's.
        QCOMPARE(test::await(Api::church().balance("smp-050")).waitingFunds, 184250);
    }

    // A member's own list answers the signed-in member only: another id, or no session, gets
    // an empty page.
    void memberListsAnswerTheirOwnMember() {
        const QString password = test::await(encriptarTexto(QStringLiteral("Velmar@2026")));
        const User ana = test::await(Api::auth().login(QStringLiteral("device-1"), QStringLiteral("ana@velmar.app"),
                                                       password, QStringLiteral("velmar-test")));
        QVERIFY(!ana.id.isEmpty());
        UserSMStore::instance()->setCurrentUser(ana);
        QVERIFY(!test::await(Api::donationDetails().listByUser(0, ana.id)).items.isEmpty());
        QVERIFY(test::await(Api::donationDetails().listByUser(0, QStringLiteral("user-other"))).items.isEmpty());
        UserSMStore::instance()->setCurrentUser(std::nullopt);
        QVERIFY(test::await(Api::donationDetails().listByUser(0, ana.id)).items.isEmpty());
    }

    // Inserted, updated and removed records stay so for the run, in lists and reads alike.
    void changesAreKept() {
        NewAddress fresh;
        fresh.postalCode = "01310-100";
        fresh.road = "Avenida Paulista";
        fresh.number = "1578";
        fresh.city = "São Paulo";
        fresh.state = "SP";
        fresh.country = "Brasil";
        const Address added = test::await(Api::address().insert(fresh));
        QVERIFY(added.id && !added.id->isEmpty() && *added.id != "addr-ana-1");
        QCOMPARE(added.road, "Avenida Paulista");
        const auto idsListed = [] {
            QStringList ids;
            for (const Address& a : test::await(Api::address().listByUser("user-demo-001"))) ids << a.id.value_or("");
            return ids;
        };
        QCOMPARE(idsListed(), (QStringList{*added.id, "addr-ana-1", "addr-ana-2"}));

        Address moved = test::await(Api::address().findById("addr-ana-2"));
        QCOMPARE(*moved.id, "addr-ana-2");
        moved.road = "Rua Augusta";
        QCOMPARE(test::await(Api::address().update(moved)).road, "Rua Augusta");
        QCOMPARE(test::await(Api::address().findById("addr-ana-2")).road, "Rua Augusta");

        QVERIFY(test::await(Api::address().remove("addr-ana-1")));
        QCOMPARE(idsListed(), (QStringList{*added.id, "addr-ana-2"}));
        QCOMPARE(test::await(Api::address().listByUser("user-demo-001")).last().road, "Rua Augusta");
    }

    // A saved profile is what the next read brings back, without the session's tokens.
    // A save names linked records by id; the reply carries them whole, as the pages read them.
    void savedLinksComeBackAsRecords() {
        SermonFields fields;
        fields.title = "A fé dos heróis";
        fields.channel = "ch-001";
        fields.speaker = {"sp-002", "sp-001"};
        const Sermon saved = test::await(Api::sermon().update("se-001", fields));
        QVERIFY(saved.channel.has_value());
        QCOMPARE(saved.channel->title, "Culto de Domingo");
        QVERIFY(saved.speaker.has_value());
        QCOMPARE(saved.speaker->size(), 2);
        QCOMPARE(saved.speaker->at(0).name, "Miss. Carla Souza");
        QCOMPARE(saved.speaker->at(1).name, "Pr. João Lima");
    }

    void profileSaveIsKept() {
        User user = User::fromMap(Json{{"_id", "user-demo-001"}, {"name", "Ana Souza"}, {"email", "ana@velmar.app"},
                                       {"accessToken", "nao-guardar"}});
        user.name = "Ana Souza Lima";
        user.nickname = "Aninha";
        QCOMPARE(test::await(Api::user().update(user)).name, "Ana Souza Lima");
        const User read = test::await(Api::user().findById("user-demo-001"));
        QCOMPARE(read.name, "Ana Souza Lima");
        QCOMPARE(read.nickname.value_or(""), "Aninha");
        const auto saved = m_records->record("users", "user-demo-001");
        QVERIFY(saved && !saved->contains("accessToken"));
    }

private:
    test::TestGateway m_gw;
    test::FixtureStore m_fixtures;
    test::PlatformFakes m_platform;
    std::shared_ptr<sim::SampleRecords> m_records;
};

VELMAR_TEST_MAIN(TestSampleGateway)
#include "tst_sample_gateway.moc"
