import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Containers

// The frame of an analytics panel: a raised card with an 18-point bold title.
Item {
    id: root
    property string title
    default property alias content: body.data
    implicitHeight: column.implicitHeight + 32

    GlassShadow {
        anchors.fill: card
        anchors.topMargin: 4
        offset: 0
        radius: card.radius
        glowRadius: 6
        spread: 0.1
        color: Qt.alpha(Theme.shadow, 0.18)
    }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: 12
        color: Theme.surfaceContainerLow
    }
    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        VText { width: parent.width; text: root.title; color: Theme.onSurface; font.pixelSize: VType.px(18); font.bold: true }
        Item { id: body; width: parent.width; height: childrenRect.height }
    }
}
