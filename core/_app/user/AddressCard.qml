import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme

// One address: nickname and first line, or first and second line; outlined when current.
Rectangle {
    id: card
    property var address: ({})
    property bool editable: true
    signal tapped()
    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 32
    radius: 16
    color: Theme.primaryContainer
    border.width: address.current ? 2 : 0
    border.color: Theme.primary
    readonly property bool hasNickname: KitRules.isShownText(address.nickname || "")
    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16
        VIcon { name: "EvaIcons.pinOutline"; size: 22; color: Theme.onPrimaryContainer }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            VText { visible: card.hasNickname; text: card.address.nickname || ""; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onPrimaryContainer }
            VText { Layout.fillWidth: true; text: card.address.basic || ""; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onPrimaryContainer }
            VText { visible: !card.hasNickname; Layout.fillWidth: true; text: card.address.complementar || ""; font.pixelSize: VType.bodyMedium; color: Theme.onPrimaryContainer }
        }
        VIcon { visible: card.editable; name: "EvaIcons.edit2Outline"; size: 20; color: Theme.onPrimaryContainer; Layout.leftMargin: 12 }
    }
    TapTarget { keepsPress: true; radius: card.radius + 3; onActivated: card.tapped() }
}
