#pragma once

#include "core/features/document/domain/entities/document_entity.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// What the document list is narrowed by; each key is sent only when set (and not empty).
struct DocumentFilters {
    QStringList mimeTypes;
    std::optional<QString> startDate;  // YYYY-MM-DD
    std::optional<QString> endDate;
    std::optional<bool> system;  // sent as the text "true" or "false"
    QString search;
};

struct NewDocument {
    QString church, description, link, mimeType, title;
    QStringList tags;
};

// The church's private document store.
class DocumentApi {
public:
    QCoro::Task<ListResponse<DocumentEntity>> listDashboardWithFilters(QString churchId, qint64 skip,
                                                                       DocumentFilters filters = {});
    // A temporary address of the document's file.
    QCoro::Task<QString> downloadUrl(QString id);
    QCoro::Task<DocumentEntity> insert(NewDocument document);
    QCoro::Task<DocumentEntity> update(DocumentEntity document);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
