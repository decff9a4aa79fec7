/*
 * Turns a route definition into something that can be opened: a concrete address and the record to
 * carry, with values taken from sample replies in a FixtureStore where a static table names one.
 * Call signIn() before location(), because the church id comes from the current church in a global
 * store. The free functions work on the opened page instead: one polls the router, the gateway and
 * the page until they stay unchanged, the other searches the item tree for something drawn.
 */
#pragma once

// Opening any route of the table signed in against the sample service: the identifiers and the
// record each route is given, whether a page shows something, and waiting until it has settled.
// Shared by the route test and the page benchmark, so both open the same pages.

#include "tests/support/gateway/fixture_store.h"
#include "tests/support/gateway/test_gateway.h"
#include "tests/support/page_driver.h"

#include "core/features/auth/domain/entities/check_if_user_exists_params.h"
#include "core/features/church/domain/entities/church.h"
#include "core/features/church/domain/entities/register_church_params.h"
#include "core/features/church/domain/entities/register_payment_params_entity.h"
#include "core/features/cloud/domain/entities/cloud_file.h"
#include "core/features/cloud/domain/entities/cloud_folder.h"
#include "core/features/register/domain/entities/register_params.h"
#include "core/features/user/domain/entities/personal_data_user.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/json_readers.h"
#include "dashboard/settings/routers/auto_data_fetcher.h"
#include "core/shared/navigation/record_types.h"
#include "dashboard/settings/routers/route_table.h"
#include "dashboard/settings/routers/router.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <map>

namespace velmar::test {

class RouteSamples {
public:
    RouteSamples(const FixtureStore& fixtures, User user) : m_fixtures(fixtures), m_user(std::move(user)) {}

    const User& user() const { return m_user; }

    // The sample user and church as current (the sign-out route ends the session).
    void signIn() const {
        // Both stores are singletons, so the session outlives this object and is shared by
        // whatever runs next in the process; call this again once a route has ended it.
        UserSMStore::instance()->setCurrentUser(m_user);
        ChurchSMStore::instance()->setCurrentChurch(Church::fromMap(m_fixtures.message("church/v1/consult")));
    }

    // The route's pattern with each parameter taken from the first item of its sample list.
    QString location(const QString& pattern) const {
        // For /igreja/:churchId/account/payments the parts are an empty text, igreja, :churchId,
        // account and payments. The empty first part brings back the leading slash when they are
        // joined.
        QStringList parts = pattern.split(u'/');
        for (QString& part : parts) {
            if (!part.startsWith(u':')) continue;
            const QString name = part.mid(1);
            // A church must be current by now, since its id is read straight through current(). A
            // name that fits none of these branches keeps its colon in the result.
            if (name == QLatin1String("churchId")) part = ChurchSMStore::instance()->current()->id;
            else if (name == QLatin1String("userId")) part = m_user.id;
            else if (auto source = idSources().find(name); source != idSources().end()) part = firstId(source->second);
        }
        return parts.join(u'/');
    }

