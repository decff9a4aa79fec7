import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Album
import Velmar.Theme

// "Divulgação": the public link of a published album as a QR code, to share or copy.
Item {
    id: root
    objectName: "albumPromotionPage"
    property var album

    AlbumPromotionPageController { id: ctrl; album: root.album }
    Rectangle { anchors.fill: parent; color: Theme.surface }

    Column {
        objectName: "albumDraft"
        visible: ctrl.draft
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        spacing: 8
        VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Álbum em rascunho"; font.bold: true; color: Theme.onSurface }
        VText {
            width: parent.width
            textAlign: Text.AlignHCenter
            text: "Salve e publique o álbum para visualizar as opções de divulgação."
            color: Theme.onSurfaceVariant
        }
    }
    VText {
        objectName: "albumNoSite"
        visible: !ctrl.draft && ctrl.link === ""
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        textAlign: Text.AlignHCenter
        text: "A igreja ainda não tem um endereço público na web. Cadastre-o para divulgar o álbum."
        color: Theme.onSurfaceVariant
    }
    Flickable {
        visible: !ctrl.draft && ctrl.link !== ""
        anchors.fill: parent
        contentHeight: promo.implicitHeight + 40
        Column {
            id: promo
            y: 20
            width: Math.min(parent.width - 40, 480)
            x: (parent.width - width) / 2
            spacing: 16
            VText { anchors.horizontalCenter: parent.horizontalCenter; text: "Compartilhe o álbum"; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
            VText {
                width: parent.width
                textAlign: Text.AlignHCenter
                text: "Use o código QR ou o link abaixo para compartilhar o álbum com outras pessoas."
                color: Theme.onSurfaceVariant
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 232
                height: 232
                radius: 12
                // Dark on white in both themes: many phone cameras cannot read an inverted code.
                color: "white"
                border.color: Theme.outlineVariant
                QrCodeView {
                    objectName: "albumQr"
                    anchors.fill: parent
                    anchors.margins: 16
                    text: ctrl.link
                    errorCorrection: QrCodeView.Low
                    roundEyes: true
                    roundModules: true
                    color: "black"
                    background: "white"
                }
            }
            Rectangle {
                width: parent.width
                height: 72
                radius: 12
                color: "transparent"
                border.color: Theme.outlineVariant
                Column {
                    x: 16
                    width: parent.width - 120
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    VText { text: "Compartilhar álbum"; font.bold: true; color: Theme.onSurface }
                    VText { objectName: "albumLink"; width: parent.width; maxLines: 1; text: ctrl.link; color: Theme.onSurfaceVariant }
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    ToolButton { objectName: "shareAlbum"; onClicked: ctrl.share(); contentItem: VIcon { name: "share"; size: 20 } }
                    ToolButton { objectName: "copyAlbumLink"; onClicked: ctrl.copyLink(); contentItem: VIcon { name: "copyOutline"; size: 20 } }
                }
            }
        }
    }
}
