/*
 * Tests the shell's record loaders from route to request to redirect. Each test gives the test
 * gateway an answer for the user lookup, asks the fetcher about a profile route, and checks the
 * location that comes back. The gateway, the platform fakes and the loaders are set up once and
 * shared.
 */
#include "auto_data_fetcher.h"
#include "facade_record_loaders.h"
#include "core/platform_fakes.h"
#include "gateway/fixture_store.h"
#include "support/test_support.h"

#include "core/features/user/domain/entities/user.h"

using namespace velmar;
using namespace velmar::routers;
using velmar::test::GatewayReply;

// The public profile opened without its record loads it through the user facade.
class TstShellRecordLoaders : public QObject {
    Q_OBJECT

    test::TestGateway gw;
    test::FixtureStore fixtures;
    test::PlatformFakes platform;
    AutoDataFetcher fetcher;

    // The state is built by hand rather than parsed from the path, so the params must agree with
    // it: "/perfil/zz" goes with profileId "zz".
    std::optional<QString> check(const QString& path, const PathParams& params) {
        NavigationState state;
        state.path = path;
        state.params = params;
        return test::await(fetcher.checkAndFetchData(state));
    }

private slots:
    void initTestCase() {
        qputenv("VELMAR_CONNECTIVITY_HOST", "127.0.0.1");
        gw.useForThisProcess();
        platform.install();
        registerShellRecordLoaders(fetcher);
    }

    void profileLoadsByIdAndReopensThroughRedirect() {
        gw.reply("GET", "users/v1/find", fixtures.reply("users/v1/find"));
        const auto location = check(QStringLiteral("/perfil/user-ana"), {{"profileId", "user-ana"}});
        QVERIFY(location && location->startsWith(QStringLiteral("/redirect?r=/perfil/user-ana&extra=")));
        // Takes everything after the first "&extra=", which is the record as base64url-encoded
        // JSON; decoding it proves that the redirect carries the loaded user.
        const QByteArray extra = location->section(QStringLiteral("&extra="), 1).toLatin1();
        const User user = User::fromMap(Json::parse(QByteArray::fromBase64(extra, QByteArray::Base64UrlEncoding).toStdString()));
        QCOMPARE(user.id, QStringLiteral("user-ana"));
        // Shows that the route's profileId was sent as the lookup's id.
        QCOMPARE(QString::fromStdString(gw.lastRequest().query), QStringLiteral("origin=app&id=user-ana"));
    }

    void unknownProfileFallsBackToTheList() {
        gw.reply("GET", "users/v1/find", GatewayReply::failure("Usuário não encontrado"));
        // A failed lookup drops the id and leads to "/perfil".
        QCOMPARE(check(QStringLiteral("/perfil/zz"), {{"profileId", "zz"}}), std::optional<QString>("/perfil"));
    }
};

VELMAR_TEST_MAIN(TstShellRecordLoaders)
#include "tst_shell_record_loaders.moc"
