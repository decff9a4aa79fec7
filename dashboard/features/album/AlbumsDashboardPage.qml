import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Album
import Velmar.Theme

// "Álbuns de Fotos": search, sort and visibility on the service, cards or a table, the pin.
Item {
    id: page
    objectName: "albumsDashboardPage"

    AlbumsDashboardPageController { id: ctrl }
    ModuleHomeShellState { id: shell }
    Rectangle { anchors.fill: parent; color: Theme.surface }

    Column {
        anchors.fill: parent
        ChurchHeaderSlot {
            id: header
            width: parent.width
            active: shell.showsHeader(KitState.windowWidth, shell.embedded)
        }
        Item {
            width: parent.width
            height: parent.height - header.height

            ModuleListView {
                id: moduleList
                anchors.fill: parent
                controller: ctrl.list
                title: "Álbuns de Fotos"
                showsBack: !shell.embedded
                emptyTitle: "Nenhum álbum encontrado"
                emptyText: ctrl.emptyText
                newLabel: "Novo"
                sidePadding: 20
                columns: [{ title: "Imagens", role: "images", width: 90, align: "center", icon: true, button: true },
                          { title: "Título", role: "title", width: 150 }, { title: "Descrição", role: "description", width: 250 },
                          { title: "Status", role: "visibility", width: 90, align: "center", icon: true }]
                // The photos' button of a row opens its photos, as the card's does.
                cellIcon: (role, value) => role === "images" ? { name: "imageOutline", color: Theme.primary } : moduleList.statusIcon(value)
                onCellTapped: (record, row, role) => { if (role === "images") ctrl.openPhotos(row, record.id) }
                statusOnIcon: "checkmarkCircleOutline"
                statusOffIcon: "closeSquareOutline"
                barActions: ToolButton {
                    objectName: "favoritePin"
                    ToolTip.visible: hovered
                    ToolTip.text: "Fixar no início"
                    contentItem: VIcon { name: ctrl.favorite ? "EvaIcons.pin" : "EvaIcons.pinOutline"; size: 20; color: Theme.onSurface }
                    onClicked: ctrl.toggleFavorite()
                }
                intro: Column {
                    spacing: 12
                    topPadding: 8
                    bottomPadding: 12
                    VTextField {
                        objectName: "albumSearch"
                        width: Math.min(parent.width, 500)
                        anchors.horizontalCenter: parent.horizontalCenter
                        hideBorder: true
                        radius: 56
                        color: Qt.alpha(Theme.secondaryContainer, 0.3)
                        hintText: "Buscar álbuns por título ou descrição..."
                        prefixIcon: Component { VIcon { name: "search"; size: 20; color: Theme.onSurfaceVariant } }
                        suffixIcon: Component {
                            ToolButton {
                                visible: ctrl.searchText !== ""
                                contentItem: VIcon { name: "close"; size: 18 }
                                onClicked: { ctrl.searchText = ""; ctrl.applyFilters() }
                            }
                        }
                        text: ctrl.searchText
                        onChanged: (t) => ctrl.searchText = t
                        onFieldSubmitted: ctrl.applyFilters()
                    }
                    Flickable {
                        width: Math.min(parent.width, dropdowns.width)
                        height: dropdowns.height
                        anchors.horizontalCenter: parent.horizontalCenter
                        contentWidth: dropdowns.width
                        flickableDirection: Flickable.HorizontalFlick
                        Row {
                            id: dropdowns
                            spacing: 16
                            Repeater {
                                model: [
                                    { label: "Ordenar por", key: "sortBy", value: ctrl.sortByLabel,
                                      items: ["Nome", "Data de Criação", "Data de Modificação"] },
                                    { label: "Ordem", key: "sortOrder", value: ctrl.sortOrderLabel,
                                      items: ["Crescente (A-Z)", "Decrescente (Z-A)"] },
                                    { label: "Visibilidade", key: "visibility", value: ctrl.visibilityLabel,
                                      items: ["Todos", "Públicos", "Privados"] }
                                ]
                                Column {
                                    id: filterColumn
                                    required property var modelData
                                    spacing: 4
                                    VText { text: filterColumn.modelData.label; font.pixelSize: VType.bodySmall; color: Theme.onSurfaceVariant }
                                    VDropdown {
                                        objectName: "albumFilter_" + filterColumn.modelData.key
                                        width: 180
                                        items: filterColumn.modelData.items
                                        value: filterColumn.modelData.value
                                        onChanged: (v) => {
                                            if (filterColumn.modelData.key === "sortBy") ctrl.sortByLabel = v
                                            else if (filterColumn.modelData.key === "sortOrder") ctrl.sortOrderLabel = v
                                            else ctrl.visibilityLabel = v
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Row {
                        visible: ctrl.hasActiveFilters
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 16
                        VButton { objectName: "applyFilters"; label: "Aplicar Filtros"; leadingIcon: "EvaIcons.searchOutline"; onClicked: ctrl.applyFilters() }
                        VButton { objectName: "clearFilters"; label: "Limpar Filtros"; primary: false; outlined: true; leadingIcon: "EvaIcons.trash2Outline"
                                  onClicked: ctrl.clearFilters() }
                    }
                }
                card: Rectangle {
                    id: card
                    property var record
                    property int index
                    readonly property bool hasCover: !!card.record && card.record.hasCover
                    implicitHeight: Math.max(84, Math.max(texts.implicitHeight + 32, card.hasCover ? 108 : 0))
                    radius: 15
                    color: Theme.primaryContainer
                    ImageNetwork {
                        id: cover
                        visible: card.hasCover
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: visible ? 76 : 0
                        height: 76
                        url: card.hasCover ? card.record.cover : ""
                    }
                    Column {
                        id: texts
                        x: card.hasCover ? 108 : 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - 56
                        spacing: 4
                        Row {
                            width: parent.width
                            spacing: 8
                            VIcon {
                                id: statusIcon
                                name: card.record && card.record.visibility ? "checkmarkCircleOutline" : "closeSquareOutline"
                                size: 20
                                color: Theme.onPrimaryContainer
                            }
                            VText {
                                width: parent.width - statusIcon.width - 8
                                maxLines: 2
                                font.bold: true
                                font.pixelSize: VType.titleMedium
                                color: Theme.onPrimaryContainer
                                text: card.record ? card.record.title : ""
                            }
                        }
                        VText { width: parent.width; maxLines: 2; color: Theme.onPrimaryContainer; text: card.record ? card.record.description : "" }
                        VText { width: parent.width; font.pixelSize: VType.bodySmall; color: Theme.onPrimaryContainer; text: card.record ? card.record.updatedText : "" }
                    }
                    ToolButton {
                        objectName: "albumPhotos"
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        ToolTip.visible: hovered
                        ToolTip.text: "Imagens"
                        contentItem: VIcon { name: "imageOutline"; size: 22; color: Theme.onPrimaryContainer }
                        onClicked: ctrl.openPhotos(card.index, card.record.id)
                    }
                }
                onOpenRequested: (record, row) => ctrl.openAlbum(row, record.id)
                onCreateRequested: ctrl.newAlbum()
            }
            CardLoadingPage {
                x: 20
                // Under the app bar: its chips and toggle stay pressable while a chip's first page loads.
                y: AppBarRules.expandedHeight + (moduleList.controller.chipRows.length ? moduleList.chipBandHeight : 0)
                width: parent.width - 40
                height: parent.height - y
                visible: !ctrl.list.loaded && ctrl.list.model.loading
                theme: 2
            }
        }
    }

    Component.onCompleted: ctrl.initState()
}
