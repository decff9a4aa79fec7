/*
 * Runs the API facades against a sample gateway and checks both directions of the traffic. A large
 * table pairs deferred facade calls with the method, path, query and body they must send; one slot
 * runs a call, takes the last request from the gateway and compares the texts literally. Helpers
 * before the class build stored records, and functions for separate areas add their rows through
 * one shared lambda. The other slots check how replies, failures and refusals reach the caller.
 * The gateway is shared, so it is reset before a run, and slots that replace a reply put the
 * fixture back.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/shared/domain/failure.h"
#include "core/features/apis/api.h"
#include "core/features/apis/feedback_api.h"
#include "core/features/apis/finance_api.h"  // finance
#include "core/shared/data/remote_delete.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/auth_api.h"
#include "core/features/apis/bible_api.h"
#include "core/features/apis/church_api.h"
#include "core/features/apis/cnpj_api.h"
#include "core/features/apis/cloud_api.h"
#include "core/features/apis/download_api.h"
#include "core/features/apis/module_church_api.h"
#include "core/features/apis/module_section_api.h"
#include "core/features/apis/people_api.h"
#include "core/features/apis/permission_api.h"  // people
#include "core/features/apis/roadmap_api.h"
#include "core/features/apis/schedule_api.h"
#include "core/features/apis/canteen_api.h"  // schedule
#include "tests/support/gateway/fixture_store.h"
// events
#include "core/features/apis/event_api.h"
#include "core/features/apis/ticket_api.h"
#include "core/features/apis/ticket_detail_api.h"
#include "core/features/apis/ticket_detail_individual_api.h"
// care
#include "core/features/apis/pastoral_care_api.h"
#include "core/features/apis/prayer_api.h"
#include "core/features/apis/testimony_api.h"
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
// explore
#include "core/features/apis/blog_api.h"
#include "core/features/apis/card_api.h"
#include "core/features/apis/explore_entity_api.h"
// member
#include "core/features/apis/notification_api.h"
#include "core/features/apis/post_api.h"
// admin
#include "core/features/apis/admin_panel_api.h"

#include <functional>

using namespace velmar;
using velmar::test::GatewayReply;

namespace {
// Wraps a facade call so that it runs later. Qt Test builds the whole table before it runs the
// first row, so a call made while the table is built would reach the gateway outside the run that
// checks it. The starter is captured by value because the returned function outlives the argument.
// The task is created and awaited when the row runs, and its result is dropped. T has to be
// written at the call site, since the compiler cannot deduce it from a lambda passed as a
// std::function.
template <typename T>
std::function<void()> call(std::function<QCoro::Task<T>()> start) {
    return [start] { test::await(start()); };
}

// The church that the two church.update rows place in the store as the current one. The values set
// here must turn up in the first row's body although the caller does not name them. The fields
// left alone here, such as the logo, the cover and the category, are expected there as null, so a
// change to this record needs the same change in that expected text.
Church currentChurch() {
    Church c("ibe-001", "ibe", "IBE", QStringLiteral("#123456"));
    c.description = QStringLiteral("Culto aos domingos");
    c.phone = QStringLiteral("11999990000");
    c.tags = QStringList{"batista"};
    c.visibility = true;
    // A stored false on purpose: the update body must carry false for this setting, which tells a
    // value that is held apart from one that is missing and would be sent as null.
    c.settings = ChurchSettings{.isVisitorAutomatic = false};
    return c;
}

// A stored person whose user still carries session tokens: the update must not send them.
People updatedPeople() {
    // The person comes from the find fixture, so the row works on a record as full as the service
    // sends it. The sample store is read afresh on each call, which lets the operation and the
    // expected body be built separately and still agree.
    People p = People::fromMap(test::FixtureStore().message("peoples/v1/find"));
    // withTokens hands back a changed user, so the result has to be assigned. Both tokens are
    // given real text; with empty ones, a body that leaked them would be harder to tell from a
    // correct one.
    p.user = p.user.withTokens(QStringLiteral("access-secret"), QStringLiteral("refresh-secret"));
    return p.copyWith({.note = QStringLiteral("Líder de louvor")});
}
// Expected body of the people.update row. It starts from the map of the same record and overwrites
// the two token values, so the keys must still be present in the request, holding null. Because
// the text is derived from toMap, this row checks the removal of the tokens and the sending of the
// record, but not the spelling of the person's other keys.
std::string updatedPeopleBody() {
    Json body = updatedPeople().toMap();
    body["user"]["accessToken"] = nullptr;
    body["user"]["refreshToken"] = nullptr;
    return body.dump();
}

// care
PastoralCare editedPastoralCare() {
    // Mixes the forms in which a user can be stored: servedBy is a whole object with a token, the
    // first participant is a bare id, and the second is an object with nothing but its _id. The
    // update row expects plain ids for the three of them, which also keeps the token out of the
    // body.
    return PastoralCare::fromMap(Json{{"servedBy", Json{{"_id", "user-ana"}, {"name", "Ana Souza"}, {"accessToken", "t0k"}}},
                                      {"participants", Json::array({"user-pedro", Json{{"_id", "user-joao"}}})},
                                      {"dateOfService", "05/03/2024"}, {"reason", "grief"}, {"content", "Notas"},
                                      {"church", "ibe-001"}, {"_id", "pc-000"}});
}

// schedule: a stored programme on the second-to-last weekday of the month, sent back whole.
Schedule storedSchedule() {
    // Uses the stored key names _id, _owner, _createdAt and _updatedDate, while the update row
    // expects id, owner, createdAt and updatedAt. The texts "c" and "u" differ so that swapped
    // times would show. The week of the month must keep its minus sign, and the two day fields
    // missing here are expected as null.
    return Schedule::fromMap(Json{{"_id", "sch-1"}, {"title", "Culto"}, {"church", "ibe-001"}, {"startTime", "19:00"},
                                  {"endTime", "21:00"}, {"visibility", true}, {"weekOfMonth", -2}, {"frequency", "monthly"},
                                  {"interval", 1}, {"_owner", "u-001"}, {"_createdAt", "c"}, {"_updatedDate", "u"}});
}

// donations: an option whose church is known by its id only, edited.
Donation editedDonation() {
    // The church is given as bare text but is expected in the update body as a full church map
    // that holds this id. The braces around "pix" make a JSON array of one element. The
    // description and the visibility are added after the reading, so the row shows edited and
    // stored fields leaving together in one body.
    return Donation::fromMap(Json{{"_id", "don-001"}, {"title", "Missões"}, {"church", "ibe-001"}, {"paymentMethods", {"pix"}}})
        .copyWith({.description = QStringLiteral("Apoie"), .visibility = true});
}

// Called twice for one row: once while the table is built, for the expected body, and once when
// the operation runs. It must therefore give the same record each time, with no clock, counter or
// random id in it. The module carries just its id.
ModuleChurch editedModuleChurch() {
    ModuleChurch r;
    r.title = QStringLiteral("Notícias da Esperança");
    r.module.id = QStringLiteral("mod-news");
    r.church = QStringLiteral("ibe-001");
    r.icon = QStringLiteral("Icons.newspaper");
    r.id = QStringLiteral("mc-0");
    return r;
}
}  // namespace

// groups: the JourneyApi, MinistryApi and GroupApi rows, one per operation.
template <typename Row>
void groupsRows(const Row& row) {
    // Row is a template parameter because the lambda passed in has a type without a name. Track
    // pages hold 15 records, and skip counts records rather than pages. A visibility the caller
    // leaves out is still sent, as the text null, so the query keeps the same keys whatever the
    // caller filters by.
    row("journey.listDashboardJourneyTrack all", call<ListResponse<JourneyTrack>>([] {
            return Api::journey().listDashboardJourneyTrack("ibe-001", 0);
        }),
        "GET", "journey_tracks/v1/dashboard-list", "skip=0&limit=15&church=ibe-001&visibility=null");
    // The second page starts at skip=15. An explicit false has to arrive as false: code that
    // tested the value of the optional instead of its presence would turn "hidden tracks" into
    // "tracks of either kind".
    row("journey.listDashboardJourneyTrack hidden", call<ListResponse<JourneyTrack>>([] {
            return Api::journey().listDashboardJourneyTrack("ibe-001", 15, false);
        }),
        "GET", "journey_tracks/v1/dashboard-list", "skip=15&limit=15&church=ibe-001&visibility=false");
    // Stage pages hold 30 records, twice as many as track pages, so skip=30 is the second page
    // here. The track the stages belong to is part of the query.
    row("journey.listDashboardJourneyStage", call<ListResponse<JourneyStage>>([] {
            return Api::journey().listDashboardJourneyStage("ibe-001", 30, "jt-000");
        }),
        "GET", "journey_stages/v1/dashboard-list", "skip=30&limit=30&church=ibe-001&track=jt-000&visibility=null");
    // The stage and the track are two neighbouring text arguments, with the stage first. The
    // compiler would accept them swapped; the different prefixes js- and jt- make such a swap
    // visible in the query.
    row("journey.listDashboardJourneyStep", call<ListResponse<JourneyStep>>([] {
            return Api::journey().listDashboardJourneyStep("ibe-001", 0, "js-001", "jt-000");
        }),
        "GET", "journey_steps/v1/dashboard-list", "skip=0&limit=30&church=ibe-001&stage=js-001&track=jt-000&visibility=null");
    row("journey.listJourneyUserProgress", call<ListResponse<JourneyUserProgress>>([] {
            return Api::journey().listJourneyUserProgress("ibe-001", 0, "jt-000");
        }),
        "GET", "journey_user_progress/v1/list-by-church", "skip=0&limit=30&church=ibe-001&track=jt-000&user=null");
    // Names four fields and leaves the others to the defaults of the input struct: no cover, no
    // fixed order, no self-completion, and visible. C++20 designated initialisers must follow the
    // order in which the struct declares its fields, which is why the names here come in another
    // order than the keys of the body.
    row("journey.insertJourneyTrack", call<JourneyTrack>([] {
            return Api::journey().insertJourneyTrack({.churchId = "ibe-001", .description = "Criada agora",
                                                      .selfEnrollmentAllowed = true, .title = "Nova trilha"});
        }),
        "POST", "journey_tracks/v1/insert", "",
        R"({"title":"Nova trilha","description":"Criada agora","church":"ibe-001","cover":null,"mustFollowOrder":false,)"
        R"("selfCompletionAllowed":false,"selfEnrollmentAllowed":true,"visibility":true})");
    // Sets the fixed order to true and the visibility to false, the reverse of what the insert row
    // gets by default, so a default sent in place of the caller's value would show. The id goes
    // first in the body, and the remaining keys follow the order of the insert.
    row("journey.updateJourneyTrack", call<JourneyTrack>([] {
            return Api::journey().updateJourneyTrack("jt-000", {.churchId = "ibe-001", .cover = "https://c/x.png",
                                                                .description = "D", .mustFollowOrder = true, .title = "T",
                                                                .visibility = false});
        }),
        "PUT", "journey_tracks/v1/update", "",
        R"({"id":"jt-000","title":"T","description":"D","church":"ibe-001","cover":"https://c/x.png","mustFollowOrder":true,)"
        R"("selfCompletionAllowed":false,"selfEnrollmentAllowed":false,"visibility":false})");
    // A stage without a time limit is sent with null, not 0, and is not skippable unless the
    // caller says so. The order is passed on as the number given.
    row("journey.insertJourneyStage", call<JourneyStage>([] {
            return Api::journey().insertJourneyStage({.churchId = "ibe-001", .description = "Ministérios", .order = 4,
                                                      .title = "Servir", .trackId = "jt-000"});
        }),
        "POST", "journey_stages/v1/insert", "",
        R"({"title":"Servir","track":"jt-000","description":"Ministérios","order":4,"skippable":false,"timeLimitDays":null,"church":"ibe-001"})");
    // The counterpart of the insert row with the two optional settings filled in: skippable
    // becomes true and the limit is the plain number 7. Together the rows cover both states of
    // these fields.
    row("journey.updateJourneyStage", call<JourneyStage>([] {
            return Api::journey().updateJourneyStage("js-001", {.churchId = "ibe-001", .description = "P", .order = 5,
                                                                .skippable = true, .timeLimitDays = 7, .title = "B",
                                                                .trackId = "jt-000"});
        }),
        "PUT", "journey_stages/v1/update", "",
        R"({"id":"js-001","title":"B","track":"jt-000","description":"P","order":5,"skippable":true,"timeLimitDays":7,"church":"ibe-001"})");
    // The call offers no value for skippable, and the body must still say false. The position is
    // left open with nullopt and has to be sent as null at the end of the body, so the key is
    // present even when no order was chosen.
    row("journey.insertJourneyStep always unskippable", call<JourneyStep>([] {
            return Api::journey().insertJourneyStep("ibe-001", std::nullopt, "js-001", "Oração", "jt-000");
        }),
        "POST", "journey_steps/v1/insert", "",
        R"({"title":"Oração","stage":"js-001","track":"jt-000","church":"ibe-001","skippable":false,"order":null})");
    // Deletes name the record in the query and send nothing in the body. The body argument of row
    // is left at its empty default, so the check also fails if a delete starts to send one.
    row("journey.deleteJourneyTrack", call<bool>([] { return Api::journey().deleteJourneyTrack("jt-000"); }),
        "DELETE", "journey_tracks/v1/delete", "id=jt-000");
    row("journey.deleteJourneyStage", call<bool>([] { return Api::journey().deleteJourneyStage("js-001"); }),
        "DELETE", "journey_stages/v1/delete", "id=js-001");
    row("journey.deleteJourneyStep", call<bool>([] { return Api::journey().deleteJourneyStep("jp-001"); }),
        "DELETE", "journey_steps/v1/delete", "id=jp-001");
    // The church goes under the key id here, while the journey lists send it as church. The keys
    // are compared as text, so the two spellings cannot be unified on one side alone.
    row("ministries.listDashboard published", call<ListResponse<Ministry>>([] {
            return Api::ministries().listDashboard("ibe-001", 30, true);
        }),
        "GET", "ministry/v1/dashboard-list", "skip=30&limit=30&id=ibe-001&visibility=true");
    row("ministries.findById", call<Ministry>([] { return Api::ministries().findById("mi-001"); }),
        "GET", "ministry/v1/find", "id=mi-001");
    // Two spaces as e-mail must be sent as null, while a filled phone is passed on unchanged. The
    // subtitle, image and video address that the caller does not name are null as well, and a new
    // ministry is visible by default.
    row("ministries.insert with a blank e-mail", call<Ministry>([] {
            return Api::ministries().insert({.church = "ibe-001", .content = "Ministério infantil", .email = "  ",
                                             .phone = "+5511988887777", .title = "Crianças"});
        }),
        "POST", "ministry/v1/insert", "",
        R"({"title":"Crianças","subtitle":null,"content":"Ministério infantil","image":null,"email":null,)"
        R"("phone":"+5511988887777","ministerialVideoUrl":null,"church":"ibe-001","visibility":true})");
    // The record is read from the find fixture when the row runs, and the title is replaced. The
    // body must repeat the untouched fields too, including the owner, both times and a visibility
    // of false. The expected values are written out literally, so an edit of that fixture has to
    // be repeated here.
    row("ministries.update sends the whole record", call<Ministry>([] {
            const Ministry stored = Ministry::fromMap(test::FixtureStore().message("ministry/v1/find"));
            return Api::ministries().update(stored.copyWith({.content = stored.content, .title = "Louvor e Artes"}));
        }),
        "PUT", "ministry/v1/update", "",
        R"({"title":"Louvor e Artes","subtitle":null,"content":"Ministério de louvor da igreja","image":null,"church":"ibe-001",)"
        R"("email":null,"phone":null,"address":null,"ministerialVideoUrl":null,"visibility":false,"id":"mi-001",)"
        R"("owner":"user-ana","createdAt":"2026-10-01T12:00:00Z","updatedAt":"2026-12-01T12:00:00Z"})");
    row("ministries.delete", call<bool>([] { return Api::ministries().remove("mi-001"); }),
        "DELETE", "ministry/v1/delete", "id=mi-001");
    // Groups have two separate text filters in place of one visibility flag. Left out, both are
    // sent as null; the next row sets them to different words, so an exchange of the two would be
    // noticed.
    row("group.listByChurchDashboard unfiltered", call<ListResponse<Group>>([] {
            return Api::group().listByChurchDashboard("ibe-001", 0);
        }),
        "GET", "group/v1/dashboard-list", "id=ibe-001&skip=0&limit=30&visibilityStatus=null&subscriptionStatus=null");
    row("group.listByChurchDashboard filtered", call<ListResponse<Group>>([] {
            return Api::group().listByChurchDashboard("ibe-001", 30, "private", "closed");
        }),
        "GET", "group/v1/dashboard-list", "id=ibe-001&skip=30&limit=30&visibilityStatus=private&subscriptionStatus=closed");
    // Full user records go in and bare ids come out, in the order given. Ana is both a moderator
    // and a participant and must appear in both lists. The cover, the type and the contact default
    // to empty text here, not to null as the ministry's optional fields do.
    row("group.insert sends the persons' ids", call<Group>([] {
            User ana;
            ana.id = "user-ana";
            ana.name = "Ana Souza";
            User pedro;
            pedro.id = "user-pedro";
            return Api::group().insert({.church = "ibe-001", .description = "Oração", .moderators = {ana},
                                        .participants = {ana, pedro}, .subscriptionStatus = "open", .title = "Intercessores",
                                        .visibilityStatus = "private"});
        }),
        "POST", "group/v1/insert", "",
        R"({"church":"ibe-001","title":"Intercessores","description":"Oração","cover":"","type":"","groupContact":"",)"
        R"("visibilityStatus":"private","subscriptionStatus":"open","moderators":["user-ana"],)"
        R"("participants":["user-ana","user-pedro"],"automaticApproval":false,"canMembersSendMessages":false})");
    // Static, so that the lambda without captures in the row can still use the group when it runs,
    // long after this function has returned. It is built on the first pass from the first group of
    // the list fixture. That group needs at least one moderator, because the tokens are put on the
    // moderator at index 0.
    static const Group stored = [] {
        Group g = Group::fromMap(test::FixtureStore().message("group/v1/dashboard-list")["items"][0]);
        g.moderators[0] = g.moderators[0].withTokens(QStringLiteral("access-secret"), QStringLiteral("refresh-secret"));
        return g;
    }();
    // dump gives a temporary string. The pointer from c_str is valid until the end of this whole
    // statement, and row copies the text into a QString before that, so nothing refers to the
    // temporary afterwards. Storing the pointer in a variable first would leave it dangling.
    row("group.update sends the whole record without sessions", call<Group>([] { return Api::group().update(stored); }),
        "PUT", "group/v1/update", "", stored.toMap().dump().c_str());
}

// admin: the PermissionApi rows added with the permission pages, and AdminPanelApi.
template <typename Row>
void adminRows(const Row& row) {
    // The permission lists take no paging arguments from the caller: they ask for the first 60
    // records, and the facade returns a plain list without paging data. The church is sent as id,
    // followed by the user or the module that narrows the list.
    row("permission.listModulesByUser", call<QList<PermissionResource>>([] { return Api::permission().listModulesByUser("ibe-001", "user-ana"); }),
        "GET", "permission/v1/list-modules-by-user", "skip=0&limit=60&id=ibe-001&user=user-ana");
    row("permission.listUsersByModule", call<QList<PermissionPeople>>([] { return Api::permission().listUsersByModule("ibe-001", "mod-events"); }),
        "GET", "permission/v1/list-users-by-module", "skip=0&limit=60&id=ibe-001&module=mod-events");
    row("permission.listUsersByChurch", call<QList<User>>([] { return Api::permission().listUsersByChurch("ibe-001"); }),
        "GET", "permission/v1/list-users-by-church", "skip=0&limit=60&id=ibe-001");
    row("permission.listModulesByChurch", call<QList<Module>>([] { return Api::permission().listModulesByChurch("ibe-001"); }),
        "GET", "permission/v1/list-modules-by-church", "skip=0&limit=60&id=ibe-001");
    // The four flags are positional: read, create, update, delete, as the expected body shows.
    // Json::array states that a list with one entry is meant, since bare braces around a JSON
    // value can also be taken for a copy of it.
    row("permission.updatePermissionsByUser", call<std::optional<QString>>([] {
            const Json entry{{"moduleId", "mod-events"}, {"permissions", PermissionData{true, true, false, false}.toUpdateMap()}};
            return Api::permission().updatePermissionsByUser("ibe-001", Json::array({entry}), "user-ana");
        }),
        "POST", "permission/v1/update-by-user", "",
        R"({"modules":[{"moduleId":"mod-events","permissions":{"read":true,"create":true,"update":false,"delete":false}}],)"
        R"("userId":"user-ana","churchId":"ibe-001"})");
    // The mirror of the row above: entries name users, and the module is fixed. Read across both
    // rows, the flags are true/true for read, true/false for create, false/false for update and
    // false/true for delete. The four patterns differ, so any two exchanged flags would fail one
    // of the rows.
    row("permission.updatePermissionsByModule", call<std::optional<QString>>([] {
            const Json entry{{"userId", "u-001"}, {"permissions", PermissionData{true, false, false, true}.toUpdateMap()}};
            return Api::permission().updatePermissionsByModule("ibe-001", "mod-events", Json::array({entry}));
        }),
        "POST", "permission/v1/update-by-module", "",
        R"({"users":[{"userId":"u-001","permissions":{"read":true,"create":false,"update":false,"delete":true}}],)"
        R"("moduleId":"mod-events","churchId":"ibe-001"})");
    // The end date is the first argument and the start date the second, while the body puts the
    // start first. Both are plain text, so the compiler cannot catch an exchange; the two
    // different months in this row do. The local time is sent without a zone and keeps its
    // milliseconds.
    row("adminPanel.dashboard", call<AdminDashboardEntity>([] {
            return Api::adminPanel().dashboard("2026-12-16", "2026-11-16", "2026-12-16T09:00:00.123");
        }),
        "POST", "admin_panel/v1/dashboard", "",
        R"({"startDate":"2026-11-16","endDate":"2026-12-16","userLocalDateTime":"2026-12-16T09:00:00.123"})");
}

// finance: the FinanceApi rows, one per operation.
template <typename Row>
void financeRows(const Row& row) {
    // FinanceApi
    const char* nullFilters = R"("minAmount":null,"maxAmount":null,"status":null,"type":null,"dateField":null,"search":null,)"
                              R"("isRecurring":null,"isReconciled":null,"costCenters":null,"categories":null,"accounts":null,)"
                              R"("paymentMethods":null,"tags":null})";
    // Here the limit comes before the skip in the call, the reverse of the query. The values 30
    // and 60 differ, so exchanged arguments would fail. The nullFilters text above already holds
    // the closing brace, which means that a string placed in front of it must open the object and
    // end with a comma.
    row("finance.listCostCenter", call<ListResponse<CostCenterFinanceEntity>>([] { return Api::finance().listCostCenter("ibe-001", 30, 60); }),
        "GET", "finance/v1/costCenter/list", "skip=60&limit=30&id=ibe-001");
    row("finance.insertCostCenter", call<CostCenterFinanceEntity>([] { return Api::finance().insertCostCenter("ibe-001", "Jovens", std::nullopt); }),
        "POST", "finance/v1/costCenter/insert", "", R"({"title":"Jovens","church":"ibe-001","description":null})");
    // The record has no church, yet the body does not send null for it: the full map of an empty
    // church is expected. It is taken from Church itself so that the text follows that type. The
    // outer parentheses make c_str apply to the joined string and not to its last piece.
    row("finance.updateCostCenter", call<CostCenterFinanceEntity>([] {
            return Api::finance().updateCostCenter(CostCenterFinanceEntity::fromMap(Json{{"title", "Jovens"}, {"_id", "cc-9"}}));
        }),
        "PUT", "finance/v1/costCenter/update", "",
        (R"({"title":"Jovens","church":)" + Church().toMap().dump() + R"(,"description":null,"id":"cc-9","owner":null,"createdAt":null,"updatedAt":null})").c_str());
    row("finance.deleteCostCenter", call<bool>([] { return Api::finance().deleteCostCenter("cc-1"); }),
        "DELETE", "finance/v1/costCenter/delete", "id=cc-1");
    row("finance.listAccounts", call<ListResponse<AccountFinanceEntity>>([] { return Api::finance().listAccounts("ibe-001", 30, 0); }),
        "GET", "finance/v1/account/list", "skip=0&limit=30&id=ibe-001");
    // The caller names five fields. The account type, the shown opening balance and the two false
    // flags come from defaults and must be sent all the same. The opening balance is an integer
    // and leaves as the number it came in.
    row("finance.insertAccount", call<AccountFinanceEntity>([] {
            return Api::finance().insertAccount({.church = "ibe-001", .nickname = "Caixa", .resource = "Icons.wallet_outlined",
                                                 .color = "#1E6F5C", .initialBalance = 15050});
        }),
        "POST", "finance/v1/account/insert", "",
        R"({"nickname":"Caixa","resource":"Icons.wallet_outlined","type":"bankAccount","church":"ibe-001",)"
        R"("initialBalance":15050,"showBalanceStart":true,"description":null,"color":"#1E6F5C","isAutomatic":false,"system":false})");
    // The update body has neither the church nor the opening balance, so an edit does not send
    // these again. Branch and account numbers and their check digits are text, which keeps a digit
    // such as "0" and any leading zeros as typed.
    row("finance.updateAccount", call<AccountFinanceEntity>([] {
            return Api::finance().updateAccount("acc-1", {.nickname = "Caixa", .resource = "Icons.wallet_outlined", .isArchived = true,
                                                          .type = "bankAccount", .showBalanceStart = false, .bankName = "Banco do Brasil",
                                                          .agencyNumber = "1234", .agencyDigit = "5", .accountNumber = "998877",
                                                          .accountDigit = "0"});
        }),
        "PUT", "finance/v1/account/update", "",
        R"({"id":"acc-1","nickname":"Caixa","resource":"Icons.wallet_outlined","type":"bankAccount","showBalanceStart":false,)"
        R"("isArchived":true,"color":null,"description":null,"bankName":"Banco do Brasil","agencyNumber":"1234",)"
        R"("agencyDigit":"5","accountNumber":"998877","accountDigit":"0"})");
    row("finance.listBankResource", call<QList<BankResourceEntity>>([] { return Api::finance().listBankResource("ibe-001"); }),
        "GET", "finance/v1/account/bank-resource", "id=ibe-001");
    row("finance.getBalance", call<BalanceFinanceEntity>([] { return Api::finance().getBalance("ibe-001", "acc-1", 12, 2026); }),
        "GET", "finance/v1/balance/account", "church=ibe-001&account=acc-1&month=12&year=2026");
    // Without a type the key is still sent, as null, which stands for income and expense together.
    // The next row asks for one type and starts at 75, the second page for a limit of 75.
    row("finance.listCategories of both types", call<ListResponse<CategoryFinanceEntity>>([] { return Api::finance().listCategories("ibe-001", 75, 0); }),
        "GET", "finance/v1/category/list", "skip=0&limit=75&id=ibe-001&type=null");
    row("finance.listCategories of one type",
        call<ListResponse<CategoryFinanceEntity>>([] { return Api::finance().listCategories("ibe-001", 75, 75, "expense"); }),
        "GET", "finance/v1/category/list", "skip=75&limit=75&id=ibe-001&type=expense");
    row("finance.insertCategory", call<CategoryFinanceEntity>([] {
            return Api::finance().insertCategory({.church = "ibe-001", .name = "Ofertas", .type = "income", .icon = "Icons.favorite",
                                                  .color = "#00897B", .description = "Culto"});
        }),
        "POST", "finance/v1/category/insert", "",
        R"({"name":"Ofertas","type":"income","icon":"Icons.favorite","color":"#00897B","system":false,"church":"ibe-001","description":"Culto"})");
    // This record is read from the key id, where the cost centre above used _id, so both spellings
    // must be understood. Missing fields do not look alike in the body: the church and the
    // description are null, while the type, icon, colour, owner and times are empty text.
    row("finance.updateCategory", call<CategoryFinanceEntity>([] {
            return Api::finance().updateCategory(CategoryFinanceEntity::fromMap(Json{{"name", "Ofertas"}, {"id", "cat-2"}}));
        }),
        "PUT", "finance/v1/category/update", "",
        R"({"name":"Ofertas","type":"","church":null,"description":null,"system":false,"isArchived":false,"icon":"","color":"",)"
        R"("id":"cat-2","owner":"","createdAt":"","updatedAt":""})");
    // The first piece is wrapped in std::string because a literal and a const char* cannot be
    // added. The listing is a POST with its filters in the body, and a filter that is not set is
    // sent as null, so the same keys are present with or without a selection.
    row("finance.listTransactions unfiltered", call<ListResponse<TransactionFinanceEntity>>([] {
            return Api::finance().listTransactions("ibe-001", 75, 150);
        }),
        "POST", "finance/v1/transaction/list", "",
        (std::string(R"({"skip":150,"limit":75,"id":"ibe-001","startDate":null,"endDate":null,)") + nullFilters).c_str());
    // The period runs from 03:00 UTC on 1 December to one millisecond before 03:00 UTC on 1
    // January, which is the whole of December for a clock three hours behind UTC. The smallest
    // amount is text and stays text in the body. Filters without a choice must appear as null
    // between those that have one.
    row("finance.listTransactions filtered", call<ListResponse<TransactionFinanceEntity>>([] {
            return Api::finance().listTransactions("ibe-001", 75, 0,
                {.startDate = "2026-12-01T03:00:00.000Z", .endDate = "2027-01-01T02:59:59.999Z", .minAmount = "1000",
                 .status = QStringList{"open", "overdue"}, .type = QStringList{"expense"}, .dateField = "dueDate",
                 .search = "luz", .isRecurring = true, .accounts = QStringList{"acc-1"}, .paymentMethods = QStringList{"pix"}});
        }),
        "POST", "finance/v1/transaction/list", "",
        R"({"skip":0,"limit":75,"id":"ibe-001","startDate":"2026-12-01T03:00:00.000Z","endDate":"2027-01-01T02:59:59.999Z",)"
        R"("minAmount":"1000","maxAmount":null,"status":["open","overdue"],"type":["expense"],"dateField":"dueDate","search":"luz",)"
        R"("isRecurring":true,"isReconciled":null,"costCenters":null,"categories":null,"accounts":["acc-1"],)"
        R"("paymentMethods":["pix"],"tags":null})");
    // Thirteen further keys could easily be lost here without notice, so the body lists the unset
    // ones as null one by one. The recurrence is sent as its parts, monthly with an interval of 1
    // and a count of 12, and not as the dates it would lead to.
    row("finance.insertTransaction", call<TransactionFinanceEntity>([] {
            return Api::finance().insertTransaction({.type = "expense", .status = "open", .dueDate = "2026-12-20T03:00:00.000Z",
                .competenceDate = "2026-12-01T03:00:00.000Z", .amount = 48990, .church = "ibe-001", .account = "acc-1",
                .category = "cat-3", .user = "u-admin", .costCenter = "cc-2", .isRecurring = true, .recurrenceType = "monthly",
                .recurrenceInterval = 1, .recurrenceCount = 12});
        }),
        "POST", "finance/v1/transaction/insert", "",
        R"({"type":"expense","status":"open","dueDate":"2026-12-20T03:00:00.000Z","competenceDate":"2026-12-01T03:00:00.000Z",)"
        R"("amount":48990,"church":"ibe-001","account":"acc-1","category":"cat-3","user":"u-admin","transactionAmount":null,)"
        R"("description":null,"costCenter":"cc-2","discount":null,"fines":null,"interest":null,"paymentDate":null,)"
        R"("paymentMethod":null,"observation":null,"fileUrl":null,"isRecurring":true,"isReconciled":null,)"
        R"("transactionReference":null,"approvalStatus":null,"auditStatus":null,"externalReference":null,"tags":null,)"
        R"("recurrenceType":"monthly","recurrenceInterval":1,"recurrenceCount":12,"recurrenceEndDate":null,"auditors":null,)"
        R"("metadata":null,"currency":null,"exchangeRate":null,"taxAmount":null,"recurrenceDetails":null,"encryption":null,)"
        R"("changeHistory":null,"auditLogs":null})");
    // The numbers belong together: 250000 plus fines of 5000 minus a discount of 2500 gives the
    // 252500 sent as transactionAmount. The caller supplies that total and the facade passes it
    // on. An interest the caller leaves out is sent as 0, whereas an exchange rate left out is
    // null.
    row("finance.updateTransaction", call<TransactionFinanceEntity>([] {
            return Api::finance().updateTransaction({.id = "tx-3", .type = "expense", .status = "paid",
                .dueDate = "2026-12-10T03:00:00.000Z", .competenceDate = "2026-12-10T03:00:00.000Z", .amount = 250000,
                .church = "ibe-001", .account = "acc-1", .category = "cat-4", .paymentDate = "2026-12-11T03:00:00.000Z",
                .paymentMethod = "bankSlip", .isRecurring = false, .transactionAmount = 252500, .fines = 5000, .discount = 2500,
                .fileUrl = "https://files.example/nota.pdf", .isReconciled = true, .taxAmount = 1200});
        }),
        "PUT", "finance/v1/transaction/update", "",
        R"({"id":"tx-3","type":"expense","status":"paid","dueDate":"2026-12-10T03:00:00.000Z",)"
        R"("competenceDate":"2026-12-10T03:00:00.000Z","amount":250000,"church":"ibe-001","account":"acc-1",)"
        R"("costCenter":null,"category":"cat-4","paymentDate":"2026-12-11T03:00:00.000Z","paymentMethod":"bankSlip",)"
        R"("fileUrl":"https://files.example/nota.pdf","description":null,"observation":null,"isRecurring":false,)"
        R"("recurrenceType":null,"recurrenceInterval":null,"recurrenceCount":null,"recurrenceEndDate":null,"isReconciled":true,)"
        R"("transactionAmount":252500,"interest":0,"fines":5000,"discount":2500,"exchangeRate":null,"taxAmount":1200})");
    row("finance.deleteTransaction", call<bool>([] { return Api::finance().deleteTransaction("tx-1"); }),
        "DELETE", "finance/v1/transaction/delete", "id=tx-1");
    row("finance.recalculate", call<bool>([] { return Api::finance().recalculate("ibe-001"); }),
        "GET", "finance/v1/transaction/recalculate", "church=ibe-001");
    row("finance.filters", call<FiltersFinanceEntity>([] { return Api::finance().filters("ibe-001"); }),
        "GET", "finance/v1/transaction/filters", "id=ibe-001");
    // The call takes the month before the year, and the body puts the year first. The balance row
    // above also takes the month first but sends it in that order, so the two expected texts are
    // not interchangeable.
    row("finance.dashboard", call<DashboardFinanceEntity>([] { return Api::finance().dashboard("ibe-001", 12, 2026); }),
        "POST", "finance/v1/dashboard", "", R"({"year":2026,"month":12,"church":"ibe-001"})");
    // Reuses the null tail of the transaction list, but the body begins with the period and the
    // church and has no skip or limit. Adding a filter key to the shared tail therefore changes
    // what both kinds of row expect.
    row("finance.getReport", call<ReportFinanceEntity>([] {
            return Api::finance().getReport("ibe-001", {.startDate = "2026-12-01T03:00:00.000Z", .endDate = "2027-01-01T02:59:59.999Z"});
        }),
        "POST", "finance/v1/transaction/reports", "",
        (std::string(R"({"startDate":"2026-12-01T03:00:00.000Z","endDate":"2027-01-01T02:59:59.999Z","church":"ibe-001",)") + nullFilters).c_str());
    // The dates are the bare letters "a" and "b", which shows that the facade passes them on
    // without parsing or reformatting them. A list the caller leaves out is sent as an empty array
    // here, not as null.
    row("finance.surplusDeficit", call<SurplusDeficitFinanceEntity>([] {
            return Api::finance().surplusDeficit({.church = "ibe-001", .startDate = "a", .endDate = "b", .accounts = {"acc-1"}});
        }),
        "POST", "finance/v1/transaction/surplus-deficit", "",
        R"({"startDate":"a","endDate":"b","church":"ibe-001","accounts":["acc-1"],"costCenters":[]})");
    // Chooses the other list of the pair than the row above: the cost centres are filled, in the
    // order given, and the accounts stay an empty array. Between them the rows tie both lists to
    // their own keys.
    row("finance.trialBalance", call<QList<TrialBalanceFinanceEntity>>([] {
            return Api::finance().trialBalance({.church = "ibe-001", .startDate = "a", .endDate = "b", .costCenters = {"cc-1", "cc-2"}});
        }),
        "POST", "finance/v1/transaction/trial-balance", "",
        R"({"startDate":"a","endDate":"b","church":"ibe-001","accounts":[],"costCenters":["cc-1","cc-2"]})");
    // ledger: the trial balance before any selection sends both lists as null.
    row("finance.trialBalanceFor unselected", call<QList<TrialBalanceFinanceEntity>>([] {
            // Posts to the same path as trialBalance and differs in how an omission is written:
            // null for both lists, where trialBalance sends empty arrays. A caller moving from one
            // operation to the other changes the request even with the same period.
            return Api::finance().trialBalanceFor({.church = "ibe-001", .startDate = "a", .endDate = "b"});
        }),
        "POST", "finance/v1/transaction/trial-balance", "",
        R"({"startDate":"a","endDate":"b","church":"ibe-001","accounts":null,"costCenters":null})");
}

// media: one row per operation of the nine media facades.
template <typename Row>
void mediaRows(const Row& row) {
    row("channel.listByChurchDashboard all", call<ListResponse<Channel>>([] {
            return Api::channel().listByChurchDashboard("ibe-001", 0);
        }),
        "GET", "channel/v1/dashboard-list", "id=ibe-001&skip=0&limit=30&visibility=null");
    row("channel.findById", call<Channel>([] { return Api::channel().findById("ch-001"); }),
        "GET", "channel/v1/find", "id=ch-001");
    row("channel.insert", call<Channel>([] {
            return Api::channel().insert({.church = "ibe-001", .cover = "c.png", .description = "", .title = "Canal",
                                          .visibility = false});
        }),
        "POST", "channel/v1/insert", "",
        R"({"church":"ibe-001","title":"Canal","description":"","cover":"c.png","visibility":false})");
    // The church id in the stored record is widened to a full church map, so the middle of the
    // expected text is built from Church in the same way. A missing description is expected as
    // null but a missing cover as empty text, and both must stay as they are.
    row("channel.update sends the whole record", call<Channel>([] {
            return Api::channel().update(Channel::fromMap(Json{{"_id", "ch-2"}, {"title", "T"}, {"church", "ibe-001"}}));
        }),
        "PUT", "channel/v1/update", "",
        (R"({"title":"T","description":null,"cover":"","visibility":false,"church":)" +
         Church::fromMap(Json{{"id", "ibe-001"}}).toMap().dump() + R"(,"id":"ch-2","owner":null,"createdAt":null,"updatedAt":null})")
            .c_str());
    row("channel.delete", call<bool>([] { return Api::channel().remove("ch-001"); }),
        "DELETE", "channel/v1/delete", "id=ch-001");
    // With 30 records a page, the third page starts at 2 times 30, so skip is 60. The visibility
    // filter is true here and unset in the channel row.
    row("podcast.listByChurchDashboard third public page", call<ListResponse<Podcast>>([] {
            return Api::podcast().listByChurchDashboard("ibe-001", 60, true);
        }),
        "GET", "podcast/v1/dashboard-list", "id=ibe-001&skip=60&limit=30&visibility=true");
    // The title has a space on either side and must be sent with both: the facade does not trim.
    // Cleaning up typed text has to happen before the call.
    row("podcast.insert", call<Podcast>([] {
            return Api::podcast().insert("ibe-001", {.cover = "c.png", .description = "Desc", .title = " Fé ", .visibility = true});
        }),
        "POST", "podcast/v1/insert", "",
        R"({"church":"ibe-001","title":" Fé ","description":"Desc","cover":"c.png","visibility":true})");
    // The update names the podcast by id and sends no church, unlike the insert, where the church
    // is the first key.
    row("podcast.update", call<Podcast>([] {
            return Api::podcast().update("pod-001", {.cover = "c.png", .description = "Desc", .title = "Fé", .visibility = false});
        }),
        "PUT", "podcast/v1/update", "",
        R"({"id":"pod-001","title":"Fé","description":"Desc","cover":"c.png","visibility":false})");
    row("podcast.delete", call<bool>([] { return Api::podcast().remove("pod-001"); }),
        "DELETE", "podcast/v1/delete", "id=pod-001");
    row("episode.listByPodcastDashboard inactive", call<ListResponse<Episode>>([] {
            return Api::episode().listByPodcastDashboard("ibe-001", "pod-001", 0, false);
        }),
        "GET", "episode/v1/dashboard-list", "church=ibe-001&podcast=pod-001&skip=0&limit=30&visibility=false");
    // An episode without audio sends an empty text for it, not null. The church comes first in the
    // call but the podcast comes first in the body. The release date is passed on as day, month
    // and year text without being converted.
    row("episode.insert", call<Episode>([] {
            return Api::episode().insert("ibe-001", "pod-001",
                                         {.audioFile = "", .description = "Desc", .releaseDate = "01/12/2026",
                                          .title = "Ep", .videoFile = "v.mp4", .duration = 1, .visibility = true});
        }),
        "POST", "episode/v1/insert", "",
        R"({"podcast":"pod-001","church":"ibe-001","title":"Ep","description":"Desc","audioFile":"","videoFile":"v.mp4",)"
        R"("releaseDate":"01/12/2026","duration":1,"visibility":true})");
    // The duration is 0 here and must be sent as the number 0. Code that treated zero as "not
    // given" would pass the insert row, whose duration is 1, and fail this one.
    row("episode.update", call<Episode>([] {
            return Api::episode().update("ep-001", {.audioFile = "a.mp3", .description = "Desc", .releaseDate = "02/12/2026",
                                                    .title = "Ep", .videoFile = "", .duration = 0, .visibility = false});
        }),
        "PUT", "episode/v1/update", "",
        R"({"id":"ep-001","title":"Ep","description":"Desc","audioFile":"a.mp3","videoFile":"","releaseDate":"02/12/2026",)"
        R"("duration":0,"visibility":false})");
    row("episode.delete", call<bool>([] { return Api::episode().remove("ep-001"); }),
        "DELETE", "episode/v1/delete", "id=ep-001");
    // The channel filter follows the skip in the call, yet it stands between the church and the
    // skip in the query. The literal comparison fixes that place as well as the value.
    row("playlist.listByChurchDashboard of a channel", call<ListResponse<Playlist>>([] {
            return Api::playlist().listByChurchDashboard("ibe-001", 30, QStringLiteral("ch-001"), true);
        }),
        "GET", "playlist/v1/dashboard-list", "id=ibe-001&channel=ch-001&skip=30&limit=30&visibility=true");
    // The chosen sermons are sent as ids in the order given, as the last key of the body. The
    // church and the channel are separate arguments and are placed ahead of the form fields.
    row("playlist.insert", call<Playlist>([] {
            return Api::playlist().insert("ibe-001", "ch-001",
                                          {.cover = "c.png", .description = "Desc", .title = "Série",
                                           .sermon = {"se-1", "se-2"}, .visibility = true});
        }),
        "POST", "playlist/v1/insert", "",
        R"({"church":"ibe-001","channel":"ch-001","title":"Série","description":"Desc","cover":"c.png","visibility":true,)"
        R"("sermon":["se-1","se-2"]})");
    // No sermons are chosen, which must be sent as an empty array and not left out. The body has
    // neither the church nor the channel, since the playlist is named by its id.
    row("playlist.update", call<Playlist>([] {
            return Api::playlist().update("pl-001", {.cover = "c.png", .description = "Desc", .title = "Série",
                                                     .sermon = {}, .visibility = false});
        }),
        "PUT", "playlist/v1/update", "",
        R"({"id":"pl-001","title":"Série","description":"Desc","cover":"c.png","visibility":false,"sermon":[]})");
    row("onlineRadio.listDashboard", call<ListResponse<OnlineRadio>>([] {
            return Api::onlineRadio().listDashboard("ibe-001", 0);
        }),
        "GET", "online_radio/v1/dashboard-list", "skip=0&limit=30&id=ibe-001&visibility=null");
    // This path spells the resource onlineRadio, while the other rows of the same facade use
    // online_radio. The find rows for online worship, pastoral care and the FAQ facades differ
    // from their lists in the same way. Paths are compared literally, so a common prefix cannot be
    // shared between these operations.
    row("onlineRadio.findById", call<OnlineRadio>([] { return Api::onlineRadio().findById("or-001"); }),
        "GET", "onlineRadio/v1/find", "id=or-001");
    row("onlineRadio.insert", call<OnlineRadio>([] {
            return Api::onlineRadio().insert({.church = "ibe-001", .cover = "", .description = "", .link = "https://r",
                                              .title = "Rádio", .visibility = true});
        }),
        "POST", "online_radio/v1/insert", "",
        R"({"title":"Rádio","description":"","cover":"","link":"https://r","church":"ibe-001","visibility":true})");
    // The church stays a plain id in this record, unlike in the channel update, where it is a full
    // map. A stored radio without a cover or description sends null for them, but an empty link,
    // owner and times.
    row("onlineRadio.update sends all ten keys", call<OnlineRadio>([] {
            return Api::onlineRadio().update(OnlineRadio::fromMap(Json{{"_id", "or-1"}, {"title", "R"}, {"church", "ibe-001"}}));
        }),
        "PUT", "online_radio/v1/update", "",
        R"({"title":"R","description":null,"link":"","visibility":false,"church":"ibe-001","cover":null,"id":"or-1",)"
        R"("owner":"","createdAt":"","updatedAt":""})");
    row("onlineRadio.delete", call<bool>([] { return Api::onlineRadio().remove("or-001"); }),
        "DELETE", "online_radio/v1/delete", "id=or-001");
    row("onlineWorship.list third published page", call<ListResponse<OnlineWorship>>([] {
            return Api::onlineWorship().list("ibe-001", 60, true);
        }),
        "GET", "online_worship/v1/dashboard-list", "skip=60&limit=30&id=ibe-001&visibility=true");
    row("onlineWorship.findById", call<OnlineWorship>([] { return Api::onlineWorship().findById("ow-001"); }),
        "GET", "onlineWorship/v1/find", "id=ow-001");
    row("onlineWorship.insert", call<OnlineWorship>([] {
            return Api::onlineWorship().insert({.church = "ibe-001", .cover = "c.png", .description = "Culto",
                                                .link = "https://www.youtube.com/live/x", .title = "Culto", .visibility = false});
        }),
        "POST", "online_worship/v1/insert", "",
        R"({"title":"Culto","description":"Culto","cover":"c.png","link":"https://www.youtube.com/live/x",)"
        R"("church":"ibe-001","visibility":false})");
    // The stored key _owner must reach the body as owner, and a record without a title sends empty
    // text. The church is a plain id, as it is for the radio.
    row("onlineWorship.update", call<OnlineWorship>([] {
            return Api::onlineWorship().update(OnlineWorship::fromMap(Json{{"_id", "ow-1"}, {"church", "ibe-001"}, {"_owner", "u"}}));
        }),
        "PUT", "online_worship/v1/update", "",
        R"({"title":"","description":null,"link":"","visibility":false,"church":"ibe-001","cover":null,"id":"ow-1",)"
        R"("owner":"u","createdAt":"","updatedAt":""})");
    row("onlineWorship.delete", call<bool>([] { return Api::onlineWorship().remove("ow-001"); }),
        "DELETE", "online_worship/v1/delete", "id=ow-001");
    row("sermon.listByChurchDashboard of every channel", call<ListResponse<Sermon>>([] {
            return Api::sermon().listByChurchDashboard("ibe-001", 0);
        }),
        "GET", "sermon/v1/dashboard-list", "id=ibe-001&channel=null&skip=0&limit=30&visibility=null");
    // The call has no link and no tags to give, but the body must contain both keys. The other
    // empty values keep their own forms: no channel is null, no topics is an empty array, and no
    // audio or video is empty text. Accented letters stay as they are in the JSON text and are not
    // escaped.
    row("sermon.insert sends link and tags as null", call<Sermon>([] {
            return Api::sermon().insert("ibe-001", {.audio = "", .description = "Desc", .imgBanner = "c.png", .imgSquare = "c.png",
                                                    .imgWide = "c.png", .startTime = "01/12/2026", .subtitle = "Sub",
                                                    .title = "Fé", .video = "", .channel = std::nullopt,
                                                    .download = {"dl-1"}, .playlist = {"pl-1"}, .scripture = {"João 3:16"},
                                                    .speaker = {"sp-1", "sp-2"}, .topic = {}, .visibility = true});
        }),
        "POST", "sermon/v1/insert", "",
        R"({"church":"ibe-001","title":"Fé","description":"Desc","visibility":true,"subtitle":"Sub","startTime":"01/12/2026",)"
        R"("video":"","audio":"","channel":null,"link":null,"speaker":["sp-1","sp-2"],"playlist":["pl-1"],)"
        R"("scripture":["João 3:16"],"tags":null,"topic":[],"download":["dl-1"],"imgSquare":"c.png","imgWide":"c.png",)"
        R"("imgBanner":"c.png"})");
    // Names three fields and shows what the others turn into: empty text for the texts and images,
    // empty arrays for the lists. An update sends the full set of keys, so a form that leaves a
    // field out of the call sends it as empty rather than omitting it.
    row("sermon.update", call<Sermon>([] {
            return Api::sermon().update("se-001", {.title = "Fé", .channel = QStringLiteral("ch-001"), .visibility = false});
        }),
        "PUT", "sermon/v1/update", "",
        R"({"id":"se-001","title":"Fé","description":"","visibility":false,"subtitle":"","startTime":"","video":"",)"
        R"("audio":"","channel":"ch-001","link":null,"speaker":[],"playlist":[],"scripture":[],"tags":null,"topic":[],)"
        R"("download":[],"imgSquare":"","imgWide":"","imgBanner":""})");
    row("speaker.listByChurchDashboard", call<ListResponse<Speaker>>([] {
            return Api::speaker().listByChurchDashboard("ibe-001", 0);
        }),
        "GET", "speakers/v1/dashboard-list", "id=ibe-001&skip=0&limit=30&visibility=null");
    // Topics belong to no church in this call: the query has nothing but the skip and the limit,
    // and no visibility either.
    row("topic.list second page", call<ListResponse<Topic>>([] { return Api::topic().list(30); }),
        "GET", "topic/v1/list", "skip=30&limit=30");
}

// content: the NewsApi, BannerApi, BillboardApi, AlbumApi, DocumentApi and GenerativeMediaApi rows.
template <typename Row>
void contentRows(const Row& row) {
    // The filter is passed as nullopt and must be sent as null. The next row passes false for
    // drafts, so the pair covers "no filter" and "filter by false", which a careless test of the
    // optional would merge.
    row("news.listByChurchDashboard all", call<ListResponse<News>>([] {
            return Api::news().listByChurchDashboard("ibe-001", 30, std::nullopt);
        }),
        "GET", "news/v1/dashboard-list", "id=ibe-001&skip=30&limit=30&visibility=null");
    row("news.listByChurchDashboard drafts", call<ListResponse<News>>([] {
            return Api::news().listByChurchDashboard("ibe-001", 0, false);
        }),
        "GET", "news/v1/dashboard-list", "id=ibe-001&skip=0&limit=30&visibility=false");
    row("news.findById", call<News>([] { return Api::news().findById("nw-001"); }), "GET", "news/v1/find", "id=nw-001");
    row("news.insert", call<News>([] {
            return Api::news().insert({.church = "ibe-001", .content = "Venha celebrar", .title = "Natal", .visibility = true});
        }),
        "POST", "news/v1/insert", "",
        R"({"church":"ibe-001","title":"Natal","subtitle":"","content":"Venha celebrar","image":"","visibility":true})");
    // The new subtitle is set on a copy of the stored record, and publishedBy, which the edit does
    // not touch, must survive. Content missing from the record is sent as empty text but a missing
    // image as null.
    row("news.update", call<News>([] {
            News n = News::fromMap(Json{{"_id", "nw-001"}, {"title", "Natal"}, {"publishedBy", "Ana"}, {"church", "ibe-001"}});
            return Api::news().update(n.copyWith({.subtitle = QStringLiteral("Culto")}));
        }),
        "PUT", "news/v1/update", "",
        R"({"title":"Natal","subtitle":"Culto","content":"","image":null,"church":"ibe-001","publishedBy":"Ana",)"
        R"("visibility":false,"id":"nw-001","owner":"","createdAt":"","updatedAt":""})");
    row("news.delete", call<bool>([] { return Api::news().remove("nw-001"); }), "DELETE", "news/v1/delete", "id=nw-001");
    row("banners.listByChurchDashboard", call<ListResponse<BannerHighlight>>([] {
            return Api::banners().listByChurchDashboard("ibe-001", 0, true);
        }),
        "GET", "banner/v1/dashboard-list", "skip=0&limit=30&id=ibe-001&visibility=true");
    // Without a word from the caller a new banner is hidden and its link is empty text. In the
    // update row below, a stored banner that has no link sends null for it instead.
    row("banners.insert", call<BannerHighlight>([] {
            return Api::banners().insert({.church = "ibe-001", .image = "b.png", .title = "Natal"});
        }),
        "POST", "banner/v1/insert", "", R"({"title":"Natal","image":"b.png","link":"","church":"ibe-001","visibility":false})");
    row("banners.update", call<BannerHighlight>([] {
            return Api::banners().update(BannerHighlight::fromMap(Json{{"_id", "bn-001"}, {"title", "Natal"}, {"image", "b.png"}}));
        }),
        "PUT", "banner/v1/update", "",
        R"({"title":"Natal","link":null,"image":"b.png","church":"","visibility":false,"id":"bn-001","owner":"",)"
        R"("createdAt":"","updatedAt":""})");
    row("banners.delete", call<bool>([] { return Api::banners().remove("bn-001"); }), "DELETE", "banner/v1/delete", "id=bn-001");
    row("billboard.listDashboard", call<ListResponse<Billboard>>([] {
            return Api::billboard().listDashboard("ibe-001", 60, std::nullopt);
        }),
        "GET", "billboard/v1/dashboard-list", "skip=60&limit=30&id=ibe-001&visibility=null");
    row("billboard.findById", call<Billboard>([] { return Api::billboard().findById("bb-001"); }),
        "GET", "billboard/v1/find", "id=bb-001");
    row("billboard.insert", call<Billboard>([] {
            return Api::billboard().insert({.church = "ibe-001", .description = "Culto adiado", .title = "Aviso", .visibility = true});
        }),
        "POST", "billboard/v1/insert", "", R"({"title":"Aviso","description":"Culto adiado","church":"ibe-001","visibility":true})");
    // A stored notice without a church or description sends empty text for both, and the stored
    // _owner is expected as owner. The insert above puts the same first four keys in the same
    // order; the update adds the id, owner and times after them.
    row("billboard.update", call<Billboard>([] {
            return Api::billboard().update(Billboard::fromMap(Json{{"_id", "bb-001"}, {"title", "Aviso"}, {"_owner", "u-1"}}));
        }),
        "PUT", "billboard/v1/update", "",
        R"({"title":"Aviso","description":"","church":"","visibility":false,"id":"bb-001","owner":"u-1","createdAt":"",)"
        R"("updatedAt":""})");
    row("billboard.delete", call<bool>([] { return Api::billboard().remove("bb-001"); }),
        "DELETE", "billboard/v1/delete", "id=bb-001");
    // Without options the list is sorted by _createdDate, newest first. The default is sent in the
    // query like a chosen value, and the field name is written with its leading underscore.
    row("album.listByChurchDashboard defaults", call<ListResponse<Album>>([] {
            return Api::album().listByChurchDashboard("ibe-001", 0);
        }),
        "GET", "album/v1/dashboard-list",
        "id=ibe-001&skip=0&limit=30&visibility=null&querySearch=null&sortBy=_createdDate&sortOrder=desc");
    // The search text needs escaping: "natal & ceia" becomes natal%20%26%20ceia. A raw ampersand
    // would end the value and start a new parameter, so the search would be cut to its first word.
    // The four options replace all the defaults of the row above.
    row("album.listByChurchDashboard searched", call<ListResponse<Album>>([] {
            return Api::album().listByChurchDashboard(
                "ibe-001", 30, {.querySearch = QStringLiteral("natal & ceia"), .sortBy = "title", .sortOrder = "asc", .visibility = true});
        }),
        "GET", "album/v1/dashboard-list",
        "id=ibe-001&skip=30&limit=30&visibility=true&querySearch=natal%20%26%20ceia&sortBy=title&sortOrder=asc");
    // Files are paged with a cursor and not with a skip; no cursor asks for the first page, and
    // the key is sent as null. The body's id is the album. Sorting by displayName, ascending, is
    // the default when the caller names no order.
    row("album.listFiles", call<ListResponseMedia<CloudFile>>([] {
            return Api::album().listFiles("ibe-001", std::nullopt, "al-001", {"IMAGE"});
        }),
        "POST", "album/v1/list-files", "",
        R"({"church":"ibe-001","id":"al-001","cursor":null,"limit":30,"mediaTypes":["IMAGE"],"searchQuery":null,)"
        R"("sort":"displayName","ascending":true,"context":null,"isPrivate":null})");
    row("album.findById", call<Album>([] { return Api::album().findById("al-001"); }), "GET", "album/v1/find", "id=al-001");
    row("album.insert", call<Album>([] {
            return Api::album().insert({.church = "ibe-001", .cover = "c.png", .description = "Fotos", .title = "Natal"});
        }),
        "POST", "album/v1/insert", "",
        R"({"cover":"c.png","church":"ibe-001","title":"Natal","description":"Fotos","visibility":false})");
    // The folder id comes from the stored album and must be kept in the update, although the
    // insert body has no such key.
    row("album.update", call<Album>([] {
            return Api::album().update(Album::fromMap(Json{{"_id", "al-001"}, {"title", "Natal"}, {"folderId", "fd-9"}}));
        }),
        "PUT", "album/v1/update", "",
        R"({"title":"Natal","description":"","cover":"","folderId":"fd-9","visibility":false,"church":"","id":"al-001",)"
        R"("owner":"","createdAt":"","updatedAt":""})");
    row("album.delete", call<bool>([] { return Api::album().remove("al-001"); }), "DELETE", "album/v1/delete", "id=al-001");
    // Unset filters are left out of this body altogether, while the finance and people lists send
    // them as null. The row expects just the three fixed keys, so a null that slips in fails the
    // comparison.
    row("documents.listDashboardWithFilters bare", call<ListResponse<DocumentEntity>>([] {
            return Api::documents().listDashboardWithFilters("ibe-001", 0);
        }),
        "POST", "document/v1/dashboard-list", "", R"({"skip":0,"limit":30,"id":"ibe-001"})");
    // Two forms differ between call and body: the list mimeTypes is sent under the key mimeType,
    // and the boolean system leaves as the text "false" in quotes. Having a value of false also
    // shows that the filter is dropped when it is unset and not when it is false.
    row("documents.listDashboardWithFilters every filter", call<ListResponse<DocumentEntity>>([] {
            return Api::documents().listDashboardWithFilters(
                "ibe-001", 30, {.mimeTypes = {"image/png", "image/gif"}, .startDate = QStringLiteral("2026-12-01"),
                                .endDate = QStringLiteral("2026-12-15"), .system = false, .search = "ata"});
        }),
        "POST", "document/v1/dashboard-list", "",
        R"({"skip":30,"limit":30,"id":"ibe-001","mimeType":["image/png","image/gif"],"startDate":"2026-12-01",)"
        R"("endDate":"2026-12-15","system":"false","search":"ata"})");
    row("documents.downloadUrl", call<QString>([] { return Api::documents().downloadUrl("doc-001"); }),
        "POST", "document/v1/download", "", R"({"id":"doc-001"})");
    // The type "document" is not named by the caller and must be added. The empty description is
    // sent as empty text, whereas the update below sends null for a description missing from the
    // record.
    row("documents.insert", call<DocumentEntity>([] {
            return Api::documents().insert({.church = "ibe-001", .description = "", .link = "https://a/b.pdf",
                                            .mimeType = "application/pdf", .title = "Ata", .tags = {"assembleia"}});
        }),
        "POST", "document/v1/insert", "",
        R"({"title":"Ata","description":"","link":"https://a/b.pdf","type":"document","church":"ibe-001",)"
        R"("mimeType":"application/pdf","tags":["assembleia"]})");
    // The record writes both tag and tags at the end, each null when absent. The insert sends tags
    // alone, so the two bodies cannot share one list of keys.
    row("documents.update", call<DocumentEntity>([] {
            return Api::documents().update(DocumentEntity::fromMap(Json{{"_id", "doc-001"}, {"title", "Ata"}, {"type", "document"}}));
        }),
        "PUT", "document/v1/update", "",
        R"({"type":"document","link":"","title":"Ata","church":"","system":false,"description":null,"id":"doc-001",)"
        R"("owner":"","createdAt":"","updatedAt":"","mimeType":"","tag":null,"tags":null})");
    row("documents.delete", call<bool>([] { return Api::documents().remove("doc-001"); }),
        "DELETE", "document/v1/remove", "id=doc-001");
    // The church is sent as churchId here, not as id or church. The media type is no argument of
    // this call, yet the key is expected as null after the status.
    row("generativeMedia.list all", call<ListResponse<GenerativeMedia>>([] {
            return Api::generativeMedia().list("ibe-001", 0, std::nullopt);
        }),
        "GET", "generative_media/v1/list", "churchId=ibe-001&skip=0&limit=30&status=null&mediaType=null");
    row("generativeMedia.list pending", call<ListResponse<GenerativeMedia>>([] {
            return Api::generativeMedia().list("ibe-001", 30, QStringLiteral("pending"));
        }),
        "GET", "generative_media/v1/list", "churchId=ibe-001&skip=30&limit=30&status=pending&mediaType=null");
    // The church is the first argument but the second query key, after the task.
    row("generativeMedia.checkStatus", call<StatusResponse>([] { return Api::generativeMedia().checkStatus("ibe-001", "task-1"); }),
        "GET", "generative_media/v1/check-status", "taskId=task-1&churchId=ibe-001");
    // The media type "image" is added by the facade, since the caller does not name it. The four
    // strengths are given four different numbers, 50, 30, 40 and 60, so that one sent under the
    // key of another would be noticed.
    row("generativeMedia.generateImage", call<GenerationResponse>([] {
            return Api::generativeMedia().generateImage({.adherence = 50, .aspectRatio = "1:1", .churchId = "ibe-001",
                                                         .creativeDetailing = 30, .hdr = 40, .model = "realism",
                                                         .prompt = "Um pôr do sol", .resolution = "2k", .structureStrength = 60});
        }),
        "POST", "generative_media/v1/generate-image", "",
        R"({"prompt":"Um pôr do sol","churchId":"ibe-001","mediaType":"image","resolution":"2k","aspectRatio":"1:1",)"
        R"("model":"realism","creativeDetailing":30,"hdr":40,"adherence":50,"structureStrength":60})");
    row("generativeMedia.delete", call<bool>([] { return Api::generativeMedia().remove("ibe-001", "gm-001"); }),
        "DELETE", "generative_media/v1/delete", "id=gm-001&churchId=ibe-001");
}

// support: the NerioApi, FaqCategoryApi and FaqQuestionApi rows, one per operation and case.
template <typename Row>
void supportRows(const Row& row) {
    // The call takes the agent, the church and the question in that order, and the body writes
    // them church first and agent last. All three are text, so the row is what ties the positions
    // to the keys.
    row("nerio.create", call<ListNerioEntity>([] { return Api::nerio().create("nerio", "ibe-001", "Quais as novidades?"); }),
        "POST", "nerio/v1/create", "", R"({"churchId":"ibe-001","content":"Quais as novidades?","agent":"nerio"})");
    // A church id that is the word "null" counts as no church and must become a JSON null without
    // quotes. The question keeps the spaces around it, so the clean-up applies to the church
    // alone.
    row("nerio.create without a church", call<ListNerioEntity>([] { return Api::nerio().create("lumenAi", "null", " Salmo 23 "); }),
        "POST", "nerio/v1/create", "", R"({"churchId":null,"content":" Salmo 23 ","agent":"lumenAi"})");
    // A church id made of spaces is treated like the word "null" in the row above. The three
    // create rows also use three different agents, which shows that the agent name is passed on as
    // given.
    row("nerio.create with a blank church", call<ListNerioEntity>([] { return Api::nerio().create("tobin", "  ", "Saldo do mês"); }),
        "POST", "nerio/v1/create", "", R"({"churchId":null,"content":"Saldo do mês","agent":"tobin"})");
    // Unlike create, this operation leaves the church as it comes: the word "null" stays a quoted
    // text in the body. The existing thread is the last argument and becomes the first key.
    row("nerio.insertMessage keeps the church text", call<ListNerioEntity>([] {
            return Api::nerio().insertMessage("corvel", "null", "E os visitantes?", "thr-001");
        }),
        "POST", "nerio/v1/insert-message", "", R"({"id":"thr-001","content":"E os visitantes?","agent":"corvel","churchId":"null"})");
    // In a query the word null and a missing value look the same, so this row cannot tell them
    // apart. The difference between the operations shows in the JSON bodies of the rows above.
    row("nerio.list", call<ListNerioEntity>([] { return Api::nerio().list("nerio", "null", "thr-001"); }),
        "GET", "nerio/v1/list-messages", "id=thr-001&agent=nerio&churchId=null");
    row("faqCategory.list", call<ListResponse<FaqCategory>>([] { return Api::faqCategory().list("user-demo-001", 60); }),
        "GET", "faq_category/v1/list", "id=user-demo-001&skip=60&limit=60&visibility=null");
    row("faqCategory.findById", call<FaqCategory>([] { return Api::faqCategory().findById("faqc-001"); }),
        "GET", "faqCategory/v1/find", "id=faqc-001");
    // The call takes the limit first, then the skip and the category, while the query puts the
    // search text between the skip and the limit. An empty search is sent as null.
    row("faqQuestion.list of a category", call<ListResponse<FaqQuestion>>([] {
            return Api::faqQuestion().list(60, 0, QStringLiteral("faqc-001"));
        }),
        "GET", "faq_question/v1/list", "id=faqc-001&skip=0&search=null&limit=60&visibility=null");
    // Searches without a category: the id is null and the space in the text is escaped as %20.
    // Limit and skip are both 30 here, so it is the row above, with 60 and 0, that would reveal
    // their exchange.
    row("faqQuestion.list searching", call<ListResponse<FaqQuestion>>([] {
            return Api::faqQuestion().list(30, 30, std::nullopt, QStringLiteral("como importar"));
        }),
        "GET", "faq_question/v1/list", "id=null&skip=30&search=como%20importar&limit=30&visibility=null");
    row("faqQuestion.findById", call<FaqQuestion>([] { return Api::faqQuestion().findById("faqq-005"); }),
        "GET", "faqQuestion/v1/find", "id=faqq-005");
}

// explore: the BlogApi, CardApi, ExploreEntityApi, FeedbackApi and RoadmapApi rows.
template <typename Row>
void exploreRows(const Row& row) {
    row("blog.getPost", call<BlogPostEntity>([] { return Api::blog().getPost("post-001"); }),
        "GET", "blog_posts/v1/find", "id=post-001");
    // Takes no arguments and asks for the first 100 categories in one request. The explore and
    // roadmap lists use the same limit.
    row("blog.listCategoriesWithPosts", call<ListResponse<BlogCategoryEntity>>([] { return Api::blog().listCategoriesWithPosts(); }),
        "GET", "blog_categories/v1/list-with-posts", "skip=0&limit=100");
    row("card.list", call<ListResponse<CardEntity>>([] { return Api::card().list(QStringLiteral("QUESTION_ANSWER")); }),
        "GET", "cards/v1/list", "skip=0&limit=60&type=QUESTION_ANSWER");
    row("card.list without a type", call<ListResponse<CardEntity>>([] { return Api::card().list(std::nullopt); }),
        "GET", "cards/v1/list", "skip=0&limit=60&type=null");
    row("explore.list", call<ListResponse<ExploreEntity>>([] { return Api::explore().list(); }),
        "GET", "explore/v1/list", "skip=0&limit=100");
    // The call takes the description, the observation, the priority, the title and the type, in
    // that order. Four of them are text, so a slip in the order would compile. The spaces around
    // the description and the title must be sent as typed, and a missing image is null.
    row("feedback.insert without an image", call<FeedbackEntity>([] {
            return Api::feedback().insert("  Relatório anual ", "Ajuda a igreja", 2, " Financeiro ", "request");
        }),
        "POST", "feedback/v1/insert", "",
        R"({"title":" Financeiro ","type":"request","description":"  Relatório anual ","priority":2,)"
        R"("observation":"Ajuda a igreja","image":null})");
    // The observation is the text "{}" and must stay a quoted string; it must not turn into an
    // empty JSON object on the way. The image address is the optional last argument.
    row("feedback.insert with an image", call<FeedbackEntity>([] {
            return Api::feedback().insert("Tela travou", "{}", 5, "Bug Report", "bug", QStringLiteral("https://x/f.png"));
        }),
        "POST", "feedback/v1/insert", "",
        R"({"title":"Bug Report","type":"bug","description":"Tela travou","priority":5,"observation":"{}","image":"https://x/f.png"})");
    row("roadmap.list every status", call<ListResponse<RoadmapEntity>>([] { return Api::roadmap().list(); }),
        "GET", "roadmap/v1/list", "skip=0&limit=100&status=null");
}

// Every facade operation, as the gateway receives it: method, path, the query after
// "origin=app" (in order, nulls as "null") and the body. One row per operation; the replies
// come from the shared fixtures, so each row also proves the fixture reads as the record.
class TestApiFacades : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    // The service is started once for the class. init then resets it before each slot and, as Qt
    // Test does for data-driven slots, before each row of a table. The check for exactly one
    // request depends on that: without the reset the count would grow from row to row.
    void initTestCase() { m_service.start(); }
    void init() { m_service.reset(); }

    void operationsSendWhatTheServiceExpects_data() {
        // The columns are filled by position in the row lambda and read by name in the test slot.
        // The order here must match the order of the values streamed there, and the types must
        // match those given to QFETCH.
        QTest::addColumn<std::function<void()>>("operation");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("body");

        // Copies the texts into QStrings at once, which is what allows the callers to pass the
        // c_str of a temporary. Methods and paths are plain ASCII, while queries and bodies are
        // read as UTF-8 because the expected texts contain accented letters. The body defaults to
        // empty, so rows for GET and DELETE can leave it out.
        auto row = [](const char* name, std::function<void()> op, const char* method, const char* path,
                      const char* query, const char* body = "") {
            QTest::newRow(name) << op << QString::fromLatin1(method) << QString::fromLatin1(path)
                                << QString::fromUtf8(query) << QString::fromUtf8(body);
        };
        // ChurchApi
        row("church.generateValidateAccount", call<KycDetails>([] { return Api::church().generateValidateAccount("ibe-001"); }),
            "POST", "church/v1/generate-validate", "", R"({"id":"ibe-001"})");
        row("church.dashboard", call<QList<Church>>([] { return Api::church().dashboard(); }),
            "GET", "church/v1/dashboard", "skip=0&limit=24");
        // Pages of the church dashboard hold 24 records, so the next page starts at 24. The row
        // above calls without an argument and shows that the skip defaults to 0.
        row("church.dashboard next page", call<QList<Church>>([] { return Api::church().dashboard(24); }),
            "GET", "church/v1/dashboard", "skip=24&limit=24");
        row("church.list", call<QList<Church>>([] { return Api::church().list(); }),
            "GET", "church/v1/list", "skip=0&limit=80&city=null&search=null");
        // Escaping works on the UTF-8 bytes: the ç becomes the two bytes %C3%A7, the spaces become
        // %20 and the ampersand %26. An ampersand left raw would split the name into two
        // parameters.
        row("church.findByUsernameOrId", call<Church>([] { return Api::church().findByUsernameOrId("esperança & cia"); }),
            "GET", "church/v1/consult", "church=esperan%C3%A7a%20%26%20cia");
        // What the caller leaves out keeps the current church's values; another church has none held.
        row("church.update of the current church", call<Church>([] {
                // The store is one shared instance, so the current church is set inside the
                // operation and not while the table is built. Set at table time, the last value
                // written would apply to whichever row ran, and the row could not be run alone.
                ChurchSMStore::instance()->setCurrent(currentChurch());
                // Names two values; the rest must come from the church just stored. The visitor
                // setting is the stored false, the member setting is the caller's true, and the
                // attendee setting is named in neither place, so its true is a default. The tags
                // are kept, and the characteristics, not set on the stored church, are an empty
                // array.
                return Api::church().update("ibe-001", {.creditCardFee = 3.5, .isMemberAutomatic = true});
            }),
            "PUT", "church/v1/update", "",
            R"({"id":"ibe-001","name":"IBE","description":"Culto aos domingos","logo":null,"cover":null,)"
            R"("username":"ibe","phone":"11999990000","institutionalVideo":null,"color":"#123456","category":null,)"
            R"("tags":["batista"],"characteristics":[],"membershipFormSettings":null,"creditCardFee":3.5,)"
            R"("visibility":true,"isVisitorAutomatic":false,"isMemberAutomatic":true,"isAttendeeAutomatic":true})");
        // The church held is still ibe-001 while the update is for other-2, so none of the held
        // values may appear. Fields the caller leaves out are null here, even the tags and
        // characteristics lists when they are unset. A body that showed the held phone or colour
        // would write one church's data into another.
        row("church.update of another church", call<Church>([] {
                ChurchSMStore::instance()->setCurrent(currentChurch());
                return Api::church().update("other-2", {.name = "IBE", .tags = QStringList{"a"}, .visibility = true});
            }),
            "PUT", "church/v1/update", "",
            R"({"id":"other-2","name":"IBE","description":null,"logo":null,"cover":null,"username":null,"phone":null,)"
            R"("institutionalVideo":null,"color":null,"category":null,"tags":["a"],"characteristics":null,)"
            R"("membershipFormSettings":null,"creditCardFee":null,"visibility":true,"isVisitorAutomatic":null,)"
            R"("isMemberAutomatic":null,"isAttendeeAutomatic":null})");
        row("church.exists", call<bool>([] { return Api::church().exists("12345678000195"); }),
            "GET", "church/v1/exists", "documentNumber=12345678000195");
        row("church.delete", call<bool>([] { return Api::church().remove("ibe-001"); }),
            "DELETE", "church/v1/delete", "id=ibe-001");
        // ModuleChurchApi
        row("moduleChurch.installed", call<QList<ModuleChurch>>([] { return Api::moduleChurch().installed("ibe-001"); }),
            "GET", "moduleChurch/v1/installed", "skip=0&limit=60&church=ibe-001");
        row("moduleChurch.notInstalled", call<QList<Module>>([] { return Api::moduleChurch().notInstalled("ibe-001"); }),
            "GET", "moduleChurch/v1/not-installed", "skip=0&limit=60&church=ibe-001");
        // The answer lists modules together with the user who is asked about, so the query carries
        // the user after the church. The page size of 60 is set by the facade, as it is for the
        // two lists above.
        row("moduleChurch.listWithoutPermissions",
            call<QList<ModuleChurch>>([] { return Api::moduleChurch().listWithoutPermissions("ibe-001", "u7"); }),
            "GET", "moduleChurch/v1/list-by-church-without-permissions", "skip=0&limit=60&church=ibe-001&user=u7");
        row("moduleChurch.install", call<ModuleChurch>([] { return Api::moduleChurch().install("ibe-001", "mod-events"); }),
            "POST", "moduleChurch/v1/install", "", R"({"church":"ibe-001","module":"mod-events"})");
        // Record and expected text come from two calls of the same helper. The row checks that the
        // facade sends the map unchanged, and leaves the key names to the tests of the record
        // itself.
        row("moduleChurch.update", call<ModuleChurch>([] { return Api::moduleChurch().update(editedModuleChurch()); }),
            "PUT", "moduleChurch/v1/update", "", editedModuleChurch().toMap().dump().c_str());
        row("moduleChurch.remove", call<bool>([] { return Api::moduleChurch().remove("mc-0"); }),
            "DELETE", "moduleChurch/v1/remove", "id=mc-0");
        // ModuleSectionApi
        row("moduleSection.dashboard", call<QList<ModuleSection>>([] { return Api::moduleSection().dashboard("ibe-001"); }),
            "GET", "module_section/v1/dashboard", "screen=dashboard_church_home_page&skip=0&limit=60&church=ibe-001");
        // The two section lists differ in the screen name that the facade supplies. The one for
        // the profile page takes no church and must not send a church key, not even as null.
        row("moduleSection.list", call<QList<ModuleSection>>([] { return Api::moduleSection().list(); }),
            "GET", "module_section/v1/list", "screen=my_profile_page&skip=0&limit=60");
        // PeopleApi, ScheduleApi
        row("people.connectionsByUser", call<ListResponse<People>>([] { return Api::people().connectionsByUser(3, 6, true); }),
            "GET", "peoples/v1/connections", "skip=6&limit=3&visibility=true");
        // people
        row("people.list without filters", call<ListResponse<People>>([] { return Api::people().list("ibe-001", 0); }),
            "POST", "peoples/v1/list-by-church", "",
            R"({"skip":0,"limit":30,"church":"ibe-001","roles":null,"genders":null,"maritalStatuses":null,)"
            R"("admissionTypes":null,"schoolings":null,"module":null,"search":null,"ageMin":null,"ageMax":null,)"
            R"("commemorativeDateTypes":null,"dateDay":null,"dateMonth":null})");
        // The lists and the ages are typed values in the body, so 18 and 64 are numbers without
        // quotes. Filters that stay unset keep their place as null; the body has the same keys in
        // the same order as the row without filters.
        row("people.list with filters", call<ListResponse<People>>([] {
                return Api::people().list("ibe-001", 60, {.roles = QStringList{"member", "visitor"}, .genders = QStringList{"female"},
                                                          .module = "mod-events", .search = "Ana", .ageMin = 18, .ageMax = 64});
            }),
            "POST", "peoples/v1/list-by-church", "",
            R"({"skip":60,"limit":30,"church":"ibe-001","roles":["member","visitor"],"genders":["female"],)"
            R"("maritalStatuses":null,"admissionTypes":null,"schoolings":null,"module":"mod-events","search":"Ana",)"
            R"("ageMin":18,"ageMax":64,"commemorativeDateTypes":null,"dateDay":null,"dateMonth":null})");
        // Looks like the people list but is a GET with other key names: role, minAge and maxAge in
        // place of roles, ageMin and ageMax. Code shared with that list would send keys this row
        // does not accept.
        row("people.listPendingsUsers", call<ListResponse<People>>([] { return Api::people().listPendingsUsers("ibe-001", 30); }),
            "GET", "peoples/v1/pending-users",
            "skip=30&limit=30&church=ibe-001&role=null&minAge=null&maxAge=null&gender=null&module=null");
        // Offered by the permission facade although the path lies under peoples. The test follows
        // the path on the wire, so moving the operation to the people facade would not change this
        // expectation apart from the call.
        row("permission.listWithoutPermissions", call<ListResponse<People>>([] {
                return Api::permission().listWithoutPermissions("ibe-001", "mod-events", 0);
            }),
            "GET", "peoples/v1/list-by-church-without-permissions", "skip=0&limit=30&church=ibe-001&module=mod-events");
        // The document number is sent with its dots and dash as typed, and the document type
        // defaults to cpf. The registration number is text. The fields that are not filled in,
        // down to the address, are sent as null.
        row("people.insert", call<People>([] {
                return Api::people().insert({.birthday = "10/05/1990", .church = "ibe-001", .documentNumber = "529.982.247-25",
                                             .email = "marcos@exemplo.com.br", .name = "Marcos Teixeira",
                                             .registrationNumber = "12", .role = "member"});
            }),
            "POST", "peoples/v1/insert", "",
            R"({"avatar":null,"name":"Marcos Teixeira","birthday":"10/05/1990","documentNumber":"529.982.247-25",)"
            R"("documentType":"cpf","maritalStatus":null,"gender":null,"email":"marcos@exemplo.com.br","phone":null,)"
            R"("church":"ibe-001","role":"member","note":null,"registrationNumber":"12","address":null})");
        row("people.update", call<People>([] { return Api::people().update(updatedPeople()); }),
            "PUT", "peoples/v1/update", "", updatedPeopleBody().c_str());
        // A church linking a person on its own has no approval code, and the key is sent as null.
        // The next row has the code, which is text, so a code that starts with zero would keep its
        // digits.
        row("people.link by the church", call<People>([] { return Api::people().link("ppl-070"); }),
            "POST", "peoples/v1/link", "", R"({"id":"ppl-070","approvalCode":null})");
        row("people.link with the person's code", call<People>([] { return Api::people().link("ppl-071", "482913"); }),
            "POST", "peoples/v1/link", "", R"({"id":"ppl-071","approvalCode":"482913"})");
        row("people.unlink", call<bool>([] { return Api::people().unlink("ppl-070"); }),
            "DELETE", "peoples/v1/unlink", "id=ppl-070");
        row("people.find", call<People>([] { return Api::people().find("ppl-000"); }),
            "GET", "peoples/v1/find", "id=ppl-000");
        row("people.generateToken", call<People>([] { return Api::people().generateToken("h.p.s", "visitor"); }),
            "POST", "peoples/v1/generate-token", "", R"({"token":"h.p.s","role":"visitor"})");
        // reports
        row("people.statistics", call<StatisticsPeopleChurch>([] { return Api::people().statistics("ibe-001"); }),
            "POST", "peoples/v1/statistics", "", R"({"church":"ibe-001"})");
        // The report takes the columns to print ahead of the filters and sends them first, in the
        // caller's order. A lowest age of 0 must be sent as 0 and not as null. There is no skip or
        // limit, and the result is a text instead of a list.
        row("people.reports", call<QString>([] {
                return Api::people().reports("ibe-001", {"name", "postalCode"},
                                             {.roles = QStringList{"member"}, .search = "Ana", .ageMin = 0, .ageMax = 120});
            }),
            "POST", "peoples/v1/reports", "",
            R"({"selectedFields":["name","postalCode"],"church":"ibe-001","roles":["member"],"genders":null,)"
            R"("maritalStatuses":null,"admissionTypes":null,"schoolings":null,"module":null,"search":"Ana",)"
            R"("ageMin":0,"ageMax":120,"commemorativeDateTypes":null,"dateDay":null,"dateMonth":null})");
        // records
        row("people.import", call<PeopleImportsResultEntity>([] {
                // Both switches are false and must still be sent, so the request states the choice
                // openly and does not rely on a default elsewhere.
                return Api::people().import("ibe-001", "https://files.exemplo/planilha.xlsx", false, false);
            }),
            "POST", "peoples/v1/import", "",
            R"({"church":"ibe-001","fileUrl":"https://files.exemplo/planilha.xlsx","allowInvalidData":false,)"
            R"("generateNewMemberNumber":false})");
        // Day and month are sent as two plain numbers without a year. The pair 29 and 2 exists as
        // a date in leap years alone, so code that built a full date out of it could reject or
        // shift it; here it must pass unchanged.
        row("people.list of commemorations", call<ListResponse<People>>([] {
                return Api::people().list("ibe-001", 30, {.commemorativeDateTypes = QStringList{"birthday", "marriageDate"},
                                                          .dateDay = 29, .dateMonth = 2});
            }),
            "POST", "peoples/v1/list-by-church", "",
            R"({"skip":30,"limit":30,"church":"ibe-001","roles":null,"genders":null,"maritalStatuses":null,)"
            R"("admissionTypes":null,"schoolings":null,"module":null,"search":null,"ageMin":null,"ageMax":null,)"
            R"("commemorativeDateTypes":["birthday","marriageDate"],"dateDay":29,"dateMonth":2})");
        row("schedule.listByChurchDashboard",
            call<ListResponse<Schedule>>([] { return Api::schedule().listByChurchDashboard("ibe-001"); }),
            "GET", "schedule/v1/dashboard-list", "id=ibe-001&skip=0&limit=60&visibility=null");
        // schedule
        row("schedule.listByChurchDashboard second page of published",
            call<ListResponse<Schedule>>([] { return Api::schedule().listByChurchDashboard("ibe-001", 30, 30, true); }),
            "GET", "schedule/v1/dashboard-list", "id=ibe-001&skip=30&limit=30&visibility=true");
        row("schedule.findById", call<Schedule>([] { return Api::schedule().findById("sch-1"); }),
            "GET", "schedule/v1/find", "id=sch-1");
        // A weekly programme fills the day of the week and leaves the day and the week of the
        // month null. The interval of 1 and the hidden state are defaults. Description, location
        // and cover are empty text in an insert.
        row("schedule.insert", call<Schedule>([] {
                return Api::schedule().insert({.church = "ibe-001", .dayOfWeek = 4, .endTime = "21:00", .frequency = "weekly",
                                               .startTime = "19:30", .title = "Culto de Oração"});
            }),
            "POST", "schedule/v1/insert", "",
            R"({"church":"ibe-001","title":"Culto de Oração","description":"","startTime":"19:30","endTime":"21:00",)"
            R"("frequency":"weekly","interval":1,"dayOfWeek":4,"dayOfMonth":null,"weekOfMonth":null,"location":"",)"
            R"("cover":"","visibility":false})");
        // Here a missing location and cover are null, where the insert sends empty text. A monthly
        // programme defined by its week leaves the day fields null.
        row("schedule.update", call<Schedule>([] { return Api::schedule().update(storedSchedule()); }),
            "PUT", "schedule/v1/update", "",
            R"({"title":"Culto","description":"","location":null,"cover":null,"startTime":"19:00","endTime":"21:00",)"
            R"("church":"ibe-001","visibility":true,"dayOfWeek":null,"dayOfMonth":null,"weekOfMonth":-2,)"
            R"("frequency":"monthly","interval":1,"id":"sch-1","owner":"u-001","createdAt":"c","updatedAt":"u"})");
        row("schedule.delete", call<bool>([] { return Api::schedule().remove("sch-1"); }),
            "DELETE", "schedule/v1/delete", "id=sch-1");
        row("canteen.list third page of visible", call<ListResponse<Canteen>>([] { return Api::canteen().list("ibe-001", 60, true); }),
            "GET", "canteen/v1/dashboard-list", "skip=60&limit=30&id=ibe-001&visibility=true");
        row("canteen.list all", call<ListResponse<Canteen>>([] { return Api::canteen().list("ibe-001", 0); }),
            "GET", "canteen/v1/dashboard-list", "skip=0&limit=30&id=ibe-001&visibility=null");
        row("canteen.insert", call<Canteen>([] {
                return Api::canteen().insert({.acceptingOrder = true, .church = "ibe-001", .description = "Pipoca e suco",
                                              .title = "Cantina Kids"});
            }),
            "POST", "canteen/v1/insert", "",
            R"({"title":"Cantina Kids","description":"Pipoca e suco","logo":"","acceptingOrder":true,"church":"ibe-001",)"
            R"("visibility":false})");
        // The logo is set to a null QString, which must be sent as empty text and not as JSON
        // null. Giving a value at all is what marks the logo as changed, so this is how a caller
        // removes one. The other fields come from the stored canteen.
        row("canteen.update", call<Canteen>([] {
                Canteen c = Canteen::fromMap(Json{{"_id", "cnt-1"}, {"church", "ibe-001"}, {"title", "Cantina"}, {"_owner", "u-001"}});
                return Api::canteen().update(c.copyWith({.logo = QString(), .visibility = true}));
            }),
            "PUT", "canteen/v1/update", "",
            R"({"title":"Cantina","description":"","church":"ibe-001","logo":"","visibility":true,"acceptingOrder":false,)"
            R"("id":"cnt-1","owner":"u-001","createdAt":"","updatedAt":""})");
        row("canteen.delete", call<bool>([] { return Api::canteen().remove("cnt-1"); }),
            "DELETE", "canteen/v1/delete", "id=cnt-1");
        // BibleApi
        row("bible.verseOfDay", call<VerseOfDayEntity>([] { return Api::bible().verseOfDay(); }),
            "GET", "bible/v1/verse-of-day", "");
        // ChurchApi: registration and the payment account
        row("church.balance", call<BalanceEntity>([] { return Api::church().balance("ibe-001"); }),
            "GET", "church/v1/balance", "id=ibe-001");
        // The options travel under fixed keys, and the size and page that the caller does not set
        // are null.
        row("church.operations by status",
            call<QList<OperationPaymentEntity>>([] { return Api::church().operations("ibe-001", {.status = "available"}); }),
            "GET", "church/v1/operations", "id=ibe-001&status=available&createdSince=null&createdUntil=null&size=null&page=null");
        // The period is one day for a clock three hours behind UTC: from 03:00 on the 15th to
        // 02:59:59 on the 16th. In the query the colons are escaped as %3A, while the dashes and
        // dots stay as they are.
        row("church.operations by period", call<QList<OperationPaymentEntity>>([] {
                return Api::church().operations("ibe-001", {.createdSince = "2026-12-15T03:00:00.000Z",
                                                            .createdUntil = "2026-12-16T02:59:59.000Z"});
            }),
            "GET", "church/v1/operations",
            "id=ibe-001&status=null&createdSince=2026-12-15T03%3A00%3A00.000Z&createdUntil=2026-12-16T02%3A59%3A59.000Z"
            "&size=null&page=null");
        // The times are milliseconds since 1970, passed as text. The end minus the start is
        // 86399000, which is one day less a second, so the period ends with the last second of the
        // day and does not touch the next one.
        row("church.operationInDay",
            call<OperationDayEntity>([] { return Api::church().operationInDay("ibe-001", "1765767600000", "1765853999000"); }),
            "GET", "church/v1/operation-day", "id=ibe-001&startDate=1765767600000&endDate=1765853999000");
        // Ends at the same moment as the row above but starts 604800000 milliseconds earlier,
        // which is seven days. Counting the last day, the range covers eight days, and the result
        // is a list with several days in place of a single record.
        row("church.operationInDayRange", call<QList<OperationDayEntity>>([] {
                return Api::church().operationInDayRange("ibe-001", "1765162800000", "1765853999000");
            }),
            "GET", "church/v1/operation-day-range", "id=ibe-001&startDate=1765162800000&endDate=1765853999000");
        // The first page is number 1, and this page number is sent under the key skip. Unlike in
        // the other lists, the value does not count records, so the next page is 2 and not 201.
        row("church.payables first page", call<QList<PayablePaymentEntity>>([] { return Api::church().payables("ibe-001", 1); }),
            "GET", "church/v1/payables",
            "id=ibe-001&amount=null&status=null&createdSince=null&createdUntil=null&paymentDateSince=null&type=null"
            "&limit=200&skip=1");
        // The status and the earliest payment date are two optional text arguments next to each
        // other. The filters between them in the query, which the call does not offer here, are
        // sent as null.
        row("church.payables waiting funds", call<QList<PayablePaymentEntity>>([] {
                return Api::church().payables("ibe-001", 2, "waiting_funds", "2024-08-13");
            }),
            "GET", "church/v1/payables",
            "id=ibe-001&amount=null&status=waiting_funds&createdSince=null&createdUntil=null&paymentDateSince=2024-08-13"
            "&type=null&limit=200&skip=2");
        // This list calls its page size count and its position page, where the payables use limit
        // and skip. The page is passed on as the number given.
        row("church.listWithdrawals", call<QList<WithdrawalsEntity>>([] { return Api::church().listWithdrawals("ibe-001", 3); }),
            "GET", "church/v1/list-withdrawals", "id=ibe-001&status=null&createdSince=null&createdUntil=null&count=30&page=3");
        // The amount is the first argument and the church the second; the body has them the other
        // way round. The amount is an integer and is sent without conversion.
        row("church.createWithdrawals", call<WithdrawalsEntity>([] { return Api::church().createWithdrawals(2500, "ibe-001"); }),
            "POST", "church/v1/create-withdrawals", "", R"({"id":"ibe-001","amount":2500})");
        // Registration sends the whole address as separate keys, each null until it is filled in.
        // The body has both phone and phoneNumber, which are distinct fields and must both be
        // present.
        row("church.insert", call<Church>([] {
                return Api::church().insert({.documentNumber = "12345678000195", .documentType = "cnpj", .name = "IBE"});
            }),
            "POST", "church/v1/insert", "",
            R"({"documentNumber":"12345678000195","documentType":"cnpj","name":"IBE","email":null,"phone":null,)"
            R"("postalCode":null,"road":null,"neighborhood":null,"city":null,"state":null,"country":null,"number":null,)"
            R"("complement":null,"referencePoint":null,"latitude":null,"longitude":null,"phoneNumber":null})");
        // The body has the keys for a person and for a company together, and the type says which
        // is meant; the keys that do not apply are null. The declaration is given as false and
        // must be sent as false, since a null would read as a question left open.
        row("church.registerToPayments", call<Church>([] {
                return Api::church().registerToPayments(
                    {.document = "12345678000195", .type = "company", .monthlyIncome = 500000, .selfDeclaredLegalRepresentative = false});
            }),
            "POST", "church/v1/register-payments", "",
            R"({"email":null,"address":null,"document":"12345678000195","type":"company","name":null,"birthdate":null,)"
            R"("monthlyIncome":500000,"professionalOccupation":null,"companyName":null,"tradingName":null,)"
            R"("annualRevenue":null,"bankAccountHolderName":null,"bankAccountHolderType":null,)"
            R"("bankAccountHolderDocument":null,"bankAccountBank":null,"bankAccountBranchNumber":null,)"
            R"("bankAccountAccountNumber":null,"bankAccountAccountCheckDigit":null,"bankAccountType":null,)"
            R"("church":null,"selfDeclaredLegalRepresentative":false})");
        // DownloadApi
        row("download.listDashboard", call<ListResponse<Download>>([] { return Api::download().listDashboard("ibe-001", 30); }),
            "GET", "download/v1/dashboard-list", "skip=30&limit=30&id=ibe-001&visibility=null");
        row("download.listDashboard published",
            call<ListResponse<Download>>([] { return Api::download().listDashboard("ibe-001", 0, true); }),
            "GET", "download/v1/dashboard-list", "skip=0&limit=30&id=ibe-001&visibility=true");
        row("download.findById", call<Download>([] { return Api::download().findById("dl-001"); }),
            "GET", "download/v1/find", "id=dl-001");
        // A new download without a cover or a start time sends empty text for both. The update row
        // below starts from a record where these two were never set and expects null.
        row("download.insert", call<Download>([] {
                return Api::download().insert({.church = "ibe-001", .description = "Leituras", .title = "Devocional",
                                               .type = "file", .value = "arquivos/devocional.pdf", .visibility = true});
            }),
            "POST", "download/v1/insert", "",
            R"({"title":"Devocional","description":"Leituras","cover":"","startTime":"","type":"file",)"
            R"("value":"arquivos/devocional.pdf","church":"ibe-001","visibility":true})");
        // The record is built from its defaults with three fields set, which shows what an
        // untouched field sends: empty text for most of the texts, null for the cover and the
        // start time, and false for the visibility.
        row("download.update", call<Download>([] {
                Download d;
                d.title = "Estudo";
                d.church = "ibe-001";
                d.id = "dl-001";
                return Api::download().update(d);
            }),
            "PUT", "download/v1/update", "",
            R"({"title":"Estudo","description":"","type":"","value":"","cover":null,"startTime":null,)"
            R"("church":"ibe-001","visibility":false,"id":"dl-001","owner":"","createdAt":"","updatedAt":""})");
        row("download.delete", call<bool>([] { return Api::download().remove("dl-001"); }),
            "DELETE", "download/v1/delete", "id=dl-001");
        // church: CnpjApi and the connection request
        row("cnpj.consult", call<Cnpj>([] { return Api::cnpj().consult("12.345.678/0001-95"); }),
            "GET", "cnpj/v1/consult", "cnpj=12.345.678%2F0001-95");
        // The caller does not ask for fresh data, and the query says so openly with refresh=false.
        // The consult row above takes a typed number instead of a church id and escapes its slash
        // as %2F.
        row("cnpj.find", call<CompanyEntity>([] { return Api::cnpj().find("ibe-001"); }),
            "GET", "cnpj/v1/find", "id=ibe-001&refresh=false");
        row("cnpj.certificate", call<QString>([] { return Api::cnpj().certificate("ibe-001"); }),
            "GET", "cnpj/v1/certificate", "id=ibe-001&type=cnpj");
        row("people.requestConnection", call<bool>([] { return Api::people().requestConnection("12345678000195", "visitor"); }),
            "POST", "peoples/v1/request-connection", "", R"({"documentNumber":"12345678000195","role":"visitor"})");
        // CloudApi
        row("cloud.listFolders top level", call<ListResponseMedia<CloudFolder>>([] {
                // A folder id that is a single space means the top level and is sent as null. The
                // first argument is the sort direction, which the query puts last.
                return Api::cloud().listFolders(false, "ibe-001", std::nullopt, QStringLiteral(" "));
            }),
            "GET", "cloud/v1/list-folders", "church=ibe-001&folderId=null&cursor=null&limit=30&ascending=false");
        // The cursor is an opaque text handed back from the page before. It is escaped like any
        // other value, so "cur 2&x" becomes cur%202%26x; sent raw, it would lose everything after
        // the ampersand.
        row("cloud.listFolders next page", call<ListResponseMedia<CloudFolder>>([] {
                return Api::cloud().listFolders(true, "ibe-001", QStringLiteral("cur 2&x"), QStringLiteral("fd-001"));
            }),
            "GET", "cloud/v1/list-folders", "church=ibe-001&folderId=fd-001&cursor=cur%202%26x&limit=30&ascending=true");
        // The word "null" as a folder id is also taken as the top level and becomes a real JSON
        // null. Together with the blank id in the first folder row, this covers two ways in which
        // a missing folder can arrive as text.
        row("cloud.listFiles", call<ListResponseMedia<CloudFile>>([] {
                return Api::cloud().listFiles("ibe-001", std::nullopt, QStringLiteral("null"));
            }),
            "POST", "cloud/v1/list-files", "",
            R"({"church":"ibe-001","folderId":null,"cursor":null,"limit":30,"mediaTypes":null,"searchQuery":null,)"
            R"("sortField":null,"sortOrder":null,"context":null})");
        row("cloud.listFiles filtered", call<ListResponseMedia<CloudFile>>([] {
                return Api::cloud().listFiles("ibe-001", QStringLiteral("cur-files-2"), QStringLiteral("fd-002"),
                                              {.mediaTypes = QStringList{"IMAGE"}, .searchQuery = "natal",
                                               .sortField = "sizeInBytes", .sortOrder = "DESC"});
            }),
            "POST", "cloud/v1/list-files", "",
            R"({"church":"ibe-001","folderId":"fd-002","cursor":"cur-files-2","limit":30,"mediaTypes":["IMAGE"],)"
            R"("searchQuery":"natal","sortField":"sizeInBytes","sortOrder":"DESC","context":null})");
        // The title is a single space and is sent as it is, while in the folder argument of
        // listFolders the same space counts as nothing. The clean-up concerns ids and not the
        // texts a user types.
        row("cloud.newFolder", call<CloudFolder>([] { return Api::cloud().newFolder("ibe-001", std::nullopt, " "); }),
            "POST", "cloud/v1/create-folder", "", R"({"church":"ibe-001","title":" ","folderId":null})");
        row("cloud.removeFile", call<bool>([] { return Api::cloud().removeFile("ibe-001", "cf-001"); }),
            "DELETE", "cloud/v1/delete-file", "church=ibe-001&fileId=cf-001");
        row("cloud.removeFolder", call<bool>([] { return Api::cloud().removeFolder("ibe-001", "fd-001"); }),
            "DELETE", "cloud/v1/delete-folder", "church=ibe-001&folderId=fd-001");
        // Asks for a link and returns it as text. The id comes first and the church second in the
        // query, the reverse of the call and of the two delete rows above.
        row("cloud.downloadFile", call<QString>([] { return Api::cloud().downloadFile("ibe-001", "cf-001"); }),
            "GET", "cloud/v1/download-file", "id=cf-001&church=ibe-001");
        row("cloud.downloadFolder", call<QString>([] { return Api::cloud().downloadFolder("ibe-001", "fd-001"); }),
            "GET", "cloud/v1/download-folder", "id=fd-001&church=ibe-001");
        // The file entry is filled by position: the id, the media type, the MIME type and the
        // name. The last two arguments become type and typeProfile, which the body writes in the
        // reverse order. With no folder, the key is null, and the request asks for a public file
        // and a new version by default.
        row("cloud.generateUrlsUpload", call<QList<UploadSlot>>([] {
                return Api::cloud().generateUrlsUpload({UploadFileData{"u-1", "image", "image/png", "a.png"}}, "ibe-001",
                                                       "cloud", "church");
            }),
            "POST", "cloud/v1/get-upload-url", "",
            R"({"id":"ibe-001","typeProfile":"church","type":"cloud","folderId":null,)"
            R"("filesData":[{"fileId":"u-1","mediaType":"image","mimeType":"image/png","fileName":"a.png"}],)"
            R"("isPrivate":false,"newVersion":true})");
        // RoadmapApi
        row("roadmap.list", call<ListResponse<RoadmapEntity>>([] { return Api::roadmap().list("launched"); }),
            "GET", "roadmap/v1/list", "skip=0&limit=100&status=launched");
        // events
        row("events.listByChurchDashboard all",
            call<ListResponse<Event>>([] { return Api::events().listByChurchDashboard("ibe-001", 30, std::nullopt); }),
            "GET", "event/v1/dashboard-list", "id=ibe-001&skip=30&limit=30&visibility=null&status=null");
        row("events.listByChurchDashboard published",
            call<ListResponse<Event>>([] { return Api::events().listByChurchDashboard("ibe-001", 0, true); }),
            "GET", "event/v1/dashboard-list", "id=ibe-001&skip=0&limit=30&visibility=true&status=null");
        row("events.findById", call<Event>([] { return Api::events().findById("ev-001"); }),
            "GET", "event/v1/find", "id=ev-001");
        // The address is a JSON object and is sent as given, with one key. An event without
        // registration gets "none" by default. The start and end lie on different days and in
        // different years, and the facade passes them on as text without comparing them.
        row("events.insert", call<Event>([] {
                return Api::events().insert({.address = Json{{"road", "Rua A"}}, .church = "ibe-001", .cover = "",
                                             .description = "Ceia", .endDate = "2027-01-01T01:00:00.000Z",
                                             .eventType = "inPerson", .startDate = "2026-12-31T22:00:00.000Z",
                                             .title = "Culto"});
            }),
            "POST", "event/v1/insert", "",
            R"({"church":"ibe-001","title":"Culto","description":"Ceia","startDate":"2026-12-31T22:00:00.000Z",)"
            R"("endDate":"2027-01-01T01:00:00.000Z","cover":"","onlineEventUrl":null,"address":{"road":"Rua A"},)"
            R"("registrationType":"none","eventType":"inPerson","paymentMethods":null,"reservationTimeInMinutes":null,)"
            R"("organizerEmail":null,"organizerPhone":null})");
        // The stored church and address are sent as bare ids, and these two keys are expected at
        // the very end, after the times, not at the place where a reader of the record would look
        // for them. The payment key is paymentMethod here, while the insert uses paymentMethods.
        row("events.update puts church and address ids last", call<Event>([] {
                Event e = Event::fromMap(Json{{"title", "Culto"}, {"church", "ibe-001"}, {"address", "addr-1"},
                                              {"paymentMethod", {"pix"}}, {"id", "ev-001"}});
                return Api::events().update(e);
            }),
            "PUT", "event/v1/update", "",
            R"({"title":"Culto","description":"","eventType":"","registrationType":"","externalRegistrationUrl":null,)"
            R"("onlineEventUrl":null,"startDate":"","endDate":"","cover":"","showSubscribers":false,"pausedEvent":false,)"
            R"("guestAssignedTickets":false,"visibility":false,"status":"","organizerDetail":null,"paymentMethod":["pix"],)"
            R"("reservationTimeInMinutes":null,"organizerEmail":null,"organizerPhone":null,"id":"ev-001","owner":null,)"
            R"("createdAt":null,"updatedAt":null,"church":"ibe-001","address":"addr-1"})");
        row("tickets.listByEventDashboard",
            call<ListResponse<Ticket>>([] { return Api::tickets().listByEventDashboard("ibe-001", "ev-001"); }),
            "GET", "ticket/v1/dashboard-list", "skip=0&limit=60&church=ibe-001&event=ev-001&search=null");
        row("tickets.statistics", call<TicketStatistics>([] { return Api::tickets().statistics("ibe-001", "ev-001"); }),
            "POST", "ticket/v1/statistics", "", R"({"church":"ibe-001","event":"ev-001"})");
        // A new ticket is visible by default, and its owner is sent as null. The body puts the
        // event before the church, the reverse of the call.
        row("tickets.insert", call<Ticket>([] {
                return Api::tickets().insert("ibe-001", "ev-001",
                                             {.amount = 1999, .capacity = 100, .description = "Promo",
                                              .endDate = "2027-02-01T02:59:00.000Z", .limitPerCheckout = 4,
                                              .startDate = "2026-12-01T03:00:00.000Z", .title = "Lote 1"});
            }),
            "POST", "ticket/v1/insert", "",
            R"({"title":"Lote 1","description":"Promo","amount":1999,"startDate":"2026-12-01T03:00:00.000Z",)"
            R"("endDate":"2027-02-01T02:59:00.000Z","event":"ev-001","church":"ibe-001","visibility":true,)"
            R"("capacity":100,"limitPerCheckout":4,"owner":null})");
        // The same input with two fields left open: visibility is null in an update, where the
        // insert sends true, and so is the limit per checkout. The church and the event are not
        // sent again, since the id names the ticket.
        row("tickets.update", call<Ticket>([] {
                return Api::tickets().update("tk-001", {.amount = 5490, .capacity = 80, .description = "",
                                                        .endDate = "e", .startDate = "s", .title = "Lote 1"});
            }),
            "PUT", "ticket/v1/update", "",
            R"({"id":"tk-001","title":"Lote 1","description":"","amount":5490,"startDate":"s","endDate":"e",)"
            R"("visibility":null,"capacity":80,"limitPerCheckout":null})");
        row("ticketDetails.listByChurchDashboard",
            call<ListResponse<TicketDetail>>([] { return Api::ticketDetails().listByChurchDashboard("ibe-001", "ev-001"); }),
            "GET", "ticket_details/v1/dashboard-list", "skip=0&limit=100&church=ibe-001&event=ev-001");
        // The skip is the first argument and the user the second. With 30 records a page, 60 asks
        // for the third page.
        row("ticketDetails.listByUser",
            call<ListResponse<TicketDetail>>([] { return Api::ticketDetails().listByUser(60, "u-buyer-1"); }),
            "GET", "ticket_details/v1/list-by-user", "skip=60&limit=30&id=u-buyer-1&visibility=null");
        row("ticketDetails.find", call<TicketDetail>([] { return Api::ticketDetails().find("td-001"); }),
            "GET", "ticket_details/v1/find", "id=td-001");
        row("ticketDetails.refund", call<RefundResponse>([] { return Api::ticketDetails().refund("td-001"); }),
            "POST", "ticket_details/v1/refund", "", R"({"ticketDetailId":"td-001"})");
        // The church comes first in the call but second in the body. The plain refund above sends
        // the ticket alone, so the church is what separates the two requests besides their paths.
        row("ticketDetails.refundByChurch",
            call<RefundResponse>([] { return Api::ticketDetails().refundByChurch("ibe-001", "td-001"); }),
            "POST", "ticket_details/v1/refund-by-church", "", R"({"ticketDetailId":"td-001","church":"ibe-001"})");
        row("ticketDetailIndividual.listByChurchDashboard", call<ListResponse<TicketDetailIndividual>>([] {
                return Api::ticketDetailIndividual().listByChurchDashboard("ibe-001", "ev-001");
            }),
            "GET", "ticket_detail_individual/v1/dashboard-list", "skip=0&limit=100&church=ibe-001&event=ev-001");
        row("ticketDetailIndividual.listByTicket", call<ListResponse<TicketDetailIndividual>>([] {
                return Api::ticketDetailIndividual().listByTicket("ibe-001", "td-001");
            }),
            "GET", "ticket_detail_individual/v1/list-by-ticket-detail",
            "skip=0&limit=60&church=ibe-001&id=td-001&search=null");
        // An empty church is sent as empty text and is not turned into null, unlike the blank
        // church of nerio.create.
        row("ticketDetailIndividual.validate without a church", call<TicketValidationResponse>([] {
                return Api::ticketDetailIndividual().validate("", "9a8b7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d");
            }),
            "POST", "ticket_detail_individual/v1/validate", "",
            R"({"ticketIndividualId":"9a8b7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d","church":""})");
        financeRows(row);  // finance
        // care: PastoralCareApi, PrayerApi, TestimonyApi
        row("pastoralCare.listByChurchDashboardWithFilters without filters",
            call<ListResponse<PastoralCare>>([] { return Api::pastoralCare().listByChurchDashboardWithFilters("ibe-001", 0); }),
            "POST", "pastoral_care/v1/dashboard", "",
            R"({"id":"ibe-001","skip":0,"limit":30,"startDate":null,"endDate":null,"search":null,"reason":null,)"
            R"("servedBy":null,"participants":null})");
        // The search text contains an ampersand and stays as typed, because a JSON body needs no
        // URL escaping. The three lists are neighbouring arguments of one type: reasons, then
        // those who served, then participants. Their different contents would show an exchange.
        row("pastoralCare.listByChurchDashboardWithFilters with filters", call<ListResponse<PastoralCare>>([] {
                return Api::pastoralCare().listByChurchDashboardWithFilters(
                    "ibe-001", 30, "2026-11-01", "2026-12-15", "ana & cia", QStringList{"grief", "work"},
                    QStringList{"user-ana"}, QStringList{"user-pedro", "user-joao"});
            }),
            "POST", "pastoral_care/v1/dashboard", "",
            R"({"id":"ibe-001","skip":30,"limit":30,"startDate":"2026-11-01","endDate":"2026-12-15","search":"ana & cia",)"
            R"("reason":["grief","work"],"servedBy":["user-ana"],"participants":["user-pedro","user-joao"]})");
        // Whole users are passed in, but the body has their ids alone. The participants and the
        // person who served are both given, in this order, while the body writes the person who
        // served first.
        row("pastoralCare.insert", call<PastoralCare>([] {
                User ana, pedro, joao;
                ana.id = "user-ana";
                ana.name = "Ana Souza";
                pedro.id = "user-pedro";
                joao.id = "user-joao";
                return Api::pastoralCare().insert("ibe-001", "Notas", "05/03/2024", {pedro, joao}, "grief", ana);
            }),
            "POST", "pastoral_care/v1/insert", "",
            R"({"church":"ibe-001","dateOfService":"05/03/2024","reason":"grief","content":"Notas",)"
            R"("servedBy":"user-ana","participants":["user-pedro","user-joao"]})");
        row("pastoralCare.update sends ids in place of users",
            call<PastoralCare>([] { return Api::pastoralCare().update(editedPastoralCare()); }), "PUT",
            "pastoral_care/v1/update", "", [] {
                // Starts from the record's own map and replaces the values of two existing keys,
                // which leaves their position untouched. The row therefore requires the ids to
                // stand exactly where the user objects were, with the rest of the record
                // unchanged.
                Json body = editedPastoralCare().toMap();
                body["servedBy"] = "user-ana";
                body["participants"] = Json::array({"user-pedro", "user-joao"});
                return body.dump();
            }().c_str());
        row("pastoralCare.delete", call<bool>([] { return Api::pastoralCare().remove("pc-000"); }),
            "DELETE", "pastoral_care/v1/delete", "id=pc-000");
        row("pastoralCare.findById", call<PastoralCare>([] { return Api::pastoralCare().findById("abc"); }),
            "GET", "pastoralCare/v1/find", "id=abc");
        row("pastoralCare.listByUser", call<ListResponse<PastoralCare>>([] { return Api::pastoralCare().listByUser(30); }),
            "GET", "pastoral_care/v1/list-by-user", "skip=30&limit=30");
        row("pastoralCare.report", call<ReportPastoralCareEntity>([] {
                return Api::pastoralCare().report("ibe-001", "2026-11-01", "2026-12-15");
            }),
            "GET", "pastoral_care/v1/report", "churchId=ibe-001&startDate=2026-11-01&endDate=2026-12-15");
        row("prayer.listByChurchDashboard all", call<ListResponse<Prayer>>([] { return Api::prayer().listByChurchDashboard("ibe-001", 0); }),
            "GET", "prayer/v1/dashboard-list", "id=ibe-001&skip=0&limit=30&type=null");
        row("prayer.listByChurchDashboard prayed",
            call<ListResponse<Prayer>>([] { return Api::prayer().listByChurchDashboard("ibe-001", 30, "finished"); }),
            "GET", "prayer/v1/dashboard-list", "id=ibe-001&skip=30&limit=30&type=finished");
        row("prayer.listByUser", call<ListResponse<Prayer>>([] { return Api::prayer().listByUser("user-ana", 0); }),
            "GET", "prayer/v1/list-by-user", "id=user-ana&skip=0&limit=30&visibility=null");
        // Two operations share this path and method and differ in the body alone: the church sends
        // who validated the request, the user sends the visibility. Neither sends the other's key,
        // not even as null, so one cannot overwrite what the other one set.
        row("prayer.updateByChurch", call<Prayer>([] { return Api::prayer().updateByChurch("pr-002", "user-ana"); }),
            "PUT", "prayer/v1/update", "", R"({"id":"pr-002","validatedBy":"user-ana"})");
        row("prayer.updateByUser", call<Prayer>([] { return Api::prayer().updateByUser("pr-002", false); }),
            "PUT", "prayer/v1/update", "", R"({"id":"pr-002","visibility":false})");
        row("prayer.delete", call<bool>([] { return Api::prayer().remove("pr-000"); }),
            "DELETE", "prayer/v1/delete", "id=pr-000");
        row("prayer.getReport", call<ReportPrayerEntity>([] { return Api::prayer().getReport("2026-11-01", "2026-12-15", "ibe-001"); }),
            "GET", "prayer/v1/report", "startDate=2026-11-01&endDate=2026-12-15&church=ibe-001");
        row("testimony.insert", call<Testimony>([] {
                return Api::testimony().insert("family", "ibe-001", "Gratidão", "user-pedro", true);
            }),
            "POST", "testimony/v1/insert", "",
            R"({"church":"ibe-001","category":"family","description":"Gratidão","user":"user-pedro","visibility":true})");
        // Here the fields the caller leaves out are sent as null, in contrast to the two prayer
        // updates above, which omit them. The row keeps both habits apart.
        row("testimony.update with an approver only",
            call<Testimony>([] { return Api::testimony().update("tt-001", {.validatedBy = "user-ana"}); }),
            "PUT", "testimony/v1/update", "",
            R"({"id":"tt-001","validatedBy":"user-ana","visibility":null,"category":null,"description":null})");
        row("testimony.listByChurchDashboard", call<ListResponse<Testimony>>([] {
                return Api::testimony().listByChurchDashboard("ibe-001", 60);
            }),
            "GET", "testimony/v1/dashboard-list", "id=ibe-001&skip=60&limit=30&visibility=null");
        row("testimony.listByUser", call<ListResponse<Testimony>>([] { return Api::testimony().listByUser("user-ana", 0, true); }),
            "GET", "testimony/v1/list-by-user", "id=user-ana&skip=0&limit=30&visibility=true");
        row("testimony.findById", call<Testimony>([] { return Api::testimony().findById("tt-001"); }),
            "GET", "testimony/v1/find", "id=tt-001");
        row("testimony.delete", call<bool>([] { return Api::testimony().remove("tt-001"); }),
            "DELETE", "testimony/v1/delete", "id=tt-001");
        // The times have no zone and are escaped at their colons only; the dot before the
        // milliseconds stays.
        row("testimony.report", call<TestimonyStatistics>([] {
                return Api::testimony().report("ibe-001", "2026-06-01T00:00:00.000", "2026-12-31T00:00:00.000");
            }),
            "GET", "testimony/v1/report",
            "church=ibe-001&startDate=2026-06-01T00%3A00%3A00.000&endDate=2026-12-31T00%3A00%3A00.000");
        groupsRows(row);  // groups
        contentRows(row);  // content
        // donations: DonationApi, DonationDetailsApi
        row("donations.listDashboard, every option",
            call<ListResponse<Donation>>([] { return Api::donations().listDashboard("ibe-001", 30); }),
            "GET", "donation/v1/dashboard-list", "skip=30&limit=30&id=ibe-001&visibility=null");
        row("donations.listDashboard, unpublished",
            call<ListResponse<Donation>>([] { return Api::donations().listDashboard("ibe-001", 0, false); }),
            "GET", "donation/v1/dashboard-list", "skip=0&limit=30&id=ibe-001&visibility=false");
        // Five of the six arguments are text or lists of text: the church, the cover, the
        // description, the methods and the title. The body has another order and starts with the
        // title. The methods keep the caller's order, and the empty cover stays empty text.
        row("donations.insert", call<Donation>([] {
                return Api::donations().insert("ibe-001", "", "Oferta voluntária.", {"creditCard", "pix", "boleto"}, "Oferta", true);
            }),
            "POST", "donation/v1/insert", "",
            R"({"title":"Oferta","description":"Oferta voluntária.","church":"ibe-001",)"
            R"("paymentMethods":["creditCard","pix","boleto"],"cover":"","visibility":true})");
        // The expected text is put together from three parts, with the church map in the middle,
        // because the stored id is widened to a full church. The visibility and the description
        // are the edited values; the owner and the times, missing in the record, are empty text.
        row("donations.update", call<Donation>([] { return Api::donations().update(editedDonation()); }),
            "PUT", "donation/v1/update", "",
            (R"({"title":"Missões","description":"Apoie","cover":null,"church":)" +
             Church::fromMap(Json{{"id", "ibe-001"}}).toMap().dump() +
             R"(,"paymentMethods":["pix"],"visibility":true,"id":"don-001","owner":"","createdAt":"","updatedAt":""})")
                .c_str());
        row("donations.delete", call<bool>([] { return Api::donations().remove("don-001"); }),
            "DELETE", "donation/v1/delete", "id=don-001");
        row("donationDetails.listByChurch",
            call<ListResponse<DonationDetail>>([] { return Api::donationDetails().listByChurch("ibe-001", 60); }),
            "GET", "donation_detail/v1/dashboard-list", "skip=60&limit=30&id=ibe-001");
        row("donationDetails.listByUser",
            call<ListResponse<DonationDetail>>([] { return Api::donationDetails().listByUser(0, "user-ana"); }),
            "GET", "donation_detail/v1/list-by-user", "skip=0&limit=30&id=user-ana&visibility=null");
        row("donationDetails.find", call<DonationDetail>([] { return Api::donationDetails().find("dd-000"); }),
            "GET", "donation_detail/v1/find", "id=dd-000");
        row("donationDetails.statistics",
            call<StatisticsDonationChurch>([] { return Api::donationDetails().statistics("ibe-001"); }),
            "POST", "donation_detail/v1/statistics", "", R"({"church":"ibe-001"})");
        // account: PaymentApi
        row("payment.getChargeById", call<ChargeEntity>([] { return Api::payment().getChargeById("ch_1", "ibe-001"); }),
            "GET", "church/v1/charge", "id=ibe-001&charge=ch_1");
        // wallet: the church's saved cards
        row("wallet.listByChurch", call<QList<CreditCardEntity>>([] { return Api::wallet().listByChurch("ibe-001"); }),
            "GET", "wallet/v1/list-by-church", "churchId=ibe-001");
        // There are two nicknames: an empty text inside the metadata and a key of its own at the
        // top level, which stays null. The empty one must not be dropped from the metadata, nor
        // copied to the top. The expiry month is text, so "09" keeps its zero.
        row("wallet.insert keeps its nulls", call<CreditCardEntity>([] {
                return Api::wallet().insert({.cvv = "123", .expMonth = "09", .expYear = "2030",
                                             .holderDocument = "39053344705", .holderName = "Ana Souza",
                                             .metadata = Json{{"nickname", ""}}, .number = "4111111111111111",
                                             .churchId = "ibe-001"});
            }),
            "POST", "wallet/v1/insert", "",
            R"({"number":"4111111111111111","holderName":"Ana Souza","holderDocument":"39053344705","expMonth":"09",)"
            R"("expYear":"2030","cvv":"123","metadata":{"nickname":""},"nickname":null,"addressId":null,"churchId":"ibe-001"})");
        row("wallet.deleteCard", call<bool>([] { return Api::wallet().deleteCard("card_ibe_01", "ibe-001"); }),
            "DELETE", "wallet/v1/delete", "churchId=ibe-001&cardId=card_ibe_01");
        supportRows(row);  // support
        exploreRows(row);  // explore
        // member: PostApi, NotificationApi
        row("post.listAlls", call<ListResponse<PostEntity>>([] { return Api::post().listAlls(30); }),
            "GET", "post/v1/list-alls", "skip=30&limit=30&type=note");
        row("post.findById", call<PostEntity>([] { return Api::post().findById("note-003"); }),
            "GET", "post/v1/find", "id=note-003");
        // The caller gives just the content and the title, in this order. The facade adds the type
        // and both flags, and the two flags are separate keys that must both be false. An empty
        // title is sent as empty text, not as null.
        row("post.insert is a private note", call<PostEntity>([] { return Api::post().insert("Texto da nota", ""); }),
            "POST", "post/v1/insert", "",
            R"({"title":"","content":"Texto da nota","type":"note","tags":null,"media":null,"image":null,)"
            R"("visibility":false,"public":false})");
        // The lists for a user and for a church share one path and are told apart by their first
        // key, userId or churchId. The argument order differs too: the skip comes first here and
        // last in the next call.
        row("notification.listByUser", call<ListResponse<NotificationEntity>>([] {
                return Api::notification().listByUser(60, "user-ana");
            }),
            "GET", "notification/v1/list", "userId=user-ana&skip=60&limit=30");
        row("notification.listByChurch", call<ListResponse<NotificationEntity>>([] {
                return Api::notification().listByChurch("ibe-001", 0);
            }),
            "GET", "notification/v1/list", "churchId=ibe-001&skip=0&limit=30");
        mediaRows(row);  // media
        adminRows(row);  // admin
    }
    // Runs one row: performs the stored call, then compares what the gateway received. The texts
    // are compared as a whole, so the order of the keys, a null in place of a missing key and a
    // number in place of a text all make a difference.
    void operationsSendWhatTheServiceExpects() {
        QFETCH(std::function<void()>, operation);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QString, body);
        operation();
        // Checked before the request is read, because lastRequest would hide an earlier one. A
        // facade that asked twice, or sent a helper request first, fails here.
        QCOMPARE(m_gw.requestCount(), size_t(1));
        const test::GatewayRequest req = m_gw.lastRequest();
        QCOMPARE(QString::fromStdString(req.method), method);
        QCOMPARE(QString::fromStdString(req.path), QStringLiteral("/_functions/") + path);
        // The parameter origin=app is expected first in any request, also in a POST. The joining
        // ampersand is added only when the row has a query of its own, since a bare origin=app
        // must not end with one.
        QCOMPARE(QString::fromStdString(req.query), query.isEmpty() ? QStringLiteral("origin=app") : "origin=app&" + query);
        QCOMPARE(QString::fromStdString(req.body), body);
    }

    // Compares addresses, so the accessors must return a reference to the same object on both
    // calls. Two equal but separate objects would not pass. The slot covers seven of the facades.
    void facadesAreCreatedOnceAndShared() {
        QCOMPARE(&Api::church(), &Api::church());
        QCOMPARE(&Api::moduleChurch(), &Api::moduleChurch());
        QCOMPARE(&Api::moduleSection(), &Api::moduleSection());
        QCOMPARE(&Api::bible(), &Api::bible());
        QCOMPARE(&Api::auth(), &Api::auth());
        QCOMPARE(&Api::feedback(), &Api::feedback());
        QCOMPARE(&Api::download(), &Api::download());
    }

    void repliesBecomeRecordsInServiceOrder() {
        const QList<ModuleSection> sections = test::await(Api::moduleSection().dashboard("ibe-001"));
        QCOMPARE(sections.size(), 22);
        // Index 2 is a section with modules and index 3 one without. The positions matter: they
        // show that the list keeps the order of the reply and that an empty section is not
        // dropped.
        QCOMPARE(sections[2].widget, QStringLiteral("LGM01"));
        QCOMPARE(sections[2].module.size(), 4);
        QCOMPARE(sections[3].module.size(), 0);  // a divider without modules

        const QList<ModuleChurch> installed = test::await(Api::moduleChurch().installed("ibe-001"));
        QCOMPARE(installed.size(), 4);
        QCOMPARE(installed[0].module.title, QStringLiteral("Notícias"));
        // These modules come with an id but no title. The record must accept that, with the title
        // as empty text, although the installed list above does deliver titles.
        const QList<ModuleChurch> bare = test::await(Api::moduleChurch().listWithoutPermissions("ibe-001", "u7"));
        QCOMPARE(bare[0].module.id, std::optional<QString>("mod-give"));
        QVERIFY(bare[0].module.title.isEmpty());

        const Church church = test::await(Api::church().findByUsernameOrId("batistaesperanca"));
        QCOMPARE(church.name, QStringLiteral("Igreja Batista Esperança"));
        QCOMPARE(church.id, QStringLiteral("ibe-001"));
        // Goes through two optional levels, the settings and the form settings, and then takes the
        // first entry. The fixture has to contain them all; the line has no check of its own
        // before it follows them.
        QCOMPARE(church.settings->membershipFormSettings->at(0).fields.size(), 2);
        QCOMPARE(test::await(Api::church().exists("x")), false);
        const ListResponse<People> links = test::await(Api::people().connectionsByUser(3, 0, true));
        // The church inside a person is read as a full record too. The second link has a
        // visibility of false, which shows that a false in the reply is kept.
        QCOMPARE(links.items[0].church.name, QStringLiteral("IGREJA BATISTA ESPERANÇA"));
        QCOMPARE(links.items[1].church.visibility, false);
        const ListResponse<Schedule> schedules = test::await(Api::schedule().listByChurchDashboard("ibe-001"));
        QCOMPARE(schedules.items.size(), 9);
        QCOMPARE(schedules.items[0].dayOfWeek, std::optional<qint64>(1));  // Sunday
        QCOMPARE(schedules.items[0].owner, QStringLiteral("u-001"));
        QCOMPARE(test::await(Api::bible().verseOfDay()).reference, QStringLiteral("Romanos 15:13"));
        const ListResponse<Download> downloads = test::await(Api::download().listDashboard("ibe-001", 0));
        QCOMPARE(downloads.items.size(), 2);
        QCOMPARE(downloads.items[0].id, std::optional<QString>("dl-001"));
        QCOMPARE(downloads.items[0].createdAt, QStringLiteral("2026-11-02T13:20:00Z"));  // from "_createdDate"
        // A cover missing from the reply stays unset and does not become empty text. That matters
        // for updates, where an unset cover is sent as null.
        QVERIFY(!downloads.items[1].cover);
        QCOMPARE(downloads.items[1].visibility, false);
        // Compares whole records, so the find fixture must describe the same download as the first
        // entry of the list fixture. An edit to one of them needs the same edit in the other.
        QCOMPARE(test::await(Api::download().findById("dl-001")), downloads.items[0]);
    }

    // church: only a "message" of true says a document is taken; an empty reply is no answer of yes.
    void existsIsAnAnswer_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<bool>("exists");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("false") << "false" << false;
        QTest::newRow("empty reply") << "empty" << false;
    }
    void existsIsAnAnswer() {
        QFETCH(QString, fixture);
        QFETCH(bool, exists);
        // Replaces the reply with the named case of the fixture before the call. The same endpoint
        // then gets a failure, so a single row covers the answer and the error one after the
        // other.
        m_gw.reply("GET", "church/v1/exists", m_fixtures.reply("church/v1/exists", fixture.toStdString()));
        QCOMPARE(test::await(Api::church().exists("12345678000195")), exists);
        m_gw.reply("GET", "church/v1/exists", GatewayReply::failure("Sem conexão com o cadastro"));
        // A failed request must surface as a failure with the service's own text. Were it turned
        // into false, a document could look free just because the register could not be reached.
        QCOMPARE(test::failureOf(Api::church().exists("12345678000195")), QStringLiteral("Sem conexão com o cadastro"));
        // Puts the default fixture back, so that the failure set above does not stay on the
        // endpoint.
        m_gw.reply("GET", "church/v1/exists", m_fixtures.reply("church/v1/exists"));
    }

    void serviceFailuresReachTheCaller_data() {
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<QString>("failure");
        QTest::newRow("error envelope") << GatewayReply::failure("Igreja não encontrada") << "Igreja não encontrada";
        // The reply is a valid envelope, but the name is the number 5 where a text is needed. The
        // expected message is taken from DataFormatError for that field, so the test does not
        // repeat its wording.
        QTest::newRow("wrong kind") << GatewayReply::envelope({{"name", 5}}) << DataFormatError("name").message();
    }
    void serviceFailuresReachTheCaller() {
        QFETCH(GatewayReply, reply);
        QFETCH(QString, failure);
        m_gw.reply("GET", "church/v1/consult", reply);
        QCOMPARE(test::failureOf(Api::church().findByUsernameOrId("x")), failure);
        // Restores the endpoint with a handler that looks the fixture up when a request arrives.
        // value throws when there is no such fixture, so a wrong name would not pass unnoticed.
        m_gw.on("GET", "church/v1/consult", [this](const test::GatewayRequest& r) {
            return m_fixtures.find("get", "church/v1/consult").value();
        });
    }

    // content: a removal answered false is refused and says so; the generative one reads no payload.
    void contentRemovalsAnsweredFalseFail() {
        // Pairs each endpoint with a function that starts its removal, and not with a task already
        // started: the loop needs two separate requests from each entry, one per reply.
        const QList<std::pair<const char*, std::function<QCoro::Task<bool>()>>> removals{
            {"news/v1/delete", [] { return Api::news().remove("nw-001"); }},
            {"banner/v1/delete", [] { return Api::banners().remove("bn-001"); }},
            {"billboard/v1/delete", [] { return Api::billboard().remove("bb-001"); }},
            {"album/v1/delete", [] { return Api::album().remove("al-001"); }},
            {"document/v1/remove", [] { return Api::documents().remove("doc-001"); }},
            {"generative_media/v1/delete", [] { return Api::generativeMedia().remove("ibe-001", "gm-001"); }}};
        for (const auto& [endpoint, remove] : removals) {
            // The case "kept" is the reply of a service that did not remove the record. The
            // default reply is set straight after it, so the second call shows that the same
            // operation succeeds on a normal answer, and the endpoint is left in its usual state.
            m_gw.reply("DELETE", endpoint, m_fixtures.reply(endpoint, "kept", "DELETE"));
            QCOMPARE(test::failureOf(remove()), RemoteDelete::refusedText());
            m_gw.reply("DELETE", endpoint, m_fixtures.reply(endpoint, {}, "DELETE"));
            QVERIFY(test::await(remove()));
        }
    }

    // A "no" is never a removal; where the payload is not read, only an explicit false refuses.
    void removalRefusedByFalse() {
        // Three answers to one removal. An envelope holding false is refused with the standard
        // text, an object is accepted because it is not an explicit false, and an error keeps the
        // message sent by the service in place of the standard one.
        m_gw.reply("DELETE", "moduleChurch/v1/remove", GatewayReply::envelope(false));
        QCOMPARE(test::failureOf(Api::moduleChurch().remove("mc-0")), RemoteDelete::refusedText());
        m_gw.reply("DELETE", "moduleChurch/v1/remove", GatewayReply::envelope({{"id", "mc-0"}}));
        QVERIFY(test::await(Api::moduleChurch().remove("mc-0")));
        m_gw.reply("DELETE", "moduleChurch/v1/remove", GatewayReply::failure("Sem permissão"));
        QCOMPARE(test::failureOf(Api::moduleChurch().remove("mc-0")), QStringLiteral("Sem permissão"));
        // Removing a church is stricter than removing a module. The reply is a text, not false,
        // and is still refused, so here an answer counts as a removal when it says so and not
        // merely when it does not deny it.
        m_gw.reply("DELETE", "church/v1/delete", GatewayReply::envelope("removida"));
        QCOMPARE(test::failureOf(Api::church().remove("ibe-001")), RemoteDelete::refusedText());
        // Both endpoints were given fixed replies in this slot, and the handlers set here return
        // them to their fixtures.
        m_gw.on("DELETE", "church/v1/delete", [this](const test::GatewayRequest&) {
            return m_fixtures.find("delete", "church/v1/delete").value();
        });
        m_gw.on("DELETE", "moduleChurch/v1/remove", [this](const test::GatewayRequest&) {
            return m_fixtures.find("delete", "moduleChurch/v1/remove").value();
        });
    }

private:
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it. Without that include the meta-object, through which Qt Test finds the slots,
// would be missing at link time.
VELMAR_TEST_MAIN(TestApiFacades)
#include "tst_api_facades.moc"
