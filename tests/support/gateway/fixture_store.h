#pragma once

#include "tests/support/gateway/test_gateway.h"

#include <optional>
#include <string>

namespace velmar::test {

// Replies kept as files, shared by the tests and the sample gateway.
// For the endpoint "module/v1/action" the files are, first found wins:
//   fixtures/module/v1/action.<method>.json   (method in lower case)
//   fixtures/module/v1/action.json
// A file holds the envelope's message; a file whose top-level object has the key "__reply"
// holds a whole reply instead: {"__reply": {"status": 404, "body": {...} or "text"}}.
// A named case ("action@empty.json") is asked for by name.
class FixtureStore {
public:
    explicit FixtureStore(std::string dir = VELMAR_FIXTURES_DIR);

    std::optional<GatewayReply> find(const std::string& method, const std::string& endpoint,
                                     const std::string& caseName = {}) const;
    // The reply of a fixture that must exist (throws otherwise): for tests.
    GatewayReply reply(const std::string& endpoint, const std::string& caseName = {},
                       const std::string& method = "GET") const;
    // The message payload of a fixture, parsed.
    nlohmann::ordered_json message(const std::string& endpoint, const std::string& caseName = {}) const;

    const std::string& dir() const { return m_dir; }

private:
    std::optional<std::string> read(const std::string& relative) const;
    std::string m_dir;
};

// Lets the gateway answer every request no handler takes with the fixture of its endpoint
// ("/_functions/module/v1/action"), or 404 when there is none.
void serveFixtures(TestGateway& gateway, const FixtureStore& fixtures);

}  // namespace velmar::test
