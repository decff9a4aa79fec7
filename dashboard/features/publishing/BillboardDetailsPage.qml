import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Publishing

// A new billboard notice or one to edit or delete; each field shows its own error.
PublishingDetailsForm {
    id: page
    objectName: "billboardDetailsPage"
    required property var record
    ctrl: BillboardDetailsPageController { record: page.record }
    title: "Detalhes do Aviso"
    helpTitle: "Quadro de Avisos"
    helpText: "Cadastre avisos para que as pessoas vejam quando acessarem sua igreja no app ou no site.\n\nIsso é útil para avisar sobre cancelamentos de cultos ou outras informações importantes."

    VTextField {
        objectName: "titleField"
        Layout.fillWidth: true
        labelText: "Nome do aviso"
        hintText: "Ex.: Adiamento de culto"
        maxLength: 100
        errorText: page.ctrl.titleError
        text: page.ctrl.title
        onChanged: (t) => page.ctrl.title = t
        onFieldSubmitted: page.ctrl.save()
    }
    VTextField {
        objectName: "descriptionField"
        Layout.fillWidth: true
        labelText: "Descrição do aviso"
        hintText: "Escreva aqui o aviso que aparecerá para as pessoas..."
        minLines: 6
        maxLines: 6
        maxLength: 1024
        errorText: page.ctrl.descriptionError
        text: page.ctrl.description
        onChanged: (t) => page.ctrl.description = t
    }

    Component.onCompleted: ctrl.initLoading()
}
