#pragma once

#include "core/features/group/domain/entities/group.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// What the details page sends for a new group; persons go out as their ids.
struct GroupFields {
    bool automaticApproval = false;
    bool canMembersSendMessages = false;
    QString church;
    QString cover;
    QString description;
    QString groupContact;
    QList<User> moderators;
    QList<User> participants;
    QString subscriptionStatus;
    QString title;
    QString type;
    QString visibilityStatus;
};

// The church's groups: listed, created and edited (the service offers no delete here).
class GroupApi {
public:
    static constexpr qint64 kPage = 30;

    // An absent filter asks for every value.
    QCoro::Task<ListResponse<Group>> listByChurchDashboard(QString churchId, qint64 skip,
                                                           std::optional<QString> visibilityStatus = std::nullopt,
                                                           std::optional<QString> subscriptionStatus = std::nullopt);
    QCoro::Task<Group> insert(GroupFields fields);
    QCoro::Task<Group> update(Group group);
};

}  // namespace velmar
