import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// "/auth/user/register/welcome": the greeting right after the account was created.
Item {
    id: page
    property real t  // 0..1 over the 3 s run, driven by the animation below
    NumberAnimation on t { from: 0; to: 1; duration: 3000; running: true }

    function phase(a, b) { return Math.max(0, Math.min(1, (t - a) / (b - a))) }
    function easeOut(x) { return 1 - Math.pow(1 - x, 3) }
    function easeIn(x) { return x * x * x }

    RegisterWelcomePageController { id: ctl }

    Rectangle { anchors.fill: parent; color: Theme.secondaryContainer }
    Rectangle {
        width: page.width / 3; height: width; radius: width / 2
        anchors.centerIn: parent
        color: Theme.primary
        scale: 10 * page.easeOut(page.phase(0, 1))
    }
    Rectangle {
        width: page.width / 3; height: width; radius: width / 2
        anchors.centerIn: parent
        color: Theme.primaryContainer
        scale: 4 * page.easeOut(page.phase(0, 0.8))
    }
    LogoVelmarSvg {
        size: 40
        anchors.horizontalCenter: parent.horizontalCenter
        y: 24
        opacity: page.easeIn(page.phase(0.6, 0.8))
    }
    Column {
        anchors.centerIn: parent
        width: Math.min(page.width - 48, 600)
        spacing: 12
        opacity: page.easeIn(page.phase(0.6, 0.8))
        VText { width: parent.width; textAlign: Text.AlignHCenter; text: ctl.greeting; color: Theme.onPrimaryContainer; font.pixelSize: VType.px(32); font.bold: true }
        VText { width: parent.width; textAlign: Text.AlignHCenter; maxLines: 3; text: "Que alegria ter você aqui! 🎉"; color: Theme.onPrimaryContainer; font.pixelSize: VType.titleLarge }
        VText { width: parent.width; textAlign: Text.AlignHCenter; maxLines: 3; text: "Prepare-se para viver algo incrível, sua jornada começa agora!"; color: Theme.onPrimaryContainer; font.pixelSize: VType.titleLarge }
    }
    VButton {
        anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom
        anchors.margins: 24
        label: "Começar"
        backgroundColor: Theme.onPrimaryContainer
        foregroundColor: Theme.primaryContainer
        opacity: page.easeIn(page.phase(0.8, 1))
        onClicked: ctl.begin()
    }
    // Confetti thrown from the top centre for 4 s, then falling out of view.
    property real ct
    NumberAnimation on ct { from: 0; to: 6; duration: 6000; running: true }
    Repeater {
        model: 90
        Rectangle {
            required property int index
            readonly property real birth: (index % 30) / 30 * 4 * 0.5
            readonly property real angle: (index * 137.5) % 360 * Math.PI / 180
            readonly property real speed: 220 + (index * 53) % 260
            readonly property real age: Math.max(0, page.ct - birth)
            visible: page.ct >= birth
            width: 10; height: 6
            color: ["#E53935", "#1E88E5", "#43A047", "#FB8C00", "#8E24AA"][index % 5]
            x: page.width / 2 + Math.cos(angle) * speed * age
            y: Math.sin(angle) * speed * age * 0.6 + 0.5 * 320 * age * age
            rotation: age * 360 + index * 17
        }
    }
}
