import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages

// The empty-list view; list pages give their own texts.
CenteredScroll {
    id: root
    property string title
    property string description
    property alias text: root.description
    TintedPicture {
        objectName: "emptyPicture"
        width: 150; height: 120
        anchors.horizontalCenter: parent.horizontalCenter
        picture: "empty"
        tint: Theme.onSurface
    }
    Item { width: 1; height: 24 }
    VText { width: parent.width; text: root.title; textAlign: Text.AlignHCenter; color: Theme.onSurface
            font.pixelSize: VType.px(28); font.bold: true }
    Item { width: 1; height: 16 }
    VText { width: parent.width; text: root.description; textAlign: Text.AlignHCenter; color: Theme.onSurface
            font.pixelSize: VType.bodyMedium }
    Item { width: 1; height: 36 }
}
