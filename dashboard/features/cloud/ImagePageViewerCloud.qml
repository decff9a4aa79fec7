import QtQuick
import Velmar.Theme
import Velmar.Presenter.Pages

// A drive image with gesture zoom (1 to 3 times), double tap and the zoom bar; the frame
// around it brings the close and details buttons.
FullScreenImageDialog {
    id: root
    required property var file
    objectName: "imageViewer"
    color: Theme.surface
    showsClose: false
    imageUrl: file.url || ""
}
