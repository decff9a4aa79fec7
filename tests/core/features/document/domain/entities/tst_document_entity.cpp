/*
 * Checks how DocumentEntity is read from a Json map, written back, compared, copied and refused.
 * Each slot builds its own records through fromMap from literal text, so no state passes between
 * slots and they can run in any order. The failure checks rely on fromMap throwing instead of
 * returning a half-filled record.
 */
#include "tests/support/test_support.h"

#include "core/features/document/domain/entities/document_entity.h"
#include "tests/support/record_checks.h"

using namespace velmar;

class TestDocumentEntity : public QObject {
    Q_OBJECT
private slots:
    void readsAndWritesEveryField() {
        const Json map = Json::parse("{\"_id\": \"d1\", \"type\": \"document\", \"link\": \"https://a/b.pdf\", \"title\": \"Ata\",             \"church\": \"ibe-001\", \"system\": true, \"mimeType\": \"application/pdf\", \"tag\": \"x\", \"tags\": [\"a\", \"b\"],             \"_createdDate\": \"c\"}");
        const DocumentEntity d = DocumentEntity::fromMap(map);
        QCOMPARE(d.system, true);
        QCOMPARE(d.tags, std::optional<QStringList>(QStringList{"a", "b"}));
        QVERIFY(!d.description);
        // Compares the whole dump as text, so key order counts as well as the values. "_id" comes
        // out as "id" and "_createdDate" as "createdAt"; the absent owner becomes "" while the
        // absent description becomes null.
        QCOMPARE(QString::fromStdString(d.toMap().dump()),
                 "{\"type\":\"document\",\"link\":\"https://a/b.pdf\",\"title\":\"Ata\",\"church\":\"ibe-001\",\"system\":true,"
                 "\"description\":null,\"id\":\"d1\",\"owner\":\"\",\"createdAt\":\"c\",\"updatedAt\":\"\",\"mimeType\":\"application/pdf\","
                 "\"tag\":\"x\",\"tags\":[\"a\",\"b\"]}");
        QVERIFY(test::roundTrips<DocumentEntity>(map));
        QVERIFY(d.toString().startsWith(QStringLiteral("DocumentEntity(type: document, link: ")));
    }

    void tagsCompareElementByElement() {
        const DocumentEntity a = DocumentEntity::fromMap(Json::parse("{\"tags\": [\"a\", \"b\"]}"));
        QVERIFY(a == DocumentEntity::fromMap(Json::parse("{\"tags\": [\"a\", \"b\"]}")));
        QVERIFY(!(a == DocumentEntity::fromMap(Json::parse("{\"tags\": [\"b\", \"a\"]}"))));
        QVERIFY(!(a == DocumentEntity::fromMap(Json::parse("{}"))));
        // An empty list counts as given: it replaces the two tags and stays distinct from having
        // no tags value.
        QCOMPARE(a.copyWith({.tags = QStringList{}}).tags, std::optional<QStringList>(QStringList{}));
    }

    void wrongKindsFail() {
        QVERIFY_THROWS_EXCEPTION(std::exception, DocumentEntity::fromMap(Json::parse("{\"system\": \"true\"}")));
        QVERIFY_THROWS_EXCEPTION(std::exception, DocumentEntity::fromMap(Json::parse("{\"tags\": \"a\"}")));
        QVERIFY_THROWS_EXCEPTION(std::exception, DocumentEntity::fromMap(Json::parse("{\"tags\": [1]}")));
    }
};

VELMAR_TEST_MAIN(TestDocumentEntity)
#include "tst_document_entity.moc"
