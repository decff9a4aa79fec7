/*
 * Parses help centre questions and categories, and pins the shape they are written back in. Inline
 * payloads cover the accepted forms of a category, the key precedence and the refused kinds, while
 * the equality test starts from a stored fixture so that it has a filled record to alter. A
 * question holds its category by value, so category rules are also checked through the question's
 * own map, text and comparison.
 */
#include "tests/support/test_support.h"

#include "core/features/_faqQuestion/domain/entities/faq_question.h"
#include "tests/support/gateway/fixture_store.h"
#include "tests/support/record_checks.h"

using namespace velmar;

// The help centre's categories and questions as the service sends them.
class TestFaqRecords : public QObject {
    Q_OBJECT
private slots:
    void questionCategoryComesInTwoShapes_data() {
        QTest::addColumn<QByteArray>("question");
        QTest::addColumn<QString>("categoryId");  // "" for none
        QTest::addColumn<QString>("categoryTitle");
        // A bare text becomes a category that has only an id; its title stays empty until a whole
        // category is read.
        QTest::newRow("by id") << QByteArray(R"({"title": "Q", "category": "faqc-003"})") << "faqc-003" << "";
        QTest::newRow("whole") << QByteArray(R"({"title": "Q", "category": {"_id": "faqc-004", "title": "Finanças"}})")
                               << "faqc-004" << "Finanças";
        QTest::newRow("missing") << QByteArray(R"({"title": "Q"})") << "" << "";
        QTest::newRow("null") << QByteArray(R"({"title": "Q", "category": null})") << "" << "";
    }
    void questionCategoryComesInTwoShapes() {
        QFETCH(QByteArray, question);
        QFETCH(QString, categoryId);
        QFETCH(QString, categoryTitle);
        const FaqQuestion q = FaqQuestion::fromMap(Json::parse(question.toStdString()));
        // The id is optional, so value_or folds "no id" into the "" used by the rows.
        QCOMPARE(q.category.id.value_or(QString()), categoryId);
        QCOMPARE(q.category.title, categoryTitle);
        QCOMPARE(q.category.icon, QString());
        QVERIFY(!q.category.description);
        // The category is written as an object even if it arrived as a bare id, so the round trip
        // also proves that the written form can be read again.
        QVERIFY(test::roundTrips<FaqQuestion>(q.toMap()));
    }

    void keysAndDefaults() {
        // Both id keys are given with different values to show that "id" wins: the result is "a",
        // not "b".
        const FaqCategory c = FaqCategory::fromMap(Json{{"id", "a"}, {"_id", "b"}, {"_createdDate", "2026-10-01"}, {"_owner", "u1"}});
        QCOMPARE(c.id, std::optional<QString>("a"));
        QCOMPARE(c.createdAt, QStringLiteral("2026-10-01"));
        QCOMPARE(c.owner, QStringLiteral("u1"));
        QCOMPARE(c.updatedAt, QString());
        // Comparing the dumped text pins the order of the keys as well as their values. It also
        // fixes which missing field is null (description) and which are empty texts (icon,
        // updatedAt).
        QCOMPARE(c.toMap().dump(), std::string(R"({"title":"","description":null,"icon":"","id":"a","owner":"u1",)"
                                               R"("createdAt":"2026-10-01","updatedAt":""})"));
        QCOMPARE(c.toString(), QStringLiteral("FaqCategory(title: , description: null, icon: , id: a, owner: u1, "
                                              "createdAt: 2026-10-01, updatedAt: )"));
        const FaqQuestion q = FaqQuestion::fromMap(Json{{"category", "a"}});
        QVERIFY(q.toString().startsWith("FaqQuestion(title: , questionContent: , answerContent: , category: FaqCategory(title: , "));
        QVERIFY(q.toMap()["category"]["id"] == Json("a"));
    }

    void equalityFollowsEveryField() {
        const Json base = test::FixtureStore().message("faqQuestion/v1/find@object");
        const FaqQuestion a = FaqQuestion::fromMap(base);
        // Makes sure the fixture fills the optional description, so the comparisons below also
        // cover a present value.
        QVERIFY(a.category.description.has_value());
        Json other = base;
        // Only a field inside the nested category changes, so the inequality shows that comparison
        // reaches into the category. Json copies by value, which leaves base intact for the later
        // checks.
        other["category"]["title"] = "Outra";
        const FaqQuestion b = FaqQuestion::fromMap(other);
        QVERIFY(!(a == b));
        QVERIFY(a == FaqQuestion::fromMap(base));
        QCOMPARE(qHash(a), qHash(FaqQuestion::fromMap(base)));
    }

    void wrongKindsFail_data() {
        QTest::addColumn<QByteArray>("question");
        QTest::newRow("category as a number") << QByteArray(R"({"category": 5})");
        QTest::newRow("category as a list") << QByteArray(R"({"category": ["faqc-001"]})");
        QTest::newRow("numeric title") << QByteArray(R"({"title": 1})");
        QTest::newRow("category with a numeric icon") << QByteArray(R"({"category": {"icon": 3}})");
        // A quoted text is valid JSON, so this row gets past the parser and must be refused by
        // fromMap.
        QTest::newRow("not an object") << QByteArray(R"("faqq-001")");
    }
    void wrongKindsFail() {
        QFETCH(QByteArray, question);
        // Parsing happens inside the checked expression, so a new row must be valid JSON: a syntax
        // error would count as the expected exception too.
        QVERIFY_THROWS_EXCEPTION(std::exception, FaqQuestion::fromMap(Json::parse(question.toStdString())));
    }
};

VELMAR_TEST_MAIN(TestFaqRecords)
#include "tst_faq_records.moc"
