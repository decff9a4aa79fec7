import QtQuick

// Every popup of the kit holds one. Qt 6.4 lets a press on a tap handler inside a popup, modal or
// not, also reach the tap handlers of the page under it, because a tap handler's grab on a press
// is only passive. This handler lies under the popup's content and takes every press inside the
// popup for itself, which ends the delivery there; the content's own handlers still see the tap.
TapHandler {
    gesturePolicy: TapHandler.ReleaseWithinBounds
}
