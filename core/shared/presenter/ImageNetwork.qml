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
    // Asked for only once the item has an area, and once the pass that laid it out is over: the
    // size is part of the ask, and a card's layout settles width and height one at a time, each
    // change starting a download and a decode of its own. A timer rather than a delayed binding:
    // the binding's late write also reaches a picture whose page has gone (a sheet closed as its
    // pictures take their size), and loading it there crashes; a timer's handler does not run
    // once the page's context is gone.
    readonly property string wanted: address === "" || width <= 0 || height <= 0 ? "" : address + finish
    onWantedChanged: asker.restart()
    Component.onCompleted: if (wanted !== "") asker.restart()
    Timer { id: asker; interval: 0; onTriggered: image.source = root.wanted }
    Loader {
        anchors.fill: parent
        active: root.status === Image.Error
        sourceComponent: root.errorBuilder
    }
}
