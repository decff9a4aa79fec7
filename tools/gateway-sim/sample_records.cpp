#include "tools/gateway-sim/sample_records.h"

#include "tools/gateway-sim/sim_handlers.h"

#include <QDate>
#include <QDateTime>
#include <QUuid>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace velmar::sim {

namespace detail_sample_records {
using Json = nlohmann::ordered_json;

enum class Kind { Read, Insert, Update, Remove };

std::string idOf(const Json& record);
const Json* itemsOf(const Json& message);

// One rule for every endpoint, read from the request's method and what the endpoint answers:
// DELETE removes, PUT and PATCH update, a POST answered with one record (an object with an id of
// its own) makes that record, and everything else (lists asked with a body, summaries, reports)
// is a read. A POST that names a record the run knows changes it instead (see answer()).
Kind kindOf(const std::string& method, const Json& answered) {
    if (method == "DELETE") return Kind::Remove;
    if (method == "PUT" || method == "PATCH") return Kind::Update;
    if (method == "POST" && !itemsOf(answered) && !idOf(answered).empty()) return Kind::Insert;
    return Kind::Read;
}

std::string idOf(const Json& record) {
    if (!record.is_object()) return {};
    for (const char* key : {"_id", "id"}) {
        const auto it = record.find(key);
        if (it != record.end() && it->is_string()) return it->get<std::string>();
    }
    return {};
}

// A query value the client wrote as "null" was not given. A list asked with a JSON body
// (a POST with its filters) gives its paging there.
std::string given(const test::GatewayRequest& r, const std::string& name) {
    std::string v = r.param(name);
    if (v.empty() && !r.body.empty()) {
        const Json body = Json::parse(r.body, nullptr, false);
        if (body.is_object() && body.contains(name) && body[name].is_number_integer())
            v = std::to_string(body[name].get<long long>());
    }
    return v == "null" ? std::string() : v;
}

std::optional<long long> number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    try {
        size_t used = 0;
        const long long v = std::stoll(text, &used);
        if (used != text.size()) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The id a read, update or remove is about: in the query, or in the body.
std::string requestedId(const test::GatewayRequest& r, const std::string& module) {
    const Json body = r.json();
    for (const std::string& key : {std::string("id"), std::string("_id"), module}) {
        if (const std::string v = given(r, key); !v.empty()) return v;
        if (body.is_object() && body.contains(key) && body[key].is_string() && !body[key].get<std::string>().empty())
            return body[key].get<std::string>();
    }
    // Or the one it names by kind ("fileId", "folderId"), besides the church's and member's ids.
    for (const auto& [key, value] : r.params)
        if (key.size() > 2 && key.compare(key.size() - 2, 2, "Id") == 0 && key != "churchId" && key != "userId" &&
            !value.empty() && value != "null")
            return value;
    return {};
}

const Json* itemsOf(const Json& message) {
    if (message.is_array()) return &message;
    if (message.is_object() && message.contains("items") && message["items"].is_array()) return &message["items"];
    return nullptr;
}

// A record's id, under the key its kind uses ("_id", or "id" for the drive's folders and files).
void setId(Json& record, const std::string& id) {
    if (record.contains("id") && !record.contains("_id")) record["id"] = id;
    else record["_id"] = id;
}

std::string now() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString(); }

// Keys of an update body that describe the session or the record's bookkeeping, not the record.
bool keptOut(const std::string& key) {
    static const std::set<std::string> out{"id", "_id", "owner", "createdAt", "updatedAt",
                                           "accessToken", "refreshToken", "password"};
    return out.count(key) > 0;
}

using FindLinked = std::function<std::optional<Json>(const std::string& key, const std::string& id)>;

// Requests name linked records by id; replies carry them whole. An id the record already links
// keeps its record, another is looked up, and one found nowhere becomes a record of that id alone.
Json linkedRecord(const std::string& key, const std::string& id, const Json& before, const FindLinked& find) {
    if (before.is_object() && idOf(before) == id) return before;
    if (before.is_array())
        for (const Json& r : before)
            if (idOf(r) == id) return r;
    if (auto found = find(key, id)) return *found;
    return Json{{"_id", id}};
}

// Ids sent for a list the record holds empty (a new group's participants) link records only when
// every one of them names a known record; plain texts (tags) stay texts.
bool namesKnownRecords(const std::string& key, const Json& value, const FindLinked& find) {
    if (!value.is_array() || value.empty()) return false;
    return std::all_of(value.begin(), value.end(),
                       [&](const Json& v) { return v.is_string() && find(key, v.get<std::string>()).has_value(); });
}

Json linkedValue(const std::string& key, const Json& value, const Json& before, const FindLinked& find) {
    const bool linksRecords = before.is_object() || (before.is_array() && !before.empty() && before.front().is_object()) ||
                              (before.is_array() && before.empty() && namesKnownRecords(key, value, find));
    if (!linksRecords) return value;
    if (value.is_string()) return linkedRecord(key, value.get<std::string>(), before, find);
    if (!value.is_array()) return value;
    Json out = Json::array();
    for (const Json& v : value) out.push_back(v.is_string() ? linkedRecord(key, v.get<std::string>(), before, find) : v);
    return out;
}

bool pagingOrScope(const std::string& key);

// The object a record nests that holds `key` (a person's "name" lives in its "user"): of those
// that hold it, the one holding most of the body's keys (the person's "user" over its church's
// record, which has a "name" too); none when the record holds the key itself, when no one object
// wins, or when the record itself holds more of the body's keys than that object (a category's
// new "description" is the category's, not its church's).
Json* nestedHolder(Json& record, const std::string& key, const Json& body) {
    if (record.contains(key)) return nullptr;
    Json* holder = nullptr;
    // What the body says of the record itself, leaving out ids and the church or member it is of.
    const auto sharedWith = [&body](const Json& object) {
        size_t n = 0;
        for (auto b = body.begin(); b != body.end(); ++b)
            n += object.contains(b.key()) && !keptOut(b.key()) && !pagingOrScope(b.key()) ? 1 : 0;
        return n;
    };
    const size_t own = sharedWith(record);
    size_t best = own;
    bool tied = false;
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (!it->is_object() || !it->contains(key)) continue;
        const size_t shared = sharedWith(*it);
        if (shared == best && holder) tied = true;
        if (shared > best) {
            best = shared;
            holder = &*it;
            tied = false;
        }
    }
    return tied ? nullptr : holder;
}

