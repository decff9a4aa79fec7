import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Ui
import Velmar.Dashboard.Media

// A channel's form: the "Detalhes" section of the channel's page.
Item {
    id: page
    objectName: "channelDetailsCrudPage"
    property var channel

    ChannelDetailsCrudPageController { id: ctrl; record: page.channel }

    MediaFormScaffold {
        anchors.fill: parent
        form: ctrl
        title: "Detalhes do Canal"
        helpTitle: "Canais"
        helpText: "Cadastre canais para sua igreja, playlists, pregações, podcasts e muito mais para que as pessoas da sua igreja possam acessar a qualquer momento."
        VTextField {
            objectName: "titleField"
            Layout.fillWidth: true
            labelText: "Nome do canal"
            text: ctrl.values.title || ""
            onChanged: (t) => ctrl.edit("title", t)
            onFieldSubmitted: ctrl.save()
        }
        VTextField {
            objectName: "descriptionField"
            Layout.fillWidth: true
            labelText: "Sobre o canal"
            minLines: 3
            maxLines: 6
            text: ctrl.values.description || ""
            onChanged: (t) => ctrl.edit("description", t)
        }
        SelectImageWidget {
            id: coverPicker
            Layout.fillWidth: true
            type: "channel"
            typeProfile: "church"
            title: "Capa (Obrigatório)"
            subtitle: "Proporção sugerida: 16x9"
            aspectRatio: 16 / 9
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
