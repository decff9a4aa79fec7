#include "core/features/apis/address_api.h"
#include "core/features/apis/album_api.h"
#include "core/features/apis/api.h"
#include "core/features/apis/auth_api.h"
#include "core/features/apis/church_api.h"
#include "core/features/apis/cloud_api.h"
#include "core/features/apis/donation_details_api.h"
#include "core/features/apis/finance_api.h"
#include "core/features/apis/group_api.h"
#include "core/features/apis/module_church_api.h"
#include "core/features/apis/notification_api.h"
#include "core/features/apis/payment_api.h"
#include "core/features/apis/sermon_api.h"
#include "core/features/apis/ticket_detail_individual_api.h"
#include "core/features/apis/user_api.h"
#include "core/shared/configs/deployment_settings.h"
#include "core/shared/domain/failure.h"
#include "core/shared/utils/password_encryption.h"
#include "core/shared/utils/valid.h"
#include "tests/support/platform_fakes.h"
#include "tests/support/gateway/fixture_store.h"
#include "tools/gateway-sim/sample_records.h"
#include "tools/gateway-sim/sim_handlers.h"
#include "tests/support/test_support.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSet>

#include <httplib.h>
#include <QUrlQuery>
#include <QUuid>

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
        QTest::newRow("live stream") << R"("https://stream.exemplo.com.br/esperanca")"
                                     << R"("http://sim:1/_sim/audio?name=esperanca")";
        QTest::newRow("page of another host") << "https://igrejas.example.org/batistaesperanca"
                                              << "https://igrejas.example.org/batistaesperanca";
        QTest::newRow("audio") << "https://static.exemplo.com.br/midia/se-001.mp3"
                               << "http://sim:1/_sim/audio?name=midia-se-001.mp3";
        QTest::newRow("video") << "https://videos.example.org/ibe/institucional.mp4"
                               << "http://sim:1/_sim/clip?name=video&of=ibe-institucional.mp4";
        QTest::newRow("accented name") << "https://static.velmar.app/media/ibe/Pregação_domingo.mp4\""
                                       << "http://sim:1/_sim/clip?name=video&of=media-ibe-Pregação_domingo.mp4\"";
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

    // Among the "/home" churches, one opens each face of the payment-account pages: the
    // registration wizard (no account yet), "Validar conta" (a check neither approved nor
    // refused) and the bank-account cards; each as its church page reads it.
    void homeChurchesShowEveryPaymentAccountPage() {
        QStringList unregistered, validating, banked;
        for (qint64 skip = 0;; skip += ChurchApi::kDashboardPageSize) {
            const QList<Church> page = test::await(Api::church().dashboard(skip));
            if (page.isEmpty()) break;
            for (const Church& listed : page) {
                const Church c = test::await(Api::church().findByUsernameOrId(listed.id));
                if (c.recipientId.value_or(QString()).trimmed().isEmpty()) {
                    unregistered << c.id;
                    continue;
                }
                if ((!c.kycDetails || c.kycDetails->status != QLatin1String("approved")) &&
                    c.status.value_or(QString()) != QLatin1String("refused"))
                    validating << c.id;
                if (c.defaultBankAccount && !c.defaultBankAccount->accountNumber.isEmpty()) banked << c.id;
            }
        }
        QVERIFY(!unregistered.isEmpty());
        QVERIFY(!validating.isEmpty());
        QVERIFY(!banked.isEmpty());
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

    // The stored session renews for as long as this gateway runs, also when its refresh token was
    // shown before (the program restarted while another copy had renewed, or an answer was lost);
    // a token this run never issued is refused.
    void refreshTokenRenewsUntilItExpires() {
        const QString password = test::await(encriptarTexto(QStringLiteral("Velmar@2026")));
        const User ana = test::await(Api::auth().login(QStringLiteral("device-1"), QStringLiteral("ana@velmar.app"),
                                                       password, QStringLiteral("velmar-test")));
        for (int renewal = 1; renewal <= 2; ++renewal) {
            UserSMStore::instance()->setCurrentUser(ana);
            const User renewed = test::await(Api::auth().newRefreshToken());
            QCOMPARE(renewed.id, ana.id);
            QVERIFY(renewed.accessToken && *renewed.accessToken != *ana.accessToken);
            // The new access token is this gateway's: the administrator's churches come back.
            QVERIFY(test::await(Api::church().dashboard(0)).size() > 0);
        }
        UserSMStore::instance()->setCurrentUser(ana.withTokens(ana.accessToken, QStringLiteral("a.b.c")));
        QVERIFY_THROWS_EXCEPTION(Failure, test::await(Api::auth().newRefreshToken()));
        UserSMStore::instance()->setCurrentUser(std::nullopt);
    }

    // A notification's link to a member's page is the signed-in member's page, whoever signs in.
    void notificationLinksLeadToTheSignedInMember() {
        const QString password = test::await(encriptarTexto(QStringLiteral("Velmar@2026")));
        for (const char* email : {"ana@velmar.app", "membro@velmar.app"}) {
            const User user = test::await(Api::auth().login("device-1", email, password, "velmar-test"));
            UserSMStore::instance()->setCurrentUser(user);
            int memberLinks = 0;
            for (const NotificationEntity& n : test::await(Api::notification().listByUser(0, user.id)).items) {
                const QString link = n.link.value_or(QString());
                if (!link.startsWith("/u/")) continue;
                ++memberLinks;
                QVERIFY2(link.startsWith("/u/" + user.id + "/"), qPrintable(link));
            }
            QVERIFY(memberLinks > 0);
        }
        UserSMStore::instance()->setCurrentUser(std::nullopt);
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

    // What a page saves shows in its list at once and on every later read: a person (whose
    // name lives in the person's "user"), a transaction, an event and a folder of the drive.
    void savesShowInTheirLists_data() {
        QTest::addColumn<QString>("save");      // "METHOD endpoint"
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("list");      // "METHOD endpoint"
        QTest::addColumn<QString>("listBody");
        QTest::addColumn<QString>("field");     // where the list shows what was typed
        QTest::addColumn<QString>("typed");
        QTest::newRow("person") << "POST peoples/v1/insert"
                                << R"({"name": "Joana Prado", "email": "joana@exemplo.com.br", "church": "ibe-001", "role": "member"})"
                                << "POST peoples/v1/list-by-church" << R"({"skip": 0, "limit": 30, "church": "ibe-001"})"
                                << "user.name" << "Joana Prado";
        QTest::newRow("transaction") << "POST finance/v1/transaction/insert"
                                     << R"({"description": "Cantina do retiro", "amount": 4200, "church": "ibe-001", "type": "income"})"
                                     << "POST finance/v1/transaction/list" << R"({"church": "ibe-001", "limit": 20, "skip": 0})"
                                     << "description" << "Cantina do retiro";
        // The form sends every key of a new transaction, most of them null.
        QTest::newRow("transaction as the form sends it")
            << "POST finance/v1/transaction/insert"
            << R"({"type": "income", "status": "paid", "dueDate": "2026-12-21T03:00:00.000Z",
                  "competenceDate": "2026-12-21T03:00:00.000Z", "amount": 15000, "church": "ibe-001",
                  "account": "acc-1", "category": "cat-1", "user": "u-admin", "transactionAmount": 15000,
                  "description": "Oferta de teste", "costCenter": "cc-3", "discount": 0, "fines": 0, "interest": 0,
                  "paymentDate": "2026-12-21T03:00:00.000Z", "paymentMethod": "pix", "observation": null,
                  "fileUrl": null, "isRecurring": false, "isReconciled": null, "transactionReference": null,
                  "approvalStatus": null, "auditStatus": null, "externalReference": null, "tags": null,
                  "recurrenceType": null, "recurrenceInterval": null, "recurrenceCount": null,
                  "recurrenceEndDate": null, "auditors": null, "metadata": null, "currency": null,
                  "exchangeRate": null, "taxAmount": null, "recurrenceDetails": null, "encryption": null,
                  "changeHistory": null, "auditLogs": null})"
            << "POST finance/v1/transaction/list" << R"({"skip": 0, "limit": 75, "id": "ibe-001"})"
            << "description" << "Oferta de teste";
        QTest::newRow("event") << "POST event/v1/insert" << R"({"title": "Vigília de oração", "church": "ibe-001"})"
                               << "GET event/v1/dashboard-list" << "" << "title" << "Vigília de oração";
        QTest::newRow("folder") << "POST cloud/v1/create-folder"
                                << R"({"church": "ibe-001", "title": "Reuniões 2027", "folderId": null})"
                                << "GET cloud/v1/list-folders" << "" << "displayName" << "Reuniões 2027";
        QTest::newRow("note") << "POST post/v1/insert" << R"({"title": "Nota de teste", "content": "Texto salvo agora", "type": "note"})"
                              << "GET post/v1/list-alls?skip=0&limit=20&type=note" << "" << "title" << "Nota de teste";
    }
    void savesShowInTheirLists() {
        QFETCH(QString, save);
        QFETCH(QString, body);
        QFETCH(QString, list);
        QFETCH(QString, listBody);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        const Json saved = call(save, body);
        QCOMPARE(saved.value("error", true), false);
        const Json& record = saved["message"];
        const std::string id = record.contains("_id") ? record["_id"].get<std::string>() : record["id"].get<std::string>();
        QVERIFY(id.rfind("sim-", 0) == 0);
        // Dated now, whichever keys the record dates itself with.
        const QString today = QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
        for (const char* key : {"_createdDate", "createdAt", "updatedAt", "createdDate", "updatedDate"})
            if (record.contains(key)) QVERIFY2(QString::fromStdString(record[key].get<std::string>()).startsWith(today), key);
        for (int read = 0; read < 2; ++read) {  // at once, and after "Atualizar"
            const Json listed = call(list, listBody)["message"];
            const Json& items = listed.is_array() ? listed : listed["items"];
            QVERIFY(!items.empty());
            Json first = items.front();
            for (const QString& key : field.split('.')) first = first[key.toStdString()];
            QCOMPARE(QString::fromStdString(first.get<std::string>()), typed);
        }
    }

    // A POST that names a record the run knows changes that record instead of making another.
    void postAboutAKnownRecordUpdatesIt() {
        const auto churches = [this] { return call("GET church/v1/dashboard", "")["message"]["items"].size(); };
        const size_t before = churches();
        const Json saved = call("POST church/v1/register-payments", R"({"church": "smp-050", "bankAccountBank": "341"})");
        QCOMPARE(saved["message"]["_id"].get<std::string>(), std::string("smp-050"));
        QCOMPARE(churches(), before);
        QCOMPARE(m_records->record("church", "smp-050").value_or(Json::object()).value("bankAccountBank", ""), "341");
    }

    // The wizard's registration opens the church's payment account with the bank account sent,
    // and keeps the church's own name, e-mail and address: the holder's in the body are not the
    // church's (a company's holder "name" is empty).
    void paymentRegistrationKeepsTheChurch() {
        const Church before = Church::fromMap(m_records->record("church", "ibe-002").value_or(Json::object()));
        QVERIFY(before.recipientId.value_or(QString()).isEmpty());
        const Json body{{"email", "taquaral@batistaesperanca.org.br"}, {"address", "addr-ana-1"},
                        {"document", "12345678000276"}, {"type", "company"}, {"name", ""}, {"birthdate", ""},
                        {"monthlyIncome", 500000}, {"professionalOccupation", "Pastor"},
                        {"companyName", "Taquaral"}, {"tradingName", "Igreja Taquaral"}, {"annualRevenue", 1234567},
                        {"bankAccountHolderName", "Igreja Taquaral"}, {"bankAccountHolderType", "company"},
                        {"bankAccountHolderDocument", "12345678000276"}, {"bankAccountBank", "033"},
                        {"bankAccountBranchNumber", "1234"}, {"bankAccountAccountNumber", "12345678"},
                        {"bankAccountAccountCheckDigit", "97"}, {"bankAccountType", "savings"},
                        {"church", "ibe-002"}, {"selfDeclaredLegalRepresentative", true}};
        const Church replied = Church::fromMap(call("POST church/v1/register-payments", QString::fromStdString(body.dump()))["message"]);
        const Church read = test::await(Api::church().findByUsernameOrId("ibe-002"));
        for (const Church& c : {replied, read}) {
            QCOMPARE(c.id, before.id);
            QCOMPARE(c.name, before.name);
            QCOMPARE(c.email, before.email);
            QCOMPARE(c.documentNumber, before.documentNumber);
            QVERIFY(c.address == before.address);
            QVERIFY(!c.recipientId.value_or(QString()).isEmpty());
            QVERIFY(c.defaultBankAccount.has_value());
            QCOMPARE(c.defaultBankAccount->accountNumber, "12345678");
        }
    }

    // An update that adds a key the record lacked keeps it on the record: a category's new
    // description is the category's, though its church nests a "description" too.
    void anUpdateAddsWhatTheRecordLacked() {
        // The church as the program sends it inside the category: a whole record with its own
        // bookkeeping keys.
        const Json church{{"_id", "ibe-001"}, {"name", "Igreja Batista Esperança"}, {"description", "Uma família"},
                          {"color", "#795548"}, {"owner", "u-admin"}, {"createdAt", "2026-01-01T00:00:00.000Z"},
                          {"updatedAt", "2026-01-01T00:00:00.000Z"}, {"email", "contato@exemplo.com.br"}};
        const Json body{{"_id", "cat-2"}, {"name", "Ofertas"}, {"type", "income"}, {"church", church},
                        {"description", "Ofertas do culto"}, {"system", false}, {"isArchived", false},
                        {"icon", "Icons.favorite"}, {"color", "#00897B"}, {"owner", "u-admin"},
                        {"createdAt", "2026-01-05T12:00:00.000Z"}, {"updatedAt", "2026-01-05T12:00:00.000Z"}};
        const Json saved = call("PUT finance/v1/category/update", QString::fromStdString(body.dump()));
        QCOMPARE(saved["message"].value("description", ""), "Ofertas do culto");
        const Json stored = m_records->record("finance", "cat-2").value_or(Json::object());
        QCOMPARE(stored.value("description", ""), "Ofertas do culto");
        QCOMPARE(stored["church"].value("description", ""), "Uma família");
    }

    // Every stage of a sample track lists, on its page, the steps its card counts.
    void stagesListTheirSteps() {
        const auto ids = [](const Json& items) {
            QStringList out;
            for (const Json& r : items) out << QString::fromStdString(r.is_string() ? r.get<std::string>() : r.value("id", ""));
            out.sort();
            return out;
        };
        const Json stages = call("GET journey_stages/v1/dashboard-list?skip=0&limit=30&church=ibe-001&track=jt-000&visibility=null", "");
        QVERIFY(!stages["message"]["items"].empty());
        int steps = 0;
        for (const Json& stage : stages["message"]["items"]) {
            const QString id = QString::fromStdString(stage["id"].get<std::string>());
            const Json listed = call("GET journey_steps/v1/dashboard-list?skip=0&limit=30&church=ibe-001&stage=" + id +
                                         "&track=jt-000&visibility=null", "");
            const QStringList named = ids(stage.value("steps", Json::array()));
            QCOMPARE(ids(listed["message"]["items"]), named);
            steps += int(named.size());
        }
        QVERIFY(steps > 1);
    }

    // The assistant's answer quotes the question in bold, on one line, whatever blanks and
    // line breaks the person typed around its words.
    void assistantQuotesTheQuestionInBold() {
        const Json opened = call("POST nerio/v1/create", R"({"agent":"nerio","churchId":null,"content":" amor\nPesquise  versículos: "})");
        const std::string thread = opened["extra"].value("id", std::string());
        QVERIFY2(!thread.empty(), opened.dump().c_str());
        Json listed;
        for (int i = 0; i < 3; ++i) listed = call(QString::fromStdString("GET nerio/v1/list-messages?agent=nerio&churchId=null&id=" + thread), "");
        const std::string answer = listed["message"].back()["content"][0]["text"].value("value", std::string());
        QVERIFY2(answer.find("Sobre **amor Pesquise versículos:**: ") != std::string::npos, answer.c_str());
    }

    // The prayer chips: prayed requests are those someone marked, the rest are waiting.
    void prayerChipsSplitTheList() {
        const auto count = [this](const QString& type) {
            const Json listed = call("GET prayer/v1/dashboard-list?id=ibe-001&skip=0&limit=30" + type, "");
            return listed["message"]["items"].size();
        };
        const size_t all = count(""), prayed = count("&type=finished"), waiting = count("&type=unfinished");
        QVERIFY(prayed > 0 && waiting > 0);
        QCOMPARE(prayed + waiting, all);
    }

    // The commemorations page: every kind finds the people whose date of that kind falls on the
    // day and month asked, in any year, in the record or in its person, as the service writes
    // dates or as a form saved them.
    void commemorationsMatchTheirDate_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("ids");
        const QString on = R"(, "dateDay": 15, "dateMonth": 3})";
        QTest::newRow("birthday") << R"({"commemorativeDateTypes": ["birthday"])" + on << QStringList{"a"};
        QTest::newRow("membership") << R"({"commemorativeDateTypes": ["membershipDate"])" + on << QStringList{"b"};
        QTest::newRow("reception") << R"({"commemorativeDateTypes": ["receptionDate"])" + on << QStringList{"c"};
        QTest::newRow("conversion, typed date") << R"({"commemorativeDateTypes": ["conversionDate"])" + on << QStringList{"d"};
        QTest::newRow("baptism") << R"({"commemorativeDateTypes": ["baptismDate"])" + on << QStringList{"e"};
        QTest::newRow("marriage") << R"({"commemorativeDateTypes": ["marriageDate"])" + on << QStringList{"f"};
        QTest::newRow("two kinds") << R"({"commemorativeDateTypes": ["birthday", "receptionDate"])" + on << QStringList{"a", "c"};
        QTest::newRow("the next day") << R"({"commemorativeDateTypes": ["birthday"], "dateDay": 16, "dateMonth": 3})" << QStringList{"g"};
        QTest::newRow("the day as query text") << R"({"commemorativeDateTypes": "receptionDate", "dateDay": "15", "dateMonth": "3"})"
                                               << QStringList{"c"};
        QTest::newRow("with the role") << R"({"commemorativeDateTypes": ["birthday", "membershipDate"], "roles": ["visitor"])" + on
                                       << QStringList{"b"};
        QTest::newRow("no day asked") << R"({"commemorativeDateTypes": ["birthday"]})" << QStringList{"a", "b", "c", "d", "e", "f", "g"};
    }
    void commemorationsMatchTheirDate() {
        QFETCH(QString, body);
        QFETCH(QStringList, ids);
        // Each person has one date on 15 March and the others on other days; "g" has its birthday
        // on the 16th and a reception date that reads as no date.
        const auto person = [](const char* id, const char* role, const char* birthday, Json dates) {
            Json r = {{"_id", id}, {"status", "accepted"}, {"role", role},
                      {"user", {{"_id", std::string("u-") + id}, {"name", id}, {"birthday", birthday}}}};
            for (auto it = dates.begin(); it != dates.end(); ++it) r[it.key()] = it.value();
            return r;
        };
        const Json items = Json::array({
            person("a", "member", "1980-03-15T12:00:00Z", {{"memberSince", "2010-01-15T12:00:00Z"}}),
            person("b", "visitor", "1981-04-15T12:00:00Z", {{"memberSince", "2012-03-15T12:00:00Z"}}),
            person("c", "member", "1982-05-15T12:00:00Z", {{"receptionDate", "2011-03-15T12:00:00Z"}}),
            person("d", "member", "1983-06-15T12:00:00Z", {{"acceptedJesus", "15/03/2001"}, {"memberSince", "15/04/2001"}}),
            person("e", "member", "1984-07-15T12:00:00Z", {{"baptismDate", "1999-03-15"}}),
            person("f", "member", "1985-08-15T12:00:00Z", {{"marriageDate", "2005-03-15T12:00:00Z"}}),
            person("g", "member", "1986-03-16T12:00:00Z", {{"receptionDate", "2011-15-03"}}),
        });
        test::GatewayRequest r;
        r.method = "POST";
        r.body = body.toStdString();
        QCOMPARE(idsOf(sim::filteredList(Json{{"items", items}}, r)["items"]), ids);
    }

    // The sample church's birthdays of the day come back through the gateway as the page asks.
    void commemorationsOfTheSampleChurch() {
        const Json listed = call("POST peoples/v1/list-by-church",
                                 R"({"skip": 0, "limit": 30, "church": "ibe-001", "commemorativeDateTypes": ["birthday"],)"
                                 R"( "dateDay": 1, "dateMonth": 1})")["message"];
        QCOMPARE(idsOf(listed["items"]), QStringList{"ppl-000"});
        QCOMPARE(listed.value("totalCount", 0), 1);
    }

    // A new folder of the drive is listed among the folders only, never as a file.
    void newFolderIsNoFile() {
        const Json made = call("POST cloud/v1/create-folder", R"({"church": "ibe-001", "title": "Só pasta", "folderId": null})")["message"];
        const std::string id = made.value("id", made.value("_id", std::string()));
        QVERIFY(!id.empty());
        const auto ids = [](const Json& listed) {
            QStringList out;
            for (const Json& r : listed.is_array() ? listed : listed["items"])
                out << QString::fromStdString(r.value("id", r.value("_id", std::string())));
            return out;
        };
        QVERIFY(ids(call("GET cloud/v1/list-folders", "")["message"]).contains(QString::fromStdString(id)));
        const QStringList files = ids(call("POST cloud/v1/list-files", R"({"church": "ibe-001", "limit": 30})")["message"]);
        QVERIFY(!files.isEmpty());
        QVERIFY2(!files.contains(QString::fromStdString(id)), qPrintable(files.join(',')));
    }

    // A file uploaded to the drive is listed among the files of the folder it went to, and
    // never as a folder; a photo uploaded for an album is no file of the drive.
    void uploadedFileJoinsItsFolder() {
        const auto upload = [](QString name, QString type, std::optional<QString> folder) {
            const UploadFileData data{QUuid::createUuid().toString(QUuid::WithoutBraces), "image", "image/png", name};
            const QList<UploadSlot> issued =
                test::await(Api::cloud().generateUrlsUpload({data}, "ibe-001", type, "church", folder));
            QCOMPARE(issued.size(), 1);
            const QString url = test::await(Api::cloud().uploadFile("png-bytes", name, "image", "image/png",
                                                                    issued.first().value("url"), folder));
            // a sermon's cover is accepted by the extension that ends its address
            QVERIFY2(Valid::isValidImageURL(url), qPrintable(url));
        };
        upload("Cartaz da vigília.png", "cloud", {});
        upload("Escala da recepção.png", "cloud", QString("fd-001"));
        upload("Foto do álbum.png", "photo", {});
        const auto names = [](std::optional<QString> folder) {
            QStringList out;
            for (const CloudFile& f : test::await(Api::cloud().listFiles("ibe-001", {}, folder)).items)
                out << f.displayName;
            return out;
        };
        const QStringList top = names({}), inFolder = names(QString("fd-001"));
        QVERIFY2(top.contains("Cartaz da vigília.png"), qPrintable(top.join(',')));
        QVERIFY(!top.contains("Escala da recepção.png"));
        QVERIFY2(inFolder.contains("Escala da recepção.png"), qPrintable(inFolder.join(',')));
        // A folder holds what was put in it, not the root's files (nor itself).
        QVERIFY2(!inFolder.contains("Cartaz da vigília.png"), qPrintable(inFolder.join(',')));
        for (const CloudFolder& f : test::await(Api::cloud().listFolders(true, "ibe-001", {}, QString("fd-001"))).items)
            QVERIFY2(f.id != "fd-001", qPrintable(f.displayName));
        QVERIFY(!top.contains("Foto do álbum.png") && !inFolder.contains("Foto do álbum.png"));
        const CloudFile file = test::await(Api::cloud().listFiles("ibe-001", {}, {})).items.first();
        QCOMPARE(file.displayName, QString("Cartaz da vigília.png"));  // the newest first
        QCOMPARE(file.mediaType, QString("IMAGE"));
        QCOMPARE(file.operationStatus, QString("READY"));
        QCOMPARE(file.sizeInBytes, QString("9"));
        QVERIFY(file.url.contains("/_sim/file?id="));
        for (const CloudFolder& f : test::await(Api::cloud().listFolders(true, "ibe-001", {}, {})).items)
            QVERIFY2(!f.displayName.endsWith(".png"), qPrintable(f.displayName));
    }

    // An album lists the photos of its own folder, though its request names the album only,
    // and a photo uploaded to that folder is listed first.
    void albumListsThePhotosOfItsFolder() {
        const auto names = [](QString album) {
            QStringList out;
            for (const CloudFile& f : test::await(Api::album().listFiles("ibe-001", {}, album, {"IMAGE"})).items)
                out << f.displayName;
            return out;
        };
        const QStringList christmas = names("al-001");
        QVERIFY2(christmas.contains("Foto 01.jpg"), qPrintable(christmas.join(',')));
        QVERIFY2(names("al-002").isEmpty(), qPrintable(names("al-002").join(',')));

        const UploadFileData data{QUuid::createUuid().toString(QUuid::WithoutBraces), "image", "image/png", "Retiro.png"};
        const QList<UploadSlot> issued =
            test::await(Api::cloud().generateUrlsUpload({data}, "ibe-001", "photo", "church", QString("fd-al-002")));
        QCOMPARE(issued.size(), 1);
        test::await(Api::cloud().uploadFile("png-bytes", "Retiro.png", "image", "image/png", issued.first().value("url"),
                                            QString("fd-al-002")));
        QCOMPARE(names("al-002"), QStringList{"Retiro.png"});
        QVERIFY(!test::await(Api::album().listFiles("ibe-001", {}, "al-002", {"IMAGE"})).hasNext);
        QVERIFY(!names("al-001").contains("Retiro.png"));

        // Each new album has a folder of its own, so a photo sent to one shows in no other.
        const Json first = call("POST album/v1/insert", R"({"title": "Batismos", "church": "ibe-001"})");
        const Json second = call("POST album/v1/insert", R"({"title": "Ceia", "church": "ibe-001"})");
        const std::string a = first["message"].value("folderId", std::string());
        const std::string b = second["message"].value("folderId", std::string());
        QVERIFY2(!a.empty() && a != b, (a + " / " + b).c_str());
    }

    // The administration panel's feedback picture is one this gateway serves, so the feedback
    // details show it with no way out of the machine.
    void feedbackPictureIsServedHere() {
        const Json panel = call("POST admin_panel/v1/dashboard", R"({"startDate": "2026-11-16", "endDate": "2026-12-16"})");
        const Json& recent = panel["message"]["feedback"]["recentFeedbacks"];
        QVERIFY(recent.is_array() && !recent.empty());
        const std::string image = recent[0].value("image", std::string());
        const std::string local = "http://127.0.0.1:" + std::to_string(m_gw.port()) + "/";
        QVERIFY2(image.rfind(local, 0) == 0, image.c_str());
        httplib::Client client("127.0.0.1", m_gw.port());
        const httplib::Result picture = client.Get(image.substr(local.size() - 1));
        QVERIFY(picture && picture->status == 200);
        QCOMPARE(QString::fromStdString(picture->get_header_value("Content-Type")), QString("image/png"));
    }

    // A removal the service answers without a record (the drive's {"code": 204}) is kept too,
    // found by the id the request names ("folderId").
    void drivesRemovalIsKept() {
        const auto ids = [this] {
            QStringList out;
            const Json listed = call("GET cloud/v1/list-folders", "");
            for (const Json& f : listed["message"]) out << QString::fromStdString(f["id"].get<std::string>());
            return out;
        };
        QVERIFY(ids().contains("fd-002"));
        QVERIFY(test::await(Api::cloud().removeFolder("ibe-001", "fd-002")));
        QVERIFY(!ids().contains("fd-002"));
    }

    // "/home" lists the churches the person manages: the administrator's, none for the member.
    void memberManagesNoChurch() {
        const auto churches = [](const char* email) {
            const QString password = test::await(encriptarTexto(QStringLiteral("Velmar@2026")));
            const User user = test::await(Api::auth().login("device-1", email, password, "velmar-test"));
            UserSMStore::instance()->setCurrentUser(user);
            return test::await(Api::church().dashboard(0)).size();
        };
        QVERIFY(churches("ana@velmar.app") > 0);
        QCOMPARE(churches("membro@velmar.app"), 0);
        // The platform's operator, who sees the administration panel, signs in too.
        QCOMPARE(churches(DeploymentSettings::operatorEmail().toUtf8().constData()), 0);
        QCOMPARE(UserSMStore::instance()->current()->email.value_or(QString()), DeploymentSettings::operatorEmail());
        UserSMStore::instance()->setCurrentUser(std::nullopt);
    }

    // Each report answers for the period asked: its months (or days) fall inside that period,
    // wherever it lies, and its totals are those of the months shown.
    void reportsAnswerForThePeriodAsked_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("months");
        QTest::newRow("three months across a year") << "2026-11-01" << "2027-01-31"
                                                    << QStringList{"nov/26", "dez/26", "jan/27"};
        QTest::newRow("one week") << "2025-03-10" << "2025-03-16" << QStringList{"mar/25"};
    }
    void reportsAnswerForThePeriodAsked() {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, months);
        const QString period = "startDate=" + start + "&endDate=" + end;
        QStringList isoMonths;
        for (const QString& m : months) {
            static const QStringList names{"jan", "fev", "mar", "abr", "mai", "jun", "jul", "ago", "set", "out", "nov", "dez"};
            isoMonths << "20" + m.section('/', 1) + "-" + QString::number(names.indexOf(m.section('/', 0, 0)) + 1).rightJustified(2, '0');
        }

        const Json prayer = call("GET prayer/v1/report?church=ibe-001&" + period, "")["message"];
        QStringList shown;
        qint64 total = 0;
        for (const Json& entry : prayer["timeline"]) {
            shown << QString::fromStdString(entry["month"].get<std::string>());
            total += entry["total"].get<qint64>();
        }
        QCOMPARE(shown, months);
        QCOMPARE(prayer["summary"]["totalPrayers"].get<qint64>(), total);

        const Json testimony = call("GET testimony/v1/report?church=ibe-001&" + period, "")["message"];
        shown.clear();
        for (const Json& p : testimony["byCategoryAndPeriod"]["periods"]) shown << QString::fromStdString(p.get<std::string>());
        QCOMPARE(shown, isoMonths);
        QCOMPARE(testimony["validated"].get<qint64>() + testimony["notValidated"].get<qint64>(), testimony["total"].get<qint64>());

        const Json care = call("GET pastoral_care/v1/report?churchId=ibe-001&" + period, "")["message"];
        shown.clear();
        total = 0;
        for (const auto& [month, count] : care["attendancesByMonth"].items()) {
            shown << QString::fromStdString(month);
            total += count.get<qint64>();
        }
        QCOMPARE(shown, months);
        QCOMPARE(care["totalAttendances"].get<qint64>(), total);
        QCOMPARE(QString::fromStdString(care["startDate"].get<std::string>()), start);

        const Json finance = call("POST finance/v1/transaction/reports",
                                  QString::fromStdString(Json{{"startDate", start.toStdString()}, {"endDate", end.toStdString()},
                                                              {"church", "ibe-001"}}.dump()))["message"];
        QVERIFY(!finance["timeline"].empty());
        for (const Json& day : finance["timeline"]) {
            const QDate date = QDateTime::fromString(QString::fromStdString(day["date"].get<std::string>()), Qt::ISODateWithMs)
                                   .toLocalTime().date();
            QVERIFY2(date >= QDate::fromString(start, Qt::ISODate) && date <= QDate::fromString(end, Qt::ISODate),
                     qPrintable(date.toString(Qt::ISODate)));
        }
    }

    // The sample church's administrator holds every right on every module of the church, and has
    // no module left to be given; another person keeps the fixtures' mixed rights.
    void administratorHoldsEveryRight() {
        const Json modules = call("GET permission/v1/list-modules-by-church?skip=0&limit=60&id=ibe-001", "")["message"];
        const Json& moduleItems = modules.is_object() ? modules["items"] : modules;
        QVERIFY(moduleItems.size() > 20);
        const Json rights = call("GET permission/v1/list-modules-by-user?skip=0&limit=60&id=ibe-001&user=user-demo-001", "")["message"];
        QCOMPARE(rights.size(), moduleItems.size());
        for (const Json& row : rights)
            for (const char* right : {"READ", "ADD", "UPDATE", "DELETE"})
                QVERIFY2(row["permission"][right].get<bool>(), row.dump().c_str());
        QVERIFY(call("GET moduleChurch/v1/list-by-church-without-permissions?skip=0&limit=60&church=ibe-001&user=user-demo-001", "")
                    ["message"].empty());

        const Json users = call("GET permission/v1/list-users-by-module?skip=0&limit=60&id=ibe-001&module=mod-finance", "")["message"];
        bool found = false;
        for (const Json& row : users.is_object() ? users["items"] : users) {
            QCOMPARE(row["permission"]["name"].get<std::string>(), std::string("Financeiro"));
            if (row.value("_id", std::string()) != "user-demo-001") continue;
            found = true;
            QVERIFY(row["permission"]["permission"]["DELETE"].get<bool>());
        }
        QVERIFY(found);

        const Json other = call("GET permission/v1/list-modules-by-user?skip=0&limit=60&id=ibe-001&user=u-001", "")["message"];
        bool someRightMissing = false;
        for (const Json& row : other.is_object() ? other["items"] : other)
            someRightMissing = someRightMissing || !row["permission"]["DELETE"].get<bool>();
        QVERIFY(someRightMissing);
    }

    // A right given on the person's page shows on the module's page: the person's rows go by the
    // church's module ids.
    void personsModulesAreTheChurchsModules() {
        const Json modules = call("GET permission/v1/list-modules-by-church?skip=0&limit=60&id=ibe-001", "")["message"];
        std::map<std::string, std::string> idByName;
        for (const Json& m : modules.is_object() ? modules["items"] : modules) idByName[m["title"]] = m.value("_id", m.value("id", std::string()));
        const Json rows = call("GET permission/v1/list-modules-by-user?skip=0&limit=60&id=ibe-001&user=user-demo-003", "")["message"];
        QVERIFY(!rows.empty());
        for (const Json& row : rows)
            QCOMPARE(QString::fromStdString(row.value("_id", row.value("id", std::string()))),
                     QString::fromStdString(idByName[row["name"].get<std::string>()]));
        QCOMPARE(call("POST permission/v1/update-by-user",
                      R"({"modules": [{"moduleId": "mod-peoples", "permissions": {"read": true, "create": false, "update": true, "delete": false}}],
                          "userId": "user-demo-003", "churchId": "ibe-001"})").value("error", true), false);
        const Json listed = call("GET permission/v1/list-users-by-module?skip=0&limit=60&id=ibe-001&module=mod-peoples", "")["message"];
        bool carlos = false;
        for (const Json& row : listed.is_object() ? listed["items"] : listed)
            carlos = carlos || (row.value("_id", std::string()) == "user-demo-003" && row["permission"]["permission"]["UPDATE"].get<bool>());
        QVERIFY(carlos);
    }

    // Rights saved from either editor are what both editors load next: a changed module, a
    // module or person given on the save, and nobody else's rights.
    void savedRightsAreWhatTheEditorsLoad() {
        const auto rightsOf = [this](const std::string& user) {
            std::map<std::string, Json> out;
            const Json rows = call(QString::fromStdString("GET permission/v1/list-modules-by-user?skip=0&limit=60&id=ibe-001&user=" + user), "")["message"];
            for (const Json& row : rows) out[row.value("_id", row.value("id", std::string()))] = row["permission"];
            return out;
        };
        const auto peopleOn = [this](const std::string& module) {
            std::map<std::string, Json> out;
            const Json listed = call(QString::fromStdString("GET permission/v1/list-users-by-module?skip=0&limit=60&id=ibe-001&module=" + module), "")["message"];
            for (const Json& row : listed.is_object() ? listed["items"] : listed) out[row.value("_id", std::string())] = row;
            return out;
        };
        const Json readDelete{{"READ", true}, {"ADD", false}, {"UPDATE", false}, {"DELETE", true}};
        const Json readOnly{{"READ", true}, {"ADD", false}, {"UPDATE", false}, {"DELETE", false}};
        const auto otherBefore = rightsOf("u-002");

        QCOMPARE(call("POST permission/v1/update-by-user",
                      R"({"modules": [{"moduleId": "mod-people", "permissions": {"read": true, "create": false, "update": false, "delete": true}},
                                      {"moduleId": "mod-events", "permissions": {"read": true, "create": true, "update": false, "delete": false}}],
                          "userId": "user-demo-003", "churchId": "ibe-001"})").value("error", true), false);
        auto carlos = rightsOf("user-demo-003");
        QVERIFY2(carlos["mod-people"] == readDelete, carlos["mod-people"].dump().c_str());
        const Json onPeople = peopleOn("mod-people")["user-demo-003"]["permission"]["permission"];
        QVERIFY2(onPeople == readDelete, onPeople.dump().c_str());

        // Given from the module's side: the person now lists the module, and the module the person.
        QCOMPARE(call("POST permission/v1/update-by-module",
                      R"({"users": [{"userId": "user-demo-003", "permissions": {"read": true, "create": false, "update": false, "delete": false}}],
                          "moduleId": "mod-apps", "churchId": "ibe-001"})").value("error", true), false);
        carlos = rightsOf("user-demo-003");
        QVERIFY(carlos.count("mod-apps"));
        QVERIFY2(carlos["mod-apps"] == readOnly, carlos["mod-apps"].dump().c_str());
        QVERIFY2(carlos["mod-people"] == readDelete, carlos["mod-people"].dump().c_str());
        const auto onStore = peopleOn("mod-apps");
        QVERIFY(onStore.count("user-demo-003"));
        QCOMPARE(onStore.at("user-demo-003")["permission"]["name"].get<std::string>(), std::string("Loja de apps"));
        QCOMPARE(onStore.at("user-demo-003")["name"].get<std::string>(), std::string("Carlos Pereira"));

        QVERIFY(rightsOf("u-002") == otherBefore);
    }

    // The store offers a module that can be installed; installed, it is listed under its own
    // name and the store no longer offers it; uninstalled, it is offered again. One that is
    // not available is refused.
    void storeInstallsAndUninstalls() {
        const auto offered = [] {
            QStringList ids;
            for (const Module& m : test::await(Api::moduleChurch().notInstalled("ibe-002"))) ids << m.id.value_or("");
            return ids;
        };
        std::optional<Module> installable;
        for (const Module& m : test::await(Api::moduleChurch().notInstalled("ibe-002")))
            if (!installable && m.availability.value_or("") == QLatin1String("available")) installable = m;
        QVERIFY(installable.has_value());
        const QString moduleId = installable->id.value_or("");

        const ModuleChurch added = test::await(Api::moduleChurch().install("ibe-002", moduleId));
        QCOMPARE(added.title, installable->title);
        QCOMPARE(added.icon, installable->icon.value_or(""));
        QCOMPARE(added.church, "ibe-002");
        QCOMPARE(added.module.id.value_or(""), moduleId);
        QVERIFY(!offered().contains(moduleId));
        bool listed = false;
        for (const ModuleChurch& mc : test::await(Api::moduleChurch().installed("ibe-002")))
            listed = listed || (mc.id == added.id && mc.title == installable->title);
        QVERIFY(listed);

        QVERIFY(test::await(Api::moduleChurch().remove(added.id.value_or(""))));
        QVERIFY(offered().contains(moduleId));

        for (const Module& m : test::await(Api::moduleChurch().notInstalled("ibe-002")))
            if (m.availability.value_or("") != QLatin1String("available")) {
                QVERIFY_THROWS_EXCEPTION(std::exception, test::await(Api::moduleChurch().install("ibe-002", m.id.value_or(""))));
                break;
            }
    }

    // The pending charge is for the record's own amount and falls due a few days ahead.
    void pendingChargeMatchesItsRecord() {
        const DonationDetail pending = test::await(Api::donationDetails().find("dd-u01"));
        QVERIFY(pending.lastTransaction.has_value());
        QCOMPARE(pending.lastTransaction->amount.value_or(0), pending.amount.get<qint64>());
        const QDateTime due = QDateTime::fromString(pending.lastTransaction->expiresAt.value_or(""), Qt::ISODate);
        QVERIFY(due > QDateTime::currentDateTimeUtc().addDays(1));
        QVERIFY(due < QDateTime::currentDateTimeUtc().addDays(7));
    }

    // Once the waiting donation is found paid, the member's list where the waiting page lands
    // shows it paid, not still pending.
    void settledDonationIsListedPaid() {
        const QString password = test::await(encriptarTexto(QStringLiteral("Velmar@2026")));
        const User ana = test::await(Api::auth().login(QStringLiteral("device-1"), QStringLiteral("ana@velmar.app"),
                                                       password, QStringLiteral("velmar-test")));
        UserSMStore::instance()->setCurrentUser(ana);
        const auto listed = [&ana]() {
            for (const DonationDetail& d : test::await(Api::donationDetails().listByUser(0, ana.id)).items)
                if (d.id == QLatin1String("dd-u01")) return d.paymentStatus;
            return QString();
        };
        QCOMPARE(listed(), QStringLiteral("pending"));
        QString found;
        for (int poll = 0; poll < 10 && found != QLatin1String("paid"); ++poll)
            found = test::await(Api::donationDetails().find("dd-u01")).paymentStatus;
        QCOMPARE(found, QStringLiteral("paid"));
        QCOMPARE(listed(), QStringLiteral("paid"));
        UserSMStore::instance()->setCurrentUser(std::nullopt);
    }

    // A member's order lists its own admissions: one per ticket, none once refunded or
    // canceled, each with an id the door's scanner accepts.
    void orderAdmissionsAreItsOwn_data() {
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("count");
        QTest::newRow("paid, 1 ticket") << "td-u00" << 1;
        QTest::newRow("paid, 3 tickets") << "td-u06" << 3;
        QTest::newRow("refunded") << "td-u10" << 0;
        QTest::newRow("canceled") << "td-u04" << 0;
        QTest::newRow("the tests' own order") << "td-001" << 3;
    }
    void orderAdmissionsAreItsOwn() {
        QFETCH(QString, order);
        QFETCH(int, count);
        const auto page = test::await(Api::ticketDetailIndividual().listByTicket("ibe-001", order));
        QCOMPARE(page.items.size(), count);
        static const QRegularExpression v4(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
        QSet<QString> ids;
        for (const TicketDetailIndividual& a : page.items) {
            QCOMPARE(a.ticketDetail, order);
            QVERIFY2(v4.match(a.id.value_or(QString())).hasMatch(), qPrintable(a.id.value_or(QString())));
            ids.insert(a.id.value_or(QString()));
        }
        QCOMPARE(ids.size(), count);
    }

    // An answer asked beside another record's id is of its own kind: a receivable's charge asked
    // with the church's id is the charge (the receivable's details open), an account's month
    // asked with the account's id is its balance (the account's page opens).
    void answersAskedBesideAnotherIdKeepTheirKind() {
        const ChargeEntity charge = test::await(Api::payment().getChargeById("ch_1", "ibe-001"));
        QCOMPARE(charge.id, "ch_1");
        QCOMPARE(charge.amount, 15789);
        QCOMPARE(charge.lastTransaction.installments.value_or(0), 3);
        const BalanceFinanceEntity balance = test::await(Api::finance().getBalance("ibe-001", "acc-1", 12, 2026));
        QCOMPARE(balance.account.id.value_or(QString()), "acc-1");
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

    // A new group names its leaders and participants by id, and its participants start empty in
    // the sample: the reply carries every one of them as the person the people list shows.
    void newGroupComesBackWithItsPeople() {
        const auto person = [](const char* id) { return User::fromMap(Json{{"_id", id}, {"name", ""}}); };
        GroupFields fields;
        fields.church = "ibe-001";
        fields.title = "Intercessores";
        fields.description = "Oração";
        fields.visibilityStatus = "private";
        fields.subscriptionStatus = "open";
        fields.moderators = {person("u-000"), person("u-001")};
        fields.participants = {person("u-002")};
        const Group saved = test::await(Api::group().insert(fields));
        QCOMPARE(saved.moderators.size(), 2);
        QCOMPARE(saved.moderators.at(0).name, "Ana Souza");
        QCOMPARE(saved.moderators.at(1).name, "Bruno Ferreira");
        QCOMPARE(saved.participants.size(), 1);
        QCOMPARE(saved.participants.at(0).id, "u-002");
        QCOMPARE(saved.participants.at(0).name, "Carla Carvalho");
    }

    // A link's status decides the list it is in: a request the church approves, or an invitation
    // confirmed with the person's code, leaves the pending list for the church's people; a person
    // the church registers is one of its people at once; a new invitation waits among the pending.
    void linkStatusDecidesTheList() {
        const QString pendingList = "GET peoples/v1/pending-users?skip=0&limit=30&church=ibe-001&role=null&minAge=null"
                                    "&maxAge=null&gender=null&module=null";
        const auto pendingIds = [&] { return idsOf(call(pendingList, "")["message"]["items"]); };
        const auto peopleIds = [this] {
            return idsOf(call("POST peoples/v1/list-by-church", R"({"skip": 0, "limit": 300, "church": "ibe-001"})")["message"]["items"]);
        };
        QVERIFY(pendingIds().contains("ppl-070"));
        QVERIFY(pendingIds().contains("ppl-071"));

        const Json approved = call("POST peoples/v1/link", R"({"id": "ppl-070", "approvalCode": null})")["message"];
        QCOMPARE(approved.value("status", ""), "accepted");
        const Json confirmed = call("POST peoples/v1/link", R"({"id": "ppl-071", "approvalCode": "482913"})")["message"];
        QCOMPARE(confirmed.value("status", ""), "accepted");
        QCOMPARE(confirmed["user"].value("name", ""), "Vinícius Oliveira");

        const Json registered = call("POST peoples/v1/insert",
                                     R"({"name": "Rita Moura", "documentNumber": "123.456.789-09", "church": "ibe-001", "role": "member"})")["message"];
        QCOMPARE(registered.value("status", ""), "accepted");
        const Json invited = call("POST peoples/v1/generate-token", R"({"token": "h.p.s"})")["message"];
        QCOMPARE(invited.value("status", ""), "pending");

        for (int read = 0; read < 2; ++read) {
            const QStringList pending = pendingIds();
            const QStringList people = peopleIds();
            for (const char* id : {"ppl-070", "ppl-071"}) {
                QVERIFY2(!pending.contains(id), id);
                QVERIFY2(people.contains(id), id);
            }
            QVERIFY(!pending.contains(QString::fromStdString(registered["_id"].get<std::string>())));
            QVERIFY(people.contains(QString::fromStdString(registered["_id"].get<std::string>())));
            QVERIFY(pending.contains(QString::fromStdString(invited["_id"].get<std::string>())));
            QVERIFY(!people.contains(QString::fromStdString(invited["_id"].get<std::string>())));
            QVERIFY(pending.contains("ppl-072"));
            QCOMPARE(people.size(), QSet<QString>(people.begin(), people.end()).size());
        }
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
    // "METHOD endpoint?query" with a JSON body or none, sent to the gateway as the program sends it.
    Json call(const QString& what, const QString& body) {
        httplib::Client client("127.0.0.1", m_gw.port());
        const std::string method = what.section(' ', 0, 0).toStdString();
        const std::string path = "/_functions/" + what.section(' ', 1).toStdString();
        const std::string text = body.toStdString();
        const httplib::Result reply = method == "GET"      ? client.Get(path)
                                      : method == "DELETE" ? client.Delete(path)
                                      : method == "PUT"    ? client.Put(path, text, "application/json")
                                                           : client.Post(path, text, "application/json");
        return reply ? Json::parse(reply->body, nullptr, false) : Json();
    }

    test::TestGateway m_gw;
    test::FixtureStore m_fixtures;
    test::PlatformFakes m_platform;
    std::shared_ptr<sim::SampleRecords> m_records;
};

VELMAR_TEST_MAIN(TestSampleGateway)
#include "tst_sample_gateway.moc"
