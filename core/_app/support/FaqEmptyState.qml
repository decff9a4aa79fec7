import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages

// The empty list of the help centre.
Column {
    id: root
    property string title
    property string description
    objectName: "faqEmptyState"
    padding: 24
    spacing: 0
    TintedPicture { anchors.horizontalCenter: parent.horizontalCenter; picture: "empty"; height: 150; width: 150; tint: Theme.onSurface }
    Item { width: 1; height: 36 }
    VText { width: root.width - 48; text: root.title; textAlign: Text.AlignHCenter; font.pixelSize: VType.headlineMedium; font.bold: true }
    Item { width: 1; height: root.description !== "" ? 24 : 0 }
    VText { visible: root.description !== ""; width: root.width - 48; text: root.description; textAlign: Text.AlignHCenter
            font.pixelSize: VType.bodyMedium }
    Item { width: 1; height: 36 }
}
