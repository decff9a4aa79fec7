/*
 * Runs the HTTP adapter against a scripted local gateway and checks what a caller receives, what
 * was sent, and which navigations and toasts followed. A request passes a connectivity check, a
 * token renewal if the stored token is expired or unreadable, and then at most one resend. Tests
 * script the gateway's replies first, start the call, await its value or failure text, and then
 * read the recorded requests. Time limits, current user and environment are process-wide, so
 * init() resets shared state and tests that alter other settings put them back themselves.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/infra/http/http_adapter.h"
#include "core/shared/domain/failure.h"
#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"
#include "tests/support/gateway/test_gateway.h"

#include <QCoreApplication>
#include <QElapsedTimer>

using namespace velmar;
using velmar::test::GatewayReply;
using velmar::test::PlatformFakes;

namespace {
const std::string kPath = "things/v1/find";
// The reply bound in bytes, 65536, handed to the adapter through the environment in
// initTestCase().
constexpr int kLimit = 64 * 1024;

// An empty body has to be a reply without content, because the adapter's status table treats
// "empty" and "has a body" as separate cases.
GatewayReply raw(int status, const std::string& body, const std::string& type = "application/json") {
    return body.empty() ? GatewayReply::empty(status) : GatewayReply::text(status, body, type);
}

// The default refresh token "r-old" is what the renewal tests expect to find in the renewal
// request's body.
User signedIn(const QString& token, const QString& refresh = QStringLiteral("r-old")) {
    User u;
    u.id = QStringLiteral("u1");
    u.name = QStringLiteral("Maria");
    u.accessToken = token;
    u.refreshToken = refresh;
    return u;
}

// The renewal reply carries the user in "message" and the new tokens apart from it in "extra". The
// access token is a valid one, so the call that follows does not trigger another renewal.
Json refreshedUserEnvelope() {
    return Json{{"error", false},
                {"message", {{"_id", "u1"}, {"name", "Maria"}}},
                {"extra", {{"accessToken", velmar::test::validJwt().toStdString()}, {"refreshToken", "r-new"}}}};
}
}  // namespace

class TestHttpAdapter : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() {
        // A small bound, so the table can pass it without megabytes of fixtures.
        qputenv("VELMAR_MAX_REPLY_BYTES", QByteArray::number(kLimit));
        // Target of the same-origin redirect row. It is scripted once here, since init() clears
        // the recorded requests and not this reply.
        m_gw.reply("GET", "things/v1/moved", raw(200, R"({"moved":true})"));
        // Anything that reaches the other host would be a leak of our headers.
        m_other.setFallback([](const test::GatewayRequest&) { return raw(200, R"({"leaked":true})"); });
        m_service.start(test::SampleService::Replies::SetByTest);
        // Navigations are recorded as "path|mode", so a test can compare the destination and the
        // way it is opened in one text, such as "/offline-mode|replace".
        connect(NavigatorKey::instance(), &NavigatorKey::navigate, this,
                [this](const QString& path, NavigatorKey::Mode mode) {
                    m_navigations << path + (mode == NavigatorKey::Mode::ClearStack ? "|clear"
                                             : mode == NavigatorKey::Mode::Replace  ? "|replace"
                                                                                    : "|push");
                });
        connect(NavigatorKey::instance(), &NavigatorKey::toast, this,
                [this](const QString& text, int ms) { m_toasts << text + "|" + QString::number(ms); });
    }

    void init() {
        PlatformFakes::resetGlobals();
        // Puts the long limit back after tests that shorten it; replyTable() runs with 400 ms.
        HttpAdapter::setAttemptTimeout(std::chrono::milliseconds(59000));
        // The adapter looks at the connection kind before sending. Without a connected kind, calls
        // would end as offline and never reach the gateway.
        m_platform.connectionKinds = {"wifi"};
        m_gw.clearRequests();
        m_navigations.clear();
        m_toasts.clear();
    }

    // Status x body, the 403 codes, the resend on the marker, time-outs, dropped connection,
    // redirects, the reply bound, an unknown method and a renewal that fails: what the call
    // yields or throws, how many requests reached the gateway, whether the user was sent away,
    // and that nothing ever reached another host.
    void replyTable_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QList<GatewayReply>>("replies");
        QTest::addColumn<QList<GatewayReply>>("renewal");  // replies of the renewal (expired token), if any
        QTest::addColumn<bool>("devGateway");
        QTest::addColumn<QString>("result");   // decoded JSON text, when the call succeeds
        QTest::addColumn<QString>("failure");  // thrown text, when it fails
        // A value of -1 means "at least one", for rows where the client itself may repeat a
        // request on a new connection.
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("navigation");
        QTest::addColumn<QString>("toast");

        using namespace http_texts;
        const QString none;
        const QString logout = "/auth/user/logout|clear";
        // Fills in what most rows share: no renewal, one request, no navigation, no toast, normal
        // gateway and the "get" method. A row gives either a result or a failure; the test picks
        // its branch by whether the failure text is empty.
        auto row = [&](const char* name, QList<GatewayReply> replies, const QString& result, const QString& failure,
                       int requests = 1, const QString& nav = {}, const QString& toast = {}, bool dev = false,
                       const QString& method = "get") {
            QTest::newRow(name) << method << replies << QList<GatewayReply>{} << dev << result << failure << requests
                                << nav << toast;
        };
        // Two brackets around 65536 digits make 65538 bytes, just past the bound.
        const std::string big = "[" + std::string(kLimit, '1') + "]";
        // About a million spaces compress to very little, so this body passes the bound on the
        // wire and exceeds it only once unpacked.
        const std::string expands = "[" + std::string(16 * kLimit, ' ') + "]";
        row("200 empty", {raw(200, "")}, "null", none);
        row("204 empty", {raw(204, "")}, "null", none);
        row("201 body", {raw(201, R"({"id":7})")}, R"({"id":7})", none);
        row("200 list", {raw(200, "[1,2]")}, "[1,2]", none);
        // For 400, 401, 404 and 406 the body decides. Empty, the call fails with a fixed error;
        // with JSON, the decoded value is returned as if the call had succeeded, and the caller
        // has to read the error out of it.
        row("400 empty", {raw(400, "")}, none, "HttpError.badRequest");
        row("400 body decoded", {raw(400, R"({"error":true,"message":"x"})")}, R"({"error":true,"message":"x"})", none);
        row("401 empty", {raw(401, "")}, none, "HttpError.unauthorized");
        row("401 body decoded", {raw(401, R"({"a":1})")}, R"({"a":1})", none);
        row("403 empty", {raw(403, "")}, none, "HttpError.forbidden");
        row("404 empty", {raw(404, "")}, none, kUnavailable);
        // Same reply as the row before, with a different text because the development flag is set.
        row("404 empty dev", {raw(404, "")}, none, kUnavailableDev, 1, {}, {}, true);
        row("404 body decoded", {raw(404, R"({"b":2})")}, R"({"b":2})", none);
        row("406 empty", {raw(406, "")}, none, "HttpError.notAcceptable");
        row("406 body decoded", {raw(406, R"({"c":3})")}, R"({"c":3})", none);
        // A status outside the table fails either way: an empty body gives the "unavailable" text,
        // and a body, as with 418 below, gives "try again" without its content being passed on.
        row("202 empty", {raw(202, "")}, none, kUnavailable);
        row("418 body", {raw(418, R"({"d":4})")}, none, kTryAgain);
        row("503 empty", {raw(503, "")}, none, kUnavailable);
        // A 500 is sent again only when it carries the marker, so exactly one request is expected
        // here.
        row("500 without marker", {raw(500, R"({"message":"boom"})")}, none, kTryAgain, 1);
        row("200 not json", {raw(200, "<html>oops</html>", "text/html")}, none,
            DataFormatError(QString()).message());
        // The byte E3 is ã in Latin-1 but incomplete as UTF-8, so this passes only if the charset
        // from the header is applied.
        row("latin-1 charset", {raw(200, "{\"m\":\"S\xe3o\"}", "application/json; charset=iso-8859-1")},
            QString::fromUtf8(R"({"m":"São"})"), none);
        row("json without charset is utf-8", {raw(200, "{\"m\":\"S\xc3\xa3o\"}")}, QString::fromUtf8(R"({"m":"São"})"),
            none);

        // For a 403 the code in the body decides, not the status. Code 403 and the "invalid
        // environment" message sign the user out with a toast; 4032 and 4035 sign out without one;
        // 4031 and 4033 only fail with their text.
        row("403 code 403", {raw(403, R"({"code":403})")}, none, "HttpError.forbidden", 1, logout,
            "Acesso negado.|3000");
        row("403 invalid environment", {raw(403, R"({"code":1,"message":"invalid environment: dev"})")}, none,
            "HttpError.forbidden", 1, logout, "invalid environment: dev|3000");
        row("4031 no message", {raw(403, R"({"code":4031})")}, none, kNoPermission);
        row("4031 message", {raw(403, R"({"code":4031,"message":"Sem acesso ao módulo"})")}, none,
            QString::fromUtf8("Sem acesso ao módulo"));
        row("4032", {raw(403, R"({"code":4032})")}, none, kWrongParameter, 1, logout);
        row("4033", {raw(403, R"({"code":4033})")}, none, kWrongCredentials);
        row("4035", {raw(403, R"({"code":4035})")}, none, kSessionExpired, 1, logout);
        // A code without a rule of its own shows the server's message. If that is blank or the
        // text "null", the general forbidden error is used, so the user is not shown an empty or
        // meaningless line.
        row("4034 with message", {raw(403, R"({"code":4034,"message":"Plano vencido"})")}, none, "Plano vencido");
        row("other code blank message", {raw(403, R"({"code":4099,"message":"  "})")}, none, "HttpError.forbidden");
        row("other code message null text", {raw(403, R"({"code":4099,"message":"null"})")}, none,
            "HttpError.forbidden");
        // JSON may write a whole number as a decimal; 4035.0 has to behave like 4035.
        row("decimal code", {raw(403, R"({"code":4035.0})")}, none, kSessionExpired, 1, logout);
        // 1e300 fits no integer type, and converting it to one would be undefined behaviour. It
        // has to fall through to the "other code" rule.
        row("code beyond any integer", {raw(403, R"({"code":1e300,"message":"Plano vencido"})")}, none,
            "Plano vencido");

        row("marker then success", {GatewayReply::transientFailure(), raw(200, R"({"ok":true})")}, R"({"ok":true})",
            none, 2);
        // The resend happens once. A second marker is treated as a plain 500, which gives the "try
        // again" text after two requests.
        row("marker twice: second decides", {GatewayReply::transientFailure(), GatewayReply::transientFailure()},
            none, kTryAgain, 2);
        row("marker then empty 404", {GatewayReply::transientFailure(), raw(404, "")}, none, kUnavailable, 2);
        row("marker then dropped", {GatewayReply::transientFailure(), GatewayReply::dropped()}, none, kResendFailed,
            -1);
        row("dropped connection", {GatewayReply::dropped()}, none, kConnectFailed, -1);
        // The reply comes after 1500 ms and the attempt is limited to 400 ms. A time-out is not
        // followed by a resend, hence one request.
        row("time-out", {GatewayReply::delayed(raw(200, "{}"), 1500)}, none, kConnectFailed, 1);
        // The method is checked before anything is sent, so no request is recorded. The row below
        // shows that "GET" in capitals is refused the same way.
        row("unknown method", {raw(200, "{}")}, none, kTryAgain, 0, {}, {}, false, "patch");
        row("method is case-sensitive", {raw(200, "{}")}, none, kTryAgain, 0, {}, {}, false, "GET");
        row("post sends", {raw(201, R"({"id":"n"})")}, R"({"id":"n"})", none, 1, {}, {}, false, "post");

        // Qt's client now and then sends the first GET again while it follows the redirect.
        row("redirect to the same origin", {GatewayReply::redirect("/_functions/things/v1/moved")}, R"({"moved":true})",
            none, -1);
        // The redirect is refused instead of followed. The check on m_other further down proves
        // that neither the request nor its headers went there.
        row("redirect to another host", {GatewayReply::redirect(m_other.baseUrl().toStdString() + kPath)}, none,
            kConnectFailed);
        row("reply over the bound", {raw(200, big)}, none, kConnectFailed);
        row("compressed reply", {GatewayReply::gzipped(raw(200, R"({"z":1})"))}, R"({"z":1})", none);
        row("compressed reply expanding past the bound", {GatewayReply::gzipped(raw(200, expands))}, none,
            kConnectFailed);
        // Data keeps arriving here, so a limit on silence would not fire. The deadline has to
        // cover the whole attempt, body included.
        row("trickle past the attempt's deadline", {GatewayReply::trickled(raw(200, "{\"slow\":\"" + std::string(80, '.') + "\"}"), 100)},
            none, kConnectFailed);
        // Written out because the row helper leaves the renewal replies empty. The renewal fails
        // first, so the scripted 200 is never asked for and the request count is 0.
        QTest::newRow("401 from the renewal itself")
            << QString("get") << QList<GatewayReply>{raw(200, "{}")} << QList<GatewayReply>{raw(401, "")} << false
            << none << kSessionExpired << 0 << logout << kSessionExpired + "|3000";
    }
    void replyTable() {
        QFETCH(QString, method);
        QFETCH(QList<GatewayReply>, replies);
        QFETCH(QList<GatewayReply>, renewal);
        QFETCH(bool, devGateway);
        QFETCH(QString, result);
        QFETCH(QString, failure);
        QFETCH(int, requests);
        QFETCH(QString, navigation);
        QFETCH(QString, toast);

        // Set for every row, so a row with the development flag does not affect the next one.
        startup().devGateway = devGateway;
        HttpAdapter::setAttemptTimeout(std::chrono::milliseconds(400));
        const std::string upper = method.toUpper().toStdString();
        // The gateway is scripted for GET in the "patch" row, which the adapter must refuse by
        // itself. The reply is there so that a request sent by mistake would succeed and be
        // noticed.
        m_gw.replySequence(upper == "PATCH" ? "GET" : upper, kPath,
                           std::vector<GatewayReply>(replies.begin(), replies.end()));
        if (!renewal.isEmpty()) {
            // The expired token is what makes the adapter renew; rows without renewal replies run
            // signed out.
            userSM()->setCurrentUser(signedIn(test::expiredJwt()));
            m_gw.replySequence("POST", "auth/v1/refresh-token", std::vector<GatewayReply>(renewal.begin(), renewal.end()));
        }
        m_other.clearRequests();
        QElapsedTimer clock;
        clock.start();
        // The gateway is always the normal one: the dev flag only changes texts here.
        const QString url = m_gw.baseUrl() + QString::fromStdString(kPath) + "?origin=app";

        // Only "post" gets a JSON body; the other methods pass null.
        auto call = makeHttpAdapter().request(method, url, method == "post" ? Json{{"k", 1}} : Json(nullptr));
        if (failure.isEmpty()) {
            // Comparing the dumped text checks key order and number form along with the values.
            const Json value = test::await(std::move(call));
            QCOMPARE(QString::fromStdString(value.dump()), result);
        } else {
            QCOMPARE(test::failureOf(std::move(call)), failure);
        }
        // At most two bounded attempts, however slowly the gateway answers.
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        if (requests >= 0) QCOMPARE(int(m_gw.requestsTo(kPath).size()), requests);
        else QVERIFY(m_gw.requestsTo(kPath).size() >= 1);
        // Applies to every row, not just the redirects: the second host must not have seen a
        // single request.
        QCOMPARE(m_other.requestCount(), size_t(0));
        QCOMPARE(m_navigations.join(","), navigation);
        QCOMPARE(m_toasts.join(","), toast);
    }

    // A missing user or church is sent as the text "null" instead of dropping the header. The
    // bearer header works the other way: with a blank token, or one that reads "null", it is left
    // out.
    void headerTable_data() {
        QTest::addColumn<bool>("withUser");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("withChurch");
        QTest::addColumn<QString>("expectUser");
        QTest::addColumn<QString>("expectChurch");
        QTest::addColumn<bool>("expectBearer");
        QTest::newRow("signed out") << false << QString() << false << "null" << "null" << false;
        QTest::newRow("user, church, token") << true << "valid" << true << "u1" << "c9" << true;
        QTest::newRow("user without church") << true << "valid" << false << "u1" << "null" << true;
        QTest::newRow("blank token") << true << "   " << true << "u1" << "c9" << false;
        QTest::newRow("token text null") << true << "null" << false << "u1" << "null" << false;
    }
    void headerTable() {
        QFETCH(bool, withUser);
        QFETCH(QString, token);
        QFETCH(bool, withChurch);
        QFETCH(QString, expectUser);
        QFETCH(QString, expectChurch);
        QFETCH(bool, expectBearer);
        // "valid" is a placeholder, since a real token has to be made when the test runs; other
        // values are used literally as the stored token.
        const QString jwt = token == "valid" ? test::validJwt() : token;
        if (withUser) userSM()->setCurrentUser(signedIn(jwt));
        if (withChurch) churchSM()->setCurrent(ChurchIdentity{"c9", "igreja", "Igreja Central", {}});
        m_gw.reply("GET", kPath, GatewayReply::envelope("ok"));
        test::await(makeHttpAdapter().request("get", makeApiUrl(QString::fromStdString(kPath))));

        const auto req = m_gw.lastRequest();
        QCOMPARE(req.header("accept"), std::string("application/json"));
        QCOMPARE(req.header("Content-Type"), std::string("application/json"));
        QCOMPARE(req.header("X-Velmar-Version"), std::string("5"));
        QCOMPARE(req.header("X-Velmar-Language"), std::string("pt_BR"));
        QCOMPARE(req.header("X-Velmar-Origin"), std::string("dashboard"));
        QCOMPARE(QString::fromStdString(req.header("X-Velmar-Api-Key")), DeploymentSettings::apiKey());
        QCOMPARE(QString::fromStdString(req.header("X-Velmar-User")), expectUser);
        QCOMPARE(QString::fromStdString(req.header("X-Velmar-Church")), expectChurch);
        QCOMPARE(req.hasHeader("Authorization"), expectBearer);
        if (expectBearer) QCOMPARE(QString::fromStdString(req.header("Authorization")), "Bearer " + jwt);

        // In the table's order (the gateway sees them sorted, so ask the adapter).
        QList<QByteArray> names;
        for (const auto& [name, value] : HttpAdapter::requestHeaders()) names << name;
        QList<QByteArray> expected{"accept", "Content-Type", "X-Velmar-Version", "X-Velmar-Language",
                                   "X-Velmar-Origin", "X-Velmar-Api-Key", "X-Velmar-User", "X-Velmar-Church"};
        // The bearer entry comes last and only with a usable token, so the first eight names keep
        // their positions in both cases.
        if (expectBearer) expected << "Authorization";
        QCOMPARE(names, expected);
    }

    void apiVersionHeaderFollowsTheDeveloperMode() {
        startup().apiVersion = 999;
        m_gw.reply("GET", kPath, GatewayReply::envelope("ok"));
        test::await(makeHttpAdapter().request("get", makeApiUrl(QString::fromStdString(kPath))));
        QCOMPARE(m_gw.lastRequest().header("X-Velmar-Version"), std::string("999"));
    }

    void ignoreTokenNeverRenewsButSendsTheToken() {
        const QString expired = test::expiredJwt();
        userSM()->setCurrentUser(signedIn(expired));
        // The renewal would succeed if it were asked for, so the count of zero below shows that
        // the option suppressed it. The expired token is still sent.
        m_gw.reply("POST", "auth/v1/refresh-token", GatewayReply::json(refreshedUserEnvelope()));
        m_gw.reply("GET", kPath, GatewayReply::envelope("ok"));
        test::await(makeHttpAdapter().request("get", makeApiUrl(QString::fromStdString(kPath)), nullptr,
                                              {.ignoreToken = true}));
        QCOMPARE(m_gw.requestsTo("auth/v1/refresh-token").size(), size_t(0));
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().header("Authorization")), "Bearer " + expired);
    }

    void expiredTokenIsRenewedBeforeTheCall_data() {
        QTest::addColumn<QString>("token");
        QTest::newRow("expired") << test::expiredJwt();
        // A malformed stored token would otherwise fail every call forever.
        QTest::newRow("malformed") << "not-a-token";
    }
    // Follows the renewal from start to end: one refresh request with the old token, the new user
    // made current, and only then the original call with the new token.
    void expiredTokenIsRenewedBeforeTheCall() {
        QFETCH(QString, token);
        userSM()->setCurrentUser(signedIn(token));
        m_gw.reply("POST", "auth/v1/refresh-token", GatewayReply::json(refreshedUserEnvelope()));
        m_gw.reply("GET", kPath, GatewayReply::envelope("ok"));
        test::await(makeHttpAdapter().request("get", makeApiUrl(QString::fromStdString(kPath))));

        const auto refresh = m_gw.requestsTo("auth/v1/refresh-token");
        QCOMPARE(refresh.size(), size_t(1));
        const Json body = refresh.front().json();
        // The first 36 characters run exactly to the colon after "userAgent", which fixes the
        // order of the first two keys without depending on the rest.
        QCOMPARE(QString::fromStdString(body.dump()).left(36), QString(R"({"refreshToken":"r-old","userAgent":)"));
        QCOMPARE(QString::fromStdString(body["userAgent"].get<std::string>()), "Linux 6.1.0-18-amd64; ThinkPad X1");
        QCOMPARE(body["did"].get<std::string>().size(), size_t(64));
        // The renewal itself goes without the expiry step but with the old bearer token.
        QCOMPARE(QString::fromStdString(refresh.front().header("Authorization")), "Bearer " + token);

        const auto& current = userSM()->current();
        QVERIFY(current);
        QCOMPARE(*current->refreshToken, "r-new");
        // The waiting call must read the token after the renewal. Headers built earlier would
        // still carry the old one.
        QCOMPARE(QString::fromStdString(m_gw.requestsTo(kPath).front().header("Authorization")),
                 "Bearer " + *current->accessToken);
        // The notifier has to hold the renewed user too, or its listeners would go on with the old
        // tokens.
        QCOMPARE(checkUserNotifier()->value(), current);
        QVERIFY(m_navigations.isEmpty());
    }

    // The toast goes where start-up sends failures, not to the navigator's own toast.
    void failedRenewalSignsOut() {
        QStringList reported;
        HttpAdapter::setFailureToast([&reported](const QString& m, int ms) { reported << m + "|" + QString::number(ms); });
        userSM()->setCurrentUser(signedIn(test::expiredJwt()));
        m_gw.reply("POST", "auth/v1/refresh-token", GatewayReply::failure("Token inválido"));
        m_gw.reply("GET", kPath, GatewayReply::envelope("ok"));
        const QString failure =
            test::failureOf(makeHttpAdapter().request("get", makeApiUrl(QString::fromStdString(kPath))));
        // Removed before the checks, because a failing QCOMPARE leaves the function at once and
        // the handler would keep a reference to the destroyed list.
        HttpAdapter::setFailureToast({});
        QCOMPARE(failure, http_texts::kSessionExpired);
        // The original call is dropped, not sent with the expired token.
        QCOMPARE(m_gw.requestsTo(kPath).size(), size_t(0));
        QVERIFY(!userSM()->current());
        QCOMPARE(m_navigations, QStringList{"/auth/user/logout|clear"});
        QCOMPARE(reported, QStringList{http_texts::kSessionExpired + "|3000"});
        QVERIFY(m_toasts.isEmpty());
    }

    void concurrentCallsShareOneRenewal() {
        userSM()->setCurrentUser(signedIn(test::expiredJwt()));
        // The 300 ms delay keeps the renewal open long enough for the second call to arrive while
        // it is still running.
        m_gw.reply("POST", "auth/v1/refresh-token",
                   GatewayReply::delayed(GatewayReply::json(refreshedUserEnvelope()), 300));
        m_gw.reply("GET", kPath, GatewayReply::envelope("ok"));
        const QString url = makeApiUrl(QString::fromStdString(kPath));
        // The URL is taken by value so that the coroutine owns a copy across its suspensions. Both
        // requests start when they are created, before the first co_await, which is what makes
        // them overlap.
        auto both = [](QString u) -> QCoro::Task<int> {
            auto a = makeHttpAdapter().request("get", u);
            auto b = makeHttpAdapter().request("get", u);
            co_await a;
            co_await b;
            co_return 2;
        };
        QCOMPARE(test::await(both(url)), 2);
        QCOMPARE(m_gw.requestsTo("auth/v1/refresh-token").size(), size_t(1));
        const auto calls = m_gw.requestsTo(kPath);
        QCOMPARE(calls.size(), size_t(2));
        // The second call must wait for the shared renewal as well; had it gone ahead on its own,
        // its header would show the expired token.
        for (const auto& c : calls)
            QCOMPARE(QString::fromStdString(c.header("Authorization")), "Bearer " + *userSM()->current()->accessToken);
    }

    void concurrentCallsShareTheFailureOnce() {
        userSM()->setCurrentUser(signedIn(test::expiredJwt()));
        m_gw.reply("POST", "auth/v1/refresh-token", GatewayReply::delayed(GatewayReply::failure("não"), 200));
        const QString url = makeApiUrl(QString::fromStdString(kPath));
        auto both = [](QString u) -> QCoro::Task<QStringList> {
            auto a = makeHttpAdapter().request("get", u);
            auto b = makeHttpAdapter().request("get", u);
            QStringList failures;
            // Each await has its own try, so the first failure does not keep the second from being
            // collected.
            try { co_await a; } catch (const std::exception& e) { failures << QString::fromUtf8(e.what()); }
            try { co_await b; } catch (const std::exception& e) { failures << QString::fromUtf8(e.what()); }
            co_return failures;
        };
        QCOMPARE(test::await(both(url)), QStringList({http_texts::kSessionExpired, http_texts::kSessionExpired}));
        QCOMPARE(m_gw.requestsTo("auth/v1/refresh-token").size(), size_t(1));
        // Both callers receive the failure, but the sign-out and its toast belong to the shared
        // renewal and happen once.
        QCOMPARE(m_navigations.size(), 1);
        QCOMPARE(m_toasts.size(), 1);
    }

    void offlineGoesToTheOfflinePage() {
        m_platform.connectionKinds = {"none"};
        m_gw.reply("GET", kPath, GatewayReply::envelope("ok"));
        QCOMPARE(test::failureOf(makeHttpAdapter().request("get", makeApiUrl(QString::fromStdString(kPath)))),
                 http_texts::kOffline);
        QCOMPARE(m_gw.requestsTo(kPath).size(), size_t(0));
        // The offline page replaces the current one, whereas a sign-out clears the whole stack.
        QCOMPARE(m_navigations, QStringList{"/offline-mode|replace"});
    }

    void noNavigationWithoutContext() {
        // Code 4035 would normally navigate to the logout page. Without a context the navigation
        // is skipped, and the caller still gets the same failure text.
        NavigatorKey::instance()->setHasContext(false);
        m_gw.reply("GET", kPath, raw(403, R"({"code":4035})"));
        QCOMPARE(test::failureOf(makeHttpAdapter().request("get", makeApiUrl(QString::fromStdString(kPath)))),
                 http_texts::kSessionExpired);
        QVERIFY(m_navigations.isEmpty());
    }

    void unresolvableConnectivityHostIsOffline() {
        // The .invalid domain is reserved and does not resolve. The connection kind is still
        // "wifi" here, so this covers a device that is connected to a network but cannot look up
        // names.
        qputenv("VELMAR_CONNECTIVITY_HOST", "no-such-host.invalid");
        m_gw.reply("GET", kPath, GatewayReply::envelope("ok"));
        const QString failure =
            test::failureOf(makeHttpAdapter().request("get", makeApiUrl(QString::fromStdString(kPath))));
        // Restored before the check, since the environment outlives this test and a failing
        // QCOMPARE would return first.
        qputenv("VELMAR_CONNECTIVITY_HOST", "127.0.0.1");
        QCOMPARE(failure, http_texts::kOffline);
    }

    // The client sends six at a time per host, so most of fifty wait in its queue: the bound
    // counts from the moment each is on the wire, and every one arrives.
    void queuedRequestsKeepTheirWholeBound() {
        m_gw.reply("GET", kPath, GatewayReply::delayed(GatewayReply::envelope("ok"), 500));
        // With six at a time and 500 ms per reply, fifty requests take about nine rounds, or 4500
        // ms. Counted from the call, a 2000 ms limit would expire after roughly four rounds, with
        // some 24 answered.
        HttpAdapter::setAttemptTimeout(std::chrono::milliseconds(2000));
        const QString url = makeApiUrl(QString::fromStdString(kPath));
        std::vector<QCoro::Task<Json>> calls;
        // Creating a call already starts it, so the loop puts all fifty in flight or in the queue
        // before the first is awaited.
        for (int i = 0; i < 50; ++i) calls.push_back(makeHttpAdapter().request("get", url));
        int answered = 0;
        for (auto& call : calls) {
            try {
                if (test::await(std::move(call), 30000) == Json{{"error", false}, {"message", "ok"}}) ++answered;
            } catch (const Failure&) {  // counted as not answered
            }
        }
        QCOMPARE(answered, 50);
        QCOMPARE(m_gw.requestsTo(kPath).size(), size_t(50));
    }

    // The wait for a connection has a bound of its own, and ends in the connection failure.
    void aQueueThatNeverMovesFails() {
        m_gw.reply("GET", kPath, GatewayReply::delayed(GatewayReply::envelope("ok"), 1500));
        // Six calls occupy the connections for 1500 ms, so the seventh reaches its 300 ms queue
        // limit first. The attempt limit is still the long one from init() and cannot be the
        // cause.
        HttpAdapter::setQueueTimeout(std::chrono::milliseconds(300));
        const QString url = makeApiUrl(QString::fromStdString(kPath));
        std::vector<QCoro::Task<Json>> calls;
        for (int i = 0; i < 7; ++i) calls.push_back(makeHttpAdapter().request("get", url));
        QStringList outcomes;
        for (auto& call : calls) outcomes << test::failureOf(std::move(call), 5000);
        // init() sets only the attempt limit directly, so the queue limit is put back here, ahead
        // of checks that may return early.
        HttpAdapter::setQueueTimeout(std::chrono::milliseconds(120000));
        // failureOf() gives an empty text for a call that succeeded, so six empty entries are six
        // answers.
        QCOMPARE(outcomes.count(QString()), 6);
        QCOMPARE(outcomes.count(http_texts::kConnectFailed), 1);
        // The call that gave up in the queue must not be sent later, when a connection becomes
        // free.
        QCOMPARE(m_gw.requestsTo(kPath).size(), size_t(6));
    }

    // Quitting cancels what still waits for the gateway: the caller ends at once with the
    // failure instead of staying suspended (and unfreed), and nothing new is sent afterwards.
    void quitCancelsWaitingRequests() {
        m_gw.reply("GET", kPath, GatewayReply::delayed(GatewayReply::envelope("tarde"), 3000));
        const QString url = makeApiUrl(QString::fromStdString(kPath));
        auto waiting = makeHttpAdapter().request("get", url);
        // Waits until the gateway has seen the request; otherwise the quit could come before it
        // was sent and test a different case.
        QTRY_COMPARE(m_gw.requestsTo(kPath).size(), size_t(1));
        QElapsedTimer clock;
        clock.start();
        // Emits the signal without ending the event loop, which the test still needs for its
        // awaits.
        QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit"));
        const QString cancelled = test::failureOf(std::move(waiting), 2000);
        // Read before the second call, so that only the cancelled one is measured. The reply would
        // take 3000 ms, and under 1000 ms shows that the cancel ended the wait.
        const qint64 cancelledAfter = clock.elapsed();
        const QString afterwards = test::failureOf(makeHttpAdapter().request("get", url), 2000);
        // Reopens the adapter before the checks. If one failed first, the tests that follow would
        // find every request refused.
        HttpAdapter::setClosing(false);
        QCOMPARE(cancelled, http_texts::kConnectFailed);
        QVERIFY2(cancelledAfter < 1000, qPrintable(QString::number(cancelledAfter)));
        QCOMPARE(afterwards, http_texts::kConnectFailed);
        QCOMPARE(m_gw.requestsTo(kPath).size(), size_t(1));
    }

private:
    // A second gateway under another host address, used as the forbidden redirect target. Its
    // fallback answers any path with success, so a followed redirect would show up as a count and
    // not as a connection error.
    test::TestGateway m_other{0, "127.0.0.2"};
    QStringList m_navigations;
    QStringList m_toasts;
};

VELMAR_TEST_MAIN(TestHttpAdapter)
#include "tst_http_adapter.moc"
