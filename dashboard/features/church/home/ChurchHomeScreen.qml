import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Containers
import Velmar.Presenter.Pages
import Velmar.Presenter.Sections
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Church.Home

// The content of the church home's "Inicio": the church card, quick links, the profile score,
// the analytics area, the church's dashboard sections and the "Menu" button.
Item {
    id: root
    readonly property alias controller: screenState
    readonly property alias tour: tourLayer

    ChurchHomeScreenController {
        id: screenState
        onCelebrate: (steps) => {
            confetti.play()
            // Once the next frame is drawn, so every target has its place.
            Qt.callLater(() => tourLayer.begin(steps))
        }
    }
    Component.onCompleted: screenState.start()

    GuidedTour {
        id: tourLayer
        targets: ({ churchCard: churchCard, progressCard: progress, addApps: chips.addApps, menu: menuButton })
    }
    Component { id: sheetComponent; SlideUpSheet {} }
    Component { id: scoreComponent; ChurchProgressScreen {} }
    Component { id: menuComponent; MenuExpandedPage {} }

    // The open "Menu" sheet; null while closed.
    property var menuSheet: null
    function openMenu() {
        const sheet = sheetComponent.createObject(root, {
            pageComponent: menuComponent, transparent: true, maxHeightShare: 0.9,
            pageProperties: { sections: screenState.sections, opener: screenState, blurSource: content }
        })
        // The sheet may close as the screen is torn down, when `root` no longer resolves.
        sheet.closed.connect(() => { if (root && root.menuSheet === sheet) root.menuSheet = null })
        root.menuSheet = sheet
    }

    Loader {
        anchors.fill: parent
        active: !screenState.signedIn
        sourceComponent: PrivateProfilePage {}
    }

    Item {
        id: content
        anchors.fill: parent
        visible: screenState.signedIn

        VAppBar {
            id: bar
            objectName: "gestaoAppBar"
            visible: !KitState.wide
            height: visible ? implicitHeight : 0
            width: parent.width
            title: "Gestão"
            titleSpacing: 8
            GlyphButton {
                objectName: "scoreAction"
                icon: "Icons.speed"
                onClicked: sheetComponent.createObject(root, { pageComponent: scoreComponent })
            }
            GlyphButton {
                objectName: "shareAction"
                icon: "EvaIcons.share"
                ToolTip.visible: shareHover.hovered
                ToolTip.text: "Compartilhar igreja"
                HoverHandler { id: shareHover }
                onClicked: Router.push(screenState.path("/igreja/:churchId/compartilhar"))
            }
            GlyphButton {
                objectName: "helpAction"
                icon: "EvaIcons.questionMarkCircle"
                onClicked: Router.push("/suporte/home")
            }
        }

        Flickable {
            id: flick
            objectName: "homeScroll"
            anchors.top: bar.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            contentHeight: column.implicitHeight
            // Room for the floating button after the last piece; Tab keeps what it reaches above it.
            bottomMargin: 96
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            property real lastY: 0
            onContentYChanged: {
                if (dragging || flicking) screenState.userScrolled(contentY - lastY)
                lastY = contentY
            }
            // Pulled down past the top: load again.
            onDragEnded: if (contentY < -70) screenState.callApi()
            ScrollBar.vertical: ScrollBar { visible: KitState.scrollbarWidth; policy: ScrollBar.AsNeeded }

            Column {
                id: column
                width: flick.width
                spacing: 0

                Item { width: 1; height: 16 }
                ChurchCardWidget {
                    id: churchCard
                    objectName: "churchCard"
                    width: Math.min(parent.width - 32, 580)
                    anchors.horizontalCenter: parent.horizontalCenter
                    church: screenState.church
                    editable: screenState.canEditChurch
                    onTapped: Router.push(screenState.path("/igreja/:churchId/profile/edit"))
                }
                Item { width: 1; height: 16 }
                Flickable {
                    id: chips
                    objectName: "quickLinks"
                    property Item addApps: null
                    width: parent.width
                    height: chipRow.height
                    contentWidth: Math.max(width, chipRow.width + 32)
                    flickableDirection: Flickable.HorizontalFlick
                    interactive: chipRow.width + 32 > width
                    clip: true
                    Row {
                        id: chipRow
                        x: Math.max(16, (chips.width - width) / 2)
                        spacing: 6
                        Repeater {
                            model: screenState.quickLinks
                            CardFilter {
                                required property var modelData
                                objectName: "quickLink_" + modelData.title.trim()
                                title: modelData.title
                                icon: modelData.icon
                                selected: modelData.selected
                                tapAction: () => Router.push(modelData.route)
                                Component.onCompleted: if (modelData.tourTarget === "addApps") chips.addApps = this
                                Component.onDestruction: if (chips.addApps === this) chips.addApps = null
                            }
                        }
                    }
                }
                Item { width: 1; height: 16 }
                Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }

                Column {
                    objectName: "progressBlock"
                    width: parent.width
                    visible: screenState.showProgressBlock
                    Item { width: 1; height: 16 }
                    ProfileProgressWidget {
                        id: progress
                        width: Math.min(parent.width - 32, 580)
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                    Item { width: 1; height: 16 }
                    Rectangle { width: parent.width; height: 1; color: Theme.outlineVariant }
                }

                AnalyticsDashboard { width: parent.width }

                Item { width: 1; height: 16 }
                CardWithoutPermissionsWidget {
                    objectName: "noPermissionCard"
                    visible: screenState.showNoPermissionCard
                    width: Math.min(parent.width - 32, 580)
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Item { width: 1; height: screenState.showNoPermissionCard ? 16 : 0 }

                ListSectionsModules {
                    objectName: "sectionList"
                    width: parent.width
                    // The sections below the window are built as they come into view.
                    viewTop: flick.contentY - y
                    viewHeight: flick.height
                    sections: screenState.sections
                    loading: !screenState.sectionsLoaded && screenState.errorText === ""
                    errorText: screenState.errorText
                    retryGiven: screenState.errorText !== ""
                    onRetryRequested: screenState.callApi()
                    onModuleOpened: id => screenState.openModule(id)
                }

                Item { width: 1; height: 24 }
                LumenAiBox { width: Math.min(parent.width - 32, 580); anchors.horizontalCenter: parent.horizontalCenter }
                Item { width: 1; height: 24 }
                VText {
                    width: parent.width
                    textAlign: Text.AlignHCenter
                    text: "Sua igreja, organizada em um só lugar."
                    color: Theme.onSurfaceVariant
                    font.pixelSize: VType.bodySmall
                }
            }
        }

        ConfettiLayer {
            id: confetti
            anchors.fill: flick
            z: 5
        }

        Rectangle {
            id: menuButton
            objectName: "menuButton"
            visible: screenState.showMenuButton
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 16
            width: menuRow.implicitWidth + 40
            height: 56
            radius: 16
            z: 6
            color: menuArea.pressed ? Qt.darker(Theme.primary, 1.1) : Theme.primary
            scale: screenState.menuShown ? 1 : 0
            Behavior on scale {
                NumberAnimation { duration: 400; easing.type: Easing.BezierSpline; easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1] }
            }
            Row {
                id: menuRow
                anchors.centerIn: parent
                spacing: 10
                VIcon { name: "image://picture/Velmar/Presenter/icons/menu.svg"; size: 22; color: Theme.onPrimary; anchors.verticalCenter: parent.verticalCenter }
                VText { text: "Menu"; color: Theme.onPrimary; font.pixelSize: VType.labelLarge; font.bold: true
                        anchors.verticalCenter: parent.verticalCenter }
            }
            // A MouseArea takes the press, so the tile under the button never sees it.
            MouseArea {
                id: menuArea
                objectName: "menuButtonArea"
                anchors.fill: parent
                enabled: menuButton.scale > 0.5
                cursorShape: Qt.PointingHandCursor
                onClicked: root.openMenu()
            }
            KeyTapTarget { enabled: menuButton.scale > 0.5; radius: height / 2 + 3; onActivated: root.openMenu() }
        }
    }
}
