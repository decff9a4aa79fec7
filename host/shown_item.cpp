/*
 * Walks a Qt Quick item tree depth first, carrying the product of the opacities down, until it
 * meets the named item in a drawable state; separately it records a clock reading in a file.
 */
#include "host/shown_item.h"

#include <QFile>

#include <chrono>

namespace velmar::host {

namespace {
QQuickItem* findShownBelow(QQuickItem* item, const QString& objectName, qreal opacity) {
    if (!item || !item->isVisible()) return nullptr;
    // Half-opaque inside half-opaque gives 0.25; a zero anywhere above ends the whole branch.
    opacity *= item->opacity();
    if (opacity <= 0) return nullptr;
    // A match without size is passed over, yet its children are still searched.
    if (item->objectName() == objectName && item->width() > 0 && item->height() > 0) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findShownBelow(child, objectName, opacity)) return found;
    }
    return nullptr;
}
}  // namespace

QQuickItem* findShownItem(QQuickItem* root, const QString& objectName) {
    if (objectName.isEmpty()) return nullptr;
    return findShownBelow(root, objectName, 1.0);
}

void writeShownMark(const QString& path) {
    if (path.isEmpty()) return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    QFile mark(path);
    if (mark.open(QIODevice::WriteOnly | QIODevice::Truncate))
        mark.write(QByteArray::number(qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())));
}

}  // namespace velmar::host
