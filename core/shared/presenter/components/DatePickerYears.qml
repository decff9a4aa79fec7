import QtQuick
import QtQuick.Controls
import Velmar.Theme

// The calendar's years, newest first, four to a row: chosen(year) when one is pressed.
GridView {
    id: list
    objectName: "yearList"
    property int shownYear
    signal chosen(int year)
    clip: true
    cellWidth: width / 4
    cellHeight: 48
    ScrollBar.vertical: ScrollBar {}

    // The shown year's row in the middle of `room`, the height the list is given (its column
    // has not laid it out yet when it is made).
    function centre(room) {
        const years = model || []
        const row = Math.floor(Math.max(0, years.indexOf(shownYear)) / 4)
        const rows = Math.ceil(years.length / 4)
        contentY = Math.max(0, Math.min(row * cellHeight - (room - cellHeight) / 2, rows * cellHeight - room))
    }

    delegate: AbstractButton {
        id: yearCell
        required property int modelData
        width: list.cellWidth
        height: list.cellHeight
        focusPolicy: Qt.NoFocus
        onClicked: list.chosen(modelData)
        background: Rectangle {
            anchors.fill: parent
            anchors.margins: 6
            radius: height / 2
            color: yearCell.modelData === list.shownYear ? Theme.primary : yearCell.hovered ? Theme.secondaryContainer : "transparent"
        }
        contentItem: Label {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: yearCell.modelData
            color: yearCell.modelData === list.shownYear ? Theme.onPrimary : Theme.onSurface
        }
    }
}
