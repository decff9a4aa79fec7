import QtQuick
import Velmar.Dashboard.Church.Register
import Velmar.Presenter
import Velmar.Theme

// "/auth/church/onboarding": the church's document, checked before the wizard goes on.
RegisterChurchStepFrame {
    id: page
    step: 1
    buttonEnabled: ctl.isValid && !ctl.busy

    RegisterCheckCnpjDashboardPageController {
        id: ctl
        Component.onCompleted: initState()
    }
    onPressed: ctl.onPressed()

    Image {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 140; height: 140
        sourceSize.width: 140
        fillMode: Image.PreserveAspectFit
        source: "image://picture/Velmar/Dashboard/Church/Register/images/3d_target.svg"
    }
    VText {
        width: parent.width
        text: "Digite o número do documento da igreja"
        font.pixelSize: VType.px(26); font.bold: true
    }
    VMaskedField {
        objectName: "documentField"
        width: parent.width
        kind: MaskedInput.Document
        hintText: "CNPJ ou CPF"
        prefixIcon: Component { VIcon { name: "EvaIcons.creditCardOutline" } }
        errorText: ctl.errorText
        text: ctl.document
        onChanged: (t) => ctl.document = t
        onFieldSubmitted: page.submit()
    }
    Rectangle {
        width: parent.width
        height: notice.implicitHeight + 32
        radius: 16
        color: Qt.alpha(Theme.primary, 0.1)
        Row {
            x: 16; y: 16
            spacing: 12
            VIcon { name: "EvaIcons.infoOutline"; color: Theme.primary }
            VText {
                id: notice
                width: page.width > 0 ? Math.min(550, page.width - 48) - 76 : 300
                maxLines: 4
                text: "Lembre-se: as informações devem se referir à igreja, e não aos seus dados pessoais."
            }
        }
    }
}
