import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Theme

// A person with no address.
ColumnLayout {
    spacing: 8
    TintedPicture {
        Layout.alignment: Qt.AlignHCenter
        picture: "empty"
        implicitHeight: 150
        implicitWidth: 150
        tint: Theme.onSurface
    }
    VText { Layout.fillWidth: true; textAlign: Text.AlignHCenter; text: "Nenhum endereço encontrado"; font.bold: true; color: Theme.onSurface }
    VText {
        Layout.fillWidth: true
        textAlign: Text.AlignHCenter
        text: "Adicione o primeiro endereço para utilizar o sistema da melhor forma possível."
        color: Theme.onSurfaceVariant
    }
}
