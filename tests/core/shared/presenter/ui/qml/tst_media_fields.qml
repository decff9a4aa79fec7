import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Presenter.Ui
import Velmar.Test

Item {
    id: suite
    width: 500
    height: 700

    Component { id: videoField; SelectVideoWidget { title: "Vídeo" } }
    Component { id: audioField; SelectAudioWidget { title: "Áudio" } }
    VFeedbackHost { id: host; followsWindow: false; z: 1000 }

    TestCase {
        name: "MediaFields"
        when: windowShown

        // Every accepted type stays readable inside the field's frame, also in a narrow window
        // where the video field's six types do not fit on one line.
        function test_everyTypeInsideTheFrame_data() {
            return [{ tag: "video narrow", field: videoField, width: 380, types: 6 },
                    { tag: "video very narrow", field: videoField, width: 280, types: 6 },
                    { tag: "video wide", field: videoField, width: 700, types: 6 },
                    { tag: "audio narrow", field: audioField, width: 300, types: 5 }]
        }
        function test_everyTypeInsideTheFrame(data) {
            const field = createTemporaryObject(data.field, suite, { width: data.width })
            const frame = Probe.find(field, "mediaFrame")
            tryVerify(() => Probe.findAll(field, "extensionPill").length === data.types)
            waitForRendering(field)
            for (const pill of Probe.findAll(field, "extensionPill")) {
                const p = pill.mapToItem(frame, 0, 0)
                verify(p.x >= 0 && p.x + pill.width <= frame.width, "type '" + pill.modelData + "' ends at " + (p.x + pill.width)
                       + " in a frame " + frame.width + " wide")
                verify(p.y >= 0 && p.y + pill.height <= frame.height, "type '" + pill.modelData + "' below the frame")
            }
        }
    
        // The source menu's web address opens the address dialog, which checks what is typed:
        // an address that is no web link is refused with the field's message, whether
        // "Confirmar" is clicked or Enter is pressed in the field.
        function test_addressDialogChecksTheAddress_data() {
            const video = { field: videoField, option: "URL do Vídeo", message: "A URL fornecida não é um vídeo válido ou é uma live do YouTube" }
            const audio = { field: audioField, option: "URL do Áudio", message: "A URL fornecida não é um áudio válido" }
            return [Object.assign({ tag: "video", key: 0 }, video),
                    Object.assign({ tag: "audio", key: 0 }, audio),
                    Object.assign({ tag: "video, Enter", key: Qt.Key_Return }, video),
                    Object.assign({ tag: "audio, Enter", key: Qt.Key_Enter }, audio)]
        }
        function test_addressDialogChecksTheAddress(data) {
            // A toast left by the row before would pass for this row's message.
            UiFeedback.removeAll()
            const field = createTemporaryObject(data.field, suite, { width: 450 })
            const top = () => host.modals.length > 0 ? host.modals[host.modals.length - 1] : null
            field.openSources()
            tryVerify(() => top() !== null && top().opened, 3000)
            const option = Probe.find(top().contentItem, i => i.text === data.option && Probe.shown(i))
            mouseClick(option)
            let input = null
            tryVerify(() => top() !== null && top().opened
                      && (input = Probe.find(top().contentItem, i => i.objectName === "addressField")) !== null, 3000)
            const confirm = Probe.find(top().contentItem, i => i.objectName === "confirmButton")
            verify(confirm.enabled, "Confirmar can be pressed before any check")
            // Opened by a click, it takes what is typed at once.
            tryVerify(() => input.input.activeFocus, 2000, "the address field holds the keys, not " + suite.Window.activeFocusItem)
            keyClick("f"); keyClick("t"); keyClick("p")
            compare(input.text, "ftp")
            input.text = "ftp://exemplo.org/arquivo"
            if (data.key) keyClick(data.key)
            else mouseClick(confirm)
            tryVerify(() => UiFeedback.toasts.some(t => t.text === data.message), 3000, UiFeedback.toasts.map(t => t.text).join(" | "))
            compare(field.controller.url, "")
            keyClick(Qt.Key_Escape)
            tryVerify(() => host.modals.length === 0, 3000)
        }
    }
}
