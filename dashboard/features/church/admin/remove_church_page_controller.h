#pragma once

#include "core/shared/presenter/state/page_controller.h"

namespace velmar::church {

// "/igreja/:churchId/remove": the page is the confirmation; its one action removes the open church.
class RemoveChurchPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
public:
    using PageController::PageController;

    // Removes the current church; the start route follows, nothing to go back to.
    Q_INVOKABLE void removeChurch();
};

}  // namespace velmar::church
