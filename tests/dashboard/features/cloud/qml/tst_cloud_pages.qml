import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Cloud
import Velmar.Test

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: browserComponent; CloudHomePage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }
    Component { id: uploadComponent; FileUploaderInFolder { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }
    Component { id: infoComponent; InfoCloudPage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }
    Component { id: detailsComponent; FileDetailsPage { anchors.fill: parent; params: ({}); query: ({}) } }
    Component { id: stateComponent; CloudHomePageState {} }

    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }
    TestCase {
        name: "CloudPages"
        when: windowShown

        function init() {
            resize(1440, 900)
            Theme.dark = false
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        // A file of the sample list, as the browser hands it to its details page.
        function sampleFile() {
            const state = stateComponent.createObject(suite)
            state.initState()
            tryVerify(() => state.shownFiles.count > 0, 10000)
            const target = state.fileDestination(0, state.shownFiles.get(0).id, true)
            state.destroy()
            return target.record
        }

        function test_browserShowsBothListsAndTheirEnds() {
            const page = createTemporaryObject(browserComponent, suite)
            for (const text of ["Culto de Natal.jpg", "Eventos", "Carregar mais pastas",
                                "IMAGEM • 240.0 KB"])
                tryVerify(() => Probe.texts(page).indexOf(text) >= 0, 10000, text)
        }

        function test_pictures_data() {
            return [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                    { tag: "narrow-light", w: 480, dark: false }, { tag: "narrow-dark", w: 480, dark: true }]
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            resize(data.w, 900)
            Theme.dark = data.dark
            const file = sampleFile()
            const pages = [["browser", browserComponent, {}], ["upload", uploadComponent, {}], ["info", infoComponent, {}],
                           ["details", detailsComponent, { record: file }]]
            for (const [name, component, props] of pages) {
                const page = createTemporaryObject(component, suite, props)
                wait(1500)
                let done = false
                suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/cloud-" + name + "-" + data.tag + ".png"); done = true })
                tryVerify(() => done, 5000)
                page.destroy()
            }
        }
    }
}
