#include "dashboard/settings/routers/facade_record_loaders.h"

#include "core/features/apis/api.h"
#include "core/features/address/domain/entities/address.h"
#include "core/features/apis/address_api.h"
#include "core/features/apis/people_api.h"  // people
#include "core/features/apis/user_api.h"
// events
#include "core/features/apis/event_api.h"
#include "core/features/apis/ticket_detail_api.h"
#include "core/features/finance/domain/entities/ledger_records.h"  // finance
// care
#include "core/features/apis/pastoral_care_api.h"
#include "core/features/apis/testimony_api.h"
#include "core/features/pastoralCare/domain/entities/pastoral_care.h"
#include "core/features/prayer/domain/entities/prayer.h"
#include "core/features/testimony/domain/entities/testimony.h"
// schedule
#include "core/features/apis/schedule_api.h"
#include "core/features/canteen/domain/entities/canteen.h"
// groups
#include "core/features/apis/ministry_api.h"
#include "core/features/group/domain/entities/group.h"
#include "core/features/journey/domain/entities/journey_records.h"
// donations
#include "core/features/apis/donation_details_api.h"
#include "core/features/donation/domain/entities/donation.h"
#include "core/features/donationDetail/domain/entities/donation_detail.h"
// media
#include "core/features/apis/channel_api.h"
#include "core/features/apis/online_radio_api.h"
#include "core/features/apis/online_worship_api.h"
#include "core/features/media/domain/entities/podcast.h"
#include "core/features/media/domain/entities/sermon.h"
// content
#include "core/features/apis/album_api.h"
#include "core/features/apis/billboard_api.h"
#include "core/features/apis/download_api.h"
#include "core/features/apis/news_api.h"
#include "core/features/banner/domain/entities/banner_highlight.h"
#include "core/features/document/domain/entities/document_entity.h"
// account
#include "core/features/payment/domain/entities/charge_entity.h"
#include "core/features/payment/domain/entities/operation_payment_entity.h"
#include "core/features/payment/domain/entities/operations_params.h"
#include "core/features/payment/domain/entities/payable_payment_entity.h"
#include "core/features/payment/domain/entities/payment_entity.h"
// wallet
#include "core/features/payment/domain/entities/credit_card_entity.h"
#include "core/features/payment/domain/entities/withdrawals_entity.h"
// support
#include "core/features/_faqQuestion/domain/entities/faq_question.h"
// explore
#include "core/features/_explore/domain/entities/explore_entity.h"
#include "core/features/roadmap/domain/entities/roadmap_entity.h"
// member
#include "core/features/apis/post_api.h"
// admin
#include "core/features/permission/domain/entities/permission_item.h"
// church
#include "core/features/module/domain/entities/module.h"
#include "core/features/moduleChurch/domain/entities/module_church.h"
#include "core/features/church/domain/entities/register_payment_params_entity.h"
#include <stdexcept>

Q_DECLARE_METATYPE(velmar::User)