    // What the route's own check asks to be carried; nothing for a type without a sample.
    QVariant recordFor(const routers::RouteDef& route) const {
        const routers::RecordCheck& check = route.check;
        switch (check.rule) {
        case routers::RecordRule::Text:
            return route.pattern.startsWith(QLatin1String("/auth/church")) ? QStringLiteral("11222333000181")
                                                                            : QStringLiteral("ana@velmar.app");
        case routers::RecordRule::Number: return 15000;
        case routers::RecordRule::AnyMap: return QVariantMap{};
        case routers::RecordRule::KeysMap: {
            QVariantMap map;
            // Each key is present but null; maxSelections is written after the loop, so its 1
            // replaces the null when the route lists that key too.
            for (const QString& key : check.keys) map.insert(key, QVariant::fromValue(nullptr));
            map.insert(QStringLiteral("maxSelections"), 1);
            return map;
        }
        case routers::RecordRule::Type:
        case routers::RecordRule::TypeOrNone: return typedRecord(check.type);
        default: return {};
        }
    }

private:
    // The sample list whose first item gives each path parameter its value.
    static const std::map<QString, std::string>& idSources() {
        // Keys are parameter names without their colon. Several names may share a reply: fileId
        // and folderId both read cloud/v1/list-files.post, so both get the id of the same first
        // item.
        static const std::map<QString, std::string> sources = {
            {"trackId", "journey_tracks/v1/dashboard-list"},      {"stageId", "journey_stages/v1/dashboard-list"},
            {"stepId", "journey_steps/v1/dashboard-list"},        {"peopleId", "peoples/v1/list-by-church.post"},
            {"connectionId", "peoples/v1/connections"},           {"podcastId", "podcast/v1/dashboard-list"},
            {"episodeId", "episode/v1/dashboard-list"},           {"moduleId", "moduleChurch/v1/installed"},
            {"albumId", "album/v1/dashboard-list"},               {"accountFinanceId", "finance/v1/account/list"},
            {"transactionFinanceId", "finance/v1/transaction/list.post"},
            {"costCenterFinanceId", "finance/v1/costCenter/list"}, {"categoryFinanceId", "finance/v1/category/list"},
            {"testimonyId", "testimony/v1/dashboard-list"},       {"scheduleId", "schedule/v1/dashboard-list"},
            {"prayerId", "prayer/v1/dashboard-list"},             {"playlistId", "playlist/v1/dashboard-list"},
            {"pastoralCareId", "pastoral_care/v1/list-by-user"},  {"fileId", "cloud/v1/list-files.post"},
            {"folderId", "cloud/v1/list-files.post"},             {"eventId", "event/v1/dashboard-list"},
            {"donationId", "donation_detail/v1/list-by-user"},    {"categoryId", "faq_category/v1/list"},
            {"questionId", "faq_question/v1/list"},               {"videoExploreId", "explore/v1/list"},
            {"articleExploreId", "explore/v1/list"},              {"shortExploreId", "explore/v1/list"},
            {"ticketId", "ticket_details/v1/list-by-user"},       {"saleId", "ticket_details/v1/dashboard-list"},
            {"sermonId", "sermon/v1/dashboard-list"},             {"onlineWorshipId", "online_worship/v1/dashboard-list"},
            {"onlineRadioId", "online_radio/v1/dashboard-list"},  {"noteId", "post/v1/list-alls"},
            {"newsId", "news/v1/dashboard-list"},                 {"ministryId", "ministry/v1/dashboard-list"},
            {"groupId", "group/v1/dashboard-list"},               {"downloadId", "download/v1/dashboard-list"},
            {"documentId", "document/v1/dashboard-list.post"},    {"channelId", "channel/v1/dashboard-list"},
            {"canteenId", "canteen/v1/dashboard-list"},           {"billboardId", "billboard/v1/dashboard-list"},
            {"bannerId", "banner/v1/dashboard-list"},             {"addressId", "address/v1/list-by-user"},
        };
        return sources;
    }

