import QtQuick
import QtQuick.Window
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Splash

// Route "/": the pulsing logo while the start decides where to go, or the app lock screen.
VScaffold {
    id: page
    objectName: "splashPage"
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
            active: !ctl.lockScreenShown
            sourceComponent: withoutSecurity
        }
        // By address: its controls compile only when the app lock is on.
        Loader {
            anchors.fill: parent
            active: ctl.lockScreenShown
            Component.onCompleted: setSource("SplashLockScreen.qml", { controller: ctl })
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
}
