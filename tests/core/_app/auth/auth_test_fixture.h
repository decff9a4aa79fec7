#pragma once

#include "tests/support/sample_service.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/settings/routers/router.h"
#include "tests/support/test_support.h"

#include <QSignalSpy>
#include <QTest>

namespace velmar::test {

// The router's top location, "" when the stack is empty.
inline QString topLocation() {
    const auto& stack = routers::Router::instance()->stack();
    return stack.isEmpty() ? QString() : stack.last().location;
}
inline QStringList stackLocations() {
    QStringList out;
    for (const auto& entry : routers::Router::instance()->stack()) out << entry.location;
    return out;
}
inline QVariant topRecord() {
    const auto& stack = routers::Router::instance()->stack();
    return stack.isEmpty() ? QVariant() : stack.last().record;
}

// A fresh router (with the real route table) opened on a location, the process-wide state
// reset, nothing stored on the platform and no request recorded.
inline void resetFlow(SampleService& service, const QString& start = QStringLiteral("/auth/user/onboarding")) {
    service.reset(SampleService::Platform::Fresh);
    presenter::UiFeedback::instance()->resetForTests();
    routers::Router::instance()->reset();
    routers::Router::instance()->go(start);
    QTRY_COMPARE(topLocation(), start);
}

}  // namespace velmar::test
