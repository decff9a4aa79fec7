/*
 * Models a company's registry data as nested value types that can be read from JSON, written,
 * compared, hashed and printed. Code-and-description pairs share one template, and a small tag
 * type supplies the name and makes each use a separate type. The company record combines these
 * with contact and address parts, some required and some optional. The field lists serve the
 * shared record helpers, while fromMap and toMap name the keys on their own, so a new member has
 * to be added in three places.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmar {

// A registry code with its description (legal nature, size, situation, activity): one shape,
// one class name each.
template <typename Tag>
struct CodedCompanyEntity {
    // Starts at 0, so a default-built value cannot be told from a real code of 0 by the id alone.
    qint64 id = 0;
    QString description;

    static CodedCompanyEntity fromMap(const Json& map) {
        // Tag::name is the label here, so the check knows a legal nature from a company size
        // although the code is shared.
        json::requireObject(map, Tag::name);
        return {json::readTruncatedInt(map, {"id"}), json::readText(map, {"description"})};
    }
    // The id goes in as it is and is written even when it is 0.
    Json toMap() const { return Json{{"id", id}, {"description", json::write(description)}}; }
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf(Tag::name, record::field("id", &CodedCompanyEntity::id),
                                record::field("description", &CodedCompanyEntity::description));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const CodedCompanyEntity& other) const { return record::equal(*this, other); }
};
// One template covers the aliases below by deducing Tag; as a template it can sit in a header
// without inline.
template <typename Tag>
size_t qHash(const CodedCompanyEntity<Tag>& r, size_t seed = 0) {
    return record::hashOf(r, seed);
}

namespace detail_company_entity {
// The tags hold no data of their own; they carry a name and make the aliases distinct, so a
// CompanySizeEntity cannot be assigned to a LegalNatureEntity by mistake.
struct LegalNature { static constexpr const char* name = "LegalNatureEntity"; };
struct CompanySize { static constexpr const char* name = "CompanySizeEntity"; };
struct RegistrationStatus { static constexpr const char* name = "RegistrationStatusEntity"; };
// Lives in the detail namespace, so it does not clash with the Cnae struct of cnpj.h, which has
// other keys and members.
struct Cnae { static constexpr const char* name = "CNAECompanyEntity"; };
}  // namespace detail_company_entity

using LegalNatureEntity = CodedCompanyEntity<detail_company_entity::LegalNature>;
using CompanySizeEntity = CodedCompanyEntity<detail_company_entity::CompanySize>;
using RegistrationStatusEntity = CodedCompanyEntity<detail_company_entity::RegistrationStatus>;
using CNAECompanyEntity = CodedCompanyEntity<detail_company_entity::Cnae>;

// One e-mail contact; the domain is read from a key of its own, not derived from the address.
struct EmailEntity {
    QString address, domain;

    static EmailEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("EmailEntity", record::field("address", &EmailEntity::address),
                                record::field("domain", &EmailEntity::domain));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const EmailEntity& other) const { return record::equal(*this, other); }
};

// One phone number with its area held apart; both are text, so leading zeros survive.
struct PhoneEntity {
    QString area;  // "area", else "areaCode"
    QString number;

    static PhoneEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("PhoneEntity", record::field("area", &PhoneEntity::area),
                                record::field("number", &PhoneEntity::number));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const PhoneEntity& other) const { return record::equal(*this, other); }
};

// The company's address. Street, city and state are plain text and empty when the reply lacks
// them; number, district and details can be unset. The member order matters, because fromMap fills
// the struct by position.
struct AddressCompanyEntity {
    QString street;
    std::optional<QString> number, district;
    QString city, state;
    std::optional<QString> details;

    static AddressCompanyEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "AddressCompanyEntity", record::field("street", &AddressCompanyEntity::street),
            record::field("number", &AddressCompanyEntity::number),
            record::field("district", &AddressCompanyEntity::district), record::field("city", &AddressCompanyEntity::city),
            record::field("state", &AddressCompanyEntity::state), record::field("details", &AddressCompanyEntity::details));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const AddressCompanyEntity& other) const { return record::equal(*this, other); }
};

// The registry data of the current church's own CNPJ.
struct CompanyEntity {
    // Read as plain text, so a missing value shows as empty and does not fail the reply.
    QString updatedDate, documentNumber, corporateName;
    std::optional<QString> fantasyName;
    LegalNatureEntity legalNature;  // required: a reply without it is malformed
    std::optional<QString> openingDate;
    std::optional<CompanySizeEntity> companySize;
    std::optional<double> equity;  // share capital in reais, not cents
    std::optional<RegistrationStatusEntity> registrationStatus;
    std::optional<QList<EmailEntity>> emails;
    std::optional<QList<PhoneEntity>> phones;
    std::optional<QString> zipCode;
    std::optional<AddressCompanyEntity> address;
    CNAECompanyEntity mainCNAE;  // required
    std::optional<QList<CNAECompanyEntity>> secondaryCNAEs;

    // The required parts are enforced only here: a CompanyEntity built by default holds id 0 and
    // an empty description in legalNature and mainCNAE.
    static CompanyEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "CompanyEntity", record::field("updatedDate", &CompanyEntity::updatedDate),
            record::field("documentNumber", &CompanyEntity::documentNumber),
            record::field("corporateName", &CompanyEntity::corporateName),
            record::field("fantasyName", &CompanyEntity::fantasyName),
            record::field("legalNature", &CompanyEntity::legalNature),
            record::field("openingDate", &CompanyEntity::openingDate),
            record::field("companySize", &CompanyEntity::companySize), record::field("equity", &CompanyEntity::equity),
            record::field("registrationStatus", &CompanyEntity::registrationStatus),
            record::field("emails", &CompanyEntity::emails), record::field("phones", &CompanyEntity::phones),
            record::field("zipCode", &CompanyEntity::zipCode), record::field("address", &CompanyEntity::address),
            record::field("mainCNAE", &CompanyEntity::mainCNAE),
            record::field("secondaryCNAEs", &CompanyEntity::secondaryCNAEs));
    }
    QString toString() const { return record::textOf(*this); }
    // Compares the stored values, so two replies that differ only in updatedDate give unequal
    // companies.
    bool operator==(const CompanyEntity& other) const { return record::equal(*this, other); }
};

// Inline, because more than one source file may include this header. A type's hash and its
// operator== must keep covering the same fields, or equal values could land in different hash
// buckets.
inline size_t qHash(const EmailEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const PhoneEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const AddressCompanyEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const CompanyEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
