import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Routers

// The church pages' header on wide windows: back to the home, the church chip, the module the
// user is in with the menu of all modules, then the public page, help, settings, assistant and
// profile. It shows nothing on windows narrower than 580.
Item {
    id: root
    objectName: "headerChurchWidget"
    implicitHeight: 68
    implicitWidth: 600
    readonly property bool wide: KitState.wide
    readonly property alias controller: headerState

    HeaderChurchWidgetState {
        id: headerState
        location: Router.current.path !== undefined ? Router.current.path : ""
    }
    HeaderUserState { id: userState }

    // The search runs again when the window's metrics or the theme change.
    Connections {
        target: KitState
        function onWindowChanged() { headerState.findCurrentModuleAndSection() }
    }
    Connections {
        target: Theme
        function onChanged() { headerState.findCurrentModuleAndSection() }
    }
    Component.onCompleted: headerState.findCurrentModuleAndSection()

    Row {
        id: leftSide
        visible: root.wide
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Item {
            objectName: "homeLogoButton"
            width: 40; height: 40
            anchors.verticalCenter: parent.verticalCenter
            // The logo's own press-and-hold stays off here.
            LogoVelmarSvg { anchors.centerIn: parent; size: 32; enabled: false }
            HoverHandler { id: logoHover; cursorShape: Qt.PointingHandCursor }
            TapTarget { radius: 23; onActivated: headerState.goHome() }
            ToolTip.visible: logoHover.hovered
            ToolTip.text: "Voltar para a tela inicial"
            ToolTip.delay: 500
        }
        Rectangle { width: 1; height: 28; color: Theme.outlineVariant; anchors.verticalCenter: parent.verticalCenter }

        HeaderChip {
            objectName: "churchChip"
            anchors.verticalCenter: parent.verticalCenter
            maxWidth: Math.max(120, root.width * 0.22)
            pictureUrl: headerState.churchLogo
            keepPictureSpace: true
            label: headerState.churchName
            tooltip: headerState.churchChipTooltip
            onClicked: headerState.openChurchHome()
        }
        HeaderChip {
            id: moduleChip
            objectName: "moduleChip"
            visible: headerState.showsModuleChip
            anchors.verticalCenter: parent.verticalCenter
            maxWidth: Math.max(120, root.width * 0.22)
            icon: headerState.moduleIcon !== "" ? headerState.moduleIcon : "EvaIcons.activity"
            label: headerState.moduleTitle
            trailingIcon: "EvaIcons.chevronDown"
            onClicked: {
                menu.entries = headerState.menuEntries()
                menu.open()
            }
            ModuleMenu {
                id: menu
                y: moduleChip.height + 6
                onChosen: (index, moduleId) => headerState.chooseMenuEntry(index, moduleId)
            }
        }
    }

    HeaderActions {
        visible: root.wide
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        user: userState
        profileTarget: userState.profileTarget
        showsPublicPage: headerState.showsPublicPage
        publicPageTooltip: headerState.publicPageTooltip
        onPublicPageRequested: headerState.openPublicPage()
    }
}
