/*
 * Checks the fixed list of testimony categories and the conversions between member, stored name
 * and label. One slot walks the list and takes each member to its name and back. The other feeds
 * stored texts to both the parser and the label lookup, which must agree on what a known name is:
 * unknown text gives no member and is shown unchanged.
 */
#include "tests/support/test_support.h"

#include "core/features/testimony/domain/entities/testimony_category.h"

using namespace velmar;

// The stored name, the list identity and the label of each category, in the list's order.
class TestTestimonyCategory : public QObject {
    Q_OBJECT
private slots:
    void categoriesInListOrder() {
        const QStringList labels{"Área Espiritual", "Casamento", "Família", "Saúde",
                                 "Trabalho", "Vida Financeira", "Vida Ministerial", "Outros"};
        const QList<TestimonyCategory>& values = testimonyCategoryValues();
        QCOMPARE(values.size(), labels.size());
        for (qsizetype i = 0; i < values.size(); ++i) {
            QCOMPARE(label(values[i]), labels[i]);
            // The trip through memberName must return the same member. value() throws if the name
            // is not recognised, so a gap cannot pass unnoticed.
            QCOMPARE(int(stringToTestimonyCategory(memberName(values[i])).value()), int(values[i]));
        }
        QCOMPARE(enumToString(TestimonyCategory::financialLife), QStringLiteral("TestimonyCategory.financialLife"));
    }

    void storedText_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("member");  // -1: none
        QTest::addColumn<QString>("shown");
        QTest::newRow("a member's name") << "ministerialLife" << int(TestimonyCategory::ministerialLife) << "Vida Ministerial";
        // enumToString writes this prefixed form, but the parser does not accept it; stored
        // records need the bare member name.
        QTest::newRow("the full form names no member") << "TestimonyCategory.family" << -1 << "TestimonyCategory.family";
        QTest::newRow("case matters") << "Family" << -1 << "Family";
        QTest::newRow("a label is no name") << "Saúde" << -1 << "Saúde";
        QTest::newRow("empty") << "" << -1 << "";
    }
    void storedText() {
        QFETCH(QString, stored);
        QFETCH(int, member);
        QFETCH(QString, shown);
        const std::optional<TestimonyCategory> found = stringToTestimonyCategory(stored);
        // -1 stands for an empty optional.
        QCOMPARE(found ? int(*found) : -1, member);
        QCOMPARE(testimonyCategoryLabel(stored), shown);
    }
};

VELMAR_TEST_MAIN(TestTestimonyCategory)
#include "tst_testimony_category.moc"
