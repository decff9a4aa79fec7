import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme

ColumnLayout {
    property string title
    Layout.fillWidth: true
    spacing: 12
    VText { Layout.alignment: Qt.AlignHCenter; text: "∅"; font.pixelSize: 96; color: Theme.onSurface }
    VText { Layout.fillWidth: true; textAlign: Text.AlignHCenter; text: parent.title; font.bold: true; font.pixelSize: VType.px(28) }
    VText {
        Layout.fillWidth: true
        textAlign: Text.AlignHCenter

        text: "Adicione o primeiro endereço para utilizar o sistema da melhor forma possível."
    }
}
