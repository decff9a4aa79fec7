/*
 * Reads the Cnpj and CompanyEntity records from JSON maps, writes them back and compares. Cnpj
 * accepts an empty map and fills its fields from alternative keys, while CompanyEntity throws a
 * DataFormatError when a required part is missing. The slots for the company all start from
 * kCompanyMinimal and parse it again for each change, so they do not affect one another.
 */
#include "tests/support/test_support.h"

#include "core/features/cnpj/domain/entities/cnpj.h"
#include "core/features/cnpj/domain/entities/company_entity.h"
#include "core/shared/domain/failure.h"

using namespace velmar;

namespace {
// Holds just the two objects that a company entry needs. The second id is written as a real,
// 9491000.0, so that reading it also tests the conversion to an integer.
const char* const kCompanyMinimal =
    R"({"legalNature": {"id": 3999, "description": "Associação Privada"},
        "mainCNAE": {"id": 9491000.0, "description": "Organizações religiosas"}})";
}  // namespace

// The two registry records: their fallback keys, the values they turn into text and the keys a
// company entry cannot do without.
class TestCnpjRecords : public QObject {
    Q_OBJECT
private slots:
    void cnpjReadsItsFallbacks_data() {
        QTest::addColumn<Json>("map");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("updatedAt");
        QTest::newRow("razaoSocial only") << Json::parse(R"({"razaoSocial": "IBE", "situacaoCadastral": "ATIVA"})")
                                          << "IBE" << "ATIVA" << "";
        // "nomeEmpresarial" wins when both names are present, and "_updatedDate" is used because
        // neither of the other two date keys is there.
        QTest::newRow("both names") << Json::parse(R"({"nomeEmpresarial": "A", "razaoSocial": "B", "_updatedDate": "2026-01-02"})")
                                    << "A" << "" << "2026-01-02";
        // The number 2 becomes the text "2". Of the two dates, "_updatedAt" is preferred to
        // "_updatedDate".
        QTest::newRow("numeric situation") << Json::parse(R"({"situacaoCadastral": 2, "_updatedAt": "x", "_updatedDate": "y"})")
                                           << "" << "2" << "x";
        QTest::newRow("updatedAt wins") << Json::parse(R"({"updatedAt": "u", "_updatedDate": "y"})") << "" << "" << "u";
    }
    void cnpjReadsItsFallbacks() {
        QFETCH(Json, map);
        QFETCH(QString, name);
        QFETCH(QString, situation);
        QFETCH(QString, updatedAt);
        const Cnpj c = Cnpj::fromMap(map);
        // value_or turns a missing name into "", so an empty cell in the table stands for both
        // cases.
        QCOMPARE(c.nomeEmpresarial.value_or(QString()), name);
        QCOMPARE(c.situacaoCadastral, situation);
        QCOMPARE(c.updatedAt, updatedAt);
        // A value found under a fallback key must survive being written and read again.
        QCOMPARE(Cnpj::fromMap(c.toMap()), c);
    }

    void cnpjWritesEveryKey() {
        const Cnpj c = Cnpj::fromMap(Json::parse(R"({"razaoSocial": "IBE", "cnaePrincipal": {"codigo": 9491000, "descricao": "R"},
                                                 "cnaeSecundario": []})"));
        const Json map = c.toMap();
        QCOMPARE(map.size(), size_t(27));
        // The name came in as "razaoSocial" but is written only under the main key.
        QVERIFY(map["nomeEmpresarial"] == Json("IBE"));
        QVERIFY(!map.contains("razaoSocial"));
        // The activity is kept as it came, with its code still a number.
        QCOMPARE(map["cnaePrincipal"].dump(), std::string(R"({"codigo":9491000,"descricao":"R"})"));
        QVERIFY(map["cnaeSecundario"].is_array() && map["cnaeSecundario"].empty());  // empty stays empty
        QVERIFY(Cnpj::fromMap(Json::object()).cnaeSecundario == std::nullopt);      // absent stays absent
        QVERIFY(map["url"].is_null());
        QVERIFY(c.toString().startsWith("Cnpj(cnpj: null, matriz: null, nomeEmpresarial: IBE,"));
        QCOMPARE(qHash(Cnpj::fromMap(map)), qHash(c));
    }

    void companyEntityReadsOptionalsAndCodes() {
        const CompanyEntity bare = CompanyEntity::fromMap(Json::parse(kCompanyMinimal));
        QCOMPARE(bare.legalNature.id, qint64(3999));
        QCOMPARE(bare.mainCNAE.id, qint64(9491000));  // a JSON number taken as an integer
        QVERIFY(!bare.companySize && !bare.registrationStatus && !bare.address && !bare.emails && !bare.phones &&
                !bare.secondaryCNAEs && !bare.equity);
        const Json map = bare.toMap();
        QCOMPARE(map.size(), size_t(15));
        // QVERIFY2 prints the key, which tells a maintainer which pass of the loop failed.
        for (const char* key : {"companySize", "registrationStatus", "address", "emails", "phones", "secondaryCNAEs"})
            QVERIFY2(map[key].is_null(), key);
        QCOMPARE(CompanyEntity::fromMap(map), bare);

        Json full = Json::parse(kCompanyMinimal);
        full["equity"] = 15000;
        // The three entries cover the cases in turn: only "areaCode", which is used as the area;
        // both keys, where "area" wins with "11"; and an empty object, which is accepted and gives
        // a default PhoneEntity.
        full["phones"] = Json::parse(R"([{"areaCode": "19", "number": "32345678"}, {"area": "11", "areaCode": "12"}, {}])");
        const CompanyEntity company = CompanyEntity::fromMap(full);
        // The integer 15000 is accepted for a field held as a double.
        QCOMPARE(company.equity, std::optional<double>(15000.0));
        QCOMPARE(company.phones->at(0).area, QStringLiteral("19"));
        QCOMPARE(company.phones->at(1).area, QStringLiteral("11"));
        QCOMPARE(company.phones->at(2), PhoneEntity{});
        // Only "area" is written, so the fallback key disappears after one round trip.
        QCOMPARE(company.toMap()["phones"][0].dump(), std::string(R"({"area":"19","number":"32345678"})"));
        QVERIFY(company.toString().contains("legalNature: LegalNatureEntity(id: 3999, description: Associação Privada)"));
        QVERIFY(company != bare);
    }

    void companyEntityNeedsItsRequiredKeys_data() {
        QTest::addColumn<QString>("drop");
        QTest::newRow("legal nature") << "legalNature";
        QTest::newRow("main activity") << "mainCNAE";
    }
    void companyEntityNeedsItsRequiredKeys() {
        QFETCH(QString, drop);
        Json map = Json::parse(kCompanyMinimal);
        map.erase(drop.toStdString());
        QVERIFY_THROWS_EXCEPTION(DataFormatError, CompanyEntity::fromMap(map));
        // erase changed the map, so it is parsed afresh before the same key is set to null. A null
        // required part must fail just like a missing one.
        map = Json::parse(kCompanyMinimal);
        map[drop.toStdString()] = nullptr;
        QVERIFY_THROWS_EXCEPTION(DataFormatError, CompanyEntity::fromMap(map));
        // Input that is not an object at all must raise the same kind of error, whichever key the
        // row names.
        QVERIFY_THROWS_EXCEPTION(DataFormatError, CompanyEntity::fromMap(Json("texto")));
    }
};

VELMAR_TEST_MAIN(TestCnpjRecords)
#include "tst_cnpj_records.moc"
