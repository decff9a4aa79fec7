import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme

// The membership card, 300 by 300 × 54 / 85: church header, photo with the role badge, and the
// person's data in pairs.
Rectangle {
    id: card
    // The card's values (MembershipPageController.card); not "data", which holds an item's children.
    property var info: ({})
    implicitWidth: 300
    implicitHeight: 300 * 54 / 85
    radius: 12
    color: Theme.surfaceContainer
    border.width: 1
    border.color: Theme.primary

    component InfoText: ColumnLayout {
        property string label
        property string value
        spacing: 0
        Text { Layout.fillWidth: true; text: parent.label; font.bold: true; font.pixelSize: 11; minimumPixelSize: 8; fontSizeMode: Text.HorizontalFit; elide: Text.ElideRight; color: Theme.onSurface }
        Text { Layout.fillWidth: true; text: parent.value; font.pixelSize: 11; minimumPixelSize: 8; fontSizeMode: Text.HorizontalFit; elide: Text.ElideRight; color: Theme.onSurfaceVariant }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 6
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            Rectangle {
                implicitWidth: 24
                implicitHeight: 24
                radius: 12
                color: Theme.primary
                ImageNetwork { anchors.fill: parent; round: true; visible: card.info.churchLogo !== ""; url: card.info.churchLogo || "" }
                Text { anchors.centerIn: parent; visible: card.info.churchLogo === ""; text: card.info.churchInitial || ""; font.bold: true; color: Theme.onPrimary }
            }
            Text {
                objectName: "cardChurchName"
                Layout.maximumWidth: card.width - 60
                text: card.info.churchName || ""
                font.bold: true
                font.pixelSize: 12
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                color: Theme.onSurface
            }
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Item {
                Layout.preferredWidth: (card.width - 30) * 2 / 7
                Layout.preferredHeight: Layout.preferredWidth * 4 / 3
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: Theme.primary
                    ImageNetwork { anchors.fill: parent; radius: parent.radius; visible: card.info.photo !== ""; url: card.info.photo || "" }
                    Text { anchors.centerIn: parent; visible: card.info.photo === ""; text: card.info.initial || ""; font.pixelSize: 20; font.bold: true; color: Theme.onPrimary }
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: -4
                    width: Math.min(parent.width + 8, badge.implicitWidth + 8)
                    height: badge.implicitHeight + 4
                    radius: 4
                    color: Theme.primary
                    Text { id: badge; objectName: "cardRole"; anchors.centerIn: parent; text: card.info.role || ""; font.bold: true; font.pixelSize: 9; color: Theme.onPrimary; elide: Text.ElideRight }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                spacing: 4
                InfoText { Layout.fillWidth: true; label: "Nome"; value: card.info.name || "" }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 8
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 4
                        InfoText { Layout.fillWidth: true; label: "Nascimento"; value: card.info.birthday || "" }
                        InfoText { Layout.fillWidth: true; label: "Documento"; value: card.info.document || "" }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        spacing: 4
                        InfoText { Layout.fillWidth: true; label: "Membro desde"; value: card.info.memberSince || "" }
                        InfoText { Layout.fillWidth: true; label: "Registro"; value: card.info.registration || "" }
                    }
                }
            }
        }
    }
}
