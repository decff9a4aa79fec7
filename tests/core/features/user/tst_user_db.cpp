/*
 * Exercises the stored user, the JWT reader and the device identity against in-memory platform
 * fakes. UserDB splits a user into a JSON record in the preferences and two tokens in secure
 * storage, and get() joins them again. The tests act through the public functions, then look into
 * the fake stores directly. Those stores belong to one m_platform shared by the tests, so init()
 * empties them before each one. The device facts in the fake are not refilled there.
 */
#include "tests/support/test_support.h"

#include "tests/support/platform_fakes.h"
#include "core/features/user/data/user_db.h"
#include "core/shared/services/device_info_service.h"
#include "core/shared/utils/jwt_decoder.h"

using namespace velmar;

namespace {
// Both tokens contain the word "secret", so a test can search the stored record for it and catch
// either one leaking.
User sampleUser() {
    User u = User::fromMap(Json::parse(R"({"_id":"u1","name":"Ana Souza","email":"ana@example.org"})"));
    return u.withTokens("access-secret", "refresh-secret");
}
}  // namespace

class TestUserDb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_platform.install(); }
    void init() {
        test::PlatformFakes::resetGlobals();
        m_platform.preferences.clear();
        m_platform.secure.clear();
    }

    // Looks at the raw stores first and at get() afterwards. A round trip alone would also pass if
    // the tokens had been written into the plain record.
    void insertSplitsRecordAndTokens() {
        test::await(UserDB::insert(sampleUser()));
        const QString stored = m_platform.preferences.value("user").toString();
        QVERIFY(!stored.contains("secret"));
        QVERIFY(!stored.contains("accessToken"));
        QCOMPARE(m_platform.secure.value("accessToken").toString(), "access-secret");
        QCOMPARE(m_platform.secure.value("refreshToken").toString(), "refresh-secret");
        const auto back = test::await(UserDB::get());
        QVERIFY(back);
        QCOMPARE(*back, sampleUser());
    }

    // The first insert puts a refresh token in place, so the second has something to remove.
    // Without the removal, get() would pair the new access token "a2" with the old refresh token.
    void nullTokenRemovesItsEntry() {
        test::await(UserDB::insert(sampleUser()));
        test::await(UserDB::insert(sampleUser().withTokens("a2", std::nullopt)));
        QVERIFY(!m_platform.secure.contains("refreshToken"));
        QCOMPARE(*test::await(UserDB::get())->accessToken, "a2");
        QVERIFY(!test::await(UserDB::get())->refreshToken);
    }

    void unreadableStoredUserIsNone_data() {
        QTest::addColumn<QVariant>("stored");
        // An invalid QVariant stands for "no entry": the test inserts nothing for this row.
        QTest::newRow("absent") << QVariant();
        QTest::newRow("not json") << QVariant("{broken");
        QTest::newRow("wrong kind") << QVariant(R"({"name":42})");
        QTest::newRow("a list") << QVariant("[1,2]");
        QTest::newRow("not a text") << QVariant(7);
    }
    void unreadableStoredUserIsNone() {
        QFETCH(QVariant, stored);
        if (stored.isValid()) m_platform.preferences.insert("user", stored);
        // A token alone must not produce a user: the record decides whether get() returns one.
        m_platform.secure.insert("accessToken", "x");
        QVERIFY(!test::await(UserDB::get()));
    }

    void updateMakesCurrentAtOnce() {
        // The task starts running when it is called, before it is awaited. The next line therefore
        // sees the new current user while the write may still be pending, and the preferences are
        // checked only after the await.
        auto task = UserDB::update(sampleUser());
        QCOMPARE(userSM()->current(), sampleUser());
        test::await(std::move(task));
        QVERIFY(m_platform.preferences.contains("user"));
    }

    // Removal empties the whole preferences store, including entries unrelated to the user such as
    // "theme". The device id goes too, so it has to be derivable again, which deviceIdentity()
    // checks.
    void removeClearsEverything() {
        test::await(UserDB::insert(sampleUser()));
        m_platform.preferences.insert("device_id", "abc");
        m_platform.preferences.insert("theme", "dark");
        userSM()->setCurrentUser(sampleUser());
        test::await(UserDB::remove());
        QVERIFY(m_platform.preferences.isEmpty());
        QVERIFY(!m_platform.secure.contains("accessToken"));
        QVERIFY(!m_platform.secure.contains("refreshToken"));
        QVERIFY(!userSM()->current());
        QVERIFY(!test::await(UserDB::get()));
    }

    void jwtEdges() {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
        QVERIFY(!JwtDecoder::isExpired(test::makeJwt(-1), at));  // no "exp": never expires
        QVERIFY(!JwtDecoder::isExpired(test::makeJwt(1700000000), at));  // at the instant: not yet
        // The comparison is strict and works in milliseconds: a token expiring at 1700000000 s is
        // still valid at that instant and expired 1 ms later.
        QVERIFY(JwtDecoder::isExpired(test::makeJwt(1700000000), at.addMSecs(1)));
        QCOMPARE(*JwtDecoder::getDate(test::makeJwt(1700000000)), at);
        QVERIFY(!JwtDecoder::getDate(test::makeJwt(-1)));
        QCOMPARE(JwtDecoder::decode(test::makeJwt(5))["sub"].get<std::string>(), std::string("u1"));
        // Padding-free base64url with "-" and "_" decodes.
        QCOMPARE(JwtDecoder::decode(test::makeJwt(5, ",\"n\":\"\xef\xbf\xbe?>\""))["n"].get<std::string>(),
                 std::string("\xef\xbf\xbe?>"));
    }

    // Rows follow the decoding stages: the count of dot-separated parts, then base64, then JSON,
    // then the demand for an object. The first stage has its own message; the later ones share
    // "Invalid payload".
    void jwtFormatErrors_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("message");
        QTest::newRow("two parts") << "a.b" << "Invalid token";
        QTest::newRow("four parts") << "a.b.c.d" << "Invalid token";
        QTest::newRow("empty") << "" << "Invalid token";
        QTest::newRow("payload not base64") << "a.@@@.c" << "Invalid payload";
        QTest::newRow("payload not json") << "a." + QString::fromLatin1(QByteArray("nope").toBase64()) + ".c"
                                          << "Invalid payload";
        QTest::newRow("payload a list") << "a." + QString::fromLatin1(QByteArray("[1]").toBase64()) + ".c"
                                        << "Invalid payload";
    }
    void jwtFormatErrors() {
        QFETCH(QString, token);
        QFETCH(QString, message);
        try {
            // A malformed token must throw rather than count as expired or valid, so reaching the
            // next line is a failure.
            JwtDecoder::isExpired(token);
            QFAIL("accepted a malformed token");
        } catch (const JwtFormatError& e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
        }
    }

    void deviceIdentity() {
        const QVariantMap described = DeviceInfoService::describe({{"systemName", "macOS"},
                                                                   {"osRelease", "Version 14.2 (Build 23C64)"},
                                                                   {"model", "MacBookPro18,3"}});
        QCOMPARE(described.value("userAgent").toString(), "macOS Version 14.2 (Build 23C64); MacBookPro18,3");
        QCOMPARE(described.value("deviceId").toString(), "Version 14.2 (Build 23C64)-MacBookPro18,3");

        const QString first = test::await(DeviceInfoService::generateDeviceId());
        QCOMPARE(first.size(), 64);
        QVERIFY(QRegularExpression("^[0-9a-f]{64}$").match(first).hasMatch());
        // The id is stored on first use. That is why changing machineId just below has no effect
        // until the preferences are cleared.
        QCOMPARE(m_platform.preferences.value("device_id").toString(), first);
        m_platform.deviceInfo["machineId"] = "another-machine";
        QCOMPARE(test::await(DeviceInfoService::generateDeviceId()), first);  // stored: reused

        // After a sign-out clears the preferences the same machine gets the same id back,
        // and another machine of the same model gets another one.
        m_platform.preferences.clear();
        m_platform.deviceInfo["machineId"] = "0123456789abcdef0123456789abcdef";
        QCOMPARE(test::await(DeviceInfoService::generateDeviceId()), first);
        m_platform.preferences.clear();
        m_platform.deviceInfo["machineId"] = "another-machine";
        QVERIFY(test::await(DeviceInfoService::generateDeviceId()) != first);
    }

    void noDeviceFactsFallBack() {
        const QVariantMap saved = m_platform.deviceInfo;
        m_platform.deviceInfo.clear();
        QCOMPARE(test::await(DeviceInfoService::getUserAgent()), "Unknown User-Agent");
        const QString a = test::await(DeviceInfoService::generateDeviceId());
        // Without this the second call would return the stored id and the comparison would say
        // nothing about randomness.
        m_platform.preferences.clear();
        QVERIFY(test::await(DeviceInfoService::generateDeviceId()) != a);  // random each time
        // init() does not refill the device facts, so the test puts them back itself.
        m_platform.deviceInfo = saved;
    }

private:
    test::PlatformFakes m_platform;
};

VELMAR_TEST_MAIN(TestUserDb)
#include "tst_user_db.moc"
