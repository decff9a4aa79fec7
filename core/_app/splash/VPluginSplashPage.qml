import QtQuick
import QtQuick.Window
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Splash

// Route "/": the pulsing logo while the start decides where to go, or the app lock screen.
// A plain page, not a scaffold: the first frame waits for it, and it has no menus, body
// slots or back button to build.
Rectangle {
    id: page
    objectName: "splashPage"
    property string signedInRoute: "/home"
    property string signedOutRoute: "/auth/user/welcome"
    implicitWidth: 400
    implicitHeight: 600
    color: Theme.surface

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
    // Over the lock screen, a bar of the page's colour with the small logo where an app bar
    // puts its leading item.
    Loader {
        objectName: "splashBar"
        width: parent.width
        height: 56
        active: ctl.lockScreenShown
        sourceComponent: Rectangle {
            color: Theme.surface
            LogoVelmarSvg { x: 16; y: 13; size: 30 }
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
                // Drawn as the kit's text draws a line (a whole pixel wide, plain, word-wrapped),
                // without compiling the kit's text for the first frame.
                Text {
                    objectName: "splashStatus"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.ceil(implicitWidth)
                    text: ctl.statusText
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    elide: Text.ElideRight
                    font.bold: true
                    font.pixelSize: 22 * Theme.fontScale
                    color: Theme.onSurface
                }
            }
        }
    }
}
