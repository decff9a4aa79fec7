import QtQuick
import Velmar.Presenter
import Velmar.Presenter.State
import QtQuick.Templates as T
import QtQuick.Controls
import Velmar.Theme

// Placed once over the window's content: draws UiFeedback's toasts, notification cards,
// loading overlay and dialogs, the failures ErrorSink reports, and hosts the kit's modal pages. It reports the window's size
// to KitState unless followsWindow is off (tests set the size themselves).
Item {
    id: root
    property Item blurSource
    property bool followsWindow: true
    property var modals: []
    readonly property bool loadingShown: overlayLoader.active
    readonly property real sheetMaxWidth: 640
    readonly property real windowWidth: KitState.windowWidth > 0 ? KitState.windowWidth : width
    anchors.fill: parent
    z: 1000

    Binding { target: KitState; property: "windowWidth"; value: root.width; when: root.followsWindow }
    Binding { target: KitState; property: "windowHeight"; value: root.height; when: root.followsWindow }
    Component.onCompleted: {
        VModal.host = root
        placeToolTips()
        if (loadingWanted) loadingDelay.start()
    }
    Component.onDestruction: if (VModal.host === root) VModal.host = null

    // Every control's hover hint is one shared tooltip. The style puts it well above its control
    // and the window's margins push it back in, over whatever stands at the top; here it stands
    // just above its control, or just below when the window leaves no room above.
    function placeToolTips() {
        const tip = root.ToolTip.toolTip
        if (!tip) return
        tip.y = Qt.binding(function () {
            const control = tip.parent
            if (!control || !control.Window.window) return 0
            return KitRules.toolTipY(control.mapToItem(null, 0, 0).y, control.height, tip.implicitHeight,
                                     control.Window.height)
        })
    }
    function track(popup, onClosed) {
        modals = modals.concat([popup])
        popup.finished.connect(function (value) {
            modals = modals.filter(m => m !== popup)
            if (typeof onClosed === "function") onClosed(value)
            popup.destroy()
        })
        popup.open()
        return popup
    }
    function openModal(component, properties, onClosed) {
        const frame = KitState.dialogWidth ? dialogFrame : sheetFrame
        const popup = frame.createObject(root, { pageComponent: component, pageProperties: properties })
        return track(popup, onClosed)
    }
    // A bottom sheet whatever the window's width (pages drawn as sheets).
    function openSheet(component, properties, onClosed) {
        const popup = sheetFrame.createObject(root, { pageComponent: component, pageProperties: properties,
                                                      maxWidth: root.sheetMaxWidth })
        return track(popup, onClosed)
    }
    function openDialog(title, options, onClosed) {
        const popup = kitComponent("VDialog.qml").createObject(root, {
            title: title,
            description: options.description || "",
            content: options.content || null,
            buttons: options.buttons || [],
            field: options.field || null,
            barrierDismissible: options.barrierDismissible !== undefined ? options.barrierDismissible : true
        })
        return track(popup, onClosed)
    }
    // The modal's page, as wide as its frame; a closeRequested() signal of the page closes it.
    function createPage(popup, box) {
        if (!popup.pageComponent) return null
        const page = popup.pageComponent.createObject(box, popup.pageProperties)
        if (!page) return null
        page.width = Qt.binding(() => box.width)
        page.height = Qt.binding(() => Math.min(page.implicitHeight, box.height))
        if (page.closeRequested) page.closeRequested.connect(() => popup.finish(undefined))
        return page
    }
    function closeTop(value) {
        if (modals.length) modals[modals.length - 1].finish(value)
    }
    // The top modal page steps aside (on) or comes back (off), e.g. around a picker page it opens.
    function suspendTop(on) {
        if (modals.length && modals[modals.length - 1].suspended !== undefined) modals[modals.length - 1].suspended = on
    }

    // The kit's dialog and helper-text page compile when first opened: neither is on the
    // first screen, and they bring the buttons, icons and scroll views with them.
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

    // Wide windows: a dialog half the window wide (at least 470), clipped to 15.
    Component {
        id: dialogFrame
        T.Popup {
            id: popup
            objectName: "modalDialog"
            property Component pageComponent
            property var pageProperties
            property var result
            // Steps aside (hidden, letting input through) while a page it opened is on screen.
            property bool suspended: false
            signal finished(var value)
            function finish(value) { result = value; close() }
            modal: !suspended
            enabled: !suspended
            opacity: suspended ? 0 : 1
            focus: true  // keys go to the modal, not to the page behind
            closePolicy: suspended ? T.Popup.NoAutoClose : T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
            anchors.centerIn: parent
            width: KitRules.modalWidth(root.windowWidth) // qmllint disable unqualified
            height: Math.min(implicitHeight, root.height - 32) // qmllint disable unqualified
            padding: 0
            implicitHeight: contentHeight + topPadding + bottomPadding
            onClosed: finished(result)
            T.Overlay.modal: Rectangle { color: Qt.alpha(Theme.scrim, 0.32) }
            background: Item { PressBarrier {} }
            contentItem: Rectangle { // qmllint disable deferred-property-id
                id: frameBox
                radius: 15
                color: Theme.surface
                clip: true
                property Item page
                implicitHeight: page ? page.implicitHeight : 0
                Component.onCompleted: page = root.createPage(popup, frameBox) // qmllint disable unqualified
            }
        }
    }

    // Narrow windows, and sheets asked as sheets: a bottom sheet that can take the full height,
    // dragged down to close.
    Component {
        id: sheetFrame
        T.Popup {
            id: sheet
            objectName: "bottomSheet"
            property Component pageComponent
            property var pageProperties
            property var result
            // Sheets on wide windows keep to a readable width, centred.
            property real maxWidth: Infinity
            // Steps aside (hidden, letting input through) while a page it opened is on screen.
            property bool suspended: false
            signal finished(var value)
            function finish(value) { result = value; close() }
            modal: !suspended
            enabled: !suspended
            opacity: suspended ? 0 : 1
            focus: true  // keys go to the modal, not to the page behind
            closePolicy: suspended ? T.Popup.NoAutoClose : T.Popup.CloseOnPressOutside | T.Popup.CloseOnEscape
            width: Math.min(root.width, maxWidth) // qmllint disable unqualified
            x: (root.width - width) / 2 // qmllint disable unqualified
            height: Math.min(implicitHeight, root.height) // qmllint disable unqualified
            y: root.height - height + drag.offset // qmllint disable unqualified
            padding: 0
            implicitHeight: contentHeight + topPadding + bottomPadding
            onClosed: finished(result)
            T.Overlay.modal: Rectangle { color: Qt.alpha(Theme.scrim, 0.32) }
            enter: Transition { NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150 } }
            background: Item { PressBarrier {} }
            contentItem: Item { // qmllint disable deferred-property-id
                id: sheetBox
                property Item page
                implicitHeight: page ? page.implicitHeight : 0
                Component.onCompleted: page = root.createPage(sheet, sheetBox) // qmllint disable unqualified
                DragHandler {
                    target: null
                    xAxis.enabled: false
                    onActiveChanged: if (!active) { if (drag.offset > 100) sheet.finish(undefined); drag.offset = 0 }
                    onTranslationChanged: drag.offset = Math.max(0, translation.y)
                }
                QtObject { id: drag; property real offset: 0 }
            }
        }
    }

    // Loading overlay, one for however many are open.
    // Built from the event loop's next turn: an overlay opened and closed again within one
    // turn (a route guard that finds the user already restored) is never built.
    readonly property bool loadingWanted: UiFeedback.loadingCount > 0
    onLoadingWantedChanged: {
        if (loadingWanted) loadingDelay.restart()
        else { loadingDelay.stop(); overlayLoader.active = false }
    }
    Timer { id: loadingDelay; interval: 0; onTriggered: overlayLoader.active = root.loadingWanted }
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

    // Notification cards at the top centre; they leave in 500 ms.
    ListModel { id: notes }
    Connections {
        target: UiFeedback
        function onNotificationsChanged() { root.syncNotes() }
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
    function syncNotes() {
        const now = UiFeedback.notifications
        const ids = now.map(n => n.id) // qmllint disable type
        for (let i = notes.count - 1; i >= 0; --i) if (ids.indexOf(notes.get(i).noteId) < 0) notes.remove(i)
        for (const n of now) {
            let found = false
            for (let i = 0; i < notes.count; ++i) if (notes.get(i).noteId === n.id) found = true
            if (!found) notes.append({ noteId: n.id, title: n.title, body: n.body })
        }
    }
    ListView {
        id: noteList
        anchors.top: parent.top
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 32, 420)
        height: contentHeight
        spacing: 8
        interactive: false
        model: notes
        remove: Transition { NumberAnimation { property: "opacity"; to: 0; duration: 500 } }
        delegate: Rectangle {
            id: card
            objectName: "notificationCard"
            required property int noteId
            required property string title
            required property string body
            width: noteList.width // qmllint disable unqualified
            height: Math.max(44, texts.implicitHeight) + 30
            radius: 12
            color: Theme.surfaceContainerLowest
            border.color: Qt.alpha(Theme.outline, 0.2)
            Image {
                id: mark
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                width: 44; height: 44
                source: "image://picture/Velmar/Presenter/icons/logo.svg"
                sourceSize: Qt.size(88, 88) // qmllint disable type
            }
            Column {
                id: texts
                anchors.left: mark.right
                anchors.leftMargin: 16
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                VText { width: parent.width; text: card.title; color: Theme.onSurfaceVariant; font.pixelSize: VType.titleMedium; font.bold: true }
                VText { width: parent.width; text: card.body; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodyMedium }
            }
            TapHandler { onTapped: UiFeedback.tapNotification(card.noteId) }
        }
    }

    // Text toasts, bottom centre.
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 48
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
        Repeater {
            model: UiFeedback.toasts
            delegate: Rectangle {
                id: toast
                objectName: "toast"
                required property var modelData
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                width: Math.min(toastText.implicitWidth + 28, root.width - 32) // qmllint disable unqualified
                height: toastText.implicitHeight + 12
                radius: 10
                color: Theme.onSurface
                VText {
                    id: toastText
                    x: 14
                    y: 5
                    width: parent.width - 28
                    text: toast.modelData.text
                    color: Theme.surface
                    font.pixelSize: VType.titleMedium
                }
            }
        }
    }
}