    // The sample list whose first item is the record a route of that type carries.
    static const std::map<QString, std::string>& recordSources() {
        // Keys are the type names a route's check carries. A type must also have a registered
        // codec to be built from here, so a new entry alone is not enough.
        static const std::map<QString, std::string> sources = {
            {"Address", "address/v1/list-by-user"},
            {"Event", "event/v1/dashboard-list"},
            {"TicketDetail", "ticket_details/v1/list-by-user"},
            {"People", "peoples/v1/list-by-church.post"},
            {"TransactionFinanceEntity", "finance/v1/transaction/list.post"},
            {"AccountFinanceEntity", "finance/v1/account/list"},
            {"CategoryFinanceEntity", "finance/v1/category/list"},
            {"CostCenterFinanceEntity", "finance/v1/costCenter/list"},
            {"PastoralCare", "pastoral_care/v1/list-by-user"},
            {"Testimony", "testimony/v1/dashboard-list"},
            {"Prayer", "prayer/v1/dashboard-list"},
            {"Schedule", "schedule/v1/dashboard-list"},
            {"Canteen", "canteen/v1/dashboard-list"},
            {"JourneyTrack", "journey_tracks/v1/dashboard-list"},
            {"Ministry", "ministry/v1/dashboard-list"},
            {"Group", "group/v1/dashboard-list"},
            {"Donation", "donation/v1/dashboard-list"},
            {"DonationDetail", "donation_detail/v1/list-by-user"},
            {"Podcast", "podcast/v1/dashboard-list"},
            {"Episode", "episode/v1/dashboard-list"},
            {"Channel", "channel/v1/dashboard-list"},
            {"Playlist", "playlist/v1/dashboard-list"},
            {"Sermon", "sermon/v1/dashboard-list"},
            {"OnlineRadio", "online_radio/v1/dashboard-list"},
            {"OnlineWorship", "online_worship/v1/dashboard-list"},
            {"News", "news/v1/dashboard-list"},
            {"BannerHighlight", "banner/v1/dashboard-list"},
            {"Billboard", "billboard/v1/dashboard-list"},
            {"Download", "download/v1/dashboard-list"},
            {"DocumentEntity", "document/v1/dashboard-list.post"},
            {"Album", "album/v1/dashboard-list"},
            {"FaqCategory", "faq_category/v1/list"},
            {"FaqQuestion", "faq_question/v1/list"},
            {"ExploreEntity", "explore/v1/list"},
            {"PostEntity", "post/v1/list-alls"},
            {"PermissionItem", "permission/v1/list-modules-by-church"},
            {"Module", "moduleChurch/v1/not-installed"},
            {"ModuleChurch", "moduleChurch/v1/installed"},
            {"OperationsParams", ""},
            {"CheckIfPeopleExistsParams", ""},
            {"PeopleImportsResultEntity", "peoples/v1/import.post"},
        };
        return sources;
    }

    // The first record of a sample reply: a page of items, a bare list or one record.
    Json firstOf(const std::string& endpoint) const {
        // The two list forms need at least one item, since at(0) fails on an empty one. An object
        // without "items" is taken as the record itself.
        const Json reply = m_fixtures.message(endpoint);
        if (reply.is_array()) return reply.at(0);
        return reply.contains("items") ? reply["items"].at(0) : reply;
    }

    QString firstId(const std::string& endpoint) const { return json::readText(firstOf(endpoint), {"_id", "id"}); }

    // Two sources are tried in turn: the makers below, which build a value directly, then the
    // codecs of the record registry, fed with sample data. A type found in the first is not looked
    // up in the second.
    QVariant typedRecord(const QString& type) const {
        // The table is built once and outlives the first instance that asks for it, so the makers
        // take the store as a parameter; capturing this would tie later calls to that first
        // object.
        static const std::map<QString, std::function<QVariant(const FixtureStore&)>> unregistered = {
            {"RegisterParams", [](auto&) { return QVariant::fromValue(RegisterParams::fromMap(Json::object())); }},
            {"CheckIfUserExistsParams",
             [](auto&) { return QVariant::fromValue(CheckIfUserExistsParams::fromMap({{"email", "ana@velmar.app"}})); }},
            {"RegisterChurchParams", [](auto&) { return QVariant::fromValue(RegisterChurchParams{}); }},
            {"RegisterPaymentChurch", [](auto&) { return QVariant::fromValue(RegisterPaymentChurch{}); }},
            {"PersonalDataUser",
             [](auto& f) { return QVariant::fromValue(PersonalDataUser::fromJson(f.message("users/v1/request-my-data", "records"))); }},
            {"CloudFile",
             [](auto& f) { return QVariant::fromValue(CloudFile::fromMap(f.message("cloud/v1/list-files.post")["items"].at(0))); }},
            {"CloudFolder",
             [](auto&) { return QVariant::fromValue(CloudFolder::fromMap({{"id", "fd-001"}, {"name", "Documentos"}})); }},
        };
        if (auto make = unregistered.find(type); make != unregistered.end()) return make->second(m_fixtures);
        // Must come before byName(): a type not yet registered has no codec and would end as an
        // empty record.
        routers::AutoDataFetcher::instance();  // registers the record types
        const navigation::RecordTypes::Codec* codec = navigation::RecordTypes::instance().byName(type);
        const auto source = recordSources().find(type);
        if (!codec || source == recordSources().end()) return {};
        if (source->second.empty()) return codec->fromMap(Json::object());
        return codec->fromMap(firstOf(source->second));
    }

