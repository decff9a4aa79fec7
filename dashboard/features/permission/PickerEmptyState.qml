import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Dashboard.Routers
import Velmar.Theme

// A picker with nothing to offer: the picture, a bold title, a text and "Voltar".
ColumnLayout {
    id: empty
    property string title
    property string text
    spacing: 12
    TintedPicture { Layout.alignment: Qt.AlignHCenter; Layout.preferredHeight: 150; picture: "empty"; tint: Theme.onSurface }
    Text { Layout.fillWidth: true; text: empty.title; font.bold: true; font.pixelSize: 18; horizontalAlignment: Text.AlignHCenter; color: Theme.onSurface }
    Text { Layout.fillWidth: true; text: empty.text; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter; color: Theme.onSurfaceVariant }
    VButton { Layout.alignment: Qt.AlignHCenter; label: "Voltar"; onClicked: Router.pop() }
}
