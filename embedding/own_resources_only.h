#pragma once

#include "embedding/embedding_export.h"

class QQmlEngine;

namespace velmar::embedding {

// The engine fetches nothing from the network itself: what an Image names or a Text's markup
// names (an <img>, a background, a style sheet) is refused unless it is the program's own
// (qrc:, file:, data:). Pictures from the service come through the kit's image providers, which
// download within bounds. Set before the engine loads anything.
VELMAR_EMBEDDING_EXPORT void refuseOutsideResources(QQmlEngine* engine);

}  // namespace velmar::embedding
