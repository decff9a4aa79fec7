import QtQuick
import Velmar.Presenter
import Velmar.Theme

// VFeedbackHost's notification cards (top centre) and text toasts (bottom centre). Its own
// file: VFeedbackHost loads it with the first toast or card, so their texts are not compiled
// at start.
Item {
    id: root
    // As wide as the window, but only the cards take the pointer (see VFeedbackHost).
    containmentMask: QtObject { function contains(point: point): bool { return false } }

    // Notification cards at the top centre; they leave in 500 ms.
    ListModel { id: notes }
    Connections {
        target: UiFeedback
        function onNotificationsChanged() { root.syncNotes() }
    }
    Component.onCompleted: syncNotes()
    function syncNotes() {
        const now = UiFeedback.notifications
        const ids = now.map(n => n.id) // qmllint disable type
        for (let i = notes.count - 1; i >= 0; --i) if (ids.indexOf(notes.get(i).noteId) < 0) notes.remove(i)
        for (const n of now) {
            let found = false
            for (let i = 0; i < notes.count; ++i) if (notes.get(i).noteId === n.id) found = true
            if (!found) notes.append({ noteId: n.id, title: n.title, body: n.body })
        }
    }
    ListView {
        id: noteList
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 420)
        height: contentHeight
        spacing: 8
        interactive: false
        model: notes
        remove: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 500 } }
        delegate: Rectangle {
            id: card
            objectName: "notificationCard"
            required property int noteId
            required property string title
            required property string body
            width: noteList.width // qmllint disable unqualified
            height: Math.max(44, texts.implicitHeight) + 30
            radius: 12
            color: Theme.surfaceContainerLowest
            border.color: Qt.alpha(Theme.outline, 0.2)
            Image {
                id: mark
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: 44; height: 44
                source: "image://picture/Velmar/Presenter/icons/logo.svg"
                sourceSize: Qt.size(88, 88) // qmllint disable type
            }
            Column {
                id: texts
                anchors.left: mark.right
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                VText { width: parent.width; text: card.title; color: Theme.onSurfaceVariant; font.pixelSize: VType.titleMedium; font.bold: true }
                VText { width: parent.width; text: card.body; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodyMedium }
            }
            TapHandler { onTapped: UiFeedback.tapNotification(card.noteId) }
        }
    }

    // Text toasts, bottom centre.
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Repeater {
            model: UiFeedback.toasts
            delegate: Rectangle {
                id: toast
                objectName: "toast"
                required property var modelData
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                width: Math.min(toastText.implicitWidth + 28, root.width - 32) // qmllint disable unqualified
                height: toastText.implicitHeight + 12
                radius: 10
                color: Theme.onSurface
                VText {
                    id: toastText
                    x: 14
                    y: 5
                    width: parent.width - 28
                    text: toast.modelData.text
                    color: Theme.surface
                    font.pixelSize: VType.titleMedium
                }
            }
        }
    }
}
