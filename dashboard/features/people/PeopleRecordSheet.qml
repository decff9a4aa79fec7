import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme
import Velmar.Dashboard.People

// The record sheet: avatar, the sections of label/value rows and the addresses. Drawn on screen
// and, 360 wide, for the shared picture.
ColumnLayout {
    id: sheet
    property var sections: []
    property var addresses
    property string photo
    property string initial
    property bool copyable: true
    signal rowTapped(string label, string value)
    spacing: 16

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 128
        implicitHeight: 128
        radius: 64
        color: Theme.primary
        ImageNetwork {
            anchors.fill: parent
            round: true
            visible: sheet.photo !== ""
            url: sheet.photo
        }
        VText {
            anchors.centerIn: parent
            visible: sheet.photo === ""
            text: sheet.initial
            font.pixelSize: 24
            font.bold: true
            color: Theme.onPrimary
        }
    }
    Repeater {
        model: sheet.sections
        delegate: ColumnLayout {
            id: section
            required property var modelData
            Layout.fillWidth: true
            spacing: 8
            VText { text: section.modelData.title; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: rows.implicitHeight + 16
                radius: 8
                color: Theme.surfaceContainer
                ColumnLayout {
                    id: rows
                    x: 12
                    y: 8
                    width: parent.width - 24
                    spacing: 8
                    Repeater {
                        model: section.modelData.rows
                        delegate: Item {
                            id: sheetRow
                            required property var modelData
                            objectName: "sheetRow " + modelData.label
                            Layout.fillWidth: true
                            implicitHeight: Math.max(label.implicitHeight, value.implicitHeight)
                            VText { id: label; width: parent.width * 2 / 5 - 8; text: sheetRow.modelData.label; color: Theme.onSurfaceVariant }
                            // A long e-mail breaks anywhere rather than being cut, so the shared picture keeps it whole.
                            Text {
                                id: value
                                x: parent.width * 2 / 5
                                width: parent.width * 3 / 5
                                text: sheetRow.modelData.value
                                textFormat: Text.PlainText
                                wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                                font.bold: true
                                font.pixelSize: VType.bodyMedium
                                color: Theme.onSurface
                            }
                            MouseArea {
                                anchors.fill: parent
                                enabled: sheet.copyable
                                cursorShape: Qt.PointingHandCursor
                                onClicked: sheet.rowTapped(sheetRow.modelData.label, sheetRow.modelData.value)
                            }
                            // A Tab stop only where a click copies: the shared picture's rows take no keys.
                            KeyTapTarget {
                                enabled: sheet.copyable
                                radius: 4
                                onActivated: sheet.rowTapped(sheetRow.modelData.label, sheetRow.modelData.value)
                            }
                        }
                    }
                }
            }
        }
    }
    VText { text: "Endereços"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
    AddressEmptyView { Layout.fillWidth: true; visible: cards.count === 0 }
    Repeater {
        id: cards
        model: sheet.addresses
        delegate: PersonAddressCard {
            required property var model
            Layout.fillWidth: true
            address: model
        }
    }
}
