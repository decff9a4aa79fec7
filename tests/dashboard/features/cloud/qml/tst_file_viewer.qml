import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Cloud
import Velmar.Test

// Which frame and viewer the file viewer shows for a media type, and the vector toolbar.
Item {
    id: suite
    width: 1280
    height: 800

    Component { id: viewerComponent; FileViewerPage { anchors.fill: parent } }

    TestCase {
        name: "FileViewer"
        when: windowShown

        function init() {
            Theme.dark = false
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar|.*Host .* not found|QNetworkReplyImplPrivate::error|.*velmar.cloud).*/)
        }

        function open(mediaType) {
            return createTemporaryObject(viewerComponent, suite,
                                         { record: { id: "f1", displayName: "Planta.svg", mediaType: mediaType, url: "" } })
        }

        function test_frames_data() {
            return [{ tag: "archive", type: "ARCHIVE", frame: "pageFrame", viewer: "documentViewer" },
                    { tag: "image", type: "IMAGE", frame: "floatingFrame", viewer: "imageViewer" },
                    { tag: "vector", type: "VECTOR", frame: "floatingFrame", viewer: "vectorViewer" },
                    { tag: "audio", type: "AUDIO", frame: "floatingFrame", viewer: "audioViewer" },
                    { tag: "video", type: "VIDEO", frame: "floatingFrame", viewer: "videoViewer" },
                    { tag: "lower case", type: "document", frame: "floatingFrame", viewer: "unsupportedView" },
                    { tag: "model", type: "MODEL3D", frame: "floatingFrame", viewer: "unsupportedView" }]
        }
        function test_frames(data) {
            const page = open(data.type)
            tryVerify(() => Probe.find(page, data.frame) !== null, 3000)
            tryVerify(() => Probe.find(page, data.viewer) !== null, 3000, data.viewer)
            verify(Probe.shown(Probe.find(page, "detailsButton")))
            if (data.frame === "floatingFrame") {
                verify(Probe.shown(Probe.find(page, "closeButton")))
                compare(Probe.find(page, "fileName").text, "Planta.svg")
            }
            if (data.viewer === "unsupportedView")
                for (const text of ["Tipo de arquivo não suportado", "Abrir Externamente", "Ver Detalhes do Arquivo"])
                    verify(Probe.texts(page).indexOf(text) >= 0, text)
        }

        // The close button, the name and the information button read on their pills, in both
        // themes: over the surface of the image viewer and over the video's black.
        function test_pillsRead_data() {
            const rows = []
            for (const dark of [false, true])
                for (const [type, viewer] of [["IMAGE", "imageViewer"], ["VIDEO", "videoViewer"]])
                    rows.push({ tag: type + (dark ? " dark" : " light"), dark: dark, type: type, viewer: viewer })
            return rows
        }
        function test_pillsRead(data) {
            Theme.dark = data.dark
            const page = open(data.type)
            tryVerify(() => Probe.find(page, data.viewer) !== null, 3000)
            const below = Probe.find(page, data.viewer).color
            for (const [name, pillName, least] of [["fileName", "namePill", 4.5], ["closeButton", "namePill", 3],
                                                   ["detailsButton", "detailsButton", 3]]) {
                const item = Probe.find(page, name)
                let pill = item.parent
                while (pill && pill.backdrop === undefined) pill = pill.parent
                const ground = Contrast.over(pill.color, below)
                const ratio = Contrast.ratio(item.color, ground)
                verify(ratio >= least, name + " reads at " + ratio.toFixed(2) + ":1")
            }
        }

        // A long name is cut so the information pill keeps its place on a narrow window.
        function test_longNameLeavesRoomForDetails() {
            suite.width = 360
            const page = createTemporaryObject(viewerComponent, suite,
                                               { record: { id: "f1", mediaType: "IMAGE", url: "",
                                                           displayName: "Um nome de arquivo muito longo que não cabe na barra.png" } })
            const pill = Probe.find(page, "namePill")
            const info = Probe.find(page, "detailsButton")
            tryVerify(() => pill.width > 0)
            verify(pill.x + pill.width <= info.mapToItem(suite, 0, 0).x)
            verify(Probe.find(page, "fileName").truncated)
            suite.width = 1280
        }

        function test_pictures_data() {
            return [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                    { tag: "narrow-light", w: 480, dark: false }, { tag: "narrow-dark", w: 480, dark: true }]
        }
        function shoot(name, tag) {
            let done = false
            suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/" + name + "-" + tag + ".png"); done = true })
            tryVerify(() => done, 5000)
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            suite.width = data.w
            suite.height = 800
            KitState.windowWidth = data.w
            Theme.dark = data.dark
            for (const type of ["IMAGE", "VECTOR", "AUDIO", "VIDEO", "ARCHIVE", "MODEL3D"]) {
                const page = open(type)
                if (type === "VECTOR") mouseClick(Probe.find(page, "paletteButton"))
                if (type === "VIDEO") Probe.find(page, "videoViewer").controller.toggleControls()
                wait(700)
                shoot("viewer-" + type.toLowerCase(), data.tag)
                page.destroy()
            }
            suite.width = 1280
            Theme.dark = false
        }

        // A click on a control of the video does its own work and leaves the controls shown;
        // only a click beside them hides them. No video plays here, so the overlay is shown by hand.
        function test_videoControlsKeepTheirClick_data() {
            return [{ tag: "speed chip", item: "speedChip", shown: true, speed: true, volume: false },
                    { tag: "volume chip", item: "volumeChip", shown: true, speed: false, volume: true },
                    { tag: "play", item: "playPause", shown: true, speed: false, volume: false },
                    { tag: "beside", item: "", shown: false, speed: false, volume: false }]
        }
        function test_videoControlsKeepTheirClick(data) {
            const page = open("VIDEO")
            tryVerify(() => Probe.find(page, "videoViewer") !== null, 3000)
            const viewer = Probe.find(page, "videoViewer")
            Probe.find(viewer, "controlsOverlay").visible = true
            viewer.controller.toggleControls()
            if (data.item !== "") mouseClick(Probe.find(viewer, data.item))
            else mouseClick(viewer, viewer.width / 2, viewer.height / 2)
            compare([viewer.controller.controlsShown, viewer.controller.speedPanelOpen, viewer.controller.volumePanelOpen],
                    [data.shown, data.speed, data.volume])
        }

        // Without a mouse: Tab reaches the video's view, Enter shows its controls, and Tab then
        // reaches them.
        function test_videoControlsByKeys() {
            const page = open("VIDEO")
            tryVerify(() => Probe.find(page, "videoViewer") !== null, 3000)
            const viewer = Probe.find(page, "videoViewer")
            Probe.find(viewer, "controlsOverlay").visible = true
            verify(tabInto(viewer), "Tab stops on the video")
            keyClick(Qt.Key_Return)
            verify(viewer.controller.controlsShown)
            verify(tabInto(Probe.find(viewer, "playPause")), "Tab reaches the play button")
            verify(tabInto(Probe.find(viewer, "speedChip")), "Tab reaches the speed")
            keyClick(Qt.Key_Space)
            verify(viewer.controller.speedPanelOpen)
        }

        // The audio's play button is reached by Tab, and a click, Enter or Space on it plays
        // once; the next one pauses.
        function test_audioPlayButton_data() {
            return [{ tag: "click", key: 0 }, { tag: "enter", key: Qt.Key_Return }, { tag: "space", key: Qt.Key_Space }]
        }
        function test_audioPlayButton(data) {
            const page = open("AUDIO")
            tryVerify(() => Probe.find(page, "audioViewer") !== null, 3000)
            const viewer = Probe.find(page, "audioViewer")
            const play = Probe.find(viewer, "playPause")
            tryVerify(() => !viewer.controller.busy)
            verify(tabInto(play), "Tab stops on the play button")
            for (const playing of [true, false]) {
                if (data.key === 0) mouseClick(play)
                else keyClick(data.key)
                tryCompare(viewer.controller, "playing", playing)
                wait(50)
                compare(viewer.controller.playing, playing, "one toggle for one press")
            }
        }

        // Tab until the focus is inside `item`; false when a round of stops never gets there.
        function tabInto(item) {
            for (let i = 0; i < 40; ++i) {
                keyClick(Qt.Key_Tab)
                const focused = suite.Window.activeFocusItem
                if (focused && item.contains(item.mapFromItem(focused, 1, 1))) return true
            }
            return false
        }

        // The drawing's tools and the palette's tints are reached by Tab and pressed by the keys.
        function test_vectorToolsByKeys() {
            const page = open("VECTOR")
            tryVerify(() => Probe.find(page, "vectorViewer") !== null, 3000)
            const viewer = Probe.find(page, "vectorViewer")
            const scale = viewer.controller.scale
            verify(tabInto(Probe.find(viewer, "zoomIn")), "Tab reaches the zoom")
            keyClick(Qt.Key_Return)
            verify(viewer.controller.scale > scale)
            verify(tabInto(Probe.find(viewer, "paletteButton")), "Tab reaches the palette button")
            keyClick(Qt.Key_Space)
            tryVerify(() => Probe.shown(Probe.find(viewer, "palette")))
            verify(tabInto(Probe.find(viewer, "tint3")), "Tab reaches a tint")
            keyClick(Qt.Key_Return)
            tryVerify(() => !Probe.shown(Probe.find(viewer, "palette")))
            verify(viewer.controller.tinted)
        }

        function test_vectorPaletteButton() {
            const page = open("VECTOR")
            const viewer = Probe.find(page, "vectorViewer")
            tryVerify(() => viewer !== null)
            verify(!Probe.shown(Probe.find(viewer, "palette")))
            mouseClick(Probe.find(viewer, "paletteButton"))
            tryVerify(() => Probe.shown(Probe.find(viewer, "palette")))
            mouseClick(Probe.find(viewer, "tint3"))
            tryVerify(() => !Probe.shown(Probe.find(viewer, "palette")))
            verify(viewer.controller.tinted)
            compare(Probe.find(viewer, "vectorPicture").tint, viewer.controller.tint)
        }
    }
}
