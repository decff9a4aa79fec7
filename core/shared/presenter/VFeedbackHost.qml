import QtQuick
import Velmar.Presenter
import Velmar.Presenter.State
import QtQuick.Templates as T
import Velmar.Theme

// Placed once over the window's content: draws UiFeedback's toasts, notification cards,
// loading overlay and dialogs, the failures ErrorSink reports, and hosts the kit's modal pages. It reports the window's size
// to KitState unless followsWindow is off (tests set the size themselves).
Item {
    id: root
    property Item blurSource
    property bool followsWindow: true
    property var modals: []
    // The item whose controls take the style's colours (the application's root). Given, the
    // style loads a moment after the first frame; without it nothing sets their colours.
    property Item styled: null
    readonly property bool loadingShown: overlayLoader.active
    readonly property real sheetMaxWidth: 640
    readonly property real windowWidth: KitState.windowWidth > 0 ? KitState.windowWidth : width
    anchors.fill: parent
    z: 1000

    Binding { target: KitState; property: "windowWidth"; value: root.width; when: root.followsWindow }
    Binding { target: KitState; property: "windowHeight"; value: root.height; when: root.followsWindow }
    Component.onCompleted: {
        VModal.host = root
        if (loadingWanted) loadingDelay.start()
    }
    Component.onDestruction: if (VModal.host === root) VModal.host = null

    // Reading the shared tooltip builds it and compiles the style's file for it: left until
    // after the first frame, which no hover hint can come before, and, when this host loads the
    // style, until it has loaded, or the UI thread would wait here for the whole style.
    WindowKeys { id: windowKeys }
    AfterFirstFrame {
        onPassedChanged: {
            if (!passed) return
            if (root.styled) styleDelay.start()
            else root.placeToolTips()
        }
    }
    // A moment after the first frame, so that the style's import leaves the start page's first
    // data and rows to themselves; it then compiles on the engine's loading thread.
    Timer {
        id: styleDelay
        interval: 400
        onTriggered: styleLoader.setSource("qrc:/Velmar/Presenter/ControlsStyle.qml", { target: root.styled })
    }
    Loader {
        id: styleLoader
        objectName: "controlsStyle"
        asynchronous: true
        onLoaded: {
            for (const popup of root.modals) root.stylePopup(popup)
            root.placeToolTips()
        }
    }
    // Untyped: the style's file is known only once loaded.
    readonly property var controlsStyle: styleLoader.item
    // A modal frame takes the style's colours before its page is made (see ControlsStyle).
    function stylePopup(popup) {
        if (controlsStyle) controlsStyle.style(popup)
    }
    // Every control's hover hint is one shared tooltip. The style puts it well above its control
    // and the window's margins push it back in, over whatever stands at the top; here it stands
    // just above its control, or just below when the window leaves no room above.
    function placeToolTips() {
        const tip = root.T.ToolTip.toolTip
        if (!tip) return
        tip.y = Qt.binding(function () {
            const control = tip.parent
            if (!control || !control.Window.window) return 0
            return KitRules.toolTipY(control.mapToItem(null, 0, 0).y, control.height, tip.implicitHeight,
                                     control.Window.height)
        })
    }
    function typing(item) { return item instanceof TextInput || item instanceof TextEdit }
    function track(popup, onClosed) {
        // A field that held the keys when the dialog opened (a form's failing field) gets them
        // back when it closes, unless the keys went to another field meanwhile. A piece the
        // keyboard was on (a menu opened with Enter) gets them back from WindowKeys, as after
        // any popup.
        const before = root.Window.activeFocusItem
        modals = modals.concat([popup])
        popup.finished.connect(function (value) {
            modals = modals.filter(m => m !== popup)
            if (typeof onClosed === "function") onClosed(value)
            const now = root.Window.activeFocusItem
            if (root.modals.length === 0 && before && before.visible && root.typing(before) && !(root.typing(now) && now !== before))
                before.forceActiveFocus()
            if (root.modals.length === 0) windowKeys.modalClosed()
            popup.destroy()
        })
        popup.open()
        return popup
    }
    // Whether the keyboard is at work: what holds the keys got them from Tab (its focus mark shows).
    function keysAtWork() {
        const item = root.Window.activeFocusItem
        const piece = item as KeyTapItem
        const control = item as T.Control
        return (!!piece && piece.keyboardFocus) || (!!control && control.visualFocus)
    }
    function openModal(component, properties, onClosed) {
        const frame = kitComponent(KitState.dialogWidth ? "ModalDialogFrame.qml" : "ModalSheetFrame.qml")
        const popup = frame.createObject(root, { host: root, pageComponent: component, pageProperties: properties,
                                                 openedByKeys: keysAtWork() })
        return track(popup, onClosed)
    }
    // A bottom sheet whatever the window's width (pages drawn as sheets).
    function openSheet(component, properties, onClosed) {
        const popup = kitComponent("ModalSheetFrame.qml").createObject(root, {
            host: root, pageComponent: component, pageProperties: properties, maxWidth: root.sheetMaxWidth,
            openedByKeys: keysAtWork() })
        return track(popup, onClosed)
    }
    function openDialog(title, options, onClosed) {
        const popup = kitComponent("VDialog.qml").createObject(root, {
            title: title,
            description: options.description || "",
            buttons: options.buttons || [],
            field: options.field || null,
            barrierDismissible: options.barrierDismissible !== undefined ? options.barrierDismissible : true
        })
        stylePopup(popup)
        popup.content = options.content || null
        return track(popup, onClosed)
    }
    // The modal's page, as wide as its frame; a closeRequested() signal of the page closes it.
    function createPage(popup, box) {
        if (!popup.pageComponent) return null
        stylePopup(popup)
        const page = popup.pageComponent.createObject(box, popup.pageProperties)
        if (!page) return null
        page.width = Qt.binding(() => box.width)
        page.height = Qt.binding(() => Math.min(page.implicitHeight, box.height))
        if (page.closeRequested) page.closeRequested.connect(() => popup.finish(undefined))
        // A menu opened from the keyboard hands the keys to its first entry once it shows; a
        // page that is there to be typed into (keysOnOpen) takes them however it was opened.
        if (typeof page.takeKeys === "function" && (popup.openedByKeys || page.keysOnOpen === true))
            popup.openedChanged.connect(() => { if (popup.opened) page.takeKeys() })
        return page
    }
    function closeTop(value) {
        if (modals.length) modals[modals.length - 1].finish(value)
    }
    // The top modal page steps aside (on) or comes back (off), e.g. around a picker page it opens.
    function suspendTop(on) {
        if (modals.length && modals[modals.length - 1].suspended !== undefined) modals[modals.length - 1].suspended = on
    }

    // The kit's dialog, helper-text page and modal frames compile when first opened: none is on
    // the first screen, and they bring the buttons, icons and scroll views with them.
    property var kitComponents: ({})
    function kitComponent(file) {
        let component = kitComponents[file]
        if (!component) {
            component = Qt.createComponent(Qt.resolvedUrl(file), Component.PreferSynchronous, root)
            if (component.status === Component.Error) console.warn(component.errorString())
            kitComponents[file] = component
        }
        return component
    }
    function helperTextComponent() { return kitComponent("VHelperText.qml") }

    // Loading overlay, one for however many are open.
    // Built from the event loop's next turn: an overlay opened and closed again within one
    // turn (a route guard that finds the user already restored) is never built.
    readonly property bool loadingWanted: UiFeedback.loadingCount > 0
    // The overlay holds the keys while it shows; the item that had them (the field typed into,
    // the button pressed) gets them back when it goes, unless the keys went elsewhere meanwhile.
    property Item focusBeforeLoading: null
    // It had them from the keyboard (a button pressed with Enter): it gets them back with its
    // focus mark, so the next Tab goes on from it where the user sees it.
    property bool keysBeforeLoading: false
    property int modalsAtLoading: 0
    onLoadingWantedChanged: {
        if (loadingWanted) { loadingDelay.restart(); return }
        loadingDelay.stop()
        if (!overlayLoader.active) return
        overlayLoader.active = false
        const before = focusBeforeLoading
        focusBeforeLoading = null
        // An answer opened meanwhile (the success dialog of the request) keeps them: the item
        // behind it gets them back as it closes.
        if (root.modals.length > modalsAtLoading) return
        const now = root.Window.activeFocusItem
        if (!before || now && (now.activeFocusOnTab || root.typing(now))) return
        const reason = root.keysBeforeLoading ? Qt.TabFocusReason : Qt.OtherFocusReason
        if (before.visible) { before.forceActiveFocus(reason); return }
        // What had them went away meanwhile (a postal code field replaced by the address it
        // found): they go on to what follows it.
        const next = before.nextItemInFocusChain(true)
        if (next && next.visible) next.forceActiveFocus(reason)
    }
    Timer {
        id: loadingDelay
        interval: 0
        onTriggered: {
            if (!root.loadingWanted) return
            const now = root.Window.activeFocusItem
            root.focusBeforeLoading = now && now.visible && (now.activeFocusOnTab || root.typing(now)) ? now : null
            root.keysBeforeLoading = root.focusBeforeLoading !== null && root.keysAtWork()
            root.modalsAtLoading = root.modals.length
            overlayLoader.active = true
        }
    }
    Loader {
        id: overlayLoader
        anchors.fill: parent
        active: false
        // By address: its blur's effects module loads with the first overlay, not at start.
        source: "qrc:/Velmar/Presenter/LoadingOverlay.qml"
        onLoaded: {
            item.objectName = "loadingOverlay"
            item.blurSource = Qt.binding(() => root.blurSource)
        }
    }

    // Toasts and notification cards load with the first of either and then stay, so a card's
    // leaving fade still plays.
    Loader {
        objectName: "feedbackCards"
        // Over an open sheet or dialog they stand above it: a popup draws over every item of
        // the window, so a toast about the sheet's own action would show under its shade.
        parent: root.modals.length > 0 ? root.T.Overlay.overlay : root
        z: 10000
        anchors.fill: parent
        // Only its cards take the pointer: over an open modal, an item of the overlay that holds
        // the point makes the overlay eat the wheel, and the sheet under it would not scroll.
        containmentMask: QtObject { function contains(point: point): bool { return false } }
        active: UiFeedback.toasts.length > 0 || UiFeedback.notifications.length > 0
        onLoaded: active = true  // drops the binding: loaded once, it stays
        source: "qrc:/Velmar/Presenter/FeedbackCards.qml"
    }

    Connections {
        target: UiFeedback
        function onDialogRequested(title, message, buttonText, outlined) {
            root.openDialog(title, { description: message, buttons: [{ label: buttonText, outlined: outlined }] }, null)
        }
    }
    // Failures: the error dialog (its closing tells the sink, which runs the page's follow-up)
    // or a toast drawn like every other.
    Connections {
        target: ErrorSink
        function onDialogRequested(title, message, closeText, ticket, outlined) {
            const popup = root.openDialog(title, { description: message, buttons: [{ label: closeText, outlined: outlined }] },
                                          function () { ErrorSink.dialogClosed(ticket) })
            popup.objectName = "errorDialog"
        }
        function onToastRequested(message, durationMs) { UiFeedback.showToast(message, durationMs) }
    }
}
