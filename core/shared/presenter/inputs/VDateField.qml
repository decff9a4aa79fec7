import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Inputs
import Velmar.Theme

// A day typed as "DD/MM/AAAA" (the slashes come by themselves) or chosen in the calendar. A whole
// text that is no real day within the bounds shows `invalidText`, the form's own message.
VTextField { // qmllint disable alias
    id: root
    property alias minimumDate: dateState.minimumDate
    property alias maximumDate: dateState.maximumDate
    property string invalidText
    // The day typed; invalid until the text is a whole, existing day.
    readonly property date date: dateState.date // qmllint disable type
    // Empty or a real day: what a form accepts.
    readonly property bool acceptable: dateState.acceptable
    signal datePicked(date date)
    // Starts the field from a day already written "dd/MM/yyyy" (a stored value).
    function setTyped(typed) { dateState.text = typed || "" }

    hintText: "DD/MM/AAAA"
    inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
    text: dateState.text
    editFilter: (previous, typed, cursor) => dateState.edit(previous, typed, cursor)
    onChanged: (t) => dateState.text = t
    errorText: dateState.text.length === 10 && !dateState.acceptable ? invalidText : ""
    suffixIcon: Component {
        ToolButton {
            objectName: "openCalendar"
            flat: true
            contentItem: VIcon { name: "EvaIcons.calendarOutline"; color: Theme.onSurfaceVariant }
            onClicked: picker.openAt(root.text) // qmllint disable unqualified
        }
    }

    DateFieldState { id: dateState }
    DatePicker {
        id: picker
        minimumDate: dateState.minimumDate // qmllint disable type
        maximumDate: dateState.maximumDate // qmllint disable type
        onPicked: (day) => { dateState.pick(day); root.datePicked(day) }
    }
}
