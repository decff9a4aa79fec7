import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Theme
import Velmar.Dashboard.People

// "Filtros": the people filters on working copies; "Aplicar" closes with them, the close
// button with nothing.
Item {
    id: screen
    objectName: "filtersPeopleScreen"
    implicitHeight: 10000  // a sheet is as tall as its page asks: as tall as it may be
    required property var values

    // Not "state": inside the chips that name is the item's own state text.
    FiltersPeopleScreenController { id: filters; values: screen.values }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Filtros"
            leading: Component { IconAction { objectName: "closeFilters"; glyph: "EvaIcons.close"; tip: "Fechar"; onClicked: VModal.closeTop(undefined) } }
            ToolButton { text: "Aplicar"; Material.foreground: Theme.primary; onClicked: VModal.closeTop(filters.result()) }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                x: 20
                width: scroll.width - 40
                spacing: 12
                Item { implicitHeight: 4 }
                Repeater {
                    model: filters.sections
                    ColumnLayout {
                        id: section
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 8
                        Text { text: section.modelData.title; font.bold: true; font.pixelSize: 16; color: Theme.onSurface }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 8
                            Repeater {
                                model: section.modelData.options
                                CardFilter {
                                    id: option
                                    required property var modelData
                                    objectName: "option " + section.modelData.key + " " + modelData.value
                                    title: modelData.label
                                    // Read again whenever the working copies change (ageText shares their signal).
                                    selected: { filters.ageText; return filters.isSelected(section.modelData.key, modelData.value) }
                                    tapAction: () => filters.toggle(section.modelData.key, option.modelData.value)
                                }
                            }
                        }
                    }
                }
                Text { text: filters.ageText; font.bold: true; font.pixelSize: 16; color: Theme.onSurface }
                RangeSlider {
                    objectName: "ageSlider"
                    Layout.fillWidth: true
                    from: 0
                    to: 120
                    stepSize: 1
                    snapMode: RangeSlider.SnapAlways
                    first.value: filters.ageStart
                    second.value: filters.ageEnd
                    first.onMoved: filters.setAgeRange(first.value, second.value)
                    second.onMoved: filters.setAgeRange(first.value, second.value)
                }
                Text { text: "Buscar por nome/matrícula"; font.bold: true; font.pixelSize: 16; color: Theme.onSurface }
                VTextField {
                    Layout.fillWidth: true
                    objectName: "searchField"
                    labelText: "Nome/Matrícula"
                    text: filters.searchText
                    onChanged: (text) => filters.searchText = text
                    onFieldSubmitted: (text) => { filters.searchText = text; VModal.closeTop(filters.result()) }
                }
                Item { implicitHeight: 16 }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 16
            VButton { objectName: "applyFiltersButton"; width: parent ? parent.width : implicitWidth; label: "Aplicar"; onClicked: VModal.closeTop(filters.result()) }
        }
    }
}
