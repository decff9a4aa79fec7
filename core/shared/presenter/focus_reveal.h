#pragma once

#include <QQuickItem>

namespace velmar::presenter {

// The keys moved to an item out of sight: every flickable around it scrolls just enough to show
// it, the innermost first (a strip sideways, then the page down).
void reveal(QQuickItem* item);

}  // namespace velmar::presenter
