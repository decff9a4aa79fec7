#pragma once

#include "gateway/fixture_store.h"
#include "gateway/test_gateway.h"

#include <memory>

namespace velmar::sim {

class SampleRecords;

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
