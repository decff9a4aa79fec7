import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Ui
import Velmar.Dashboard.Media
import Velmar.Theme

// A playlist (series): a new one, in a channel the route carried or one chosen here, or the
// carried playlist to edit.
Item {
    id: page
    objectName: "playlistDetailsPage"
    required property var record
    required property string channelId  // from the query: the channel a new playlist belongs to

    PlaylistDetailsPageController { id: ctrl; record: page.record }
    Component { id: picker; RecordPickerPage {} }

    MediaFormScaffold {
        anchors.fill: parent
        form: ctrl
        title: "Detalhes da Playlist"
        deletable: false
        ChannelCard {
            visible: ctrl.showsChannelCard
            label: ctrl.channelLabel
            selectable: ctrl.channelSelectable
            onPickRequested: VModal.openBottomSheet(picker, { kind: "Channel", maxSelections: 1, returnType: "Channel", module: "SERIES" },
                                                    (result) => ctrl.pickChannels(result))
        }
        VTextField {
            objectName: "titleField"
            Layout.fillWidth: true
            labelText: "Título"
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
            type: "playlist"
            typeProfile: "church"
            title: "Capa (Obrigatório)"
            subtitle: "Proporção sugerida: 16x9"
            aspectRatio: 16 / 9
            borderRadius: 16
            errorText: ctrl.errors.cover || ""
            initialUrl: ctrl.values.cover || ""
        }
        Connections {
            target: coverPicker.controller
            function onDelivered(url) { Qt.callLater(() => ctrl.edit("cover", url || "")) } // qmllint disable type
        }
        VisibilityChoice { form: ctrl }
        LinkedChips {
            objectName: "sermonChips"
            heading: "Pregações"
            chips: ctrl.sermonChips
            onRemoveRequested: (index) => ctrl.removeSermon(index)
            onAddRequested: VModal.openBottomSheet(picker, { kind: "Sermon", maxSelections: 30, returnType: "Sermon", module: "SERIES" },
                                                   (result) => ctrl.pickSermons(result))
        }
        Item { Layout.preferredHeight: 24 }
    }

    Component.onCompleted: {
        ctrl.initState()
        // The channel named by the address is read once the page is shown.
        Qt.callLater(() => { if (page.channelId !== "") ctrl.applyChannelId(page.channelId) }) // qmllint disable type
    }
}
