import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Components
import Velmar.Presenter.Inputs
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Finance

// One transaction: new ("Novo Lançamento") or the record passed along ("Editar Lançamento").
Item {
    id: page
    objectName: "transactionFinanceCrudPage"
    required property var record

    TransactionFinanceCrudPageController {
        id: form
        record: page.record
        onFocusRequested: (field) => {
            const box = field === "category" ? categoryBox : costCenterBox
            box.forceActiveFocus()
            box.open()
        }
        onFirstAccountDialogRequested: VModal.showVDialog("Ops...", {
            description: "Você precisa cadastrar a primeira conta bancária para começar a fazer lançamentos",
            buttons: [{ label: "Cancelar e voltar", value: false, outlined: true, primary: false },
                      { label: "Cadastrar conta", value: true, primary: true }]
        }, (answer) => form.answerFirstAccount(answer === true))
    }
    Component.onCompleted: {
        form.initState()
        Qt.callLater(form.checkDateComparison) // qmllint disable type
    }

    readonly property bool income: form.transactionType === "income"
    // The success family follows the theme; the fixed green container stays light on a dark page.
    readonly property color barColor: income ? Theme.successContainer : Qt.alpha(Theme.errorContainer, 0.5)
    function dayText(day) { return Qt.formatDate(day, "dd/MM/yyyy") }

    DatePicker {
        id: endPicker
        minimumDate: form.today
        maximumDate: form.lastRecurrenceDate
        onPicked: (day) => form.recurrenceEndDate = page.dayText(day)
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: form.editing ? "Editar Lançamento" : "Novo Lançamento"
            HeaderIconButton {
                objectName: "deleteButton"
                visible: form.editing
                icon: "EvaIcons.trash2Outline"
                tooltip: "Remover"
                onClicked: VModal.showVDialog("Confirmar remoção do lançamento", {
                    description: "Ao remover este lançamento, o sistema criará automaticamente um estorno para anular seu impacto no saldo e nas contas bancárias. Essa ação mantém a consistência dos dados e permite auditoria, garantindo que os valores finais estejam corretos.",
                    buttons: [{ label: "Não, manter", value: false, outlined: true, primary: false },
                              { label: "Sim, remover", value: true, primary: true }]
                }, (answer) => { if (answer === true) form.remove() })
            }
        }
        bottomBar: Rectangle {
            implicitHeight: 72
            color: page.barColor
            VButton {
                objectName: "saveButton"
                anchors.centerIn: parent
                width: Math.min(parent.width - 32, 420)
                label: "Salvar"
                backgroundColor: page.income ? Theme.success : Theme.error
                foregroundColor: page.income ? Theme.onSuccess : Theme.onError
                onClicked: form.salvarTransacao()
            }
        }
        body: VScrollView {
            ColumnLayout {
                x: (parent.width - width) / 2
                width: Math.min(parent.width - 32, 1100)
                spacing: 16
                Item { Layout.preferredHeight: 4 }

                // Income or expense; the selected side takes the type's colours.
                Row {
                    objectName: "typeSelector"
                    Layout.alignment: Qt.AlignHCenter
                    Repeater {
                        model: [{ label: "Receita", value: "income", icon: "EvaIcons.trendingUp" },
                                { label: "Despesa", value: "expense", icon: "EvaIcons.trendingDown" }]
                        Rectangle {
                            id: entry
                            required property var modelData
                            required property int index
                            readonly property bool selected: form.transactionType === modelData.value
                            readonly property color fill: modelData.value === "income" ? Theme.successContainer : Theme.errorContainer
                            readonly property color ink: modelData.value === "income" ? Theme.onSuccessContainer : Theme.onErrorContainer
                            objectName: "type_" + modelData.value
                            width: 150
                            height: 40
                            radius: 20
                            color: selected ? fill : "transparent"
                            border.width: 1
                            border.color: Theme.outline
                            Row {
                                anchors.centerIn: parent
                                spacing: 8
                                VIcon { name: entry.modelData.icon; size: 18; color: entry.selected ? entry.ink : Theme.onSurface }
                                VText { text: entry.modelData.label; color: entry.selected ? entry.ink : Theme.onSurface }
                            }
                            TapTarget { radius: 20; onActivated: form.changeType(entry.modelData.value) }
                        }
                    }
                }

                QzGrid {
                    Layout.fillWidth: true
                    breakpoints: [350, 830, 831]
                    horizontalSpacing: 12
                    verticalSpacing: 12
                    VMaskedField {
                        objectName: "amountField"
                        kind: MaskedInput.Money
                        labelText: "Valor em R$"
                        hintText: "0,00"
                        text: form.amountText
                        onChanged: (t) => form.amountText = t
                    }
                    VDateField {
                        objectName: "competenceField"
                        labelText: "Competência"
                        enabled: !form.editing
                        minimumDate: form.firstDate
                        maximumDate: form.today
                        text: form.competenceDate
                        onTextChanged: form.competenceDate = text
                        onDatePicked: (day) => form.competenceDate = page.dayText(day)
                    }
                    LoadingChoice {
                        id: categoryBox
                        objectName: "categoryField"
                        labelText: "Categoria"
                        items: form.categoryItems
                        value: form.categoryId
                        needsLoad: form.categoryNeedsLoad
                        onLoadRequested: form.fetchCategories()
                        onChosen: (v) => form.categoryId = v
                    }
                    LoadingChoice {
                        id: costCenterBox
                        objectName: "costCenterField"
                        labelText: "Centro de custo"
                        items: form.costCenterItems
                        value: form.costCenterId
                        needsLoad: form.costCenterNeedsLoad
                        onLoadRequested: form.fetchCostCenters()
                        onChosen: (v) => form.costCenterId = v
                    }
                }

                VTextField {
                    objectName: "descriptionField"
                    Layout.fillWidth: true
                    labelText: "Descrição (Opcional)"
                    minLines: 2
                    maxLines: 6
                    text: form.description
                    onChanged: (t) => form.description = t
                }
                VDropdown {
                    objectName: "paymentMethodField"
                    Layout.fillWidth: true
                    labelText: "Método de pagamento"
                    items: form.paymentMethodItems
                    value: form.paymentMethod
                    onChanged: (v) => form.paymentMethod = v
                }

                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
                VText {
                    text: page.income ? "Condição de recebimento" : "Condição de pagamento"
                    font.bold: true
                    color: Theme.onSurface
                }
                QzGrid {
                    Layout.fillWidth: true
                    breakpoints: [300]
                    horizontalSpacing: 12
                    verticalSpacing: 12
                    VDateField {
                        objectName: "dueDateField"
                        labelText: "Vencimento"
                        minimumDate: form.firstDate
                        maximumDate: form.lastDueDate
                        text: form.dueDate
                        onTextChanged: form.dueDate = text
                        onDatePicked: (day) => form.dueDate = page.dayText(day)
                    }
                    LoadingChoice {
                        objectName: "accountField"
                        labelText: "Conta"
                        items: form.accountItems
                        value: form.accountId
                        needsLoad: form.accountNeedsLoad
                        onLoadRequested: form.fetchAccounts()
                        onChosen: (v) => form.accountId = v
                    }
                }

                SwitchRow {
                    objectName: "paidSwitch"
                    Layout.fillWidth: true
                    title: "A transação foi paga?"
                    line: "Caso desmarcado, será salvo como não pago."
                    checked: form.isPaid
                    onToggled: (on) => form.isPaid = on
                }
                ColumnLayout {
                    objectName: "paymentSection"
                    visible: form.isPaid
                    Layout.fillWidth: true
                    spacing: 12
                    VText {
                        text: page.income ? "Informações de recebimento" : "Informações de pagamento"
                        font.bold: true
                        color: Theme.onSurface
                    }
                    QzGrid {
                        Layout.fillWidth: true
                        breakpoints: [350, 500, 750, 900]
                        horizontalSpacing: 12
                        verticalSpacing: 12
                        VDateField {
                            objectName: "paymentDateField"
                            labelText: "Data"
                            minimumDate: form.firstDate
                            maximumDate: form.today
                            text: form.paymentDate
                            onTextChanged: form.paymentDate = text
                            onDatePicked: (day) => form.paymentDate = page.dayText(day)
                        }
                        VMaskedField {
                            objectName: "interestField"
                            kind: MaskedInput.Money
                            labelText: "Juros"
                            hintText: "0,00"
                            enabled: form.isPaidLate
                            text: form.interestText
                            onChanged: (t) => form.interestText = t
                        }
                        VMaskedField {
                            objectName: "finesField"
                            kind: MaskedInput.Money
                            labelText: "Multa"
                            hintText: "0,00"
                            enabled: form.isPaidLate
                            text: form.finesText
                            onChanged: (t) => form.finesText = t
                        }
                        VMaskedField {
                            objectName: "discountField"
                            kind: MaskedInput.Money
                            labelText: "Desconto"
                            hintText: "0,00"
                            text: form.discountText
                            onChanged: (t) => form.discountText = t
                        }
                        VMaskedField {
                            objectName: "receivedField"
                            kind: MaskedInput.Money
                            labelText: page.income ? "Valor recebido" : "Valor pago"
                            readOnly: true
                            enabled: false
                            text: form.receivedText
                        }
                    }
                }

                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
                SwitchRow {
                    objectName: "recurringSwitch"
                    Layout.fillWidth: true
                    enabled: !form.editing
                    title: "A transação é recorrente?"
                    line: "Caso desmarcado, será salvo apenas uma transação."
                    checked: form.isRecurring
                    onToggled: (on) => form.isRecurring = on
                }
                ColumnLayout {
                    objectName: "recurrenceSection"
                    visible: form.isRecurring
                    Layout.fillWidth: true
                    spacing: 12
                    QzGrid {
                        Layout.fillWidth: true
                        breakpoints: [350, 830, 831]
                        horizontalSpacing: 12
                        verticalSpacing: 12
                        VDropdown {
                            objectName: "recurrenceTypeField"
                            enabled: !form.editing
                            labelText: "Tipo de recorrência *"
                            items: form.recurrenceTypeItems
                            value: form.recurrenceType
                            onChanged: (v) => form.recurrenceType = v
                        }
                        VTextField {
                            objectName: "intervalField"
                            enabled: !form.editing
                            labelText: "Intervalo da recorrência"
                            hintText: "Ex: 1 para mensal, 2 para bimestral, etc."
                            inputMethodHints: Qt.ImhDigitsOnly
                            mask: "####"
                            text: form.recurrenceInterval
                            onChanged: (t) => form.recurrenceInterval = t
                        }
                        VDropdown {
                            objectName: "limitField"
                            enabled: !form.editing
                            labelText: "Definir limite por"
                            items: [{ label: "Parcelas", value: "count" }, { label: "Data final", value: "date" }]
                            value: form.limitByEndDate ? "date" : "count"
                            onChanged: (v) => form.limitByEndDate = v === "date"
                        }
                        // One cell for the end date or the count: a hidden field would still
                        // take its own place in the grid and leave a hole.
                        Item {
                            implicitHeight: form.limitByEndDate ? endDateField.implicitHeight : countField.implicitHeight
                            VTextField {
                                id: endDateField
                                objectName: "endDateField"
                                width: parent.width
                                visible: form.limitByEndDate
                                enabled: !form.editing
                                readOnly: true
                                labelText: "Data final da recorrência"
                                hintText: "DD/MM/AAAA"
                                text: form.recurrenceEndDate
                                onTap: endPicker.openAt(form.recurrenceEndDate)
                            }
                            VTextField {
                                id: countField
                                objectName: "countField"
                                width: parent.width
                                visible: !form.limitByEndDate
                                enabled: !form.editing
                                labelText: "Quantidade de parcelas *"
                                hintText: "Mínimo: 2"
                                inputMethodHints: Qt.ImhDigitsOnly
                                mask: "####"
                                text: form.recurrenceCount
                                onChanged: (t) => form.recurrenceCount = t
                            }
                        }
                    }
                    Rectangle {
                        objectName: "recurrenceSummary"
                        Layout.fillWidth: true
                        implicitHeight: summary.implicitHeight + 24
                        radius: 16
                        color: Theme.tertiaryContainer
                        Column {
                            id: summary
                            x: 16
                            y: 12
                            width: parent.width - 32
                            spacing: 4
                            VText { text: "Resumo"; font.bold: true; color: Theme.onTertiaryContainer }
                            VText { width: parent.width; text: form.recurrenceSummary; font.bold: true; color: Theme.onTertiaryContainer }
                        }
                    }
                }
                Item { Layout.preferredHeight: 24 }
            }
        }
    }
}
