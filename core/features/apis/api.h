#pragma once

#include "core/features/apis/address_api.h"
#include "core/features/apis/auth_api.h"
#include "core/features/apis/user_api.h"
#include "core/features/apis/cloud_api.h"
#include "core/features/apis/bible_api.h"
#include "core/features/apis/church_api.h"
#include "core/features/apis/module_church_api.h"
#include "core/features/apis/module_section_api.h"
#include "core/features/apis/people_api.h"
#include "core/features/apis/schedule_api.h"
#include "core/features/apis/roadmap_api.h"

namespace velmar {

// The door to the service's endpoints: one facade per domain, created at the first use and
// shared for the life of the process. A new domain adds its facade class (one short method
// per endpoint: the parameter map, the domain's make... factory, apis::run) and one accessor
// line here and in api.cpp.
class Api {
public:
    Api() = delete;
    static AuthApi& auth();
    static UserApi& user();
    static AddressApi& address();
    static CloudApi& cloud();
    static BibleApi& bible();
    static ChurchApi& church();
    static ModuleChurchApi& moduleChurch();
    static ModuleSectionApi& moduleSection();
    static PeopleApi& people();
    static ScheduleApi& schedule();
    static RoadmapApi& roadmap();
};

}  // namespace velmar
