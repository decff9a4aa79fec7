import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.App.Support

// "/suporte/search": the questions matching the typed text, with the assistant's card above.
Item {
    id: page
    property VTextField searchField: null

    // Scroll views take the keys when they are created; the skeleton made with the page and the
    // assistant's card come and go while the member types, so the keys go back to the field.
    function keepTyping() { if (searchField) searchField.input.forceActiveFocus() }
    function holdsFocus(item) {
        for (let i = page.Window.activeFocusItem; i; i = i.parent) if (i === item) return true
        return false
    }
    Component.onCompleted: Qt.callLater(keepTyping) // qmllint disable type

    SearchPageController { id: ctrl }

    IsNotLoggedinPage { anchors.fill: parent; visible: !ctrl.signedIn }

    VScaffold {
        anchors.fill: parent
        visible: ctrl.signedIn
        appBar: VAppBar {
            backgroundColor: Theme.surfaceContainerHighest
            automaticallyImplyLeading: false
            titleSpacing: 8
            titleItem: Component {
                VTextField {
                    id: field
                    objectName: "searchField"
                    width: parent ? parent.width : 300
                    radius: 56
                    color: Theme.surfaceContainerLowest
                    hintText: "Qual é sua dúvida?"
                    autofocus: true
                    text: ctrl.text
                    onTextChanged: ctrl.text = text
                    onFieldSubmitted: t => ctrl.submit(t)
                    Component.onCompleted: page.searchField = field
                    prefixIcon: Component {
                        VToolButton {
                            objectName: "searchBackButton"
                            contentItem: MaterialGlyph { name: "arrow_back" }
                            onClicked: Navigation.pop()
                        }
                    }
                    suffixIcon: Component {
                        VToolButton {
                            objectName: "searchClearButton"
                            visible: ctrl.text !== ""
                            contentItem: MaterialGlyph { name: "close" }
                            onClicked: ctrl.clear()
                        }
                    }
                }
            }
        }
        body: Item {
            // Filled by its parent: the skeleton's own width measure loops.
            CardLoadingPage { anchors.fill: parent; implicitWidth: 0; visible: ctrl.loading; theme: 3 }
            VScrollView {
                id: scroll
                anchors.fill: parent
                visible: !ctrl.loading
                Column {
                    width: Math.min(560, parent.width - 32)
                    x: (parent.width - width) / 2
                    // Narrow, the list reaches under the refresh button in the corner: start below it.
                    topPadding: x + width > parent.width - refresher.hintRoom ? Math.max(16, refresher.hintRoom) : 16
                    bottomPadding: 16
                    // Rebuilt whenever a search completes, so each result set asks again.
                    Loader {
                        width: parent.width
                        active: !ctrl.loading && ctrl.view !== "prompt"
                        sourceComponent: VAiSearchCard { query: ctrl.text }
                        onLoaded: if (page.holdsFocus(item)) page.keepTyping()
                    }
                    Item {
                        visible: ctrl.view === "card"
                        width: 1; height: 0
                    }
                    Column {
                        visible: ctrl.view === "results"
                        width: parent.width
                        spacing: 2
                        Repeater {
                            model: ctrl.list.model
                            FaqTile {
                                required property int index
                                required property var model
                                objectName: "searchResult"
                                first: index === 0
                                last: index === ctrl.list.model.count - 1
                                boldTitle: true
                                title: model.title || ""
                                subtitle: model.category && model.category.title ? model.category.title : ""
                                onTapped: {
                                    const path = ctrl.pathAt(index, model.id || "")
                                    if (path !== "") Navigation.push(path, ctrl.recordAt(index, model.id || ""))
                                }
                            }
                        }
                    }
                    Item {
                        visible: ctrl.view === "results" && ctrl.canLoadMore
                        width: parent.width
                        implicitHeight: 80
                        VButton {
                            objectName: "loadMoreButton"
                            anchors.centerIn: parent
                            primary: false
                            secondary: true
                            label: "Carregar mais"
                            onClicked: ctrl.loadMore()
                        }
                    }
                    Column {
                        objectName: "searchPrompt"
                        visible: ctrl.view === "prompt"
                        width: parent.width
                        padding: 24
                        Image {
                            anchors.horizontalCenter: parent.horizontalCenter
                            source: "image://picture/Velmar/App/Support/images/3d_zoom.svg"
                            width: 150; height: 150
                            sourceSize.width: 300; sourceSize.height: 300
                        }
                        Item { width: 1; height: 16 }
                        VText { width: parent.width - 48; text: "Digite sua dúvida no campo de busca"; textAlign: Text.AlignHCenter
                                font.pixelSize: VType.bodyLarge; font.bold: true }
                    }
                }
            }
            PullToRefresh {
                id: refresher
                anchors.fill: scroll
                visible: scroll.visible
                flickable: scroll.flickable
                onRefresh: ctrl.refresh()
            }
        }
    }
}
