import QtQuick
import Velmar.Dashboard.Church.Register
import Velmar.Presenter
import Velmar.Theme

// "/auth/church/start": the welcome step; "Cadastrar igreja" fetches the registry entry of a CNPJ.
RegisterChurchStepFrame {
    id: page
    required property var record
    step: 1
    buttonLabel: "Cadastrar igreja"
    buttonEnabled: !ctl.busy

    RegisterOnboardingDashboardPageController {
        id: ctl
        document: typeof page.record === "string" ? page.record : ""
    }
    onPressed: ctl.onPressed()

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 140; height: 140
        sourceSize.width: 140
        fillMode: Image.PreserveAspectFit
        source: "image://picture/Velmar/Dashboard/Church/Register/images/3d_flag.svg"
    }
    VText { width: parent.width; text: "Ponto de partida"; font.pixelSize: VType.px(26); font.bold: true }
    VText {
        width: parent.width
        maxLines: 8
        text: "Você está a um passo de transformar a gestão da sua igreja! Descubra como é fácil cuidar melhor das pessoas enquanto otimiza cada aspecto da administração da sua comunidade. Simplifique processos, fortaleça conexões e leve sua gestão ao próximo nível!"
    }
    Rectangle {
        objectName: "cnpjNotice"
        visible: ctl.isCnpj
        width: parent.width
        height: visible ? cnpjNotice.implicitHeight + 32 : 0
        radius: 16
        color: "transparent"
        border.color: Theme.outlineVariant
        Column {
            id: cnpjNotice
            x: 16; y: 16
            width: parent.width - 32
            spacing: 6
            VText { text: "Deseja prosseguir com o cadastro?"; font.bold: true }
            VText {
                width: parent.width
                maxLines: 6
                text: "Ao fornecer um CNPJ, você declara que possui a autorização legal para representar a pessoa jurídica correspondente. O uso de dados sem consentimento é ilegal e pode resultar em penalidades."
            }
        }
    }
}
