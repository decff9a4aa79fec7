#pragma once

#include <QQuickItem>
#include <QString>

namespace velmar::host {

// The first item below root (or root itself) with this objectName that a frame draws: visible
// with all its parents, of some size and not wholly transparent. Null when there is none.
QQuickItem* findShownItem(QQuickItem* root, const QString& objectName);

// Writes the steady clock's present reading, in nanoseconds, to the file (none when empty).
void writeShownMark(const QString& path);

}  // namespace velmar::host
