/*
 * Checks the test gateway over real HTTP. The tests start a TestGateway of their own, script its
 * answers, send requests through a QNetworkAccessManager and compare what arrives with the script;
 * some also compare the gateway's record of requests. Traffic goes through send(), which waits in
 * an event loop while the gateway answers on its own threads. Functions ending in _data supply the
 * rows for the test of the same name.
 */
#include "tests/support/test_support.h"

#include "tests/support/gateway/test_gateway.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>

using namespace velmar;
using test::GatewayReply;
using test::TestGateway;

namespace {
// Copies of what a reply held, usable after the reply is deleted. status stays 0 when no status
// line arrived.
struct Answer {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
};

// Sends one request and blocks until it finishes. timeoutMs is Qt's transfer time-out, which ends
// the reply with OperationCanceledError; the 20 s wait is only the outer limit for a reply that
// never finishes.
Answer send(QNetworkAccessManager& nam, const QString& method, const QUrl& url, const QByteArray& body = {},
            int timeoutMs = 10000, const QList<std::pair<QByteArray, QByteArray>>& headers = {}) {
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    for (const auto& [name, value] : headers) request.setRawHeader(name, value);
    QNetworkReply* reply = nam.sendCustomRequest(request, method.toLatin1(), body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    // isFinished() comes first because a spy misses a signal emitted before it was attached, and
    // the wait would then run its full length.
    if (!reply->isFinished() && !finished.wait(20000)) qFatal("no answer from the test gateway");
    // An aborted reply may already be closed, and a closed device cannot be read, so its body is
    // left empty.
    Answer a{reply->error(), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
             reply->isOpen() ? reply->readAll() : QByteArray()};
    reply->deleteLater();
    return a;
}
}  // namespace

class TestTestGateway : public QObject {
    Q_OBJECT
private slots:
    void servesAHandlerAndRecordsTheRequest() {
        TestGateway gw;
        gw.on("POST", "members/v1/add", [](const test::GatewayRequest& r) {
            return GatewayReply::envelope({{"echo", r.json().value("name", "")}});
        });
        QNetworkAccessManager nam;
        const QUrl url(gw.baseUrl() + "members/v1/add?origin=app&q=Jo%C3%A3o%20Silva");
        const Answer a = send(nam, "POST", url, R"({"name":"Ana"})", 10000, {{"X-Api-Key", "chave"}});
        QCOMPARE(a.error, QNetworkReply::NoError);
        QCOMPARE(a.status, 200);
        const auto json = nlohmann::ordered_json::parse(a.body.toStdString());
        QCOMPARE(json.at("error").get<bool>(), false);
        QCOMPARE(json.at("message").at("echo").get<std::string>(), std::string("Ana"));

        // The gateway stores a request before it runs the handler, so the record is complete once
        // the answer is here.
        QCOMPARE(gw.requestCount(), size_t(1));
        const auto r = gw.lastRequest();
        QCOMPARE(r.method, std::string("POST"));
        QCOMPARE(r.path, std::string("/_functions/members/v1/add"));
        // query keeps the text as sent, while param() gives it decoded: %C3%A3 becomes ã and %20 a
        // space.
        QCOMPARE(r.query, std::string("origin=app&q=Jo%C3%A3o%20Silva"));
        QCOMPARE(r.param("q"), std::string("João Silva"));
        QCOMPARE(r.header("x-api-key"), std::string("chave"));
        QVERIFY(r.hasHeader("Content-Type"));
        QCOMPARE(r.body, std::string(R"({"name":"Ana"})"));
        QCOMPARE(gw.requestsTo("members/v1/add").size(), size_t(1));
    }

    void unknownRouteAndSequences() {
        TestGateway gw;
        // Two replies for three GETs: 503, then 200, then the last one again.
        gw.replySequence("GET", "a/v1/b", {GatewayReply::empty(503), GatewayReply::envelope(1)});
        QNetworkAccessManager nam;
        QCOMPARE(send(nam, "GET", QUrl(gw.baseUrl() + "nowhere")).status, 404);
        QCOMPARE(send(nam, "GET", QUrl(gw.baseUrl() + "a/v1/b")).status, 503);
        QCOMPARE(send(nam, "GET", QUrl(gw.baseUrl() + "a/v1/b")).status, 200);
        QCOMPARE(send(nam, "GET", QUrl(gw.baseUrl() + "a/v1/b")).status, 200);
        // The wrong method is another route.
        QCOMPARE(send(nam, "DELETE", QUrl(gw.baseUrl() + "a/v1/b")).status, 404);
        // All five sends count, the two 404s included, since recording does not depend on a
        // handler being found.
        QCOMPARE(gw.requests().size(), size_t(5));
    }

    // Media players ask for byte ranges to seek and to play again from the start.
    void rangeRequestsGetPartialContent_data() {
        QTest::addColumn<QByteArray>("range");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no range") << QByteArray() << 200 << QByteArray("0123456789");
        QTest::newRow("from the start") << QByteArray("bytes=0-") << 206 << QByteArray("0123456789");
        // Both ends of a range are inclusive: 2-4 is three bytes.
        QTest::newRow("middle") << QByteArray("bytes=2-4") << 206 << QByteArray("234");
        QTest::newRow("open end") << QByteArray("bytes=7-") << 206 << QByteArray("789");
    }
    void rangeRequestsGetPartialContent() {
        QFETCH(QByteArray, range);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        TestGateway gw;
        gw.reply("GET", "m/v1/clip", GatewayReply::text(200, "0123456789", "video/mp4"));
        QNetworkAccessManager nam;
        QList<std::pair<QByteArray, QByteArray>> headers;
        if (!range.isEmpty()) headers.append({"Range", range});
        const Answer a = send(nam, "GET", QUrl(gw.baseUrl() + "m/v1/clip"), {}, 10000, headers);
        QCOMPARE(a.status, status);
        QCOMPARE(a.body, body);
    }

    void faultModesReachTheClient_data() {
        QTest::addColumn<int>("mode");
        // The number is an index into the replies array of the test below, so rows and array must
        // keep the same order.
        QTest::newRow("delay past the time-out") << 0;
        QTest::newRow("dropped connection") << 1;
        QTest::newRow("transient failure") << 2;
    }
    void faultModesReachTheClient() {
        QFETCH(int, mode);
        TestGateway gw;
        const GatewayReply replies[] = {GatewayReply::delayed(GatewayReply::envelope(true), 1200),
                                        GatewayReply::dropped(), GatewayReply::transientFailure()};
        gw.reply("GET", "x/v1/y", replies[mode]);
        QNetworkAccessManager nam;
        QElapsedTimer clock;
        clock.start();
        const Answer a = send(nam, "GET", QUrl(gw.baseUrl() + "x/v1/y"), {}, 250);
        switch (mode) {
        case 0:
            QCOMPARE(a.error, QNetworkReply::OperationCanceledError);
            // The reply is due after 1200 ms and the client gives up after 250 ms; less than 1100
            // ms shows that the time-out ended the wait, not the reply.
            QVERIFY(clock.elapsed() < 1100);
            break;
        case 1:
            // The status line may arrive; the reply never completes.
            QVERIFY(a.error != QNetworkReply::NoError);
            break;
        case 2:
            QCOMPARE(a.status, 500);
            QVERIFY(a.body.contains("x-wix-function-user-error"));
            break;
        }
        // Delayed and dropped requests are recorded too; exactly one means the client did not send
        // it again.
        QCOMPARE(gw.requestCount(), size_t(1));
    }
};

VELMAR_TEST_MAIN(TestTestGateway)
#include "tst_test_gateway.moc"
