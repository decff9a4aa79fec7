/*
 * Checks what the fetcher answers when a location that needs a record is opened with only its path
 * and parameters. A successful load gives a /redirect location that names the original path in r
 * and carries the record in extra as base64url JSON; a failed one gives the path of the list
 * above. One fetcher, with its loaders registered once, serves all the tests, so each test sets
 * the gateway reply it needs before calling check(). The people test also feeds the answer to
 * planRedirect, covering the way back from text to a typed record.
 */
#include "dashboard/settings/routers/auto_data_fetcher.h"
#include "dashboard/settings/routers/facade_record_loaders.h"
#include "tests/support/sample_service.h"
#include "tests/support/gateway/fixture_store.h"
#include "tests/support/test_support.h"

#include "core/features/people/domain/entities/people.h"
#include "core/features/user/domain/entities/user.h"
#include "dashboard/settings/routers/custom_redirect.h"

using namespace velmar;
using namespace velmar::routers;
using velmar::test::GatewayReply;

// The public profile opened without its record loads it through the user facade.
class TstShellRecordLoaders : public QObject, private test::UsesSampleService {
    Q_OBJECT

    AutoDataFetcher fetcher;

    // Waits for the fetcher's coroutine and returns the location it answers. The path is not
    // parsed here, so the caller must pass parameters that agree with it, under the names the
    // loader looks up.
    std::optional<QString> check(const QString& path, const PathParams& params) {
        NavigationState state;
        state.path = path;
        state.params = params;
        return test::await(fetcher.checkAndFetchData(state));
    }

private slots:
    void initTestCase() {
        // No canned answers are relied on: the tests put theirs in m_gw.
        m_service.start(test::SampleService::Replies::SetByTest);
        registerShellRecordLoaders(fetcher);
    }

    void profileLoadsByIdAndReopensThroughRedirect() {
        m_gw.reply("GET", "users/v1/find", m_fixtures.reply("users/v1/find"));
        const auto location = check(QStringLiteral("/perfil/user-ana"), {{"profileId", "user-ana"}});
        QVERIFY(location && location->startsWith(QStringLiteral("/redirect?r=/perfil/user-ana&extra=")));
        // Takes everything after the first "&extra=". The URL-safe base64 alphabet uses '-' and
        // '_' in place of '+' and '/', so decoding needs the matching option.
        const QByteArray extra = location->section(QStringLiteral("&extra="), 1).toLatin1();
        const User user = User::fromMap(Json::parse(QByteArray::fromBase64(extra, QByteArray::Base64UrlEncoding).toStdString()));
        QCOMPARE(user.id, QStringLiteral("user-ana"));
        // Proves that the id from the path reached the request, which the decoded user alone
        // cannot show because the reply is a fixture.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().query), QStringLiteral("origin=app&id=user-ana"));
    }

