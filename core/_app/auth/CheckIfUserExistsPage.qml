import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// "/auth/user/onboarding" and "/auth/user/logout": the first page of every sign-in.
VScaffold {
    id: page
    required property var query

    CheckEmailPageController {
        id: ctl
        query: page.query
        Component.onCompleted: initState()
    }

    appBar: VAppBar {}
    body: AuthColumn {
        SharedElement {
            tag: "logo-velmar"
            anchors.horizontalCenter: parent.horizontalCenter
            LogoVelmarSvg { size: 130 }
        }
        Gap {}
        VText {
            width: parent.width
            text: "Velmar"
            textAlign: Text.AlignHCenter
            font.pixelSize: VType.px(28); font.bold: true
        }
        Gap { size: ctl.showChurchCard ? 24 : 15 }
        Rectangle {
            visible: ctl.showChurchCard
            width: parent.width
            height: visible ? churchRow.implicitHeight + 32 : 0
            radius: 16
            color: "transparent"
            border.width: 2
            border.color: Theme.secondaryContainer
            Row {
                id: churchRow
                x: 16; y: 16
                spacing: 16
                CircleNetworkImage {
                    objectName: "churchLogo"
                    visible: ctl.churchLogo !== ""
                    width: 60; height: 60
                    url: ctl.churchLogo
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    VText { text: "Conectando você à"; color: Theme.onSecondaryContainer }
                    VText { text: ctl.churchName; color: Theme.onSecondaryContainer; font.bold: true; font.pixelSize: VType.titleMedium }
                }
            }
        }
        VText {
            visible: !ctl.showChurchCard
            width: parent.width
            maxLines: 6
            text: "Ao conectar-se à sua igreja, você acessa recursos exclusivos que tornam sua experiência ainda mais rica e personalizada."
            font.pixelSize: VType.bodyMedium
        }
        Gap {}
        VTextField {
            id: emailField
            width: parent.width
            labelText: "Digite seu e-mail"
            errorText: ctl.emailError
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            text: ctl.email
            onChanged: (t) => ctl.email = t
            onFieldSubmitted: ctl.submit()
        }
        Gap {}
        SharedElement {
            tag: "btn-começar"
            width: parent.width
            VButton {
                width: parent.width
                label: "Continuar"
                onClicked: ctl.submit()
            }
        }
    }
}
