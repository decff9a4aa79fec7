/*
 * Lists, finds, creates, edits and removes a church's ministries, one request per call. Queries
 * and ids go into the factory that builds the use case, and bodies go to apis::run. Nothing is
 * remembered between calls, so an edited ministry has to be passed back whole to update.
 */
#include "core/features/apis/ministry_api.h"

#include "core/features/ministry/data/repositories/ministry_factories.h"
#include "core/shared/data/use_case_factory.h"
#include "core/shared/utils/valid.h"

namespace velmar {

QCoro::Task<ListResponse<Ministry>> MinistryApi::listDashboard(QString churchId, qint64 skip, std::optional<bool> visibility) {
    // The church's id is keyed "id" here and "church" in insert. With kPage at 30, the second page
    // starts at skip 30.
    return apis::run(makeRemoteListMinistriesDashboard(Json{{"skip", skip},
                                                            {"limit", kPage},
                                                            {"id", json::write(churchId)},
                                                            {"visibility", json::write(visibility)}}));
}

QCoro::Task<Ministry> MinistryApi::findById(QString id) {
    return apis::run(makeRemoteFindMinistry(Json{{"id", json::write(id)}}));
}

QCoro::Task<Ministry> MinistryApi::insert(MinistryFields f) {
    using json::write;
    // Of the texts, the email alone is tested with Valid::text; a blank title or phone goes to
    // json::write as it stands.
    return apis::run(makeRemoteInsertMinistry(),
                     Json{{"title", write(f.title)},
                          {"subtitle", write(f.subtitle)},
                          {"content", write(f.content)},
                          {"image", write(f.image)},
                          {"email", Valid::text(f.email) ? write(f.email) : Json(nullptr)},
                          {"phone", write(f.phone)},
                          {"ministerialVideoUrl", write(f.ministerialVideoUrl)},
                          {"church", write(f.church)},
                          {"visibility", f.visibility}});
}

QCoro::Task<Ministry> MinistryApi::update(Ministry edited) { return apis::run(makeRemoteUpdateMinistry(), edited.toMap()); }

QCoro::Task<bool> MinistryApi::remove(QString id) { return apis::run(makeRemoteDeleteMinistry(id)); }

}  // namespace velmar
