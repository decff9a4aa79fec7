/*
 * Builds the company record and its parts from a reply and writes them back. The company reader
 * goes through the reply once and hands nested objects to the part readers, treating two of them
 * as mandatory and the rest as optional. A failure in a mandatory part travels up as an exception,
 * so the caller then gets no record at all. Writing mirrors this, with write() turning nested
 * parts and optionals into JSON.
 */
#include "core/features/cnpj/domain/entities/company_entity.h"

#include "core/shared/domain/record_readers.h"
#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/failure.h"

namespace velmar {

using namespace velmar::json;

namespace detail_company_entity_cpp {
// Looks up a key that must be there and fails with its name otherwise. The result refers into map,
// so it is valid only while map lives and is unchanged; its kind is left for the caller's fromMap
// to check.
const Json& requiredKey(const Json& map, const char* key) {
    const Json* value = find(map, {key});
    if (!value) throw DataFormatError(QString::fromLatin1(key));
    return *value;
}
}  // namespace detail_company_entity_cpp

EmailEntity EmailEntity::fromMap(const Json& map) {
    requireObject(map, "emails");
    return {readText(map, {"address"}), readText(map, {"domain"})};
}
Json EmailEntity::toMap() const { return Json{{"address", write(address)}, {"domain", write(domain)}}; }
QString EmailEntity::toJson() const { return toQString(toMap().dump()); }

PhoneEntity PhoneEntity::fromMap(const Json& map) {
    requireObject(map, "phones");
    // Either spelling fills the area, but toMap writes only "area".
    return {readText(map, {"area", "areaCode"}), readText(map, {"number"})};
}
Json PhoneEntity::toMap() const { return Json{{"area", write(area)}, {"number", write(number)}}; }
QString PhoneEntity::toJson() const { return toQString(toMap().dump()); }

AddressCompanyEntity AddressCompanyEntity::fromMap(const Json& map) {
    requireObject(map, "address");
    // Values are matched to members by position: street, number, district, city, state, details.
    // Swapping neighbours such as city and state would still compile and mix up the address.
    return {readText(map, {"street"}), readOptText(map, {"number"}), readOptText(map, {"district"}),
            readText(map, {"city"}),   readText(map, {"state"}),     readOptText(map, {"details"})};
}
Json AddressCompanyEntity::toMap() const {
    return Json{{"street", write(street)}, {"number", write(number)}, {"district", write(district)},
                {"city", write(city)},     {"state", write(state)},   {"details", write(details)}};
}
QString AddressCompanyEntity::toJson() const { return toQString(toMap().dump()); }

CompanyEntity CompanyEntity::fromMap(const Json& map) {
    using detail_company_entity_cpp::requiredKey;
    requireObject(map, "message");
    CompanyEntity r;
    r.updatedDate = readText(map, {"updatedDate"});
    r.documentNumber = readText(map, {"documentNumber"});
    r.corporateName = readText(map, {"corporateName"});
    r.fantasyName = readOptText(map, {"fantasyName"});
    // Without this key the read stops with an error naming "legalNature"; a value that is not an
    // object is refused by the part's own check.
    r.legalNature = LegalNatureEntity::fromMap(requiredKey(map, "legalNature"));
    r.openingDate = readOptText(map, {"openingDate"});
    // In contrast to legalNature, a missing size leaves the field unset and the read goes on.
    r.companySize = record::readOptNested<CompanySizeEntity>(map, "companySize");
    r.equity = readOptDouble(map, {"equity"});
    r.registrationStatus = record::readOptNested<RegistrationStatusEntity>(map, "registrationStatus");
    r.emails = record::readOptList<EmailEntity>(map, {"emails"});
    r.phones = record::readOptList<PhoneEntity>(map, {"phones"});
    r.zipCode = readOptText(map, {"zipCode"});
    r.address = record::readOptNested<AddressCompanyEntity>(map, "address");
    // The second mandatory part; a failure here discards the fields read so far, because r is
    // local.
    r.mainCNAE = CNAECompanyEntity::fromMap(requiredKey(map, "mainCNAE"));
    r.secondaryCNAEs = record::readOptList<CNAECompanyEntity>(map, {"secondaryCNAEs"});
    return r;
}

Json CompanyEntity::toMap() const {
    return Json{{"updatedDate", write(updatedDate)},
                {"documentNumber", write(documentNumber)},
                {"corporateName", write(corporateName)},
                {"fantasyName", write(fantasyName)},
                {"legalNature", write(legalNature)},
                {"openingDate", write(openingDate)},
                {"companySize", write(companySize)},
                {"equity", write(equity)},
                {"registrationStatus", write(registrationStatus)},
                {"emails", write(emails)},
                {"phones", write(phones)},
                {"zipCode", write(zipCode)},
                {"address", write(address)},
                {"mainCNAE", write(mainCNAE)},
                {"secondaryCNAEs", write(secondaryCNAEs)}};
}

QString CompanyEntity::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
