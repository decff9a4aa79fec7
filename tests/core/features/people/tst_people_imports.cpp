/*
 * Checks the verdict of a people import, first as a record built from a hand-made map and then as
 * the result of Api::people().import against replies set on m_gw. importResultMap supplies a
 * complete, readable verdict, and the tests remove, null or replace single keys to see which may
 * be absent. Counts and the success flag have defaults, while the three lists are required. The
 * sample service is started once and reset before each test and data row.
 */
#include "tests/support/test_support.h"

#include "tests/support/record_checks.h"
#include "tests/support/sample_service.h"
#include "core/features/apis/api.h"
#include "core/features/apis/people_api.h"
#include "core/shared/domain/failure.h"

using namespace velmar;
using velmar::test::GatewayReply;

namespace {
// Builds a verdict that reads without failure, with 3.0 and 3.7 in it to cover decimal numbers. A
// key in extra replaces the whole value of that name and is not merged into it: passing an
// errorList with one line gives a list of just that line.
Json importResultMap(Json extra = Json::object()) {
    Json map{{"success", true},      {"totalFilledLines", 3.0}, {"totalSuccess", 1}, {"totalIncomplete", 1},
             {"totalError", 1},      {"successList", Json::array({{{"line", 2}, {"status", "ok"}, {"message", "Ana"}}})},
             {"incompleteList", Json::array({{{"line", 3.7}}})}, {"errorList", Json::array()}};
    for (auto it = extra.begin(); it != extra.end(); ++it) map[it.key()] = it.value();
    return map;
}
}  // namespace

class TestPeopleImports : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() { m_service.reset(); }

    void readsTheVerdict() {
        const PeopleImportsResultEntity r = PeopleImportsResultEntity::fromMap(importResultMap());
        QCOMPARE(r.totalFilledLines, qint64(3));  // 3.0
        QCOMPARE(r.successList.at(0).status, std::optional<QString>("ok"));
        // This item was sent with nothing but a line number, so it shows the defaults: an empty
        // message, but an absent status.
        const PeopleImportsResultItemEntity bare = r.incompleteList.at(0);
        QCOMPARE(bare.line, qint64(3));  // cut to its integer part
        QCOMPARE(bare.message, QString());
        QVERIFY(!bare.status);
        QVERIFY(r.errorList.isEmpty());
        QVERIFY(test::roundTrips<PeopleImportsResultEntity>(importResultMap()));
        QVERIFY(r.toString().startsWith("PeopleImportsResultEntity(success: true, totalFilledLines: 3, "));
        QVERIFY(bare.toString().startsWith("PeopleImportsResultItemEntity(line: 3, "));
        const QStringList keys{"success", "totalFilledLines", "totalSuccess", "totalIncomplete", "totalError",
                               "successList", "incompleteList", "errorList"};
        QStringList written;
        // The map needs a name of its own because items() only refers to it. Called on the
        // temporary from toMap(), the loop could read an object that is already gone.
        const Json map = r.toMap();
        for (const auto& [key, value] : map.items()) written << QString::fromStdString(key);
        QCOMPARE(written, keys);
    }

    void missingOrNullCounts_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("fails");
        // These keys have a default, so their absence must not fail the read; the lists in the
        // second loop have none.
        for (const char* k : {"success", "totalFilledLines", "totalSuccess", "totalIncomplete", "totalError"})
            QTest::newRow(k) << k << false;
        for (const char* k : {"successList", "incompleteList", "errorList"}) QTest::newRow(k) << k << true;
    }
    void missingOrNullCounts() {
        QFETCH(QString, key);
        QFETCH(bool, fails);
        const std::string k = key.toStdString();
        Json missing = importResultMap();
        missing.erase(k);
        Json nulled = importResultMap();
        nulled[k] = nullptr;
        // A missing key and a null one must behave alike, so both forms go through the same
        // checks.
        for (const Json& map : {missing, nulled}) {
            try {
                const Json written = PeopleImportsResultEntity::fromMap(map).toMap();
                QVERIFY(!fails);
                // Reached only for keys with a default, since a missing list has thrown by then.
                // The success flag falls back to false and each count to 0.
                QVERIFY(written[k] == (key == "success" ? Json(false) : Json(0)));
            } catch (const DataFormatError&) {
                // Only the reading failure is expected here. A key with a default that still
                // throws it fails the test at this point, and another kind of exception is not
                // caught.
                QVERIFY(fails);
            }
        }
    }

    void equalResultsHashEqually() {
        const auto a = PeopleImportsResultEntity::fromMap(importResultMap());
        const auto b = PeopleImportsResultEntity::fromMap(importResultMap());
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        // The third verdict differs only in errorList, so the lists have to take part in the
        // comparison.
        QVERIFY(!(a == PeopleImportsResultEntity::fromMap(importResultMap({{"errorList", Json::array({{{"line", 9}}})}}))));
    }

    // The reply decides: a refused sheet throws the service's words, a missing list the reading failure.
    void importReplies_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("failure");
        QTest::newRow("success") << "" << "";
        QTest::newRow("refused") << "refused" << "A planilha não segue o modelo de importação.";
        // The expected text is built from the same failure type the reader throws, so it follows
        // that type's wording and names the missing list.
        QTest::newRow("missing list") << "missing-list" << DataFormatError("errorList").message();
    }
    void importReplies() {
        QFETCH(QString, fixture);
        QFETCH(QString, failure);
        m_gw.reply("POST", "peoples/v1/import", m_fixtures.reply("peoples/v1/import", fixture.toStdString(), "POST"));
        // Each use of call sends a new request, so the same lambda meets whichever reply is set at
        // that moment.
        auto call = [] { return Api::people().import("ibe-001", "https://files/p.xlsx", true, false); };
        if (failure.isEmpty()) {
            const PeopleImportsResultEntity r = test::await(call());
            QCOMPARE(r.totalFilledLines, qint64(4));
            QCOMPARE(r.successList.size(), 2);
            QCOMPARE(r.successList.at(1).line, qint64(3));
        } else {
            QCOMPARE(test::failureOf(call()), failure);
        }
        // Runs for every row, whatever the first reply was: a failure from the service itself
        // reaches the caller with its own words.
        m_gw.reply("POST", "peoples/v1/import", GatewayReply::failure("Planilha grande demais"));
        QCOMPARE(test::failureOf(call()), QStringLiteral("Planilha grande demais"));
    }

    // Without "success" the verdict still opens.
    void importWithoutSuccessFlagReads() {
        Json message = importResultMap();
        message.erase("success");
        m_gw.reply("POST", "peoples/v1/import", GatewayReply::envelope(message));
        // The await returns instead of throwing, and the absent flag reads as false even though
        // the message lists a line that went well. A caller cannot tell this false from one that
        // was sent.
        QCOMPARE(test::await(Api::people().import("ibe-001", "u", true, true)).success, false);
    }
};

VELMAR_TEST_MAIN(TestPeopleImports)
#include "tst_people_imports.moc"
