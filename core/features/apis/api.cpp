#include "core/features/apis/api.h"

namespace velmar {

// Function-local statics: built at the first read, then the same object for every caller.
#define VELMAR_FACADE(Type, accessor) \
    Type& Api::accessor() {           \
        static Type facade;           \
        return facade;                \
    }

VELMAR_FACADE(AuthApi, auth)
VELMAR_FACADE(BibleApi, bible)
VELMAR_FACADE(ChurchApi, church)
VELMAR_FACADE(ModuleChurchApi, moduleChurch)
VELMAR_FACADE(ModuleSectionApi, moduleSection)
VELMAR_FACADE(PeopleApi, people)
VELMAR_FACADE(ScheduleApi, schedule)
VELMAR_FACADE(RoadmapApi, roadmap)
VELMAR_FACADE(UserApi, user)
VELMAR_FACADE(AddressApi, address)
VELMAR_FACADE(CloudApi, cloud)

#undef VELMAR_FACADE

}  // namespace velmar
