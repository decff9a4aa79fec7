#pragma once

#include "tests/support/gateway/fixture_store.h"
#include "tests/support/gateway/test_gateway.h"
#include "tests/support/platform_fakes.h"

namespace velmar::test {

// The service as a test meets it: the test gateway on 127.0.0.1 as this process's gateway, and
// the in-memory platform channels. The same set-up for C++ and QML tests.
struct SampleService {
    enum class Replies {
        Sample,     // every endpoint answers with its sample fixture
        SetByTest,  // only what the test registers; anything else is a 404
    };

    // Before the gateway, so the gateway (and any handler still reading fixtures on its
    // threads) is gone first.
    FixtureStore fixtures;
    TestGateway gateway;
    PlatformFakes platform;

    void start(Replies replies = Replies::Sample) {
        qputenv("VELMAR_CONNECTIVITY_HOST", "127.0.0.1");
        if (replies == Replies::Sample) serveFixtures(gateway, fixtures);
        gateway.useForThisProcess();
        platform.install();
    }

    enum class Platform {
        Kept,   // the fakes keep what earlier test functions stored
        Fresh,  // new fakes with nothing stored, installed again
    };

    // Before each test function: the process-wide state back to the start, no request recorded.
    void reset(Platform kind = Platform::Kept) {
        PlatformFakes::resetGlobals();
        if (kind == Platform::Fresh) platform.installFresh();
        gateway.clearRequests();
    }
};

// A test class's own sample service, under the names its test functions use:
//   class TestX : public QObject, private test::UsesSampleService { ... m_service.start() ... };
struct UsesSampleService {
    SampleService m_service;
    TestGateway& m_gw = m_service.gateway;
    FixtureStore& m_fixtures = m_service.fixtures;
    PlatformFakes& m_platform = m_service.platform;
};

}  // namespace velmar::test
