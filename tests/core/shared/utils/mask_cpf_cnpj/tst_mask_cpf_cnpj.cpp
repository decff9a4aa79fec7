/*
 * Checks how a document number is shown: eleven digits are masked as a CPF, fourteen are left as
 * typed, and other lengths give an error text.
 */
#include "tests/support/test_support.h"

#include "core/shared/utils/mask_cpf_cnpj.h"

// A card holder's document as the card screens show it.
class TestMaskCpfCnpj : public QObject {
    Q_OBJECT
private slots:
    void masks_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("shown");
        // The first three and the last two digits are hidden: 123 and 09 go, 456 and 789 stay.
        QTest::newRow("CPF digits") << "12345678909" << "•••.456.789-••";
        QTest::newRow("CPF with its mask") << "123.456.789-09" << "•••.456.789-••";
        QTest::newRow("CNPJ with its mask unchanged") << "12.345.678/0001-95" << "12.345.678/0001-95";
        QTest::newRow("CNPJ digits unchanged") << "12345678000195" << "12345678000195";
        QTest::newRow("three digits") << "123" << "Número inválido";
        QTest::newRow("twelve digits") << "123456789012" << "Número inválido";
        QTest::newRow("empty") << "" << "Número inválido";
        // Digits are counted, not characters: this text is 14 characters long but has 11 digits,
        // so it is masked as a CPF.
        QTest::newRow("letters do not count") << "abc12345678909" << "•••.456.789-••";
    }
    void masks() {
        QFETCH(QString, document);
        QFETCH(QString, shown);
        QCOMPARE(velmar::maskCpfCnpj(document), shown);
    }
};

VELMAR_TEST_MAIN(TestMaskCpfCnpj)
#include "tst_mask_cpf_cnpj.moc"
