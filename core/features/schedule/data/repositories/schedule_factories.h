/*
 * Declares one maker per schedule request: list and find need their parameters up front, delete
 * its id, insert and update nothing.
 */
#pragma once

#include "core/features/schedule/data/usecase/remote_list_schedule.h"

namespace velmar {

RemoteListSchedule makeRemoteListScheduleByChurchDashboard(const Json& params);
RemoteFindSchedule makeRemoteFindSchedule(const Json& params);
RemoteInsertSchedule makeRemoteInsertSchedule();
RemoteUpdateSchedule makeRemoteUpdateSchedule();
RemoteDelete makeRemoteDeleteSchedule(const QString& id);

}  // namespace velmar
