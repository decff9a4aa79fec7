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
