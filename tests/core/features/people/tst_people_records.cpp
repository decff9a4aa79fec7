/*
 * Checks how a membership link between a user and a church is read from service JSON, written
 * back, copied, compared and shown as text, and how the registration check and the unlink call
 * treat their replies. Record tests start from link(), a baseline map that each case overrides,
 * and feed it to People::fromMap. Check tests build a signed token with checkToken() and either
 * hand it straight to RemoteCheckIfPeopleExists::read or queue it on the sample gateway and go
 * through Api::people(). The service is started once and reset before each test, so replies set in
 * one test do not reach the next.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/features/apis/api.h"
#include "core/features/apis/people_api.h"
#include "core/features/people/data/usecase/people_use_cases.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/domain/failure.h"

#include <QByteArray>

using namespace velmar;
using velmar::test::GatewayReply;

namespace {
// Keys in extra overwrite the baseline at the top level, with no deep merge: passing "user"
// replaces the whole nested user, name and avatar included.
Json link(Json extra = Json::object()) {
    Json map{{"_id", "ppl-1"}, {"status", "accepted"}, {"role", "member"},
             {"user", {{"_id", "u1"}, {"name", "Ana Souza"}, {"avatar", "https://img/ana.png"}}},
             {"church", {{"_id", "c1"}, {"name", "Igreja Esperança"}}}};
    for (auto it = extra.begin(); it != extra.end(); ++it) map[it.key()] = it.value();
    return map;
}

// Turns a Failure into nullopt so that a data row can state success or rejection as a plain bool.
// Exceptions of other types are not caught and still fail the test.
std::optional<People> read(const Json& map) {
    try {
        return People::fromMap(map);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// Token segments use the URL-safe alphabet without padding, as JWTs do, so '+', '/' and '=' do not
// appear in them.
QByteArray base64Url(const QByteArray& data) {
    return data.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

// A check answer as the service signs it: header.payload.signature, the block in "hash".
QString signedCheck(const Json& block, const char* document = "529.982.247-25") {
    // Two encodings are nested here: the block is dumped and put in "hash" as standard base64 with
    // padding, then the whole payload is encoded again as a URL-safe segment. Reading has to undo
    // them in the reverse order.
    const Json payload{{"email", "bruno@exemplo.com.br"}, {"documentNumber", document}, {"church", "ibe-001"},
                       {"type", "cpf"}, {"hash", QByteArray::fromStdString(block.dump()).toBase64().toStdString()}};
    return QString::fromLatin1(base64Url("{\"alg\":\"HS256\"}") + '.' + base64Url(QByteArray::fromStdString(payload.dump())) +
                               ".c2ln");
}
// The block passes when valid minus request equals the shared offset. With an offset of 17,
// checkToken(500, 517, true) is confirmed, since 517 - 500 = 17, while a valid of 516 gives 16 and
// is not.
QString checkToken(qint64 request, qint64 valid, bool accountCompleted, const char* document = "529.982.247-25") {
    return signedCheck(Json{{"request", request}, {"valid", valid}, {"accountCompleted", accountCompleted}}, document);
}
}  // namespace

class TestPeopleRecords : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    // Runs before each test function, and before each data row too, so canned replies and recorded
    // requests start fresh.
    void init() { m_service.reset(); }

    void readsLinksAsTheServiceSendsThem() {
        // The service may send user and church as bare ids instead of objects. The id is then
        // kept, the other parts stay empty, and no photo can be derived.
        const People bare = People::fromMap(Json{{"user", "u9"}, {"church", "c9"}});
        QCOMPARE(bare.user.id, QStringLiteral("u9"));
        QVERIFY(bare.user.name.isEmpty());
        QVERIFY(!bare.photo);
        QCOMPARE(bare.church.id, QStringLiteral("c9"));
        // A church read from the text "c9" equals one read from an object holding only that id, so
        // the two forms are interchangeable in comparisons.
        QCOMPARE(bare.church, Church::fromMap(Json{{"id", "c9"}}));
        QVERIFY(bare.id.isEmpty() && bare.owner.isEmpty() && bare.createdAt.isEmpty());

        // Without a photo of its own the record falls back to the user's avatar; the next check
        // shows that an own photo wins over it.
        QCOMPARE(People::fromMap(link()).photo, std::optional<QString>("https://img/ana.png"));
        QCOMPARE(People::fromMap(link({{"photo", "https://img/own.png"}})).photo, std::optional<QString>("https://img/own.png"));

        // Underscored names are accepted on input for the id, owner and both dates, and the values
        // land in the same fields as the plain names.
        const People underscored = People::fromMap(Json{{"_id", "p"}, {"_owner", "o"}, {"_createdDate", "2026-01-01"},
                                                        {"_updatedDate", "2026-02-01"}, {"user", "u"}, {"church", "c"}});
        QCOMPARE(underscored.id, QStringLiteral("p"));
        QCOMPARE(underscored.owner, QStringLiteral("o"));
        QCOMPARE(underscored.createdAt, QStringLiteral("2026-01-01"));
        QCOMPARE(underscored.updatedAt, QStringLiteral("2026-02-01"));
        const Json written = underscored.toMap();
        QVERIFY(written["id"] == "p");
        QVERIFY(written["createdAt"] == "2026-01-01");
        // Writing uses the plain names only. If both spellings were written, a later edit could
        // leave two different values for one field.
        QVERIFY(!written.contains("_id") && !written.contains("_owner") && !written.contains("_createdDate"));
    }

    void memberNumberAndStrictReads_data() {
        QTest::addColumn<Json>("map");
        QTest::addColumn<bool>("reads");
        // The number column counts only in rows that read; rejected rows carry 0 as a filler that
        // is not compared.
        QTest::addColumn<qint64>("number");
        QTest::newRow("integer") << link({{"registrationNumber", 12}}) << true << qint64(12);
        QTest::newRow("text") << link({{"registrationNumber", "12"}}) << true << qint64(12);
        // A decimal loses its fraction rather than being rounded: 12.7 reads as 12, not 13.
        QTest::newRow("fraction truncated") << link({{"registrationNumber", 12.7}}) << true << qint64(12);
        // Text has to be numeric as a whole; the leading 12 in "12a" does not save the record, and
        // the entire read fails rather than leaving the number out.
        QTest::newRow("text with letters") << link({{"registrationNumber", "12a"}}) << false << qint64(0);
        QTest::newRow("no user") << Json{{"church", "c"}} << false << qint64(0);
        // A null church is rejected just as a missing user is: both ends of the link are required.
        QTest::newRow("null church") << Json{{"user", "u"}, {"church", nullptr}} << false << qint64(0);
        QTest::newRow("tags not texts") << link({{"tags", Json::array({1, 2})}}) << false << qint64(0);
        QTest::newRow("role a number") << link({{"role", 3}}) << false << qint64(0);
    }
    void memberNumberAndStrictReads() {
        QFETCH(Json, map);
        QFETCH(bool, reads);
        QFETCH(qint64, number);
        const std::optional<People> p = read(map);
        QCOMPARE(p.has_value(), reads);
        // p is dereferenced only in rows expected to read, since an empty optional has no record
        // behind it.
        if (reads) QCOMPARE(p->registrationNumber, std::optional<qint64>(number));
    }

    void writesEighteenKeysInOrderWithoutTokens() {
        People p = People::fromMap(link({{"registrationNumber", "12"}, {"tags", {"louvor"}}}));
        // Puts recognisable tokens on the nested user so that the search for "secret" below has
        // something to find if toMap() ever let them through.
        p.user = p.user.withTokens(QStringLiteral("access-secret"), QStringLiteral("refresh-secret"));
        const Json map = p.toMap();
        QStringList keys;
        // Collects keys in iteration order, so the comparison checks order as well as presence. It
        // relies on Json keeping insertion order instead of sorting keys.
        for (auto it = map.begin(); it != map.end(); ++it) keys << QString::fromStdString(it.key());
        QCOMPARE(keys, QStringList({"id", "status", "approvalCode", "role", "user", "church", "admissionType",
                                    "registrationNumber", "tags", "photo", "note", "receptionDate", "acceptedJesus",
                                    "memberSince", "shutdownDate", "owner", "createdAt", "updatedAt"}));
        // The number was sent as the text "12" and is written as the number 12, so output is
        // normalised whatever form came in.
        QVERIFY(map["registrationNumber"] == 12);
        // An unset optional is written as an explicit null and its key stays, which keeps the key
        // list the same for sparse records.
        QVERIFY(map["approvalCode"].is_null());
        QVERIFY(!QString::fromStdString(map.dump()).contains(QLatin1String("secret")));
        // The written map has lost the tokens, so p must drop its own before the two can be equal.
        // Without that step the round trip would differ in the user alone.
        QCOMPARE(People::fromMap(map), p.copyWith({.user = p.user.withTokens(std::nullopt, std::nullopt)}));
    }

    void copyWithReplacesOnlyWhatIsGiven() {
        const People p = People::fromMap(link({{"note", "Líder"}, {"registrationNumber", 40}}));
        // An empty text is a given value and replaces the note; a field left out of the braces
        // keeps its old value, as the number 40 does.
        const People cleared = p.copyWith({.note = QString()});
        QCOMPARE(cleared.note, std::optional<QString>(QString()));
        QCOMPARE(cleared.registrationNumber, std::optional<qint64>(40));
        QCOMPARE(p.copyWith({}), p);
        // An empty tag list also counts as given: the result holds an empty list, not an absent
        // one.
        const People renumbered = p.copyWith({.registrationNumber = 41, .tags = QStringList()});
        QCOMPARE(renumbered.registrationNumber, std::optional<qint64>(41));
        QCOMPARE(renumbered.tags, std::optional<QStringList>(QStringList()));
        QCOMPARE(renumbered.id, p.id);
    }

    void equalityFollowsEveryFieldAndTagOrder() {
        const Json map = link({{"tags", {"louvor", "jovens"}}});
        QCOMPARE(People::fromMap(map), People::fromMap(map));
        // Equal records must have equal hashes, or lookups in QHash and QSet would miss them.
        QCOMPARE(qHash(People::fromMap(map)), qHash(People::fromMap(map)));
        // The same two tags in another order make a different record; tags are compared as a list,
        // not as a set.
        QVERIFY(People::fromMap(map) != People::fromMap(link({{"tags", {"jovens", "louvor"}}})));
        QVERIFY(People::fromMap(map) != People::fromMap(link({{"tags", {"louvor", "jovens"}}, {"status", "pending"}})));
        const QString text = People::fromMap(map).toString();
        // An absent optional prints as null, while the absent owner and dates at the end print as
        // nothing, because those are plain empty texts.
        QVERIFY(text.startsWith(QStringLiteral("People(id: ppl-1, status: accepted, approvalCode: null, role: member, user: User(")));
        QVERIFY(text.endsWith(QStringLiteral(", owner: , createdAt: , updatedAt: )")));
    }

    void readableLine_data() {
        QTest::addColumn<Json>("map");
        QTest::addColumn<QString>("line");
        // Parts without a value are skipped together with their label: an empty church name and no
        // role leave just "Ana".
        QTest::newRow("name alone") << Json{{"user", {{"name", "Ana"}}}, {"church", {{"name", ""}}}} << "Ana";
        // The name is the one part that is not skipped when empty, so the line opens with the
        // separator. The church, known only by its id, has no name and drops out.
        QTest::newRow("empty name kept") << Json{{"user", "u"}, {"church", "c"}, {"role", "member"}} << " | Função: member";
        // Dates come out as day/month/year after a tab, so 2020-01-10 becomes 10/01/2020.
        QTest::newRow("everything")
            << link({{"memberSince", "2020-01-10T12:00:00"}, {"shutdownDate", "2024-03-05T12:00:00"}})
            << "Ana Souza | Função: member | Igreja: Igreja Esperança | Status: accepted | Membro desde: \t10/01/2020"
               " | Desligamento: \t05/03/2024";
        // A date that cannot be parsed still shows its label with nothing after the tab, because
        // the field itself is present.
        QTest::newRow("unreadable date") << link({{"memberSince", "ontem"}})
                                         << "Ana Souza | Função: member | Igreja: Igreja Esperança | Status: accepted"
                                            " | Membro desde: \t";
    }
    void readableLine() {
        QFETCH(Json, map);
        QFETCH(QString, line);
        QCOMPARE(People::fromMap(map).toReadableString(), line);
    }

    void checkResultHidesItsSecrets() {
        const CheckIfPeopleExistsParams p = CheckIfPeopleExistsParams::fromMap(
            Json{{"email", "b@x"}, {"documentNumber", "1"}, {"hash", "aGFzaA=="}, {"token", "t.o.k"}, {"userExists", true}});
        // Hash and token are masked as ***, so logging the object does not reveal them. Church and
        // type were not sent and print as empty.
        QCOMPARE(p.toString(), QStringLiteral("CheckIfPeopleExistsParams(email: b@x, documentNumber: 1, church: , type: , "
                                              "hash: ***, token: ***, userExists: true)"));
        // The token takes part in equality even though toString() hides it, so two objects that
        // print alike may still differ.
        QVERIFY(p != p.copyWith({.token = QStringLiteral("other")}));
        // Unlike the text form, toMap() carries the real hash and token; with masked values this
        // round trip would not be equal.
        QCOMPARE(CheckIfPeopleExistsParams::fromMap(p.toMap()), p);
        QCOMPARE(qHash(CheckIfPeopleExistsParams::fromMap(p.toMap())), qHash(p));
    }

    // The block must confirm the shared offset; otherwise the reply means "not registered",
    // told by its document number.
    void checkReadsTheSignedAnswer_data() {
        QTest::addColumn<QString>("token");
        // An empty failure text marks a row that must read; otherwise it is the exact message of
        // the expected Failure.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("userExists");
        QTest::newRow("complete account") << checkToken(500, 517, true) << "" << true;
        // accountCompleted decides userExists alone; an incomplete account is still a successful
        // read.
        QTest::newRow("incomplete account") << checkToken(500, 517, false) << "" << false;
        QTest::newRow("offset not confirmed") << checkToken(500, 516, true) << "529.982.247-25" << false;
        QTest::newRow("not a token") << "abc" << "Invalid token" << false;
        // A block that cannot be tested is an unreadable reply, not a "not registered".
        const QString unreadable = DataFormatError(QStringLiteral("hash")).message();
        QTest::newRow("no valid") << signedCheck(Json{{"request", 500}, {"accountCompleted", true}}) << unreadable << false;
        QTest::newRow("no request") << signedCheck(Json{{"valid", 517}}) << unreadable << false;
        // A field of the wrong type is reported under its own name, while a missing one is
        // reported under "hash".
        QTest::newRow("valid is text") << signedCheck(Json{{"request", 500}, {"valid", "517"}})
                                       << DataFormatError(QStringLiteral("valid")).message() << false;
    }
    void checkReadsTheSignedAnswer() {
        QFETCH(QString, token);
        QFETCH(QString, failure);
        QFETCH(bool, userExists);
        try {
            // The offset 17 is passed in directly, so this test does not depend on the environment
            // variable the full call uses.
            const CheckIfPeopleExistsParams p = RemoteCheckIfPeopleExists::read(Json{{"error", false}, {"message", token.toStdString()}}, 17);
            QVERIFY(failure.isEmpty());
            QCOMPARE(p.token, token);
            QCOMPARE(p.userExists, userExists);
            QCOMPARE(p.documentNumber, QStringLiteral("529.982.247-25"));
        } catch (const Failure& f) {
            // In a row meant to succeed the expected text is empty, so an unexpected Failure shows
            // up here as a mismatch with its message.
            QCOMPARE(f.message(), failure);
        }
    }

    void checkSendsTheCpfAsTyped() {
        // The full call takes its offset from the environment, so it must be set before the
        // request. The token fits it: 917 - 900 = 17.
        qputenv("VELMAR_PEOPLE_CHECK_OFFSET", "17");
        const QString token = checkToken(900, 917, true);
        m_gw.reply("POST", "peoples/v1/check-if-exists", GatewayReply::envelope(token.toStdString()));
        const CheckIfPeopleExistsParams p = test::await(Api::people().checkIfPeopleExists("ibe-001", "529.982.247-25"));
        QCOMPARE(p.token, token);
        // Compares the raw body, so the dots and dash of the number and the order of the keys are
        // fixed as well.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().body),
                 QStringLiteral(R"({"documentNumber":"529.982.247-25","church":"ibe-001"})"));
        // An error reply carrying the document number surfaces unchanged as the failure text, the
        // same text an unconfirmed offset produces.
        m_gw.reply("POST", "peoples/v1/check-if-exists", GatewayReply::failure("529.982.247-25"));
        QCOMPARE(test::failureOf(Api::people().checkIfPeopleExists("ibe-001", "529.982.247-25")), QStringLiteral("529.982.247-25"));
        qunsetenv("VELMAR_PEOPLE_CHECK_OFFSET");
    }

    void unlinkAnsweredFalseIsAFailure() {
        QVERIFY(test::await(Api::people().unlink("ppl-070")));
        // A refusal arrives as a readable reply, not as a transport error, and still has to end in
        // a Failure with the shared refusal text.
        m_gw.reply("DELETE", "peoples/v1/unlink", m_fixtures.reply("peoples/v1/unlink", "refused", "delete"));
        QCOMPARE(test::failureOf(Api::people().unlink("ppl-070")), RemoteDelete::refusedText());
        // A 204 has no body to read an answer from, and counts as a successful removal.
        m_gw.reply("DELETE", "peoples/v1/unlink", GatewayReply::empty(204));
        QVERIFY(test::await(Api::people().unlink("ppl-070")));
    }

    void fixturePagesReadAsPeople() {
        const ListResponse<People> first = test::await(Api::people().list("ibe-001", 0));
        QCOMPARE(first.items.size(), 30);
        QCOMPARE(first.totalPages, qint64(3));
        const ListResponse<People> pending = test::await(Api::people().listPendingsUsers("ibe-001", 0));
        int awaiting = 0;
        // awaitsApproval() adds 1 or 0. Two of the five entries count, so the pending list may
        // also hold people who are not awaiting approval.
        for (const People& p : pending.items) awaiting += p.awaitsApproval();
        QCOMPARE(awaiting, 2);
        QCOMPARE(pending.items.size(), 5);
    }
};

VELMAR_TEST_MAIN(TestPeopleRecords)
#include "tst_people_records.moc"
