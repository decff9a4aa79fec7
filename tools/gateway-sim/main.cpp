/*
 * Serves the sample fixtures over HTTP on a local port until SIGINT or SIGTERM arrives. The
 * fallback set by serveSampleData answers from the fixtures plus the changes made during the run,
 * and registerSimHandlers receives the records it returns. The main thread then polls the stop
 * flag every 200 ms; an exception in the try block ends the run with code 1.
 */
#include "tools/gateway-sim/sample_records.h"
#include "tools/gateway-sim/sim_handlers.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>

using namespace velmar;

namespace {
// Set from a signal handler, which may portably write little else; volatile makes the wait loop
// read it afresh on each pass.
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
        sim::registerSimHandlers(gateway, fixtures, sim::serveSampleData(gateway, fixtures));
        std::signal(SIGINT, [](int) { g_stop = 1; });
        std::signal(SIGTERM, [](int) { g_stop = 1; });
        std::printf("velmar-gateway-sim: http://127.0.0.1:%d/_functions/\n%s", gateway.port(),
                    sim::sampleAccountsNotice().c_str());
        // Piped output is fully buffered and the loop prints nothing more, so without this flush a
        // process reading the address would not see it until exit.
        std::fflush(stdout);
        while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmar-gateway-sim: %s\n", e.what());
        return 1;
    }
    return 0;
}
