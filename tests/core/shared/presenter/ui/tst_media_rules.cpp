/*
 * Pins the rules that decide what a video address or media file is, mostly through tables of
 * inputs and expected answers. Addresses are sorted into YouTube, direct or refused; content types
 * and extensions are matched against tables kept per media kind. Apart from the check address,
 * which is read from an environment variable, the functions work on their arguments alone, so no
 * page, player or network is involved.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/ui/media_kinds.h"
#include "core/shared/presenter/ui/video_link.h"

#include <QUrlQuery>

using namespace velmar::media;

class TestMediaRules : public QObject {
    Q_OBJECT
private slots:
    void videoLinks_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("id");
        // The kinds are kept as int so the column needs no metatype for the enum; videoLinks()
        // casts the parsed kind the same way.
        const int direct = int(VideoLink::Kind::Direct), yt = int(VideoLink::Kind::YouTube), no = int(VideoLink::Kind::Refused);
        QTest::newRow("watch") << "https://www.youtube.com/watch?v=dQw4w9WgXcQ" << yt << "dQw4w9WgXcQ";
        QTest::newRow("watch, v not first") << "https://youtube.com/watch?feature=share&v=abc&t=10" << yt << "abc";
        QTest::newRow("watch without v") << "https://www.youtube.com/watch?feature=share" << no << "";
        QTest::newRow("watch without query") << "https://www.youtube.com/watch" << no << "";
        QTest::newRow("short") << "https://youtu.be/xyz987" << yt << "xyz987";
        QTest::newRow("short with query") << "https://youtu.be/xyz987?si=Q1&t=3" << yt << "xyz987";
        QTest::newRow("short without id") << "https://youtu.be/" << no << "";
        // This row and the next carry a usable id, live123 and abc, and are still refused because
        // "live" occurs in the address, be it in the id or in a parameter.
        QTest::newRow("live path") << "https://www.youtube.com/watch?v=live123" << no << "";
        QTest::newRow("live parameter") << "https://youtu.be/abc?feature=live" << no << "";
        QTest::newRow("direct mp4") << "https://cdn.example.org/v/culto.mp4" << direct << "";
        // A site that isn't recognised counts as direct, even without a media extension, and
        // carries no id.
        QTest::newRow("other site") << "https://vimeo.com/123" << direct << "";
    }
    void videoLinks() {
        QFETCH(QString, address);
        QFETCH(int, kind);
        QFETCH(QString, id);
        const VideoLink link = parseVideoLink(address);
        QCOMPARE(int(link.kind), kind);
        QCOMPARE(link.videoId, id);
    }

    void oEmbedAsksForTheCanonicalWatchAddress() {
        // Must be set before the call, since the host of the result is taken from it.
        qputenv("VELMAR_VIDEO_CHECK_URL", "https://check.example.org/oembed");
        const QUrl url = youTubeOEmbedUrl("a b&c");
        QCOMPARE(url.host(), "check.example.org");
        const QUrlQuery q(url);
        // The id contains "&" on purpose: left unescaped, it would end the outer "url" value at "a
        // b". Full decoding is needed to compare with the plain text.
        QCOMPARE(q.queryItemValue("url", QUrl::FullyDecoded), "https://www.youtube.com/watch?v=a b&c");
        QCOMPARE(q.queryItemValue("format"), "json");
    }

    void contentTypes_data() {
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<bool>("audio");
        QTest::newRow("exact") << "audio/mpeg" << true;
        QTest::newRow("with parameters") << "audio/mpeg; charset=binary" << true;
        QTest::newRow("upper case") << "Audio/MP4" << true;
        QTest::newRow("octet-stream") << "application/octet-stream" << false;
        QTest::newRow("missing") << "" << false;
    }
    void contentTypes() {
        QFETCH(QString, contentType);
        QFETCH(bool, audio);
        QStringList types;
        // Keeps only the types of the extension and type pairs. Matching ignores letter case and
        // whatever follows the semicolon, so "audio/mpeg; charset=binary" still matches
        // audio/mpeg.
        for (const auto& [ext, type] : allowedTypes(MediaKind::Audio)) types.append(type);
        QCOMPARE(contentTypeMatches(contentType, types), audio);
    }

    // The lookup is confined to the table of the given kind: mp3 asked as video falls back to
    // application/octet-stream, as do heic and a name without a dot. Only the part after the last
    // dot counts, so a.b.webp is webp.
    void mediaTypes_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("mimeType");
        QTest::newRow("png") << "image" << "capa.png" << "image/png";
        QTest::newRow("upper-case JPG") << "image" << "capa.JPG" << "image/jpeg";
        QTest::newRow("two dots") << "image" << "a.b.webp" << "image/webp";
        QTest::newRow("no dot") << "image" << "capa" << "application/octet-stream";
        QTest::newRow("heic camera photo") << "image" << "IMG_1.heic" << "application/octet-stream";
        QTest::newRow("m4a") << "audio" << "audio_1.m4a" << "audio/mp4";
        QTest::newRow("mov") << "video" << "culto.mov" << "video/quicktime";
        QTest::newRow("mp3 in the video table") << "video" << "a.mp3" << "application/octet-stream";
    }
    void mediaTypes() {
        QFETCH(QString, kind);
        QFETCH(QString, fileName);
        QFETCH(QString, mimeType);
        const auto [type, subtype] = getMediaType(kindFromName(kind), extensionOf(fileName));
        QCOMPARE(type + '/' + subtype, mimeType);
    }

    // Each kind has its own limit and wording; this sizeText takes a media kind, not a byte count.
    void sizeNotices() {
        QCOMPARE(sizeText(MediaKind::Image), "Imagens de até 10MB");
        QCOMPARE(sizeText(MediaKind::Audio), "Áudios de até 50MB");
        QCOMPARE(sizeText(MediaKind::Video), "Vídeos de até 100MB");
    }
};

VELMAR_TEST_MAIN(TestMediaRules)
#include "tst_media_rules.moc"
