import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Theme
import Velmar.Dashboard.People

// "Formulário de Cadastro": the sections of the church's membership form, dragged by their
// handle to a new place; saved only with "Salvar configurações".
Item {
    id: page
    objectName: "formNewsPeoplesPage"

    FormNewsPeoplesPageController { id: ctrl }
    Component.onCompleted: ctrl.loadInitialJson()

    // The keyboard's drag: the arrows move a section one place, and its handle keeps the keys.
    function moveSection(index, by) {
        const to = index + by
        if (to < 0 || to >= sectionList.count) return
        ctrl.onReorder(index, by > 0 ? to + 1 : to)
        Qt.callLater(() => {
            const moved = sectionList.itemAtIndex(to) as Item // qmllint disable unqualified
            if (moved) moved.keyHandle.forceActiveFocus(Qt.TabFocusReason)
        })
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Formulário de Cadastro"
            IconAction {
                objectName: "formHelp"
                glyph: "EvaIcons.questionMarkCircleOutline"
                tip: "Ajuda"
                onClicked: VModal.showHelperText("Este formulário é usado para que as pessoas se cadastrem na igreja como membros, visitantes ou frequentadores. Você pode organizá-lo em seções, e cada seção pode conter vários campos.\n\nAlguns campos são obrigatórios e indispensáveis (marcados com uma bolinha verde), enquanto outros são opcionais (marcados com uma bolinha vermelha), permitindo flexibilidade na personalização.\n\nApós salvar, o formulário ficará disponível para novos cadastros na igreja.", "Formulário de Cadastro")
            }
        }
        body: Item {
            VText {
                objectName: "noSections"
                anchors.centerIn: parent
                visible: ctrl.count === 0
                text: "Nenhuma seção adicionada"
                color: Theme.onSurfaceVariant
            }
            VScrollView {
                id: scroll
                anchors.fill: parent
                visible: ctrl.count > 0
                ColumnLayout {
                    x: 16
                    width: scroll.width - 32
                    spacing: 12
                    Item { implicitHeight: 4 }
                    VText {
                        Layout.fillWidth: true
                        text: "Pressione e segure para arrastar e reordenar as seções."
                        color: Theme.onSurfaceVariant
                    }
                    ListView {
                        id: sectionList
                        objectName: "sectionList"
                        Layout.fillWidth: true
                        Layout.preferredHeight: contentHeight
                        interactive: false
                        spacing: 12
                        model: ctrl.sections
                        delegate: Item {
                            id: slot
                            required property int index
                            required property var model
                            width: sectionList.width
                            height: card.height
                            z: handle.drag.active ? 10 : 0
                            property alias keyHandle: handleKeys

                            Rectangle {
                                id: card
                                objectName: "section " + slot.index
                                width: parent.width
                                height: content.implicitHeight + 32
                                radius: 16
                                color: Theme.surfaceContainer
                                border.color: handle.drag.active ? Theme.primary : Theme.outlineVariant
                                RowLayout {
                                    id: content
                                    x: 8
                                    y: 16
                                    width: parent.width - 24
                                    spacing: 8
                                    Rectangle {
                                        id: handleMark
                                        Layout.alignment: Qt.AlignTop
                                        implicitWidth: 28
                                        implicitHeight: 40
                                        radius: 8
                                        color: handle.containsMouse ? Theme.surfaceContainerHigh : "transparent"
                                        VText { anchors.centerIn: parent; text: "⠿"; font.pixelSize: 20; color: Theme.onSurfaceVariant }
                                        KeyTapTarget {
                                            id: handleKeys
                                            objectName: "moveSection " + slot.index
                                            radius: 11
                                            Keys.onUpPressed: page.moveSection(slot.index, -1)
                                            Keys.onDownPressed: page.moveSection(slot.index, 1)
                                        }
                                        MouseArea {
                                            id: handle
                                            objectName: "dragHandle " + slot.index
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            cursorShape: Qt.SizeVerCursor
                                            drag.target: card
                                            drag.axis: Drag.YAxis
                                            onReleased: {
                                                const middle = slot.y + card.y + card.height / 2
                                                let target = sectionList.indexAt(10, middle)
                                                if (target < 0) target = middle < 0 ? 0 : sectionList.count - 1
                                                card.y = 0
                                                if (target === slot.index) return
                                                // Moving down drops after the target, counted before the move.
                                                ctrl.onReorder(slot.index, target > slot.index ? target + 1 : target)
                                            }
                                        }
                                    }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 6
                                        VText { Layout.fillWidth: true; text: slot.model.title; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
                                        VText { Layout.fillWidth: true; text: slot.model.description; color: Theme.onSurfaceVariant }
                                        Repeater {
                                            model: slot.model.fields
                                            delegate: RowLayout {
                                                id: fieldLine
                                                required property var modelData
                                                spacing: 8
                                                FieldDot { required: fieldLine.modelData.isRequired }
                                                VText { text: fieldLine.modelData.name; color: Theme.onSurface }
                                            }
                                        }
                                        RowLayout {
                                            spacing: 8
                                            VButton { objectName: "editSection " + slot.index; label: "Editar"; outlined: true; primary: false; leadingIcon: "EvaIcons.edit2Outline"; onClicked: ctrl.editSection(slot.index) }
                                            VButton { objectName: "removeSection " + slot.index; label: "Excluir"; outlined: true; primary: false; leadingIcon: "EvaIcons.trash2Outline"; onClicked: ctrl.removeSection(slot.index) }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    Item { implicitHeight: 96 }
                }
            }
        }
        floatingActionButton: VButton {
            objectName: "addSection"
            label: "+"
            onClicked: ctrl.addSection()
        }
        bottomBar: VBottomAppBar {
            padding: 16
            VButton {
                objectName: "saveForm"
                width: parent ? parent.width : implicitWidth
                label: "Salvar configurações"
                onClicked: ctrl.onSaveForm()
            }
        }
    }
}
