#pragma once

// What the member lists' tests share: the error dialog closed by the user, and whether the
// page was then asked to leave.
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/error_sink.h"

#include <QSignalSpy>

namespace velmar::test {

// Closes the last dialog of `dialogs` (a spy on ErrorSink::dialogRequested); true when that
// asked the page to leave.
inline bool memberPageLeavesAfterDialog(const QSignalSpy& dialogs) {
    QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
    QSignalSpy home(presenter::KitState::instance(), &presenter::KitState::navigateRequested);
    presenter::ErrorSink::instance()->dialogClosed(dialogs.back().at(3).toInt());
    return back.count() + home.count() == 1;
}

}  // namespace velmar::test
