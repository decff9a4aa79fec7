/*
 * Lists, finds, creates, edits and removes online radios, with no state between calls. Query and
 * id go into the factory, and a body goes to apis::run. insert names its keys one by one, while
 * update relies on the record's toMap, so a new field may need a change in both places.
 */
#include "core/features/apis/online_radio_api.h"

#include "core/features/media/data/repositories/media_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using json::write;

QCoro::Task<ListResponse<OnlineRadio>> OnlineRadioApi::listDashboard(QString id, qint64 skip, std::optional<bool> visibility) {
    // Pages hold at most 30 records: after a full first page, the next call passes skip 30.
    return apis::run(makeRemoteListOnlineRadiosDashboard(
        Json{{"skip", skip}, {"limit", 30}, {"id", write(id)}, {"visibility", write(visibility)}}));
}

QCoro::Task<OnlineRadio> OnlineRadioApi::findById(QString id) { return apis::run(makeRemoteFindOnlineRadio(Json{{"id", write(id)}})); }

QCoro::Task<OnlineRadio> OnlineRadioApi::insert(NewOnlineBroadcast r) {
    const Json body{{"title", write(r.title)}, {"description", write(r.description)}, {"cover", write(r.cover)},
                    {"link", write(r.link)},   {"church", write(r.church)},           {"visibility", r.visibility}};
    return apis::run(makeRemoteInsertOnlineRadio(), body);
}

QCoro::Task<OnlineRadio> OnlineRadioApi::update(OnlineRadio record) { return apis::run(makeRemoteUpdateOnlineRadio(), record.toMap()); }

QCoro::Task<bool> OnlineRadioApi::remove(QString id) { return apis::run(makeRemoteDeleteOnlineRadio(id)); }

}  // namespace velmar
