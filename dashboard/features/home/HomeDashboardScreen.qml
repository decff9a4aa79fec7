import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections
import Velmar.Presenter.Containers
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Home

// The home's start tab "Inicio": greeting, verse of the day, the user's churches and the recent
// launches; a welcome view for a user without churches.
VScaffold {
    id: screen
    objectName: "homeDashboardScreen"

    HomeDashboardScreenState { id: dash }
    HeaderUserState { id: userState }
    Component.onCompleted: dash.initState()

    // The narrow window's bar; a wide window shows the home's header instead, so it is built
    // only while narrow.
    appBar: narrowBar.item as Item
    Loader {
        id: narrowBar
        active: !KitState.wide
        sourceComponent: VAppBar {
            automaticallyImplyLeading: false
            leading: Component {
                ProfileButton {
                    objectName: "appBarProfile"
                    size: 36
                    avatar: userState.avatar
                    onClicked: Router.push(userState.profileTarget)
                }
            }
            HeaderIconButton {
                icon: "EvaIcons.questionMarkCircleOutline"
                tooltip: "Suporte da Plataforma"
                onClicked: Router.push("/suporte/home")
            }
            HeaderIconButton {
                icon: "EvaIcons.settings2Outline"
                tooltip: "Configurações"
                onClicked: Router.push("/app/settings")
            }
        }
    }

    floatingActionButton: fab
    VButton {
        id: fab
        objectName: "newChurchButton"
        visible: screen.churchList.model.count > 0
        label: "Nova Igreja"
        leadingIcon: "EvaIcons.plus"
        radius: 16
        minimumHeight: 56
        onClicked: Router.push("/auth/church/onboarding")
    }

    readonly property var churchList: dash.churches

    body: Item {
        id: bodyRoot

        // The retry box and the welcome view are built only when shown, and load by address:
        // a start with churches neither compiles them nor loads their modules. The address is
        // given only then: naming it loads its module's library.
        Loader {
            id: retryBox
            objectName: "homeError"
            visible: screen.churchList.firstPageFailed && !churchList.model.loading
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            source: visible ? "qrc:/Velmar/Presenter/Pages/BoxTryAgain.qml" : ""
            onLoaded: item.message = Qt.binding(() => screen.churchList.model.error) // qmllint disable type
            Connections {
                target: retryBox.item
                ignoreUnknownSignals: true
                function onRetry() { screen.churchList.retry() }
            }
        }
        VBusyIndicator {
            objectName: "homeLoading"
            anchors.centerIn: parent
            running: visible
            visible: screen.churchList.model.count === 0 && !churchList.empty && !(churchList.firstPageFailed && !churchList.model.loading)
        }

        // Welcome view: no church yet.
        Loader {
            objectName: "welcomeView"
            anchors.fill: parent
            visible: screen.churchList.empty
            source: visible ? "qrc:/Velmar/Dashboard/Home/HomeWelcomeView.qml" : ""
            onLoaded: item.userId = Qt.binding(() => dash.userId) // qmllint disable type
        }

        VScrollView {
            id: scroll
            objectName: "churchesView"
            anchors.fill: parent
            implicitWidth: 0  // the column follows the view's width
            visible: screen.churchList.model.count > 0
            Connections {
                target: scroll.flickable
                function onAtYEndChanged() {
                    if (scroll.flickable.atYEnd && scroll.visible) screen.churchList.fetchMore()
                }
            }

            Column {
                id: content
                width: parent.width
                padding: 24
                spacing: 16

                Row {
                    spacing: 8
                    VText { anchors.verticalCenter: parent.verticalCenter; text: dash.greeting + ","
                            color: Theme.onSurfaceVariant; font.pixelSize: VType.titleLarge }
                    // Decoded off the UI thread, like the verse's picture: the first image a
                    // start reads makes Qt look through every image plug-in.
                    Image { objectName: "greetingImage"; anchors.verticalCenter: parent.verticalCenter
                            width: 28; height: 28; sourceSize.width: 56; sourceSize.height: 56; asynchronous: true
                            source: "image://picture/Velmar/Dashboard/Home/images/" + dash.greetingImage + ".svg" }
                }
                VText { objectName: "firstName"; width: content.width - 48; text: dash.firstNameLine
                        color: Theme.onSurface; font.pixelSize: VType.px(30); font.bold: true }
                VerseBox { width: content.width - 48; inset: 0 }
                // Only the development gateway shows the warning, so elsewhere it is not built.
                Loader {
                    objectName: "environmentWarning"
                    width: content.width - 48
                    visible: KitSession.devGateway
                    source: visible ? "qrc:/Velmar/Presenter/Cards/CardEnvironment.qml" : ""
                    onLoaded: { item.leftMargin = 0; item.rightMargin = 0 } // qmllint disable type
                }
                VText { text: "Igrejas"; color: Theme.onSurface; font.pixelSize: VType.titleLarge; font.bold: true }
                QzGrid {
                    id: churchGrid
                    objectName: "churchGrid"
                    width: content.width - 48
                    breakpoints: [500, 1250, 1600]
                    verticalSpacing: 20
                    horizontalSpacing: 24
                    // Cards below the first screen are built as they come into view.
                    viewTop: scroll.contentY - y
                    viewHeight: scroll.height
                    rowHeightHint: 105
                    Repeater {
                        model: screen.churchList.model
                        delegate: LazyGridCell {
                            id: cell
                            // The row's record is read (made a script object) only by a built
                            // card, not by every cell below the first screen.
                            required property var model
                            required property int index
                            grid: churchGrid
                            cellIndex: index
                            sourceComponent: CardChurchDashboard {
                                church: cell.model.record
                                onChosen: {
                                    const navigation = dash.openChurch(cell.index, cell.model.record.id || "")
                                    if (navigation.location) Router.push(navigation.location)
                                }
                            }
                        }
                    }
                }
                VButton {
                    objectName: "loadMoreButton"
                    visible: screen.churchList.canLoadMore || (churchList.model.loading && !churchList.refreshing)
                    enabled: !screen.churchList.model.loading
                    anchors.horizontalCenter: parent.horizontalCenter
                    outlined: true
                    primary: false
                    label: screen.churchList.model.loading ? "Carregando..." : "Carregar mais"
                    onClicked: screen.churchList.fetchMore()
                }
                // The launches below the churches load (and fetch) once the grid is laid out and
                // they come into view, so the churches do not wait for them.
                Loader {
                    id: launches
                    objectName: "recentFeaturesLoader"
                    width: content.width - 48
                    property bool built: false
                    // From the grid's bottom: the column places this loader only after the grid grew.
                    readonly property bool inView: churchGrid.height > 0
                        && churchGrid.y + churchGrid.height < scroll.contentY + scroll.height
                    onInViewChanged: if (inView) built = true
                    active: built
                    source: "qrc:/Velmar/Dashboard/Home/RecentFeaturesCards.qml"
                }
                // Room for the floating button, so it never covers the last card.
                Item { width: 1; height: fab.height + 32 }
            }
        }
        PullToRefresh {
            objectName: "homeRefresh"
            anchors.fill: scroll
            visible: scroll.visible
            flickable: scroll.flickable
            refreshing: screen.churchList.refreshing
            onRefresh: dash.callApi()
        }
    }
}
