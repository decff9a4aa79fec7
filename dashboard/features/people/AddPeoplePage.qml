import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Inputs
import Velmar.Presenter.Ui
import Velmar.Theme
import Velmar.Dashboard.People

// The new-person form: personal data, profile, member number, contact, an optional address
// found by CEP and a note; "Revisar dados" opens the review in a sheet.
Item {
    id: page
    objectName: "addPeoplePage"
    required property var record

    AddPeoplePageController {
        id: ctrl
        record: page.record
        onReviewReady: (values) => VModal.openModalPage(reviewComponent, { values: values }, null)
    }
    Component { id: reviewComponent; ReviewAddPeoplePage {} }

    component Chips: Flow {
        id: chipRow
        property var options: []
        property string chosen
        signal chose(string value)
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: chipRow.options
            delegate: CardFilter {
                required property var modelData
                objectName: "chip_" + modelData.value
                title: modelData.label
                selected: chipRow.chosen === modelData.value
                tapAction: () => chipRow.chose(modelData.value)
            }
        }
    }
    component Title: VText {
        Layout.fillWidth: true
        font.bold: true
        font.pixelSize: VType.titleMedium
        color: Theme.onSurface

    }
    component Line: VText { Layout.fillWidth: true; color: Theme.onSurfaceVariant }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Adicionar pessoa" }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                x: 16
                width: scroll.width - 32
                spacing: 14
                Item { Layout.preferredHeight: 8 }
                SelectImageWidget {
                    id: photoPicker
                    Layout.alignment: Qt.AlignHCenter
                    fixedWidth: 120
                    fixedHeight: 120
                    aspectRatio: 1
                    type: "avatarUser"
                    typeProfile: "church"
                    initialUrl: ctrl.photo
                }
                Connections {
                    target: photoPicker.controller
                    function onDelivered(url) { Qt.callLater(() => ctrl.photo = url || "") } // qmllint disable type
                }
                QzGrid {
                    Layout.fillWidth: true
                    breakpoints: [550, 1100, 1101]
                    horizontalSpacing: 12
                    verticalSpacing: 12
                    VTextField {
                        objectName: "nameField"
                        labelText: "Nome completo"
                        maxLength: 100
                        text: ctrl.name
                        errorText: ctrl.nameError
                        onChanged: (t) => ctrl.name = t
                        onFieldSubmitted: ctrl.review()
                    }
                    VTextField {
                        objectName: "birthdayField"
                        labelText: "Data de Nascimento"
                        hintText: "DD/MM/AAAA"
                        mask: "##/##/####"
                        maxLength: 10
                        inputMethodHints: Qt.ImhDigitsOnly
                        text: ctrl.birthday
                        errorText: ctrl.birthdayError
                        onChanged: (t) => ctrl.birthday = t
                        onFieldSubmitted: ctrl.review()
                    }
                    VDropdown {
                        objectName: "maritalChoice"
                        labelText: "Estado civil"
                        items: ctrl.maritalOptions
                        value: ctrl.maritalStatus
                        onChanged: (v) => ctrl.maritalStatus = v
                    }
                    VDropdown {
                        objectName: "genderChoice"
                        labelText: "Sexo"
                        items: ctrl.genderOptions
                        value: ctrl.gender
                        onChanged: (v) => ctrl.gender = v
                    }
                }
                Title { text: "Selecione o perfil da pessoa" }
                Chips { options: ctrl.roleOptions; chosen: ctrl.role; onChose: (v) => ctrl.role = v }
                Title { text: "Número de matrícula" }
                Chips {
                    options: [{ value: "automatic", label: "Automático" }, { value: "manual", label: "Manual" }]
                    chosen: ctrl.registrationMode
                    onChose: (v) => ctrl.registrationMode = v
                }
                VTextField {
                    objectName: "registrationField"
                    Layout.fillWidth: true
                    visible: ctrl.registrationMode === "manual"
                    labelText: "Número de matrícula"
                    hintText: "0000"
                    inputMethodHints: Qt.ImhDigitsOnly
                    editFilter: (previous, typed, cursor) => ({ text: typed.replace(/[^0-9]/g, ""), cursor: Math.min(cursor, typed.replace(/[^0-9]/g, "").length) })
                    text: ctrl.registrationNumber
                    onChanged: (t) => ctrl.registrationNumber = t
                    onFieldSubmitted: ctrl.review()
                }
                Title { text: "Contato" }
                Line { text: "Todos os campos abaixo dessa seção são obrigatórios" }
                QzGrid {
                    Layout.fillWidth: true
                    breakpoints: [550]
                    horizontalSpacing: 12
                    verticalSpacing: 12
                    VTextField {
                        objectName: "emailField"
                        labelText: "E-mail"
                        maxLength: 64
                        helperText: "Você pode usar letras, números e ._-@"
                        hintText: "nome@exemplo.com.br"
                        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                        text: ctrl.email
                        errorText: ctrl.emailError
                        onChanged: (t) => ctrl.email = t
                        onFieldSubmitted: ctrl.review()
                    }
                    VPhoneField {
                        objectName: "phoneField"
                        labelText: "Telefone"
                        errorText: ctrl.phoneError
                        onPhoneChanged: (international, valid) => ctrl.phoneReported(international, valid)
                        onFieldSubmitted: ctrl.review()
                    }
                }
                Title { text: "Endereço (Opcional)" }
                Line { text: "Você deseja informar o endereço da pessoa?" }
                VTextField {
                    objectName: "cepField"
                    Layout.fillWidth: true
                    visible: !ctrl.isValidCep
                    labelText: "CEP (código postal)"
                    hintText: "00.000-000"
                    helperText: "Buscaremos automaticamente o seu endereço"
                    mask: "##.###-###"
                    maxLength: 10
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: ctrl.postalCode
                    onChanged: (t) => ctrl.editPostalCode(t)
                    onFieldSubmitted: ctrl.review()
                }
                CardFilter {
                    objectName: "changeCepCard"
                    visible: ctrl.isValidCep
                    title: "Alterar CEP"
                    icon: "swapOutline"
                    tapAction: () => ctrl.changeCep()
                }
                QzGrid {
                    Layout.fillWidth: true
                    visible: ctrl.isValidCep
                    breakpoints: [550, 1100, 1101]
                    horizontalSpacing: 12
                    verticalSpacing: 12
                    Rectangle {
                        objectName: "streetCard"
                        visible: !ctrl.streetEditing && ctrl.road !== "" && ctrl.neighborhood !== ""
                        implicitHeight: streetColumn.implicitHeight + 24
                        radius: 16
                        color: Theme.surfaceContainerLow
                        border.color: Theme.outlineVariant
                        ColumnLayout {
                            id: streetColumn
                            x: 16
                            y: 12
                            width: parent.width - 56
                            VText { Layout.fillWidth: true; text: ctrl.road; font.bold: true; color: Theme.onSurface; maxLines: 1 }
                            VText { Layout.fillWidth: true; text: ctrl.neighborhood; color: Theme.onSurfaceVariant; maxLines: 1 }
                        }
                        VIcon { anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter; name: "editOutline"; size: 20 }
                        TapTarget {
                            radius: 19
                            // Focus leaves before the card hides, and goes on to the road it opens.
                            onActivated: {
                                focus = false
                                ctrl.streetEditing = true
                                roadField.input.forceActiveFocus(Qt.TabFocusReason)
                            }
                        }
                    }
                    VTextField {
                        id: roadField
                        objectName: "roadField"
                        visible: ctrl.streetEditing || ctrl.road === "" || ctrl.neighborhood === ""
                        labelText: "Rua (logradouro)"
                        text: ctrl.road
                        onChanged: (t) => ctrl.editField("road", t)
                        onFieldSubmitted: ctrl.review()
                    }
                    VTextField {
                        objectName: "neighborhoodField"
                        visible: ctrl.streetEditing || ctrl.road === "" || ctrl.neighborhood === ""
                        labelText: "Bairro"
                        text: ctrl.neighborhood
                        onChanged: (t) => ctrl.editField("neighborhood", t)
                        onFieldSubmitted: ctrl.review()
                    }
                    RowLayout {
                        spacing: 8
                        VTextField {
                            objectName: "numberField"
                            Layout.fillWidth: true
                            labelText: "Número"
                            enabled: !ctrl.noNumber
                            text: ctrl.number
                            onChanged: (t) => ctrl.editField("number", t)
                            onFieldSubmitted: ctrl.review()
                        }
                        CardFilter { objectName: "noNumberChip"; title: "Não tem"; selected: ctrl.noNumber; tapAction: () => ctrl.toggleNoNumber() }
                    }
                    VTextField {
                        objectName: "complementField"
                        labelText: "Complemento (Opcional)"
                        maxLength: 100
                        helperText: ctrl.complementHelper
                        text: ctrl.complement
                        onChanged: (t) => ctrl.editField("complement", t)
                        onFieldSubmitted: ctrl.review()
                    }
                    RowLayout {
                        spacing: 8
                        VTextField {
                            objectName: "referenceField"
                            Layout.fillWidth: true
                            labelText: "Ponto de Referência"
                            maxLength: 100
                            helperText: "Mínimo de 2 caracteres."
                            enabled: !ctrl.noReferencePoint
                            text: ctrl.referencePoint
                            onChanged: (t) => ctrl.editField("referencePoint", t)
                            onFieldSubmitted: ctrl.review()
                        }
                        CardFilter { objectName: "noReferenceChip"; title: "Não tem"; selected: ctrl.noReferencePoint; tapAction: () => ctrl.toggleNoReferencePoint() }
                    }
                }
                Title { text: "Informações complementares" }
                Line { text: "Você deseja informar mais dados da pessoa?" }
                VTextField {
                    objectName: "noteField"
                    Layout.fillWidth: true
                    labelText: "Observação (Opcional)"
                    minLines: 3
                    maxLines: 8
                    text: ctrl.note
                    onChanged: (t) => ctrl.note = t
                }
                Item { Layout.preferredHeight: 24 }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 16
            VButton {
                objectName: "reviewButton"
                width: parent.width
                label: "Revisar dados"
                onClicked: ctrl.review()
            }
        }
    }
}
