import QtQuick
import Velmar.Theme
import Velmar.Presenter

// The details of one roadmap item, in a sheet: name, subtitle, modules and status.
Item {
    id: root
    property var item: ({})
    readonly property string statusText: item.status === "launched" ? "Lançado" : (item.status || "")
    implicitWidth: 480
    implicitHeight: col.implicitHeight + 48

    Column {
        id: col
        x: 24; y: 24
        width: root.width - 48
        spacing: 12
        Rectangle {
            visible: root.statusText !== ""
            width: statusLabel.implicitWidth + 20
            height: 26
            radius: 13
            color: Theme.primaryContainer
            VText { id: statusLabel; anchors.centerIn: parent; text: root.statusText
                    color: Theme.onPrimaryContainer; font.pixelSize: VType.bodySmall; font.bold: true }
        }
        VText { width: parent.width; text: root.item.name || ""; color: Theme.onSurface
                font.pixelSize: VType.titleLarge; font.bold: true }
        VText { width: parent.width; text: root.item.subtitle || ""; color: Theme.onSurfaceVariant
                font.pixelSize: VType.bodyLarge }
        VText { width: parent.width; visible: (root.item.modulesLine || "") !== ""
                text: "Módulos: " + (root.item.modulesLine || ""); color: Theme.onSurfaceVariant
                font.pixelSize: VType.bodyMedium }
        VButton { width: parent.width; fullWidth: true; label: "Fechar"; onClicked: VModal.closeTop(undefined) }
    }
}
