import QtQuick
import Velmar.Dashboard.Church.Register
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Theme

// "/auth/church/review": everything gathered, the terms and the creation of the church.
RegisterChurchStepFrame {
    id: page
    required property var record
    step: 4
    buttonLabel: "Cadastrar igreja"
    buttonEnabled: !ctl.busy

    RegisterReviewChurchDashboardPageController {
        id: ctl
        record: page.record
        Component.onCompleted: initState()
    }
    onPressed: ctl.onPressed()

    VText { width: parent.width; text: "Está tudo certo com as informações?"; font.pixelSize: VType.px(26); font.bold: true }
    CardEnvironment { width: parent.width }
    VText { text: "Informações da igreja"; font.bold: true; font.pixelSize: VType.titleMedium }
    Repeater {
        model: ctl.churchLines
        VText { required property string modelData; width: page.width > 0 ? Math.min(550, page.width - 48) : 300; text: modelData }
    }
    Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
    VText { text: "Endereço da igreja"; font.bold: true; font.pixelSize: VType.titleMedium }
    Repeater {
        model: ctl.addressLines
        VText { required property string modelData; width: page.width > 0 ? Math.min(550, page.width - 48) : 300; text: modelData }
    }
    Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
    VText {
        width: parent.width; maxLines: 3; textAlign: Text.AlignHCenter
        text: "Ao continuar, você concorda com nossos Termos de Uso e Política de Privacidade."
    }
    VButton {
        anchors.horizontalCenter: parent.horizontalCenter
        label: "Termos e Políticas Velmar"
        primary: false
        onClicked: ctl.openTerms()
    }
}
