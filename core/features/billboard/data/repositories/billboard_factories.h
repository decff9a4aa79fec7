#pragma once

#include "core/features/billboard/data/usecase/remote_billboard_use_cases.h"

namespace velmar {

// One factory per endpoint of "billboard/v1/"; the read factories take their query map.
RemoteListBillboard makeRemoteListBillboardDashboard(const Json& params);
RemoteFindBillboard makeRemoteFindBillboard(const Json& params);
RemoteInsertBillboard makeRemoteInsertBillboard();
RemoteUpdateBillboard makeRemoteUpdateBillboard();
RemoteDelete makeRemoteDeleteBillboard(const QString& id);

}  // namespace velmar
