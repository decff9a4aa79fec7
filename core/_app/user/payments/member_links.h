#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QString>

namespace velmar::member {

// Hands a link to the system's handler (browser, mail, phone) without waiting; a refusal is
// silent. The caller decides which links may go out.
void launchOutside(presenter::PageController* page, const QString& link);

}  // namespace velmar::member
