#pragma once

#include "tests/support/sample_service.h"
#include "core/features/church/domain/entities/church.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/settings/routers/router.h"

#include <QTest>

namespace velmar::test {

// Base of the people pages' tests: each test starts from the sample replies with no feedback
// left, the church "ibe-001" open and the router on its people list, with no sign-in guards.
//   class TestX : public QObject, private test::PeoplePageTest { ... void init() { QVERIFY(openPeopleList()); } };
struct PeoplePageTest : UsesSampleService {
    static inline const QString kPeopleListPath = QStringLiteral("/igreja/ibe-001/manager/peoples");

    // False when the list is not the only page within the usual wait.
    bool openPeopleList() {
        m_service.reset();
        presenter::ErrorSink::instance()->resetForTests();
        presenter::UiFeedback::instance()->resetForTests();
        churchSM()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
        routers::Router* router = routers::Router::instance();
        router->reset();
        router->setGlobalRedirect({});
        router->go(kPeopleListPath);
        return QTest::qWaitFor([router] { return router->depth() == 1; });
    }
};

}  // namespace velmar::test
