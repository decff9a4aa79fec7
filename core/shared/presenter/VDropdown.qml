pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Presenter
import QtQuick.Templates as T
import QtQuick.Controls.impl
import Velmar.Theme

// The house choice field. `items`: strings or {value, label}; `value`: the chosen value or "".
// A choice calls changed(value); the page stores it and gives it back as `value`.
FocusScope {
    id: root
    property var items: []
    property string value
    property string labelText
    property string hintText
    property string errorText
    property bool enableInteractiveSelection: true
    property bool isExpanded: false
    property real margin: 0
    readonly property bool hasLabel: KitRules.isShownText(labelText)
    readonly property bool hasError: KitRules.isShownText(errorText)
    readonly property alias popupOpen: combo.popup.visible
    signal changed(string value)

    function valueOf(entry) { return typeof entry === "object" && entry !== null ? String(entry.value) : String(entry) }
    function labelOf(entry) { return typeof entry === "object" && entry !== null ? String(entry.label !== undefined ? entry.label : entry.value) : String(entry) }
    function indexOfValue(v) {
        for (let i = 0; i < items.length; ++i) if (valueOf(items[i]) === v) return i
        return -1
    }
    // What a pick does (also the path of a click on a list entry).
    function choose(index) {
        if (index < 0 || index >= items.length) return
        if (enableInteractiveSelection && enabled) changed(valueOf(items[index]))
        combo.currentIndex = Qt.binding(() => root.indexOfValue(root.value))
    }
    function open() { combo.popup.open() }

    implicitWidth: isExpanded ? (parent ? parent.width : 280) : Math.max(200, combo.implicitWidth + 2 * margin)
    implicitHeight: column.implicitHeight + 2 * margin

    Column {
        id: column
        x: root.margin
        y: root.margin
        width: root.width - 2 * root.margin
        spacing: 4

        T.ComboBox {
            id: combo
            width: parent.width
            enabled: root.enabled
            focus: true
            model: root.items.length
            currentIndex: root.indexOfValue(root.value)
            readonly property real topPad: root.hasLabel ? 10 : 0
            implicitWidth: 240
            implicitHeight: topPad + (root.hasLabel ? labelItem.implicitHeight : 0) + 24 + valueText.implicitHeight
            onActivated: (index) => root.choose(index)
            // A pick made with the keys leaves the field ringed at once, however it got the
            // keys (a page may open it on a key of its own): the keyboard is what is in use.
            property bool pickedByKeys: false
            Keys.onReleased: (event) => {
                if (popup.visible && [Qt.Key_Return, Qt.Key_Enter, Qt.Key_Space].includes(event.key)) pickedByKeys = true
                event.accepted = false
            }

            background: Rectangle {
                radius: 16
                color: !root.enabled ? Qt.alpha(Theme.outline, 0.3) : Qt.alpha(Theme.surfaceContainerHighest, 0.6)
                border.width: root.hasError && combo.activeFocus ? 2 : 1
                border.color: !root.enabled ? Qt.alpha(Theme.outline, 0.3)
                            : root.hasError ? Theme.error : Qt.alpha(Theme.surfaceContainerHighest, 0.3)
                FocusRing { shown: combo.visualFocus; radius: 19 }
            }
            contentItem: Item { // qmllint disable deferred-property-id
                Text {
                    id: labelItem
                    visible: root.hasLabel
                    x: 16
                    y: combo.topPad / 2 + 2
                    width: parent.width - 56
                    text: root.labelText
                    elide: Text.ElideRight
                    color: root.hasError ? Theme.error : Theme.onSurface
                    font.pixelSize: VType.px(15)
                    font.bold: true
                    // In a narrow box the label and the value shrink a little before they are cut.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: VType.px(11)
                }
                VText {
                    id: valueText
                    x: 16
                    y: combo.topPad + (root.hasLabel ? labelItem.implicitHeight : 0) + 12
                    width: parent.width - 56
                    maxLines: 1
                    text: combo.currentIndex >= 0 ? root.labelOf(root.items[combo.currentIndex]) : root.hintText
                    color: combo.currentIndex >= 0 ? Theme.onSurface : Theme.outline
                    font.pixelSize: VType.px(18)
                    font.bold: true
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: VType.px(13)
                }
            }
            indicator: VIcon {
                x: combo.width - width - 14
                y: (combo.height - height) / 2
                name: "chevronDown"
                size: 24
                color: root.enabled ? Theme.onSurfaceVariant : Theme.outline
            }
            delegate: T.ItemDelegate {
                id: entry
                required property int index
                width: combo.width
                implicitHeight: 44
                highlighted: combo.highlightedIndex === index
                contentItem: VText {
                    text: root.labelOf(root.items[entry.index])
                    maxLines: 1
                    color: Theme.onSurface
                    font.pixelSize: VType.bodyLarge
                    font.bold: combo.currentIndex === entry.index
                    padding: 12
                }
                background: Rectangle { color: entry.highlighted ? Qt.alpha(Theme.onSurface, 0.08) : "transparent"; radius: 8 }
            }
            popup: T.Popup {
                y: combo.height + 4
                onClosed: {
                    if (combo.pickedByKeys && combo.activeFocus) combo.focusReason = Qt.TabFocusReason
                    combo.pickedByKeys = false
                }
                width: combo.width
                implicitHeight: Math.min(contentItem.implicitHeight + 16, 320)
                padding: 8
                contentItem: ListView {
                    clip: true
                    implicitHeight: contentHeight
                    model: combo.popup.visible ? combo.delegateModel : null
                    currentIndex: combo.highlightedIndex
                    // A list taller than the popup says so with the kit's bar.
                    T.ScrollBar.vertical: VScrollBar {
                        objectName: "dropdownScrollBar"
                        policy: T.ScrollBar.AlwaysOn
                        visible: size < 1
                    }
                }
                background: Rectangle { radius: 16; color: Theme.surfaceContainer; border.color: Qt.alpha(Theme.outline, 0.2) }
            }
        }

        Text {
            x: 16
            width: parent.width - 32
            visible: root.hasError
            text: root.errorText
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: Theme.error
            font.pixelSize: VType.bodySmall
        }
    }
}
