#include "core/shared/presenter/focus_reveal.h"

#include <algorithm>

namespace velmar::presenter {

namespace {
// One axis of a flickable: moves its content just enough to show [start, end] (the item, in the
// flickable's own coordinates) with a little room, when the content is longer than the view.
// `covered` is the band at the view's end that something floats over.
void follow(QQuickItem* view, const char* position, const char* origin, qreal contentLength, qreal viewLength,
            qreal start, qreal end, qreal covered = 0) {
    constexpr qreal kRoom = 24;
    if (contentLength <= viewLength) return;
    const qreal clear = std::max<qreal>(0, viewLength - covered);
    qreal shift = 0;
    if (start < 0 || end - start > clear) shift = start - kRoom;
    else if (end > clear) shift = end + kRoom - clear;
    if (shift == 0) return;
    const qreal first = view->property(origin).toReal();
    const qreal target = view->property(position).toReal() + shift;
    view->setProperty(position, std::clamp(target, first, first + contentLength - viewLength));
}

// What floats over a vertical view's bottom: the room its list leaves after its last row
// (bottomMargin), or the kit scroll view's (bottomInset), both set for the floating button.
qreal coveredBottom(const QQuickItem* view, qreal margin) {
    const QQuickItem* around = view->parentItem();
    const QVariant inset = around ? around->property("bottomInset") : QVariant();
    return std::max(margin, inset.isValid() ? inset.toReal() : 0.0);
}

// The piece that asks to be shown whole around the focused item (a field with its help or
// error line under the input), or the item itself.
QQuickItem* wholePieceOf(QQuickItem* item) {
    for (QQuickItem* up = item; up; up = up->parentItem())
        if (up->property("revealsWhole").toBool()) return up;
    return item;
}
}  // namespace

void reveal(QQuickItem* item) {
    QQuickItem* whole = wholePieceOf(item);
    for (QQuickItem* view = item ? item->parentItem() : nullptr; view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        // The whole piece where the view holds it and it fits; else the item alone (a field's
        // own text view scrolls to its input, a piece taller than the view to the item).
        const QRectF own = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
        const QRectF all = whole->mapRectToItem(view, QRectF(0, 0, whole->width(), whole->height()));
        const bool holdsWhole = whole != item && view->isAncestorOf(whole) && all.height() <= view->height();
        const QRectF r = holdsWhole ? all : own;
        const qreal margin = view->property("bottomMargin").toReal();
        follow(view, "contentY", "originY", view->property("contentHeight").toReal() + margin, view->height(), r.top(),
               r.bottom(), coveredBottom(view, margin));
        follow(view, "contentX", "originX", view->property("contentWidth").toReal(), view->width(), r.left(), r.right());
    }
}

}  // namespace velmar::presenter
