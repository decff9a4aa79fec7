/*
 * Checks which source wins when several give the same deployment setting. init() points the XDG
 * config variables at folders inside one temporary directory, and the tests write velmar.conf
 * files there. A changed file counts only after reloadSettingsFiles(), so each test calls it
 * between writing and reading. cleanup() restores the paths, empties the directory and reloads, so
 * one test's files don't reach the next.
 */
#include "tests/support/test_support.h"

#include "core/shared/configs/deployment_settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace velmar;

// The deployment settings file: the user's over the system's, the environment over both, and a
// bad line reported with its file and line while the rest still counts.
class TestDeploymentSettings : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QByteArray m_savedHome, m_savedDirs;

    // Returns the path so that a caller can build the warning text expected for that file. A
    // second write to the same folder replaces the first text.
    QString write(const QString& folder, const QByteArray& text) {
        const QString path = m_dir.filePath(folder + QStringLiteral("/velmar/velmar.conf"));
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(path));
        f.write(text);
        return path;
    }

private slots:
    void init() {
        m_savedHome = qgetenv("XDG_CONFIG_HOME");
        m_savedDirs = qgetenv("XDG_CONFIG_DIRS");
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("user")).toUtf8());
        // XDG_CONFIG_DIRS lists folders by falling preference, so site ranks above vendor.
        qputenv("XDG_CONFIG_DIRS", (m_dir.filePath(QStringLiteral("site")) + u':' + m_dir.filePath(QStringLiteral("vendor"))).toUtf8());
        qunsetenv("VELMAR_OPERATOR_EMAIL");
        qunsetenv("VELMAR_SUPPORT_WHATSAPP");
    }
    void cleanup() {
        qputenv("XDG_CONFIG_HOME", m_savedHome);
        qputenv("XDG_CONFIG_DIRS", m_savedDirs);
        qunsetenv("VELMAR_OPERATOR_EMAIL");
        QDir(m_dir.path()).removeRecursively();
        // removeRecursively() deletes the directory itself too, so it is made again for the next
        // test.
        QDir().mkpath(m_dir.path());
        DeploymentSettings::reloadSettingsFiles();
    }

    void filesInOrderThenTheBuildsDefault() {
        // The default depends on the build, so it is read before any file exists and compared at
        // the end.
        const QString builtIn = DeploymentSettings::supportWhatsapp();
        // The spaces around the number must be trimmed. The site file doesn't set it, so this
        // value still counts while the e-mail comes from site.
        write("vendor", "VELMAR_OPERATOR_EMAIL=vendor@example.org\nVELMAR_SUPPORT_WHATSAPP = 5511000000000 \n");
        write("site", "# the diocese's office\n\nVELMAR_OPERATOR_EMAIL=site@example.org\n");
        DeploymentSettings::reloadSettingsFiles();
        QCOMPARE(DeploymentSettings::operatorEmail(), "site@example.org");
        QCOMPARE(DeploymentSettings::supportWhatsapp(), "5511000000000");

        write("user", "VELMAR_OPERATOR_EMAIL=eu@example.org\n");
        DeploymentSettings::reloadSettingsFiles();
        QCOMPARE(DeploymentSettings::operatorEmail(), "eu@example.org");

        // No reload follows, because the environment must count at the next read.
        qputenv("VELMAR_OPERATOR_EMAIL", "env@example.org");
        QCOMPARE(DeploymentSettings::operatorEmail(), "env@example.org");

        QFile::remove(m_dir.filePath("vendor/velmar/velmar.conf"));
        DeploymentSettings::reloadSettingsFiles();
        QCOMPARE(DeploymentSettings::supportWhatsapp(), builtIn);
    }

    void badLinesAreReportedAndTheRestIsKept() {
        const QString path = write("user", "VELMAR_OPERATOR_EMAIL eu@example.org\n"
                                           "VELMAR_OPERATOR_EMAL=typo@example.org\n"
                                           "=sem-nome\n"
                                           "VELMAR_SUPPORT_WHATSAPP=5511222222222\n");
        write("site", "VELMAR_OPERATOR_EMAIL=site@example.org\n");
        const QString shown = QDir::toNativeSeparators(path);
        // Expected messages must be registered before the reload that prints them, and one that
        // never comes fails the test.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Velmar: %1:1: esperado NOME=valor; linha ignorada").arg(shown)));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Velmar: %1:2: configuração desconhecida \"VELMAR_OPERATOR_EMAL\"; linha ignorada").arg(shown)));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Velmar: %1:3: esperado NOME=valor; linha ignorada").arg(shown)));
        DeploymentSettings::reloadSettingsFiles();
        QCOMPARE(DeploymentSettings::operatorEmail(), "site@example.org");
        QCOMPARE(DeploymentSettings::supportWhatsapp(), "5511222222222");
    }
};

VELMAR_TEST_MAIN(TestDeploymentSettings)
#include "tst_deployment_settings.moc"
