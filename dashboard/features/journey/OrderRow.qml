import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter

// "Ordem (Posição na jornada)" between its minus and plus buttons.
RowLayout {
    id: root
    property string text
    signal edited(string text)
    signal minus()
    signal plus()
    spacing: 8
    ToolButton {
        objectName: "orderMinus"
        contentItem: VIcon { name: "minusCircleOutline"; size: 24 }
        onClicked: root.minus()
    }
    VTextField {
        objectName: "orderField"
        Layout.fillWidth: true
        labelText: "Ordem (Posição na jornada)"
        inputMethodHints: Qt.ImhDigitsOnly
        text: root.text
        onChanged: (t) => root.edited(t)
    }
    ToolButton {
        objectName: "orderPlus"
        contentItem: VIcon { name: "plusCircleOutline"; size: 24 }
        onClicked: root.plus()
    }
}
