#include "tests/support/test_support.h"

#include "plugins/link_opener/link_opener_plugin.h"
#include "plugins/plugin_names.h"
#include "tests/support/test_registry.h"

using namespace velmar;
using plugins::LinkOpenerPlugin;

class TestLinkOpenerPlugin : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        LinkOpenerPlugin::registerWithRegistrar(m_registry.registrarForPlugin(plugins::names::kLinkOpener));
        LinkOpenerPlugin::setOpener([this](const QUrl& url) {
            m_opened.append(url);
            // As the toolkit warns where no browser is found.
            if (!m_openerSucceeds) qWarning("Unable to detect a web browser to launch '%s'", qPrintable(url.toString()));
            return m_openerSucceeds;
        });
        m_channel = embedding::ChannelHub::channel(QLatin1String(plugins::names::kLinkOpener));
    }
    void init() {
        m_opened.clear();
        m_openerSucceeds = true;
    }

    void schemes_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("https") << "https://velmar.app/ajuda?x=1" << true;
        QTest::newRow("http upper case") << "HTTP://velmar.app" << true;
        QTest::newRow("mailto") << "mailto:contato@velmar.app?subject=Oi" << true;
        QTest::newRow("tel") << "tel:+5511999999999" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << false;
        QTest::newRow("relative") << "/igreja/1" << false;
        QTest::newRow("no scheme") << "velmar.app" << false;
        QTest::newRow("http without host") << "http:///path" << false;
        QTest::newRow("empty tel") << "tel:" << false;
        QTest::newRow("custom scheme") << "smb://server/share" << false;
        QTest::newRow("empty") << "" << false;
    }
    void schemes() {
        QFETCH(QString, url);
        QFETCH(bool, accepted);
        QCOMPARE(test::await(m_channel->invokeMethod("canLaunch", QVariantMap{{"url", url}})).toBool(), accepted);
        const QString failure = test::failureOf(m_channel->invokeMethod("launch", QVariantMap{{"url", url}}));
        if (accepted) {
            QCOMPARE(failure, QString());
            QCOMPARE(m_opened.size(), 1);
        } else {
            QVERIFY(failure.contains(QStringLiteral("só são aceitos endereços http, https, mailto e tel")));
            QVERIFY(m_opened.isEmpty());
        }
    }

    void launchReportsWhenNothingOpens() {
        m_openerSucceeds = false;
        const QString failure =
            test::failureOf(m_channel->invokeMethod("launch", QVariantMap{{"url", "https://velmar.app"}}));
        QCOMPARE(failure, QStringLiteral("Não foi possível abrir o link neste computador."));
    }

    // A link that could not be opened is logged by its address only: a download's signed
    // token and a user part stay out of the log.
    void failedLinkIsLoggedWithoutItsSecrets() {
        m_openerSucceeds = false;
        static QStringList logged;
        logged.clear();
        const QtMessageHandler before = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { logged.append(message); });
        test::failureOf(m_channel->invokeMethod(
            "launch", QVariantMap{{"url", "https://ana:senha@velmar.app/download/cf-001?token=t1#parte"}}));
        qInstallMessageHandler(before);
        QCOMPARE(logged.size(), 1);
        QVERIFY2(logged[0].contains(QStringLiteral("https://velmar.app/download/cf-001")), qPrintable(logged[0]));
        for (const char* secret : {"token", "t1", "senha", "ana", "parte"})
            QVERIFY2(!logged[0].contains(QLatin1String(secret)), qPrintable(logged[0]));
    }

    // The desktop's own settings open where it has an address for them; elsewhere the
    // channel says so before anything is tried.
    void desktopSettings_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("opened");  // empty: not offered
        QTest::newRow("mac security") << "macos" << "security"
                                      << "x-apple.systempreferences:com.apple.preference.security?General";
        QTest::newRow("mac application") << "macos" << "application"
                                         << "x-apple.systempreferences:com.apple.preference.security?Privacy";
        QTest::newRow("windows security") << "windows" << "security" << "ms-settings:signinoptions";
        QTest::newRow("linux") << "debian" << "security" << "";
        QTest::newRow("unknown section") << "macos" << "network" << "";
    }
    void desktopSettings() {
        QFETCH(QString, platform);
        QFETCH(QString, section);
        QFETCH(QString, opened);
        LinkOpenerPlugin::setPlatform(platform);
        const QVariantMap args{{"section", section}};
        QCOMPARE(test::await(m_channel->invokeMethod("canOpenSettings", args)).toBool(), !opened.isEmpty());
        const QString failure = test::failureOf(m_channel->invokeMethod("openSettings", args));
        LinkOpenerPlugin::setPlatform({});
        if (opened.isEmpty()) {
            QCOMPARE(failure, QStringLiteral("Não foi possível abrir as configurações deste computador."));
            QVERIFY(m_opened.isEmpty());
        } else {
            QCOMPARE(failure, QString());
            QCOMPARE(m_opened, QList<QUrl>{QUrl(opened)});
        }
    }

private:
    test::TestRegistry m_registry;
    embedding::MethodChannel* m_channel = nullptr;
    QList<QUrl> m_opened;
    bool m_openerSucceeds = true;
};

VELMAR_TEST_MAIN(TestLinkOpenerPlugin)
#include "tst_link_opener_plugin.moc"
