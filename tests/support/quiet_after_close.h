#pragma once

#include "core/shared/presenter/ui_feedback.h"
#include "tests/support/recording_navigator.h"

#include <QSignalSpy>
#include <QTest>

namespace velmar::test {

// What a page closed while its request was on its way does once the (delayed) reply comes: it
// neither toasts nor navigates. Made before the page starts the request.
struct QuietAfterClose {
    RecordingNavigator nav;
    QSignalSpy toasts{presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged};

    // Waits past a reply the test delayed by 300 ms, then checks.
    void verifyQuiet() {
        QTest::qWait(600);
        QVERIFY(toasts.isEmpty());
        QVERIFY(nav.calls.isEmpty());
    }
};

}  // namespace velmar::test
