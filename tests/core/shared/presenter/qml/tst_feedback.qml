import QtQuick
import QtTest
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Dialogs
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Test
import Velmar.Theme

Item {
    id: suite
    width: 800
    height: 600

    VFeedbackHost { id: host; followsWindow: false }
    Component { id: chooserComponent; FileDialog { nameFilters: ["*.qml"]; property int chosen: 0; onAccepted: chosen++ } }
    Component { id: lateHost; VFeedbackHost { followsWindow: false } }
    Component {
        id: styledHostOf
        Item {
            readonly property alias host: styledHost
            anchors.fill: parent
            VFeedbackHost { id: styledHost; followsWindow: false; styled: parent }
        }
    }

    Component {
        id: styledPickerOf
        Item {
            readonly property alias host: pickerHost
            readonly property alias picker: picker
            anchors.fill: parent
            VFeedbackHost { id: pickerHost; followsWindow: false; styled: parent }
            Item { DatePicker { id: picker } }
        }
    }

    // A picker page: its rows come once it stands in the window, as a fetched list's do.
    Component {
        id: rowsPage
        Item {
            property alias rows: rows
            implicitHeight: 200
            ListView {
                id: rows
                anchors.fill: parent
                model: 0
                delegate: CheckBox { objectName: "rowCheck"; text: "Linha" }
            }
        }
    }

    // A page's request pattern: overlay, awaited work, remove everything in both outcomes.
    Timer {
        id: work
        property bool fail: false
        property string outcome
        interval: 150
        onTriggered: {
            try {
                if (fail) throw new Error("Falhou")
                outcome = "ok"
            } catch (e) {
                outcome = e.message
            } finally {
                VBotToast.removeAll()
            }
        }
    }

    TestCase {
        name: "Feedback"
        when: windowShown

        function cleanup() { Theme.dark = false }

        function toasts() { return Probe.findAll(host, "toast") }

        // The controls' style loads after the first frame, and only for a host given the item to
        // style; its colours then follow the theme on controls made afterwards.
        function test_controlsStyleComesLater() {
            const holder = createTemporaryObject(styledHostOf, suite)
            const loader = findChild(holder.host, "controlsStyle")
            compare(loader.item, null, "not with the first frame")
            tryVerify(() => loader.item !== null, 3000)
            compare(findChild(host, "controlsStyle").item, null, "a host given nothing to style loads none")
            Theme.dark = true
            const button = Qt.createQmlObject("import QtQuick; import QtQuick.Controls; import QtQuick.Controls.Material; Button {"
                + " readonly property int theme: Material.theme; readonly property color accent: Material.accent }", holder)
            compare(button.theme, 1, "dark")
            compare(button.accent, Theme.primary)
            Theme.dark = false
            compare(button.theme, 0, "light again")
            button.destroy()
        }

        // A dialog of the controls, drawn in the window's overlay, takes the theme's colours too:
        // not the style's own pink and white, nor its light veil over a dark page.
        function test_controlsDialogsFollowTheTheme() {
            const holder = createTemporaryObject(styledPickerOf, suite)
            tryVerify(() => findChild(holder.host, "controlsStyle").item !== null, 3000)
            for (const dark of [false, true]) {
                Theme.dark = dark
                holder.picker.open()
                tryVerify(() => holder.picker.opened)
                compare(holder.picker.Material.accent, Theme.primary)
                compare(holder.picker.Material.background, Theme.surface)
                compare(holder.picker.Material.theme, dark ? Material.Dark : Material.Light)
                // The page behind is dimmed by the theme's scrim, as under the kit's dialogs.
                const scrim = Qt.alpha(Theme.scrim, 0.32)
                verify(Probe.find(holder.picker.Overlay.overlay, i => i.color !== undefined && Probe.shown(i) && Qt.colorEqual(i.color, scrim)) !== null,
                       "the scrim is drawn")
                holder.picker.close()
                tryVerify(() => !holder.picker.visible)
            }
        }

        // The check boxes of a sheet's or dialog's rows take the theme's colours, not the style's
        // pink and white.
        function test_modalRowsFollowTheTheme_data() {
            return [ { tag: "sheet", dialog: false }, { tag: "dialog", dialog: true } ]
        }
        function test_modalRowsFollowTheTheme(data) {
            const holder = createTemporaryObject(styledHostOf, suite)
            tryVerify(() => findChild(holder.host, "controlsStyle").item !== null, 3000)
            for (const dark of [false, true]) {
                Theme.dark = dark
                const popup = data.dialog ? holder.host.openDialog("Escolha", { content: rowsPage }, null)
                                          : holder.host.openSheet(rowsPage, {}, null)
                tryVerify(() => popup.opened)
                const page = Probe.find(popup.contentItem, i => i.rows !== undefined)
                page.rows.model = 2
                const box = Probe.find(popup.contentItem, i => i.objectName === "rowCheck")
                verify(box !== null)
                compare(box.Material.accent, Theme.primary)
                compare(box.Material.theme, dark ? Material.Dark : Material.Light)
                popup.finish(undefined)
                tryVerify(() => !popup.visible)
            }
        }

        function test_toastLastsThreeSeconds() {
            VBotToast.toast("Salvo com sucesso")
            tryCompare(toasts(), "length", 1)
            wait(2700)
            compare(toasts().length, 1)
            tryVerify(() => toasts().length === 0, 800)
        }

        function test_toastClosedEarly() {
            const close = VBotToast.toast("Salvo")
            tryVerify(() => toasts().length === 1)
            close()
            tryVerify(() => toasts().length === 0, 100)
        }

        function test_overlayRemovedAfterWork_data() {
            return [ { tag: "success", fail: false, outcome: "ok" }, { tag: "failure", fail: true, outcome: "Falhou" } ]
        }
        function test_overlayRemovedAfterWork(data) {
            VBotToast.loading()
            VBotToast.loading()
            tryCompare(host, "loadingShown", true)
            tryVerify(() => findChild(host, "loadingOverlay") !== null)
            verify(findChild(host, "loadingOverlay").spinning)
            work.fail = data.fail
            work.outcome = ""
            work.start()
            tryCompare(work, "outcome", data.outcome)
            tryCompare(host, "loadingShown", false)
            compare(UiFeedback.loadingCount, 0)
            compare(findChild(host, "loadingOverlay"), null)
        }

        function test_overlayBlocksInput() {
            let clicked = 0
            const target = Qt.createQmlObject("import QtQuick; MouseArea { anchors.fill: parent }", suite)
            target.clicked.connect(() => clicked++)
            mouseClick(suite, 100, 100)
            compare(clicked, 1)
            VBotToast.loading()
            tryCompare(host, "loadingShown", true)
            mouseClick(suite, 100, 100)
            compare(clicked, 1)
            VBotToast.removeAll()
            tryCompare(host, "loadingShown", false)
            target.destroy()
        }

        // The overlay holds the keys while it shows; once it goes, the field typed into has them
        // again, also past the error dialog that follows a failure; a button pressed from the
        // keyboard gets them back with its focus mark.
        function test_keysComeBackAfterTheOverlay_data() {
            return [{ tag: "done", dialog: false }, { tag: "failed", dialog: true },
                    { tag: "button, done", dialog: false, button: true }, { tag: "button, failed", dialog: true, button: true }]
        }
        function test_keysComeBackAfterTheOverlay(data) {
            if (data.button) {
                const button = createTemporaryQmlObject("import Velmar.Presenter; VButton { label: \"Salvar\" }", suite)
                button.forceActiveFocus(Qt.TabFocusReason)
                verify(button.visualFocus)
                VBotToast.loading()
                tryVerify(() => findChild(host, "loadingOverlay") !== null)
                verify(!button.activeFocus, "the overlay holds the keys")
                VBotToast.removeAll()
                if (data.dialog) {
                    UiFeedback.showDialog("Ocorreu um erro", "Falha de rede", "Fechar")
                    tryCompare(host.modals, "length", 1)
                    host.closeTop(undefined)
                    tryCompare(host.modals, "length", 0)
                }
                tryVerify(() => button.activeFocus, 1000, "the button has the keys again")
                verify(button.visualFocus, "with its focus mark")
                return
            }
            const field = createTemporaryQmlObject("import Velmar.Presenter; VTextField { width: 300 }", suite)
            field.input.forceActiveFocus()
            VBotToast.loading()
            tryVerify(() => findChild(host, "loadingOverlay") !== null)
            verify(!field.input.activeFocus, "the overlay holds the keys")
            VBotToast.removeAll()
            if (data.dialog) {
                UiFeedback.showDialog("Ocorreu um erro", "Falha de rede", "Fechar")
                tryCompare(host.modals, "length", 1)
                host.closeTop(undefined)
                tryCompare(host.modals, "length", 0)
            }
            tryVerify(() => field.input.activeFocus, 1000)
            keyClick("a")
            compare(field.text, "a")
        }

        // A field that went away while the overlay held the keys (the postal code replaced by
        // the address found) hands them on to what follows it.
        function test_keysGoOnPastAFieldHiddenMeanwhile() {
            const form = createTemporaryQmlObject("import QtQuick; import Velmar.Presenter; Column { "
                + "property alias first: first; property alias second: second; "
                + "VTextField { id: first; width: 300 } VTextField { id: second; width: 300 } }", suite)
            form.first.input.forceActiveFocus()
            VBotToast.loading()
            tryVerify(() => findChild(host, "loadingOverlay") !== null)
            form.first.visible = false
            VBotToast.removeAll()
            tryVerify(() => form.second.input.activeFocus, 1000)
            keyClick("a")
            compare(form.second.text, "a")
        }

        // Enter presses a focused push button as Space does, once; a switch keeps Enter for
        // its form.
        function test_enterPressesTheFocusedButton_data() {
            return [{ tag: "tool button", type: "ToolButton", presses: 1 },
                    { tag: "button", type: "Button", presses: 1 },
                    { tag: "list row", type: "ItemDelegate", presses: 1 },
                    { tag: "switch", type: "Switch", presses: 0 },
                    { tag: "check row", type: "CheckDelegate", presses: 0 }]
        }
        function test_enterPressesTheFocusedButton(data) {
            const button = createTemporaryQmlObject("import QtQuick.Controls; " + data.type
                                                    + " { text: 'x'; focusPolicy: Qt.StrongFocus; property int presses: 0; onClicked: presses++ }", suite)
            button.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter, Qt.KeypadModifier)
            compare(button.presses, 2 * data.presses)
            keyClick(Qt.Key_Return, Qt.ControlModifier)
            compare(button.presses, 2 * data.presses, "Ctrl+Enter is left to the page")
        }

        // Qt's own file chooser takes Enter on a file of its list as a choice, as a double click
        // does; the window's Enter for list rows leaves its rows alone.
        function test_enterChoosesTheFileOfAChooser() {
            const chooser = createTemporaryObject(chooserComponent, suite)
            chooser.currentFolder = Qt.resolvedUrl(".")
            chooser.open()
            let list = null
            tryVerify(() => (list = findChild(suite.Window.contentItem, "fileDialogListView")) !== null && list.count > 0, 5000)
            tryVerify(() => list.currentItem !== null, 3000)
            list.forceActiveFocus()
            tryVerify(() => list.currentItem.activeFocus, 3000, "the chooser's row holds the keys")
            const file = list.currentItem.fileUrl
            keyClick(Qt.Key_Return)
            tryCompare(chooser, "chosen", 1, 3000)
            compare(chooser.selectedFile, file)
        }

        // Tab brings what it lands on into view, clear of the room a floating button takes over
        // the view's bottom (a scroll view's bottomInset, a list's bottomMargin).
        function test_tabBringsAControlIntoView_data() {
            const row = "Switch { objectName: 'switch' + index; height: 60 }"
            return [
                { tag: "scroll view", covered: 0,
                  qml: "VScrollView { width: 300; height: 200; Column { width: 300; Repeater { model: 12; " + row + " } } }" },
                { tag: "scroll view under a floating button", covered: 80,
                  qml: "VScrollView { width: 300; height: 200; bottomInset: 80; Column { width: 300; Repeater { model: 12; " + row + " } } }" },
                { tag: "list under a floating button", covered: 80,
                  qml: "ListView { width: 300; height: 200; bottomMargin: 80; model: 12; delegate: " + row + " }" },
            ]
        }
        function test_tabBringsAControlIntoView(data) {
            const view = createTemporaryQmlObject("import QtQuick; import QtQuick.Controls; import Velmar.Presenter; " + data.qml, suite)
            waitForRendering(view)
            view.forceActiveFocus()
            for (let i = 0; i < 12; ++i) {
                keyClick(Qt.Key_Tab)
                const focused = suite.Window.activeFocusItem
                verify(focused && focused.objectName.startsWith("switch"), "Tab stays on the switches")
                const top = focused.mapToItem(view, 0, 0).y
                verify(top >= 0 && top + focused.height <= view.height - data.covered,
                       focused.objectName + " stands in view and clear, at " + top)
                if (focused.objectName === "switch11") return
            }
            fail("Tab did not reach the last switch")
        }

        function test_notificationTap() {
            let tapped = 0
            VBotToast.notification(() => tapped++, "Corpo", "Título")
            VBotToast.toast("outro")
            tryCompare(UiFeedback.notifications, "length", 1)
            tryVerify(() => findChild(host, "notificationCard") !== null)
            mouseClick(findChild(host, "notificationCard"))
            compare(tapped, 1)
            compare(UiFeedback.toasts.length, 1)
            VBotToast.removeAll()
            tryVerify(() => findChild(host, "notificationCard") === null)

            VBotToast.notification(null, "Corpo", "Sem ação")
            VBotToast.toast("outro")
            tryVerify(() => findChild(host, "notificationCard") !== null)
            mouseClick(findChild(host, "notificationCard"))
            compare(UiFeedback.notifications.length, 0)
            compare(UiFeedback.toasts.length, 0)
        }

        // The cards load with the first toast or card: one already up when a host is built is
        // drawn by it, and once loaded they stay, so the last card still fades out.
        function test_toastUpBeforeTheHost() {
            const close = VBotToast.toast("Antes do host")
            const late = lateHost.createObject(suite)
            tryCompare(Probe.findAll(late, "toast"), "length", 1)
            close()
            late.destroy()
            tryVerify(() => VModal.host === null)
            VModal.host = host
        }
        function test_lastCardFadesOut() {
            const close = VBotToast.notification(null, "Corpo", "Título")
            tryVerify(() => findChild(host, "notificationCard") !== null)
            close()
            tryVerify(() => {
                const card = findChild(host, "notificationCard")
                return card !== null && card.opacity > 0 && card.opacity < 1
            }, 450)
            tryVerify(() => findChild(host, "notificationCard") === null, 1000)
        }

        function test_errorDialogFromCpp() {
            UiFeedback.showDialog("Ocorreu um erro", "Falha de rede", "Fechar")
            tryCompare(host.modals, "length", 1)
            compare(host.modals[0].title, "Ocorreu um erro")
            compare(host.modals[0].description, "Falha de rede")
            host.closeTop(undefined)
            tryCompare(host.modals, "length", 0)
        }

        function test_dialogButtonStyleFromCpp() {
            UiFeedback.showDialog("Houve um erro", "Recusado", "Fechar", true)
            tryCompare(host.modals, "length", 1)
            compare(host.modals[0].shownButtons.length, 1)
            compare(host.modals[0].shownButtons[0].label, "Fechar")
            compare(host.modals[0].shownButtons[0].outlined, true)
            host.closeTop(undefined)
            tryCompare(host.modals, "length", 0)
        }
    }
}
