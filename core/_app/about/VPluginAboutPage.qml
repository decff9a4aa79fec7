import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.About

// "/app/about": who this program is, with its versions.
VScaffold {
    id: page
    objectName: "aboutPage"

    AboutPageController { id: ctl }
    Component.onCompleted: ctl.load()

    backgroundColor: Theme.surface
    extendBodyBehindAppBar: true
    appBar: VAppBar { backgroundColor: "transparent" }

    body: ScrollView {
        id: scroll
        contentWidth: availableWidth
        Item {
            width: scroll.availableWidth
            implicitHeight: Math.max(scroll.height, column.implicitHeight + 60)
            Column {
                id: column
                anchors.centerIn: parent
                width: parent.width - 60
                spacing: 0
                LogoVelmarSvg { size: 120; anchors.horizontalCenter: parent.horizontalCenter }
                Item { width: 1; height: 24 }
                Column {
                    objectName: "aboutBlock"
                    visible: ctl.loaded
                    width: parent.width
                    spacing: 4
                    VText {
                        width: parent.width
                        textAlign: Text.AlignHCenter
                        font.bold: true
                        font.pixelSize: 22 * Theme.fontScale
                        color: Theme.onSurface
                        text: ctl.appName
                    }
                    Item { width: 1; height: 6 }
                    VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurface; text: ctl.packageName }
                    VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurface; text: ctl.baseVersionText }
                    VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurface; text: ctl.versionText }
                    VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurfaceVariant; text: "Desconhecido" }
                }
            }
        }
    }
}
