#include "tests/support/test_support.h"

#include "plugins/crash_reporting/crash_reporting_plugin.h"
#include "plugins/plugin_names.h"

#include <QTemporaryFile>

#include <cstdio>
#include <unistd.h>

using namespace velmar;
using plugins::CrashReportingPlugin;

namespace {
// Captures what the process writes to its standard error while it lives.
class StderrCapture {
public:
    StderrCapture() {
        m_file.open();
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    QString finish() {
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_file.seek(0);
        return QString::fromUtf8(m_file.readAll());
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};

embedding::MethodChannel* crash() {
    return embedding::ChannelHub::channel(QLatin1String(plugins::names::kCrashReporting));
}
}  // namespace

class TestCrashReporting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { CrashReportingPlugin::registerWithRegistrar(&m_registrar); }

    void reportsOneLineOnlyWhileCollectionIsOn() {
        const QVariantMap error{{"message", "falhou ao abrir"}, {"stack", "#0 main\n#1 start"}, {"fatal", true}};
        StderrCapture off;
        QCOMPARE(test::await(crash()->invokeMethod("recordError", error)).toBool(), false);
        QCOMPARE(off.finish(), QString());

        test::await(crash()->invokeMethod("setCollectionEnabled", QVariantMap{{"enabled", true}}));
        QCOMPARE(test::await(crash()->invokeMethod("isCollectionEnabled")).toBool(), true);
        StderrCapture on;
        QCOMPARE(test::await(crash()->invokeMethod("recordError", error)).toBool(), true);
        QCOMPARE(test::await(crash()->invokeMethod("recordError", QVariantMap{{"message", "aviso"}, {"fatal", false}}))
                     .toBool(),
                 true);
        const QStringList lines = on.finish().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QStringLiteral("velmar crash report (fatal): falhou ao abrir | stack: #0 main | #1 start"));
        QCOMPARE(lines[1], QStringLiteral("velmar crash report (non-fatal): aviso"));
        QVERIFY(test::failureOf(crash()->invokeMethod("recordError", QVariantMap{{"fatal", true}})).contains("message"));
    }

    void secretsAndBodiesNeverReachTheReport_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("secret");
        QTest::newRow("bearer header") << "HTTP 500 Authorization: Bearer abc.def-123 em POST" << "abc.def-123";
        QTest::newRow("jwt") << "token inválido eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxIn0.c2lnbmF0dXJl" << "eyJzdWIiOiIxIn0";
        QTest::newRow("refresh field") << "refreshToken=r-998877 expirado" << "r-998877";
        QTest::newRow("json body") << "POST auth/v1/login {\"email\":\"a@b.c\",\"password\":\"segredo\"}" << "a@b.c";
        QTest::newRow("password quoted") << "\"password\": \"segredo\" rejeitado" << "segredo";
    }
    void secretsAndBodiesNeverReachTheReport() {
        QFETCH(QString, message);
        QFETCH(QString, secret);
        const QString line = CrashReportingPlugin::reportLine(message, message, true);
        QVERIFY2(!line.contains(secret), qPrintable(line));
        QVERIFY(line.startsWith("velmar crash report (fatal): "));
        QVERIFY(!line.contains('\n'));
    }

private:
    embedding::PluginRegistrar m_registrar{QLatin1String(plugins::names::kCrashReporting), nullptr, nullptr};
};

VELMAR_TEST_MAIN(TestCrashReporting)
#include "tst_crash_reporting.moc"
