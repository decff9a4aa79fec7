/*
 * Checks the validators for text, people, documents, dates, cards and addresses against tables of
 * accepted and refused input. QtTest pairs each _data slot with the slot of the same name and runs
 * that one once per row, and no state passes between rows. Where several validators share a table,
 * a column picks the one to call. The rows tend to sit in pairs on the two sides of a limit, so
 * moving a limit means changing both rows of its pair.
 */
#include "core/shared/utils/valid.h"
#include "tests/support/test_support.h"

using velmar::Valid;

class TestValid : public QObject {
    Q_OBJECT
private slots:
    void text_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("maxLength");  // -1: not given
        QTest::addColumn<bool>("expected");
        QTest::newRow("absent") << QVariant() << 0 << -1 << false;
        QTest::newRow("empty") << QVariant(QString("")) << 0 << -1 << false;
        QTest::newRow("blank") << QVariant(QString("   ")) << 0 << -1 << false;
        // The word null as text counts as missing, just like an absent value or one made of
        // blanks.
        QTest::newRow("null text") << QVariant(QString("null")) << 0 << -1 << false;
        QTest::newRow("one letter") << QVariant(QString("a")) << 0 << -1 << true;
        QTest::newRow("shorter than length") << QVariant(QString("ab")) << 3 << -1 << false;
        // The minimum is measured after trimming: " abc " has five characters, and the three that
        // remain meet a length of 3.
        QTest::newRow("trimmed meets length") << QVariant(QString(" abc ")) << 3 << -1 << true;
        // The maximum is measured before trimming, so the same " abc " counts as five and breaks a
        // limit of 4. The next row shows that the limit itself is allowed.
        QTest::newRow("untrimmed over max") << QVariant(QString(" abc ")) << 0 << 4 << false;
        QTest::newRow("at max") << QVariant(QString("abcd")) << 0 << 4 << true;
        // A value that is not text is judged by its text form, here "42".
        QTest::newRow("number") << QVariant(42) << 0 << -1 << true;
    }
    void text() {
        QFETCH(QVariant, value);
        QFETCH(int, length);
        QFETCH(int, maxLength);
        QFETCH(bool, expected);
        // The column cannot hold a missing value, so -1 is turned into nullopt here. Any value
        // from 0 up is passed on as a real limit.
        QCOMPARE(Valid::text(value, length, maxLength < 0 ? std::nullopt : std::optional<int>(maxLength)), expected);
    }

    void lengths_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("content 5") << "content" << "abcde" << false;
        // Padding does not count, so six letters between blanks pass while the five of the row
        // above do not.
        QTest::newRow("content 6 padded") << "content" << "  abcdef  " << true;
        QTest::newRow("title 2") << "title" << "ab" << false;
        QTest::newRow("title 3") << "title" << "abc" << true;
        QTest::newRow("title 100") << "title" << QString(100, u'a') << true;
        QTest::newRow("title 101") << "title" << QString(101, u'a') << false;
        // Titles are trimmed before they are measured: 104 characters with the padding, 100
        // without it, which is the highest length allowed.
        QTest::newRow("title padded 100") << "title" << QString("  " + QString(100, u'a') + "  ") << true;
        QTest::newRow("subtitle 1") << "subtitle" << "a" << false;
        QTest::newRow("subtitle 2") << "subtitle" << "ab" << true;
        QTest::newRow("subtitle 32") << "subtitle" << QString(32, u'a') << true;
        QTest::newRow("subtitle 33") << "subtitle" << QString(33, u'a') << false;
    }
    void lengths() {
        QFETCH(QString, op);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        // The last branch takes every op that was not named before it, so a new validator needs
        // its own branch here as well as its rows.
        const bool got = op == u"content" ? Valid::content(text) : op == u"title" ? Valid::title(text) : Valid::subtitle(text);
        QCOMPARE(got, expected);
    }

    void names_data() {
        QTest::addColumn<bool>("church");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("one word") << false << "Maria" << false;
        // Two letters are enough for a word. Together with the refused "Maria L" this sets the
        // minimum for each word, and it is why a particle such as "da" passes.
        QTest::newRow("two short words") << false << "Ana Li" << true;
        // Words are separated by exactly one space; a second one fails the name instead of being
        // collapsed.
        QTest::newRow("double space") << false << "Ana  Lima" << false;
        QTest::newRow("accents and particle") << false << "João da Silva" << true;
        QTest::newRow("ordinal") << false << "2º Batalhão Central" << true;
        QTest::newRow("one-letter word") << false << "Maria L" << false;
        // The text also has a proper space between two good words, so the line feed alone is what
        // must refuse it.
        QTest::newRow("line feed") << false << "Ana\nLima Souza" << false;
        QTest::newRow("trailing space") << false << "Ana Lima " << false;
        // "Ana " takes four characters, so 251 more make 255, the longest name accepted; the next
        // row has 256.
        QTest::newRow("255") << false << QString("Ana " + QString(251, u'a')) << true;
        QTest::newRow("256") << false << QString("Ana " + QString(252, u'a')) << false;
        QTest::newRow("church one word") << true << "Igreja" << false;
        QTest::newRow("church two words") << true << "Igreja Central" << true;
        // Church names admit punctuation and the ordinal sign, yet they follow the same rules of
        // two words and single spaces.
        QTest::newRow("church punctuation") << true << "Igreja S/A 1ª" << true;
        QTest::newRow("church double space") << true << "Igreja  Central" << false;
    }
    void names() {
        QFETCH(bool, church);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(church ? Valid::churchName(text) : Valid::name(text), expected);
    }

    void emails_data() {
        QTest::addColumn<bool>("full");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("simple two-letter tld") << false << "ana@igreja.br" << true;
        QTest::newRow("simple subdomain") << false << "ana.l_i-a@mail.igreja.com" << true;
        QTest::newRow("simple no dot") << false << "ana@igreja" << false;
        QTest::newRow("simple one-letter tld") << false << "ana@igreja.b" << false;
        // The plus sign separates the two validators: the simple one refuses it and the full one
        // accepts it.
        QTest::newRow("simple plus") << false << "ana+x@igreja.com" << false;
        QTest::newRow("full ok") << true << "ana+x@igreja.com.br" << true;
        // A space before the @ is allowed inside quotes only; the same text without quotes is
        // refused below.
        QTest::newRow("full quoted") << true << "\"ana lima\"@igreja.com" << true;
        QTest::newRow("full ip host") << true << "ana@[10.0.0.1]" << true;
        QTest::newRow("full double dot") << true << "ana..lima@igreja.com" << false;
        QTest::newRow("full space") << true << "ana lima@igreja.com" << false;
        QTest::newRow("full no host dot") << true << "ana@igreja" << false;
        // "@igreja.br" has ten characters, so 245 letters before it make 255, the longest address
        // accepted, and 246 make 256.
        QTest::newRow("full 255") << true << QString(QString(245, u'a') + "@igreja.br") << true;
        QTest::newRow("full 256") << true << QString(QString(246, u'a') + "@igreja.br") << false;
    }
    void emails() {
        QFETCH(bool, full);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(full ? Valid::email(text) : Valid::validateEmail(text), expected);
    }

    void documents_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        // Traced by the public CPF rule: weights 10 to 2 over the first nine digits give 295,
        // which leaves 9 modulo 11, and 11 - 9 = 2. Weights 11 to 2 over ten digits give 347,
        // which leaves 6, and 11 - 6 = 5. The check digits are therefore 25, and the next rows
        // alter one of them at a time.
        QTest::newRow("cpf masked") << "cpf" << "529.982.247-25" << true;
        QTest::newRow("cpf digits") << "cpf" << "52998224725" << true;
        QTest::newRow("cpf first check off") << "cpf" << "529.982.247-35" << false;
        QTest::newRow("cpf second check off") << "cpf" << "529.982.247-26" << false;
        // Repeated ones satisfy the arithmetic: the sums 54 and 65 both leave 10, and 11 - 10 = 1.
        // Refusing them takes a rule apart from the check digits.
        QTest::newRow("cpf repeated") << "cpf" << "111.111.111-11" << false;
        // This sequence also has correct check digits: 210 leaves 1, which gives 0, and 255 leaves
        // 2, which gives 9. It too has to be refused by name.
        QTest::newRow("cpf sequence") << "cpf" << "123.456.789-09" << false;
        QTest::newRow("cpf remainder below 2") << "cpf" << "000.000.001-91" << true;
        QTest::newRow("cpf 10 digits") << "cpf" << "5299822472" << false;
        QTest::newRow("cpf 12 digits") << "cpf" << "529982247250" << false;
        // The CNPJ weights run 5 to 2 and then 9 to 2, giving 102, which leaves 3, so 8. With that
        // digit added and the weights starting at 6, the sum is 120, which leaves 10, so 1.
        QTest::newRow("cnpj masked") << "cnpj" << "11.222.333/0001-81" << true;
        QTest::newRow("cnpj first check off") << "cnpj" << "11.222.333/0001-91" << false;
        QTest::newRow("cnpj second check off") << "cnpj" << "11.222.333/0001-82" << false;
        QTest::newRow("cnpj repeated") << "cnpj" << "11111111111111" << false;
        QTest::newRow("cnpj 13") << "cnpj" << "1122233300018" << false;
        QTest::newRow("document cpf") << "document" << "529.982.247-25" << true;
        QTest::newRow("document cnpj") << "document" << "11.222.333/0001-81" << true;
        // The general check accepts a CPF or a CNPJ, so a refusal means that the text failed as
        // both.
        QTest::newRow("document neither") << "document" << "11.222.333/0001-80" << false;
    }
    void documents() {
        QFETCH(QString, op);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        const bool got = op == u"cpf" ? Valid::cpf(text) : op == u"cnpj" ? Valid::cnpj(text) : Valid::document(text);
        QCOMPARE(got, expected);
    }

    void date_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("day first") << "10/03/2024" << true;
        QTest::newRow("year first") << "2024-03-10" << true;
        QTest::newRow("year first slash") << "2024/03/10" << true;
        // The shape is right but the day does not exist, so a pattern alone is not enough. The
        // leap day rows make the year count too.
        QTest::newRow("31 february") << "31/02/2024" << false;
        QTest::newRow("leap day") << "29/02/2024" << true;
        QTest::newRow("no leap day") << "29/02/2023" << false;
        QTest::newRow("31 april") << "31/04/2024" << false;
        QTest::newRow("month 13") << "2024-13-01" << false;
        // Day and month need two digits each; a short day is refused, not padded.
        QTest::newRow("one-digit day") << "1/03/2024" << false;
        QTest::newRow("empty") << "" << false;
    }
    void date() {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(Valid::date(text), expected);
    }

    void card_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("number 16 spaced") << "number" << "4111 1111 1111 1111" << true;
        // Digits are counted, with 14 to 16 accepted, and no checksum is applied: the Luhn sum of
        // this number is 27, not a multiple of ten, and it must still pass.
        QTest::newRow("number 14") << "number" << "41111111111111" << true;
        QTest::newRow("number 13") << "number" << "4111111111111" << false;
        QTest::newRow("number 17") << "number" << "41111111111111111" << false;
        // Spaces between the groups are ignored, but dashes are not.
        QTest::newRow("number dashes") << "number" << "4111-1111-1111-1111" << false;
        QTest::newRow("cvv 3") << "cvv" << "123" << true;
        QTest::newRow("cvv 4") << "cvv" << "1234" << true;
        QTest::newRow("cvv 2") << "cvv" << "12" << false;
        QTest::newRow("cvv 5") << "cvv" << "12345" << false;
        // The year may have two or four digits and the month must lie between 01 and 12; 00, 13
        // and a three-digit year are refused.
        QTest::newRow("validity long") << "validity" << "12/2030" << true;
        QTest::newRow("validity short") << "validity" << "12/30" << true;
        QTest::newRow("validity month 01") << "validity" << "01/30" << true;
        QTest::newRow("validity month 13") << "validity" << "13/30" << false;
        QTest::newRow("validity month 00") << "validity" << "00/30" << false;
        QTest::newRow("validity one char") << "validity" << "1" << false;
        QTest::newRow("validity 3-digit year") << "validity" << "12/030" << false;
    }
    void card() {
        QFETCH(QString, op);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        const bool got = op == u"number" ? Valid::cardNumber(text) : op == u"cvv" ? Valid::cardCvv(text) : Valid::cardValidity(text);
        QCOMPARE(got, expected);
    }

    void urls_data() {
        QTest::addColumn<bool>("image");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("https with path") << false << "https://igreja.app/eventos/1" << true;
        QTest::newRow("http") << false << "http://igreja.app" << true;
        QTest::newRow("ftp") << false << "ftp://igreja.app/a" << false;
        // The scheme and the path are present, so only the empty host can refuse this one.
        QTest::newRow("empty host") << false << "https:///caminho" << false;
        QTest::newRow("not a url") << false << "igreja app" << false;
        QTest::newRow("image upper") << true << "https://cdn.app/FOTO.JPG" << true;
        QTest::newRow("image webp") << true << "https://cdn.app/a.webp" << true;
        // An image address must end in its extension, so a query makes it fail although the path
        // ends in .jpg. VFile::determineMimeType differs here, since it ignores the query.
        QTest::newRow("image with query") << true << "https://cdn.app/a.jpg?x=1" << false;
        QTest::newRow("not an image") << true << "https://cdn.app/a.pdf" << false;
    }
    void urls() {
        QFETCH(bool, image);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(image ? Valid::isValidImageURL(text) : Valid::isValidUrl(text), expected);
    }
};

VELMAR_TEST_MAIN(TestValid)
#include "tst_valid.moc"
