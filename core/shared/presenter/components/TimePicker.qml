import QtQuick
import Velmar.Presenter
import Velmar.Presenter.Components
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme

// Hours and minutes in the 24-hour form used in Brazil; picked(text) gives "HH:mm".
Dialog {
    id: dialog
    property int hour: 0
    property int minute: 0
    property int minuteStep: 1
    signal picked(int hour, int minute, string text)

    modal: true
    anchors.centerIn: Overlay.overlay
    standardButtons: Dialog.Cancel | Dialog.Ok
    onAboutToShow: {
        hours.currentIndex = hour
        minutes.currentIndex = Math.floor(minute / minuteStep)
    }
    onAccepted: {
        hour = hours.currentIndex
        minute = minutes.currentIndex * minuteStep
        picked(hour, minute, clock.timeText(hour, minute))
    }
    // timeText is static, and QML reaches a static method only through an instance.
    DatePickerState { id: clock }
    Component.onCompleted: {
        const ok = standardButton(Dialog.Ok)
        if (ok) ok.text = "OK"
        const cancel = standardButton(Dialog.Cancel)
        if (cancel) cancel.text = "Cancelar"
    }

    // Holds the keyboard while open, so Enter or Return takes the shown time like "OK".
    focus: true
    PressBarrier {}
    contentItem: RowLayout { // qmllint disable deferred-property-id
        focus: true
        Keys.onReturnPressed: dialog.accept()
        Keys.onEnterPressed: dialog.accept()
        Tumbler {
            id: hours
            model: 24
            delegate: Label {
                required property int modelData
                text: modelData < 10 ? "0" + modelData : modelData
                horizontalAlignment: Text.AlignHCenter
                color: Theme.onSurface
            }
        }
        Label { text: ":"; font.pixelSize: 24; color: Theme.onSurface }
        Tumbler {
            id: minutes
            model: Math.ceil(60 / dialog.minuteStep)
            delegate: Label {
                required property int modelData
                readonly property int value: modelData * dialog.minuteStep
                text: value < 10 ? "0" + value : value
                horizontalAlignment: Text.AlignHCenter
                color: Theme.onSurface
            }
        }
    }
}
