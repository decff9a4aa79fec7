// One authenticated GET on loopback through HttpAdapter (connectivity probe, expiry check,
// headers, status table) against the same GET sent with a bare QNetworkAccessManager.
#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"
#include "core/shared/configs/globals.h"
#include "embedding/method_channel.h"
#include "tests/support/gateway/test_gateway.h"
#include "plugins/plugin_names.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <benchmark/benchmark.h>

using namespace velmar;

namespace {
// Times one GET of a person record against a TestGateway, once through HttpAdapter and once
// through a bare QNetworkAccessManager, so the difference is the adapter's own cost. main prepares
// the gateway's answer, the network kind, the signed-in user and the church before any benchmark
// runs. Each iteration then starts one request and waits in a local event loop until the reply
// ends it.
test::TestGateway* gateway = nullptr;

// Answers every call on the network-status channel with one kind, ethernet, whatever the method or
// arguments.
QCoro::Task<QVariant> kinds(QString, QVariant) { co_return QStringList{QStringLiteral("ethernet")}; }

// The url is taken by value because the coroutine's frame must hold it across the co_await. The
// loop is only pointed to, so it has to outlive the reply.
QCoro::Task<void> adapterGet(QString url, QEventLoop* loop) {
    // Made anew for each request, so the adapter's construction is part of the measured time.
    const HttpAdapter adapter = makeHttpAdapter();
    auto call = adapter.request(QStringLiteral("get"), url);
    const Json reply = co_await std::move(call);
    benchmark::DoNotOptimize(reply);
    loop->quit();
}

void BM_HttpAdapterGet(benchmark::State& state) {
    const QString url = makeApiUrl(QStringLiteral("people/v1/find"), Json{{"id", "p1"}});
    for (auto _ : state) {
        QEventLoop loop;
        // The coroutine runs here up to its first suspension; the rest runs inside exec(), which
        // returns on its quit().
        auto task = adapterGet(url, &loop);
        loop.exec();
    }
}

void BM_BareQnamGet(benchmark::State& state) {
    // Static, so connections the manager keeps open carry over between iterations and repetitions.
    static QNetworkAccessManager bare;
    const QUrl url(makeApiUrl(QStringLiteral("people/v1/find"), Json{{"id", "p1"}}));
    QNetworkRequest request(url);
    // The adapter's own headers, read once outside the timed loop.
    for (const auto& [name, value] : HttpAdapter::requestHeaders()) request.setRawHeader(name, value);
    for (auto _ : state) {
        QEventLoop loop;
        QNetworkReply* reply = bare.get(request);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // Parsing is timed too, since the adapter also hands back parsed Json.
        Json value = Json::parse(reply->readAll().toStdString());
        benchmark::DoNotOptimize(value);
        reply->deleteLater();
    }
}
}  // namespace

BENCHMARK(BM_HttpAdapterGet)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BareQnamGet)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    test::TestGateway gw;
    gateway = &gw;
    gw.setRecording(false);
    gw.reply("GET", "people/v1/find",
             test::GatewayReply::envelope({{"_id", "p1"}, {"name", "Ana"}, {"email", "ana@example.org"}}));
    gw.useForThisProcess();
    // Points the adapter's connectivity probe at loopback, so no outside host is involved.
    qputenv("VELMAR_CONNECTIVITY_HOST", "127.0.0.1");
    embedding::channel(QLatin1String(plugins::names::kNetworkStatus))->setMethodCallHandler(kinds);
    User user;
    user.id = QStringLiteral("u1");
    // A well-formed token valid for an hour, so every call runs the expiry check.
    const QByteArray payload =
        ("{\"exp\":" + QByteArray::number(QDateTime::currentSecsSinceEpoch() + 3600) + "}")
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    user.accessToken = QString::fromLatin1("eyJhbGciOiJIUzI1NiJ9." + payload + ".c2ln");
    userSM()->setCurrentUser(user);
    churchSM()->setCurrent(ChurchIdentity{QStringLiteral("c1"), {}, {}, {}});

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
