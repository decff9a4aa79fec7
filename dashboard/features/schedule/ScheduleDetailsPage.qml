import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Presenter.Ui
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Schedule

// "Programação": a recurring programme's title, times, recurrence, cover, place and
// publication; removal for a stored one, the help sheet for a new one.
Item {
    id: page
    objectName: "scheduleDetailsPage"
    required property var record
    property bool pickingStart: true

    ScheduleDetailsPageController {
        id: ctrl
        record: page.record
        onClosed: (result) => Router.popWithResult(result)
    }
    Component.onCompleted: ctrl.initLoading()

    TimePicker {
        id: timePicker
        onPicked: (hour, minute) => page.pickingStart ? ctrl.setStartTime(hour, minute) : ctrl.setEndTime(hour, minute)
    }
    function pickTime(start) {
        page.pickingStart = start
        timePicker.hour = start ? ctrl.startHour : ctrl.endHour
        timePicker.minute = start ? ctrl.startMinute : ctrl.endMinute
        timePicker.open()
    }

    component Heading: VText { Layout.fillWidth: true; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
    component ErrorLine: VText { Layout.fillWidth: true; visible: text !== ""; color: Theme.error; font.pixelSize: VType.bodySmall }
    component TimeRow: Rectangle {
        id: timeRow
        property string label
        property string value
        signal tapped()
        Layout.fillWidth: true
        implicitHeight: 56
        radius: 12
        color: "transparent"
        border.color: Theme.outline
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 12
            spacing: 12
            VIcon { name: "EvaIcons.clockOutline"; size: 20; color: Theme.onSurface }
            VText { text: timeRow.label; font.bold: true; color: Theme.onSurface }
            VText { Layout.fillWidth: true; text: timeRow.value !== "" ? timeRow.value : "Selecione um horário"
                    color: timeRow.value !== "" ? Theme.onSurface : Theme.onSurfaceVariant }
            VIcon { name: "EvaIcons.arrowIosForward"; size: 20; color: Theme.onSurfaceVariant }
        }
        TapTarget { objectName: "timeKeys"; radius: 12; onActivated: timeRow.tapped() }
    }
    component WeekdayRow: Row {
        Layout.alignment: Qt.AlignHCenter
        spacing: 8
        Repeater {
            model: ctrl.weekdayLetters
            Rectangle {
                id: entry
                required property string modelData
                required property int index
                objectName: "weekday" + index
                readonly property bool chosen: ctrl.dayOfWeek === index + 1
                width: 40; height: 40; radius: 20
                color: chosen ? Theme.primary : Theme.primaryContainer
                VText { anchors.centerIn: parent; text: entry.modelData; font.bold: true
                        color: parent.chosen ? Theme.onPrimary : Theme.onPrimaryContainer }
                TapTarget { objectName: "weekdayKeys"; radius: 20; onActivated: ctrl.chooseWeekday(entry.index) }
            }
        }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Programação"
            ToolButton {
                objectName: ctrl.isNew ? "helpButton" : "removeButton"
                contentItem: VIcon { name: ctrl.isNew ? "EvaIcons.questionMarkCircleOutline" : "EvaIcons.trash2Outline"; size: 22; color: Theme.onSurface }
                onClicked: {
                    if (ctrl.isNew) {
                        VModal.showHelperText("Adicione eventos que acontecem regularmente na sua igreja, como os cultos de domingo, Escola Bíblica, Santa Ceia, e outros encontros recorrentes.",
                                              "Programação Semanal")
                        return
                    }
                    VModal.showVDialog("Deseja remover este item?", {
                        description: "Ao deletar, você não terá acesso ao item.",
                        buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                                  { label: "Sim, remover", value: true, primary: true }]
                    }, function (answer) { if (answer === true) ctrl.remove() })
                }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 12
            VButton { objectName: "saveButton"; anchors.horizontalCenter: parent.horizontalCenter; label: "Salvar"; onClicked: ctrl.save() }
        }
        body: VScrollView {
            ColumnLayout {
                x: (parent.width - width) / 2
                width: Math.min(parent.width - 48, 720)
                spacing: 14
                Item { Layout.preferredHeight: 4 }
                VTextField {
                    objectName: "titleField"
                    Layout.fillWidth: true
                    labelText: "Título"
                    maxLength: 100
                    text: ctrl.title
                    errorText: ctrl.titleError
                    onChanged: (text) => ctrl.title = text
                }
                VTextField {
                    objectName: "descriptionField"
                    Layout.fillWidth: true
                    labelText: "Descrição"
                    minLines: 3
                    maxLines: 5
                    maxLength: 1024
                    text: ctrl.description
                    errorText: ctrl.descriptionError
                    onChanged: (text) => ctrl.description = text
                }
                Heading { text: "Qual horário?" }
                TimeRow { objectName: "startRow"; label: "Hora de Início:"; value: ctrl.startText; onTapped: page.pickTime(true) }
                ErrorLine { objectName: "startError"; text: ctrl.startError }
                TimeRow { objectName: "endRow"; label: "Hora de Término:"; value: ctrl.endText; onTapped: page.pickTime(false) }
                ErrorLine { objectName: "endError"; text: ctrl.endError }

                Heading { text: "Qual a frequência?" }
                // Four chips: a row that scrolls sideways when the window is narrow.
                Flickable {
                    objectName: "frequencyChips"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    contentWidth: chipRow.width
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Row {
                        id: chipRow
                        height: parent.height
                        spacing: 10
                        Repeater {
                            model: ctrl.frequencyChips
                            CardFilter {
                                required property var modelData
                                anchors.verticalCenter: parent.verticalCenter
                                objectName: "frequency-" + modelData.key
                                title: modelData.label
                                selected: ctrl.frequency === modelData.key
                                tapAction: () => ctrl.chooseFrequency(modelData.key)
                            }
                        }
                    }
                }
                ColumnLayout {
                    objectName: "monthlySelector"
                    visible: ctrl.showsMonthly
                    Layout.fillWidth: true
                    spacing: 10
                    Heading { text: "Qual a recorrência?" }
                    Row {
                        spacing: 10
                        CardFilter { objectName: "fixedDay"; title: "Dia fixo do mês"; selected: ctrl.dayOfMonth > 0; tapAction: () => ctrl.chooseFixedDay() }
                        CardFilter { objectName: "fixedWeek"; title: "Semana fixa do mês"; selected: ctrl.weekOfMonth !== 0; tapAction: () => ctrl.chooseFixedWeek() }
                    }
                    VDropdown {
                        objectName: "dayOfMonthField"
                        visible: ctrl.dayOfMonth > 0
                        Layout.fillWidth: true
                        labelText: "Dia do Mês"
                        hintText: "Selecione um dia do mês"
                        items: ctrl.dayOptions
                        value: String(ctrl.dayOfMonth)
                        onChanged: (value) => ctrl.setDayOfMonth(Number(value))
                    }
                    VDropdown {
                        objectName: "weekOfMonthField"
                        visible: ctrl.weekOfMonth !== 0
                        Layout.fillWidth: true
                        labelText: "Semana do Mês"
                        hintText: "Selecione uma semana do mês"
                        items: ctrl.weekOptions
                        value: String(ctrl.weekOfMonth)
                        onChanged: (value) => ctrl.setWeekOfMonth(Number(value))
                    }
                }
                ColumnLayout {
                    objectName: "weekdaySelector"
                    visible: ctrl.showsWeekdays
                    Layout.fillWidth: true
                    // Without its heading (a fixed week of the month) nothing in it fills the width,
                    // and a layout grows no wider than such children: the row then stood left.
                    Layout.maximumWidth: 100000
                    spacing: 10
                    Heading { visible: !ctrl.showsMonthly; text: "Em qual dia?" }
                    WeekdayRow {}
                }
                ErrorLine { objectName: "frequencyError"; text: ctrl.frequencyError }

                SelectImageWidget {
                    id: coverPicker
                    Layout.fillWidth: true
                    title: "Capa (Opcional)"
                    subtitle: "Proporção sugerida: 16x9"
                    aspectRatio: 16 / 9
                    borderRadius: 16
                    type: "schedule"
                    typeProfile: "church"
                    initialUrl: ctrl.cover
                }
                // What the picker reports is the cover; none empties it.
                Connections {
                    target: coverPicker.controller
                    function onDelivered(url) { ctrl.cover = url ? url : "" }
                }
                VTextField {
                    objectName: "locationField"
                    Layout.fillWidth: true
                    labelText: "Local da programação (opcional)"
                    text: ctrl.location
                    onChanged: (text) => ctrl.location = text
                }
                Heading { text: "Visibilidade" }
                SwitchRow {
                    objectName: "publishSwitch"
                    Layout.fillWidth: true
                    title: "Publicar?"
                    line: "Caso desmarcado, será salvo como rascunho."
                    checked: ctrl.published
                    onToggled: (on) => ctrl.published = on
                }
                Item { Layout.preferredHeight: 24 }
            }
        }
    }
}
