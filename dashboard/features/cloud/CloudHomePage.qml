import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Containers
import Velmar.Presenter.Pages
import Velmar.Theme
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Cloud

// The church's cloud drive: the folders and files of the top level or of one folder.
Item {
    id: page
    required property var record

    CloudHomePageState {
        id: controller
        folder: page.record
    }
    Component.onCompleted: controller.initState()
    // Pinned to the church's home, the drive is one of its destinations: the home has the
    // header, and there is nowhere to go back to.
    ModuleHomeShellState { id: shell }

    function go(destination) {
        if (destination && destination.location) Router.push(destination.location, destination.record)
    }
    // A navigation from an options menu leaves the menu first, so the new page is not under it.
    function goFromMenu(destination) {
        if (!destination || !destination.location) return
        VModal.closeTop(undefined)
        go(destination)
    }
    function openFolderOptions(row, id) {
        VModal.openModalPage(folderOptions, { row: row, itemId: id })
    }
    function openFileOptions(row, id) {
        VModal.openModalPage(fileOptions, { row: row, itemId: id })
    }
    function confirmRemoval(title, description, onYes) {
        VModal.showVDialog(title, {
            description: description,
            buttons: [{ label: "Não, manter", value: false, secondary: true, primary: false },
                      { label: "Sim, remover", value: true, primary: true }]
        }, function (answer) { if (answer === true) onYes() })
    }

    Connections {
        target: controller
        function onFileRemoved() { VModal.closeTop(true) }
        function onFolderRemoved() { VModal.closeTop(true) }
        function onFolderDialogDone() { VModal.closeTop(undefined) }
    }

    Component {
        id: fileOptions
        MoreOptionsWidget {
            id: fileMenu
            property int row
            property string itemId
            options: [
                OptionsMenu { label: "Visualizar arquivo"; icon: "eyeOutline"
                              onTap: page.goFromMenu(controller.fileDestination(fileMenu.row, fileMenu.itemId, false)) },
                OptionsMenu { label: "Detalhes e atividade"; icon: "info"
                              onTap: page.goFromMenu(controller.fileDestination(fileMenu.row, fileMenu.itemId, true)) },
                OptionsMenu { label: "Copiar link"; icon: "link"; onTap: controller.copyFileLink(fileMenu.row, fileMenu.itemId) },
                OptionsMenu { label: "Compartilhar link"; icon: "share"; onTap: controller.shareFileLink(fileMenu.row, fileMenu.itemId) },
                OptionsMenu { label: "Download"; icon: "download"; onTap: controller.downloadFile(fileMenu.row, fileMenu.itemId) },
                OptionsMenu { label: "Remover"; icon: "trash2Outline"
                              onTap: page.confirmRemoval("Deseja remover este arquivo?",
                                  "A exclusão permanente de arquivos é irreversível. Portanto, verifique se esses arquivos não estão sendo utilizados em um site ou de qualquer outra maneira, pois, uma vez excluídos, eles não poderão mais ser acessados.",
                                  function () { controller.removeFile(fileMenu.row, fileMenu.itemId) }) }
            ]
        }
    }
    Component {
        id: folderOptions
        MoreOptionsWidget {
            id: folderMenu
            property int row
            property string itemId
            options: [
                OptionsMenu { label: "Abrir pasta"; icon: "folderOutline"
                              onTap: page.goFromMenu(controller.folderDestination(folderMenu.row, folderMenu.itemId)) },
                OptionsMenu { label: "Download da pasta"; icon: "download"; onTap: controller.downloadFolder(folderMenu.row, folderMenu.itemId) },
                OptionsMenu { label: "Remover pasta"; icon: "trash2Outline"
                              onTap: page.confirmRemoval("Deseja remover esta pasta?",
                                  "A exclusão permanente de pastas é irreversível. Portanto, verifique se o conteúdo dessas pastas não está sendo utilizado em um site ou de qualquer outra maneira, pois, uma vez excluídas, as pastas e seus arquivos não poderão mais ser acessados. Quando uma pasta é excluída, os arquivos contidos nela também são excluídos.",
                                  function () { controller.removeFolder(folderMenu.row, folderMenu.itemId) }) }
            ]
        }
    }
    Component {
        id: newFolderPage
        Item {
            implicitWidth: 360
            implicitHeight: newFolderColumn.implicitHeight + 48
            ColumnLayout {
                id: newFolderColumn
                x: 24; y: 24
                width: parent.width - 48
                spacing: 16
                VText { text: "Nova Pasta"; font.pixelSize: VType.titleLarge; font.bold: true }
                VTextField { id: nameField; objectName: "newFolderName"; Layout.fillWidth: true
                             hintText: "Digite o nome da pasta"; autofocus: true
                             onFieldSubmitted: (text) => controller.createFolder(text) }
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: 8
                    VButton { label: "Cancelar"; primary: false; outlined: true; onClicked: VModal.closeTop(undefined) }
                    VButton { label: "Salvar"; onClicked: controller.createFolder(nameField.text) }
                }
            }
        }
    }

    // One folder or file row: icon box, name, the detail lines and the "more" button.
    component DriveRow: Rectangle {
        id: rowItem
        property string icon
        property string name
        property string detail
        property string status
        property string modified
        signal opened()
        signal more()
        width: parent ? parent.width : 0
        implicitHeight: rowLayout.implicitHeight + 16
        radius: 12
        color: rowHover.hovered || rowTap.pressed ? Theme.surfaceContainerHigh : "transparent"
        HoverHandler { id: rowHover }
        TapTarget { id: rowTap; radius: rowItem.radius + 3; onActivated: rowItem.opened() }
        RowLayout {
            id: rowLayout
            anchors.fill: parent
            anchors.margins: 8
            spacing: 12
            Rectangle {
                implicitWidth: 44; implicitHeight: 44; radius: 10
                color: Theme.primaryContainer
                VIcon { anchors.centerIn: parent; name: rowItem.icon; color: Theme.onPrimaryContainer }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                VText { Layout.fillWidth: true; text: rowItem.name; font.bold: true; maxLines: 1 }
                HighlightMessageCard { visible: rowItem.status !== ""; text: rowItem.status; colorSystem: "secondaryContainer" }
                VText { Layout.fillWidth: true; visible: rowItem.detail !== ""; text: rowItem.detail
                        color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
                VText { Layout.fillWidth: true; visible: rowItem.modified !== ""; text: rowItem.modified
                        color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall; maxLines: 2 }
            }
            GlyphButton { objectName: "moreButton"; icon: "EvaIcons.moreVertical"; size: 20; color: Theme.onSurfaceVariant; onClicked: rowItem.more() }
        }
    }

    // An entry of the "Adicionar" menu: its icon, then its text.
    component AddEntry: MenuItem {
        id: entry
        property string iconName
        contentItem: Row {
            spacing: 12
            VIcon { anchors.verticalCenter: parent.verticalCenter; name: entry.iconName; size: 20; color: Theme.onSurface }
            VText { anchors.verticalCenter: parent.verticalCenter; text: entry.text; color: Theme.onSurface }
        }
    }

    // A filter's caption over its dropdown.
    component FilterColumn: ColumnLayout {
        id: filterColumn
        property string caption
        property var items: []
        property string value
        signal chosen(string value)
        Layout.preferredWidth: 180
        VText { text: filterColumn.caption; font.bold: true; font.pixelSize: VType.bodySmall }
        VDropdown {
            objectName: "filterDropdown"
            Layout.fillWidth: true
            items: filterColumn.items
            value: filterColumn.value
            onChanged: (v) => filterColumn.chosen(v)
        }
    }

    // "Nenhuma ... encontrada." or the further-page button of a list.
    component ListEnd: Item {
        id: endItem
        property string kind
        property string emptyText
        property string moreText
        signal more()
        width: parent ? parent.width : 0
        implicitHeight: kind === "" ? 0 : 56
        VText { anchors.centerIn: parent; visible: endItem.kind === "empty"; text: endItem.emptyText
                color: Theme.onSurfaceVariant }
        VBusyIndicator { anchors.centerIn: parent; visible: endItem.kind === "loadingMore"; running: visible }
        VButton { anchors.centerIn: parent; visible: endItem.kind === "more"; label: endItem.moreText
                  primary: false; outlined: true; onClicked: endItem.more() }
    }

    VScaffold {
        anchors.fill: parent
        header: ChurchHeaderSlot { active: shell.showsHeader(KitState.windowWidth, shell.embedded); visible: active }
        appBar: VAppBar {
            title: controller.title
            centerTitle: false
            automaticallyImplyLeading: !shell.embedded
            HeaderIconButton {
                objectName: "favoriteButton"
                visible: !controller.loading
                icon: controller.favorite ? "EvaIcons.pin" : "EvaIcons.pinOutline"
                tooltip: "Fixar no início"
                onClicked: controller.toggleFavorite()
            }
            HeaderIconButton {
                objectName: "infoButton"
                visible: !controller.loading && controller.topLevel
                icon: "EvaIcons.infoOutline"
                tooltip: "Informações"
                onClicked: Router.push("/igreja/" + controller.churchId() + "/cloud/info")
            }
        }
        floatingActionButton: VButton {
            visible: !controller.loading
            label: "Adicionar"
            leadingIcon: "plus"
            onClicked: addMenu.open()
            Menu {
                id: addMenu
                y: -height
                width: 220
                MenuItem { text: "Adicionar"; enabled: false }
                AddEntry {
                    objectName: "newFolderEntry"
                    text: "Nova Pasta"
                    iconName: "folderAddOutline"
                    onTriggered: VModal.openModalPage(newFolderPage, {})
                }
                AddEntry {
                    objectName: "newFileEntry"
                    text: "Novo Arquivo"
                    iconName: "fileAddOutline"
                    onTriggered: {
                        const target = controller.uploadDestination()
                        Router.push(target.location, target.record).then(function () { controller.reloadFilesAfterUpload() })
                    }
                }
            }
        }
        body: Item {
            CardLoadingPage { width: parent.width; height: parent.height; theme: 2; visible: controller.loading }
            VScrollView {
                id: scroll
                width: parent.width
                height: parent.height
                visible: !controller.loading
                ColumnLayout {
                    width: parent.width
                    spacing: 12
                    // Kept clear of the refresh button in the top corner; a narrow window wraps it.
                    VText { objectName: "cloudWelcome"; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 16
                            Layout.maximumWidth: scroll.width - 2 * 56; text: "Bem vindo aos arquivos da igreja"
                            font.pixelSize: VType.titleLarge; font.bold: true; textAlign: Text.AlignHCenter }
                    VTextField {
                        objectName: "cloudSearch"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: Math.min(450, parent.width - 32)
                        hintText: "Pesquisar nos arquivos"
                        prefixIcon: Component { VIcon { name: "search"; size: 20 } }
                        text: controller.searchText
                        onTextChanged: controller.searchText = text
                    }
                    Flickable {
                        id: filterStrip
                        Layout.fillWidth: true
                        Layout.preferredHeight: filterRow.implicitHeight
                        contentWidth: filterRow.implicitWidth + 32
                        clip: true
                        // Centred in the strip when it fits, else from the page's margin.
                        RowLayout {
                            id: filterRow
                            x: Math.max(16, (filterStrip.width - implicitWidth) / 2)
                            spacing: 12
                            // Bound one by one, not through a model built from the choices: a
                            // rebuilt model would replace the dropdown that holds the keys.
                            FilterColumn { caption: "Tipo de Arquivo"; items: controller.mediaTypeOptions
                                           value: controller.mediaTypeChoice; onChosen: (v) => controller.chooseMediaType(v) }
                            FilterColumn { caption: "Ordenar Por"; items: controller.sortFieldOptions
                                           value: controller.sortFieldChoice; onChosen: (v) => controller.chooseSortField(v) }
                            FilterColumn { caption: "Ordem"; items: controller.sortOrderOptions
                                           value: controller.sortOrderChoice; onChosen: (v) => controller.chooseSortOrder(v) }
                        }
                    }
                    RowLayout {
                        visible: controller.hasActiveFilters
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 12
                        VButton { label: "Aplicar Filtros"; onClicked: controller.applyFilters() }
                        VButton { label: "Limpar Filtros"; primary: false; secondary: true; onClicked: controller.clearFilters() }
                    }
                    RowLayout {
                        Layout.alignment: Qt.AlignRight
                        Layout.rightMargin: 16
                        spacing: 0
                        VButton { label: "Lista"; leadingIcon: "list"; primary: !controller.gridMode; outlined: controller.gridMode
                                  radius: 8; onClicked: controller.gridMode = false }
                        VButton { label: "Grade"; leadingIcon: "grid"; primary: controller.gridMode; outlined: !controller.gridMode
                                  radius: 8; onClicked: controller.gridMode = true }
                    }

                    VText { Layout.leftMargin: 16; text: "Pastas"; font.pixelSize: VType.titleMedium; font.bold: true }
                    Column {
                        Layout.fillWidth: true
                        Layout.leftMargin: 8; Layout.rightMargin: 8
                        visible: !controller.gridMode
                        Repeater {
                            model: controller.gridMode ? null : controller.shownFolders
                            DriveRow {
                                required property int index
                                required property var model
                                icon: "folder"
                                name: model.displayName
                                modified: model.modifiedText
                                onOpened: page.go(controller.folderDestination(index, model.id))
                                onMore: page.openFolderOptions(index, model.id)
                            }
                        }
                    }
                    QzGrid {
                        Layout.fillWidth: true
                        visible: controller.gridMode
                        breakpoints: [650, 800, 950, 1200, 1600]
                        padding: 16; horizontalSpacing: 16; verticalSpacing: 16
                        itemCount: controller.gridMode ? controller.shownFolders.count : 0
                        itemBuilder: Component {
                            Rectangle {
                                id: folderCard
                                required property int index
                                readonly property var item: controller.shownFolders.get(index)
                                implicitHeight: 56
                                radius: 12
                                color: Theme.primaryContainer
                                TapTarget { radius: folderCard.radius + 3
                                            onActivated: page.go(controller.folderDestination(folderCard.index, folderCard.item.id)) }
                                RowLayout {
                                    anchors.fill: parent; anchors.margins: 8
                                    VIcon { name: "folder"; color: Theme.onPrimaryContainer }
                                    VText { Layout.fillWidth: true; text: folderCard.item.displayName || ""
                                            color: Theme.onPrimaryContainer; maxLines: 1 }
                                    GlyphButton { objectName: "moreButton"; icon: "EvaIcons.moreVertical"; size: 20; color: Theme.onPrimaryContainer
                                                  onClicked: page.openFolderOptions(folderCard.index, folderCard.item.id) }
                                }
                            }
                        }
                    }
                    ListEnd { Layout.fillWidth: true; kind: controller.foldersEnd; emptyText: "Nenhuma pasta encontrada."
                              moreText: "Carregar mais pastas"; onMore: controller.loadMoreFolders() }

                    VText { Layout.leftMargin: 16; text: "Arquivos"; font.pixelSize: VType.titleMedium; font.bold: true }
                    Column {
                        Layout.fillWidth: true
                        Layout.leftMargin: 8; Layout.rightMargin: 8
                        visible: !controller.gridMode
                        Repeater {
                            model: controller.gridMode ? null : controller.shownFiles
                            DriveRow {
                                required property int index
                                required property var model
                                icon: model.icon
                                name: model.displayName
                                status: model.statusText
                                detail: model.operationStatus === "READY" ? model.kindText : ""
                                modified: model.operationStatus === "READY" ? model.modifiedText : ""
                                onOpened: page.go(controller.fileDestination(index, model.id, false))
                                onMore: page.openFileOptions(index, model.id)
                            }
                        }
                    }
                    QzGrid {
                        Layout.fillWidth: true
                        visible: controller.gridMode
                        breakpoints: [500, 850, 950, 1200, 1600]
                        padding: 16; horizontalSpacing: 16; verticalSpacing: 16
                        itemCount: controller.gridMode ? controller.shownFiles.count : 0
                        itemBuilder: Component {
                            Rectangle {
                                id: card
                                required property int index
                                readonly property var item: controller.shownFiles.get(index)
                                implicitHeight: cardColumn.implicitHeight
                                radius: 12
                                color: Theme.surfaceContainer
                                TapTarget { radius: card.radius + 3
                                            onActivated: page.go(controller.fileDestination(card.index, card.item.id, false)) }
                                ColumnLayout {
                                    id: cardColumn
                                    width: parent.width
                                    spacing: 0
                                    RowLayout {
                                        Layout.fillWidth: true; Layout.margins: 8
                                        VIcon { name: card.item.icon || "" }
                                        ColumnLayout {
                                            Layout.fillWidth: true; spacing: 0
                                            VText { Layout.fillWidth: true; text: card.item.displayName || ""; font.bold: true; maxLines: 1 }
                                            VText { visible: card.item.operationStatus === "READY"; text: card.item.kindText || ""
                                                    color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
                                        }
                                        GlyphButton { objectName: "moreButton"; icon: "EvaIcons.moreVertical"; size: 20; color: Theme.onSurface
                                                      onClicked: page.openFileOptions(card.index, card.item.id) }
                                    }
                                    Item {
                                        Layout.fillWidth: true
                                        Layout.preferredHeight: 180
                                        clip: true
                                        HighlightMessageCard { anchors.centerIn: parent; visible: card.item.operationStatus === "PENDING"
                                                               text: "Processando..."; colorSystem: "secondaryContainer" }
                                        ImageNetwork { anchors.fill: parent; visible: card.item.operationStatus !== "PENDING" && card.item.showsThumbnail
                                                       radius: card.radius; corners: "bottom"
                                                       url: card.item.showsThumbnail ? card.item.thumbnailUrl : "" }
                                        VIcon { anchors.centerIn: parent; visible: card.item.operationStatus !== "PENDING" && !card.item.showsThumbnail
                                                name: card.item.icon || ""; size: 45; color: Theme.primary }
                                    }
                                }
                            }
                        }
                    }
                    ListEnd { Layout.fillWidth: true; kind: controller.filesEnd; emptyText: "Nenhum arquivo encontrado."
                              moreText: "Carregar mais arquivos"; onMore: controller.loadMoreFiles() }
                }
            }
            PullToRefresh {
                anchors.fill: scroll
                flickable: scroll.flickable
                refreshing: controller.files.refreshing || controller.folders.refreshing
                onRefresh: controller.refresh()
            }
        }
    }
}
