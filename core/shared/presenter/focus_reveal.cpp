#include "core/shared/presenter/focus_reveal.h"

#include <algorithm>

namespace velmar::presenter {

namespace {
// One axis of a flickable: moves its content just enough to show [start, end] (the item, in the
// flickable's own coordinates) with a little room, when the content is longer than the view.
void follow(QQuickItem* view, const char* position, const char* origin, qreal contentLength, qreal viewLength,
            qreal start, qreal end) {
    constexpr qreal kRoom = 24;
    if (contentLength <= viewLength) return;
    qreal shift = 0;
    if (start < 0 || end - start > viewLength) shift = start - kRoom;
    else if (end > viewLength) shift = end + kRoom - viewLength;
    if (shift == 0) return;
    const qreal first = view->property(origin).toReal();
    const qreal target = view->property(position).toReal() + shift;
    view->setProperty(position, std::clamp(target, first, first + contentLength - viewLength));
}
}  // namespace

void reveal(QQuickItem* item) {
    for (QQuickItem* view = item ? item->parentItem() : nullptr; view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        const QRectF r = item->mapRectToItem(view, QRectF(0, 0, item->width(), item->height()));
        follow(view, "contentY", "originY", view->property("contentHeight").toReal(), view->height(), r.top(), r.bottom());
        follow(view, "contentX", "originX", view->property("contentWidth").toReal(), view->width(), r.left(), r.right());
    }
}

}  // namespace velmar::presenter
