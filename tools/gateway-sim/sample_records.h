#pragma once

#include "tests/support/gateway/fixture_store.h"
#include "tests/support/gateway/test_gateway.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmar::sim {

// The sample gateway's memory for its run: what was inserted, updated and removed through it,
// by collection (the endpoint's path up to its action), laid over the fixtures on every later read, so a
// page that saves and reloads sees its own change. Lists come back page by page.
// A fixture case named "sample" ("action@sample.json") is the sample gateway's own data for an
// endpoint, where it holds more than the tests' fixture (the "/home" church list).
class SampleRecords {
public:
    using Json = nlohmann::ordered_json;

    explicit SampleRecords(test::FixtureStore fixtures);

    // The reply for "module/v1/action"; none when no fixture answers it.
    std::optional<test::GatewayReply> answer(const test::GatewayRequest& request, const std::string& endpoint);
    // Keeps a record that no insert endpoint made (a file that reached the drive by upload) as
    // the newest of `collection` ("cloud/v1").
    void insert(const std::string& collection, Json record);
    // Keeps `record` as the run's version of the record of its id in `collection`, for every later read.
    void update(const std::string& collection, Json record);
    // A record of the module as it stands now (changed during the run, or from a list fixture).
    std::optional<Json> record(const std::string& module, const std::string& id) const;

private:
    struct Changes {
        std::vector<Json> inserted;           // newest first
        std::map<std::string, Json> updated;  // by id
        std::set<std::string> removed;
    };
    // An endpoint's fixture as read once for the run: a list of hundreds of records took the
    // gateway milliseconds to read and parse again for every page asked.
    struct Fixture {
        std::optional<test::GatewayReply> reply;  // as the file gives it; none without a file
        Json envelope;                            // parsed, when it is an envelope with a message
        bool records = false;                     // answered through the run's memory
    };
    std::shared_ptr<const Fixture> fixtureFor(const std::string& method, const std::string& endpoint);
    Json overlay(const Changes& changes, Json message) const;
    std::optional<Json> recordLocked(const std::string& module, const std::string& id) const;
    const Json& fileLocked(const std::string& path) const;
    std::optional<Json> personLocked(const std::string& id) const;

    test::FixtureStore m_fixtures;
    std::mutex m_fixturesMutex;
    std::map<std::string, std::shared_ptr<const Fixture>> m_fixtureCache;
    mutable std::mutex m_mutex;
    std::map<std::string, Changes> m_modules;
    mutable std::map<std::string, Json> m_files;  // list files read by record lookups
};

// One page of a list message. The page is asked by "skip" (an offset) with "limit", or by a
// 1-based "page" with "size" (or "count"); values "null" or absent count as not given. A message
// {"items": [...]} answers its page with "totalCount" and "totalPages"; a bare list answers the
// page alone. Without a page size the whole list is one page.
nlohmann::ordered_json pageOf(const nlohmann::ordered_json& message, const test::GatewayRequest& request);

// The records of a list message that the request's filters keep: each query value or body key
// that some record holds (itself, singular, or in an object it nests) keeps the records with that
// value (any of a list of values); a key naming a search keeps the records with that text in any
// of their texts. Paging and scope keys (the church, the member), empty values, "all" and dates
// filter nothing. "commemorativeDateTypes" with "dateDay" and "dateMonth" keep the people whose
// date of one of those kinds falls on that day of the year.
nlohmann::ordered_json filteredList(const nlohmann::ordered_json& message, const test::GatewayRequest& request);

// Answers every request no handler takes ("/_functions/..." and "/_functions-dev/...") from the
// fixtures through the run's memory, with the fixtures' pictures served by the gateway itself.
std::shared_ptr<SampleRecords> serveSampleData(test::TestGateway& gateway, const test::FixtureStore& fixtures);

}  // namespace velmar::sim