void mergeInto(Json& record, const Json& body, const FindLinked& find) {
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (keptOut(it.key())) continue;
        Json* holder = nestedHolder(record, it.key(), body);
        Json& target = holder ? *holder : record;
        const auto before = target.find(it.key());
        target[it.key()] = before == target.end() ? it.value() : linkedValue(it.key(), it.value(), *before, find);
    }
}

// --- filters -----------------------------------------------------------------------------------

// Keys that page a list or name whose list it is (the church, the member), never what it holds.
bool pagingOrScope(const std::string& key) {
    static const std::set<std::string> keys{"skip", "limit", "page", "size", "count", "cursor", "screen",
                                            "church", "churchId", "id", "_id", "user", "userId", "owner"};
    return keys.count(key) > 0;
}

std::string lower(const std::string& text) { return QString::fromStdString(text).toLower().toStdString(); }

bool isSearchKey(const std::string& key) { return lower(key).find("search") != std::string::npos; }

// A value that asks for nothing: absent, "null", empty, or the chips' "all".
bool asksNothing(const Json& value) {
    if (value.is_null()) return true;
    if (value.is_array()) return value.empty();
    if (!value.is_string()) return false;
    const std::string text = lower(value.get<std::string>());
    return text.empty() || text == "null" || text == "all" || text == "todos" || text == "todas";
}

// Dates and times are ranges (from, until), which a sample list does not narrow by equality.
bool looksLikeDate(const Json& value) {
    if (!value.is_string()) return false;
    const std::string& t = value.get_ref<const std::string&>();
    return t.size() >= 10 && std::isdigit(static_cast<unsigned char>(t[0])) && t[4] == '-' && t[7] == '-';
}

