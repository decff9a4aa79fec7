import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Ui
import Velmar.Theme
import Velmar.Dashboard.Publishing

// A new download or one to edit or delete: an uploaded file or an external link.
PublishingDetailsForm {
    id: page
    objectName: "downloadDetailsPage"
    required property var record
    ctrl: DownloadDetailsPageController {
        record: page.record
        onFocusRequested: (field) => {
            if (field === "title") titleField.forceActiveFocus()
            else if (field === "description") descriptionField.forceActiveFocus()
            else if (field === "value" && linkLoader.item) linkLoader.item.forceActiveFocus()
        }
    }
    title: "Download"
    helpTitle: "Materiais para Download"
    helpText: "Cadastre arquivos, apostilas, ebooks e outros materiais para que as pessoas da sua igreja possam baixar."
    showsDates: false

    VTextField {
        id: titleField
        objectName: "titleField"
        Layout.fillWidth: true
        labelText: "Título"
        hintText: "Título do download"
        maxLength: 100
        text: page.ctrl.title
        onChanged: (t) => page.ctrl.title = t
    }
    VTextField {
        id: descriptionField
        objectName: "descriptionField"
        Layout.fillWidth: true
        labelText: "Descrição"
        hintText: "Descrição do download"
        minLines: 3
        maxLines: 5
        maxLength: 1024
        text: page.ctrl.description
        onChanged: (t) => page.ctrl.description = t
    }
    ListView {
        objectName: "typeChips"
        Layout.fillWidth: true
        Layout.preferredHeight: 48
        orientation: ListView.Horizontal
        spacing: 10
        model: [{ label: "Arquivo", value: "file" }, { label: "Link Externo", value: "link" }]
        delegate: CardFilter {
            required property var modelData
            title: modelData.label
            selected: page.ctrl.type === modelData.value
            tapAction: () => page.ctrl.type = modelData.value
        }
    }
    Rectangle {
        objectName: "viewStored"
        visible: page.ctrl.editing
        Layout.fillWidth: true
        Layout.preferredHeight: 56
        radius: 12
        color: Theme.secondaryContainer
        Row {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            spacing: 12
            VIcon { name: "eyeOutline"; size: 22; color: Theme.onSecondaryContainer }
            VText { text: "Visualizar arquivo"; color: Theme.onSecondaryContainer; anchors.verticalCenter: parent.verticalCenter }
        }
        TapTarget { objectName: "viewStoredKeys"; radius: 12; onActivated: page.ctrl.openStored() }
    }
    Loader {
        id: linkLoader
        Layout.fillWidth: true
        active: page.ctrl.type === "link"
        visible: active
        sourceComponent: VTextField {
            objectName: "valueField"
            labelText: "URL do arquivo"
            hintText: "URL do arquivo"
            maxLength: 255
            inputMethodHints: Qt.ImhUrlCharactersOnly
            text: page.ctrl.value
            onChanged: (t) => page.ctrl.value = t
        }
    }
    FileUploader {
        objectName: "fileUploader"
        visible: page.ctrl.type !== "link"
        Layout.fillWidth: true
        type: "download"
        typeProfile: "church"
        isPrivate: false
        category: "any"
        maxFiles: 1
        label: page.ctrl.editing ? "Alterar arquivo" : "Fazer upload de Arquivo"
        uploadedAction: (urls) => page.ctrl.takeUploads(urls)
    }
    SelectImageWidget {
        id: coverPicker
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 320
        type: "download"
        typeProfile: "church"
        title: "Capa (Opcional)"
        subtitle: "Proporção sugerida: 4x3"
        aspectRatio: 4 / 3
        initialUrl: page.ctrl.cover
    }
    Connections {
        target: coverPicker.controller
        function onDelivered(url) { page.ctrl.cover = url || "" }
    }

    Component.onCompleted: ctrl.initLoading()
}
