import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme

// One address: pin, nickname (when it has one), street line, district line and postal code.
Rectangle {
    id: card
    property var address: ({})
    property bool tappable: false
    signal tapped()
    implicitHeight: lines.implicitHeight + 32
    radius: 16
    color: Theme.primaryContainer
    RowLayout {
        id: lines
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        VText { Layout.alignment: Qt.AlignTop; text: "📍"; color: Theme.onPrimaryContainer }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            VText { Layout.fillWidth: true; visible: card.address.nickname !== ""; text: card.address.nickname; font.bold: true; color: Theme.onPrimaryContainer }
            VText { Layout.fillWidth: true; text: card.address.basic; font.bold: true; color: Theme.onPrimaryContainer }
            VText { Layout.fillWidth: true; text: card.address.complementar; color: Theme.onPrimaryContainer }
            VText { Layout.fillWidth: true; text: card.address.postalCode; color: Theme.onPrimaryContainer }
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: card.tappable
        cursorShape: card.tappable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: card.tapped()
    }
    KeyTapTarget { enabled: card.tappable; radius: card.radius + 3; onActivated: card.tapped() }
}
