/*
 * Fills the church and payment records in steps, as a wizard would, and checks the maps they send.
 * Each slot builds a small record, derives others from it through copyWith and compares the maps,
 * texts and hashes. Fields that were not filled stay in the map as null, so the number of keys
 * does not depend on how far the user got.
 */
#include "tests/support/test_support.h"

#include "core/features/church/domain/entities/register_church_params.h"
#include "core/features/church/domain/entities/register_payment_params_entity.h"

using namespace velmar;

// The two records the registration wizards fill and send.
class TestRegistrationRecords : public QObject {
    Q_OBJECT
private slots:
    void churchParamsSendEveryKey() {
        const RegisterChurchParams started{.documentNumber = "12.345.678/0001-95", .documentType = "cnpj"};
        const Json map = started.toMap();
        QCOMPARE(map.size(), size_t(17));
        QCOMPARE(map.begin().key(), std::string("documentNumber"));
        QCOMPARE((--map.end()).key(), std::string("phoneNumber"));
        QVERIFY(map["name"].is_null() && map["phoneNumber"].is_null());

        // A copy keeps what it is not given and never changes the document type.
        const RegisterChurchParams named = started.copyWith({.name = "IBE", .city = "Campinas"});
        // Only the city is given, so the name has to come from the record copied, which was itself
        // a copy.
        const RegisterChurchParams moved = named.copyWith({.city = "Sumaré"});
        QCOMPARE(moved.name, std::optional<QString>("IBE"));
        QCOMPARE(moved.city, std::optional<QString>("Sumaré"));
        QCOMPARE(moved.documentType, QStringLiteral("cnpj"));
        QVERIFY(moved != named);
        QCOMPARE(named.copyWith({}), named);
        QCOMPARE(qHash(named.copyWith({})), qHash(named));

        // The text form puts phoneNumber before the coordinates.
        const QString text = started.toString();
        // indexOf gives -1 when the text is missing, so "> 0" means found.
        QVERIFY(text.indexOf("referencePoint: null, phoneNumber: null, latitude: null, longitude: null)") > 0);
    }

    void paymentRecordCopiesNeverClear() {
        const RegisterPaymentChurch basic{.email = "contato@ibe.org", .document = "12345678000195", .type = "company"};
        const Json map = basic.toMap();
        QCOMPARE(map.size(), size_t(21));
        int nulls = 0;
        // Three of the 21 fields were given, which leaves 18 nulls and shows that no other field
        // has a default of its own.
        for (const auto& [key, value] : map.items()) nulls += value.is_null();
        QCOMPARE(nulls, 18);

        const RegisterPaymentChurch earning = basic.copyWith({.monthlyIncome = 100000});
        // In copyWith an empty optional means "not given", so a stored income cannot be removed
        // this way. Zero is a real value and does replace it.
        QCOMPARE(earning.copyWith({.monthlyIncome = std::nullopt}).monthlyIncome, std::optional<qint64>(100000));
        QCOMPARE(earning.copyWith({.monthlyIncome = 0}).monthlyIncome, std::optional<qint64>(0));
        QVERIFY(earning.toMap()["monthlyIncome"] == Json(100000));

        // The flag has three states, and an explicit false must be sent as false and not as the
        // null of an unanswered question.
        const RegisterPaymentChurch yes = basic.copyWith({.selfDeclaredLegalRepresentative = true});
        const RegisterPaymentChurch no = basic.copyWith({.selfDeclaredLegalRepresentative = false});
        QVERIFY(yes != no);
        QVERIFY(no.toMap()["selfDeclaredLegalRepresentative"] == Json(false));
    }
};

VELMAR_TEST_MAIN(TestRegistrationRecords)
#include "tst_registration_records.moc"
