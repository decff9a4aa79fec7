import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Ui
import Velmar.Dashboard.Media
import Velmar.Theme

// A sermon: a new one (in the channel the route carried, if any) or the carried sermon to edit.
Item {
    id: page
    objectName: "sermonDetailsPage"
    required property var record

    SermonDetailsPageController { id: ctrl; record: page.record }
    Component { id: picker; RecordPickerPage {} }
    DatePicker {
        id: datePicker
        minimumDate: ctrl.firstDay
        maximumDate: ctrl.lastDay
        onPicked: (day) => ctrl.pickDay(day)
    }
    function openPicker(kind, max, module) {
        VModal.openBottomSheet(picker, { kind: kind, maxSelections: max, returnType: kind, module: module },
                               (result) => ctrl.pick(kind, result))
    }

    MediaFormScaffold {
        anchors.fill: parent
        form: ctrl
        title: "Detalhes da Pregação"
        deletable: false
        ChannelCard {
            visible: ctrl.showsChannelCard
            label: ctrl.channelLabel
            selectable: ctrl.channelSelectable
            onPickRequested: page.openPicker("Channel", 1, "SERIES")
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
        QzGrid {
            Layout.fillWidth: true
            breakpoints: [600]
            horizontalSpacing: 10
            verticalSpacing: 10
            VTextField {
                objectName: "subtitleField"
                labelText: "Subtítulo"
                maxLength: 32
                errorText: ctrl.errors.subtitle || ""
                text: ctrl.values.subtitle || ""
                onChanged: (t) => ctrl.edit("subtitle", t)
                onFieldSubmitted: ctrl.save()
            }
            VTextField {
                objectName: "dateField"
                labelText: "Data"
                hintText: "DD/MM/AAAA"
                mask: "##/##/####"
                inputMethodHints: Qt.ImhDigitsOnly
                errorText: ctrl.errors.date || ""
                text: ctrl.values.date || ""
                onChanged: (t) => ctrl.edit("date", t)
                onFieldSubmitted: ctrl.save()
                suffixIcon: Component {
                    MouseArea {
                        objectName: "datePickerButton"
                        width: 40; height: 40
                        cursorShape: Qt.PointingHandCursor
                        onClicked: { page.forceActiveFocus(); datePicker.openAt(Qt.formatDate(ctrl.pickerOpeningDay(), "dd/MM/yyyy")) }
                        VIcon { anchors.centerIn: parent; name: "EvaIcons.calendarOutline"; size: 20; color: Theme.onSurface }
                    }
                }
            }
        }
        VTextField {
            objectName: "descriptionField"
            Layout.fillWidth: true
            labelText: "Descrição"
            minLines: 3
            maxLines: 12
            maxLength: 4096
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
        VText { text: "Vídeo"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
        SelectVideoWidget {
            id: videoPicker
            Layout.fillWidth: true
            type: "playlist"
            typeProfile: "church"
            initialUrl: ctrl.values.video || ""
        }
        Connections {
            target: videoPicker.controller
            function onDelivered(url) { ctrl.edit("video", url || "") }
        }
        VText { text: "Áudio"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
        SelectAudioWidget {
            id: audioPicker
            Layout.fillWidth: true
            type: "playlist"
            typeProfile: "church"
            initialUrl: ctrl.values.audio || ""
        }
        Connections {
            target: audioPicker.controller
            function onDelivered(url) { ctrl.edit("audio", url || "") }
        }
        VisibilityChoice { form: ctrl }
        LinkedChips {
            objectName: "playlistChips"
            heading: "Playlists"
            chips: ctrl.playlistChips
            onRemoveRequested: (index) => ctrl.removeLinked("Playlist", index)
            onAddRequested: page.openPicker("Playlist", 30, "SERMON")
        }
        LinkedChips {
            objectName: "downloadChips"
            heading: "Materiais para Downloads"
            chips: ctrl.downloadChips
            onRemoveRequested: (index) => ctrl.removeLinked("Download", index)
            onAddRequested: page.openPicker("Download", 30, "SERMON")
        }
        LinkedChips {
            objectName: "speakerChips"
            heading: "Preletores"
            chips: ctrl.speakerChips
            onRemoveRequested: (index) => ctrl.removeLinked("Speaker", index)
            onAddRequested: page.openPicker("Speaker", 30, "SERMON")
        }
        LinkedChips {
            objectName: "topicChips"
            heading: "Tópicos"
            chips: ctrl.topicChips
            onRemoveRequested: (index) => ctrl.removeLinked("Topic", index)
            onAddRequested: page.openPicker("Topic", 30, "SERMON")
        }
        VText { text: "Tags"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
        VTextField {
            objectName: "scriptureField"
            Layout.fillWidth: true
            labelText: "Escrituras/Versículos"
            maxLength: 32
            counterText: ""
            errorText: ctrl.errors.scripture || ""
            text: ctrl.values.scripture || ""
            onChanged: (t) => ctrl.edit("scripture", t)
            onFieldSubmitted: ctrl.addScripture()
            suffixIcon: Component {
                ToolButton {
                    objectName: "addScriptureButton"
                    text: "+"
                    onClicked: ctrl.addScripture()
                }
            }
        }
        LinkedChips {
            objectName: "scriptureChips"
            addable: false
            chips: Array.from(ctrl.scriptures, (s) => ({ label: s }))
            onRemoveRequested: (index) => ctrl.removeScripture(index)
        }
        Item { Layout.preferredHeight: 24 }
    }

    Component.onCompleted: ctrl.initState()
}
