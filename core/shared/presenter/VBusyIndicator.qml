import QtQuick
import QtQuick.Templates as T
import Velmar.Presenter
import Velmar.Theme

// The kit's busy indicator: an arc in the theme's primary colour that turns, growing and
// shrinking, while `running`, and fades out when it stops. Drawn by the kit, so a page that only
// waits loads no control style.
T.BusyIndicator {
    id: root
    property color color: Theme.primary
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 6

    // Only an indicator in sight moves: the window redraws for nothing else.
    readonly property bool turning: running && visible
    // Each cycle the arc grows from its tail to three quarters of the circle, then its tail
    // catches up with its head; the tail has then gone 250 degrees on, so after 36 cycles it is
    // back where it started and the loop closes without a jump.
    property real phase
    readonly property int cycle: Math.floor(phase / 2)
    readonly property real within: phase - 2 * cycle
    readonly property real shrink: within < 1 ? 0 : ease(within - 1)
    readonly property real span: within < 1 ? 20 + 250 * ease(within) : 270 - 250 * shrink
    // The whole arc also turns once every 1.6 s; drawn at its angle rather than the item turned,
    // so the stroke stays smooth.
    property real turn
    readonly property real start: (cycle * 250 + 250 * shrink + turn) % 360
    function ease(x) { return x < 0.5 ? 2 * x * x : 1 - Math.pow(2 - 2 * x, 2) / 2 }
    NumberAnimation on phase { from: 0; to: 72; duration: 36 * 1400; loops: Animation.Infinite; running: root.turning }
    NumberAnimation on turn { from: 0; to: 360; duration: 1600; loops: Animation.Infinite; running: root.turning }

    contentItem: BusyArc {
        implicitWidth: 48
        implicitHeight: 48
        color: root.color
        lineWidth: Math.max(2, Math.min(width, height) / 12)
        span: root.span
        start: root.start
        opacity: root.running ? 1 : 0
        Behavior on opacity { OpacityAnimator { duration: 250 } }
    }
}
