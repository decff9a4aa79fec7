/*
 * Checks masked form fields: how one edit changes text and caret, which finished texts are valid,
 * and how text and stored value turn into each other. Each edit is described by the text before
 * it, the text the user left and the caret in that text; masked::edit() answers with the new text,
 * the new caret and whether the input was refused. Money fills from the right and keeps the
 * caret's place from that side, while the other kinds fill a pattern from the left. No field
 * object is involved: typing is played by feeding each result into the next edit.
 */
#include "tests/support/test_support.h"

#include "core/shared/presenter/masked_input.h"

using namespace velmar::presenter;
using masked::Kind;

// Kind travels through the test columns in a QVariant, which needs a metatype. The macro
// specialises a template, so it stands outside any namespace and before the first use.
Q_DECLARE_METATYPE(velmar::presenter::masked::Kind)

class TstMaskedInput : public QObject {
    Q_OBJECT
private slots:
    // One edit of a field: what the user left in it (typed, caret) after `previous`.
    void edits_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<bool>("refused");

        // Money: digits enter at the right, the caret stays at the same place from the right.
        QTest::newRow("money first digit") << Kind::Money << "R$ 0,00" << "R$ 0,001" << 8 << "R$ 0,01" << 7 << false;
        // The digits are read as cents and regrouped: 123456 becomes 1.234,56. The caret was at
        // the end and stays there, moving from 10 to 11 with the new dot.
        QTest::newRow("money groups thousands") << Kind::Money << "R$ 123,45" << "R$ 123,456" << 10 << "R$ 1.234,56" << 11 << false;
        QTest::newRow("money backspace") << Kind::Money << "R$ 1.234,56" << "R$ 1.234,5" << 10 << "R$ 123,45" << 9 << false;
        // Removing the comma alone would change no digit and the mask would put it back, so the
        // digit before it, 4, goes too: 12356 reads 123,56. Two digits stay right of the caret,
        // which lands before the comma at 6.
        QTest::newRow("money backspace on comma") << Kind::Money << "R$ 1.234,56" << "R$ 1.23456" << 8 << "R$ 123,56" << 6 << false;
        // The new digit is moved to the end, wherever it was typed: 123 and 1 give 1231, not 1123.
        QTest::newRow("money digit typed at the left enters at the right") << Kind::Money << "R$ 1,23" << "1R$ 1,23" << 1
                                                                           << "R$ 12,31" << 8 << false;
        QTest::newRow("money digit typed in the middle") << Kind::Money << "R$ 1,23" << "R$ 19,23" << 5 << "R$ 12,39" << 8 << false;
        QTest::newRow("money all deleted") << Kind::Money << "R$ 5,00" << "" << 0 << "R$ 0,00" << 7 << false;
        QTest::newRow("money letters dropped") << Kind::Money << "R$ 0,00" << "R$ 0,00a" << 8 << "R$ 0,00" << 7 << false;
        // Separators in pasted text carry no meaning: 1.234,5 is the digits 12345, hence 123,45.
        QTest::newRow("money paste over all") << Kind::Money << "R$ 0,00" << "1.234,5" << 7 << "R$ 123,45" << 9 << false;
        QTest::newRow("money 12 integer digits") << Kind::Money << "R$ 99.999.999.999,99" << "R$ 99.999.999.999,999" << 21
                                                 << "R$ 999.999.999.999,99" << 21 << false;
        // 14 digits are the limit, 12 before the comma and 2 after. The 15th is refused: the
        // previous text stays and the caret steps back from 22 to 21.
        QTest::newRow("money 13 integer digits refused") << Kind::Money << "R$ 999.999.999.999,99"
                                                         << "R$ 999.999.999.999,991" << 22 << "R$ 999.999.999.999,99" << 21 << true;
        // CPF and the other fixed masks: the caret stays after the same digit.
        QTest::newRow("cpf literal enters") << Kind::Cpf << "123" << "1234" << 4 << "123.4" << 5 << false;
        QTest::newRow("cpf digit in the middle") << Kind::Cpf << "123.456.78" << "1293.456.78" << 3 << "129.345.678" << 3 << false;
        // Again the digit before the removed literal goes: without the 9, 1234567809 is laid out
        // as 123.456.780-9, and the caret stays after the eighth digit, at 10.
        QTest::newRow("cpf backspace on dash") << Kind::Cpf << "123.456.789-09" << "123.456.78909" << 11
                                               << "123.456.780-9" << 10 << false;
        // An edit sees texts and a caret but no key, so Delete on a dot looks the same as
        // Backspace: the 3 before the caret is removed.
        QTest::newRow("cpf delete on dot") << Kind::Cpf << "123.456" << "123456" << 3 << "124.56" << 2 << false;
        QTest::newRow("cpf full refuses") << Kind::Cpf << "123.456.789-09" << "123.4556.789-09" << 5 << "123.456.789-09" << 4 << true;
        // A paste into an empty field is cut to the 11 digits that fit and not refused, unlike a
        // further digit in a full field.
        QTest::newRow("cpf long paste cut") << Kind::Cpf << "" << "123.456.789-0912" << 16 << "123.456.789-09" << 14 << false;
        QTest::newRow("cnpj") << Kind::Cnpj << "" << "11222333000181" << 14 << "11.222.333/0001-81" << 18 << false;
        QTest::newRow("document as cpf") << Kind::Document << "" << "52998224725" << 11 << "529.982.247-25" << 14 << false;
        // The digit count picks the mask: up to 11 digits read as a CPF, and the twelfth lays them
        // all out anew as a CNPJ.
        QTest::newRow("document turns cnpj") << Kind::Document << "529.982.247-25" << "529.982.247-251" << 15
                                             << "52.998.224/7251" << 15 << false;
        QTest::newRow("document 15 refused") << Kind::Document << "11.222.333/0001-81" << "11.222.333/0001-811" << 19
                                             << "11.222.333/0001-81" << 18 << true;
        QTest::newRow("phone partial") << Kind::Phone << "(11" << "(119" << 4 << "(11) 9" << 6 << false;
        QTest::newRow("phone landline") << Kind::Phone << "" << "1133334444" << 10 << "(11) 3333 4444" << 14 << false;
        // The eleventh digit regroups the number from 4 and 4 to 5 and 4, so the space moves one
        // place to the right.
        QTest::newRow("phone mobile") << Kind::Phone << "(11) 9999 9888" << "(11) 9999 98888" << 15 << "(11) 99999 8888" << 15 << false;
        QTest::newRow("cep") << Kind::Cep << "" << "01310-100" << 9 << "01.310-100" << 10 << false;
        QTest::newRow("card 17th digit") << Kind::CardNumber << "4111 1111 1111 1111" << "4111 1111 1111 11112" << 20
                                         << "4111 1111 1111 1111" << 19 << true;
        QTest::newRow("card paste of 17 cut") << Kind::CardNumber << "" << "41111111111111112" << 17 << "4111 1111 1111 1111" << 19 << false;
        QTest::newRow("expiry two digits") << Kind::CardExpiry << "1" << "12" << 2 << "12" << 2 << false;
        // The slash comes with the third digit, not after the second; otherwise Backspace right
        // after 12 would meet a slash first.
        QTest::newRow("expiry slash on third") << Kind::CardExpiry << "12" << "122" << 3 << "12/2" << 4 << false;
        QTest::newRow("expiry full refuses") << Kind::CardExpiry << "12/2030" << "12/20301" << 8 << "12/2030" << 7 << true;
        QTest::newRow("cvv digits only") << Kind::Cvv << "12" << "12a" << 3 << "12" << 2 << false;
    }
    void edits() {
        QFETCH(Kind, kind);
        QFETCH(QString, previous);
        QFETCH(QString, typed);
        QFETCH(int, cursor);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(bool, refused);
        const mask::Edit e = masked::edit(kind, previous, typed, cursor);
        QCOMPARE(e.text, text);
        QCOMPARE(e.cursor, caret);
        QCOMPARE(e.refused, refused);
    }

    void typingDigitByDigit() {
        // The money field the forms describe: typing 1, 2, 3, 4, 5 reads R$ 123,45.
        QString text = masked::money(0);
        // Each pass appends one digit with the caret behind it: 0,01, 0,12, 1,23, 12,34, 123,45.
        for (QChar c : QStringLiteral("12345")) text = masked::edit(Kind::Money, text, text + c, int(text.size()) + 1).text;
        QCOMPARE(text, QStringLiteral("R$ 123,45"));
        QCOMPARE(masked::cents(text), 12345);
        text.clear();
        for (QChar c : QStringLiteral("01310100")) text = masked::edit(Kind::Cep, text, text + c, int(text.size()) + 1).text;
        QCOMPARE(text, QStringLiteral("01.310-100"));
        // The digits stay a string, so the leading zero survives.
        QCOMPARE(masked::digits(Kind::Cep, text), QStringLiteral("01310100"));
    }

    void moneyValues_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("start") << "R$ 0,00" << qint64(0);
        QTest::newRow("one cent") << "R$ 0,01" << qint64(1);
        QTest::newRow("grouped") << "R$ 1.234,56" << qint64(123456);
        // 14 digits do not fit 32 bits, so cents are held as qint64.
        QTest::newRow("largest") << "R$ 999.999.999.999,99" << qint64(99999999999999);
        QTest::newRow("empty") << "" << qint64(0);
    }
    void moneyValues() {
        QFETCH(QString, text);
        QFETCH(qint64, cents);
        QCOMPARE(masked::cents(text), cents);
        // Empty text also counts as 0 cents, but 0 is written as R$ 0,00, so the way back is
        // skipped for it.
        if (!text.isEmpty()) QCOMPARE(masked::money(cents), text);
        QCOMPARE(masked::digits(Kind::Money, text), QString::number(cents));
    }

    void validity_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("money zero") << Kind::Money << "R$ 0,00" << true;
        QTest::newRow("cpf") << Kind::Cpf << "529.982.247-25" << true;
        // The weighted sums for 529982247 are 295 and 347; modulo 11 they leave 9 and 6, so the
        // check digits are 11 - 9 = 2 and 11 - 6 = 5, and 26 fails.
        QTest::newRow("cpf check digit") << Kind::Cpf << "529.982.247-26" << false;
        // Repeated ones satisfy the check digits, since both sums leave 10 and give 1, so equal
        // digits need a rule of their own.
        QTest::newRow("cpf equal digits") << Kind::Cpf << "111.111.111-11" << false;
        QTest::newRow("cnpj") << Kind::Cnpj << "11.222.333/0001-81" << true;
        QTest::newRow("document cnpj") << Kind::Document << "11.222.333/0001-81" << true;
        // Ten digits are neither a CPF nor a CNPJ.
        QTest::newRow("document short") << Kind::Document << "529.982.247-2" << false;
        QTest::newRow("phone 9") << Kind::Phone << "(11) 3333 444" << false;
        QTest::newRow("phone 10") << Kind::Phone << "(11) 3333 4444" << true;
        QTest::newRow("cep partial") << Kind::Cep << "01.310-10" << false;
        QTest::newRow("cep") << Kind::Cep << "01.310-100" << true;
        QTest::newRow("card 16") << Kind::CardNumber << "4111 1111 1111 1111" << true;
        QTest::newRow("card 13") << Kind::CardNumber << "4111 1111 1111 1" << false;
        QTest::newRow("expiry") << Kind::CardExpiry << "12/2030" << true;
        QTest::newRow("expiry month 13") << Kind::CardExpiry << "13/2030" << false;
        // The year needs four digits, so a plausible 12/30 is still incomplete.
        QTest::newRow("expiry short year") << Kind::CardExpiry << "12/30" << false;
        QTest::newRow("cvv 2") << Kind::Cvv << "12" << false;
        QTest::newRow("cvv 4") << Kind::Cvv << "1234" << true;
    }
    void validity() {
        QFETCH(Kind, kind);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(masked::isValid(kind, text), valid);
    }

    void storedValuesDisplay() {
        QCOMPARE(masked::display(Kind::Cpf, QStringLiteral("52998224725")), QStringLiteral("529.982.247-25"));
        // A stored amount is in cents, so 123 shows as R$ 1,23.
        QCOMPARE(masked::display(Kind::Money, QStringLiteral("123")), QStringLiteral("R$ 1,23"));
        QCOMPARE(masked::display(Kind::CardExpiry, QStringLiteral("072031")), QStringLiteral("07/2031"));
        // A negative amount is shown as zero; the field has no form for a minus sign.
        QCOMPARE(masked::money(-5), QStringLiteral("R$ 0,00"));
    }
};

VELMAR_TEST_MAIN(TstMaskedInput)
#include "tst_masked_input.moc"
