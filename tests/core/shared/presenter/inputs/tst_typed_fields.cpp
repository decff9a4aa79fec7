/*
 * Checks the logic behind two text fields that format while the user types, one for phone numbers
 * and one for dates. The tests play the part of the field: edit() turns the previous text and the
 * newly typed text into the text to show, and setText() then stores it, after which the parsed
 * value and its validity can be read. Setting a phone number or picking a date goes the other way,
 * from a value to the text. A phone state also carries a region, which decides both the layout and
 * whether the digits make a number.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/inputs/typed_fields.h"

#include <QSignalSpy>

using namespace velmar::presenter;

namespace {
// The field's text after typing `typed` into `previous` with the caret at the end.
QString typeInto(const QVariantMap& edit) { return edit.value(QStringLiteral("text")).toString(); }
}  // namespace

// States are built afresh inside the slots, so no region, text or date bound passes from one row
// to another.
class TstTypedFields : public QObject {
    Q_OBJECT
private slots:
    void phoneTyping_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("international");
        QTest::newRow("brazil ten digits") << "BR" << "" << "1133334444" << "(11) 3333 4444" << "+551133334444";
        // Ten digits are grouped 4 and 4 after the area code, eleven are grouped 5 and 4. The
        // added digit therefore moves the space: 9876 5432 becomes 98765 4321.
        QTest::newRow("brazil eleventh digit") << "BR" << "(11) 9876 5432" << "(11) 9876 54321" << "(11) 98765 4321" << "+5511987654321";
        // A full Brazilian number is exactly 15 characters long with its brackets and spaces. One
        // more digit makes 16, and the previous text comes back.
        QTest::newRow("brazil twelfth digit refused") << "BR" << "(11) 98765 4321" << "(11) 98765 43210" << "(11) 98765 4321" << "+5511987654321";
        // An unfinished number is still laid out, but its international form is empty, which the
        // test below also takes to mean not valid.
        QTest::newRow("brazil partial") << "BR" << "" << "119" << "(11) 9" << "";
        QTest::newRow("letters dropped") << "BR" << "" << "11a9876b54321" << "(11) 98765 4321" << "+5511987654321";
        QTest::newRow("us layout") << "US" << "" << "4155552671" << "(415) 555-2671" << "+14155552671";
        QTest::newRow("over 15 characters refused") << "US" << "(415) 555-2671" << "(415) 555-26719999" << "(415) 555-2671" << "+14155552671";
    }
    void phoneTyping() {
        QFETCH(QString, region);
        QFETCH(QString, previous);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, international);
        PhoneFieldState state;
        // The region must be set before the edit, because the layout is chosen from it.
        state.setRegion(region);
        // The last argument is the caret position, here behind the last typed character.
        const QString text = typeInto(state.edit(previous, typed, int(typed.size())));
        QCOMPARE(text, shown);
        state.setText(text);
        QCOMPARE(state.international(), international);
        QCOMPARE(state.valid(), !international.isEmpty());
    }

    void phoneStartsFromTheStoredNumberAndFollowsTheCountry() {
        PhoneFieldState state;
        QSignalSpy changed(&state, &PhoneFieldState::changed);
        state.setPhone(QStringLiteral("11987654321"));  // no "+": Brazilian, not country 1
        QCOMPARE(state.region(), QStringLiteral("BR"));
        QCOMPARE(state.text(), QStringLiteral("(11) 98765 4321"));
        QCOMPARE(state.international(), QStringLiteral("+5511987654321"));
        // How many times the signal fires is left open; what counts is that listeners hear of the
        // change.
        QVERIFY(changed.count() > 0);

        // The region code is accepted in lower case and reported in upper case. Changing it judges
        // the digits already entered again, so a valid number can become invalid without an edit.
        state.setRegion(QStringLiteral("pt"));  // same digits, Portugal's rules: not a number there
        QCOMPARE(state.region(), QStringLiteral("PT"));
        QVERIFY(!state.valid());
        QCOMPARE(state.international(), QString());
        state.setRegion(QStringLiteral("XX"));  // unknown: ignored
        QCOMPARE(state.region(), QStringLiteral("PT"));

        // With a leading "+" the region is taken from the number itself, replacing the PT set
        // above, and the text shows the national part alone.
        state.setPhone(QStringLiteral("+1 415 555 2671"));
        QCOMPARE(state.region(), QStringLiteral("US"));
        QCOMPARE(state.text(), QStringLiteral("(415) 555-2671"));

        state.setPhone(QStringLiteral("não sei"));  // unreadable: Brazil without a number
        QCOMPARE(state.region(), QStringLiteral("BR"));
        QVERIFY(state.empty());
        QVERIFY(!state.valid());
    }

    void countrySearch_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("expected");  // a code that must be among the results
        QTest::addColumn<QString>("absent");    // one that must not
        QTest::newRow("accents ignored") << "alemanha" << "DE" << "BR";
        QTest::newRow("accented query") << "Japão" << "JP" << "BR";
        QTest::newRow("calling code") << "+351" << "PT" << "BR";
        QTest::newRow("code") << "ar" << "AR" << "US";
        // An empty query leaves no country out, so there is no absent code to name and the test
        // skips that half.
        QTest::newRow("everything") << "" << "BR" << "";
    }
    void countrySearch() {
        QFETCH(QString, query);
        QFETCH(QString, expected);
        QFETCH(QString, absent);
        PhoneFieldState state;
        QStringList codes;
        for (const QVariant& c : state.searchCountries(query)) codes << c.toMap().value(QStringLiteral("code")).toString();
        // Only membership is checked, so other countries may match as well and the order is free.
        // The message lists the codes found.
        QVERIFY2(codes.contains(expected), qPrintable(codes.join(u',')));
        if (!absent.isEmpty()) QVERIFY(!codes.contains(absent));
    }

    void dateTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("acceptable");
        QTest::newRow("slashes put in") << "15031990" << "15/03/1990" << QDate(1990, 3, 15) << true;
        QTest::newRow("day first") << "02/01/2024" << "02/01/2024" << QDate(2024, 1, 2) << true;
        // The text keeps the digits as typed, while the date stays null. A lenient reading would
        // roll 31 February over into March and store a day nobody entered.
        QTest::newRow("31 February refused, not March") << "31022024" << "31/02/2024" << QDate() << false;
        QTest::newRow("29 February of a leap year") << "29022024" << "29/02/2024" << QDate(2024, 2, 29) << true;
        QTest::newRow("29 February otherwise") << "29022023" << "29/02/2023" << QDate() << false;
        QTest::newRow("month 13") << "01132024" << "01/13/2024" << QDate() << false;
        QTest::newRow("day 0") << "00012024" << "00/01/2024" << QDate() << false;
        QTest::newRow("not finished") << "1503" << "15/03" << QDate() << false;
        // Empty and unfinished both give a null date, but empty is acceptable, so date() alone
        // can't tell whether the field may be submitted.
        QTest::newRow("empty") << "" << "" << QDate() << true;
        // Eight digits fill the pattern, so the ninth is dropped and the date is unaffected.
        QTest::newRow("extra digits cut") << "150319901" << "15/03/1990" << QDate(1990, 3, 15) << true;
    }
    void dateTyping() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QDate, date);
        QFETCH(bool, acceptable);
        DateFieldState state;
        const QString text = typeInto(state.edit(QString(), typed, int(typed.size())));
        QCOMPARE(text, shown);
        state.setText(text);
        // Two null dates compare equal, so the refused rows pass here when no date was read.
        QCOMPARE(state.date(), date);
        QCOMPARE(state.acceptable(), acceptable);
    }

    void dateBoundsAndPicker() {
        DateFieldState state;
        state.setMinimumDate(QDate(2024, 1, 1));
        state.setMaximumDate(QDate(2100, 1, 1));
        // A real calendar day, one day before the minimum, so the bound is what makes it
        // unacceptable.
        state.setText(QStringLiteral("31/12/2023"));
        QVERIFY(!state.acceptable());
        // A picked date is written back as text in the typed layout, and date() then agrees with
        // it.
        state.pick(QDate(2024, 2, 29));
        QCOMPARE(state.text(), QStringLiteral("29/02/2024"));
        QCOMPARE(state.date(), QDate(2024, 2, 29));
        state.pick(QDate());  // a cancelled pick changes nothing
        QCOMPARE(state.text(), QStringLiteral("29/02/2024"));
    }
};

VELMAR_TEST_MAIN(TstTypedFields)
#include "tst_typed_fields.moc"
