#pragma once

#include "gateway/fixture_store.h"
#include "gateway/test_gateway.h"

namespace velmar::sim {

// Endpoints of the sample gateway that need logic of their own (signing in, registering...).
// Everything else is answered from the fixture files.
void registerSimHandlers(test::TestGateway& gateway, const test::FixtureStore& fixtures);

}  // namespace velmar::sim
