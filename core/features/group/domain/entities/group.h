#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// A community of the church's people with its leaders (moderators), participants and joining
// rules. The church and both person lists must be in every reply.
struct Group {
    QString title;
    QString description;
    std::optional<QString> cover;
    QString type;  // carried unchanged; no page edits it
    std::optional<QString> groupContact;
    QString visibilityStatus;    // "private", "unlisted", "public" (not checked)
    QString subscriptionStatus;  // "open", "closed" (not checked)
    Church church;
    QList<User> moderators;
    QList<User> participants;
    bool automaticApproval = false;
    bool canMembersSendMessages = false;
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static Group fromMap(const Json& map);
    // Persons are written without their session tokens: the map is what an update sends.
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "Group",
            record::field("title", &Group::title),
            record::field("description", &Group::description),
            record::field("cover", &Group::cover),
            record::field("type", &Group::type),
            record::field("groupContact", &Group::groupContact),
            record::field("visibilityStatus", &Group::visibilityStatus),
            record::field("subscriptionStatus", &Group::subscriptionStatus),
            record::field("church", &Group::church),
            record::field("moderators", &Group::moderators),
            record::field("participants", &Group::participants),
            record::field("automaticApproval", &Group::automaticApproval),
            record::field("canMembersSendMessages", &Group::canMembersSendMessages),
            record::field("id", &Group::id),
            record::field("owner", &Group::owner),
            record::field("createdAt", &Group::createdAt),
            record::field("updatedAt", &Group::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Group& other) const { return record::equal(*this, other); }

    // The labels the pages show for the status values.
    static QString visibilityLabel(const QString& value);
    static QString subscriptionLabel(const QString& value);
};

inline size_t qHash(const Group& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

Q_DECLARE_METATYPE(velmar::Group)