std::string textOf(const Json& value) {
    if (value.is_string()) return lower(value.get<std::string>());
    if (value.is_object()) return lower(idOf(value));
    return value.dump();
}

// A filter value as the service compares it: a text sent as "true" matches the flag true.
bool sameValue(const Json& held, const Json& wanted) {
    if (wanted.is_array()) {
        for (const Json& w : wanted)
            if (sameValue(held, w)) return true;
        return false;
    }
    if (held.is_array()) {
        for (const Json& h : held)
            if (sameValue(h, wanted)) return true;
        return false;
    }
    return textOf(held) == textOf(wanted);
}

// Where a record holds what a filter key asks about: the key itself, or its singular ("roles" ->
// "role", "maritalStatuses" -> "maritalStatus"), in the record or one object it nests.
const Json* fieldFor(const Json& record, const std::string& key) {
    if (!record.is_object()) return nullptr;
    std::vector<std::string> names{key};
    if (key.size() > 2 && key.compare(key.size() - 2, 2, "es") == 0) names.push_back(key.substr(0, key.size() - 2));
    if (key.size() > 1 && key.back() == 's') names.push_back(key.substr(0, key.size() - 1));
    for (const std::string& name : names) {
        if (const auto it = record.find(name); it != record.end()) return &*it;
        for (const auto& [nested, value] : record.items())
            if (value.is_object())
                if (const auto it = value.find(name); it != value.end()) return &*it;
    }
    return nullptr;
}

bool containsText(const Json& value, const QString& text, int depth = 0) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>()).contains(text, Qt::CaseInsensitive);
    if (depth < 3 && value.is_structured())
        for (const Json& child : value)
            if (containsText(child, text, depth + 1)) return true;
    return false;
}

// The people page's commemorations: each kind names the date of a people record (or of its
// person) that falls on the day and month asked, in any year. The records keep no baptism or
// marriage date, so those kinds find someone only in a record that holds one.
const std::map<std::string, std::string>& commemorationFields() {
    static const std::map<std::string, std::string> fields{
        {"birthday", "birthday"},           {"membershipDate", "memberSince"},  {"receptionDate", "receptionDate"},
        {"conversionDate", "acceptedJesus"}, {"baptismDate", "baptismDate"},     {"marriageDate", "marriageDate"}};
    return fields;
}

bool isCommemorationKey(const std::string& key) {
    return key == "commemorativeDateTypes" || key == "dateDay" || key == "dateMonth";
}

std::optional<int> wholeNumber(const Json& value) {
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_string())
        if (const auto n = number(value.get<std::string>())) return int(*n);
    return std::nullopt;
}

// The day and month of a date as the records write it: "yyyy-MM-dd..." as the service does,
// or "dd/MM/yyyy" as the person page saves what was typed.
std::optional<std::pair<int, int>> dayAndMonth(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    const QString text = QString::fromStdString(value.get<std::string>()).trimmed().left(10);
    QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid()) date = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid()) return std::nullopt;
    return std::pair{date.day(), date.month()};
}

const Json* commemorationDate(const Json& record, const std::string& field) {
    if (!record.is_object()) return nullptr;
    if (const auto it = record.find(field); it != record.end()) return &*it;
    if (const auto user = record.find("user"); user != record.end() && user->is_object())
        if (const auto it = user->find(field); it != user->end()) return &*it;
    return nullptr;
}

