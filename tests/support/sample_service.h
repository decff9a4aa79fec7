#pragma once

#include "support/platform_fakes.h"
#include "support/gateway/fixture_store.h"
#include "support/gateway/test_gateway.h"

namespace velmar::test {

// The service as the QML tests meet it: the test gateway answering with the sample fixtures,
// and the in-memory platform channels.
struct SampleService {
    TestGateway gateway;
    FixtureStore fixtures;
    PlatformFakes platform;

    void start() {
        qputenv("VELMAR_CONNECTIVITY_HOST", "127.0.0.1");
        serveFixtures(gateway, fixtures);
        gateway.useForThisProcess();
        platform.install();
    }
};

}  // namespace velmar::test
