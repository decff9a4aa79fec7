import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Church.Home

// The strip of the user's churches at the left of the church home, with a shortcut to
// register another one; nothing unless the user shows other churches and has several.
Item {
    id: root
    readonly property alias pane: paneState
    ChurchSidePane { id: paneState }

    visible: paneState.shown
    implicitWidth: visible ? 65 : 0

    function choose(index, id) {
        // Only while the strip is still on screen.
        if (!root.visible) return
        const navigation = paneState.choose(index, id)
        if (navigation.location) Router.push(navigation.location, navigation.record)
    }

    ListView {
        anchors.fill: parent
        anchors.topMargin: 12
        spacing: 8
        clip: true
        // By count: a choice hands out new entries, and rebuilt icons would drop the keys the
        // chosen one held.
        model: paneState.entries.length
        delegate: IconChurchMenuWidget {
            required property int index
            readonly property var entry: paneState.entries[index]
            objectName: "churchIcon" + index
            church: entry
            selected: entry.selected
            onTapped: root.choose(index, entry.id)
        }
        footer: Item {
            width: 65
            height: 58
            Rectangle {
                objectName: "addChurch"
                x: 10
                y: 8
                width: 48
                height: 48
                radius: 24
                color: addTap.pressed ? Theme.surfaceContainerHighest : Theme.surfaceContainerHigh
                KitGlyph { anchors.centerIn: parent; name: "EvaIcons.plus"; size: 24; color: Theme.onSurface }
                HoverHandler { id: addHover }
                ToolTip.visible: addHover.hovered
                ToolTip.text: "Adicionar igreja"
                TapTarget { id: addTap; radius: 27; onActivated: Router.push("/auth/church/onboarding") }
            }
        }
    }
}