// The test for a request that asks for the kinds of date falling on a day; none when it does not.
std::function<bool(const Json&)> commemorationTest(const std::vector<std::pair<std::string, Json>>& filters) {
    std::optional<int> day, month;
    std::vector<std::string> fields;
    for (const auto& [key, value] : filters) {
        if (key == "dateDay") day = wholeNumber(value);
        if (key == "dateMonth") month = wholeNumber(value);
        if (key != "commemorativeDateTypes") continue;
        const Json kinds = value.is_string() ? Json::array({value}) : value;
        if (!kinds.is_array()) continue;
        for (const Json& kind : kinds)
            if (kind.is_string())
                if (const auto it = commemorationFields().find(kind.get<std::string>()); it != commemorationFields().end())
                    fields.push_back(it->second);
    }
    if (!day || !month || fields.empty()) return {};
    const std::pair wanted{*day, *month};
    return [fields, wanted](const Json& r) {
        return std::any_of(fields.begin(), fields.end(), [&](const std::string& field) {
            const Json* date = commemorationDate(r, field);
            return date && dayAndMonth(*date) == wanted;
        });
    };
}

// The filters a request carries: its query values and the top-level keys of its body.
std::vector<std::pair<std::string, Json>> filtersOf(const test::GatewayRequest& r) {
    std::vector<std::pair<std::string, Json>> out;
    for (const auto& [key, value] : r.params) out.emplace_back(key, Json(value));
    const Json body = r.json();
    if (body.is_object())
        for (auto it = body.begin(); it != body.end(); ++it) out.emplace_back(it.key(), it.value());
    return out;
}

// The object with one key's value replaced, in its place. Built key by key: a large value
// (a whole list) is not copied only to be thrown away.
Json withKey(const Json& object, const std::string& key, Json value) {
    Json out = Json::object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == key) out[it.key()] = std::move(value);
        else out[it.key()] = it.value();
    }
    return out;
}

// An inserted record joins a list whose records look like it (share most of its keys). Keys
// sent as null say nothing of the kind: a form sends every key it knows, most of them empty.
bool looksLike(const Json& record, const Json& list) {
    if (list.empty() || !list.front().is_object() || !record.is_object()) return false;
    const Json& sample = list.front();
    size_t shared = 0, held = 0;
    for (auto it = record.begin(); it != record.end(); ++it) {
        if (it.value().is_null()) continue;
        ++held;
        if (sample.contains(it.key())) ++shared;
    }
    return shared >= 2 && shared * 2 >= held;
}

// The church's people are listed by the state of their link: the pending list holds the links
// still waiting (a request to approve, an invitation to confirm), the church's lists the settled.
std::optional<std::string> linkStatusListed(const std::string& endpoint) {
    if (endpoint == "peoples/v1/pending-users") return "pending";
    if (endpoint == "peoples/v1/list-by-church" || endpoint == "peoples/v1/list-by-church-without-permissions")
        return "accepted";
    return std::nullopt;
}

// A list of one link status after the run's changes: a record whose status changed leaves it, and
// one changed into that status (a pending person approved) joins it ahead of the rest.
Json withLinkStatus(const Json& message, const std::map<std::string, Json>& updated, const std::string& status) {
    const Json* items = itemsOf(message);
    if (!items) return message;
    const auto holds = [&status](const Json& r) { return r.is_object() && r.value("status", Json()) == Json(status); };
    Json out = Json::array();
    std::set<std::string> listed;
    for (const Json& r : *items) listed.insert(idOf(r));
    for (const auto& [id, r] : updated)
        if (!listed.count(id) && holds(r) && looksLike(r, *items)) out.push_back(r);
    for (const Json& r : *items)
        if (holds(r)) out.push_back(r);
    if (message.is_array()) return out;
    return withKey(message, "items", std::move(out));
}
}  // namespace detail_sample_records

using detail_sample_records::Json;

Json pageOf(const Json& message, const test::GatewayRequest& request) {
    using namespace detail_sample_records;
    const Json* items = itemsOf(message);
    if (!items) return message;
    std::optional<long long> size;
    for (const char* key : {"limit", "size", "count"})
        if (!size) size = number(given(request, key));
    if (size && *size <= 0) size.reset();
    long long offset = 0;
    if (const auto skip = number(given(request, "skip"))) offset = std::max(0LL, *skip);
    else if (const auto page = number(given(request, "page")); page && size) offset = std::max(0LL, *page - 1) * *size;
    const auto total = static_cast<long long>(items->size());
    const long long from = std::min(offset, total);
    const long long to = size ? std::min(total, from + *size) : total;
    Json slice = Json::array();
    for (long long i = from; i < to; ++i) slice.push_back((*items)[size_t(i)]);
    if (message.is_array()) return slice;
    Json out = withKey(message, "items", std::move(slice));
    out["totalCount"] = total;
    out["totalPages"] = size ? (total + *size - 1) / *size : (total > 0 ? 1 : 0);
    return out;
}

