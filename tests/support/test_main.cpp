// The one main of every C++ test executable: a clean environment, the application, then the
// test class named on the command line (an executable may hold several).
#include "tests/support/test_support.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace velmar::test {
namespace {
std::map<std::string, TestRunner>& registeredTests() {
    static std::map<std::string, TestRunner> tests;
    return tests;
}
}  // namespace

bool registerTest(const char* file, TestRunner run) {
    const std::string key = QFileInfo(QString::fromUtf8(file)).completeBaseName().toStdString();
    return registeredTests().emplace(key, run).second;
}
}  // namespace velmar::test

int main(int argc, char** argv) {
    auto& tests = velmar::test::registeredTests();
    velmar::test::TestRunner run = nullptr;
    // A test that starts itself again (to prove a restart) passes only its own options; the
    // name it was started under comes down to the child through the environment.
    static const char kRunning[] = "VELMAR_TEST_RUNNING";
    if (argc > 1 && tests.count(argv[1])) {
        run = tests.at(argv[1]);
        qputenv(kRunning, argv[1]);
        // The test's own options follow its name; Qt Test sees them as usual.
        for (int i = 1; i + 1 < argc; ++i) argv[i] = argv[i + 1];
        argv[--argc] = nullptr;
    } else if (tests.count(qgetenv(kRunning).toStdString())) {
        run = tests.at(qgetenv(kRunning).toStdString());
    } else if (tests.size() == 1) {
        run = tests.begin()->second;
    }
    if (!run) {
        std::fprintf(stderr, "name the test to run first; this executable holds:\n");
        for (const auto& [name, ignored] : tests) std::fprintf(stderr, "  %s\n", name.c_str());
        return 2;
    }
    velmar::test::initTestEnvironment();
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Velmar"));
    app.setApplicationName(QStringLiteral("Velmar"));
    return run(argc, argv);
}
