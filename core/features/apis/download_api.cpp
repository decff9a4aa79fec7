/*
 * Builds the JSON for a church's downloads and starts the matching remote use case through
 * apis::run. Queries go into the factory, insert and update bodies go to run, and a removal passes
 * the bare id.
 */
#include "core/features/apis/download_api.h"

#include "core/features/download/data/repositories/download_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

// An unset visibility still travels, as null, and differs from false, which is a filter value of
// its own.
QCoro::Task<ListResponse<Download>> DownloadApi::listDashboard(QString id, qint64 skip, std::optional<bool> visibility) {
    return apis::run(makeRemoteListDownloadsDashboard(
        Json{{"skip", skip}, {"limit", 30}, {"id", json::write(id)}, {"visibility", json::write(visibility)}}));
}

QCoro::Task<Download> DownloadApi::findById(QString id) {
    return apis::run(makeRemoteFindDownload(Json{{"id", json::write(id)}}));
}

QCoro::Task<Download> DownloadApi::insert(NewDownload d) {
    const Json body{{"title", json::write(d.title)},         {"description", json::write(d.description)},
                    {"cover", json::write(d.cover)},         {"startTime", json::write(d.startTime)},
                    {"type", json::write(d.type)},           {"value", json::write(d.value)},
                    {"church", json::write(d.church)},       {"visibility", d.visibility}};
    return apis::run(makeRemoteInsertDownload(), body);
}

QCoro::Task<Download> DownloadApi::update(Download download) {
    // The record's whole map is sent, not a difference, so start from a loaded download and change
    // only the fields meant to change.
    return apis::run(makeRemoteUpdateDownload(), download.toMap());
}

QCoro::Task<bool> DownloadApi::remove(QString id) { return apis::run(makeRemoteDeleteDownload(id)); }

}  // namespace velmar
