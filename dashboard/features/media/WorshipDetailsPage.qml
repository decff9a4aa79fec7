import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Ui
import Velmar.Dashboard.Media
import Velmar.Theme

// An online worship service: a new one or the carried one to edit.
Item {
    id: page
    objectName: "worshipDetailsPage"
    required property var record

    WorshipDetailsPageController { id: ctrl; record: page.record }

    MediaFormScaffold {
        anchors.fill: parent
        form: ctrl
        title: "Detalhes do Culto Online"
        VTextField {
            objectName: "titleField"
            Layout.fillWidth: true
            labelText: "Título"
            hintText: "Título do culto"
            errorText: ctrl.errors.title || ""
            text: ctrl.values.title || ""
            onChanged: (t) => ctrl.edit("title", t)
            onFieldSubmitted: ctrl.save()
        }
        VTextField {
            objectName: "descriptionField"
            Layout.fillWidth: true
            labelText: "Descrição"
            hintText: "Descrição do culto"
            minLines: 3
            maxLines: 12
            maxLength: 4096
            errorText: ctrl.errors.description || ""
            text: ctrl.values.description || ""
            onChanged: (t) => ctrl.edit("description", t)
        }
        VTextField {
            objectName: "linkField"
            Layout.fillWidth: true
            labelText: "Link (YouTube)"
            hintText: "Link do culto"
            inputMethodHints: Qt.ImhUrlCharactersOnly
            errorText: ctrl.errors.link || ""
            text: ctrl.values.link || ""
            onChanged: (t) => ctrl.edit("link", t)
            onFieldSubmitted: ctrl.save()
        }
        SelectImageWidget {
            id: coverPicker
            Layout.fillWidth: true
            type: "onlineWorship"
            typeProfile: "church"
            title: "Capa (Opcional)"
            subtitle: "Proporção sugerida: 16x9"
            aspectRatio: 16 / 9
            borderRadius: 16
            initialUrl: ctrl.values.cover || ""
        }
        Connections {
            target: coverPicker.controller
            function onDelivered(url) { Qt.callLater(() => ctrl.edit("cover", url || "")) } // qmllint disable type
        }
        VText { text: "Visibilidade"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
        SwitchRow {
            objectName: "publishSwitch"
            Layout.fillWidth: true
            title: "Publicar?"
            line: "Caso desmarcado, será salvo como rascunho."
            checked: ctrl.values.visibility === true
            onToggled: (on) => ctrl.edit("visibility", on)
        }
        Item { Layout.preferredHeight: 24 }
    }

    Component.onCompleted: ctrl.initState()
}
