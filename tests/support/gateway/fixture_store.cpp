/*
 * Turns JSON files in a folder into replies for the test gateway. An endpoint, with an optional
 * case name and method, selects the file; find builds the reply from it or reports that there is
 * none, while reply and message throw, so a test with a misspelt fixture stops at once.
 * serveFixtures puts a store behind a gateway for requests under its function prefix.
 */
#include "tests/support/gateway/fixture_store.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace velmar::test {

FixtureStore::FixtureStore(std::string dir) : m_dir(std::move(dir)) {}

std::optional<std::string> FixtureStore::read(const std::string& relative) const {
    // Endpoints come from requests: never let one climb out of the fixture folder.
    if (relative.find("..") != std::string::npos) return std::nullopt;
    std::ifstream in(m_dir + "/" + relative, std::ios::binary);
    // An absent file is an ordinary result: it lets find go on to its second file name.
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<GatewayReply> FixtureStore::find(const std::string& method, const std::string& endpoint,
                                               const std::string& caseName) const {
    std::string lower = method;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string suffix = caseName.empty() ? "" : "@" + caseName;
    std::optional<std::string> text = read(endpoint + suffix + "." + lower + ".json");
    if (!text) text = read(endpoint + suffix + ".json");
    if (!text) return std::nullopt;
    const auto j = nlohmann::ordered_json::parse(*text);
    // A "__reply" object sets the response itself, with status 200 unless given; a string body is
    // sent as it stands and other JSON is serialised. Any other document is wrapped by envelope.
    if (j.is_object() && j.contains("__reply")) {
        const auto& r = j["__reply"];
        GatewayReply reply;
        reply.status = r.value("status", 200);
        if (r.contains("body")) {
            reply.body = r["body"].is_string() ? r["body"].get<std::string>() : r["body"].dump();
        }
        if (r.contains("contentType")) reply.contentType = r["contentType"].get<std::string>();
        return reply;
    }
    return GatewayReply::envelope(j);
}

GatewayReply FixtureStore::reply(const std::string& endpoint, const std::string& caseName,
                                 const std::string& method) const {
    auto r = find(method, endpoint, caseName);
    if (!r) throw std::runtime_error("no fixture for " + endpoint + (caseName.empty() ? "" : "@" + caseName));
    return *r;
}

// Returns the parsed document without building a reply, and looks only at the general file, not at
// one for a method.
nlohmann::ordered_json FixtureStore::message(const std::string& endpoint, const std::string& caseName) const {
    const auto suffix = caseName.empty() ? "" : "@" + caseName;
    auto text = read(endpoint + suffix + ".json");
    if (!text) throw std::runtime_error("no fixture for " + endpoint + suffix);
    return nlohmann::ordered_json::parse(*text);
}

void serveFixtures(TestGateway& gateway, const FixtureStore& fixtures) {
    // The store is captured by reference, so it must outlive the gateway's use of this fallback.
    gateway.setFallback([&fixtures](const GatewayRequest& r) {
        const std::string prefix = "/_functions/";
        // Only a match at position 0 counts; "/_functions/users/v1/find" then becomes the endpoint
        // "users/v1/find".
        if (r.path.rfind(prefix, 0) != 0) return GatewayReply::empty(404);
        return fixtures.find(r.method, r.path.substr(prefix.size())).value_or(GatewayReply::empty(404));
    });
}

}  // namespace velmar::test
