/*
 * Lists, links, creates, updates and removes a church's documents by building a Json body or id
 * for the matching use case. The list leaves unset filters out of its body instead of sending them
 * as null.
 */
#include "core/features/apis/document_api.h"

#include "core/features/document/data/repositories/document_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using json::write;

QCoro::Task<ListResponse<DocumentEntity>> DocumentApi::listDashboardWithFilters(QString churchId, qint64 skip,
                                                                                DocumentFilters f) {
    Json body{{"skip", skip}, {"limit", 30}, {"id", write(churchId)}};
    if (!f.mimeTypes.isEmpty()) body["mimeType"] = write(f.mimeTypes);
    // Dates are tested for presence alone, so an empty text that was set is still sent, unlike an
    // empty search.
    if (f.startDate) body["startDate"] = write(*f.startDate);
    if (f.endDate) body["endDate"] = write(*f.endDate);
    // The first test asks whether a value was set, the second reads it: none omits the key, while
    // a set false sends "false".
    if (f.system) body["system"] = *f.system ? "true" : "false";
    if (!f.search.isEmpty()) body["search"] = write(f.search);
    return apis::run(makeRemoteListDocumentsDashboard(), body);
}

QCoro::Task<QString> DocumentApi::downloadUrl(QString id) {
    return apis::run(makeRemoteDownloadLinkDocument(), Json{{"id", write(id)}});
}

QCoro::Task<DocumentEntity> DocumentApi::insert(NewDocument d) {
    // The type is always "document"; callers can't choose another.
    const Json body{{"title", write(d.title)},       {"description", write(d.description)},
                    {"link", write(d.link)},         {"type", "document"},
                    {"church", write(d.church)},     {"mimeType", write(d.mimeType)},
                    {"tags", write(d.tags)}};
    return apis::run(makeRemoteInsertDocument(), body);
}

QCoro::Task<DocumentEntity> DocumentApi::update(DocumentEntity document) {
    return apis::run(makeRemoteUpdateDocument(), document.toMap());
}

QCoro::Task<bool> DocumentApi::remove(QString id) { return apis::run(makeRemoteDeleteDocument(id)); }

}  // namespace velmar
