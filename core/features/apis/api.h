#pragma once

namespace velmar {

class AddressApi;
class AuthApi;
class BibleApi;
class ChurchApi;
class CnpjApi;  // church
class CloudApi;
class DownloadApi;
class FeedbackApi;
class FinanceApi;  // finance
class ModuleChurchApi;
class ModuleSectionApi;
class PeopleApi;
class PermissionApi;  // people
class RoadmapApi;
class ScheduleApi;
class UserApi;
// events
class EventApi;
class TicketApi;
class TicketDetailApi;
class TicketDetailIndividualApi;
// care
class PastoralCareApi;
class PrayerApi;
class TestimonyApi;
// schedule
class CanteenApi;
// groups
class GroupApi;
class JourneyApi;
class MinistryApi;
// donations
class DonationApi;
class DonationDetailsApi;
// media
class ChannelApi;
class EpisodeApi;
class OnlineRadioApi;
class OnlineWorshipApi;
class PlaylistApi;
class PodcastApi;
class SermonApi;
class SpeakerApi;
class TopicApi;
// content
class AlbumApi;
class BannerApi;
class BillboardApi;
class DocumentApi;
class GenerativeMediaApi;
class NewsApi;
// account
class PaymentApi;
class WalletApi;  // wallet
// support
class NerioApi;
class FaqCategoryApi;
class FaqQuestionApi;
// member
class NotificationApi;
class PostApi;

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
    static CnpjApi& cnpj();  // church
    static ModuleChurchApi& moduleChurch();
    static ModuleSectionApi& moduleSection();
    static PeopleApi& people();
    static PermissionApi& permission();  // people
    static ScheduleApi& schedule();
    static RoadmapApi& roadmap();
    static FeedbackApi& feedback();
    // events
    static EventApi& events();
    static TicketApi& tickets();
    static TicketDetailApi& ticketDetails();
    static TicketDetailIndividualApi& ticketDetailIndividual();
    static FinanceApi& finance();  // finance
    // care
    static PastoralCareApi& pastoralCare();
    static PrayerApi& prayer();
    static TestimonyApi& testimony();
    // schedule
    static CanteenApi& canteen();
    // groups
    static GroupApi& group();
    static JourneyApi& journey();
    static MinistryApi& ministries();
    // donations
    static DonationApi& donations();
    static DonationDetailsApi& donationDetails();
    // media
    static ChannelApi& channel();
    static EpisodeApi& episode();
    static OnlineRadioApi& onlineRadio();
    static OnlineWorshipApi& onlineWorship();
    static PlaylistApi& playlist();
    static PodcastApi& podcast();
    static SermonApi& sermon();
    static SpeakerApi& speaker();
    static TopicApi& topic();
    // content
    static NewsApi& news();
    static BannerApi& banners();
    static BillboardApi& billboard();
    static AlbumApi& album();
    static DocumentApi& documents();
    static GenerativeMediaApi& generativeMedia();
    // account
    static PaymentApi& payment();
    static WalletApi& wallet();  // wallet
    // support
    static NerioApi& nerio();
    static FaqCategoryApi& faqCategory();
    static FaqQuestionApi& faqQuestion();
    // member
    static NotificationApi& notification();
    static PostApi& post();
};

}  // namespace velmar
