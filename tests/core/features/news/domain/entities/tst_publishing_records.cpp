/*
 * Compares the written JSON of news, banner, billboard and album records with exact texts, then
 * checks round trips, refused kinds and edited copies. A sparse payload brings out the defaults,
 * while a full one fills the fields of all four types at once. Together they show that the types
 * disagree on absence: the same missing image is null in one and an empty text in another.
 */
#include "tests/support/test_support.h"

#include "core/features/album/domain/entities/album.h"
#include "core/features/banner/domain/entities/banner_highlight.h"
#include "core/features/billboard/domain/entities/billboard.h"
#include "core/features/news/domain/entities/news.h"
#include "tests/support/record_checks.h"

using namespace velmar;

// The news, banner, billboard and album records: what they write, in which order, and that a
// written record reads back the same.
class TestPublishingRecords : public QObject {
    Q_OBJECT
private slots:
    // The records are read and written while the table is being built, and the slot only compares
    // two finished texts. A reader that throws therefore fails here, before any row has run.
    void writtenKeys_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("text");
        // Only id, title and church are given, so every other value in the expected texts is a
        // default.
        const Json bare = Json::parse("{\"_id\": \"x1\", \"title\": \"T\", \"church\": \"ibe-001\"}");
        QTest::newRow("news: absent subtitle and image written as null")
            << QString::fromStdString(News::fromMap(bare).toMap().dump())
            << "{\"title\":\"T\",\"subtitle\":null,\"content\":\"\",\"image\":null,\"church\":\"ibe-001\",\"publishedBy\":\"\","
               "\"visibility\":false,\"id\":\"x1\",\"owner\":\"\",\"createdAt\":\"\",\"updatedAt\":\"\"}";
        // A banner's missing image is written as an empty text and its missing link as null. For
        // news it is the image that becomes null.
        QTest::newRow("banner") << QString::fromStdString(BannerHighlight::fromMap(bare).toMap().dump())
                                << "{\"title\":\"T\",\"link\":null,\"image\":\"\",\"church\":\"ibe-001\",\"visibility\":false,\"id\":\"x1\","
                                   "\"owner\":\"\",\"createdAt\":\"\",\"updatedAt\":\"\"}";
        QTest::newRow("billboard") << QString::fromStdString(Billboard::fromMap(bare).toMap().dump())
                                   << "{\"title\":\"T\",\"description\":\"\",\"church\":\"ibe-001\",\"visibility\":false,\"id\":\"x1\","
                                      "\"owner\":\"\",\"createdAt\":\"\",\"updatedAt\":\"\"}";
        // An album has no null at all in this form: its description, cover and folderId all
        // default to empty texts.
        QTest::newRow("album") << QString::fromStdString(Album::fromMap(bare).toMap().dump())
                               << "{\"title\":\"T\",\"description\":\"\",\"cover\":\"\",\"folderId\":\"\",\"visibility\":false,"
                                  "\"church\":\"ibe-001\",\"id\":\"x1\",\"owner\":\"\",\"createdAt\":\"\",\"updatedAt\":\"\"}";
    }
    void writtenKeys() {
        QFETCH(QString, written);
        QFETCH(QString, text);
        // The comparison covers key order as well as values, so moving a key in toMap breaks a row
        // even though the JSON means the same.
        QCOMPARE(written, text);
    }

    void roundTripsAndTextForms() {
        const Json full = Json::parse("{\"_id\": \"x1\", \"_owner\": \"u\", \"title\": \"T\", \"subtitle\": \"S\", \"image\": \"i.png\",             \"link\": \"https://a\", \"description\": \"D\", \"content\": \"C\", \"publishedBy\": \"Ana\", \"cover\": \"c.png\",             \"folderId\": \"fd\", \"church\": \"ibe-001\", \"visibility\": true, \"_createdDate\": \"c\", \"_updatedAt\": \"u\"}");
        // One payload serves four types, so each meets keys it does not use, such as folderId for
        // news. Unknown keys must be ignored and not make the read fail.
        QVERIFY(test::roundTrips<News>(full));
        QVERIFY(test::roundTrips<BannerHighlight>(full));
        QVERIFY(test::roundTrips<Billboard>(full));
        QVERIFY(test::roundTrips<Album>(full));
        QVERIFY(News::fromMap(full).toString().startsWith(QStringLiteral("News(title: T, subtitle: S, content: C, ")));
        QVERIFY(Album::fromMap(full).toString().startsWith(QStringLiteral("Album(title: T, ")));
        QCOMPARE(News::fromMap(full).publishedBy, QStringLiteral("Ana"));
        QCOMPARE(Album::fromMap(full).updatedAt, QStringLiteral("u"));
    }

    void wrongKindsFail() {
        QVERIFY_THROWS_EXCEPTION(std::exception, News::fromMap(Json::parse("{\"visibility\": \"true\"}")));
        // An absent link is fine for a banner, but a present one of the wrong kind throws and is
        // not treated as absent.
        QVERIFY_THROWS_EXCEPTION(std::exception, BannerHighlight::fromMap(Json::parse("{\"link\": 3}")));
        QVERIFY_THROWS_EXCEPTION(std::exception, Billboard::fromMap(Json::parse("{\"description\": []}")));
        QVERIFY_THROWS_EXCEPTION(std::exception, Album::fromMap(Json::parse("{\"folderId\": {}}")));
    }

    // The editable fields change; what the service owns goes back untouched.
    void copyWithKeepsWhatTheServiceOwns() {
        const News n = News::fromMap(Json::parse("{\"_id\": \"n1\", \"publishedBy\": \"Ana\", \"_owner\": \"u\", \"title\": \"A\"}"));
        // An empty image text is a value in its own right: the copy must hold an empty image, not
        // an unset one, as the check below shows.
        const News edited = n.copyWith({.title = QStringLiteral("B"), .image = QStringLiteral("")});
        QCOMPARE(edited.publishedBy, QStringLiteral("Ana"));
        QCOMPARE(edited.owner, QStringLiteral("u"));
        QCOMPARE(edited.image, std::optional<QString>(QString()));
        QVERIFY(!(edited == n));
        const Album a = Album::fromMap(Json::parse("{\"_id\": \"a1\", \"folderId\": \"fd-1\"}"));
        // folderId is not among the values passed, so the copy must take it from the stored album.
        QCOMPARE(a.copyWith({.title = QStringLiteral("Natal"), .visibility = true}).folderId, QStringLiteral("fd-1"));
    }
};

VELMAR_TEST_MAIN(TestPublishingRecords)
#include "tst_publishing_records.moc"
