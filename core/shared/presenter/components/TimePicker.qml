import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Components
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme

// Hours and minutes in the 24-hour form used in Brazil; picked(text) gives "HH:mm".
PickerDialog {
    id: dialog
    property int hour: 0
    property int minute: 0
    property int minuteStep: 1
    signal picked(int hour, int minute, string text)

    standardButtons: Dialog.Cancel | Dialog.Ok
    onAboutToShow: {
        hours.currentIndex = hour
        minutes.currentIndex = Math.floor(minute / minuteStep)
    }
    // The hours hold the keys once open: Up and Down turn them, Tab moves to the minutes.
    onOpened: hours.forceActiveFocus()
    onAccepted: {
        hour = hours.currentIndex
        minute = minutes.currentIndex * minuteStep
        picked(hour, minute, clock.timeText(hour, minute))
    }
    // timeText is static, and QML reaches a static method only through an instance.
    DatePickerState { id: clock }

    // Enter or Return takes the shown time like "OK".
    contentItem: RowLayout { // qmllint disable deferred-property-id
        focus: true
        Keys.onReturnPressed: dialog.accept()
        Keys.onEnterPressed: dialog.accept()
        TimeTumbler { id: hours; model: 24; format: value => value }
        Label { text: ":"; font.pixelSize: 24; color: Theme.onSurface }
        TimeTumbler {
            id: minutes
            model: Math.ceil(60 / dialog.minuteStep)
            format: value => value * dialog.minuteStep
        }
    }

    // A column turned by a drag or by the mouse wheel, a notch a step; the current value is
    // drawn strongest.
    component TimeTumbler: Tumbler {
        id: tumbler
        property var format: value => value
        property real wheelRest: 0
        focusPolicy: Qt.StrongFocus
        background: Rectangle {
            color: "transparent"
            radius: 8
            border.width: tumbler.activeFocus ? 2 : 0
            border.color: Theme.primary
        }
        delegate: Component {
            Label {
                required property int modelData
                required property int index  // the Tumbler's attached displacement reads it
                readonly property int value: tumbler.format(modelData)
                text: value < 10 ? "0" + value : value
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: Theme.onSurface
                font.bold: Math.abs(Tumbler.displacement) < 0.5
                opacity: 1 - 0.7 * Math.min(1, Math.abs(Tumbler.displacement) / (tumbler.visibleItemCount / 2))
            }
        }
        WheelHandler {
            onWheel: (event) => {
                tumbler.wheelRest += event.angleDelta.y
                while (Math.abs(tumbler.wheelRest) >= 120) {
                    const step = tumbler.wheelRest < 0 ? 1 : -1
                    tumbler.wheelRest += step * 120
                    tumbler.currentIndex = (tumbler.currentIndex + step + tumbler.count) % tumbler.count
                }
            }
        }
    }
}
