/*
 * Drives the authentication calls against a local sample service and checks both ends: the request
 * that was sent and the value or failure that came back. A test queues a reply for a method and
 * path, starts the call through Api::auth(), then waits with await for a value or failureOf for
 * the error text. Only afterwards does it read lastRequest. The refresh tests also depend on the
 * shared user state, which they fill before the call.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/features/apis/api.h"
#include "core/features/apis/auth_api.h"
#include "core/shared/domain/domain_error.h"
#include "core/shared/domain/failure.h"

using namespace velmar;
using velmar::test::GatewayReply;

namespace {
// The e-mail check's integrity token.
std::string hashOf(const Json& token) {
    // The token travels as the Base64 of its JSON text; an empty object, for instance, would
    // become e30=.
    return QByteArray::fromStdString(token.dump()).toBase64().toStdString();
}
// The plain userExists flag defaults to true so that a test can see when the token's own content
// overrides it.
Json checkReply(const Json& token, bool replyUserExists = true) {
    return Json{{"email", "ana@example.org"}, {"avatar", "A"}, {"userExists", replyUserExists}, {"hash", hashOf(token)}};
}
}  // namespace

// QObject has to stay first in the base list for moc. The second base supplies the m_service and
// m_gw members used throughout.
class TestAuthUseCases : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The offset is set before the service starts. With 17, a token is accepted when valid
        // equals request plus 17, as in 100 and 117.
        qputenv("VELMAR_EMAIL_CHECK_OFFSET", "17");
        m_service.start(test::SampleService::Replies::SetByTest);
    }
    // Runs before each test and each data row, so replies are queued inside the tests and not in
    // initTestCase.
    void init() { m_service.reset(); }

    void loginPostsParamsAndTakesTokensFromExtra() {
        // The first envelope argument is the user map and the second is the extra part; the tokens
        // are present only in the latter.
        m_gw.reply("POST", "auth/v1/login",
                   GatewayReply::envelope({{"_id", "u1"}, {"name", "Ana"}},
                                          {{"accessToken", "acc"}, {"refreshToken", "ref"}}));
        const User user = test::await(Api::auth().login("did-1", "ana@example.org", "ENC(pw)", "Linux 6; X1"));
        QCOMPARE(user.id, "u1");
        QCOMPARE(*user.accessToken, "acc");
        QCOMPARE(*user.refreshToken, "ref");
        const auto req = m_gw.lastRequest();
        // The body is compared as exact text, so field order counts: email comes first although
        // the device id is the first argument.
        const std::string expected =
            "{\"email\":\"ana@example.org\",\"password\":\"ENC(pw)\",\"did\":\"did-1\",\"userAgent\":\"Linux 6; X1\"}";
        QCOMPARE(req.body, expected);
        // Login happens before there is a session, so the request must carry no Authorization
        // header.
        QVERIFY(!req.hasHeader("Authorization"));
    }

    void loginReplyShapes_data() {
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("hasAccess");
        // A missing access token is tolerated as long as extra exists: the login succeeds and the
        // user has no access token.
        QTest::newRow("extra without access token")
            << GatewayReply::envelope({{"_id", "u1"}}, {{"refreshToken", "r"}}) << QString() << false;
        // Without extra the login fails with a format error naming that part, even though the user
        // map is fine.
        QTest::newRow("no extra") << GatewayReply::envelope({{"_id", "u1"}}) << DataFormatError("extra").message()
                                  << false;
        QTest::newRow("refused") << GatewayReply::failure("Senha incorreta") << "Senha incorreta" << false;
        // Here extra is complete but the user part is a string, so the error names user instead.
        QTest::newRow("message not a map") << GatewayReply::envelope("x", {{"accessToken", "a"}})
                                           << DataFormatError("user").message() << false;
    }
    void loginReplyShapes() {
        QFETCH(GatewayReply, reply);
        QFETCH(QString, failure);
        QFETCH(bool, hasAccess);
        m_gw.reply("POST", "auth/v1/login", reply);
        auto call = Api::auth().login("d", "e", "p", "ua");
        // An empty failure column means the row expects success. Each branch moves the pending
        // call, so it can be awaited only once.
        if (failure.isEmpty()) QCOMPARE(bool(test::await(std::move(call)).accessToken), hasAccess);
        else QCOMPARE(test::failureOf(std::move(call)), failure);
    }

    void refreshMakesTheUserCurrent() {
        User u;
        u.id = "u1";
        u.refreshToken = "r-old";
        // The call takes no arguments and reads the refresh token from the current user, so this
        // must come first.
        userSM()->setCurrentUser(u);
        m_gw.reply("POST", "auth/v1/refresh-token",
                   GatewayReply::envelope({{"_id", "u1"}, {"name", "Ana"}},
                                          {{"accessToken", "a-new"}, {"refreshToken", "r-new"}}));
        const User renewed = test::await(Api::auth().newRefreshToken());
        // A successful refresh has to reach both the user state and the notifier, each holding the
        // same renewed user.
        QCOMPARE(userSM()->current(), renewed);
        QCOMPARE(checkUserNotifier()->value(), renewed);
        QStringList keys;
        const Json body = m_gw.lastRequest().json();
        for (const auto& [k, v] : body.items()) keys << QString::fromStdString(k);
        // The list comparison fixes the set of keys and their order; the last two values vary by
        // machine and are not compared.
        QCOMPARE(keys, QStringList({"refreshToken", "userAgent", "did"}));
        QCOMPARE(body["refreshToken"].get<std::string>(), std::string("r-old"));
    }

    void refusedRefreshLeavesTheUser() {
        User u;
        u.id = "u1";
        userSM()->setCurrentUser(u);
        m_gw.reply("POST", "auth/v1/refresh-token", GatewayReply::failure("Sessão inválida"));
        QCOMPARE(test::failureOf(Api::auth().newRefreshToken()), QString::fromUtf8("Sessão inválida"));
        // The failed call must leave the current user exactly as it was set.
        QCOMPARE(userSM()->current(), u);
        const Json sent = m_gw.lastRequest().json();
        QVERIFY(sent.contains("refreshToken") && sent["refreshToken"].is_null());  // no refresh token held
    }

    void emailCheck_data() {
        QTest::addColumn<QString>("token");  // JSON of the integrity token
        QTest::addColumn<bool>("replyError");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("userExists");
        QTest::newRow("valid, completed") << "{\"request\":100,\"valid\":117,\"accountCompleted\":true}" << false
                                          << QString() << true;
        // The reply says the user exists, but a token without accountCompleted turns the result to
        // false.
        QTest::newRow("valid, no accountCompleted overrides reply")
            << "{\"request\":100,\"valid\":117}" << false << QString() << false;
        // 118 minus 100 is 18, not 17, so the account is treated as not found even though it is
        // marked completed.
        QTest::newRow("relation fails") << "{\"request\":100,\"valid\":118,\"accountCompleted\":true}" << false
                                        << "DomainError.accountNotFound" << false;
        // Missing numbers end in the same failure as a wrong difference, not in a format error.
        QTest::newRow("numbers missing") << "{\"accountCompleted\":true}" << false << "DomainError.accountNotFound"
                                         << false;
        // This row sends a failure reply, so its token is never put on the wire and the service's
        // own text must come through.
        QTest::newRow("error first") << "{\"request\":100,\"valid\":117}" << true << "Tente mais tarde" << false;
    }
    void emailCheck() {
        QFETCH(QString, token);
        QFETCH(bool, replyError);
        QFETCH(QString, failure);
        QFETCH(bool, userExists);
        m_gw.reply("GET", "auth/v1/check-email-exists",
                   replyError ? GatewayReply::failure("Tente mais tarde")
                              : GatewayReply::envelope(checkReply(Json::parse(token.toStdString()))));
        auto call = Api::auth().verifyEmail("ana+1@example.org");
        if (failure.isEmpty()) {
            const CheckIfUserExistsParams p = test::await(std::move(call));
            QCOMPARE(p.userExists, userExists);
            // The address in the result is taken from the reply; the argument passed above carries
            // an extra +1.
            QCOMPARE(p.email, "ana@example.org");
        } else {
            QCOMPARE(test::failureOf(std::move(call)), failure);
        }
        // The plus sign must be sent as %2B, since a bare plus in a query is commonly decoded as a
        // space. This is checked for failing rows too.
        QCOMPARE(m_gw.lastRequest().query, std::string("origin=app&email=ana%2B1%40example.org"));
    }

    void emailCheckCarriesDomainError() {
        m_gw.reply("GET", "auth/v1/check-email-exists",
                   GatewayReply::envelope(checkReply(Json{{"request", 1}, {"valid", 1}})));
        // failureOf yields only text, so the exception is caught here to check its type and value.
        // The token's difference is 0 instead of 17.
        try {
            test::await(Api::auth().verifyEmail("x@example.org"));
            QFAIL("accepted an unconfirmed account");
        } catch (const DomainError& e) {
            QCOMPARE(e, DomainError(DomainError::accountNotFound));
        }
    }

    void yesNoOperations() {
        // An empty 200 counts as yes, whereas a JSON body with error set to false gives no.
        m_gw.reply("GET", "auth/v1/forgot-password", GatewayReply::empty(200));
        QCOMPARE(test::await(Api::auth().sendEmailRecoverPassword("a@example.org")), true);
        m_gw.reply("GET", "auth/v1/forgot-password", GatewayReply::json({{"error", false}}));
        QCOMPARE(test::await(Api::auth().sendEmailRecoverPassword("a@example.org")), false);

        m_gw.reply("POST", "auth/v1/redefine-password", GatewayReply::empty(200));
        // The new password is the first argument, yet the body lists the old one first; the exact
        // text guards against swapping them.
        QCOMPARE(test::await(Api::auth().redefinePassword("NEW", "OLD")), true);
        const std::string passwords = "{\"old\":\"OLD\",\"new\":\"NEW\"}";
        QCOMPARE(m_gw.lastRequest().body, passwords);

        m_gw.reply("POST", "auth/v1/send-email-verification", GatewayReply::failure("Já verificado"));
        QCOMPARE(test::failureOf(Api::auth().sendEmailVerification()), QString::fromUtf8("Já verificado"));
        // The verification request is a POST without a body.
        QVERIFY(m_gw.lastRequest().body.empty());
    }

    // Comparing addresses shows that both calls return the same object, not two equal ones.
    void facadeIsCreatedOnce() { QCOMPARE(&Api::auth(), &Api::auth()); }

private:
};

VELMAR_TEST_MAIN(TestAuthUseCases)
#include "tst_auth_use_cases.moc"
