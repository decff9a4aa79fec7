import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Ministry
import Velmar.Test
import "../../../ui/steps"

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: listComponent; MinistryHomePage { anchors.fill: parent } }
    Component { id: detailsComponent; MinistryDetailsPage { anchors.fill: parent } }

    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }
    function ministry() { return testSetup.sampleRecord("Ministry", "ministry/v1/dashboard-list", 0) }

    UserSteps { id: steps; test: pagesCase }

    TestCase {
        id: pagesCase
        name: "MinistryPages"
        when: windowShown

        function init() {
            resize(1440, 900)
            Theme.dark = false
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        function test_listShowsTheInfoCardAndCards() {
            const page = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "moduleGrid")), 10000)
            verify(Probe.shown(Probe.find(page, "moduleListIntro")))
            verify(Probe.texts(page).indexOf("Louvor") >= 0)
        }

        // A stored number without "+" shows as a Brazilian number.
        function test_detailsFillsThePhone() {
            const page = createTemporaryObject(detailsComponent, suite, { record: ministry() })
            const phone = Probe.find(page, "phoneField")
            tryVerify(() => phone.valid, 5000)
            compare(phone.region, "BR")
            verify(Probe.shown(Probe.find(page, "deleteMinistryButton")))
        }

        // Saving an edit without touching the phone sends the stored number back, not null.
        function test_editKeepsTheUntouchedPhone() {
            const page = createTemporaryObject(detailsComponent, suite, { record: ministry() })
            tryVerify(() => Probe.find(page, "phoneField").valid, 5000)
            testSetup.clearRequests()
            steps.click(Probe.find(page, "saveButton"))
            tryVerify(() => testSetup.requests("ministry/v1/update").length === 1, 5000)
            compare(testSetup.requests("ministry/v1/update")[0].body.phone, "+5511988887777")
        }

        function test_pictures_data() {
            const out = []
            for (const which of ["list", "table", "details"])
                for (const look of [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                                    { tag: "narrow-light", w: 480, dark: false }, { tag: "narrow-dark", w: 480, dark: true }])
                    out.push({ tag: which + "-" + look.tag, which: which, w: look.w, dark: look.dark })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            resize(data.w, 900)
            Theme.dark = data.dark
            const page = data.which === "details" ? createTemporaryObject(detailsComponent, suite, { record: ministry() })
                                                  : createTemporaryObject(listComponent, suite)
            if (data.which === "details") tryVerify(() => Probe.find(page, "phoneField").valid, 10000)
            else tryVerify(() => Probe.shown(Probe.find(page, "moduleGrid")), 10000)
            if (data.which === "table") mouseClick(Probe.find(page, "tableToggle"))
            wait(400)
            grabImage(suite).save(testSetup.shotDir + "/ministry-" + data.tag + ".png")
        }
    }
}
