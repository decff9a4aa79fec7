import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Theme

// One run of the selected text layer: its text, style flags and colours. Every change goes to
// the controller's updateSegment with the run's index.
Rectangle {
    id: root
    required property int index
    property var run: ({})
    signal changed(int index, var changes)
    implicitHeight: column.implicitHeight + 16
    radius: 8
    color: Theme.surfaceContainerLow
    border.color: Theme.outlineVariant

    ColumnLayout {
        id: column
        x: 8
        y: 8
        width: parent.width - 16
        spacing: 4
        VTextField {
            id: textField
            objectName: "runText_" + root.index
            Layout.fillWidth: true
            labelText: "Texto"
            text: root.run.text !== undefined ? root.run.text : ""
            onChanged: (t) => { if (t !== root.run.text) root.changed(root.index, { text: t }) }
        }
        GridLayout {
            columns: 2
            Layout.fillWidth: true
            Repeater {
                model: [{ key: "bold", label: "Negrito" }, { key: "italic", label: "Itálico" },
                        { key: "underline", label: "Sublinhado" }, { key: "hasOutline", label: "Borda" }]
                RowCheckBox {
                    required property var modelData
                    objectName: "run_" + modelData.key + "_" + root.index
                    text: modelData.label
                    checked: root.run[modelData.key] === true
                    onToggled: {
                        const change = {}
                        change[modelData.key] = checked
                        root.changed(root.index, change)
                    }
                }
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: [{ key: "textColor", label: "Cor Fonte:" }, { key: "backgroundColor", label: "Fundo:" },
                        { key: "outlineColor", label: "Borda:" }]
                Row {
                    id: entry
                    required property var modelData
                    spacing: 4
                    VText { text: entry.modelData.label; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
                    CanvasSwatch {
                        swatch: root.run[entry.modelData.key] !== undefined ? root.run[modelData.key] : "transparent"
                        // The run keeps its colour: the swatch shows it and hands the same one back.
                        onPicked: (c) => {
                            const change = {}
                            change[modelData.key] = c
                            root.changed(root.index, change)
                        }
                    }
                }
            }
        }
    }
}
