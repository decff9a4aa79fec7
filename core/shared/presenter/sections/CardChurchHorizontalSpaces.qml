import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Presenter.Sections

// A church the user is linked to; opens it while it is available.
Rectangle {
    id: root
    property var church: ({})
    readonly property bool available: church.visibility === true
    implicitWidth: 320
    implicitHeight: content.implicitHeight + 40
    radius: 16
    color: Theme.secondaryContainer
    Rectangle { anchors.fill: parent; radius: 16; visible: tap.pressed; color: Qt.alpha(Theme.onSecondaryContainer, 0.12) }
    TapHandler {
        id: tap
        enabled: root.available
        onTapped: {
            const location = ChurchCards.openLinked(root.church)
            if (location !== "") Router.push(location, root.church)
        }
    }
    ChurchCardContent {
        id: content
        x: 20; y: 20
        width: root.width - 40
        church: root.church
        subtitle: root.available ? SectionRules.categoryLabel(root.church.category) : "Igreja não disponível no momento"
        ink: Theme.onSecondaryContainer
    }
}
