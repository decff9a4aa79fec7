import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme

// Asks an unverified member to verify the e-mail address.
Rectangle {
    id: notice
    signal send()
    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 40
    radius: 16
    color: Theme.alertColorContainer
    border.color: Theme.alertColor
    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12
        // The alert container is light in both modes: its own ink, not the page's.
        VText { objectName: "emailNoticeTitle"; text: "⚠  Verifique seu e-mail"; font.bold: true; font.pixelSize: VType.titleLarge
                color: Theme.onAlertColorContainer }
        VText { objectName: "emailNoticeText"; Layout.fillWidth: true; color: Theme.onAlertColorContainer
                text: "Para maior segurança da sua conta, verifique seu endereço de e-mail." }
        VButton { label: "Enviar e-mail de verificação"; onClicked: notice.send() }
    }
}
