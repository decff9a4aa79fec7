#pragma once

#include "tests/support/gateway/fixture_store.h"
#include "tests/support/gateway/test_gateway.h"

#include <memory>
#include <string>
#include <vector>

namespace velmar::sim {

class SampleRecords;

// The people who can sign in to the sample gateway, all with one password.
inline constexpr const char* kSamplePassword = "Velmar@2026";
struct SampleAccount {
    std::string id, name, email, phone;
    std::string role;        // what the start-up notice says the account is for
    bool completed = true;   // false: the sign-in leads to completing the registration
    bool managesChurch = false;  // the sample church's administrator; otherwise a plain member
};
const std::vector<SampleAccount>& sampleAccounts();
// The lines the gateway prints as it starts: the data is sample data kept for the run, and the
// accounts to sign in with.
std::string sampleAccountsNotice();

// Endpoints of the sample gateway that need logic of their own (signing in, registering...).
// Everything else is answered from the fixture files. With `records`, a sign-in brings back the
// profile as saved during the run.
void registerSimHandlers(test::TestGateway& gateway, const test::FixtureStore& fixtures,
                         std::shared_ptr<SampleRecords> records = nullptr);

// The fixtures point pictures at hosts that do not exist; the sample gateway answers them
// itself: every "https://<name>.example.org/....png|jpg" in a reply becomes one of its own
// addresses ("/_sim/picture?name=..."), served as a generated picture.
test::GatewayReply withLocalPictures(test::GatewayReply reply, const std::string& host);

}  // namespace velmar::sim
