import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Ui
import Velmar.Dashboard.Media

// An online radio: a new one or the carried one to edit.
Item {
    id: page
    objectName: "radioDetailsPage"
    required property var record

    RadioDetailsPageController { id: ctrl; record: page.record }

    MediaFormScaffold {
        anchors.fill: parent
        form: ctrl
        title: "Detalhes da Rádio Online"
        VTextField {
            objectName: "titleField"
            Layout.fillWidth: true
            labelText: "Título"
            hintText: "Título da rádio"
            text: ctrl.values.title || ""
            onChanged: (t) => ctrl.edit("title", t)
            onFieldSubmitted: ctrl.save()
        }
        VTextField {
            objectName: "linkField"
            Layout.fillWidth: true
            labelText: "Link"
            hintText: "Link da rádio"
            inputMethodHints: Qt.ImhUrlCharactersOnly
            text: ctrl.values.link || ""
            onChanged: (t) => ctrl.edit("link", t)
            onFieldSubmitted: ctrl.save()
        }
        VTextField {
            objectName: "descriptionField"
            Layout.fillWidth: true
            labelText: "Descrição (opcional)"
            hintText: "Descrição da rádio (opcional)"
            minLines: 3
            maxLines: 6
            text: ctrl.values.description || ""
            onChanged: (t) => ctrl.edit("description", t)
        }
        SelectImageWidget {
            id: coverPicker
            Layout.fillWidth: true
            type: "onlineRadio"
            typeProfile: "church"
            title: "Capa (Opcional)"
            subtitle: "Proporção sugerida: 4x3"
            aspectRatio: 4 / 3
            borderRadius: 16
            initialUrl: ctrl.values.cover || ""
        }
        Connections {
            target: coverPicker.controller
            function onDelivered(url) { Qt.callLater(() => ctrl.edit("cover", url || "")) } // qmllint disable type
        }
        VisibilityChoice { form: ctrl }
        Item { Layout.preferredHeight: 24 }
    }

    Component.onCompleted: ctrl.initState()
}
