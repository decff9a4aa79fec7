#pragma once

#include "core/features/document/data/usecase/remote_document_use_cases.h"

namespace velmar {

// One factory per endpoint of "document/v1/"; the removal goes to "remove".
RemoteListDocumentsDashboard makeRemoteListDocumentsDashboard();
RemoteInsertDocument makeRemoteInsertDocument();
RemoteUpdateDocument makeRemoteUpdateDocument();
// A temporary address of the file (valid for minutes), for the body {"id"}.
RemoteDownloadLink makeRemoteDownloadLinkDocument();
RemoteDelete makeRemoteDeleteDocument(const QString& id);

}  // namespace velmar
