#include "sim_handlers.h"

namespace velmar::sim {

void registerSimHandlers(test::TestGateway&, const test::FixtureStore&) {}

}  // namespace velmar::sim
