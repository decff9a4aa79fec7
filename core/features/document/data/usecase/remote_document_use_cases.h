#pragma once

#include "core/features/document/domain/entities/document_entity.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// POST "document/v1/dashboard-list": a page of documents for the filter body.
using RemoteListDocumentsDashboard = RemotePage<DocumentEntity>;
using RemoteInsertDocument = RemoteRecord<DocumentEntity>;
using RemoteUpdateDocument = RemoteRecord<DocumentEntity>;

}  // namespace velmar
