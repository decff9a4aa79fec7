import QtQuick
import QtTest
import Velmar.Presenter.Ui
import Velmar.Test

Item {
    id: suite
    width: 500
    height: 700

    Component { id: videoField; SelectVideoWidget { title: "Vídeo" } }
    Component { id: audioField; SelectAudioWidget { title: "Áudio" } }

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
    }
}
