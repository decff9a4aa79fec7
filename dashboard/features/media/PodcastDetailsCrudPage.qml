import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Ui
import Velmar.Dashboard.Media

// A podcast's form: the "Detalhes" section of the podcast's page.
Item {
    id: page
    objectName: "podcastDetailsCrudPage"
    property var podcast

    PodcastDetailsCrudPageController { id: ctrl; record: page.podcast }

    MediaFormScaffold {
        anchors.fill: parent
        form: ctrl
        title: "Detalhes do Podcast"
        VTextField {
            objectName: "titleField"
            Layout.fillWidth: true
            labelText: "Título"
            hintText: "Título do podcast"
            maxLength: 64
            errorText: ctrl.errors.title || ""
            text: ctrl.values.title || ""
            onChanged: (t) => ctrl.edit("title", t)
            onFieldSubmitted: ctrl.save()
        }
        VTextField {
            objectName: "descriptionField"
            Layout.fillWidth: true
            labelText: "Descrição"
            hintText: "Descrição do podcast"
            minLines: 3
            maxLines: 6
            maxLength: 256
            errorText: ctrl.errors.description || ""
            text: ctrl.values.description || ""
            onChanged: (t) => ctrl.edit("description", t)
        }
        SelectImageWidget {
            id: coverPicker
            Layout.fillWidth: true
            type: "podcast"
            typeProfile: "church"
            title: "Capa (Obrigatório)"
            subtitle: "Proporção sugerida: 4x3"
            aspectRatio: 4 / 3
            borderRadius: 16
            errorText: ctrl.errors.cover || ""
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