Json filteredList(const Json& message, const test::GatewayRequest& request) {
    using namespace detail_sample_records;
    const Json* items = itemsOf(message);
    if (!items || items->empty()) return message;
    std::vector<std::function<bool(const Json&)>> tests;
    const auto filters = filtersOf(request);
    if (auto commemorations = commemorationTest(filters)) tests.push_back(std::move(commemorations));
    for (auto& [key, value] : filters) {
        if (pagingOrScope(key) || isCommemorationKey(key) || asksNothing(value) || looksLikeDate(value)) continue;
        if (isSearchKey(key)) {
            if (!value.is_string()) continue;
            const QString text = QString::fromStdString(value.get<std::string>()).trimmed();
            if (!text.isEmpty()) tests.push_back([text](const Json& r) { return containsText(r, text); });
            continue;
        }
        // A key no record of the list holds is no filter of this list (an order, a range bound).
        if (std::none_of(items->begin(), items->end(), [&key](const Json& r) { return fieldFor(r, key); })) continue;
        tests.push_back([key, value](const Json& r) {
            const Json* field = fieldFor(r, key);
            return field && sameValue(*field, value);
        });
    }
    if (tests.empty()) return message;
    Json kept = Json::array();
    for (const Json& r : *items)
        if (std::all_of(tests.begin(), tests.end(), [&r](const auto& test) { return test(r); })) kept.push_back(r);
    if (message.is_array()) return kept;
    return withKey(message, "items", std::move(kept));
}

SampleRecords::SampleRecords(test::FixtureStore fixtures) : m_fixtures(std::move(fixtures)) {}

void SampleRecords::insert(const std::string& collection, Json record) {
    std::lock_guard lock(m_mutex);
    Changes& changes = m_modules[collection];
    changes.inserted.insert(changes.inserted.begin(), std::move(record));
}

void SampleRecords::update(const std::string& collection, Json record) {
    using namespace detail_sample_records;
    std::lock_guard lock(m_mutex);
    const std::string id = idOf(record);
    m_modules[collection].updated[id] = std::move(record);
}

std::optional<Json> SampleRecords::record(const std::string& module, const std::string& id) const {
    std::lock_guard lock(m_mutex);
    return recordLocked(module, id);
}

std::optional<Json> SampleRecords::recordLocked(const std::string& module, const std::string& id) const {
    using namespace detail_sample_records;
    if (id.empty()) return std::nullopt;
    // The run's changes to any collection of the module ("finance/v1/transaction" of "finance").
    for (auto changes = m_modules.lower_bound(module + '/');
         changes != m_modules.end() && changes->first.rfind(module + '/', 0) == 0; ++changes) {
        if (changes->second.removed.count(id)) return std::nullopt;
        for (const Json& r : changes->second.inserted)
            if (idOf(r) == id) return r;
        if (const auto it = changes->second.updated.find(id); it != changes->second.updated.end()) return it->second;
    }
    // Otherwise the record as some list of the module holds it.
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(m_fixtures.dir()) / module;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        const Json& message = fileLocked(it->path().string());
        if (const Json* items = itemsOf(message))
            for (const Json& r : *items)
                if (idOf(r) == id) return r;
    }
    return std::nullopt;
}

// The person (a people record's "user") of that id, as the church's people lists hold it.
std::optional<SampleRecords::Json> SampleRecords::personLocked(const std::string& id) const {
    using namespace detail_sample_records;
    if (id.empty()) return std::nullopt;
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::recursive_directory_iterator it(fs::path(m_fixtures.dir()) / "peoples", error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        if (const Json* items = itemsOf(fileLocked(it->path().string())))
            for (const Json& r : *items)
                if (r.is_object() && r.contains("user") && r["user"].is_object() && idOf(r["user"]) == id) return r["user"];
    }
    return std::nullopt;
}

