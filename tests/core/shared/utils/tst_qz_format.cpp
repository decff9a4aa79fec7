/*
 * Checks the formatters for documents, phones, dates, money and accent removal, with tables that
 * pair an input with its exact expected text. Dates depend on the time zone of the process:
 * initTestCase sets it before the other slots run, and the one slot that switches zones has to put
 * it back. The money tables build their expected texts from the shared constants for the no-break
 * space and the bullets.
 */
#include "core/shared/utils/qz_format.h"
#include "tests/support/test_support.h"

#include <ctime>

using velmar::QzFormat;

namespace {
// It looks like a plain space, but a plain space in an expected amount would fail the comparison.
const QString nbsp = QStringLiteral("\u00A0");
// Four bullets whatever the amount, so the hidden text does not give away how many digits there
// are.
const QString bullets = QStringLiteral("\u2022\u2022\u2022\u2022");
}  // namespace

class TestQzFormat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // A fixed zone with no daylight saving in 2024 makes local times exact.
        qputenv("TZ", "America/Sao_Paulo");
        // tzset makes the C library take up the new TZ; with the variable alone, the earlier zone
        // could stay in force.
        tzset();
    }

    // The number of digits picks the mask, eleven for CPF and fourteen for CNPJ. The other lengths
    // tried here come back as they were given.
    void document_data() {
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("masked cpf") << QVariant(QStringLiteral("123.456.789-09")) << QStringLiteral("123.456.789-09");
        QTest::newRow("cpf digits") << QVariant(QStringLiteral("12345678909")) << QStringLiteral("123.456.789-09");
        QTest::newRow("cnpj digits") << QVariant(QStringLiteral("12345678000195")) << QStringLiteral("12.345.678/0001-95");
        // The value needs 64 bits, hence the qlonglong; its digits are then masked like the text
        // form.
        QTest::newRow("cnpj as number") << QVariant(qlonglong(12345678000195)) << QStringLiteral("12.345.678/0001-95");
        QTest::newRow("too short") << QVariant(QStringLiteral("12345")) << QStringLiteral("12345");
        QTest::newRow("12 digits unchanged") << QVariant(QStringLiteral("123456789012")) << QStringLiteral("123456789012");
        QTest::newRow("absent") << QVariant() << QString();
    }
    void document() {
        QFETCH(QVariant, input);
        QFETCH(QString, expected);
        QCOMPARE(QzFormat::document(input), expected);
    }

    void documentsWithFallback_data() {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("cpf") << "cpf" << QVariant(QStringLiteral("52998224725")) << QStringLiteral("529.982.247-25");
        // Here a wrong length gives a fallback text, whereas document() hands such an input back.
        QTest::newRow("cpf 10 digits") << "cpf" << QVariant(QStringLiteral("5299822472")) << QStringLiteral("Sem CPF");
        QTest::newRow("cpf empty") << "cpf" << QVariant(QString()) << QStringLiteral("Sem CPF");
        QTest::newRow("cnpj") << "cnpj" << QVariant(QStringLiteral("11.222.333/0001-81")) << QStringLiteral("11.222.333/0001-81");
        QTest::newRow("cnpj 13 digits") << "cnpj" << QVariant(QStringLiteral("1122233300018")) << QStringLiteral("Sem CNPJ");
        QTest::newRow("cnpj absent") << "cnpj" << QVariant() << QStringLiteral("Sem CNPJ");
        QTest::newRow("cpfCnpj 11") << "cpfCnpj" << QVariant(QStringLiteral("52998224725")) << QStringLiteral("529.982.247-25");
        QTest::newRow("cpfCnpj 14") << "cpfCnpj" << QVariant(QStringLiteral("11222333000181")) << QStringLiteral("11.222.333/0001-81");
        QTest::newRow("cpfCnpj 12") << "cpfCnpj" << QVariant(QStringLiteral("112223330001")) << QStringLiteral("Sem CPF / CNPJ");
        QTest::newRow("cep") << "cep" << QVariant(QStringLiteral("01310100")) << QStringLiteral("01.310-100");
        // The given mask is dropped and the eight digits are grouped anew, which adds the dot
        // after the second one.
        QTest::newRow("cep masked") << "cep" << QVariant(QStringLiteral("01310-100")) << QStringLiteral("01.310-100");
        // cepNumber has no fallback text: four or nine digits come back unchanged.
        QTest::newRow("cep short") << "cep" << QVariant(QStringLiteral("0131")) << QStringLiteral("0131");
        QTest::newRow("cep 9 digits") << "cep" << QVariant(QStringLiteral("013101000")) << QStringLiteral("013101000");
        QTest::newRow("cep absent") << "cep" << QVariant() << QString();
    }
    void documentsWithFallback() {
        QFETCH(QString, op);
        QFETCH(QVariant, input);
        QFETCH(QString, expected);
        QString got;
        // op picks the formatter. A name that matches none of the three falls through to
        // cepNumber, so a new operation needs its own branch. cpf and cpfCnpj get text, the other
        // two the variant itself.
        if (op == u"cpf") got = QzFormat::cpf(input.toString());
        else if (op == u"cnpj") got = QzFormat::cnpj(input);
        else if (op == u"cpfCnpj") got = QzFormat::cpfCnpj(input.toString());
        else got = QzFormat::cepNumber(input);
        QCOMPARE(got, expected);
    }

    // Rows are named after their digit count, which alone picks the layout: 8 or 9 digits stand
    // alone, 10 or 11 include an area code, 12 or 13 a country code too. The last group has four
    // digits, so the odd digit goes to the group before it. With 7 or 14 the fallback text
    // appears.
    void phone_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("7") << "3334444" << "Sem telefone";
        QTest::newRow("8") << "33334444" << "3333 4444";
        QTest::newRow("9") << "999998888" << "99999 8888";
        QTest::newRow("10") << "1133334444" << "(11) 3333 4444";
        QTest::newRow("11") << "(11) 99999-8888" << "(11) 99999 8888";
        QTest::newRow("12") << "551133334444" << "+55 (11) 3333 4444";
        QTest::newRow("13") << "+55 (11) 99999-8888" << "+55 (11) 99999 8888";
        QTest::newRow("14") << "55119999988881" << "Sem telefone";
        QTest::newRow("empty") << "" << "Sem telefone";
    }
    void phone() {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(QzFormat::partnerPhoneNumber(input), expected);
    }

    void convertDate_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // Sao Paulo is three hours behind UTC, so 15:30 becomes 12:30.
        QTest::newRow("utc instant to local") << "2024-03-10T15:30:00.000Z" << "dd/MM/yyyy - HH:mm" << "10/03/2024 - 12:30";
        QTest::newRow("utc without millis") << "2024-03-10T15:30:00Z" << "HH:mm" << "12:30";
        QTest::newRow("offset honoured") << "2024-03-10T15:30:00-03:00" << "dd/MM/yyyy - HH:mm" << "10/03/2024 - 15:30";
        // 23:30 at +01:00 is 22:30 UTC and so 19:30 local time.
        QTest::newRow("offset without colon") << "2024-03-10T23:30:00+0100" << "dd/MM HH:mm" << "10/03 19:30";
        // The shift happens before the date is taken: 01:00 UTC is 22:00 on the day before.
        QTest::newRow("crosses midnight") << "2024-03-10T01:00:00.000Z" << "dd/MM/yyyy" << "09/03/2024";
        QTest::newRow("local date-time") << "2024-03-10 08:05:09" << "dd/MM/yyyy hh:mm" << "10/03/2024 08:05";
        // "hh" runs on the 12-hour clock, so 20:05 reads the same as 08:05; "HH" keeps 24 hours.
        QTest::newRow("12-hour clock") << "2024-03-10 20:05:09" << "dd/MM/yyyy hh:mm" << "10/03/2024 08:05";
        QTest::newRow("year first slash") << "2024/03/10" << "dd/MM/yyyy" << "10/03/2024";
        QTest::newRow("year first dash") << "2024-03-10" << "dd/MM" << "10/03";
        QTest::newRow("day first") << "05/06/2024" << "dd/MM/yyyy" << "05/06/2024";
        // Both numbers could be the month. Day first wins, and the output order makes it visible:
        // 5 June, not 6 May.
        QTest::newRow("day first dash") << "05-06-2024" << "yyyy-MM-dd" << "2024-06-05";
        QTest::newRow("13 is a day") << "13/06/2024" << "dd/MM/yyyy" << "13/06/2024";
        // There is no month 13, so the day-first reading fails and the month-first one gives 13
        // June.
        QTest::newRow("month first only when day first fails") << "06/13/2024" << "dd/MM/yyyy" << "13/06/2024";
        QTest::newRow("leap day") << "29/02/2024" << "dd/MM/yyyy" << "29/02/2024";
        // Neither order gives a real date, and the result must be empty text rather than a day
        // rolled over into March.
        QTest::newRow("no 31 february") << "31/02/2024" << "dd/MM/yyyy" << "";
        QTest::newRow("no 29 february 2023") << "2023-02-29" << "dd/MM/yyyy" << "";
        // Quoted text is copied as it is, so the letters of "de" are not taken for pattern
        // letters.
        QTest::newRow("month name") << "2024-03-10" << "dd 'de' MMMM" << "10 de março";
        QTest::newRow("weekday") << "2024-03-10" << "EEEE" << "domingo";
        QTest::newRow("iso fallback") << "2024-03-10T15:30" << "HH:mm" << "15:30";
        QTest::newRow("word") << "amanhã" << "dd/MM/yyyy" << "";
        QTest::newRow("empty") << "" << "dd/MM/yyyy" << "";
    }
    void convertDate() {
        QFETCH(QString, input);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(QzFormat::convertDate(input, pattern), expected);
    }

    // A text without "Z" or an offset is a wall-clock time wherever the program runs; one with
    // either is an instant shown in the local zone.
    void zonelessTimesAreLocal_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Both zones expect the same text, which shows that no shift is applied to a time without
        // a zone.
        for (const QByteArray zone : {QByteArray("America/Sao_Paulo"), QByteArray("Asia/Tokyo")}) {
            QTest::addRow("%s zone-less", zone.constData()) << zone << "2024-03-10T01:00:00" << "10/03/2024 01:00";
            QTest::addRow("%s zone-less millis", zone.constData()) << zone << "2024-03-10T23:30:00.250" << "10/03/2024 23:30";
        }
        QTest::newRow("Sao Paulo Z") << QByteArray("America/Sao_Paulo") << "2024-03-10T01:00:00Z" << "09/03/2024 22:00";
        QTest::newRow("Tokyo Z") << QByteArray("Asia/Tokyo") << "2024-03-10T01:00:00Z" << "10/03/2024 10:00";
        // 23:30 at -03:00 is 02:30 UTC on the 11th, and Tokyo is nine hours ahead of that.
        QTest::newRow("Tokyo offset") << QByteArray("Asia/Tokyo") << "2024-03-10T23:30:00-03:00" << "11/03/2024 11:30";
    }
    void zonelessTimesAreLocal() {
        QFETCH(QByteArray, zone);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        qputenv("TZ", zone);
        tzset();
        // Both calls must run while the row's zone is set. The zone goes back before the
        // comparisons, since a failing QCOMPARE returns at once and would leave the wrong zone to
        // the slots that follow.
        const QString shown = QzFormat::convertDate(input, QStringLiteral("dd/MM/yyyy HH:mm"));
        const QDateTime parsed = QzFormat::parseDate(input);
        qputenv("TZ", "America/Sao_Paulo");
        tzset();
        QCOMPARE(shown, expected);
        QVERIFY(parsed.isValid());
    }

    // isInt says that the amount is in cents, so 123456 gives 1.234,56; without it the amount is
    // in whole units, and 12.5 gives 12,50. hide wins over the value, so absent or unreadable
    // amounts turn into bullets too.
    void currency_data() {
        QTest::addColumn<QVariant>("amount");
        QTest::addColumn<bool>("hide");
        QTest::addColumn<bool>("isInt");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero cents") << QVariant(0) << false << true << QString("R$" + nbsp + "0,00");
        QTest::newRow("grouped") << QVariant(123456) << false << true << QString("R$" + nbsp + "1.234,56");
        QTest::newRow("millions") << QVariant(qlonglong(123456789)) << false << true << QString("R$" + nbsp + "1.234.567,89");
        // The minus sign stands between "R$" and the no-break space, not in front of the digits.
        QTest::newRow("negative") << QVariant(-150) << false << true << QString("R$-" + nbsp + "1,50");
        QTest::newRow("one cent") << QVariant(1) << false << true << QString("R$" + nbsp + "0,01");
        // A missing amount gives a bare "0" without the currency sign, so it differs from a real
        // zero, which gives 0,00 with the sign.
        QTest::newRow("absent") << QVariant() << false << true << QStringLiteral("0");
        QTest::newRow("absent hidden") << QVariant() << true << true << bullets;
        QTest::newRow("hidden") << QVariant(123456) << true << true << bullets;
        QTest::newRow("decimal") << QVariant(12.5) << false << false << QString("R$" + nbsp + "12,50");
        // A fractional double is not accepted as cents: the result is the bare "0", not 12 or 13
        // cents.
        QTest::newRow("decimal with isInt") << QVariant(12.5) << false << true << QStringLiteral("0");
        // The space is dropped and the comma is read as the decimal mark, so the value is 1234.5.
        QTest::newRow("text with comma") << QVariant(QStringLiteral("1 234,5")) << false << false << QString("R$" + nbsp + "1.234,50");
        // This is 200.5001 cents, just over the half, so it goes up to 201.
        QTest::newRow("rounded to cent") << QVariant(2.005001) << false << false << QString("R$" + nbsp + "2,01");
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << false << false << QStringLiteral("0");
        QTest::newRow("hidden text") << QVariant(QStringLiteral("abc")) << true << false << bullets;
    }
    void currency() {
        QFETCH(QVariant, amount);
        QFETCH(bool, hide);
        QFETCH(bool, isInt);
        QFETCH(QString, expected);
        QCOMPARE(QzFormat::toRealCurrency(amount, hide, isInt), expected);
    }

    // The pages' one money text: whole cents, never "0" for zero, bullets when hidden.
    void money_data() {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("expected");
        // Qt Test wants the exact column type in each row, so the literals need the qint64 cast.
        QTest::newRow("zero") << qint64(0) << false << QString("R$" + nbsp + "0,00");
        QTest::newRow("grouped") << qint64(123456) << false << QString("R$" + nbsp + "1.234,56");
        // The amount must stay 64 bits wide all the way; cut to 32 bits it would show another sum.
        QTest::newRow("beyond 32 bits") << qint64(1234567890123) << false << QString("R$" + nbsp + "12.345.678.901,23");
        QTest::newRow("negative") << qint64(-150) << false << QString("R$-" + nbsp + "1,50");
        QTest::newRow("hidden") << qint64(123456) << true << bullets;
        QTest::newRow("hidden zero") << qint64(0) << true << bullets;
    }
    void money() {
        QFETCH(qint64, cents);
        QFETCH(bool, hidden);
        QFETCH(QString, expected);
        QCOMPARE(QzFormat::money(cents, hidden), expected);
    }

    void removeAccent_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("remove");
        QTest::addColumn<QString>("expected");
        // The set includes a space, so the words are joined. With an empty set, the outer spaces
        // still go and inner runs shrink to one, as the next row shows.
        QTest::newRow("registry set") << "  São  Paulo-SP " << "/.- " << "saopaulosp";
        QTest::newRow("empty set") << "  São  Paulo-SP " << "" << "sao paulo-sp";
        QTest::newRow("upper accents") << "ÁÉÍÓÚÇÑÃÕÂÊÔÜ" << "" << "aeioucnaoaeou";
        // The argument is a list of single characters, not a pattern: brackets stand for
        // themselves and the repeated brace changes nothing.
        QTest::newRow("document set") << "529.982.247-25" << ",.!?;:()[]{}}/- " << "52998224725";
        // Taking out the dot leaves two spaces side by side, so runs must be collapsed after the
        // removal and not before.
        QTest::newRow("spaces collapse after removal") << "a . b" << "." << "a b";
        QTest::newRow("null") << QString() << "" << "";
    }
    void removeAccent() {
        QFETCH(QString, input);
        QFETCH(QString, remove);
        QFETCH(QString, expected);
        QCOMPARE(QzFormat::removeAccentAndPonctuation(input, remove), expected);
    }
};

VELMAR_TEST_MAIN(TestQzFormat)
#include "tst_qz_format.moc"