    // Every entry whose facade exists loads its record by the id in the path.
    void entriesWithAFacadeLoad_data() {
        // Each row gives a location, its parameters, the endpoint to answer and the id expected in
        // the loaded record. Where a path holds two ids, the expected one is the record's and not
        // the owner's: the address row wants addr-ana-1, not user-ana.
        QTest::addColumn<QString>("path");
        QTest::addColumn<PathParams>("params");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("id");
        QTest::newRow("profile") << "/u/user-ana/profile" << PathParams{{"userId", "user-ana"}} << "users/v1/find"
                                 << "user-ana";
        QTest::newRow("address") << "/u/user-ana/profile/address/detalhes/addr-ana-1"
                                 << PathParams{{"userId", "user-ana"}, {"addressId", "addr-ana-1"}}
                                 << "address/v1/find" << "addr-ana-1";
        QTest::newRow("connection") << "/u/user-ana/profile/connections/detalhes/ppl-000"
                                    << PathParams{{"userId", "user-ana"}, {"connectionId", "ppl-000"}}
                                    << "peoples/v1/find" << "ppl-000";
        // care
        QTest::newRow("testimony") << "/igreja/ibe-001/testimonials/detalhes/tt-001"
                                   << PathParams{{"churchId", "ibe-001"}, {"testimonyId", "tt-001"}}
                                   << "testimony/v1/find" << "tt-001";
        // This row and the next share endpoint and record id and differ in the owner, userId here
        // and churchId there, so both paths need a loader.
        QTest::newRow("member's pastoral care") << "/u/user-ana/profile/pastoral-care/detalhes/pc-000"
                                                << PathParams{{"userId", "user-ana"}, {"pastoralCareId", "pc-000"}}
                                                << "pastoralCare/v1/find" << "pc-000";
        QTest::newRow("church's pastoral care") << "/igreja/ibe-001/pastoral-care/detalhes/pc-000"
                                                << PathParams{{"churchId", "ibe-001"}, {"pastoralCareId", "pc-000"}}
                                                << "pastoralCare/v1/find" << "pc-000";
        // groups
        QTest::newRow("ministry") << "/igreja/ibe-001/ministries/detalhes/mi-001"
                                  << PathParams{{"churchId", "ibe-001"}, {"ministryId", "mi-001"}} << "ministry/v1/find"
                                  << "mi-001";
        // donations
        QTest::newRow("member's donation") << "/u/user-ana/profile/donations/detalhes/dd-000"
                                           << PathParams{{"userId", "user-ana"}, {"donationId", "dd-000"}}
                                           << "donation_detail/v1/find" << "dd-000";
        // member
        QTest::newRow("member's note") << "/u/user-ana/profile/notes/detalhes/note-003"
                                       << PathParams{{"userId", "user-ana"}, {"noteId", "note-003"}} << "post/v1/find"
                                       << "note-003";
    }
    void entriesWithAFacadeLoad() {
        QFETCH(QString, path);
        QFETCH(PathParams, params);
        QFETCH(QString, endpoint);
        QFETCH(QString, id);
        // The endpoint also names the fixture, so the reply set here answers that request alone.
        m_gw.reply("GET", endpoint.toStdString(), m_fixtures.reply(endpoint.toStdString()));
        const auto location = check(path, params);
        // The path is expected verbatim in r, without escaping. For the ministry row the location
        // starts with "/redirect?r=/igreja/ibe-001/ministries/detalhes/mi-001&extra=".
        QVERIFY2(location && location->startsWith(QStringLiteral("/redirect?r=") + path + QStringLiteral("&extra=")),
                 qPrintable(location.value_or("none")));
        const QByteArray extra = location->section(QStringLiteral("&extra="), 1).toLatin1();
        const Json record = Json::parse(QByteArray::fromBase64(extra, QByteArray::Base64UrlEncoding).toStdString());
        // The id is accepted under either key, since the records are compared as raw JSON rather
        // than as their entity types.
        QCOMPARE(json::readText(record, {"id", "_id"}), id);
    }

    // people: a person's page opened without the link (typed in, restored) loads it and the
    // redirect page rebuilds it as the link the page needs.
    void personPagesReopenWithTheLink() {
        m_gw.reply("GET", "peoples/v1/find", m_fixtures.reply("peoples/v1/find"));
        // The empty suffix is the person's own page; the other two are pages below it, which must
        // reopen at their full path and not at the person's page. The one reply set above serves
        // all three rounds.
        for (const QString suffix : {QString(), QStringLiteral("/address"), QStringLiteral("/carteirinhas")}) {
            const QString path = QStringLiteral("/igreja/ibe-001/manager/peoples/detalhes/ppl-000") + suffix;
            const auto location = check(path, {{"churchId", "ibe-001"}, {"peopleId", "ppl-000"}});
            QVERIFY2(location && location->startsWith(QStringLiteral("/redirect?r=") + path + QStringLiteral("&extra=")),
                     qPrintable(location.value_or("none")));
            // Splits the location by hand into the two query values that the redirect takes, r and
            // extra.
            const RedirectPlan plan = planRedirect(
                {{QStringLiteral("r"), path}, {QStringLiteral("extra"), location->section(QStringLiteral("&extra="), 1)}});
            QCOMPARE(plan.target, path);
            // The type is checked before value<People>(), which would return a default-constructed
            // People if the variant held something that cannot convert.
            QCOMPARE(RecordTypes::instance().nameOf(plan.record), QStringLiteral("People"));
            QCOMPARE(plan.record.value<People>().id, QStringLiteral("ppl-000"));
        }
        // Replaces the successful reply for the same endpoint. The fallback drops the whole tail,
        // so "/detalhes/zz/carteirinhas" is cut and "/igreja/ibe-001/manager/peoples" remains.
        m_gw.reply("GET", "peoples/v1/find", GatewayReply::failure("Pessoa não encontrada"));
        QCOMPARE(check(QStringLiteral("/igreja/ibe-001/manager/peoples/detalhes/zz/carteirinhas"),
                       {{"churchId", "ibe-001"}, {"peopleId", "zz"}}),
                 std::optional<QString>("/igreja/ibe-001/manager/peoples"));
    }

    void unknownProfileFallsBackToTheList() {
        m_gw.reply("GET", "users/v1/find", GatewayReply::failure("Usuário não encontrado"));
        // A failed load still answers with a location, the path without its id, and not with an
        // empty optional.
        QCOMPARE(check(QStringLiteral("/perfil/zz"), {{"profileId", "zz"}}), std::optional<QString>("/perfil"));
    }
};

// The Q_OBJECT class is declared in this .cpp, so the moc output has to be included after it.
VELMAR_TEST_MAIN(TstShellRecordLoaders)
#include "tst_shell_record_loaders.moc"
