/*
 * Supplies small record types and an in-memory set of router services for testing routes without
 * real stores or a server. The records convert to and from JSON and are registered by name, apart
 * from two that are left out on purpose. FakeStores holds plain fields that a test sets
 * beforehand, and the services built from it read and change those fields, count their calls and
 * fail on request. Asynchronous services suspend for a millisecond first, so the router cannot
 * rely on immediate answers.
 */
#pragma once

#include "dashboard/settings/routers/navigation_state.h"
#include "core/shared/navigation/record_types.h"

#include <QCoro/QCoroTimer>
#include <QStringList>

#include <chrono>
#include <stdexcept>

// Records and stores that stand in for the real ones in the router's tests.
namespace fixtures {

using Json = nlohmann::ordered_json;

// A record the way the domains write them: fromMap throws on a map it cannot read.
struct News {
    QString id;
    QString title;
    static News fromMap(const Json& map) {
        // The key is tested first because operator[] on a const JSON object has undefined
        // behaviour when the key is missing. The title is optional and becomes empty.
        if (!map.contains("id") || !map["id"].is_string()) throw std::invalid_argument("id");
        return {QString::fromStdString(map["id"].get<std::string>()),
                QString::fromStdString(map.value("title", std::string()))};
    }
    QString toJson() const {
        // ordered_json keeps insertion order, so "id" comes before "title" in the text and the
        // output can be compared exactly.
        return QString::fromStdString(Json{{"id", id.toStdString()}, {"title", title.toStdString()}}.dump());
    }
    bool operator==(const News&) const = default;
};

struct Event {
    QString id;
    // at() throws when the key is missing and get() when the value is not text, so a bad map fails
    // here without a check of its own.
    static Event fromMap(const Json& map) { return {QString::fromStdString(map.at("id").get<std::string>())}; }
    QString toJson() const { return QString::fromStdString(Json{{"id", id.toStdString()}}.dump()); }
};

// Never registered: the router knows them only by their class names.
struct Album {
    QString id;
};
struct Module {
    QString id;
};

struct DonationDetail {
    QString id;
    static DonationDetail fromMap(const Json& map) { return {QString::fromStdString(map.at("id").get<std::string>())}; }
    QString toJson() const { return QString::fromStdString(Json{{"id", id.toStdString()}}.dump()); }
};

struct User {
    QString id;
    static User fromMap(const Json& map) { return {QString::fromStdString(map.at("id").get<std::string>())}; }
    QString toJson() const { return QString::fromStdString(Json{{"id", id.toStdString()}}.dump()); }
};

inline void registerRecords() {
    auto& types = velmar::navigation::RecordTypes::instance();
    // The registry is shared by the whole process; clearing it first makes repeated calls end in
    // the same set of types.
    types.clear();
    types.registerType<News>(QStringLiteral("News"));
    types.registerType<Event>(QStringLiteral("Event"));
    types.registerType<DonationDetail>(QStringLiteral("DonationDetail"));
    types.registerType<User>(QStringLiteral("User"));
}

// The user store, the church store, the settings store's sections, the stored user and the
// service, as far as the guards see them. Every await really waits a moment.
struct FakeStores {
    // The stored user (UserDB) and the user store.
    bool storedUser = true;
    QString storedId = QStringLiteral("u1");
    QString storedUsername = QStringLiteral("ana");
    bool restoreFails = false;
    bool userInStore = false;
    int restores = 0;

    // The church store and the service's churches.
    velmar::routers::ChurchIdentity current;
    QList<velmar::routers::ChurchIdentity> serviceChurches;
    bool fetchFails = false;
    // Takes precedence over serviceChurches, so a test can have the service return a church other
    // than the one requested.
    std::optional<velmar::routers::ChurchIdentity> answer;  // what the service answers, whatever is asked
    QStringList fetches;

    bool hasSections = false;
    bool sectionsFail = false;
    QStringList sectionLoads;

    int loadingShown = 0;
    int loadingClosed = 0;
    int signOuts = 0;

    // Every function captures this object by pointer. The FakeStores must therefore stay in place
    // and outlive the returned services and any call still waiting.
    velmar::routers::ServicesPtr services() {
        using namespace velmar::routers;
        auto s = std::make_shared<RouterServices>();
        s->hasUser = [this] { return userInStore; };
        s->restoreUser = [this]() -> QCoro::Task<void> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            // Counted before the possible failure, so a test sees failed attempts as well. With
            // storedUser false the restore succeeds but leaves nobody signed in.
            ++restores;
            if (restoreFails) throw std::runtime_error("unreadable stored user");
            userInStore = storedUser;
        };
        // The stored id becomes visible only once the user is in the store; until then it is
        // empty.
        s->userId = [this] { return userInStore ? storedId : QString(); };
        s->userUsername = [this] { return userInStore ? storedUsername : QString(); };
        s->churchId = [this] { return current.id; };
        s->churchUsername = [this] { return current.username; };
        // The name is taken by value so that it survives the suspension. The outcomes are tried in
        // order: failure, fixed answer, match by id or username, then an empty result, which keeps
        // "not found" distinct from "the request failed".
        s->fetchChurch = [this](QString idOrUsername) -> QCoro::Task<std::optional<velmar::routers::ChurchIdentity>> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            fetches << idOrUsername;
            if (fetchFails) throw std::runtime_error("Igreja não encontrada");
            if (answer) co_return answer;
            for (const auto& church : serviceChurches)
                if (church.id == idOrUsername || church.username == idOrUsername) co_return church;
            co_return std::nullopt;
        };
        s->setCurrentChurch = [this](const velmar::routers::ChurchIdentity& church) { current = church; };
        s->hasDashboardSections = [this] { return hasSections; };
        s->clearDashboardSections = [this] { hasSections = false; };
        s->loadDashboardSections = [this](QString churchId) -> QCoro::Task<void> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            // Recorded before the failure check, so failed loads are listed too, while hasSections
            // keeps its earlier value.
            sectionLoads << churchId;
            if (sectionsFail) throw std::runtime_error("falha nas seções");
            hasSections = true;
        };
        s->showLoading = [this] { ++loadingShown; };
        // Counts calls, not closed indicators: one call may close several, so the two counters
        // need not be equal.
        s->closeAllLoading = [this] { ++loadingClosed; };
        s->signOut = [this]() -> QCoro::Task<void> {
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            ++signOuts;
            userInStore = false;
            // Removes the stored user as well; otherwise the next restore would sign the same
            // person in again.
            storedUser = false;
        };
        return s;
    }

    static velmar::routers::ChurchIdentity church(const QString& id, const QString& username) {
        // The id doubles as the third field, so a test can tell from it which church's data it
        // received.
        return {id, username, QVariant(id)};
    }
};

}  // namespace fixtures
