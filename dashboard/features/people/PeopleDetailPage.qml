import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Inputs
import Velmar.Presenter.Ui
import Velmar.Theme
import Velmar.Dashboard.Routers
import Velmar.Dashboard.People

// A person's page in the church: the link's church data to edit, the person's own data to read,
// copy and reach, and "Salvar".
Item {
    id: page
    objectName: "peopleDetailPage"
    required property var record

    PeopleDetailPageController { id: ctrl; record: page.record }

    // A titled box of the cards' grid.
    component InfoBox: Rectangle {
        id: box
        property string title
        // Place in the grid's reading order.
        property int order
        default property alias content: inner.data
        height: inner.implicitHeight + 32
        radius: 16
        color: Theme.surfaceContainerLow
        border.color: Theme.outlineVariant
        ColumnLayout {
            id: inner
            x: 16
            y: 16
            width: box.width - 32
            spacing: 12
            VText { text: box.title; font.bold: true; font.pixelSize: VType.titleMedium; color: Theme.onSurface }
        }
    }

    component InfoRow: RowLayout {
        id: infoRow
        property var row
        signal copyRequested(string what)
        Layout.fillWidth: true
        spacing: 10
        VIcon { name: infoRow.row.icon; size: 20; color: Theme.onSurfaceVariant; Layout.alignment: Qt.AlignTop }
        // A positioner, not a layout: a layout kept the value where a wrapped title had put it
        // while the box was still narrow, over the next row.
        Column {
            Layout.fillWidth: true
            spacing: 2
            VText { objectName: "infoTitle"; width: parent.width; text: infoRow.row.title; font.bold: true; color: Theme.onSurface }
            VText { objectName: "infoValue"; width: parent.width; text: infoRow.row.value; color: Theme.onSurfaceVariant }
        }
        ToolButton {
            visible: infoRow.row.copy !== ""
            objectName: "copy_" + infoRow.row.copy
            ToolTip.visible: hovered
            ToolTip.text: "Copiar"
            contentItem: VIcon { name: "copyOutline"; size: 18; color: Theme.onSurfaceVariant }
            onClicked: infoRow.copyRequested(infoRow.row.copy)
        }
    }

    // A date of the link, started from the page's value.
    component DayField: VDateField {
        property string typed
        Layout.fillWidth: true
        Component.onCompleted: setTyped(typed)
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Detalhes"
            IconAction {
                objectName: "membershipCardButton"
                glyph: "creditCardOutline"
                tip: "Carteirinha"
                onClicked: ctrl.openMembershipCard()
            }
            IconAction {
                objectName: "recordSheetButton"
                glyph: "infoOutline"
                tip: "Ficha completa"
                onClicked: Router.pushPage(Qt.resolvedUrl("PeopleDetailsPage.qml"), { record: ctrl.record })
            }
        }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                x: 16
                width: scroll.width - 32
                spacing: 12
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
                VText {
                    objectName: "personName"
                    Layout.fillWidth: true
                    textAlign: Text.AlignHCenter
                    text: ctrl.name
                    font.bold: true
                    font.pixelSize: VType.titleLarge
                    color: Theme.onSurface

                }
                VText { Layout.fillWidth: true; textAlign: Text.AlignHCenter; text: ctrl.churchUpdatedLine; color: Theme.onSurfaceVariant }
                VText { Layout.fillWidth: true; textAlign: Text.AlignHCenter; text: ctrl.personalUpdatedLine; color: Theme.onSurfaceVariant }
                // One centred row; on a narrow window it drags sideways instead of wrapping.
                Flickable {
                    objectName: "personActions"
                    Layout.fillWidth: true
                    Layout.preferredHeight: actions.height
                    contentWidth: Math.max(width, actions.width)
                    contentHeight: actions.height
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Row {
                        id: actions
                        x: (parent.width - width) / 2
                        spacing: 12
                        CardFilter { objectName: "emailAction"; title: "Enviar e-mail"; icon: "emailOutline"; tapAction: () => ctrl.sendEmail() }
                        CardFilter { objectName: "callAction"; title: "Ligar"; icon: "phoneOutline"; tapAction: () => ctrl.call() }
                        CardFilter { objectName: "chatAction"; title: "Chamar no WhatsApp"; icon: "messageCircleOutline"; tapAction: () => ctrl.openChat() }
                        CardFilter { objectName: "addressAction"; title: "Ver endereços"; icon: "pinOutline"; tapAction: () => ctrl.openAddresses() }
                    }
                }
                Item {
                    id: grid
                    objectName: "cardsGrid"
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    readonly property int spacing: 24
                    readonly property int columns: ctrl.columnsFor(width)
                    readonly property real columnWidth: (width - spacing * (columns - 1)) / columns
                    onWidthChanged: relayout()
                    function relayout() {
                        const boxes = []
                        for (let i = 0; i < children.length; ++i) if (typeof children[i].order === "number") boxes.push(children[i])
                        boxes.sort((a, b) => a.order - b.order)
                        const heights = boxes.map(b => b.height + spacing)
                        const placed = ctrl.masonry(heights, columns)
                        const filled = new Array(columns).fill(0)
                        for (let i = 0; i < boxes.length; ++i) {
                            const c = placed[i]
                            boxes[i].x = c * (columnWidth + spacing)
                            boxes[i].y = filled[c]
                            filled[c] += heights[i]
                        }
                        implicitHeight = Math.max(0, Math.max(...filled) - spacing)
                    }
                    Repeater {
                        model: ctrl.infoCards
                        delegate: InfoBox {
                            id: infoBox
                            required property var modelData
                            required property int index
                            order: index
                            width: grid.columnWidth
                            title: modelData.title
                            onHeightChanged: grid.relayout()
                            Repeater {
                                model: infoBox.modelData.rows
                                delegate: InfoRow {
                                    required property var modelData
                                    row: modelData
                                    onCopyRequested: (what) => ctrl.copy(what)
                                }
                            }
                        }
                    }
                    InfoBox {
                        objectName: "moreInfoCard"
                        order: 4
                        width: grid.columnWidth
                        onHeightChanged: grid.relayout()
                        title: "Informações adicionais"
                        VDropdown {
                            objectName: "admissionChoice"
                            Layout.fillWidth: true
                            labelText: "Tipo de admissão"
                            items: ctrl.admissionOptions
                            value: ctrl.admissionType
                            onChanged: (v) => ctrl.admissionType = v
                        }
                        VDropdown {
                            objectName: "roleChoice"
                            Layout.fillWidth: true
                            labelText: "Perfil na igreja"
                            items: ctrl.roleOptions
                            value: ctrl.roleShown
                            onChanged: (v) => ctrl.role = v
                        }
                        DayField { minimumDate: ctrl.earliestDate; maximumDate: ctrl.latestDate; objectName: "memberSinceField"; labelText: "Membro desde"; typed: ctrl.memberSince; onTextChanged: ctrl.memberSince = text }
                        DayField { minimumDate: ctrl.earliestDate; maximumDate: ctrl.latestDate; objectName: "receptionField"; labelText: "Data de recepção"; typed: ctrl.receptionDate; onTextChanged: ctrl.receptionDate = text }
                        DayField { minimumDate: ctrl.earliestDate; maximumDate: ctrl.latestDate; objectName: "conversionField"; labelText: "Data de conversão"; typed: ctrl.acceptedJesus; onTextChanged: ctrl.acceptedJesus = text }
                        VTextField {
                            objectName: "registrationField"
                            Layout.fillWidth: true
                            labelText: "Número de registro"
                            inputMethodHints: Qt.ImhDigitsOnly
                            editFilter: (previous, typed, cursor) => ({ text: typed.replace(/[^0-9]/g, ""), cursor: Math.min(cursor, typed.replace(/[^0-9]/g, "").length) })
                            text: ctrl.registrationNumber
                            onChanged: (t) => ctrl.registrationNumber = t
                            onFieldSubmitted: ctrl.save()
                        }
                    }
                    InfoBox {
                        objectName: "aboutCard"
                        order: 5
                        width: grid.columnWidth
                        onHeightChanged: grid.relayout()
                        title: "Sobre a pessoa"
                        VTextField {
                            objectName: "noteField"
                            Layout.fillWidth: true
                            labelText: "Observações e Anotações"
                            minLines: 3
                            maxLines: 8
                            text: ctrl.note
                            errorText: ctrl.noteError
                            onChanged: (t) => ctrl.note = t
                        }
                        VTextField {
                            objectName: "tagField"
                            Layout.fillWidth: true
                            labelText: "Adicionar tag"
                            text: ctrl.tagEntry
                            onChanged: (t) => ctrl.tagEntry = t
                            onFieldSubmitted: ctrl.addTag()
                            suffixIcon: Component {
                                ToolButton {
                                    objectName: "addTagButton"
                                    contentItem: VIcon { name: "plusCircleOutline"; size: 20 }
                                    onClicked: ctrl.addTag()
                                }
                            }
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 8
                            Repeater {
                                model: ctrl.tags
                                delegate: Rectangle {
                                    required property string modelData
                                    height: 34
                                    width: tagLabel.implicitWidth + 46
                                    radius: 17
                                    color: Theme.secondaryContainer
                                    VText { id: tagLabel; x: 14; anchors.verticalCenter: parent.verticalCenter; text: parent.modelData; color: Theme.onSecondaryContainer }
                                    ToolButton {
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 30
                                        height: 30
                                        contentItem: VIcon { name: "close"; size: 16; color: Theme.onSecondaryContainer }
                                        onClicked: ctrl.removeTag(parent.modelData)
                                    }
                                }
                            }
                        }
                    }
                    InfoBox {
                        objectName: "shutdownCard"
                        order: 6
                        width: grid.columnWidth
                        onHeightChanged: grid.relayout()
                        title: "Desligamento"
                        DayField { minimumDate: ctrl.earliestDate; maximumDate: ctrl.latestDate; objectName: "shutdownField"; labelText: "Data de desligamento"; typed: ctrl.shutdownDate; onTextChanged: ctrl.shutdownDate = text }
                        VText {
                            Layout.fillWidth: true

                            color: Theme.onSurfaceVariant
                            text: "Ao desligar uma pessoa, o vínculo dela com a igreja será encerrado, e suas informações não estarão mais disponíveis para visualização. Certifique-se de que essa ação só seja feita caso ela realmente não faça mais parte da membresia da sua igreja."
                        }
                    }
                }
                VButton {
                    objectName: "saveButton"
                    Layout.fillWidth: true
                    label: "Salvar"
                    onClicked: ctrl.save()
                }
                Item { Layout.preferredHeight: 24 }
            }
        }
    }
}
