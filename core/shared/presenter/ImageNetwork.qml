import QtQuick
import Velmar.Presenter

// A picture from a web address through the on-disk image cache; errorBuilder replaces it when
// it cannot be loaded (an empty address included). `round` or `radius` cut it to cover the item
// with round corners (`corners` "top" or "bottom": only those two, for a cover along one edge of
// a card); the cut is made when the picture is read, so it shows on every renderer.
Item {
    id: root
    property string url
    property int fit: Image.PreserveAspectCrop
    property Component errorBuilder
    property bool round: false
    property real radius: 0
    property string corners: "all"
    readonly property string finish: round ? "?round"
        : radius > 0 ? "?radius=" + Math.round(radius * Screen.devicePixelRatio) + (corners === "all" ? "" : "&" + corners) : ""
    readonly property string address: KitRules.networkImageSource(root.url)
    readonly property int status: url.trim() === "" ? Image.Error : image.status
    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Image {
        id: image
        anchors.fill: parent
        source: root.address === "" ? "" : root.address + root.finish
        fillMode: root.fit
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        asynchronous: true
        cache: true
        smooth: true
        sourceSize.width: Math.ceil(root.width * Screen.devicePixelRatio)
        sourceSize.height: Math.ceil(root.height * Screen.devicePixelRatio)
        clip: true
        visible: root.status !== Image.Error
    }
    Loader {
        anchors.fill: parent
        active: root.status === Image.Error
        sourceComponent: root.errorBuilder
    }
}
