import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Dashboard.Canvas
import Velmar.Theme

// "Editor de Design": canvas settings and layers on the left, the canvas in the middle, the
// selected layer's properties on the right. Nothing leaves the machine but the files saved.
Item {
    id: page
    objectName: "canvasEditorPage"

    readonly property real leftWidth: 200
    readonly property real rightWidth: 300
    readonly property var chosen: ctrl.selectedLayer
    readonly property bool hasLayer: chosen.id !== undefined
    readonly property alias controller: ctrl

    CanvasEditorController { id: ctrl }

    Component {
        id: addSheet
        Rectangle {
            signal closeRequested()
            width: parent ? parent.width : 320
            implicitHeight: entries.implicitHeight + 24
            color: Theme.surfaceContainerLow
            radius: 16
            Column {
            id: entries
            y: 12
            width: parent.width
            Repeater {
                model: [{ kind: "text", icon: "text", label: "Adicionar Texto" },
                        { kind: "image", icon: "image", label: "Adicionar Imagem" }]
                ItemDelegate {
                    id: entry
                    required property var modelData
                    objectName: "add_" + modelData.kind
                    focusPolicy: Qt.StrongFocus
                    width: entries.width
                    contentItem: Row {
                        spacing: 16
                        VIcon { name: entry.modelData.icon; size: 24; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
                        VText { text: entry.modelData.label; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
                    }
                    onClicked: VModal.closeTop(modelData.kind)
                }
            }
            }
        }
    }

    component Heading: VText { font.bold: true; color: Theme.onSurface }
    component Divider: Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
    component BarButton: ToolButton {
        id: barButton
        property string glyph
        property string tip
        contentItem: VIcon { name: barButton.glyph; size: 24; color: Theme.onSurface }
        ToolTip.visible: hovered
        ToolTip.text: tip
        ToolTip.delay: 500
    }
    // A layer's width or height as a whole number; typed text counts only when it is a
    // number above 0, and the field follows drags while it is not being edited.
    component LayerSizeField: VTextField {
        id: sizeField
        property real value
        property string layerId
        property bool showing: false
        signal edited(string text)
        // Showing the layer's value is not an edit.
        function show() { showing = true; text = String(Math.round(value)); showing = false }
        Layout.fillWidth: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        onValueChanged: if (!input.activeFocus) show()
        onLayerIdChanged: show()
        Component.onCompleted: show()
        onChanged: (t) => { if (!showing) edited(t) }
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Editor de Design"
            BarButton {
                objectName: "moveUpButton"
                visible: page.hasLayer
                glyph: "arrowUpward"
                tip: "Mover para frente (z-order)"
                onClicked: ctrl.moveUp()
            }
            BarButton {
                objectName: "moveDownButton"
                visible: page.hasLayer
                glyph: "arrowDownward"
                tip: "Mover para trás (z-order)"
                onClicked: ctrl.moveDown()
            }
            BarButton { objectName: "exportLayoutButton"; glyph: "save"; tip: "Exportar Layout (JSON)"; onClicked: ctrl.exportLayout() }
            BarButton { objectName: "importLayoutButton"; glyph: "download"; tip: "Importar Layout (JSON)"; onClicked: ctrl.importLayout() }
            BarButton { objectName: "exportJpegButton"; glyph: "image"; tip: "Exportar como JPEG"; onClicked: ctrl.exportAsJpeg(canvasArea) }
        }
        floatingActionButton: RoundButton {
            objectName: "addLayerButton"
            radius: 16
            padding: 16
            highlighted: true
            contentItem: VIcon { name: "plus"; size: 24; color: Theme.onPrimary }
            onClicked: VModal.openBottomSheet(addSheet, {}, (kind) => {
                if (kind === "text") ctrl.addTextElement()
                else if (kind === "image") ctrl.addImageElement()
            })
        }
        body: Flickable {
            id: bodyFlick
            // Narrow windows scroll the three columns sideways rather than squeeze the canvas away.
            contentWidth: Math.max(width, page.leftWidth + page.rightWidth + 240)
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.horizontal: ScrollBar { policy: bodyFlick.contentWidth > bodyFlick.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

            RowLayout {
                width: bodyFlick.contentWidth
                height: bodyFlick.height
                spacing: 0

                // Canvas settings and layers.
                Rectangle {
                    objectName: "canvasLeftPanel"
                    Layout.preferredWidth: page.leftWidth
                    Layout.fillHeight: true
                    color: Theme.surfaceContainerLow
                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 8
                        spacing: 8
                        Heading { text: "Tamanho do Canvas" }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 8
                            VTextField {
                                objectName: "canvasWidthField"
                                Layout.fillWidth: true
                                labelText: "Largura"
                                text: "800.0"
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                onChanged: (t) => ctrl.setCanvasWidthText(t)
                            }
                            VTextField {
                                objectName: "canvasHeightField"
                                Layout.fillWidth: true
                                labelText: "Altura"
                                text: "600.0"
                                inputMethodHints: Qt.ImhFormattedNumbersOnly
                                onChanged: (t) => ctrl.setCanvasHeightText(t)
                            }
                        }
                        Heading { text: "Cor de fundo" }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 6
                            Repeater {
                                model: ctrl.backgroundColors
                                CanvasSwatch {
                                    required property var modelData
                                    required property int index
                                    objectName: "backgroundSwatch_" + index
                                    swatch: modelData
                                    current: Qt.colorEqual(ctrl.backgroundColor, modelData)
                                    onPicked: (c) => ctrl.setBackground(c)
                                }
                            }
                        }
                        Divider {}
                        Heading { text: "Camadas" }
                        ListView {
                            objectName: "layerList"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            clip: true
                            model: ctrl.layers
                            delegate: Rectangle {
                                id: owner
                                required property int index
                                required property string title
                                required property string layerId
                                required property bool selected
                                objectName: "layerRow_" + index
                                width: ListView.view.width
                                height: 48
                                color: selected ? Qt.rgba(0.129, 0.588, 0.953, 0.2) : "transparent"
                                Column {
                                    anchors.verticalCenter: parent.verticalCenter
                                    x: 8
                                    width: parent.width - 16
                                    VText { width: parent.width; text: owner.title; maxLines: 1; color: Theme.onSurface }
                                    VText { width: parent.width; text: owner.layerId; maxLines: 1; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
                                }
                                TapTarget { radius: 3; onActivated: ctrl.selectElement(owner.index) }
                            }
                        }
                    }
                }

                // The canvas: the largest rectangle of the chosen proportions, centred.
                Item {
                    id: centre
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    readonly property real ratio: ctrl.canvasWidth / ctrl.canvasHeight
                    readonly property real room: Math.max(0, width - 32)
                    readonly property real roomHeight: Math.max(0, height - 32)
                    Rectangle {
                        id: canvasArea
                        objectName: "canvasArea"
                        width: Math.min(centre.room, centre.roomHeight * centre.ratio)
                        height: width / centre.ratio
                        anchors.centerIn: parent
                        color: ctrl.backgroundColor
                        clip: true
                        Repeater {
                            model: ctrl.layers
                            CanvasLayer {}
                        }
                        MouseArea {
                            id: pointer
                            anchors.fill: parent
                            z: 1
                            preventStealing: true
                            property point pressedAt
                            property point last
                            property bool dragging: false
                            onPressed: (mouse) => {
                                pressedAt = Qt.point(mouse.x, mouse.y)
                                last = pressedAt
                                dragging = false
                            }
                            onPositionChanged: (mouse) => {
                                if (!dragging) {
                                    if (Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) < Qt.styleHints.startDragDistance) return
                                    dragging = true
                                    ctrl.beginDrag(pressedAt)
                                }
                                ctrl.dragBy(Qt.point(mouse.x - last.x, mouse.y - last.y))
                                last = Qt.point(mouse.x, mouse.y)
                            }
                            onReleased: {
                                if (dragging) ctrl.endDrag()
                                else ctrl.onCanvasTapDown(pressedAt)
                                dragging = false
                            }
                            onCanceled: { if (dragging) ctrl.endDrag(); dragging = false }
                        }
                    }
                }

                // The selected layer's properties.
                Rectangle {
                    objectName: "canvasRightPanel"
                    Layout.preferredWidth: page.rightWidth
                    Layout.fillHeight: true
                    color: Theme.surfaceContainerLow
                    VText {
                        objectName: "noSelectionText"
                        anchors.centerIn: parent
                        visible: !page.hasLayer
                        text: "Nenhum elemento selecionado"
                        color: Theme.onSurface
                    }
                    VScrollView {
                        anchors.fill: parent
                        visible: page.hasLayer
                        ColumnLayout {
                            x: 12
                            width: parent.width - 24
                            spacing: 8
                            Item { Layout.preferredHeight: 4 }
                            Heading {
                                objectName: "propertiesHeading"
                                text: page.chosen.kind === "image" ? "Propriedades da Imagem" : "Propriedades do Texto"
                            }
                            VText {
                                Layout.fillWidth: true
                                visible: page.chosen.kind === "image"
                                text: "URL: " + (page.chosen.imageUrl || "")
                                color: Theme.onSurface
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                LayerSizeField {
                                    objectName: "layerWidthField"
                                    labelText: "Largura"
                                    value: page.hasLayer ? page.chosen.width : 0
                                    layerId: page.hasLayer ? page.chosen.id : ""
                                    onEdited: (t) => ctrl.setLayerWidthText(t)
                                }
                                LayerSizeField {
                                    objectName: "layerHeightField"
                                    labelText: "Altura"
                                    value: page.hasLayer ? page.chosen.height : 0
                                    layerId: page.hasLayer ? page.chosen.id : ""
                                    onEdited: (t) => ctrl.setLayerHeightText(t)
                                }
                            }
                            RowLayout {
                                spacing: 8
                                VButton {
                                    objectName: "flipHButton"
                                    primary: false
                                    outlined: true
                                    label: page.chosen.flipHorizontal ? "Unflip H" : "Flip H"
                                    onClicked: ctrl.toggleFlipHorizontal()
                                }
                                VButton {
                                    objectName: "flipVButton"
                                    primary: false
                                    outlined: true
                                    label: page.chosen.flipVertical ? "Unflip V" : "Flip V"
                                    onClicked: ctrl.toggleFlipVertical()
                                }
                            }
                            VText { text: "Rotação (graus)"; color: Theme.onSurface }
                            RowLayout {
                                Layout.fillWidth: true
                                Slider {
                                    objectName: "rotationSlider"
                                    Layout.fillWidth: true
                                    from: 0
                                    to: 360
                                    value: page.hasLayer ? page.chosen.rotation : 0
                                    onMoved: ctrl.setRotation(value)
                                }
                                VText {
                                    objectName: "rotationText"
                                    text: Math.round(page.hasLayer ? page.chosen.rotation : 0) + "°"
                                    color: Theme.onSurface
                                }
                            }
                            VText { visible: page.chosen.kind === "image"; text: "Overlay (Cor)"; color: Theme.onSurface }
                            Row {
                                visible: page.chosen.kind === "image"
                                spacing: 8
                                Repeater {
                                    model: ctrl.overlayColors
                                    CanvasSwatch {
                                        required property var modelData
                                        required property int index
                                        objectName: "overlaySwatch_" + index
                                        swatch: modelData
                                        current: page.chosen.overlay !== undefined && Qt.colorEqual(page.chosen.overlay, modelData)
                                        onPicked: (c) => ctrl.setOverlay(c)
                                    }
                                }
                            }
                            Divider { visible: page.chosen.kind === "text" }
                            VText { visible: page.chosen.kind === "text"; text: "Segmentos de Texto:"; color: Theme.onSurface }
                            Repeater {
                                // By count, so typing in a run keeps its card (and the focus).
                                model: page.chosen.kind === "text" ? ctrl.segmentCount : 0
                                CanvasRunCard {
                                    Layout.fillWidth: true
                                    run: page.chosen.segments && page.chosen.segments[index] ? page.chosen.segments[index] : ({})
                                    onChanged: (i, c) => ctrl.updateSegment(i, c)
                                }
                            }
                            VButton {
                                objectName: "addSegmentButton"
                                visible: page.chosen.kind === "text"
                                primary: false
                                outlined: true
                                leadingIcon: "plus"
                                label: "Adicionar Segmento"
                                onClicked: ctrl.addSegment()
                            }
                            Item { Layout.preferredHeight: 80 }
                        }
                    }
                }
            }
        }
    }
}
