import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Ui
import Velmar.Dashboard.Media
import Velmar.Theme

// An episode: a new one of the podcast the route carried, or the carried episode to edit.
Item {
    id: page
    objectName: "episodeDetailsPage"
    required property var record

    EpisodeDetailsPageController { id: ctrl; record: page.record }

    DatePicker {
        id: datePicker
        minimumDate: ctrl.firstDay
        maximumDate: ctrl.lastDay
        onPicked: (day) => ctrl.pickDay(day)
    }

    MediaFormScaffold {
        anchors.fill: parent
        form: ctrl
        title: "Detalhes do Episódio"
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
            VTextField {
                objectName: "durationField"
                labelText: "Duração (em minutos)"
                hintText: "Duração do episódio (em minutos)"
                inputMethodHints: Qt.ImhDigitsOnly
                mask: "#####"
                text: ctrl.values.duration || ""
                onChanged: (t) => ctrl.edit("duration", t)
                onFieldSubmitted: ctrl.save()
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
        Item { Layout.preferredHeight: 24 }
    }

    Component.onCompleted: ctrl.initState()
}
