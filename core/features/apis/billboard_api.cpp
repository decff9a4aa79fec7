/*
 * Builds the JSON for the billboard requests and runs it through the billboard use cases.
 * Inserting sends just the four values of NewBillboard, while updating sends the complete record
 * from toMap.
 */
#include "core/features/apis/billboard_api.h"

#include "core/features/billboard/data/repositories/billboard_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using json::write;

// Fixed pages of 30: the third page is asked for with skip 60. The visibility filter has three
// states, so false differs from unset.
QCoro::Task<ListResponse<Billboard>> BillboardApi::listDashboard(QString id, qint64 skip, std::optional<bool> visibility) {
    return apis::run(makeRemoteListBillboardDashboard(
        Json{{"skip", skip}, {"limit", 30}, {"id", write(id)}, {"visibility", write(visibility)}}));
}

QCoro::Task<Billboard> BillboardApi::findById(QString id) {
    return apis::run(makeRemoteFindBillboard(Json{{"id", write(id)}}));
}

QCoro::Task<Billboard> BillboardApi::insert(NewBillboard b) {
    const Json body{{"title", write(b.title)},
                    {"description", write(b.description)},
                    {"church", write(b.church)},
                    {"visibility", b.visibility}};
    return apis::run(makeRemoteInsertBillboard(), body);
}

// Start from a billboard that was read before, as every mapped field is sent.
QCoro::Task<Billboard> BillboardApi::update(Billboard billboard) {
    return apis::run(makeRemoteUpdateBillboard(), billboard.toMap());
}

QCoro::Task<bool> BillboardApi::remove(QString id) { return apis::run(makeRemoteDeleteBillboard(id)); }

}  // namespace velmar
