import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Theme
import Velmar.Dashboard.People

// A link the church started: the church types the code the person received by e-mail.
Item {
    id: page
    objectName: "peoplePendingPage"
    required property var record

    PeoplePendingController { id: ctrl; record: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            titleItem: Component { LogoVelmarSvg { size: 30 } }
            IconAction {
                objectName: "pendingHelp"
                glyph: "questionMarkCircleOutline"
                tip: "Ajuda"
                onClicked: VModal.showHelperText("Para garantir a segurança e a proteção dos dados pessoais, o código de vinculação foi enviado diretamente para o email da pessoa. Peça à pessoa para informar o código de segurança ou confirmar a vinculação no aplicativo Velmar.", "Código enviado para o usuário.")
            }
        }
        body: CenteredScroll {
            maxContentWidth: 480
            VText {
                width: parent.width
                textAlign: Text.AlignHCenter
                text: "Aguardando vinculação"
                font.bold: true
                font.pixelSize: VType.headlineSmall
                color: Theme.onSurface

            }
            Item { width: 1; height: 12 }
            VText {
                width: parent.width
                textAlign: Text.AlignHCenter
                text: "Para completar a vinculação da pessoa à sua igreja, insira o código de segurança enviado para o email dele. Isso garante a segurança e a privacidade dos dados."
                color: Theme.onSurfaceVariant

            }
            Item { width: 1; height: 24 }
            CodeBoxes {
                objectName: "codeBoxes"
                anchors.horizontalCenter: parent.horizontalCenter
                length: 6
                onEdited: (code) => ctrl.code = code
            }
            Item { width: 1; height: 24 }
            VButton {
                objectName: "linkButton"
                width: parent.width
                label: "Vincular à Igreja"
                onClicked: ctrl.linkWithCode()
            }
            Item { width: 1; height: 12 }
            VButton {
                objectName: "laterButton"
                width: parent.width
                label: "Continuar depois"
                primary: false
                outlined: true
                onClicked: ctrl.later()
            }
        }
    }
}
