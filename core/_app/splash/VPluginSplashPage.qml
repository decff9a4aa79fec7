import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Splash

// Route "/": the pulsing logo while the start decides where to go, or the app lock screen.
VScaffold {
    id: page
    objectName: "splashPage"
    required property var params
    required property var record
    required property var query
    property string signedInRoute: "/home"
    property string signedOutRoute: "/auth/user/welcome"

    SplashPageController {
        id: ctl
        signedInRoute: page.signedInRoute
        signedOutRoute: page.signedOutRoute
        window: page.Window.window
        onAuthenticationError: (title, text, canConfigure) => {
            const buttons = [{ label: "Fechar", value: "close", primary: true }]
            if (canConfigure) buttons.push({ label: "Configurar", value: "configure", outlined: true })
            VModal.showVDialog(title, { description: text, buttons: buttons }, function (value) {
                if (value === "configure") ctl.openSecuritySettings()
            })
        }
    }
    // verify runs once; where it leads is shown after the splash's first frame.
    Timer { interval: 0; running: true; onTriggered: ctl.verify() }

    backgroundColor: Theme.surface
    extendBodyBehindAppBar: true
    appBar: VAppBar {
        automaticallyImplyLeading: false
        backgroundColor: ctl.lockScreenShown ? Theme.surface : "transparent"
        leading: ctl.lockScreenShown ? smallLogo : null
    }
    Component {
        id: smallLogo
        Item {
            implicitWidth: 46
            implicitHeight: 30
            LogoVelmarSvg { anchors.centerIn: parent; size: 30 }
        }
    }

    body: Item {
        Loader {
            anchors.fill: parent
            sourceComponent: ctl.lockScreenShown ? withSafety : withoutSecurity
        }
    }

    Component {
        id: withoutSecurity
        Item {
            objectName: "splashLoading"
            Column {
                anchors.centerIn: parent
                spacing: 45
                LogoVelmarSvg {
                    id: logo
                    size: 120
                    anchors.horizontalCenter: parent.horizontalCenter
                    SequentialAnimation on scale {
                        loops: Animation.Infinite
                        running: true
                        NumberAnimation { from: 1.0; to: 1.2; duration: 2000; easing.type: Easing.InOutQuad }
                        NumberAnimation { from: 1.2; to: 1.0; duration: 2000; easing.type: Easing.InOutQuad }
                    }
                }
                VText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: ctl.statusText
                    font.bold: true
                    font.pixelSize: 22 * Theme.fontScale
                    color: Theme.onSurface
                }
            }
        }
    }

    Component {
        id: withSafety
        Item {
            objectName: "splashLock"
            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                ScrollView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentWidth: availableWidth
                    Item {
                        width: parent.width
                        implicitHeight: Math.max(headline.implicitHeight + 48, page.height * 0.5)
                        VText {
                            id: headline
                            anchors.centerIn: parent
                            width: parent.width - 48
                            textAlign: Text.AlignHCenter
                            font.bold: true
                            font.pixelSize: 24 * Theme.fontScale
                            color: Theme.onSurface
                            text: "Para deixarmos sua conta ainda mais segura, sempre vamos pedir sua senha do celular para acessar o aplicativo."
                        }
                    }
                }
                VButton {
                    objectName: "unlockButton"
                    Layout.fillWidth: true
                    Layout.leftMargin: 25
                    Layout.rightMargin: 25
                    fullWidth: true
                    label: "Usar senha do celular"
                    onClicked: ctl.authenticateUser()
                }
                VText {
                    Layout.fillWidth: true
                    Layout.topMargin: 25
                    Layout.leftMargin: 25
                    Layout.rightMargin: 25
                    textAlign: Text.AlignHCenter
                    color: Theme.onSurfaceVariant
                    text: "Essa senha é a mesma forma de validação que você usa para desbloquear seu celular."
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    color: Theme.secondaryContainer
                    implicitHeight: band.implicitHeight + 24
                    RowLayout {
                        id: band
                        anchors.fill: parent
                        anchors.margins: 12
                        anchors.leftMargin: 25
                        anchors.rightMargin: 25
                        VText {
                            Layout.fillWidth: true
                            color: Theme.onSecondaryContainer
                            text: "Pular esta explicação da próxima vez que eu abrir o aplicativo Velmar."
                        }
                        Switch {
                            objectName: "skipSwitch"
                            checked: ctl.skipExplanation
                            onToggled: ctl.setSkipExplanation(checked)
                        }
                    }
                }
            }
        }
    }
}
