import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Theme

// Where the desktop program has no door scanner of its own: says so and lists where it works.
Item {
    id: page
    objectName: "qrScannerInfoPage"

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Validar Ingressos" }
        body: Flickable {
            contentWidth: width
            contentHeight: Math.max(content.implicitHeight + 48, height)
            clip: true
            Column {
                id: content
                width: Math.min(400, parent.width - 48)
                anchors.centerIn: parent
                spacing: 32
                Rectangle {
                    width: parent.width
                    implicitHeight: box.implicitHeight + 48
                    radius: 16
                    color: Theme.errorContainer
                    Column {
                        id: box
                        x: 24
                        y: 24
                        width: parent.width - 48
                        spacing: 12
                        VIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alertTriangle"; size: 48; color: Theme.onErrorContainer }
                        VText {
                            width: parent.width
                            textAlign: Text.AlignHCenter
                            font.bold: true
                            color: Theme.onErrorContainer
                            text: "Funcionalidade Não Disponível"
                        }
                        VText {
                            width: parent.width
                            textAlign: Text.AlignHCenter
                            color: Theme.onErrorContainer
                            text: "O scanner de QR Code não está disponível nesta plataforma."
                        }
                        Rectangle {
                            width: parent.width
                            implicitHeight: platforms.implicitHeight + 24
                            radius: 8
                            color: Theme.surface
                            Column {
                                id: platforms
                                x: 12
                                y: 12
                                width: parent.width - 24
                                spacing: 4
                                VText { text: "Plataformas suportadas:"; font.bold: true; font.pixelSize: 12; color: Theme.onSurface }
                                VText { width: parent.width; text: "• Android\n• iOS\n• Web (navegador)"; color: Theme.onSurface }
                            }
                        }
                    }
                }
                VButton {
                    objectName: "backButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    primary: false
                    outlined: true
                    label: "Voltar"
                    onClicked: Router.pop()
                }
            }
        }
    }
}
