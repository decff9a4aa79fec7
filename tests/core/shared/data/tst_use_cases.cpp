/*
 * Checks how JSON replies become typed results: the strict parsing of a page, the remote use cases
 * that read one shape each, and how a delete tells success from refusal. A test that goes over
 * HTTP registers a reply for a method and path on m_gw, builds the use case from makeHttpAdapter()
 * and makeApiUrl(), then waits for its coroutine with test::await or test::failureOf. The service
 * is started once for the class and reset before each test, so a test registers the replies it
 * needs itself. Item serves the small cases and LedgerRow the large ones.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/features/user/domain/entities/user.h"
#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"
#include "tests/support/gateway/test_gateway.h"

#include <QElapsedTimer>
#include <QThread>
#include <QTimer>

#include <atomic>

using namespace velmar;
using velmar::test::GatewayReply;

namespace {
// The label "item" given to requireObject is what the error's field() reports for an element that
// is not a map; the "element not a map" row below depends on it.
struct Item {
    QString id;
    // Either key names the record: listResponseKeepsOrder mixes "id" and "_id" in one page and
    // expects both to be read.
    static Item fromMap(const Json& map) { return {json::readText(json::requireObject(map, "item"), {"id", "_id"})}; }
    // Lets QCOMPARE compare whole lists of items, order included.
    bool operator==(const Item&) const = default;
};
// A ledger-like row: enough fields that ten thousand of them take a while to read.
struct LedgerRow {
    QString id, description, category, account, method, createdBy, note;
    qint64 amount = 0;
    bool reconciled = false;
    QDateTime date, created, updated;
    QStringList tags;
    // The thread the last row was read on.
    static inline std::atomic<QThread*> readOn{nullptr};
    static LedgerRow fromMap(const Json& map) {
        // Overwritten by each row, so after a page it names the thread of the last one. It is
        // atomic because the write may come from a worker while the test reads it on its own
        // thread.
        readOn = QThread::currentThread();
        const Json& m = json::requireObject(map, "row");
        LedgerRow r;
        r.id = json::readText(m, {"_id", "id"});
        r.description = json::readText(m, {"description"});
        r.category = json::readText(m, {"category"});
        r.account = json::readText(m, {"account"});
        r.method = json::readText(m, {"method"});
        r.createdBy = json::readText(m, {"createdBy"});
        r.note = json::readText(m, {"observation"});
        r.amount = json::readCents(m, {"amount"});
        r.reconciled = json::readBool(m, {"isReconciled"});
        r.date = json::readDate(m, {"date"});
        r.created = json::readDate(m, {"_createdDate"});
        r.updated = json::readDate(m, {"_updatedDate"});
        r.tags = json::readTextList(m, {"tags"});
        return r;
    }
};

// Builds a page in which each row carries the fields LedgerRow reads. Id and amount follow the
// index, so with 10000 rows the last is "t9999" with amount 1234 + 9999 = 11233, and checking that
// row shows a lost or shifted one.
Json ledgerPage(int rows) {
    Json items = Json::array();
    for (int i = 0; i < rows; ++i)
        items.push_back({{"_id", "t" + std::to_string(i)}, {"description", "Dízimo de culto número " + std::to_string(i)},
                         {"category", "Dízimos"}, {"account", "Conta principal"}, {"method", "pix"},
                         {"createdBy", "u-tesouraria"}, {"observation", std::string(60, 'o')}, {"amount", 1234 + i},
                         {"isReconciled", i % 2 == 0}, {"date", "2026-03-01T10:00:00.000Z"},
                         {"_createdDate", "2026-03-01T10:00:00.000Z"}, {"_updatedDate", "2026-03-02T11:30:00.000Z"},
                         {"tags", {"culto", "domingo"}}});
    return Json{{"items", items}, {"totalCount", rows}, {"totalPages", 1}};
}
}  // namespace

// m_service and m_gw are not declared here; they come from the private base.
class TestUseCases : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, and init before each test function and again before each
    // data row. The reset therefore also runs between the rows of remoteDelete, which register
    // different replies for one path.
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() { m_service.reset(); }

    // The ids arrive as b, a, c so that sorting would show. A total of 31 beside three items shows
    // that the totals come from the reply and are not counted from the list.
    void listResponseKeepsOrder() {
        const auto page = ListResponse<Item>::fromMap(
            Json::parse(R"({"items":[{"id":"b"},{"_id":"a"},{"id":"c"}],"totalCount":31,"totalPages":2})"));
        QCOMPARE(page.items, (QList<Item>{{"b"}, {"a"}, {"c"}}));
        QCOMPARE(page.totalCount, 31);
        QCOMPARE(page.totalPages, 2);
    }

    // The second column is the name the error must blame: the key for a page's own fields, "item"
    // for a bad element, and "message" when the page itself is not a map. Numbers are not coerced:
    // 1.5 is not rounded and the text "1" is not converted.
    void listResponseIsStrict_data() {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("field");
        QTest::newRow("items missing") << R"({"totalCount":1,"totalPages":1})" << "items";
        QTest::newRow("items not a list") << R"({"items":{},"totalCount":1,"totalPages":1})" << "items";
        QTest::newRow("element not a map") << R"({"items":[3],"totalCount":1,"totalPages":1})" << "item";
        QTest::newRow("count missing") << R"({"items":[],"totalPages":1})" << "totalCount";
        QTest::newRow("count decimal") << R"({"items":[],"totalCount":1.5,"totalPages":1})" << "totalCount";
        QTest::newRow("pages text") << R"({"items":[],"totalCount":1,"totalPages":"1"})" << "totalPages";
        QTest::newRow("not a map") << R"([1])" << "message";
    }
    void listResponseIsStrict() {
        QFETCH(QString, map);
        QFETCH(QString, field);
        try {
            // QFAIL is reached only if fromMap returns. Only DataFormatError is caught, so another
            // kind of exception does not pass as the expected refusal.
            ListResponse<Item>::fromMap(Json::parse(map.toStdString()));
            QFAIL("accepted a malformed page");
        } catch (const DataFormatError& e) {
            QCOMPARE(e.field(), field);
        }
    }

    // Ten thousand rows are read off the window's thread: a timer keeps firing while they are,
    // never held for as long as reading them here takes, and the rows come back whole to the
    // caller, which goes on on its own thread.
    void largeRepliesLeaveTheEventLoopFree() {
        const Json page = ledgerPage(10000);
        const Json envelope{{"error", false}, {"message", page}};
        QElapsedTimer clock;
        clock.start();
        // The baseline covers parsing the text as well as building the rows, because a reply
        // arrives as text and both steps would hold up the event loop if done here.
        const auto here = ListResponse<LedgerRow>::fromMap(Json::parse(envelope.dump())["message"]);
        const qint64 decodeHere = clock.elapsed();
        // The limit on gaps further down is half of this time. At the minimum of 40 ms it is 20
        // ms, four intervals of the 5 ms timer; a shorter decode would bring the limit close to
        // ordinary timer jitter.
        QVERIFY2(decodeHere >= 40, qPrintable(QString::number(decodeHere)));  // a decode worth moving

        m_gw.reply("GET", "t/v1/ledger", GatewayReply::json(envelope));
        qint64 last = 0, longestGap = 0;
        QTimer tick;
        tick.setInterval(5);
        // A blocked event loop delivers the tick late, so a block of 60 ms shows up as one gap of
        // about 60 ms. The clock is restarted just before the timer starts, which makes the first
        // gap count from there.
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longestGap = std::max(longestGap, now - last);
            last = now;
        });
        RemotePage<LedgerRow> list(makeHttpAdapter(), makeApiUrl("t/v1/ledger"), "get");
        QThread* resumedOn = nullptr;
        // The lambda captures nothing and takes pointers as parameters. Captures would live in the
        // closure, a temporary that is gone after this statement, while parameters are kept in the
        // coroutine frame. The list and resumedOn are locals that outlive the await below.
        auto call = [](const RemotePage<LedgerRow>* list, QThread** resumedOn) -> QCoro::Task<ListResponse<LedgerRow>> {
            auto exec = list->exec();
            // The statement after this co_await runs on whichever thread resumed the coroutine,
            // and that is the thread recorded for the check below.
            ListResponse<LedgerRow> rows = co_await std::move(exec);
            *resumedOn = QThread::currentThread();
            co_return rows;
        }(&list, &resumedOn);
        clock.restart();
        tick.start();
        const ListResponse<LedgerRow> result = test::await(std::move(call));
        tick.stop();
        QCOMPARE(result.items.size(), 10000);
        QCOMPARE(result.items.last().id, here.items.last().id);
        QCOMPARE(result.items.last().amount, here.items.last().amount);
        // The baseline decode left this thread in readOn, so a different value shows that the
        // remote rows were read later and elsewhere.
        QVERIFY(LedgerRow::readOn != QThread::currentThread());
        QCOMPARE(resumedOn, QThread::currentThread());
        // With a baseline of 60 ms the gaps must stay under 30 ms; reading the rows on this thread
        // would give one gap near the full 60.
        QVERIFY2(longestGap < decodeHere / 2,
                 qPrintable(QStringLiteral("gap %1 ms, decode %2 ms").arg(longestGap).arg(decodeHere)));
    }

    // A large malformed reply fails as a small one does, on the caller's side.
    void largeMalformedRepliesStillFail() {
        // The bad element sits behind 499 good rows, so the page is large and wrong only at its
        // end. The error has to reach the awaiting caller with its type kept, since only
        // DataFormatError is caught.
        Json page = ledgerPage(500);
        page["items"][499] = 7;
        m_gw.reply("GET", "t/v1/bad-ledger", GatewayReply::envelope(page));
        RemotePage<LedgerRow> list(makeHttpAdapter(), makeApiUrl("t/v1/bad-ledger"), "get");
        try {
            test::await(list.exec());
            QFAIL("accepted a malformed page");
        } catch (const DataFormatError&) {
        }
    }

    // Registers one path per reply shape, then reads each through the use case meant for it. The
    // method passed to the use case has to match the registered one, which is why the error path
    // is called with "post".
    void shapesReadTheEnvelope() {
        m_gw.reply("GET", "t/v1/find", GatewayReply::envelope({{"_id", "r1"}}));
        m_gw.reply("GET", "t/v1/list",
                   GatewayReply::envelope({{"items", {{{"id", "1"}}, {{"id", "2"}}}}, {"totalCount", 2}, {"totalPages", 1}}));
        m_gw.reply("GET", "t/v1/plain", GatewayReply::envelope({{{"id", "x"}}}));
        m_gw.reply("GET", "t/v1/link", GatewayReply::envelope("https://files.example.net/a.pdf"));
        m_gw.reply("POST", "t/v1/error", GatewayReply::failure("Igreja não encontrada"));
        m_gw.reply("GET", "t/v1/empty", GatewayReply::empty(200));

        const auto get = [](const char* path) { return makeApiUrl(QString::fromLatin1(path)); };
        QCOMPARE(test::await(RemoteRecord<Item>(makeHttpAdapter(), get("t/v1/find"), "get").exec()).id, "r1");
        QCOMPARE(test::await(RemotePage<Item>(makeHttpAdapter(), get("t/v1/list"), "get").exec()).items.size(), 2);
        QCOMPARE(test::await(RemoteList<Item>(makeHttpAdapter(), get("t/v1/plain"), "get").exec()),
                 QList<Item>{{"x"}});
        QCOMPARE(test::await(RemoteDownloadLink(makeHttpAdapter(), get("t/v1/link"), "get").exec()),
                 "https://files.example.net/a.pdf");
        // The map given to exec is sent as the JSON body, which the check on the stored request
        // confirms.
        QCOMPARE(test::failureOf(RemoteRecord<Item>(makeHttpAdapter(), get("t/v1/error"), "post").exec({{"a", 1}})),
                 QString::fromUtf8("Igreja não encontrada"));
        QCOMPARE(QString::fromStdString(m_gw.requestsTo("t/v1/error").front().body), R"({"a":1})");
        // A null reply where a record is read is a failure, not a crash.
        QCOMPARE(test::failureOf(RemoteRecord<Item>(makeHttpAdapter(), get("t/v1/empty"), "get").exec()),
                 DataFormatError(QString()).message());
        // The two answers need two replies: an empty 200 gives true, while a reply that carries a
        // record gives false without failing.
        QCOMPARE(test::await(RemoteEmptyIsTrue(makeHttpAdapter(), get("t/v1/empty"), "get").exec()), true);
        QCOMPARE(test::await(RemoteEmptyIsTrue(makeHttpAdapter(), get("t/v1/find"), "get").exec()), false);
    }

    // An empty failure text marks a row that must return its answer. In the other rows exec must
    // fail with that text, and the answer column is not looked at.
    void remoteDelete_data() {
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("failure");
        QTest::newRow("empty reply") << GatewayReply::empty(200) << true << QString();
        // Code 204 outweighs the message: the same false without the code is a refusal, as the
        // "message false" row shows.
        QTest::newRow("code 204") << GatewayReply::json({{"code", 204}, {"message", false}}) << true << QString();
        QTest::newRow("message true") << GatewayReply::envelope(true) << true << QString();
        // A removal that is not confirmed is refused, never reported as done.
        QTest::newRow("message false") << GatewayReply::envelope(false) << false << RemoteDelete::refusedText();
        QTest::newRow("message text") << GatewayReply::envelope("removido") << false << RemoteDelete::refusedText();
        QTest::newRow("error envelope") << GatewayReply::failure("Não pode remover") << false << "Não pode remover";
    }
    void remoteDelete() {
        QFETCH(GatewayReply, reply);
        QFETCH(bool, answer);
        QFETCH(QString, failure);
        m_gw.reply("DELETE", "news/v1/delete", reply);
        RemoteDelete remove(makeHttpAdapter(), makeApiUrl("news/v1/delete", {{"id", "n1"}}));
        if (failure.isEmpty()) QCOMPARE(test::await(remove.exec()), answer);
        else QCOMPARE(test::failureOf(remove.exec()), failure);
        // Checked for refused rows too, because the request has gone out whatever the reply says.
        QCOMPARE(m_gw.lastRequest().param("id"), std::string("n1"));
    }

    // The method argument replaces DELETE, and the reply is registered for GET alone. A message of
    // true then answers a question instead of confirming a removal.
    void remoteDeleteWithOtherMethod() {
        m_gw.reply("GET", "church/v1/exists", GatewayReply::envelope(true));
        RemoteDelete exists(makeHttpAdapter(), makeApiUrl("church/v1/exists", {{"document", "123"}}));
        QCOMPARE(test::await(exists.exec(nullptr, "get")), true);
        QCOMPARE(m_gw.lastRequest().method, std::string("GET"));
    }

private:
};

// The .moc include below has to stay in this file: the Q_OBJECT class is declared in a .cpp, and
// its meta-object code, through which Qt Test finds the private slots, needs the class definition
// above it.
VELMAR_TEST_MAIN(TestUseCases)
#include "tst_use_cases.moc"
