import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Ui
import Velmar.Presenter.Inputs
import Velmar.Theme
import Velmar.Dashboard.Publishing

// A new banner or one to edit or delete. It opens only from the banner list (no deep link).
PublishingDetailsForm {
    id: page
    objectName: "bannerDetailsPage"
    required property var record
    ctrl: BannerDetailsPageController { record: page.record }
    title: "Detalhes do Banner"
    showsDates: false

    VTextField {
        objectName: "titleField"
        Layout.fillWidth: true
        labelText: "Nome do banner"
        text: page.ctrl.title
        onChanged: (t) => page.ctrl.title = t
        onFieldSubmitted: page.ctrl.save()
    }
    SelectImageWidget {
        id: bannerPicker
        Layout.fillWidth: true
        type: "banner"
        typeProfile: "church"
        title: "Imagem do banner"
        subtitle: "Proporção sugerida: 16x9"
        aspectRatio: 16 / 9
        initialUrl: page.ctrl.image
    }
    Connections {
        target: bannerPicker.controller
        function onDelivered(url) { page.ctrl.image = url || "" }
    }
    VText { text: "Configurações de exibição"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
    // The banner record carries no dates yet: the two days stay on this page and are not saved.
    Repeater {
        model: [{ name: "startDateField", label: "Data de Início" }, { name: "endDateField", label: "Data de Término" }]
        VDateField {
            required property var modelData
            objectName: modelData.name
            Layout.fillWidth: true
            labelText: modelData.label
            minimumDate: new Date()
            maximumDate: new Date(2100, 0, 1)
            onFieldSubmitted: page.ctrl.save()
        }
    }
    VTextField {
        objectName: "linkField"
        Layout.fillWidth: true
        labelText: "Link (opcional)"
        helperText: "Ao clicar, a pessoa será enviada para o link que você definir"
        inputMethodHints: Qt.ImhUrlCharactersOnly
        text: page.ctrl.link
        onChanged: (t) => page.ctrl.link = t
        onFieldSubmitted: page.ctrl.save()
    }

    Component.onCompleted: ctrl.initLoading()
}
