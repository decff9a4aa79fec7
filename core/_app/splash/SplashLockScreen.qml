import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Splash

// The splash's lock screen: why the device's password is asked, the button that asks it, and
// the choice to skip the explanation next time.
Item {
    id: lock
    objectName: "splashLock"
    required property SplashPageController controller
    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            Item {
                width: parent.width
                implicitHeight: Math.max(headline.implicitHeight + 48, lock.height * 0.5)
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
            onClicked: lock.controller.authenticateUser()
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
                    checked: lock.controller.skipExplanation
                    onToggled: lock.controller.setSkipExplanation(checked)
                }
            }
        }
    }
}
