import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Bible

// The version sheet: the one version the reader offers and a note that more will come.
Item {
    id: sheet
    objectName: "versionsSheet"
    implicitHeight: column.implicitHeight + 56 + 32

    BibleVersions { id: versions }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        VAppBar {
            Layout.fillWidth: true
            leading: Component {
                ToolButton {
                    objectName: "closeVersions"
                    contentItem: VIcon { name: "EvaIcons.close"; size: 24 }
                    onClicked: VModal.closeTop(undefined)
                }
            }
        }
        VScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            ColumnLayout {
                id: column
                width: parent.width
                spacing: 0
                Item { width: 1; height: 16 }
                VText {
                    Layout.leftMargin: 24; Layout.rightMargin: 24
                    text: "Versão da Bíblia"
                    font.bold: true
                    font.pixelSize: VType.titleLarge * 1.4
                }
                Item { width: 1; height: 24 }
                Repeater {
                    model: versions.list
                    delegate: RowLayout {
                        id: versionRow
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.margins: 20
                        Layout.leftMargin: 24; Layout.rightMargin: 24
                        ColumnLayout {
                            Layout.fillWidth: true
                            VText { Layout.fillWidth: true; text: versionRow.modelData.abbrev; font.bold: true; font.pixelSize: VType.titleLarge }
                            VText { Layout.fillWidth: true; text: versionRow.modelData.name }
                        }
                        CheckBox { checked: true; enabled: false }
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24; Layout.rightMargin: 24
                    Layout.topMargin: 12; Layout.bottomMargin: 24
                    implicitHeight: note.implicitHeight + 40
                    radius: 16
                    color: Theme.surfaceContainerLowest
                    border.width: 1
                    border.color: Theme.primary
                    VText {
                        id: note
                        x: 20; y: 20
                        width: parent.width - 40
                        text: "Em breve, novas versões da Bíblia estarão disponíveis para você escolher e aproveitar ainda mais a leitura da Palavra!"
                    }
                }
                Item { width: 1; height: 16 }
            }
        }
    }
}