    // Kept by reference, so the store must live longer than this object.
    const FixtureStore& m_fixtures;
    User m_user;
};

namespace route_pages {

// Routes whose page is an empty box in this product (the account's payments page).
inline const QStringList& blankByDesign() {
    // The pattern is stored with its parameter unfilled, so compare it with RouteDef::pattern and
    // not with what location() returns.
    static const QStringList routes = {QStringLiteral("/igreja/:churchId/account/payments")};
    return routes;
}

// A page shows something: a text, a picture, or a drawn part (a bar, a card) smaller than the
// page, which a bare background is not.
inline bool showsSomething(const QQuickItem* item, qreal pageArea) {
    // Searches depth first and judges only descendants, not the item passed in. A hidden or fully
    // transparent child is passed over with its whole subtree.
    for (const QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || child->opacity() <= 0.0) continue;
        // A child without size is not judged itself, but the search still goes into it, because
        // QML items can draw outside a parent of zero size.
        const qreal area = child->width() * child->height();
        if (area > 0) {
            const QString cls = QString::fromLatin1(child->metaObject()->className());
            if (!child->property("text").toString().trimmed().isEmpty()) return true;
            // The class name decides here, so a picture counts by its type and size; whether its
            // source has loaded is not asked.
            if (cls.contains(QLatin1String("Image")) || cls.contains(QLatin1String("Shape")) ||
                cls.contains(QLatin1String("Canvas")))
                return true;
            // On a page of 1000 by 800 the limit is 720000: a full background of 800000 is passed
            // over, while a filled card of 400 by 100 counts. Plain Item containers lack the flag,
            // as they draw nothing.
            if (child->flags().testFlag(QQuickItem::ItemHasContents) && area < 0.9 * pageArea) return true;
        }
        if (showsSomething(child, pageArea)) return true;
    }
    return false;
}

// With a page that still has no size the area limit is 0, so only a text or a picture can count.
inline bool showsSomething(const QQuickItem* page) { return showsSomething(page, page->width() * page->height()); }

// Until the page on top has stopped changing: no transition, no redirect, no request for a
// while, or five seconds.
inline void waitUntilSettled(QQuickWindow* window, const TestGateway& gateway) {
    const PageDriver page(window);
    // Running out of time looks the same to the caller as settling: the function returns either
    // way.
    QDeadlineTimer deadline(5000);
    QElapsedTimer quiet;
    quiet.start();
    QString lastLocation;
    // No real count equals this start value, so the first pass counts as a change and starts the
    // quiet time afresh.
    size_t lastRequests = size_t(-1);
    QObject* lastTop = nullptr;
    while (!deadline.hasExpired()) {
        // qWait runs the event loop, which lets replies and animations go on; a plain sleep would
        // hold them still and the page could look settled.
        QTest::qWait(20);
        const QString now = routers::Router::instance()->currentMap().value(QStringLiteral("location")).toString();
        const size_t requests = gateway.requestCount();
        QObject* top = page.top();
        // One difference is enough to start again. With the last change seen at 300 ms, the return
        // comes at about 500 ms, on the first pass that finds 200 ms of quiet.
        if (now != lastLocation || requests != lastRequests || top != lastTop || !page.settled()) {
            lastLocation = now;
            lastRequests = requests;
            lastTop = top;
            quiet.restart();
        } else if (quiet.elapsed() >= 200) {
            return;
        }
    }
}

}  // namespace route_pages

}  // namespace velmar::test