namespace velmar::routers {

namespace {
// The loaded record as the fetcher hands it on; the facade call is already running.
template <typename Record>
QCoro::Task<QVariant> loadedRecord(QCoro::Task<Record> call) {
    Record record = co_await std::move(call);
    co_return QVariant::fromValue(record);
}
}  // namespace

// One line per entry whose facade exists; the other entries fall back to their lists until
// their domains register them.
void registerShellRecordLoaders(AutoDataFetcher& fetcher, RecordTypes& types) {
    types.registerType<User>(QStringLiteral("User"));
    types.registerType<Address>(QStringLiteral("Address"));
    const AutoDataFetcher::Loader user = [](QString id) { return loadedRecord(Api::user().findById(id)); };
    fetcher.registerLoader(QStringLiteral("profile"), user);
    fetcher.registerLoader(QStringLiteral("profileGeneral"), user);
    fetcher.registerLoader(QStringLiteral("address"),
                           [](QString id) { return loadedRecord(Api::address().findById(id)); });
    // events
    types.registerType<Event>(QStringLiteral("Event"));
    types.registerType<TicketDetail>(QStringLiteral("TicketDetail"));
    const AutoDataFetcher::Loader event = [](QString id) { return loadedRecord(Api::events().findById(id)); };
    fetcher.registerLoader(QStringLiteral("event"), event);
    fetcher.registerLoader(QStringLiteral("eventGeneral"), event);
    fetcher.registerLoader(QStringLiteral("ticket"),
                           [](QString id) { return loadedRecord(Api::ticketDetails().find(id)); });
    // people
    types.registerType<People>(QStringLiteral("People"));
    types.registerType<CheckIfPeopleExistsParams>(QStringLiteral("CheckIfPeopleExistsParams"));
    const AutoDataFetcher::Loader person = [](QString id) { return loadedRecord(Api::people().find(id)); };
    fetcher.registerLoader(QStringLiteral("connection"), person);
    fetcher.registerLoader(QStringLiteral("people"), person);
    // records: an import's verdict travels with the results route only
    types.registerType<PeopleImportsResultEntity>(QStringLiteral("PeopleImportsResultEntity"));
    // finance: the ledger's records travel with their routes; no loader fetches them by id.
    types.registerType<TransactionFinanceEntity>(QStringLiteral("TransactionFinanceEntity"));
    types.registerType<AccountFinanceEntity>(QStringLiteral("AccountFinanceEntity"));
    types.registerType<CategoryFinanceEntity>(QStringLiteral("CategoryFinanceEntity"));
    types.registerType<CostCenterFinanceEntity>(QStringLiteral("CostCenterFinanceEntity"));
    // care: the church's pastoral-care details load like the member's
    types.registerType<PastoralCare>(QStringLiteral("PastoralCare"));
    types.registerType<Testimony>(QStringLiteral("Testimony"));
    types.registerType<Prayer>(QStringLiteral("Prayer"));
    const AutoDataFetcher::Loader pastoralCare = [](QString id) { return loadedRecord(Api::pastoralCare().findById(id)); };
    fetcher.registerLoader(QStringLiteral("pastoralCare"), pastoralCare);
    fetcher.registerLoader(QStringLiteral("pastoralCareChurch"), pastoralCare);
    fetcher.registerLoader(QStringLiteral("testimony"), [](QString id) { return loadedRecord(Api::testimony().findById(id)); });
    // schedule: canteens have no find endpoint; a canteen route without its record goes to the list
    types.registerType<Schedule>(QStringLiteral("Schedule"));
    types.registerType<Canteen>(QStringLiteral("Canteen"));
    fetcher.registerLoader(QStringLiteral("schedule"), [](QString id) { return loadedRecord(Api::schedule().findById(id)); });
    // groups: journeys and groups travel with their routes; a ministry loads by its id.
    types.registerType<JourneyTrack>(QStringLiteral("JourneyTrack"));
    types.registerType<JourneyStage>(QStringLiteral("JourneyStage"));
    types.registerType<JourneyStep>(QStringLiteral("JourneyStep"));
    types.registerType<Ministry>(QStringLiteral("Ministry"));
    types.registerType<Group>(QStringLiteral("Group"));
    fetcher.registerLoader(QStringLiteral("ministry"), [](QString id) { return loadedRecord(Api::ministries().findById(id)); });
    // donations: the member's donation details load by id
    types.registerType<Donation>(QStringLiteral("Donation"));
    types.registerType<DonationDetail>(QStringLiteral("DonationDetail"));
    fetcher.registerLoader(QStringLiteral("donation"), [](QString id) { return loadedRecord(Api::donationDetails().find(id)); });
    // media: channels, radios and worship services load by id; the others travel with their routes
    types.registerType<Podcast>(QStringLiteral("Podcast"));
    types.registerType<Episode>(QStringLiteral("Episode"));
    types.registerType<Channel>(QStringLiteral("Channel"));
    types.registerType<Playlist>(QStringLiteral("Playlist"));
    types.registerType<Sermon>(QStringLiteral("Sermon"));
    types.registerType<OnlineRadio>(QStringLiteral("OnlineRadio"));
    types.registerType<OnlineWorship>(QStringLiteral("OnlineWorship"));
    fetcher.registerLoader(QStringLiteral("channel"), [](QString id) { return loadedRecord(Api::channel().findById(id)); });
    fetcher.registerLoader(QStringLiteral("onlineRadio"),
                           [](QString id) { return loadedRecord(Api::onlineRadio().findById(id)); });
    fetcher.registerLoader(QStringLiteral("onlineWorship"),
                           [](QString id) { return loadedRecord(Api::onlineWorship().findById(id)); });
    // content: banners have no find endpoint and documents travel with their routes
    types.registerType<News>(QStringLiteral("News"));
    types.registerType<BannerHighlight>(QStringLiteral("BannerHighlight"));
    types.registerType<Billboard>(QStringLiteral("Billboard"));
    types.registerType<Download>(QStringLiteral("Download"));
    types.registerType<DocumentEntity>(QStringLiteral("DocumentEntity"));
    types.registerType<Album>(QStringLiteral("Album"));
    fetcher.registerLoader(QStringLiteral("news"), [](QString id) { return loadedRecord(Api::news().findById(id)); });
    fetcher.registerLoader(QStringLiteral("billboard"), [](QString id) { return loadedRecord(Api::billboard().findById(id)); });
    fetcher.registerLoader(QStringLiteral("download"), [](QString id) { return loadedRecord(Api::download().findById(id)); });
    fetcher.registerLoader(QStringLiteral("album"), [](QString id) { return loadedRecord(Api::album().findById(id)); });
    // account: its records travel with their navigations; the service finds none of them by id.
    types.registerType<OperationsParams>(QStringLiteral("OperationsParams"));
    types.registerType<PaymentEntity>(QStringLiteral("PaymentEntity"));
    types.registerType<ChargeEntity>(QStringLiteral("ChargeEntity"));
    types.registerType<PayablePaymentEntity>(QStringLiteral("PayablePaymentEntity"));
    types.registerType<OperationPaymentEntity>(QStringLiteral("OperationPaymentEntity"));
    // wallet: cards and withdrawals travel with their sheets; the service finds neither by id.
    types.registerType<CreditCardEntity>(QStringLiteral("CreditCardEntity"));
    types.registerType<WithdrawalsEntity>(QStringLiteral("WithdrawalsEntity"));
    // support: the help centre's records travel with their routes; a path without one lands on
    // the help centre's home, so no loader fetches them.
    types.registerType<FaqCategory>(QStringLiteral("FaqCategory"));
    types.registerType<FaqQuestion>(QStringLiteral("FaqQuestion"));
    // explore: feed items and roadmap items travel with their navigations; no route fetches them.
    types.registerType<ExploreEntity>(QStringLiteral("ExploreEntity"));
    types.registerType<RoadmapEntity>(QStringLiteral("RoadmapEntity"));
    // member: a note loads by its id
    types.registerType<PostEntity>(QStringLiteral("PostEntity"));
    fetcher.registerLoader(QStringLiteral("note"), [](QString id) { return loadedRecord(Api::post().findById(id)); });
    // admin: a permission row travels with its route; without one the route goes to the
    // permissions home, so no loader fetches it.
    types.registerType<PermissionItem>(QStringLiteral("PermissionItem"));
    // church: the module store's records travel with their navigations; a path without one
    // lands on the store.
    types.registerType<Module>(QStringLiteral("Module"));
    types.registerType<ModuleChurch>(QStringLiteral("ModuleChurch"));
    // The payment-account wizard's record passes from step to step and is never read from a map.
    types.add({QStringLiteral("RegisterPaymentChurch"), QMetaType::fromType<RegisterPaymentChurch>(),
               [](const RecordTypes::Json&) -> QVariant { throw std::runtime_error("RegisterPaymentChurch is not read from a map"); },
               [](const QVariant& value) { return value.value<RegisterPaymentChurch>().toJson(); }});
}

}  // namespace velmar::routers
