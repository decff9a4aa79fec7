import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Theme
import Velmar.Dashboard.Routers
import Velmar.Dashboard.People

// "Editar Seção": a section's title, description and fields; going back leaves it as it was.
Item {
    id: page
    objectName: "editSectionScreen"
    property var section: ({})
    property var usedElsewhere: []

    EditSectionScreenController {
        id: ctrl
        section: page.section
        usedElsewhere: page.usedElsewhere
    }

    function save() {
        const result = ctrl.onSave()
        if (result !== undefined) Router.popWithResult(result)
    }
    function addField() {
        VModal.openModalPage(pickerComponent, { lists: ctrl.pickerLists() }, function (variable) {
            if (variable) ctrl.addField(variable)
        })
    }
    Component { id: pickerComponent; FieldPicker {} }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Editar Seção"
            IconAction { objectName: "saveSectionCheck"; glyph: "EvaIcons.checkmark"; tip: "Salvar seção"; onClicked: page.save() }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                x: 16
                width: scroll.width - 32
                spacing: 16
                Item { implicitHeight: 4 }
                VTextField {
                    objectName: "sectionTitle"
                    Layout.fillWidth: true
                    labelText: "Título da seção"
                    text: ctrl.title
                    onTextChanged: if (ctrl.title !== text) ctrl.title = text
                    onFieldSubmitted: page.save()
                }
                VTextField {
                    objectName: "sectionDescription"
                    Layout.fillWidth: true
                    labelText: "Descrição da seção"
                    text: ctrl.description
                    onTextChanged: if (ctrl.description !== text) ctrl.description = text
                    onFieldSubmitted: page.save()
                }
                VButton { objectName: "addField"; label: "Adicionar campo "; outlined: true; primary: false; leadingIcon: "EvaIcons.plus"; onClicked: page.addField() }
                Repeater {
                    model: ctrl.fields
                    delegate: RowLayout {
                        id: fieldRow
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        spacing: 8
                        FieldDot { required: fieldRow.modelData.isRequired }
                        VText { Layout.fillWidth: true; text: fieldRow.modelData.name; font.bold: true; color: Theme.onSurface }
                        IconAction { objectName: "removeField " + fieldRow.index; glyph: "EvaIcons.trash2Outline"; tip: "Remover"; onClicked: ctrl.removeField(fieldRow.index) }
                    }
                }
                Item { implicitHeight: 96 }
            }
        }
        floatingActionButton: VButton { objectName: "addFieldFab"; label: "+"; onClicked: page.addField() }
        bottomBar: VBottomAppBar {
            padding: 16
            VButton { objectName: "saveSection"; width: parent ? parent.width : implicitWidth; label: "Salvar seção"; onClicked: page.save() }
        }
    }
}
