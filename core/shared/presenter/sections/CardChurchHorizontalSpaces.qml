import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// A church the user is linked to; pressing asks the page that holds the links to open it while
// it is available.
Rectangle {
    id: root
    property var church: ({})
    signal chosen()
    readonly property bool available: church.visibility === true
    implicitWidth: 320
    implicitHeight: content.implicitHeight + 40
    radius: 16
    color: Theme.secondaryContainer
    Rectangle { anchors.fill: parent; radius: 16; visible: tap.pressed; color: Qt.alpha(Theme.onSecondaryContainer, 0.12) }
    TapTarget { id: tap; enabled: root.available; radius: 19; onActivated: root.chosen() }
    ChurchCardContent {
        id: content
        x: 20; y: 20
        width: root.width - 40
        church: root.church
        subtitle: root.available ? SectionRules.categoryLabel(root.church.category) : "Igreja não disponível no momento"
        ink: Theme.onSecondaryContainer
    }
}
