#pragma once

namespace velmar {

class AddressApi;
class AuthApi;
class BibleApi;
class ChurchApi;
class CloudApi;
class DownloadApi;
class FeedbackApi;
class ModuleChurchApi;
class ModuleSectionApi;
class PeopleApi;
class RoadmapApi;
class ScheduleApi;
class UserApi;
// care
class PastoralCareApi;
class PrayerApi;
class TestimonyApi;

// The door to the service's endpoints: one facade per domain, created at the first use and
// shared for the life of the process. A caller includes the header of the facade it uses.
// A new domain adds its facade (core/features/apis/<domain>_api.h) and one accessor line
// here and in api.cpp.
class Api {
public:
    Api() = delete;
    static AuthApi& auth();
    static UserApi& user();
    static AddressApi& address();
    static CloudApi& cloud();
    static DownloadApi& download();
    static BibleApi& bible();
    static ChurchApi& church();
    static ModuleChurchApi& moduleChurch();
    static ModuleSectionApi& moduleSection();
    static PeopleApi& people();
    static ScheduleApi& schedule();
    static RoadmapApi& roadmap();
    static FeedbackApi& feedback();
    // care
    static PastoralCareApi& pastoralCare();
    static PrayerApi& prayer();
    static TestimonyApi& testimony();
};

}  // namespace velmar
