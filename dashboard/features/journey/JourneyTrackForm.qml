import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Ui
import Velmar.Dashboard.Journey
import Velmar.Theme

// The track form of the new-track page and of a track's "Detalhes" section.
VScrollView {
    id: root
    required property JourneyTrackFormController form
    property string coverHint
    property real coverRatio: 1

    ColumnLayout {
        width: Math.min(root.width - 32, 720)
        x: (root.width - width) / 2
        spacing: 12
        Item { Layout.preferredHeight: 8 }
        VTextField {
            objectName: "titleField"
            Layout.fillWidth: true
            labelText: "Título"
            maxLength: 100
            text: root.form.title
            onChanged: (t) => root.form.title = t
        }
        VTextField {
            objectName: "descriptionField"
            Layout.fillWidth: true
            labelText: "Descrição"
            minLines: 3
            maxLines: 5
            maxLength: 1024
            text: root.form.description
            onChanged: (t) => root.form.description = t
        }
        SelectImageWidget {
            id: coverPicker
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            type: "channel"
            typeProfile: "church"
            title: "Capa (Opcional)"
            subtitle: root.coverHint
            aspectRatio: root.coverRatio
            borderRadius: 16
            initialUrl: root.form.cover
        }
        // None while a new upload runs, the address once it is done.
        Connections {
            target: coverPicker.controller
            function onDelivered(url) { Qt.callLater(() => root.form.cover = url || "") } // qmllint disable type
        }
        VText { text: "Configurações"; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
        SwitchRow {
            objectName: "visibleSwitch"
            Layout.fillWidth: true
            title: "Visível"
            line: "Se desativado, a jornada não será exibida para os membros."
            checked: root.form.visibility
            onToggled: (on) => root.form.visibility = on
        }
        SwitchRow {
            Layout.fillWidth: true
            title: "Ordem Obrigatória"
            line: "Se ativado, os membros devem completar as etapas em ordem."
            checked: root.form.mustFollowOrder
            onToggled: (on) => root.form.mustFollowOrder = on
        }
        SwitchRow {
            Layout.fillWidth: true
            title: "Auto-Completar"
            line: "Se ativado, os membros podem marcar etapas como concluídas sem aprovação."
            checked: root.form.selfCompletionAllowed
            onToggled: (on) => root.form.selfCompletionAllowed = on
        }
        SwitchRow {
            Layout.fillWidth: true
            title: "Auto-Inscrição"
            line: "Se ativado, os membros podem se inscrever na jornada sem aprovação."
            checked: root.form.selfEnrollmentAllowed
            onToggled: (on) => root.form.selfEnrollmentAllowed = on
        }
        Item { Layout.preferredHeight: 24 }
    }
}
