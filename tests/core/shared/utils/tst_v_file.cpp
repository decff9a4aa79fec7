/*
 * Runs file sharing against a local gateway and compares what reaches the share sheet, the user
 * and the disk. A sharing test scripts a reply, waits for VFile::share to end, then reads m_calls,
 * filled by the handler that takes the share sheet's place, and m_events, filled by the feedback
 * callbacks. Two tests go lower: one asks determineMimeType directly, the other calls
 * NetworkFileCache::file with a size bound of its own. The recorders are emptied before each row,
 * but the gateway and the cache folder last for the whole run, so a new test needs a path that no
 * other test has used.
 */
#include "core/shared/utils/v_file.h"
#include "embedding/method_channel.h"
#include "tests/support/gateway/test_gateway.h"
#include "plugins/plugin_names.h"
#include "tests/support/test_support.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

using namespace velmar;
using embedding::ChannelHub;
using test::GatewayReply;
using test::TestGateway;

class TestVFile : public QObject {
    Q_OBJECT
    QList<QPair<QString, QVariantMap>> m_calls;
    // Feedback in the order it happened: "loading", "close", or "toast:" followed by the message.
    // One list for the three kinds lets a test check their order, not just that they occurred.
    QStringList m_events;
    // Makes the handler refuse shareFiles while still accepting shareText, which drives the
    // fallback that follows a refused share.
    bool m_refuseShare = false;
    // One gateway for the whole run: each shutdown waits for the keep-alive connection.
    TestGateway m_gw;

    // A line of /proc/self/status ("VmRSS:", "VmHWM:") in KiB.
    static qint64 memoryKiB(const char* key) {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly)) return 0;
        // In a line such as "VmRSS:   1234 kB", mid drops the key, trimmed drops the padding, and
        // the first space-separated field is the number.
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(key)) return line.mid(qstrlen(key)).trimmed().split(' ').value(0).toLongLong();
        // Zero stands for a missing key, the same answer as for a file that cannot be opened.
        return 0;
    }

    // The path is appended as given, so it needs its leading slash; an empty one yields the bare
    // origin. The port is filled in first and the path last, so a percent sign in the path is not
    // taken for a place marker.
    QString address(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_gw.port()).arg(QLatin1String(path)); }

