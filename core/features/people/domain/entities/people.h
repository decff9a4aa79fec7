#pragma once

#include "core/shared/domain/record_support.h"
#include "core/features/church/domain/entities/church.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/utils/json_readers.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmar {

// A person's link to a church: who, which church, in what role and state, and the church's
// membership data. "user" and "church" may come whole or as a bare id.
struct People {
    QString id;
    QString status;                       // "pending", "accepted", "denied", "cancelled"
    std::optional<QString> approvalCode;  // non-empty while the person's own join request waits
    QString role;                         // "admin", "member", "visitor", "attendee"
    User user;
    Church church;
    std::optional<QString> admissionType;
    std::optional<qint64> registrationNumber;
    std::optional<QStringList> tags;
    std::optional<QString> photo;  // the user's avatar when the link has none of its own
    std::optional<QString> note;
    std::optional<QString> receptionDate;  // dates as the service writes them
    std::optional<QString> acceptedJesus;
    std::optional<QString> memberSince;
    std::optional<QString> shutdownDate;
    QString owner;
    QString createdAt;
    QString updatedAt;

    // What copyWith may replace; none keeps the stored value.
    struct Changes {
        std::optional<QString> acceptedJesus, admissionType;
        std::optional<Church> church;
        std::optional<QString> memberSince, note, photo, receptionDate;
        std::optional<qint64> registrationNumber;
        std::optional<QString> role, shutdownDate, status;
        std::optional<QStringList> tags;
        std::optional<User> user;
    };

    static People fromMap(const Json& map);
    // The user goes without session tokens: this map travels to the service and through links.
    Json toMap() const;
    QString toJson() const;
    People copyWith(const Changes& c) const;
    // True while the person's join request waits for the church (a code came with it).
    bool awaitsApproval() const { return approvalCode && !approvalCode->isEmpty(); }
    static auto fieldList() {
        return record::fieldsOf(
            "People",
            record::field("id", &People::id),
            record::field("status", &People::status),
            record::field("approvalCode", &People::approvalCode),
            record::field("role", &People::role),
            record::field("user", &People::user),
            record::field("church", &People::church),
            record::field("admissionType", &People::admissionType),
            record::field("registrationNumber", &People::registrationNumber),
            record::field("tags", &People::tags),
            record::field("photo", &People::photo),
            record::field("note", &People::note),
            record::field("receptionDate", &People::receptionDate),
            record::field("acceptedJesus", &People::acceptedJesus),
            record::field("memberSince", &People::memberSince),
            record::field("shutdownDate", &People::shutdownDate),
            record::field("owner", &People::owner),
            record::field("createdAt", &People::createdAt),
            record::field("updatedAt", &People::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    // One line for the personal-data report.
    QString toReadableString() const;
    bool operator==(const People& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const People& r, size_t seed = 0) { return record::hashOf(r, seed); }

// The decoded answer of the CPF check of the add flow.
struct CheckIfPeopleExistsParams {
    QString email;
    QString documentNumber;
    QString church;
    QString type;
    QString hash;   // base64 integrity block
    QString token;  // signed token, sent back as received
    bool userExists = false;

    struct Changes {
        std::optional<QString> email, documentNumber, church, type, hash, token;
        std::optional<bool> userExists;
    };

    static CheckIfPeopleExistsParams fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    CheckIfPeopleExistsParams copyWith(const Changes& c) const;
    static auto fieldList() {
        return record::fieldsOf(
            "CheckIfPeopleExistsParams",
            record::field("email", &CheckIfPeopleExistsParams::email),
            record::field("documentNumber", &CheckIfPeopleExistsParams::documentNumber),
            record::field("church", &CheckIfPeopleExistsParams::church),
            record::field("type", &CheckIfPeopleExistsParams::type),
            record::masked("hash", &CheckIfPeopleExistsParams::hash),
            record::masked("token", &CheckIfPeopleExistsParams::token),
            record::field("userExists", &CheckIfPeopleExistsParams::userExists));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const CheckIfPeopleExistsParams& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const CheckIfPeopleExistsParams& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