const SampleRecords::Json& SampleRecords::fileLocked(const std::string& path) const {
    const auto known = m_files.find(path);
    if (known != m_files.end()) return known->second;
    std::ifstream in(path);
    return m_files.emplace(path, Json::parse(in, nullptr, false)).first->second;
}

std::shared_ptr<const SampleRecords::Fixture> SampleRecords::fixtureFor(const std::string& method,
                                                                       const std::string& endpoint) {
    std::lock_guard lock(m_fixturesMutex);
    const std::string key = method + ' ' + endpoint;
    if (const auto known = m_fixtureCache.find(key); known != m_fixtureCache.end()) return known->second;
    auto fixture = std::make_shared<Fixture>();
    fixture->reply = m_fixtures.find(method, endpoint, "sample");
    if (!fixture->reply) fixture->reply = m_fixtures.find(method, endpoint);
    if (fixture->reply && fixture->reply->status == 200 && fixture->reply->contentType == "application/json") {
        fixture->envelope = Json::parse(fixture->reply->body, nullptr, false);
        fixture->records = fixture->envelope.is_object() && !fixture->envelope.value("error", true) &&
                           fixture->envelope.contains("message");
    }
    m_fixtureCache.emplace(key, fixture);
    return fixture;
}

Json SampleRecords::overlay(const Changes& changes, Json message) const {
    using namespace detail_sample_records;
    if (message.is_object() && !message.contains("items")) {
        const auto it = changes.updated.find(idOf(message));
        return it != changes.updated.end() ? it->second : message;
    }
    const Json* items = itemsOf(message);
    if (!items) return message;
    Json out = Json::array();
    for (const Json& r : changes.inserted)
        if (looksLike(r, *items)) out.push_back(r);
    for (const Json& r : *items) {
        const std::string id = idOf(r);
        if (changes.removed.count(id)) continue;
        const auto it = changes.updated.find(id);
        out.push_back(it != changes.updated.end() ? it->second : r);
    }
    if (message.is_array()) return out;
    message["items"] = std::move(out);
    return message;
}

