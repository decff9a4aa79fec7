#include "core/shared/utils/v_file.h"
#include "embedding/method_channel.h"
#include "support/gateway/test_gateway.h"
#include "plugins/plugin_names.h"
#include "support/test_support.h"

#include <QFile>
#include <QFileInfo>

using namespace velmar;
using embedding::ChannelHub;
using test::GatewayReply;
using test::TestGateway;

class TestVFile : public QObject {
    Q_OBJECT
    QList<QPair<QString, QVariantMap>> m_calls;
    QStringList m_events;
    bool m_refuseShare = false;
    // One gateway for the whole run: each shutdown waits for the keep-alive connection.
    TestGateway m_gw;

    QString address(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_gw.port()).arg(QLatin1String(path)); }

private slots:
    void initTestCase() {
        ChannelHub::channel(QLatin1String(plugins::names::kShareSheet))
            ->setMethodCallHandler([this](QString method, QVariant args) -> QCoro::Task<QVariant> {
                m_calls.append({method, args.toMap()});
                if (m_refuseShare && method == u"shareFiles")
                    throw embedding::ChannelError(QStringLiteral("io"), QStringLiteral("Compartilhamento recusado."));
                co_return true;
            });
        VFile::setFeedback({[this] { m_events << QStringLiteral("loading"); },
                            [this](const QString& t) { m_events << QStringLiteral("toast:") + t; },
                            [this] { m_events << QStringLiteral("close"); }});
    }

    void init() {
        m_calls.clear();
        m_events.clear();
        m_refuseShare = false;
    }

    void mimeType_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upper-case pdf") << "https://cdn.app/relatorios/Relatorio.PDF" << "application/pdf";
        QTest::newRow("query is not path") << "https://cdn.app/foto.jpeg?token=1&x=a.pdf" << "image/jpeg";
        QTest::newRow("last extension") << "https://cdn.app/pacote.tar.gz" << "application/gzip";
        QTest::newRow("no dot") << "https://cdn.app/arquivo" << "application/octet-stream";
        QTest::newRow("unknown") << "https://cdn.app/a.xyz" << "application/octet-stream";
        QTest::newRow("trailing slash") << "https://cdn.app/pasta/" << "application/octet-stream";
        QTest::newRow("office") << "https://cdn.app/a.xlsx" << "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
        QTest::newRow("raw photo") << "https://cdn.app/IMG.CR3" << "image/x-canon-cr3";
        QTest::newRow("7z alias") << "https://cdn.app/a.fgz" << "application/x-7z-compressed";
        QTest::newRow("calendar") << "https://cdn.app/culto.ifb" << "text/calendar";
        QTest::newRow("encoded name") << "https://cdn.app/Ata%20da%20reuni%C3%A3o.docx"
                                      << "application/vnd.openxmlformats-officedocument.wordprocessingml.document";
    }
    void mimeType() {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(VFile::determineMimeType(address), expected);
    }

    void bareHostHasNoType() {
        QVERIFY_THROWS_EXCEPTION(VFileError, VFile::determineMimeType(QStringLiteral("https://cdn.app")));
        QVERIFY_THROWS_EXCEPTION(VFileError, VFile::determineMimeType(QStringLiteral("https://cdn.app/")));
    }

    void sharesACachedCopy() {
        m_gw.reply("GET", "/docs/Relatorio.PDF", GatewayReply::text(200, "%PDF-1.4 conteudo", "application/pdf"));
        const QString url = address("/docs/Relatorio.PDF");
        test::await(VFile::share(url));

        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].first, QStringLiteral("shareFiles"));
        const QVariantMap args = m_calls[0].second;
        const QString cached = args.value("paths").toStringList().value(0);
        QVERIFY(cached.startsWith(NetworkFileCache::folder()));
        QCOMPARE(QFileInfo(cached).fileName(), QStringLiteral("Relatorio.PDF"));
        QCOMPARE(args.value("name").toString(), QStringLiteral("Relatorio.pdf"));
        QCOMPARE(args.value("mimeType").toString(), QStringLiteral("application/pdf"));
        QCOMPARE(args.value("text").toString(), QStringLiteral("Confira este arquivo: Relatorio.pdf"));
        QFile f(cached);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("%PDF-1.4 conteudo"));
        QCOMPARE(m_events, (QStringList{"loading", "toast:Baixando conteúdo", "close"}));

        // The second share is served from the cache.
        test::await(VFile::share(url));
        QCOMPARE(m_gw.requestsTo("/docs/Relatorio.PDF").size(), size_t(1));
        QCOMPARE(m_calls.size(), 2);
    }

    void unknownExtensionSharesAsOctetStream() {
        m_gw.reply("GET", "/x/dados.xyz", GatewayReply::text(200, "abc"));
        test::await(VFile::share(address("/x/dados.xyz")));
        QCOMPARE(m_calls.value(0).second.value("name").toString(), QStringLiteral("dados.octet-stream"));
    }

    void failuresCopyTheLink_data() {
        QTest::addColumn<int>("status");  // 0: nothing listens
        QTest::addColumn<bool>("refuse");
        QTest::newRow("offline") << 0 << false;
        QTest::newRow("not found") << 404 << false;
        QTest::newRow("share refused") << 200 << true;
    }
    void failuresCopyTheLink() {
        QFETCH(int, status);
        QFETCH(bool, refuse);
        m_refuseShare = refuse;
        QString url;
        if (status == 0) {
            int port;
            { TestGateway closed; port = closed.port(); }
            url = QStringLiteral("http://127.0.0.1:%1/r/nota.pdf").arg(port);
        } else {
            const std::string path = "/r/" + std::to_string(status) + "/nota.pdf";
            m_gw.reply("GET", path, status == 200 ? GatewayReply::text(200, "pdf") : GatewayReply::empty(status));
            url = address(path.c_str());
        }
        test::await(VFile::share(url));
        const auto& last = m_calls.last();
        QCOMPARE(last.first, QStringLiteral("shareText"));
        QCOMPARE(last.second.value("text").toString(), url);
        QCOMPARE(m_events.mid(m_events.size() - 3, 2), (QStringList{"close", "toast:Link copiado"}));
        QVERIFY(m_events.last().startsWith(u"toast:"));
        QVERIFY(m_events.last().size() > 6);
    }

    void onlyWebAddressesAreFetched() {
        test::await(VFile::share(QStringLiteral("file:///etc/passwd")));
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].first, QStringLiteral("shareText"));
    }

    void safeNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Relatorio.pdf" << "Relatorio.pdf";
        QTest::newRow("folders") << "../../etc/passwd" << "passwd";
        QTest::newRow("hidden") << ".bashrc" << "bashrc";
        QTest::newRow("empty") << "" << "arquivo";
        QTest::newRow("only dots") << ".." << "arquivo";
        QTest::newRow("long") << QString(300, u'a') << QString(100, u'a');
    }
    void safeNames() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(safeFileName(name), expected);
    }
};

VELMAR_TEST_MAIN(TestVFile)
#include "tst_v_file.moc"
