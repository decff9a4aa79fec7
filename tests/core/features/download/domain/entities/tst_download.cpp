/*
 * Checks how a Download is read from Json, written back, refused and copied. A table of rows
 * settles which key wins when a value comes under several names, and the other tests build a
 * record in place and follow it through toMap, copyWith, equality and hash. No state is shared
 * between the slots.
 */
#include "tests/support/test_support.h"

#include "core/features/download/domain/entities/download.h"

using namespace velmar;

namespace {
}  // namespace

// The download record: tolerant keys, absent optionals kept absent, strict kinds.
class TestDownload : public QObject {
    Q_OBJECT
private slots:
    void keys_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("id");  // "none" when absent
        QTest::addColumn<QString>("createdAt");
        QTest::newRow("only _id") << R"({"_id": "a1"})" << "a1" << "";
        QTest::newRow("id wins") << R"({"id": "a1", "_id": "b2"})" << "a1" << "";
        // A null counts as missing, so the search goes on to the next key instead of stopping at
        // "id".
        QTest::newRow("null id falls to _id") << R"({"id": null, "_id": "b2"})" << "b2" << "";
        QTest::newRow("no id") << "{}" << "none" << "";
        // "_createdDate" stands first in the text but "_createdAt" still wins: the reader's own
        // order decides, not the order of the keys received.
        QTest::newRow("_createdDate last") << R"({"_createdDate": "c", "_createdAt": "b"})" << "none" << "b";
        QTest::newRow("_createdDate alone") << R"({"_createdDate": "c"})" << "none" << "c";
    }
    void keys() {
        QFETCH(QString, json);
        QFETCH(QString, id);
        QFETCH(QString, createdAt);
        const Download d = Download::fromMap(Json::parse(json.toStdString()));
        // The id is optional, so "none" stands for no id at all and keeps it apart from an empty
        // one.
        QCOMPARE(d.id.value_or(QStringLiteral("none")), id);
        QCOMPARE(d.createdAt, createdAt);
    }

    void absentValuesAndTheRoundTrip() {
        const Download d = Download::fromMap(Json::parse(R"({"_id": "dl-1", "title": "Estudo", "church": "ibe-001"})"));
        QCOMPARE(d.type, QString());  // neither chip chosen
        QCOMPARE(d.visibility, false);
        QVERIFY(!d.cover);
        QCOMPARE(d.owner, QString());
        const Json map = d.toMap();
        // The full text fixes both key order and defaults: cover and startTime go out as null, the
        // other missing texts as "". The church stays a plain id here.
        QCOMPARE(QString::fromStdString(map.dump()),
                 R"({"title":"Estudo","description":"","type":"","value":"","cover":null,"startTime":null,)"
                 R"("church":"ibe-001","visibility":false,"id":"dl-1","owner":"","createdAt":"","updatedAt":""})");
        QCOMPARE(Download::fromMap(map), d);
        QVERIFY(d.toString().startsWith(QStringLiteral("Download(title: Estudo, description: , type: , ")));
    }

    void wrongKindFails() {
        QVERIFY_THROWS_EXCEPTION(std::exception, Download::fromMap(Json::parse(R"({"visibility": "true"})")));
        QVERIFY_THROWS_EXCEPTION(std::exception, Download::fromMap(Json::parse(R"({"title": 5})")));
        // The outermost value must be an object; a list is refused before any field matters.
        QVERIFY_THROWS_EXCEPTION(std::exception, Download::fromMap(Json::parse(R"(["x"])")));
    }

    // Equality is field by field: the sermon's picker marks what is already chosen by it.
    void copyWithChangesOnlyWhatIsGiven() {
        const Download d = Download::fromMap(Json::parse(R"({"_id": "dl-1", "title": "A", "cover": "c.png", "_owner": "u"})"));
        // Fields named here replace the old ones; cover, owner and id are not named, so they must
        // come through unchanged.
        const Download edited = d.copyWith({.title = QStringLiteral("B"), .visibility = true});
        QCOMPARE(edited.title, QStringLiteral("B"));
        QCOMPARE(edited.visibility, true);
        QCOMPARE(edited.cover, d.cover);
        QCOMPARE(edited.owner, QStringLiteral("u"));
        QCOMPARE(edited.id, d.id);
        // The edited copy keeps the id but not the title, and so is unequal: having the same id is
        // not enough.
        QVERIFY(!(edited == d));
        QCOMPARE(d.copyWith({}), d);
        // An empty edit yields an equal record, and equal records must hash alike.
        QCOMPARE(qHash(d.copyWith({})), qHash(d));
    }
};

VELMAR_TEST_MAIN(TestDownload)
#include "tst_download.moc"
