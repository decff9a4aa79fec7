/*
 * Lists, creates and edits a church's groups, with one request per call and no state in between.
 * Filters and paging travel as a query given to the factory, while the bodies of insert and update
 * go to apis::run. The two writes build their bodies differently: insert spells out its keys from
 * GroupFields, whereas update sends what Group::toMap gives.
 */
#include "core/features/apis/group_api.h"

#include "core/features/group/data/repositories/group_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

namespace detail_group_api {
// Starts from an explicit array, so an empty list goes out as [] and not as null. Order and
// duplicates are kept: users with the ids a, b, a give three entries.
Json idsOf(const QList<User>& people) {
    Json out = Json::array();
    for (const User& u : people) out.push_back(json::write(u.id));
    return out;
}
}  // namespace detail_group_api

QCoro::Task<ListResponse<Group>> GroupApi::listByChurchDashboard(QString churchId, qint64 skip,
                                                                 std::optional<QString> visibilityStatus,
                                                                 std::optional<QString> subscriptionStatus) {
    // The church's id is sent as "id" here but as "church" in insert, so the two key sets can't be
    // shared. Callers step skip by kPage: the third page starts at 60.
    return apis::run(makeRemoteListGroupByChurchDashboard(Json{{"id", json::write(churchId)},
                                                               {"skip", skip},
                                                               {"limit", kPage},
                                                               {"visibilityStatus", json::write(visibilityStatus)},
                                                               {"subscriptionStatus", json::write(subscriptionStatus)}}));
}

QCoro::Task<Group> GroupApi::insert(GroupFields f) {
    using json::write;
    // Moderators and participants are reduced to ids before sending; no other user data leaves
    // through this body. A new field in GroupFields needs its own key here.
    return apis::run(makeRemoteInsertGroup(), Json{{"church", write(f.church)},
                                                   {"title", write(f.title)},
                                                   {"description", write(f.description)},
                                                   {"cover", write(f.cover)},
                                                   {"type", write(f.type)},
                                                   {"groupContact", write(f.groupContact)},
                                                   {"visibilityStatus", write(f.visibilityStatus)},
                                                   {"subscriptionStatus", write(f.subscriptionStatus)},
                                                   {"moderators", detail_group_api::idsOf(f.moderators)},
                                                   {"participants", detail_group_api::idsOf(f.participants)},
                                                   {"automaticApproval", f.automaticApproval},
                                                   {"canMembersSendMessages", f.canMembersSendMessages}});
}

// The keys come from the entity, so a change to the list in insert has no effect on this body.
QCoro::Task<Group> GroupApi::update(Group group) { return apis::run(makeRemoteUpdateGroup(), group.toMap()); }

}  // namespace velmar
