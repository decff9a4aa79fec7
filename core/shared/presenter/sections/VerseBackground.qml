import QtQuick

// The verse of the day's picture, covering its area (cropped, centred), darkened for white text.
// With a radius the picture is cut round as it is read: a clip is only ever a rectangle, so it
// would leave the picture's corners square over the rounded box.
Item {
    id: root
    property real radius: 0
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        clip: true
        color: "#3b2a1a"
        // Only the band the box shows is drawn (the whole drawing was 3.7 MB of every home),
        // its size rounded up in steps so that resizing the window seldom draws it again; a
        // rounded one is read at the box's own size, as its corners must fall on the box's. The
        // size is set before the address, so no read is asked for at a size not yet known.
        Image {
            objectName: "versePicture"
            anchors.fill: parent
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            function fit() {
                const rounded = root.radius > 0
                const band = rounded ? Qt.size(Math.ceil(width), Math.ceil(height))
                                     : Qt.size(Math.ceil(width / 128) * 128, Math.ceil(height / 64) * 64)
                if (band.width <= 0 || band.height <= 0) return
                sourceSize = band
                source = "image://picture/Velmar/Presenter/Sections/images/background_verse_of_day.svg?cover"
                         + (rounded ? "&radius=" + Math.round(root.radius) : "")
            }
            onWidthChanged: fit()
            onHeightChanged: fit()
            Component.onCompleted: fit()
        }
    }
}
