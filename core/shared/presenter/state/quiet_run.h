#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <functional>

namespace velmar::presenter {

// Options for a run whose failure the page handles itself (or keeps silent): no busy
// flag, nothing shown; `onError` gets the message.
inline PageController::RunOptions quietRun(std::function<void(const QString&)> onError = {}) {
    PageController::RunOptions options;
    options.presentation = PageController::Presentation::Silent;
    options.setsBusy = false;
    options.onError = std::move(onError);
    return options;
}

}  // namespace velmar::presenter
