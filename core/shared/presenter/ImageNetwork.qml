import QtQuick
import Velmar.Presenter

// A picture from a web address through the on-disk image cache; errorBuilder replaces it when
// it cannot be loaded (an empty address included).
Item {
    id: root
    property string url
    property int fit: Image.PreserveAspectCrop
    property Component errorBuilder
    readonly property int status: url.trim() === "" ? Image.Error : image.status
    implicitWidth: image.implicitWidth
    implicitHeight: image.implicitHeight

    Image {
        id: image
        anchors.fill: parent
        source: KitRules.networkImageSource(root.url)
        fillMode: root.fit
        horizontalAlignment: Image.AlignHCenter
        verticalAlignment: Image.AlignVCenter
        asynchronous: true
        cache: true
        smooth: true
        sourceSize: Qt.size(Math.ceil(root.width * Screen.devicePixelRatio), Math.ceil(root.height * Screen.devicePixelRatio)) // qmllint disable type
        clip: true
        visible: root.status !== Image.Error
    }
    Loader {
        anchors.fill: parent
        active: root.status === Image.Error
        sourceComponent: root.errorBuilder
    }
}
