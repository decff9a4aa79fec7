import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Document
import Velmar.Theme

// "Documentos": the church's documents with search, the filter panel, the pin and "Novo".
Item {
    id: page
    objectName: "documentDashboardPage"

    DocumentDashboardPageController { id: ctrl }
    ModuleHomeShellState { id: shell }
    Rectangle { anchors.fill: parent; color: Theme.surface }

    DatePicker {
        id: datePicker
        property string picking
        minimumDate: new Date(2020, 0, 1)
        maximumDate: new Date()
        onPicked: (day) => picking === "start" ? ctrl.setCustomStart(day) : ctrl.setCustomEnd(day)
    }

    Column {
        anchors.fill: parent
        ChurchHeaderSlot {
            id: header
            width: parent.width
            active: shell.showsHeader(KitState.windowWidth, shell.embedded)
        }
        VAppBar {
            id: bar
            width: parent.width
            title: "Documentos"
            automaticallyImplyLeading: !shell.embedded
            Row {
                visible: !ctrl.list.model.loading
                ToolButton {
                    objectName: "helpButton"
                    visible: KitState.windowWidth < 580
                    contentItem: VIcon { name: "questionMarkCircleOutline"; size: 20; color: Theme.onSurface }
                    onClicked: Router.push("/suporte/home")
                }
                ToolButton {
                    objectName: "favoritePin"
                    ToolTip.visible: hovered
                    ToolTip.text: "Fixar no início"
                    contentItem: VIcon { name: ctrl.favorite ? "EvaIcons.pin" : "EvaIcons.pinOutline"; size: 20; color: Theme.onSurface }
                    onClicked: ctrl.toggleFavorite()
                }
                ToolButton {
                    objectName: "cloudInfo"
                    contentItem: VIcon { name: "infoOutline"; size: 20; color: Theme.onSurface }
                    onClicked: ctrl.openCloudInfo()
                }
            }
        }
        Item {
            width: parent.width
            height: parent.height - header.height - bar.height

            ListView {
                id: documents
                objectName: "documentsList"
                anchors.fill: parent
                visible: ctrl.loaded
                clip: true
                spacing: 16
                model: ctrl.loaded ? ctrl.list.model : null
                cacheBuffer: 400
                // No reuse: a row set aside for reuse keeps its place in the Tab order, out of sight.
                reuseItems: false
                RowTabOrder { view: documents }
                ScrollBar.vertical: ScrollBar {}
                header: Column {
                    width: documents.width
                    spacing: 16
                    bottomPadding: 10
                    Item { width: 1; height: 32 }
                    VText {
                        objectName: "welcomeTitle"
                        // A narrow window wraps the greeting instead of cutting it at both sides.
                        width: Math.min(implicitWidth, parent.width - 40)
                        anchors.horizontalCenter: parent.horizontalCenter
                        textAlign: Text.AlignHCenter
                        text: "Bem vindo aos documentos da igreja"
                        font.bold: true
                        font.pixelSize: VType.headlineSmall
                        color: Theme.onSurface
                    }
                    VTextField {
                        objectName: "searchField"
                        width: Math.min(parent.width - 40, 450)
                        anchors.horizontalCenter: parent.horizontalCenter
                        hideBorder: true
                        radius: 56
                        color: Qt.alpha(Theme.secondaryContainer, 0.3)
                        hintText: "Pesquisar nos documentos"
                        prefixIcon: Component { VIcon { name: "search"; size: 20; color: Theme.onSurfaceVariant } }
                        text: ctrl.searchText
                        onChanged: (t) => ctrl.searchText = t
                    }
                    Flickable {
                        width: Math.min(parent.width, filters.width)
                        height: filters.height
                        anchors.horizontalCenter: parent.horizontalCenter
                        contentWidth: filters.width
                        flickableDirection: Flickable.HorizontalFlick
                        Row {
                            id: filters
                            spacing: 16
                            padding: 4
                            Repeater {
                                model: [
                                    { label: "Tipo de Documento", items: ctrl.availableCategories, value: ctrl.selectedKind, key: "kind" },
                                    { label: "Data de Modificação", items: ctrl.periodLabels, value: ctrl.selectedPeriodLabel, key: "period" },
                                    { label: "Autor/Sistema", items: ["Todos", "Usuário", "Sistema"], value: ctrl.authorLabel, key: "author" }
                                ]
                                Column {
                                    id: filterColumn
                                    required property var modelData
                                    spacing: 4
                                    VText { text: filterColumn.modelData.label; font.pixelSize: VType.bodySmall; color: Theme.onSurfaceVariant }
                                    VDropdown {
                                        objectName: "filter_" + filterColumn.modelData.key
                                        width: 180
                                        items: filterColumn.modelData.items
                                        value: filterColumn.modelData.value
                                        onChanged: (v) => {
                                            if (filterColumn.modelData.key === "kind") ctrl.selectedKind = v
                                            else if (filterColumn.modelData.key === "period") ctrl.selectedPeriodLabel = v
                                            else ctrl.authorLabel = v
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Row {
                        objectName: "customDates"
                        visible: ctrl.customPeriod
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 16
                        Repeater {
                            model: [{ label: "Data Início", text: ctrl.customStartText, which: "start" },
                                    { label: "Data Fim", text: ctrl.customEndText, which: "end" }]
                            Rectangle {
                                id: dateBox
                                required property var modelData
                                width: Math.min(180, (documents.width - 56) / 2)
                                height: 48
                                radius: 4
                                color: "transparent"
                                border.color: Theme.outline
                                Row {
                                    anchors.verticalCenter: parent.verticalCenter
                                    x: 12
                                    spacing: 8
                                    VIcon { name: "calendarOutline"; size: 18; color: Theme.onSurfaceVariant }
                                    VText {
                                        text: dateBox.modelData.text !== "" ? dateBox.modelData.text : dateBox.modelData.label
                                        color: dateBox.modelData.text !== "" ? Theme.onSurface : Theme.onSurfaceVariant
                                    }
                                }
                                TapTarget {
                                    objectName: "dateKeys"
                                    radius: 4
                                    onActivated: { datePicker.picking = dateBox.modelData.which; datePicker.openAt(dateBox.modelData.text) }
                                }
                            }
                        }
                    }
                    Row {
                        objectName: "filterActions"
                        visible: ctrl.hasActiveFilters
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 16
                        VButton { objectName: "applyFilters"; label: "Aplicar Filtros"; onClicked: ctrl.applyFilters() }
                        VButton { objectName: "clearFilters"; label: "Limpar Filtros"; primary: false; onClicked: ctrl.clearFilters() }
                    }
                    Column {
                        objectName: "emptyState"
                        visible: ctrl.list.model.count === 0 && !ctrl.list.model.loading
                        width: parent.width
                        spacing: 8
                        topPadding: 24
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            source: "image://picture/Velmar/Dashboard/Document/images/empty.svg"
                            sourceSize.height: 150
                            height: 150
                            fillMode: Image.PreserveAspectFit
                        }
                        VText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: "Nenhum documento encontrado"
                            font.bold: true
                            font.pixelSize: VType.headlineSmall
                            color: Theme.onSurface
                        }
                        VText {
                            width: parent.width - 40
                            anchors.horizontalCenter: parent.horizontalCenter
                            textAlign: Text.AlignHCenter
                            text: "Adicione o primeiro documento para utilizar o sistema da melhor forma possível."
                            color: Theme.onSurfaceVariant
                        }
                    }
                }
                delegate: Rectangle {
                    id: tile
                    required property var record
                    required property int index
                    x: 20
                    width: documents.width - 40
                    implicitHeight: Math.max(64, texts.implicitHeight + 24)
                    radius: 16
                    color: Theme.primaryContainer
                    VIcon {
                        id: fileIcon
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        name: "fileTextOutline"
                        size: 24
                        color: Theme.onPrimaryContainer
                    }
                    Column {
                        id: texts
                        x: 56
                        width: parent.width - x - (lock.visible ? 48 : 16)
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        VText {
                            width: parent.width
                            text: tile.record.title
                            font.bold: true
                            font.pixelSize: VType.titleMedium
                            color: Theme.onPrimaryContainer
                        }
                        VText {
                            visible: ctrl.hasText(tile.record.description)
                            width: parent.width
                            maxLines: 2
                            text: visible ? tile.record.description : ""
                            font.pixelSize: VType.bodySmall
                            color: Theme.onPrimaryContainer
                        }
                    }
                    VIcon {
                        id: lock
                        objectName: "systemLock"
                        visible: tile.record.system === true
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        name: "lockOutline"
                        size: 20
                        color: Theme.onPrimaryContainer
                        ToolTip.visible: lockHover.hovered
                        ToolTip.text: "Documento criado pelo sistema"
                        HoverHandler { id: lockHover }
                    }
                    TapTarget { objectName: "documentKeys"; radius: 16; onActivated: ctrl.openDocument(tile.index, tile.record.link) }
                }
                footer: Column {
                    width: documents.width
                    topPadding: 10
                    Item {
                        visible: ctrl.list.canLoadMore || ctrl.list.loadingMore
                        width: parent.width
                        height: 150
                        VBusyIndicator { anchors.centerIn: parent; running: ctrl.list.model.loading; visible: running }
                        VButton {
                            objectName: "loadMoreButton"
                            anchors.centerIn: parent
                            visible: !ctrl.list.model.loading
                            label: "Carregar mais"
                            onClicked: ctrl.list.fetchMore()
                        }
                    }
                    Item { width: 1; height: 86 }
                }
            }
            PullToRefresh {
                anchors.fill: documents
                visible: documents.visible
                flickable: documents
                refreshing: ctrl.list.refreshing
                onRefresh: ctrl.list.refresh()
            }
            CardLoadingPage {
                objectName: "documentsLoading"
                x: 20
                width: parent.width - 40
                height: parent.height
                visible: !ctrl.loaded
                theme: 2
            }
        }
    }

    RoundButton {
        objectName: "newButton"
        visible: ctrl.loaded
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        radius: 16
        padding: 16
        highlighted: true
        contentItem: Row {
            spacing: 8
            VIcon { name: "plus"; size: 20; color: Theme.onPrimary }
            VText { text: "Novo"; color: Theme.onPrimary }
        }
        onClicked: ctrl.newDocument()
        // The style marks its focus only by a faint tint: Tab would land on it unseen.
        FocusRing { shown: parent.visualFocus; radius: 19 }
    }

    Component.onCompleted: ctrl.initState()
}
