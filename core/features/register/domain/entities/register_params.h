/*
 * Defines the record a sign-up fills in and the holder that keeps it between steps. A with_ method
 * gives a changed copy, and updateRegisterUserState puts that copy in place of the held one.
 * fieldList names the members once, and text, equality and hash all draw on it, while fromMap and
 * toMap spell the keys out by hand. A new member therefore needs an entry in fieldList, in fromMap
 * and in toMap, besides its with_ method.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMap>
#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// The registration wizard's record: filled step by step, posted by the review step.
struct RegisterParams {
    // Plain texts have no "not given" state: a value that was missing and one that was left empty
    // look the same here.
    QString documentNumber, documentType, name, email, password, birthday, phone;
    // The phone split into parts by key. toMap puts countryCode, number, areaCode and type first,
    // and keeps other keys too.
    QMap<QString, QString> phoneNumber;
    QString did, userAgent;
    // Optional, so that "not given" stays apart from an empty text. This number is a member of its
    // own and has nothing to do with the "number" key in phoneNumber.
    std::optional<QString> postalCode, road, neighborhood, city, state, country, number, complement, referencePoint, latitude, longitude;

    // Missing or null required texts read as "", a missing "phoneNumber" as an empty map.
    static RegisterParams fromMap(const Json& map);
    // The inverse of fromMap, key for key. It holds the real password, where toString prints the
    // mask.
    Json toMap() const;
    // The text of toMap, so the password is readable in it as well.
    QString toJson() const;
    // In the order of the map form; the password prints as "***".
    static auto fieldList() {
        // Each entry pairs a printed name with a member pointer. A member left out here would be
        // missing from the text and would not count in equality or hash: two records differing
        // only in it would compare equal.
        return record::fieldsOf(
            "RegisterParams",
            record::field("documentNumber", &RegisterParams::documentNumber),
            record::field("documentType", &RegisterParams::documentType),
            record::field("name", &RegisterParams::name),
            record::field("email", &RegisterParams::email),
            record::masked("password", &RegisterParams::password),
            record::field("birthday", &RegisterParams::birthday),
            record::field("phone", &RegisterParams::phone),
            record::field("phoneNumber", &RegisterParams::phoneNumber),
            record::field("did", &RegisterParams::did),
            record::field("userAgent", &RegisterParams::userAgent),
            record::field("postalCode", &RegisterParams::postalCode),
            record::field("road", &RegisterParams::road),
            record::field("neighborhood", &RegisterParams::neighborhood),
            record::field("city", &RegisterParams::city),
            record::field("state", &RegisterParams::state),
            record::field("country", &RegisterParams::country),
            record::field("number", &RegisterParams::number),
            record::field("complement", &RegisterParams::complement),
            record::field("referencePoint", &RegisterParams::referencePoint),
            record::field("latitude", &RegisterParams::latitude),
            record::field("longitude", &RegisterParams::longitude));
    }
    QString toString() const { return record::textOf(*this); }
    // Compares by value over fieldList, so two separately built records with the same contents are
    // equal.
    bool operator==(const RegisterParams& other) const { return record::equal(*this, other); }

    // copyWith: a copy with one field replaced.
    template <typename M>
    RegisterParams with(M RegisterParams::*member, M value) const {
        // Works on a copy, so the source stays as it was and the method can be called on the const
        // record that registerUserState gives out. Nothing is stored until the result goes to
        // updateRegisterUserState.
        RegisterParams copy = *this;
        // M is deduced from both arguments and must come out the same: for an optional member the
        // value has to be a std::optional<QString>, as a bare QString would not compile. The with_
        // methods below fix the type, so their callers may pass either.
        copy.*member = std::move(value);
        return copy;
    }
    RegisterParams with_documentNumber(QString value) const { return with(&RegisterParams::documentNumber, std::move(value)); }
    RegisterParams with_documentType(QString value) const { return with(&RegisterParams::documentType, std::move(value)); }
    RegisterParams with_name(QString value) const { return with(&RegisterParams::name, std::move(value)); }
    RegisterParams with_email(QString value) const { return with(&RegisterParams::email, std::move(value)); }
    RegisterParams with_password(QString value) const { return with(&RegisterParams::password, std::move(value)); }
    RegisterParams with_birthday(QString value) const { return with(&RegisterParams::birthday, std::move(value)); }
    RegisterParams with_phone(QString value) const { return with(&RegisterParams::phone, std::move(value)); }
    RegisterParams with_phoneNumber(QMap<QString, QString> value) const { return with(&RegisterParams::phoneNumber, std::move(value)); }
    RegisterParams with_did(QString value) const { return with(&RegisterParams::did, std::move(value)); }
    RegisterParams with_userAgent(QString value) const { return with(&RegisterParams::userAgent, std::move(value)); }
    // From here on the members are optional. Passing std::nullopt clears the member; it does not
    // mean "keep the old value".
    RegisterParams with_postalCode(std::optional<QString> value) const { return with(&RegisterParams::postalCode, std::move(value)); }
    RegisterParams with_road(std::optional<QString> value) const { return with(&RegisterParams::road, std::move(value)); }
    RegisterParams with_neighborhood(std::optional<QString> value) const { return with(&RegisterParams::neighborhood, std::move(value)); }
    RegisterParams with_city(std::optional<QString> value) const { return with(&RegisterParams::city, std::move(value)); }
    RegisterParams with_state(std::optional<QString> value) const { return with(&RegisterParams::state, std::move(value)); }
    RegisterParams with_country(std::optional<QString> value) const { return with(&RegisterParams::country, std::move(value)); }
    RegisterParams with_number(std::optional<QString> value) const { return with(&RegisterParams::number, std::move(value)); }
    RegisterParams with_complement(std::optional<QString> value) const { return with(&RegisterParams::complement, std::move(value)); }
    RegisterParams with_referencePoint(std::optional<QString> value) const { return with(&RegisterParams::referencePoint, std::move(value)); }
    RegisterParams with_latitude(std::optional<QString> value) const { return with(&RegisterParams::latitude, std::move(value)); }
    RegisterParams with_longitude(std::optional<QString> value) const { return with(&RegisterParams::longitude, std::move(value)); }
};

// Lets the record be a key in QHash or QSet. Those need equal records to have equal hashes, which
// is why this goes through the same fieldList as operator==. It sits in the type's own namespace
// so that Qt finds it by argument-dependent lookup.
inline size_t qHash(const RegisterParams& params, size_t seed = 0) { return record::hashOf(params, seed); }

// The wizard's process-wide holder: the record between the steps, never written to disk.
const std::optional<RegisterParams>& registerUserState();
// Replaces the whole record without merging. To change one member, start from the held record and
// use its with_ method, or the other steps' values are lost.
void updateRegisterUserState(const RegisterParams& params);
// Leaves the holder without a value, as it is before the first update. Test registerUserState()
// before dereferencing it, and keep no reference to the record inside across this call.
void clearRegisterUserState();

}  // namespace velmar

// Lets a QVariant carry the record. The macro specialises a Qt template, so it must stand outside
// the namespace and use the full type name.
Q_DECLARE_METATYPE(velmar::RegisterParams)
