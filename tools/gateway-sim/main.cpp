#include "sim_handlers.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>

using namespace velmar;

namespace {
volatile std::sig_atomic_t g_stop = 0;
}

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmar-gateway-sim"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Gateway de exemplo do Velmar, com dados fictícios."));
    parser.addHelpOption();
    QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Porta em 127.0.0.1."), QStringLiteral("port"),
                                  QStringLiteral("8787"));
    QCommandLineOption fixturesOption(QStringLiteral("fixtures"), QStringLiteral("Pasta dos dados de exemplo."),
                                      QStringLiteral("dir"), QStringLiteral(VELMAR_FIXTURES_DIR));
    parser.addOption(portOption);
    parser.addOption(fixturesOption);
    parser.process(app);

    const test::FixtureStore fixtures(parser.value(fixturesOption).toStdString());
    try {
        test::TestGateway gateway(parser.value(portOption).toInt());
        gateway.setRecording(false);
        const std::string host = gateway.host().toStdString();
        gateway.setFallback([&fixtures, host](const test::GatewayRequest& r) {
            const std::string prefix = "/_functions/";
            const std::string devPrefix = "/_functions-dev/";
            std::string endpoint;
            if (r.path.rfind(prefix, 0) == 0) endpoint = r.path.substr(prefix.size());
            else if (r.path.rfind(devPrefix, 0) == 0) endpoint = r.path.substr(devPrefix.size());
            else return test::GatewayReply::empty(404);
            if (auto reply = fixtures.find(r.method, endpoint)) return sim::withLocalPictures(*reply, host);
            return test::GatewayReply::empty(404);
        });
        sim::registerSimHandlers(gateway, fixtures);
        std::signal(SIGINT, [](int) { g_stop = 1; });
        std::signal(SIGTERM, [](int) { g_stop = 1; });
        std::printf("velmar-gateway-sim: http://127.0.0.1:%d/_functions/\n", gateway.port());
        std::fflush(stdout);
        while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmar-gateway-sim: %s\n", e.what());
        return 1;
    }
    return 0;
}
