#pragma once

#include "core/features/people/data/usecase/remote_get_statistics_people_church.h"

namespace velmar {

// Posted with {"church"}.
RemoteGetStatisticsPeopleChurch makeRemoteGetStatisticsPeopleChurch();
// Posted with the export's fields and filters; "message" is the spreadsheet's download link.
RemoteDownloadLink makeRemotePeopleReports();

}  // namespace velmar