std::optional<test::GatewayReply> SampleRecords::answer(const test::GatewayRequest& request, const std::string& endpoint) {
    using namespace detail_sample_records;
    const std::shared_ptr<const Fixture> fixture = fixtureFor(request.method, endpoint);
    if (!fixture->reply) return std::nullopt;

    const std::string module = endpoint.substr(0, endpoint.find('/'));
    // Records of one kind share the endpoint's path up to its action ("finance/v1/transaction").
    const std::string collection = endpoint.substr(0, endpoint.rfind('/'));
    static const Json kNone = Json::object();
    const Json& given = fixture->records ? fixture->envelope["message"] : kNone;
    const Json body = request.json();
    Json message;

    std::lock_guard lock(m_mutex);
    Changes& changes = m_modules[collection];
    // A link's key names its module, singular or plural ("speaker" links records of "speakers").
    // A link whose key names no module (a group's "moderators") may name a person.
    const FindLinked findLinked = [this](const std::string& key, const std::string& id) -> std::optional<Json> {
        for (const std::string& linked : {key, key + "s"})
            if (auto found = recordLocked(linked, id)) return found;
        return personLocked(id);
    };
    Kind kind = kindOf(request.method, given);
    // A POST about a record the run knows (a church's payment details, by "church") changes it.
    if (kind == Kind::Insert && recordLocked(module, requestedId(request, module))) kind = Kind::Update;
    // A removal the service answers without an envelope (an empty 204) is kept all the same.
    if (!fixture->records) {
        const bool succeeded = fixture->reply->status >= 200 && fixture->reply->status < 300;
        if (kind == Kind::Remove && succeeded)
            if (const std::string id = requestedId(request, module); !id.empty()) {
                changes.removed.insert(id);
                changes.updated.erase(id);
                std::erase_if(changes.inserted, [&id](const Json& r) { return idOf(r) == id; });
            }
        return fixture->reply;
    }
    // A change answers with the fixture's message, or the record it stored.
    if (kind != Kind::Read) message = given;
    switch (kind) {
    case Kind::Remove: {
        const std::string id = requestedId(request, module);
        if (id.empty()) break;
        changes.removed.insert(id);
        changes.updated.erase(id);
        std::erase_if(changes.inserted, [&id](const Json& r) { return idOf(r) == id; });
        break;
    }
    case Kind::Update: {
        if (!body.is_object()) break;
        std::string id = idOf(body);
        if (id.empty()) id = requestedId(request, module);
        if (id.empty()) id = idOf(message);
        Json stored = recordLocked(module, id).value_or(message.is_object() ? message : Json::object());
        mergeInto(stored, body, findLinked);
        setId(stored, id);
        stored["_updatedDate"] = now();
        for (const char* key : {"updatedAt", "updatedDate"})
            if (stored.contains(key)) stored[key] = stored["_updatedDate"];
        const auto inserted = std::find_if(changes.inserted.begin(), changes.inserted.end(),
                                           [&id](const Json& r) { return idOf(r) == id; });
        if (inserted != changes.inserted.end()) *inserted = stored;
        else changes.updated[id] = stored;
        if (message.is_object()) message = stored;
        break;
    }
    case Kind::Insert: {
        if (!body.is_object()) break;
        Json stored = message;
        mergeInto(stored, body, findLinked);
        setId(stored, "sim-" + QUuid::createUuid().toString(QUuid::Id128).left(12).toStdString());
        // A new album or church gets a drive folder of its own, not the example's one.
        if (stored.contains("folderId") && !body.contains("folderId")) stored["folderId"] = "fd-" + idOf(stored);
        stored["_createdDate"] = now();
        stored["_updatedDate"] = stored["_createdDate"];
        // Records dated under other keys (notes, the drive's folders and files) are new now too,
        // not the fixture's day.
        for (const char* key : {"createdAt", "updatedAt", "createdDate", "updatedDate"})
            if (stored.contains(key)) stored[key] = stored["_createdDate"];
        changes.inserted.insert(changes.inserted.begin(), stored);
        message = stored;
        break;
    }
    case Kind::Read: {
        // A record asked by id is that record, not the fixture's one example. An answer with no id
        // of its own (a church's balance, asked by the church's id) is not a record of the module.
        const Json* source = &given;
        std::optional<Json> found;
        if (given.is_object() && !given.contains("items") && !idOf(given).empty()) {
            const std::string id = requestedId(request, module);
            if (!id.empty() && id != idOf(given)) found = recordLocked(module, id);
            if (found) source = &*found;
        }
        const bool changed = !changes.inserted.empty() || !changes.updated.empty() || !changes.removed.empty();
        Json listed = changed ? overlay(changes, *source) : *source;
        if (const auto status = linkStatusListed(endpoint); status && changed)
            listed = withLinkStatus(listed, changes.updated, *status);
        message = pageOf(filteredList(listed, request), request);
        break;
    }
    }
    return test::GatewayReply::json(withKey(fixture->envelope, "message", std::move(message)));
}

std::shared_ptr<SampleRecords> serveSampleData(test::TestGateway& gateway, const test::FixtureStore& fixtures) {
    auto records = std::make_shared<SampleRecords>(fixtures);
    const std::string host = gateway.host().toStdString();
    gateway.setFallback([records, host](const test::GatewayRequest& r) {
        std::string endpoint;
        for (const std::string prefix : {"/_functions/", "/_functions-dev/"})
            if (r.path.rfind(prefix, 0) == 0) endpoint = r.path.substr(prefix.size());
        if (endpoint.empty()) return test::GatewayReply::empty(404);
        if (auto reply = records->answer(r, endpoint)) return withLocalPictures(*reply, host);
        return test::GatewayReply::empty(404);
    });
    return records;
}

}  // namespace velmar::sim
