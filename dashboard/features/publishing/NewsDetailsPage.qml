import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Ui
import Velmar.Dashboard.Publishing

// A new news item or one to edit or delete.
PublishingDetailsForm {
    id: page
    objectName: "newsDetailsPage"
    required property var record
    ctrl: NewsDetailsPageController {
        record: page.record
        onFocusRequested: (field) => {
            if (field === "title") titleField.forceActiveFocus()
            else if (field === "subtitle") subtitleField.forceActiveFocus()
            else if (field === "content") contentField.forceActiveFocus()
        }
    }
    title: "Detalhes da Notícia"
    helpTitle: "Notícias"
    helpText: "Cadastre notícias e postagens sobre o dia a dia da sua igreja.\n\nIsso é útil para manter os membros atualizados sobre o que está acontecendo, como se fosse um blog da igreja."

    VTextField {
        id: titleField
        objectName: "titleField"
        Layout.fillWidth: true
        labelText: "Título"
        maxLength: 100
        text: page.ctrl.title
        onChanged: (t) => page.ctrl.title = t
    }
    VTextField {
        id: subtitleField
        objectName: "subtitleField"
        Layout.fillWidth: true
        labelText: "Subtítulo (Opcional)"
        maxLength: 32
        text: page.ctrl.subtitle
        onChanged: (t) => page.ctrl.subtitle = t
    }
    VTextField {
        id: contentField
        objectName: "contentField"
        Layout.fillWidth: true
        labelText: "Conteúdo"
        minLines: 3
        maxLines: 8
        maxLength: 1024
        text: page.ctrl.content
        onChanged: (t) => page.ctrl.content = t
    }
    SelectImageWidget {
        id: coverPicker
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 240
        type: "news"
        typeProfile: "church"
        title: "Capa (Opcional)"
        subtitle: "Proporção sugerida: 3x4"
        aspectRatio: 1
        initialUrl: page.ctrl.image
    }
    Connections {
        target: coverPicker.controller
        function onDelivered(url) { page.ctrl.image = url || "" }
    }

    Component.onCompleted: ctrl.initLoading()
}
