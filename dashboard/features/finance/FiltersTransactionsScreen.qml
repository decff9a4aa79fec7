import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Theme
import Velmar.Dashboard.Finance

// "Filtros" of the transaction lists, on a working copy: "Aplicar" closes with the fifteen
// values, every other way out with nothing.
Item {
    id: screen
    objectName: "filtersTransactionsScreen"
    property var values: ({})
    property var hiddenFields: []
    implicitHeight: 760

    FiltersTransactionsScreenState {
        id: ctrl
        values: screen.values
        hiddenFields: screen.hiddenFields
    }
    Component.onCompleted: ctrl.initState()

    property string picking: ""
    DatePicker {
        id: datePicker
        minimumDate: ctrl.firstDate
        maximumDate: ctrl.lastDate
        onPicked: (day) => ctrl.pickDate(screen.picking, day)
    }
    function chooseDate(which) {
        picking = which
        datePicker.openAt(Qt.formatDate(ctrl.pickerDate(which), "dd/MM/yyyy"))
    }
    function apply() {
        const result = ctrl.apply()
        if (result) VModal.closeTop(result)
    }

    // A titled row of chips over one of the lists.
    component ChipSection: ColumnLayout {
        id: section
        property string title
        property string list
        // Bound to ctrl.changed through the revision so the chips follow every toggle.
        property int revision: 0
        readonly property var chips: { revision; return ctrl.chips(list) }
        visible: { revision; return ctrl.shownFields[objectName] === true && ctrl.hasOptions(list) }
        Layout.fillWidth: true
        spacing: 8
        VText { text: section.title; font.bold: true; color: Theme.onSurface }
        VText {
            visible: section.chips.length === 0
            text: "Nenhum item encontrado"
            color: Theme.onSurfaceVariant
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            // By count: each toggle gives new chips, and rebuilt ones would drop the keys the
            // chosen one held.
            Repeater {
                model: section.chips.length
                CardFilter {
                    required property int index
                    readonly property var chip: section.chips[index] || ({})
                    objectName: section.list + "_" + (chip.value || "")
                    title: chip.label || ""
                    selected: chip.selected === true
                    tapAction: () => ctrl.toggle(section.list, chip.value)
                }
            }
        }
    }
    property int revision: 0
    Connections { target: ctrl; function onChanged() { screen.revision++ } }

    component CloseButton: VToolButton {
        objectName: "closeFilters"
        contentItem: VIcon { name: "EvaIcons.close"; size: 22; color: Theme.onSurface }
        onClicked: VModal.closeTop(undefined)
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: ctrl.loading || ctrl.loadFailed ? "Filtros de Transações" : "Filtros"
            leading: Component { CloseButton {} }
            VButton {
                objectName: "clearFilters"
                visible: !ctrl.loading && !ctrl.loadFailed
                label: "Limpar"
                primary: false
                foregroundColor: Theme.error
                horizontalPadding: 12
                onClicked: ctrl.clearFilters()
            }
        }
        body: Item {
            VBusyIndicator {
                objectName: "filtersLoading"
                anchors.centerIn: parent
                visible: ctrl.loading
                running: visible
            }
            VText {
                objectName: "filtersLoadError"
                visible: ctrl.loadFailed
                anchors.centerIn: parent
                width: parent.width - 48
                textAlign: Text.AlignHCenter
                text: "Erro ao carregar filtros: " + ctrl.loadError
                color: Theme.error
            }
            VScrollView {
                id: scroll
                anchors.fill: parent
                visible: !ctrl.loading && !ctrl.loadFailed
                ColumnLayout {
                    x: 20
                    width: scroll.width - 40
                    spacing: 16
                    Item { implicitHeight: 4 }

                    ColumnLayout {
                        objectName: "dates"
                        visible: ctrl.shownFields.dates
                        Layout.fillWidth: true
                        spacing: 12
                        VText { text: "Período"; font.bold: true; color: Theme.onSurface }
                        VDropdown {
                            objectName: "dateFieldChoice"
                            Layout.fillWidth: true
                            items: ctrl.dateFieldItems
                            value: ctrl.dateField
                            onChanged: (v) => ctrl.dateField = v
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 12
                            VTextField {
                                objectName: "startField"
                                Layout.fillWidth: true
                                labelText: "Data Inicial"
                                readOnly: true
                                text: ctrl.startText
                                suffixIcon: Component { VIcon { name: "EvaIcons.calendarOutline"; size: 20 } }
                                onTap: screen.chooseDate("start")
                            }
                            VTextField {
                                objectName: "endField"
                                Layout.fillWidth: true
                                labelText: "Data Final"
                                readOnly: true
                                text: ctrl.endText
                                suffixIcon: Component { VIcon { name: "EvaIcons.calendarOutline"; size: 20 } }
                                onTap: screen.chooseDate("end")
                            }
                        }
                        VText {
                            objectName: "periodError"
                            visible: ctrl.periodError !== ""
                            Layout.fillWidth: true
                            text: ctrl.periodError
                            color: Theme.error
                        }
                    }

                    ColumnLayout {
                        objectName: "amount"
                        visible: ctrl.shownFields.amount
                        Layout.fillWidth: true
                        spacing: 12
                        VText { text: "Valor"; font.bold: true; color: Theme.onSurface }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 12
                            // Plain fields with the money layout: an absent bound stays empty.
                            VTextField {
                                objectName: "minAmountField"
                                Layout.fillWidth: true
                                labelText: "Valor Mínimo"
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                editFilter: (previous, typed, cursor) => MaskedInput.edit(MaskedInput.Money, previous, typed, cursor)
                                text: ctrl.minAmountText
                                onChanged: (t) => ctrl.minAmountText = t
                            }
                            VTextField {
                                objectName: "maxAmountField"
                                Layout.fillWidth: true
                                labelText: "Valor Máximo"
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                editFilter: (previous, typed, cursor) => MaskedInput.edit(MaskedInput.Money, previous, typed, cursor)
                                text: ctrl.maxAmountText
                                onChanged: (t) => ctrl.maxAmountText = t
                            }
                        }
                        VText {
                            objectName: "amountError"
                            visible: ctrl.amountError !== ""
                            Layout.fillWidth: true
                            text: ctrl.amountError
                            color: Theme.error
                        }
                    }

                    ColumnLayout {
                        objectName: "search"
                        visible: ctrl.shownFields.search
                        Layout.fillWidth: true
                        spacing: 12
                        VText { text: "Buscar"; font.bold: true; color: Theme.onSurface }
                        VTextField {
                            objectName: "searchField"
                            Layout.fillWidth: true
                            labelText: "Pesquisar"
                            text: ctrl.search
                            onChanged: (t) => ctrl.search = t
                        }
                    }

                    ChipSection { objectName: "types"; title: "Tipo"; list: "type"; revision: screen.revision }
                    ChipSection { objectName: "status"; title: "Status"; list: "status"; revision: screen.revision }
                    ChipSection { objectName: "costCenters"; title: "Centros de Custo"; list: "costCenters"; revision: screen.revision }
                    ChipSection { objectName: "categories"; title: "Categorias"; list: "categories"; revision: screen.revision }
                    ChipSection { objectName: "accounts"; title: "Contas"; list: "accounts"; revision: screen.revision }
                    ChipSection { objectName: "paymentMethods"; title: "Métodos de Pagamento"; list: "paymentMethods"; revision: screen.revision }

                    VDropdown {
                        objectName: "recurring"
                        visible: ctrl.shownFields.recurring
                        Layout.fillWidth: true
                        labelText: "Transação Recorrente"
                        items: [{ label: "Todas", value: "null" }, { label: "Recorrente", value: "true" },
                                { label: "Não recorrente", value: "false" }]
                        value: ctrl.isRecurring
                        onChanged: (v) => ctrl.isRecurring = v
                    }
                    VDropdown {
                        objectName: "reconciled"
                        visible: ctrl.shownFields.reconciled
                        Layout.fillWidth: true
                        labelText: "Transação Conciliada"
                        items: [{ label: "Todas", value: "null" }, { label: "Conciliada", value: "true" },
                                { label: "Não conciliada", value: "false" }]
                        value: ctrl.isReconciled
                        onChanged: (v) => ctrl.isReconciled = v
                    }
                    Item { implicitHeight: 16 }
                }
            }
        }
        bottomBar: VBottomAppBar {
            visible: !ctrl.loading && !ctrl.loadFailed
            VButton { objectName: "applyFilters"; width: parent ? parent.width : implicitWidth; label: "Aplicar"; onClicked: screen.apply() }
        }
    }
}