private slots:
    void initTestCase() {
        ChannelHub::channel(QLatin1String(plugins::names::kShareSheet))
            ->setMethodCallHandler([this](QString method, QVariant args) -> QCoro::Task<QVariant> {
                // Recorded before the refusal is decided, so a refused shareFiles still stands in
                // m_calls, with the shareText that follows it behind it.
                m_calls.append({method, args.toMap()});
                if (m_refuseShare && method == u"shareFiles")
                    throw embedding::ChannelError(QStringLiteral("io"), QStringLiteral("Compartilhamento recusado."));
                co_return true;
            });
        // The three callbacks are told apart by position alone: loading, message, close.
        VFile::setFeedback({[this] { m_events << QStringLiteral("loading"); },
                            [this](const QString& t) { m_events << QStringLiteral("toast:") + t; },
                            [this] { m_events << QStringLiteral("close"); }});
    }

    // QtTest calls this before each data row as well as each plain test, so m_calls[0] belongs to
    // the row that is running.
    void init() {
        m_calls.clear();
        m_events.clear();
        m_refuseShare = false;
    }

    // The rows fix which part of the address decides the type: the last extension of the path,
    // whatever its case. In foto.jpeg?token=1&x=a.pdf the text ends in .pdf, yet the answer must
    // be image/jpeg, and pacote.tar.gz counts as gz.
    void mimeType_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("upper-case pdf") << "https://cdn.app/relatorios/Relatorio.PDF" << "application/pdf";
        QTest::newRow("query is not path") << "https://cdn.app/foto.jpeg?token=1&x=a.pdf" << "image/jpeg";
        QTest::newRow("last extension") << "https://cdn.app/pacote.tar.gz" << "application/gzip";
        // No extension, an unknown one and a path ending in a slash all fall back to the generic
        // type instead of failing.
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
        // The cached file keeps the address's spelling, Relatorio.PDF, while the name given to the
        // share sheet takes its extension from the type, Relatorio.pdf. Both forms are checked
        // because they come from different sources.
        QCOMPARE(QFileInfo(cached).fileName(), QStringLiteral("Relatorio.PDF"));
        QCOMPARE(args.value("name").toString(), QStringLiteral("Relatorio.pdf"));
        QCOMPARE(args.value("mimeType").toString(), QStringLiteral("application/pdf"));
        QCOMPARE(args.value("text").toString(), QStringLiteral("Confira este arquivo: Relatorio.pdf"));
        QFile f(cached);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("%PDF-1.4 conteudo"));
        // The whole list is compared, so an extra message, or a close that comes before the toast,
        // fails here.
        QCOMPARE(m_events, (QStringList{"loading", "toast:Baixando conteúdo", "close"}));

        // The second share is served from the cache.
        test::await(VFile::share(url));
        QCOMPARE(m_gw.requestsTo("/docs/Relatorio.PDF").size(), size_t(1));
        // The cache saves the request, not the hand-over: the share sheet is still called for the
        // second share.
        QCOMPARE(m_calls.size(), 2);
    }

    // A stored file is shared under its display name with the media's extension and kind.
    void sharesAStoredFileByItsDisplayName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QByteArray>("media");  // JSON, %1 the server's origin
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mimeType");
        // The address has no extension, so .pdf can only come from the media. It replaces the
        // .docx of the display name, whose spaces are dropped too, and the type is the media's key
        // joined to the extension: document/pdf.
        QTest::newRow("document") << "/s/0f3a9" << "Ata da reunião.docx" << QByteArray("{\"document\":\"%1/d/0f3a9.pdf\"}")
                                  << "Atadareunião.pdf" << "document/pdf";
        // The picture's address sits one level deeper, and its fragment must go before the
        // extension is read: p81.jpg#v2 gives jpg, not jpg#v2.
        QTest::newRow("picture map, fragment") << "/s/p81" << "Foto do culto" << QByteArray("{\"image\":{\"image\":\"%1/i/p81.jpg#v2\"}}")
                                               << "Fotodoculto.jpg" << "image/jpg";
        // With both kinds present the video decides, so .mov becomes .mp4 and x.pdf plays no part.
        QTest::newRow("video before document") << "/s/v7" << "Culto.mov" << QByteArray("{\"video\":\"%1/v/v7.mp4\",\"document\":\"%1/x.pdf\"}")
                                               << "Culto.mp4" << "video/mp4";
        // Without media the type is the one determineMimeType gives an .xlsx address, not a pair
        // of kind and extension.
        QTest::newRow("no media: the address") << "/s/Planilha.xlsx" << "Planilha Final.xlsx" << QByteArray("{}")
                                               << "PlanilhaFinal.xlsx"
                                               << "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
        // The name becomes part of a path in the cache, so its folder parts must go:
        // ../../segredo.txt leaves segredo.txt.
        QTest::newRow("folders in the name") << "/s/n1" << "../../segredo.txt" << QByteArray("{\"document\":\"%1/d/n1.txt\"}")
                                             << "segredo.txt" << "document/txt";
    }
    void sharesAStoredFileByItsDisplayName() {
        QFETCH(QString, path);
        QFETCH(QString, displayName);
        QFETCH(QByteArray, media);
        QFETCH(QString, name);
        QFETCH(QString, mimeType);
        // The body contains the path, so the read at the end of the test proves that the shared
        // file holds this row's download.
        m_gw.reply("GET", path.toStdString(), GatewayReply::text(200, "conteudo " + path.toStdString()));
        const QString origin = address("");
        // The origin replaces %1 before the JSON is parsed, because the port is known only at run
        // time. The {} row has no marker; Qt then warns and leaves the text unchanged.
        const SharedFile file{address(path.toUtf8().constData()), displayName,
                              Json::parse(QString::fromUtf8(media).arg(origin).toStdString())};
        test::await(VFile::share(file));

        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].first, QStringLiteral("shareFiles"));
        const QVariantMap args = m_calls[0].second;
        const QString shared = args.value("paths").toStringList().value(0);
        // The added slash rejects a sibling folder whose name merely begins like the cache
        // folder's.
        QVERIFY2(shared.startsWith(NetworkFileCache::folder() + u'/'), qPrintable(shared));
        QCOMPARE(QFileInfo(shared).fileName(), name);
        QCOMPARE(args.value("name").toString(), name);
        QCOMPARE(args.value("mimeType").toString(), mimeType);
        // The message shows the display name untouched, spaces and folders included; only the file
        // name is reduced.
        QCOMPARE(args.value("text").toString(), QStringLiteral("Confira este arquivo: ") + displayName);
        QFile f(shared);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("conteudo ") + path.toUtf8());
        // The mask keeps the read bits of group and others, and both must be off. The owner's bits
        // are not judged.
        QCOMPARE(int(f.permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup)), 0);
    }

    // A download past its kind's size or its one deadline ends as a failed share (the link
    // copied, then why), and nothing of it stays in the cache; a document may be larger than a
    // picture.
    void boundsEndInTheShareFailure_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("media");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("trickleMs");  // 0: at once; else a byte this often, past a 400 ms deadline
        QTest::addColumn<QString>("failure");  // empty: shared
        // One byte over the picture's limit serves both kinds, so the first two rows differ in
        // kind and not in size.
        const int overPicture = int(http::download_limits::kPicture) + 1;
        QTest::newRow("picture over its bound") << "/b/foto.jpg" << QByteArray("{\"image\":{\"image\":\"x.jpg\"}}") << overPicture << 0
                                                << "O arquivo é grande demais para ser baixado.";
        QTest::newRow("document of that size") << "/b/ata.pdf" << QByteArray("{\"document\":\"x.pdf\"}") << overPicture << 0
                                               << "";
        // A byte arrives every 20 ms, so a limit on silence alone would not trip; only a deadline
        // on the whole download ends this one.
        QTest::newRow("trickled past the deadline") << "/b/lento.pdf" << QByteArray("{\"document\":\"x.pdf\"}") << 200 << 20
                                                    << "Não foi possível baixar o arquivo. Verifique sua conexão e tente novamente.";
    }
    void boundsEndInTheShareFailure() {
        QFETCH(QString, path);
        QFETCH(QByteArray, media);
        QFETCH(int, bytes);
        QFETCH(int, trickleMs);
        QFETCH(QString, failure);
        const std::string p = path.toStdString();
        GatewayReply reply = GatewayReply::text(200, std::string(size_t(bytes), 'x'), "application/octet-stream");
        m_gw.reply("GET", p, trickleMs ? GatewayReply::trickled(reply, trickleMs) : reply);
        NetworkFileCache::setDeadline(std::chrono::milliseconds(trickleMs ? 400 : 20000));
        QElapsedTimer clock;
        clock.start();
        test::await(VFile::share(SharedFile{address(p.c_str()), QStringLiteral("Arquivo"), Json::parse(media.toStdString())}));
        // Set again before the first check, because a failing QVERIFY2 leaves the function at once
        // and later tests would run with the 400 ms deadline.
        NetworkFileCache::setDeadline(std::chrono::minutes(5));
        // The full trickle would take about 200 x 20 ms = 4 s, so ending below 3 s shows that it
        // was cut short.
        if (trickleMs) QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        const QString served = QFileInfo(path).fileName();
        QStringList left;
        // Comparing the start of the name also finds an unfinished file that carries the served
        // name plus a suffix.
        for (QDirIterator it(NetworkFileCache::folder(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            if (const QString f = QFileInfo(it.next()).fileName(); f.startsWith(served)) left << f;
        if (failure.isEmpty()) {
            QVERIFY2(m_calls.value(0).first == QStringLiteral("shareFiles"), qPrintable(m_events.join(", ")));
            QCOMPARE(left, QStringList{served});
            return;
        }
        // As the first recorded call is shareText, shareFiles was not attempted. On an empty list
        // value(0) gives an empty pair, so the comparison fails instead of reading out of range.
        QCOMPARE(m_calls.value(0).first, QStringLiteral("shareText"));
        QCOMPARE(m_events.mid(m_events.size() - 2), (QStringList{"toast:Link copiado", "toast:" + failure}));
        QCOMPARE(left, QStringList{});
    }

    // A large file goes to the disk as it arrives: what it costs in memory stays far below its
    // size, whether it fits its bound or is cut at it (then nothing of it is kept).
    void largeFilesStreamToTheDisk_data() {
        QTest::addColumn<int>("mebibytes");
        QTest::addColumn<int>("boundMebibytes");
        QTest::newRow("within its bound") << 64 << 96;
        QTest::newRow("over its bound") << 256 << 64;
    }
    void largeFilesStreamToTheDisk() {
        QFETCH(int, mebibytes);
        QFETCH(int, boundMebibytes);
        constexpr qint64 kMiB = 1024 * 1024;
        // The size is part of the path, so the two rows get different names in the cache.
        const std::string p = "/grande/" + std::to_string(mebibytes) + ".pdf";
        m_gw.reply("GET", p, GatewayReply::streamed(size_t(mebibytes) * kMiB, "application/pdf"));
        // The kernel's high-water mark starts again from the present size, so the peak is this download's.
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        // Where the mark cannot be reset, the peak would include earlier tests, so the row is
        // skipped rather than judged.
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1) QSKIP("the peak memory cannot be reset here");
        // QFile buffers the byte, so it is the close that hands it to the kernel. It has to come
        // before the first reading.
        clear.close();
        const qint64 before = memoryKiB("VmRSS:");
        QString path, failure;
        try {
            // Calling the cache directly lets the row choose the bound and lets the error surface
            // here, where VFile::share would turn it into a copied link.
            path = test::await(NetworkFileCache::file(QUrl(address(p.c_str())), boundMebibytes * kMiB));
        } catch (const VFileError& e) {
            failure = QString::fromUtf8(e.what());
        }
        // The division drops the remainder: growth of 16383 KiB counts as 15 MiB and passes the
        // check, 16384 KiB counts as 16 and fails.
        const qint64 grownMiB = (memoryKiB("VmHWM:") - before) / 1024;
        QVERIFY2(grownMiB < 16, qPrintable(QStringLiteral("%1 MiB more at the peak").arg(grownMiB)));
        if (mebibytes <= boundMebibytes) {
            QCOMPARE(failure, QString());
            QCOMPARE(QFileInfo(path).size(), mebibytes * kMiB);
            QFile::remove(path);
            return;
        }
        QCOMPARE(failure, QStringLiteral("O arquivo é grande demais para ser baixado."));
        const QString served = QFileInfo(QString::fromStdString(p)).fileName();
        for (QDirIterator it(NetworkFileCache::folder(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            QVERIFY2(!QFileInfo(it.next()).fileName().startsWith(served), qPrintable(it.filePath()));
    }

    // The address's own extension is unknown, so the type is application/octet-stream and its
    // second half becomes the extension of the shared name.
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
        // Here the download succeeds and the failure comes from the share sheet, so the fallback
        // is reached from its other side.
        QTest::newRow("share refused") << 200 << true;
    }
    void failuresCopyTheLink() {
        QFETCH(int, status);
        QFETCH(bool, refuse);
        m_refuseShare = refuse;
        QString url;
        if (status == 0) {
            // The gateway in the inner block lives just long enough to obtain a free port. Once it
            // is destroyed nothing listens there, which gives the offline row its failed
            // connection.
            int port;
            { TestGateway closed; port = closed.port(); }
            url = QStringLiteral("http://127.0.0.1:%1/r/nota.pdf").arg(port);
        } else {
            // The status in the path keeps the 404 and 200 rows apart, both at the gateway and in
            // the cache.
            const std::string path = "/r/" + std::to_string(status) + "/nota.pdf";
            m_gw.reply("GET", path, status == 200 ? GatewayReply::text(200, "pdf") : GatewayReply::empty(status));
            url = address(path.c_str());
        }
        test::await(VFile::share(url));
        // The last call is taken because the refused row records two: shareFiles, then shareText.
        const auto& last = m_calls.last();
        QCOMPARE(last.first, QStringLiteral("shareText"));
        QCOMPARE(last.second.value("text").toString(), url);
        // The loading state closes before the link is announced, and the reason comes last. Its
        // wording depends on the cause, so the test only asks for text after the six characters of
        // "toast:".
        QCOMPARE(m_events.mid(m_events.size() - 3, 2), (QStringList{"close", "toast:Link copiado"}));
        QVERIFY(m_events.last().startsWith(u"toast:"));
        QVERIFY(m_events.last().size() > 6);
    }

    // An address that is not a web address takes the same way out as a failed download: one
    // shareText call and no shareFiles, so the local file itself is not passed on.
    void onlyWebAddressesAreFetched() {
        test::await(VFile::share(QStringLiteral("file:///etc/passwd")));
        QCOMPARE(m_calls.size(), 1);
        QCOMPARE(m_calls[0].first, QStringLiteral("shareText"));
    }

    // A name keeps only its last path part, loses its leading dots and is cut to 100 characters.
    // When nothing is left, as with "" or "..", the result is arquivo and not an empty name.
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

// The moc include after this is needed because the Q_OBJECT class is defined in a source file;
// without it the class's meta-object code would be missing at link time.
VELMAR_TEST_MAIN(TestVFile)
#include "tst_v_file.moc"
