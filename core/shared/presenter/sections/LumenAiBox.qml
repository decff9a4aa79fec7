import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Containers
import Velmar.Presenter.Sections

// The way into the bible assistant, with four ready questions; visitors are invited to sign in.
Item {
    id: root
    property var modules: []
    implicitWidth: 400
    implicitHeight: KitSession.signedIn ? box.height : access.implicitHeight

    BoxAccessAccountWidget {
        id: access
        visible: !KitSession.signedIn
        x: 24
        width: root.width - 48
    }

    Rectangle {
        id: box
        objectName: "assistantBox"
        visible: KitSession.signedIn
        x: 24
        width: root.width - 48
        height: col.implicitHeight + 40
        radius: 24
        color: Theme.secondaryContainer
        TapTarget { radius: 27; onActivated: Navigation.push(SectionRules.assistantRoute) }
        Column {
            id: col
            x: 20; y: 20
            width: parent.width - 40
            spacing: 14
            Row {
                spacing: 10
                VIcon { name: "EvaIcons.starOutline"; color: Theme.primary; anchors.verticalCenter: parent.verticalCenter }
                VText {
                    maxLines: 1
                    text: "Assistente Bíblico"
                    font.pixelSize: VType.titleMedium
                    font.bold: true
                    color: Theme.onSecondaryContainer
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            SectionStrip {
                width: parent.width
                height: implicitHeight
                spacing: 6
                endSpace: 0
                trailingGap: false
                Repeater {
                    model: SectionRules.assistantPrompts
                    delegate: Rectangle {
                        id: pill
                        objectName: "assistantPrompt"
                        required property var modelData
                        width: label.implicitWidth + 32
                        height: label.implicitHeight + 20
                        radius: 80
                        color: tap.pressed ? Qt.darker(Theme.primary, 1.1) : Theme.primary
                        VText { id: label; anchors.centerIn: parent; text: pill.modelData.label; maxLines: 1
                                font.bold: true; color: Theme.onPrimary }
                        TapTarget { id: tap; radius: 83; onActivated: Navigation.push(SectionRules.assistantRoute, pill.modelData.prompt) }
                    }
                }
            }
        }
    }
}
