import QtQuick
import Velmar.Presenter.Components

// The day first, then the time; cancelling either changes nothing. chosen() reports both.
Item {
    id: root
    property alias minimumDate: datePicker.minimumDate
    property alias maximumDate: datePicker.maximumDate
    property string which
    property date day
    property date startAt
    signal chosen(string which, date day, int hour, int minute)

    // Opens for a field at a starting instant (a JS Date).
    function choose(field, at) {
        which = field
        startAt = at
        datePicker.openAt(Qt.formatDate(at, "dd/MM/yyyy"))
    }

    DatePicker {
        id: datePicker
        onPicked: (picked) => {
            root.day = picked
            timePicker.hour = root.startAt.getHours()
            timePicker.minute = root.startAt.getMinutes()
            timePicker.returnFocus = datePicker.returnFocus
            timePicker.open()
        }
    }
    TimePicker {
        id: timePicker
        onPicked: (hour, minute) => root.chosen(root.which, root.day, hour, minute)
    }
}
