import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Theme
import Velmar.Dashboard.Routers
import Velmar.Dashboard.People

// "Carteirinha de membro": the card and the QR code of the church's verification page.
Item {
    id: page
    objectName: "membershipPage"
    required property var record

    MembershipPageController { id: ctrl; record: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Carteirinha de membro"
            IconAction { objectName: "membershipHelp"; glyph: "EvaIcons.questionMarkCircleOutline"; tip: "Suporte"; onClicked: Router.push("/suporte/home") }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                x: 16
                width: scroll.width - 32
                spacing: 16
                Item { implicitHeight: 8 }
                MembershipCardWidget {
                    objectName: "membershipCard"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Math.min(300, parent.width)
                    Layout.preferredHeight: Layout.preferredWidth * 54 / 85
                    info: ctrl.card
                }
                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
                VText { Layout.fillWidth: true; textAlign: Text.AlignHCenter; text: "Validador"; font.bold: true; color: Theme.onSurface }
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    implicitWidth: 200
                    implicitHeight: 200
                    radius: 16
                    color: "white"
                    border.width: 1
                    border.color: Theme.outlineVariant
                    QrCodeView {
                        objectName: "verificationQr"
                        anchors.fill: parent
                        anchors.margins: 12
                        text: ctrl.verificationUrl
                    }
                }
                VText {
                    Layout.fillWidth: true
                    textAlign: Text.AlignHCenter
                    text: "Use o QR Code acima para verificar se a pessoa faz parte da sua igreja e confirmar se os dados estão corretos."
                    color: Theme.onSurfaceVariant
                }
                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
                Item { implicitHeight: 24 }
            }
        }
    }
}
