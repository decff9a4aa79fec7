import QtQuick
import Velmar.Presenter
import Velmar.Theme

// The house text input: filled, rounded, with a floating label, help/error lines and a counter.
// `mask` ("##.###-###") formats the digits typed through the shared input mask; `editFilter`
// (previous, typed, cursor) -> {text, cursor} reformats every edit instead (VMaskedField).
FocusScope {
    id: root
    property alias text: editor.text
    property string labelText
    property string hintText
    property string helperText
    property string errorText
    property var counterText          // undefined: "n/max"; "" hides the counter
    property int maxLength: -1
    property int minLines: 1
    property int maxLines: 0          // 0: none
    property bool obscureText: false
    property bool readOnly: false
    property bool autofocus: false
    // Tab into the field scrolls the page to the whole field, its help or error line too.
    readonly property bool revealsWhole: true
    property bool large: false
    property real radius: 16
    property var color                // fill while enabled
    property bool hideBorder: false
    property string prefixText
    property Component prefixIcon
    property Component suffixIcon
    property Component decoration     // replaces everything the kit draws around the text
    property real margin: 0
    property real prefixLeftPadding: 16
    property real prefixRightPadding: 4
    property real prefixBottomPadding: 4
    // The label stays above the line from the start, so an empty field shows its hint too.
    property bool labelFloats: false
    property string mask
    property var editFilter: null
    property int inputMethodHints: Qt.ImhNone
    property int capitalization: Font.MixedCase
    readonly property bool hasError: KitRules.isShownText(errorText)
    readonly property bool hasLabel: KitRules.isShownText(labelText)
    readonly property int lowLines: KitRules.minLines(minLines, maxLines)
    readonly property int highLines: obscureText ? 1 : KitRules.maxLines(minLines, maxLines)
    readonly property bool multiLine: highLines > 1 && !obscureText
    readonly property real fontSize: VType.px(large ? 35 : 18)
    readonly property bool floating: labelFloats || editor.activeFocus || editor.text.length > 0 || prefixIcon !== null
                                     || KitRules.isShownText(prefixText)
    readonly property bool showCounter: maxLength > 0 && !(counterText === "")
    readonly property alias input: editor
    // The filled box alone, without the help or error line under it.
    readonly property alias boxHeight: box.height

    signal changed(string text)
    signal fieldSubmitted(string text)
    signal tap()

    implicitWidth: 280
    implicitHeight: column.implicitHeight + 2 * margin
    activeFocusOnTab: true

    Column {
        id: column
        x: root.margin
        y: root.margin
        width: root.width - 2 * root.margin
        spacing: 4

        Rectangle {
            id: box
            width: parent.width
            radius: root.radius
            readonly property real topPad: root.hasLabel ? 10 : 0
            readonly property real lineHeight: metrics.height
            implicitHeight: topPad + (root.hasLabel ? labelItem.implicitHeight : 0) + 24
                            + Math.max(lineHeight * root.lowLines,
                                       Math.min(editor.contentHeight, lineHeight * root.highLines))
            color: root.decoration ? "transparent"
                 : !root.enabled ? Qt.alpha(Theme.outline, 0.3)
                 : (root.color !== undefined ? root.color : Qt.alpha(Theme.surfaceContainerHighest, 0.6))
            // The field being typed into wears a 2-wide primary border (the error colour on error),
            // whether Tab or a press brought the caret there.
            border.width: root.decoration ? 0
                        : !root.enabled ? 1
                        : editor.activeFocus ? 2
                        : root.hideBorder ? 0 : 1
            border.color: !root.enabled ? Qt.alpha(Theme.outline, 0.3)
                        : root.hasError ? Theme.error
                        : editor.activeFocus ? Theme.primary : Qt.alpha(Theme.surfaceContainerHighest, 0.3)
            Behavior on implicitHeight { NumberAnimation { duration: 200 } }

            Loader { anchors.fill: parent; sourceComponent: root.decoration; z: -1 }

            FontMetrics { id: metrics; font: editor.font }

            // A press anywhere on the box (the label included) starts typing, not only on the text line.
            TapHandler { onTapped: { editor.forceActiveFocus(); root.tap() } }

            Text {
                id: labelItem
                visible: root.hasLabel && !root.decoration
                text: root.labelText
                x: 16
                y: root.floating || root.multiLine ? box.topPad / 2 + 2 : (box.height - height) / 2
                color: root.hasError ? Theme.error : Theme.onSurface
                font.pixelSize: VType.px(15)
                font.bold: true
                // In a narrow field the label shrinks a little before it is cut.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: VType.px(11)
                elide: Text.ElideRight
                // Clear of the suffix, which stands beside it on the box's middle.
                width: parent.width - 32 - (root.multiLine ? 0 : suffixSlot.width)
                Behavior on y { NumberAnimation { duration: 150 } }
            }

            Row {
                id: line
                x: 0
                y: box.topPad + (root.hasLabel ? labelItem.implicitHeight : 0) + 12
                width: parent.width
                height: parent.height - y - 12

                Item {
                    id: prefixSlot
                    width: prefixLoader.item ? prefixLoader.item.implicitWidth + root.prefixLeftPadding + root.prefixRightPadding // qmllint disable type
                         : prefixTextItem.visible ? prefixTextItem.implicitWidth + 16 : 16
                    height: parent.height
                    Loader {
                        id: prefixLoader
                        x: root.prefixLeftPadding
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.verticalCenterOffset: -root.prefixBottomPadding / 2
                        sourceComponent: root.prefixIcon
                    }
                    VText {
                        id: prefixTextItem
                        visible: !root.prefixIcon && KitRules.isShownText(root.prefixText)
                        x: 16
                        text: root.prefixText
                        color: Theme.outline
                        font.pixelSize: root.fontSize
                        font.bold: true
                    }
                }

                Flickable {
                    id: flick
                    width: parent.width - prefixSlot.width - suffixSlot.width - 16
                    height: parent.height
                    contentHeight: editor.contentHeight
                    contentWidth: width
                    clip: true
                    interactive: root.multiLine && contentHeight > height
                    flickableDirection: Flickable.VerticalFlick
                    function ensureVisible(r) {
                        if (contentY >= r.y) contentY = r.y
                        else if (contentY + height <= r.y + r.height) contentY = r.y + r.height - height
                    }

                    TextEdit {
                        id: editor
                        width: flick.width
                        focus: true
                        enabled: root.enabled
                        readOnly: root.readOnly
                        wrapMode: root.multiLine ? TextEdit.Wrap : TextEdit.NoWrap
                        verticalAlignment: TextEdit.AlignTop
                        selectByMouse: true
                        persistentSelection: false
                        // The text colour, not the hint's grey: typed text must read at 4.5:1.
                        color: Theme.onSurface
                        selectionColor: Qt.alpha(Theme.primary, 0.35)
                        selectedTextColor: Theme.onSurface
                        font.pixelSize: root.fontSize
                        font.bold: true
                        font.capitalization: root.capitalization
                        inputMethodHints: root.inputMethodHints | (root.obscureText ? Qt.ImhHiddenText | Qt.ImhNoPredictiveText : 0)
                        textFormat: TextEdit.PlainText
                        opacity: root.obscureText ? 0 : 1
                        onCursorRectangleChanged: flick.ensureVisible(cursorRectangle)
                        // On the editor itself: the editor takes the press, so a handler under it never
                        // hears of it, and a click on a picker's shown text would open nothing.
                        TapHandler { onTapped: { editor.forceActiveFocus(); root.tap() } }
                        property bool fixing: false
                        property string accepted: ""
                        onTextChanged: {
                            if (fixing) return
                            let next = text
                            let caret = cursorPosition
                            if (!root.multiLine && next.indexOf("\n") >= 0) next = next.replace(/\n/g, "")
                            if (root.editFilter || root.mask !== "") {
                                const e = root.editFilter ? root.editFilter(accepted, next, caret)
                                                          : InputMask.edit(root.mask, accepted, next, caret)
                                next = e.text
                                caret = e.cursor
                            }
                            if (root.maxLength > 0 && next.length > root.maxLength) {
                                // Only what this edit inserted (it ends at the caret) gives way, so typing
                                // into a full field keeps its last characters. A text the page sets comes
                                // with the caret at 0 and stays whole: cutting it would change the page's
                                // value inside its own binding and lose a longer stored text.
                                const end = Math.min(caret, accepted.length - (next.length - caret))
                                let start = 0
                                while (start < end && accepted[start] === next[start]) start++
                                const cut = Math.min(next.length - root.maxLength, caret - start)
                                if (cut > 0) {
                                    next = next.substring(0, caret - cut) + next.substring(caret)
                                    caret -= cut
                                }
                            }
                            if (next !== text) {
                                fixing = true
                                // Edited in place, not assigned: an assignment would drop the page's
                                // binding of `text`, so a value the page sets later (a day picked in
                                // the calendar) would no longer reach the field.
                                remove(0, length)
                                insert(0, next)
                                cursorPosition = Math.min(caret, text.length)
                                fixing = false
                            } else if (root.editFilter || root.mask !== "") {
                                cursorPosition = Math.min(caret, text.length)
                            }
                            const changed = accepted !== text
                            accepted = text
                            if (changed) root.changed(text)
                        }
                        // A read-only field is a picker's face: the keys that press a button open it.
                        Keys.onReturnPressed: (event) => {
                            if (root.readOnly) { root.tap(); return }
                            if (root.multiLine) { event.accepted = false; return }
                            root.fieldSubmitted(text)
                        }
                        Keys.onEnterPressed: (event) => {
                            if (root.readOnly) { root.tap(); return }
                            if (root.multiLine) { event.accepted = false; return }
                            root.fieldSubmitted(text)
                        }
                        Keys.onSpacePressed: (event) => {
                            if (root.readOnly) root.tap()
                            else event.accepted = false
                        }
                        Keys.onTabPressed: (event) => {
                            const next = root.nextItemInFocusChain(true)
                            if (next) next.forceActiveFocus(Qt.TabFocusReason)
                        }
                        // From the field itself: the item before the editor is this field's own scope,
                        // which would hand the focus straight back.
                        Keys.onBacktabPressed: (event) => {
                            const previous = root.nextItemInFocusChain(false)
                            if (previous) previous.forceActiveFocus(Qt.BacktabFocusReason)
                        }
                        Component.onCompleted: if (root.autofocus) forceActiveFocus()
                        // Hidden while it holds the keys (a postal code replaced by the address it
                        // found): the keys go on to what follows, not into a field no one sees.
                        onVisibleChanged: if (!visible && activeFocus && root.parent && root.parent.visible) {
                            const next = nextItemInFocusChain(true)
                            if (next && next.visible) next.forceActiveFocus()
                        }
                    }
                    // Obscured fields draw one bullet per character over the hidden editor.
                    Text {
                        visible: root.obscureText
                        text: "•".repeat(editor.length)
                        color: Theme.outline
                        font: editor.font
                    }
                    Rectangle {
                        visible: root.obscureText && editor.activeFocus
                        x: Math.min(flick.width - 2, obscuredMetrics.advanceWidth("•".repeat(editor.cursorPosition)))
                        width: 2
                        height: metrics.height
                        color: Theme.primary
                        FontMetrics { id: obscuredMetrics; font: editor.font }
                    }
                    Text {
                        visible: editor.length === 0 && (!root.hasLabel || root.floating || root.multiLine) && !root.decoration
                        objectName: "hint"
                        text: root.hintText
                        color: Theme.outline
                        font.pixelSize: root.fontSize
                        font.bold: true
                        width: flick.width
                        // A box of several lines shows its whole hint, on as many of its lines.
                        wrapMode: root.multiLine ? Text.WordWrap : Text.NoWrap
                        maximumLineCount: root.multiLine ? Math.max(1, root.lowLines) : 1
                        elide: Text.ElideRight
                    }
                }

                Item {
                    id: suffixSlot
                    width: suffixLoader.item ? Math.max(suffixLoader.item.implicitWidth, suffixLoader.item.width) + 8 : 0 // qmllint disable type
                    height: parent.height
                    Loader {
                        id: suffixLoader
                        // A one-line field centres it on the whole box, not on the text line under
                        // the label; in a box of several lines it stays by the text.
                        y: Math.round(root.multiLine ? (parent.height - height) / 2
                                                     : (box.height - height) / 2 - line.y)
                        sourceComponent: root.suffixIcon
                    }
                }
            }
        }

        Item {
            width: parent.width
            // From the texts, not from the children's `visible`: that is false while this row is
            // hidden, so a row hidden once would never show again.
            readonly property bool hasHelper: KitRules.isShownText(helper.shown)
            visible: !root.decoration && (hasHelper || root.showCounter)
            height: Math.max(hasHelper ? helper.implicitHeight : 0, root.showCounter ? counter.implicitHeight : 0)
            Text {
                id: helper
                x: 16
                width: parent.width - 32 - (root.showCounter ? counter.implicitWidth + 8 : 0)
                readonly property string shown: root.hasError ? root.errorText : root.helperText
                visible: KitRules.isShownText(shown)
                text: shown
                wrapMode: Text.Wrap
                // A help line stops at three lines; an error reads whole, in a narrow field too.
                maximumLineCount: root.hasError ? 12 : 3
                elide: Text.ElideRight
                color: root.hasError ? Theme.error : Theme.onSurfaceVariant
                font.pixelSize: VType.bodySmall
            }
            Text {
                id: counter
                anchors.right: parent.right
                anchors.rightMargin: 16
                visible: root.showCounter
                text: root.counterText !== undefined ? root.counterText : editor.length + "/" + root.maxLength
                color: Theme.onSurfaceVariant
                font.pixelSize: VType.bodySmall
            }
        }
    }
}
