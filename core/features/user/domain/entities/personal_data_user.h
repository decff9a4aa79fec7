#pragma once

#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// The categories a personal-data report can carry; the name is also the wire name.
enum class PersonalDataCategory {
    personalInformation,
    additionalInformation,
    contactInformation,
    addresses,
    prayerRequests,
    churchLinks,
    contributions,
    creditCards,
    churches,
    devices,
    testimonies,
    posts,
    pastoralCares,
    feedbacks,
    chats,
};
inline constexpr int kPersonalDataCategoryCount = 15;

QString wireName(PersonalDataCategory category);
QString labelOf(PersonalDataCategory category);
// "PersonalDataCategory.<name>".
QString toString(PersonalDataCategory category);

// One list category of the report: the service's count and its records, kept as received.
struct PersonalDataList {
    qint64 count = 0;
    QList<Json> items;
    static PersonalDataList fromJson(const Json& map);
};

struct PersonalInformation {
    std::optional<QString> id, name, birthday, gender, documentNumber, documentType, avatar, createdAt, updatedAt;
    static PersonalInformation fromJson(const Json& map);
    Json toMap() const;
};

struct AdditionalInformation {
    std::optional<QString> bloodType, schooling, maritalStatus, occupation, nickname, biography;
    static AdditionalInformation fromJson(const Json& map);
    Json toMap() const;
};

struct ContactInformation {
    std::optional<QString> email, phone;
    static ContactInformation fromJson(const Json& map);
    Json toMap() const;
};

// The whole report; a category the reply does not carry is absent.
struct PersonalDataUser {
    std::optional<PersonalInformation> personalInformation;
    std::optional<AdditionalInformation> additionalInformation;
    std::optional<ContactInformation> contactInformation;
    // The twelve list categories, indexed from PersonalDataCategory::addresses.
    std::optional<PersonalDataList> lists[12];

    const std::optional<PersonalDataList>& list(PersonalDataCategory category) const;

    static PersonalDataUser fromJson(const Json& map);
    // Also what the router uses to carry the report with a navigation.
    static PersonalDataUser fromMap(const Json& map) { return fromJson(map); }
    // The reply's shape again (absent categories left out).
    Json toMap() const;
    QString toJson() const;
};

}  // namespace velmar

Q_DECLARE_METATYPE(velmar::PersonalDataUser)
