/*
 * Checks the phone helpers with fixed tables: text as stored, text typed for a chosen region, the
 * region list and the layout while typing. Each data function fills rows that the slot of the same
 * name fetches by column name, so names and types must agree on both sides. Qt Test runs the slots
 * in the order they are declared, and the library check relies on it, because it needs a process
 * in which no phone has been read yet.
 */
#include "tests/support/mapped_libraries.h"
#include "tests/support/test_support.h"

#include "core/shared/utils/phone.h"

using namespace velmar;

class TstPhone : public QObject {
    Q_OBJECT
private slots:
    // libphonenumber stays out of a process until a phone is first read (it runs first here).
    void libraryLoadedOnFirstUse() {
        // These two checks hold only while nothing has used the phone helpers, so a slot that
        // reads a phone must not be declared above this one.
        QVERIFY(!test::libraryMapped("libphonenumber"));
        QVERIFY(!test::libraryMapped("libvelmar_phone_numbers"));
        QCOMPARE(phone::callingCode(QStringLiteral("PT")), 351);
        QVERIFY(test::libraryMapped("libphonenumber"));
    }

    // Phones as the service stores them: Brazilian first, a country code only when that fails.
    void parseStored_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("international");  // "" for unreadable
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("national");
        QTest::newRow("national mobile") << "11987654321" << "+5511987654321" << "BR" << "11987654321";
        QTest::newRow("national, masked") << "(11) 98765 4321" << "+5511987654321" << "BR" << "11987654321";
        QTest::newRow("landline") << "1133334444" << "+551133334444" << "BR" << "1133334444";
        // 55 is a Brazilian area code as well as the country code. The eleven digits already form
        // a national number, so nothing is stripped and the international form has 55 twice.
        QTest::newRow("area code 55 is not the country") << "55991234567" << "+5555991234567" << "BR" << "55991234567";
        QTest::newRow("country code without plus") << "5511987654321" << "+5511987654321" << "BR" << "11987654321";
        QTest::newRow("international") << "+5511987654321" << "+5511987654321" << "BR" << "11987654321";
        QTest::newRow("foreign with plus") << "+1 415 555 2671" << "+14155552671" << "US" << "4155552671";
        // Also eleven digits, but after area code 14 comes 155552671, which is no Brazilian mobile
        // since it lacks the leading 9. Only then is the 1 read as a country code.
        QTest::newRow("foreign without plus") << "14155552671" << "+14155552671" << "US" << "4155552671";
        QTest::newRow("portugal") << "351912345678" << "+351912345678" << "PT" << "912345678";
        QTest::newRow("too short") << "12345" << "" << "" << "";
        QTest::newRow("letters") << "telefone" << "" << "" << "";
        QTest::newRow("blank") << "   " << "" << "" << "";
        // After +55 only 111234 is left, too short for a Brazilian number, so the plus alone does
        // not make it readable.
        QTest::newRow("invalid after plus") << "+55 11 1234" << "" << "" << "";
    }
    void parseStored() {
        QFETCH(QString, stored);
        QFETCH(QString, international);
        QFETCH(QString, region);
        QFETCH(QString, national);
        const auto parsed = phone::parseStored(stored);
        QCOMPARE(parsed ? parsed->international : QString(), international);
        // QCOMPARE leaves the slot on a mismatch, so getting here without a result means the row
        // expected none.
        if (!parsed) return;
        QCOMPARE(parsed->region, region);
        QCOMPARE(parsed->nationalNumber, national);
    }

    // The number typed for the country chosen in the field.
    void parseForRegion_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("international");
        QTest::addColumn<bool>("mobile");
        QTest::newRow("brazil mobile") << "(11) 98765 4321" << "BR" << "+5511987654321" << true;
        QTest::newRow("brazil landline") << "(11) 3333 4444" << "BR" << "+551133334444" << false;
        QTest::newRow("default region") << "11987654321" << "" << "+5511987654321" << true;
        QTest::newRow("lower-case region") << "4155552671" << "us" << "+14155552671" << true;
        // The chosen region is binding: the same number is readable for US but refused for BR.
        QTest::newRow("other country's plus number") << "+14155552671" << "BR" << "" << false;
        QTest::newRow("brazilian number for another country") << "11987654321" << "PT" << "" << false;
        QTest::newRow("missing digit") << "1198765432" << "BR" << "" << false;
    }
    void parseForRegion() {
        QFETCH(QString, text);
        QFETCH(QString, region);
        QFETCH(QString, international);
        QFETCH(bool, mobile);
        // An empty region column means the argument is left out, so that row tests the default
        // region and not an empty one.
        const auto parsed = region.isEmpty() ? phone::parse(text) : phone::parse(text, region);
        QCOMPARE(parsed ? parsed->international : QString(), international);
        if (parsed) QCOMPARE(parsed->mobile, mobile);
    }

    void regionsAreNamedInPortugueseWithBrazilFirst() {
        const auto& all = phone::regions();
        QVERIFY(all.size() > 200);
        QCOMPARE(all.front().code, QStringLiteral("BR"));
        QCOMPARE(all.front().name, QStringLiteral("Brasil"));
        QCOMPARE(all.front().callingCode, 55);
        QCOMPARE(all.front().flag, QString::fromUtf8("\U0001F1E7\U0001F1F7"));
        // Only the first place is fixed, so the United States are searched for. The flag stays
        // false when the entry is missing and also when its name or calling code differs.
        bool usFound = false;
        for (const auto& r : all)
            if (r.code == u"US") usFound = r.name == QStringLiteral("Estados Unidos") && r.callingCode == 1;
        QVERIFY(usFound);
        QCOMPARE(phone::callingCode(QStringLiteral("XX")), 0);
    }

    // Three digits come back bare and ten fill the whole layout; an eleventh makes the number too
    // long.
    void foreignLayoutWhileTyping() {
        QCOMPARE(phone::formatTyping(QStringLiteral("US"), QStringLiteral("4155552671")), QStringLiteral("(415) 555-2671"));
        QCOMPARE(phone::formatTyping(QStringLiteral("US"), QStringLiteral("415")), QStringLiteral("415"));
        QVERIFY(!phone::tooLong(QStringLiteral("US"), QStringLiteral("4155552671")));
        QVERIFY(phone::tooLong(QStringLiteral("US"), QStringLiteral("41555526719")));
    }
};

VELMAR_TEST_MAIN(TstPhone)
#include "tst_phone.moc"
