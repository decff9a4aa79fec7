import QtQuick
import Velmar.Presenter

// A field's trailing icon button (a password's eye, a date's calendar): a Tab stop after the
// field, where Enter or Space does what a click does.
Item {
    id: root
    property string icon
    signal activated()
    width: 40
    height: 40
    AuthIcon { anchors.centerIn: parent; name: root.icon }
    TapTarget { objectName: "fieldIconButton"; radius: 20; onActivated: root.activated() }
}
