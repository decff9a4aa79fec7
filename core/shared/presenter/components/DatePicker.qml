pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Components
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme

// The calendar dialog in pt_BR. mode: DatePickerState.Single, .Range or .MonthYear.
// open(typedText) opens at the typed date, or at the nearest bound when it lies outside the range.
PickerDialog { // qmllint disable alias
    id: dialog
    property alias mode: picker.mode
    property alias minimumDate: picker.minimumDate
    property alias maximumDate: picker.maximumDate
    readonly property alias controller: picker
    // Single: date; Range: start, end; MonthYear: the month's first day.
    signal picked(date date, date end, string text)

    // The choice is shown once the dialog is open: set while it was closed, under a title, the
    // days stayed unplaced, piled on the first cell.
    function openAt(typed) {
        choosingYear = false
        open()
        picker.openAt(typed || "")
    }
    // Range mode: opens with the period already chosen.
    function openRange(start, end) {
        choosingYear = false
        open()
        picker.openRange(start, end)
    }
    // The month's title opens the years, so a date decades away (a birth date) is two clicks
    // away, not hundreds of months.
    property bool choosingYear: false
    readonly property var years: {
        if (!choosingYear) return []
        const shown = picker.visibleYear
        const first = isNaN(picker.minimumDate.getTime()) ? shown - 100 : picker.minimumDate.getFullYear()
        const last = isNaN(picker.maximumDate.getTime()) ? shown + 100 : picker.maximumDate.getFullYear()
        const out = []
        for (let y = last; y >= first; --y) out.push(y)
        return out
    }

    standardButtons: Dialog.Cancel | Dialog.Ok
    onAccepted: {
        if (picker.mode === DatePickerState.Range) picked(picker.rangeStart, picker.rangeEnd, picker.selectedText) // qmllint disable type
        else picked(picker.selectedDate, picker.selectedDate, picker.selectedText)
    }

    DatePickerState { id: picker }

    // Enter or Return takes the shown choice like "OK". In a range the arrows walk a cursor, and
    // Enter or Space chooses its day as a click would; Enter without a cursor is "OK".
    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: 8
        focus: true
        Keys.onReturnPressed: if (!picker.chooseCursor()) dialog.accept()
        Keys.onEnterPressed: if (!picker.chooseCursor()) dialog.accept()
        Keys.onSpacePressed: picker.chooseCursor()
        // The arrows walk the days, a week up or down.
        Keys.onLeftPressed: if (!dialog.choosingYear) picker.step(-1)
        Keys.onRightPressed: if (!dialog.choosingYear) picker.step(1)
        Keys.onUpPressed: if (!dialog.choosingYear) picker.step(-7)
        Keys.onDownPressed: if (!dialog.choosingYear) picker.step(7)
        Label {
            text: picker.selectedText !== "" ? picker.selectedText : "Selecione"
            font.pixelSize: 24
            color: Theme.onSurface
        }
        RowLayout {
            ToolButton { text: "‹"; enabled: picker.canGoBack && !dialog.choosingYear; onClicked: picker.previous() }
            Label {
                visible: picker.mode === DatePickerState.MonthYear
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: String(picker.visibleYear)
                color: Theme.onSurface
            }
            ToolButton {
                objectName: "yearToggle"
                visible: picker.mode !== DatePickerState.MonthYear
                Layout.fillWidth: true
                focusPolicy: Qt.NoFocus
                text: picker.title + (dialog.choosingYear ? "  ▴" : "  ▾")
                font.capitalization: Font.MixedCase
                onClicked: dialog.choosingYear = !dialog.choosingYear
            }
            ToolButton { text: "›"; enabled: picker.canGoForward && !dialog.choosingYear; onClicked: picker.next() }
        }
        // Built only while shown, and by address: every page with a date field holds a picker.
        Loader {
            id: yearsLoader
            active: dialog.choosingYear
            visible: active
            Layout.preferredWidth: 7 * 40
            Layout.preferredHeight: 7 * 40
            source: active ? "qrc:/Velmar/Presenter/Components/DatePickerYears.qml" : ""
            onLoaded: {
                item.model = Qt.binding(() => dialog.years) // qmllint disable type
                item.shownYear = Qt.binding(() => picker.visibleYear) // qmllint disable type
                item.centre(Layout.preferredHeight) // qmllint disable type
            }
            Connections {
                target: yearsLoader.item
                ignoreUnknownSignals: true
                function onChosen(year) {
                    picker.showMonth(year, picker.visibleMonth)
                    dialog.choosingYear = false
                }
            }
        }
        GridLayout {
            visible: picker.mode !== DatePickerState.MonthYear && !dialog.choosingYear
            columns: 7
            columnSpacing: 0
            rowSpacing: 0
            Repeater {
                model: picker.weekDayNames
                Label {
                    required property string modelData
                    Layout.preferredWidth: 40
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    color: Theme.onSurfaceVariant
                }
            }
            Repeater {
                model: picker.days
                AbstractButton {
                    id: dayCell
                    required property var modelData
                    // A choice remakes every cell: a focused one would take the keys away with it.
                    focusPolicy: Qt.NoFocus
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    enabled: modelData.selectable
                    opacity: modelData.inMonth ? 1 : 0
                    onClicked: picker.choose(modelData.date)
                    background: Rectangle {
                        radius: 20
                        border.width: dayCell.modelData.cursor ? 2 : 0
                        border.color: dayCell.modelData.selected ? Theme.onPrimary : Theme.primary
                        color: dayCell.modelData.selected ? Theme.primary : dayCell.modelData.inRange ? Theme.secondaryContainer : "transparent"
                    }
                    contentItem: Label {
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: dayCell.modelData.day
                        color: dayCell.modelData.selected ? Theme.onPrimary : dayCell.enabled ? Theme.onSurface : Theme.outline
                    }
                }
            }
        }
        GridLayout {
            visible: picker.mode === DatePickerState.MonthYear
            columns: 3
            Repeater {
                model: picker.months
                Button {
                    required property var modelData
                    focusPolicy: Qt.NoFocus
                    Layout.fillWidth: true
                    flat: !modelData.selected
                    highlighted: modelData.selected
                    enabled: modelData.selectable
                    text: modelData.name
                    onClicked: picker.chooseMonth(picker.visibleYear, modelData.month)
                }
            }
        }
    }
}
