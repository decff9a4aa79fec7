/*
 * Defines the accessors through which the program reaches its endpoint facades. Each accessor owns
 * one facade and hands out a reference to it, so callers share the object and must not delete it.
 * api.h only forward-declares the facade classes, whereas the definitions here construct them and
 * therefore need the complete types; that is why every facade header is included in this one
 * place. A change to one facade's header thus recompiles this file and the callers that include
 * it, but not everyone who includes api.h. Since construction waits for the first call, no facade
 * depends on the order in which global objects are initialised.
 */
#include "core/features/apis/api.h"

#include "core/features/apis/address_api.h"
#include "core/features/apis/auth_api.h"
#include "core/features/apis/bible_api.h"
#include "core/features/apis/church_api.h"
#include "core/features/apis/cnpj_api.h"  // church
#include "core/features/apis/cloud_api.h"
#include "core/features/apis/download_api.h"
#include "core/features/apis/feedback_api.h"
#include "core/features/apis/finance_api.h"  // finance
#include "core/features/apis/module_church_api.h"
#include "core/features/apis/module_section_api.h"
#include "core/features/apis/people_api.h"
#include "core/features/apis/permission_api.h"  // people
#include "core/features/apis/roadmap_api.h"
#include "core/features/apis/schedule_api.h"
#include "core/features/apis/user_api.h"
// events
#include "core/features/apis/event_api.h"
#include "core/features/apis/ticket_api.h"
#include "core/features/apis/ticket_detail_api.h"
#include "core/features/apis/ticket_detail_individual_api.h"
// care
#include "core/features/apis/pastoral_care_api.h"
#include "core/features/apis/prayer_api.h"
#include "core/features/apis/testimony_api.h"
// schedule
#include "core/features/apis/canteen_api.h"
// groups
#include "core/features/apis/group_api.h"
#include "core/features/apis/journey_api.h"
#include "core/features/apis/ministry_api.h"
// donations
#include "core/features/apis/donation_api.h"
#include "core/features/apis/donation_details_api.h"
// media
#include "core/features/apis/channel_api.h"
#include "core/features/apis/episode_api.h"
#include "core/features/apis/online_radio_api.h"
#include "core/features/apis/online_worship_api.h"
#include "core/features/apis/playlist_api.h"
#include "core/features/apis/podcast_api.h"
#include "core/features/apis/sermon_api.h"
#include "core/features/apis/speaker_api.h"
#include "core/features/apis/topic_api.h"
// content
#include "core/features/apis/album_api.h"
#include "core/features/apis/banner_api.h"
#include "core/features/apis/billboard_api.h"
#include "core/features/apis/document_api.h"
#include "core/features/apis/generative_media_api.h"
#include "core/features/apis/news_api.h"
// account
#include "core/features/apis/payment_api.h"
#include "core/features/apis/wallet_api.h"  // wallet
// support
#include "core/features/apis/faq_category_api.h"
#include "core/features/apis/faq_question_api.h"
#include "core/features/apis/nerio_api.h"
// member
#include "core/features/apis/notification_api.h"
#include "core/features/apis/post_api.h"

namespace velmar {

// Function-local statics: built at the first read, then the same object for every caller.
#define VELMAR_FACADE(Type, accessor) \
    Type& Api::accessor() {           \
        static Type facade;           \
        return facade;                \
    }

// Each line below expands to a full member function: VELMAR_FACADE(AlbumApi, album) becomes
// "AlbumApi& Api::album()" with a static AlbumApi inside. The type and accessor name must match a
// declaration in api.h, or the line does not compile, and the type needs a default constructor.
// The language guarantees that two threads making the first call at once still construct a single
// object; it does not guard later calls on that object, so a facade that gains mutable members
// needs its own locking. The static belongs to its function, so a second accessor for the same
// type would return a different object.
VELMAR_FACADE(AuthApi, auth)
VELMAR_FACADE(BibleApi, bible)
VELMAR_FACADE(ChurchApi, church)
VELMAR_FACADE(CnpjApi, cnpj)  // church
VELMAR_FACADE(ModuleChurchApi, moduleChurch)
VELMAR_FACADE(ModuleSectionApi, moduleSection)
VELMAR_FACADE(PeopleApi, people)
VELMAR_FACADE(PermissionApi, permission)  // people
VELMAR_FACADE(ScheduleApi, schedule)
VELMAR_FACADE(RoadmapApi, roadmap)
VELMAR_FACADE(UserApi, user)
VELMAR_FACADE(AddressApi, address)
VELMAR_FACADE(CloudApi, cloud)
VELMAR_FACADE(DownloadApi, download)
VELMAR_FACADE(FeedbackApi, feedback)
// events
VELMAR_FACADE(EventApi, events)
VELMAR_FACADE(TicketApi, tickets)
VELMAR_FACADE(TicketDetailApi, ticketDetails)
VELMAR_FACADE(TicketDetailIndividualApi, ticketDetailIndividual)
VELMAR_FACADE(FinanceApi, finance)  // finance
// care
VELMAR_FACADE(PastoralCareApi, pastoralCare)
VELMAR_FACADE(PrayerApi, prayer)
VELMAR_FACADE(TestimonyApi, testimony)
// schedule
VELMAR_FACADE(CanteenApi, canteen)
// groups
VELMAR_FACADE(GroupApi, group)
VELMAR_FACADE(JourneyApi, journey)
VELMAR_FACADE(MinistryApi, ministries)
// donations
VELMAR_FACADE(DonationApi, donations)
VELMAR_FACADE(DonationDetailsApi, donationDetails)
// media
VELMAR_FACADE(ChannelApi, channel)
VELMAR_FACADE(EpisodeApi, episode)
VELMAR_FACADE(OnlineRadioApi, onlineRadio)
VELMAR_FACADE(OnlineWorshipApi, onlineWorship)
VELMAR_FACADE(PlaylistApi, playlist)
VELMAR_FACADE(PodcastApi, podcast)
VELMAR_FACADE(SermonApi, sermon)
VELMAR_FACADE(SpeakerApi, speaker)
VELMAR_FACADE(TopicApi, topic)
// content
VELMAR_FACADE(NewsApi, news)
VELMAR_FACADE(BannerApi, banners)
VELMAR_FACADE(BillboardApi, billboard)
VELMAR_FACADE(AlbumApi, album)
VELMAR_FACADE(DocumentApi, documents)
VELMAR_FACADE(GenerativeMediaApi, generativeMedia)
// account
VELMAR_FACADE(PaymentApi, payment)
VELMAR_FACADE(WalletApi, wallet)  // wallet
// support
VELMAR_FACADE(NerioApi, nerio)
VELMAR_FACADE(FaqCategoryApi, faqCategory)
VELMAR_FACADE(FaqQuestionApi, faqQuestion)
// member
VELMAR_FACADE(NotificationApi, notification)
VELMAR_FACADE(PostApi, post)

#undef VELMAR_FACADE

}  // namespace velmar
