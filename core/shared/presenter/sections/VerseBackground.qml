import QtQuick

// The verse of the day's picture, covering its area (cropped, centred), darkened for white text.
Item {
    id: root
    property real radius: 0
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        clip: true
        color: "#3b2a1a"
        Image {
            anchors.fill: parent
            source: "image://picture/Velmar/Presenter/Sections/images/background_verse_of_day.svg"
            sourceSize: Qt.size(1200, 800) // qmllint disable type
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
    }
}
